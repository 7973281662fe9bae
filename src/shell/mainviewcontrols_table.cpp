// The main window's control table. Positions are twips inside the container; the layout
// moves the large controls at every resize, the rest stay where they are built.
#include "mainviewcontrols.h"

using K = ControlKind;

namespace {

// clang-format off
const ControlRecord Controls[] = {
    // Top strip: logo, version check, toolbar, title and the way back to the menu.
    {"Image2", K::Image, nullptr, 45, 15, 1875, 390, "", "", 0, "logo.bmp"},
    {"Command20", K::Button, nullptr, 45, 420, 1875, 225, "バージョンアップの確認", "", SmallFont},
    {"Command26", K::IconButton, nullptr, 1980, 45, 555, 555, "", "追加", 0, "tb_add.bmp"},
    {"Frame7", K::Panel, nullptr, 2580, 0, 7440, 645, "", "", Disabled},
    {"Command2(1)", K::IconButton, "Frame7", 60, 45, 555, 555, "", "コピー", Disabled, "tb_copy.bmp"},
    {"Command2(2)", K::IconButton, "Frame7", 630, 45, 555, 555, "", "削除", Disabled, "tb_delete.bmp"},
    {"Command2(3)", K::IconButton, "Frame7", 1200, 45, 555, 555, "", "回転", Disabled, "tb_turn.bmp"},
    {"Command2(4)", K::IconButton, "Frame7", 1770, 45, 555, 555, "", "１段階戻る", Disabled, "tb_undo.bmp"},
    {"Label32", K::Label, "Frame7", 2340, 210, 330, 225, "0"},
    {"Command2(5)", K::IconButton, "Frame7", 2700, 45, 555, 555, "", "連続コピー", Disabled, "tb_repeat.bmp"},
    {"Command2(6)", K::IconButton, "Frame7", 3270, 45, 555, 555, "", "移動", Disabled, "tb_move.bmp"},
    {"Command2(7)", K::IconButton, "Frame7", 3840, 45, 555, 555, "", "全て選択", Disabled, "tb_selectall.bmp"},
    {"Command2(8)", K::IconButton, "Frame7", 4410, 45, 555, 555, "", "", Disabled, "tb_measure.bmp"},
    {"Command13", K::IconButton, "Frame7", 4980, 45, 555, 555, "", "重なりチェック", 0, "tb_overlap.bmp"},
    {"save_btn", K::IconButton, "Frame7", 5700, 45, 555, 555, "", "保管", 0, "tb_save.bmp"},
    {"Command11", K::IconButton, "Frame7", 6270, 45, 555, 555, "", "組立図", 0, "tb_partlist.bmp"},
    {"Command14", K::IconButton, "Frame7", 6840, 45, 555, 555, "", "材料取り", 0, "tb_zairyotori.bmp"},
    {"load_btn", K::IconButton, nullptr, 10050, 45, 555, 555, "", "読出し", 0, "tb_load.bmp"},
    {"help_btn(8)", K::IconButton, nullptr, 10650, 45, 555, 555, "", "ヘルプ", 0, "tb_help.bmp"},
    {"Label1", K::Label, nullptr, 11280, 60, 1980, 225, "作品タイトル"},
    {"Label3", K::Label, nullptr, 11280, 300, 2040, 300, "", "", Bold},
    {"Command10", K::Button, nullptr, 13380, 90, 1470, 480, "メニューへ戻る"},
    {"Command2(9)", K::Button, nullptr, 60, 60, 555, 555, "", "", Hidden},
    {"Command18", K::Button, nullptr, 60, 60, 555, 555, "", "", Hidden},

    // Left column: the edit panel, grid and zoom, and the piece list's heading.
    {"Frame8", K::Frame, nullptr, 45, 660, 1875, 2805, "選択中の木材の編集", "", Disabled},
    {"Label29", K::Label, "Frame8", 90, 255, 1695, 210, "木材"},
    {"Combo1", K::Combo, "Frame8", 90, 465, 1695, 315},
    {"Label28", K::Label, "Frame8", 90, 840, 900, 210, "長さ"},
    {"Text2", K::TextBox, "Frame8", 90, 1050, 1080, 315, "", "入力後Enterキーで確定", RightAligned},
    {"Command29", K::IconButton, "Frame8", 1215, 1050, 330, 315, "", "", 0, "calc.bmp"},
    {"Command12(0)", K::Button, "Frame8", 90, 1410, 390, 285, "+"},
    {"Command12(1)", K::Button, "Frame8", 480, 1410, 390, 285, "-"},
    {"Command12(2)", K::Button, "Frame8", 870, 1410, 435, 285, "+10"},
    {"Command12(3)", K::Button, "Frame8", 1305, 1410, 435, 285, "-10"},
    {"Label7(0)", K::Label, "Frame8", 90, 1785, 855, 210, "厚み"},
    {"Label9", K::Label, "Frame8", 945, 1785, 375, 210, "", "", RightAligned},
    {"Command42", K::IconButton, "Frame8", 1335, 1755, 330, 270, "", "", 0, "calc.bmp"},
    {"Label8", K::Label, "Frame8", 90, 2100, 855, 210, "幅"},
    {"Label10", K::Label, "Frame8", 945, 2100, 375, 210, "", "", RightAligned},
    {"Command41", K::IconButton, "Frame8", 1335, 2070, 330, 270, "", "", 0, "calc.bmp"},
    {"Label11", K::Label, "Frame8", 90, 2430, 1005, 210, "[最大長"},
    {"Label12", K::Label, "Frame8", 1095, 2430, 420, 210, "", "", RightAligned},
    {"Label16", K::Label, "Frame8", 1515, 2430, 330, 210, "mm]"},
    {"Command9", K::Button, nullptr, 45, 3510, 1875, 330, "材料の登録・変更"},
    {"Label15", K::Label, nullptr, 45, 3930, 1020, 225, "升目の大きさ"},
    {"Combo3", K::EditCombo, nullptr, 1080, 3885, 840, 315},
    {"Grid_Check", K::CheckBox, nullptr, 45, 4230, 1875, 240, "グリッドに合わせる"},
    {"Frame10", K::Frame, nullptr, 45, 4500, 1875, 660, "拡大縮小"},
    {"Label18(2)", K::Label, "Frame10", 90, 315, 480, 210, "小"},
    {"size", K::HScroll, "Frame10", 570, 285, 780, 255},
    {"Label18(3)", K::Label, "Frame10", 1380, 315, 450, 210, "大"},
    {"xy", K::Label, nullptr, 45, 5175, 1875, 210},
    {"Label14", K::Label, nullptr, 45, 5400, 1875, 255, "使用中の材料リスト", "", Bold},
    {"TreeView1", K::Tree, nullptr, 45, 5700, 1875, 3000, "", "", Hidden},
    {"Rireki_btn", K::Button, nullptr, 45, 10080, 1875, 300, "更新履歴", "", Hidden},

    // The views: front view over top view, their scroll bars, and the 3D view beside them.
    // The front and top views paint their own titles.
    {"Picture6", K::View, nullptr, 1980, 660, 6300, 4740},
    {"F_PIC(0)", K::Image, "Picture6", 0, 0, 120, 120, "", "", Hidden},
    {"DispSC", K::HScroll, nullptr, 1980, 5400, 6300, 255},
    {"Picture5", K::View, nullptr, 1980, 5655, 6300, 4740},
    {"T_PIC(0)", K::Image, "Picture5", 0, 0, 120, 120, "", "", Hidden},
    {"DispSCY", K::VScroll, nullptr, 8280, 660, 300, 4740},
    {"DispSCZ", K::VScroll, nullptr, 8280, 5655, 300, 4740},
    {"Picture1", K::View, nullptr, 8580, 645, 6315, 4740, "", "左クリックで選択"},
    {"R_PIC(0)", K::Image, nullptr, 0, 0, 120, 120, "", "", Hidden},

    // The column under the 3D view: rotate buttons, display options, navigation, banner.
    {"Frame9", K::Frame, nullptr, 8580, 5385, 6315, 1050},
    {"Command5", K::Button, "Frame9", 120, 195, 960, 360, "左回転"},
    {"Command6", K::Button, "Frame9", 1110, 195, 960, 360, "右回転"},
    {"Command33", K::Button, "Frame9", 2100, 195, 960, 360, "上回転"},
    {"Command34", K::Button, "Frame9", 3090, 195, 960, 360, "下回転"},
    {"Command7", K::Button, "Frame9", 4080, 195, 1080, 360, "回転ﾘｾｯﾄ"},
    {"Label31", K::Label, "Frame9", 120, 705, 1500, 210, "３Ｄサイズ変更"},
    {"Label18(0)", K::Label, "Frame9", 1680, 705, 480, 210, "小"},
    {"size3d", K::HScroll, "Frame9", 2190, 675, 2460, 255},
    {"Label18(1)", K::Label, "Frame9", 4710, 705, 480, 210, "大"},
    {"Frame3", K::Frame, nullptr, 8580, 6435, 6315, 1005, "立体図の表示オプション"},
    {"Anime_Check", K::Toggle, "Frame3", 120, 255, 900, 660, "自動回転", "自動的に回転します。", 0, "opt_rotate.bmp"},
    {"wireframe", K::Toggle, "Frame3", 1080, 255, 900, 660, "ﾜｲﾔｰ", "ワイヤーフレームで表示します。", 0, "opt_wire.bmp"},
    {"Check1", K::Toggle, "Frame3", 2040, 255, 900, 660, "透過", "透かした状態で見ることが出来ます。", 0, "opt_clear.bmp"},
    {"View_Check", K::Toggle, "Frame3", 3000, 255, 900, 660, "注視点", "選択している材料を中心に表示します。", 0,
     "opt_centre.bmp"},
    {"Check3", K::Toggle, "Frame3", 3960, 255, 900, 660, "色分け", "材料の違いを色分けして表示します。", 0,
     "opt_colour.bmp"},
    {"Command32", K::Button, "Frame3", 4950, 375, 1305, 420, "色分け設定"},
    {"HELP_Frame", K::Frame, nullptr, 8580, 7440, 6315, 2175, "操作ナビ"},
    {"f", K::Label, "HELP_Frame", 1170, 255, 1200, 210, "左クリック", "", RightAligned},
    {"Label25", K::Label, "HELP_Frame", 3180, 255, 1200, 210, "右クリック"},
    {"navMouse", K::Image, "HELP_Frame", 2460, 240, 630, 855, "", "", 0, "navmouse.bmp"},
    {"Label24", K::Label, "HELP_Frame", 2430, 1110, 690, 210, "マウス"},
    {"Helptext1", K::Label, "HELP_Frame", 60, 480, 2310, 885, "", "", WordWrap},
    {"helptext2", K::Label, "HELP_Frame", 3180, 480, 1860, 870, "", "", WordWrap},
    {"helptext0", K::Label, "HELP_Frame", 60, 1365, 5025, 750, "", "", WordWrap},
    {"kokoku", K::Image, nullptr, 8580, 9615, 6315, 750, "", "", 0, "banner.bmp"},

    // Over the views: the piece list (it widens over the front view), the enlarge
    // buttons and "選択位置へ".
    {"List1", K::CheckList, nullptr, 45, 5700, 1875, 4710},
    {"Command15", K::Button, nullptr, 8580, 5145, 975, 255, "拡大表示"},
    {"Command30", K::Button, nullptr, 7305, 5145, 975, 255, "拡大表示"},
    {"Command31", K::Button, nullptr, 7305, 5655, 975, 255, "拡大表示"},
    {"Command38(0)", K::Button, nullptr, 5700, 5145, 1605, 255, "選択位置へ", "選択している材料の位置に表示を移動します。"},

    // The add panel, opened by the add button over the left column.
    {"Frame6", K::Frame, nullptr, 45, 660, 3750, 3450, "木の追加", "", Hidden},
    {"Label22", K::Label, "Frame6", 120, 255, 3510, 420, "木の種類を選んで、寸法を入力してOKを押して下さい。", "", WordWrap},
    {"List3", K::List, "Frame6", 120, 720, 3510, 1500, "", "木の種類を選んで、寸法を入力してOKを押して下さい。"},
    {"Label2", K::Label, "Frame6", 120, 2340, 600, 240, "長さ"},
    {"Text1", K::TextBox, "Frame6", 780, 2295, 1200, 315, "", "", RightAligned},
    {"Command1", K::IconButton, "Frame6", 2040, 2295, 330, 315, "", "", 0, "calc.bmp"},
    {"Command2(0)", K::Button, "Frame6", 780, 2805, 1200, 450, "OK"},
    {"cancel_btn", K::Button, "Frame6", 2100, 2805, 1200, 450, "取消"},

    // The photo panel of the assembly drawing.
    {"pict_up", K::Panel, nullptr, 675, 3015, 7905, 3465, "", "", Hidden},
    {"Label26", K::Label, "pict_up", 60, 60, 7530, 255, "組立ての方法が分かるように、角度を変えて写真を撮っておきます。"},
    // Wider than the old 255 twips, which cut the arrow's full-width glyph at 14.25 pt.
    {"Label27", K::Label, "pict_up", 7560, 45, 285, 315, "⇒"},
    {"Picture2(0)", K::View, "pict_up", 120, 360, 2505, 2115, "", "", Hidden},
    {"Picture2(1)", K::View, "pict_up", 2700, 360, 2415, 2115, "", "", Hidden},
    {"Picture2(2)", K::View, "pict_up", 5190, 360, 2400, 2145, "", "", Hidden},
    {"Image1(0)", K::Image, "pict_up", 120, 360, 2505, 2115},
    {"Image1(1)", K::Image, "pict_up", 2700, 360, 2415, 2115},
    {"Image1(2)", K::Image, "pict_up", 5190, 360, 2385, 2115},
    {"Command3(0)", K::Button, "pict_up", 120, 2520, 2505, 315, "写真取り1"},
    {"Command3(1)", K::Button, "pict_up", 2700, 2520, 2445, 315, "写真取り2"},
    {"Command3(2)", K::Button, "pict_up", 5220, 2520, 2355, 315, "写真取り3"},
    {"Command27", K::Button, "pict_up", 5250, 2970, 1155, 315, "OK"},
    {"Command28", K::Button, "pict_up", 6420, 2970, 1155, 315, "ｷｬﾝｾﾙ"},

    // The dimension mode: the canvas in its holder, the tool panel and the canvas bars.
    {"Picture3", K::View, nullptr, 10, 670, 14895, 9490, "", "", Hidden},
    {"sunpo_box6", K::View, "Picture3", 10, 660, 14895, 9480, "", "", Hidden},
    {"Picture9", K::Panel, nullptr, 10, 0, 14925, 645, "", "", Hidden},
    {"Label33", K::Label, "Picture9", 60, 195, 1500, 255, "寸法線モード", "", Bold},
    {"Option1(0)", K::Option, "Picture9", 1620, 45, 555, 555, "", "縦", 0, "dim_vertical.bmp"},
    {"Option1(1)", K::Option, "Picture9", 2190, 45, 555, 555, "", "横", 0, "dim_horizontal.bmp"},
    {"Command37", K::IconButton, "Picture9", 2880, 45, 555, 555, "", "削除", 0, "dim_delete.bmp"},
    {"Command35", K::IconButton, "Picture9", 3450, 45, 555, 555, "", "印刷", 0, "dim_print.bmp"},
    {"Command8", K::IconButton, "Picture9", 4020, 45, 555, 555, "", "色分け表示", 0, "dim_colour.bmp"},
    {"Frame5", K::Frame, "Picture9", 4680, 0, 2400, 630, "拡大縮小"},
    {"Label18(5)", K::Label, "Frame5", 90, 315, 240, 210, "小"},
    {"sunpo_zoom", K::HScroll, "Frame5", 330, 285, 1740, 255},
    {"Label18(4)", K::Label, "Frame5", 2100, 315, 240, 210, "大"},
    {"Check2", K::CheckBox, "Picture9", 7200, 195, 1800, 255, "補助線の非表示"},
    {"Command36", K::Button, "Picture9", 9120, 90, 2100, 450, "寸法線モード終了"},
    {"Command16", K::Button, "Picture9", 11280, 90, 600, 450, "TEXT", "", Hidden},
    {"SunpoBarX", K::HScroll, nullptr, 10, 10160, 16875, 255, "", "", Hidden},
    {"SunpoBarY", K::VScroll, nullptr, 14905, 670, 30, 9490, "", "", Hidden},

    // The piece tree's closing panel, never shown by the program.
    {"Tree_view", K::Panel, nullptr, 45, 10020, 1875, 390, "", "", Hidden},
    {"Command17", K::Button, "Tree_view", 0, 0, 1875, 390, "閉じる"},

    // Canvases and swatch that no one sees.
    {"texture0", K::Panel, nullptr, 0, 0, 1920, 1920, "", "", Hidden},
    {"texture1", K::View, "texture0", 0, 0, 1920, 1920},
    {"texture2", K::View, "texture0", 0, 0, 1920, 1920},
    {"texture3", K::View, "texture0", 0, 0, 1920, 1920},
    {"texture4", K::View, "texture0", 0, 0, 1920, 1920},
    {"texture5", K::View, "texture0", 0, 0, 1920, 1920},
    {"texture6", K::View, "texture0", 0, 0, 1920, 1920},
    {"moku_color", K::Swatch, nullptr, 0, 0, 255, 255, "", "", Hidden},
};

// Sizes are in points, and each must fit the height its row gives in Controls, where 20 twips make
// one point. Label27 is 315 twips high, which is 15.75 points and leaves room for its 14.25 point
// arrow; Label26 has 255 twips, or 12.75 points, for text of 9.75. The names repeat the object
// names in Controls letter for letter, with the index in parentheses for an element of a control
// array, so each of the three Command3 buttons needs an entry of its own. Renaming a control there
// means renaming it here too.
const ControlFont Fonts[] = {
    {"Label26", 9.75}, {"Label27", 14.25}, {"Command3(0)", 12}, {"Command3(1)", 12}, {"Command3(2)", 12},
};

// The five numbers are minimum, maximum, small step, large step and starting value. They are all
// plain ints filled in by position, so two swapped numbers still compile. Each start must lie
// within its range, since Qt would otherwise clamp it: sunpo_zoom starts at 2, its own minimum,
// and DispSC starts at 0 with 1000 units free to its left because its range begins at -1000. Every
// HScroll and VScroll row of Controls has an entry here, including the hidden SunpoBarX and
// SunpoBarY. A new bar without one would get no range from buildMainViewControls.
const ScrollBarRecord ScrollBars[] = {
    {"size", 0, 10, 1, 2, 3},
    {"size3d", 1, 60, 1, 5, 10},
    {"sunpo_zoom", 2, 40, 1, 5, 2},
    {"DispSC", -1000, 5000, 50, 150, 0},
    {"DispSCY", 0, 5000, 50, 150, 0},
    {"DispSCZ", 0, 5000, 50, 150, 0},
    {"SunpoBarX", 0, 5000, 1, 200, 0},
    {"SunpoBarY", 0, 5000, 1, 10, 0},
};
// clang-format on

} // namespace

// The span views the static array and takes its length from it, so a new row needs no count to be
// changed and callers may keep the span for the whole run. The rows are constant and shared by
// every window that is built from them. Each container's row stands before the rows that name it,
// for instance Picture9, then Frame5 inside it, then Label18(5) inside Frame5. Keep to that order
// when adding rows, and give a nested control its position inside its container, not in the
// window.
std::span<const ControlRecord> mainViewControls() { return Controls; }
// This list is deliberately partial: a control without an entry is simply not named to
// setTemplateFontSizes. Bold text is not set here but by a flag in the control's own row, as for
// Label3 and Label14, so a heading that needs both a weight and a size is described in two places.
std::span<const ControlFont> mainViewFonts() { return Fonts; }
// buildMainViewControls walks these entries and fetches each bar by its name as a QScrollBar. An
// entry therefore has to match a row of Controls whose kind is HScroll or VScroll, unless the
// window supplies that control itself. DispSCZ is set up this way too, although MainViewControls
// has no member for it.
std::span<const ScrollBarRecord> mainViewScrollBars() { return ScrollBars; }

// The rectangles come from the constant table and not from live widgets, so the result is the same
// before and after any resize and needs no window to exist. Each one stays relative to its own
// container. Label18(5), for example, is stored at 90, 315 inside Frame5; with Frame5 at 4680, 0
// in Picture9 and Picture9 at 10, 0, it lies at 4780, 315 in the window. Code that compares
// controls from different containers has to add up these offsets itself.
ControlGeometry builtGeometry()
{
    // Filled afresh on each call, so a caller that needs the geometry often should keep the result
    // instead of asking again: every call goes through the whole table and makes a string for each
    // name.
    ControlGeometry g;
    // No row is left out, so hidden controls and plain captions have an entry as well. The name is
    // the key, which keeps apart controls that share a place: Picture2(0) and Image1(0) both lie
    // at 120, 360 with a size of 2505 by 2115. The rectangle is filled by position as left, top,
    // width, height, and the explicit casts avoid a narrowing conversion inside the braces.
    for (const ControlRecord& r : Controls)
        g.add(QString::fromUtf8(r.objectName), {float(r.left), float(r.top), float(r.width), float(r.height)});
    // The numbers are still twips. A rectangle taken from here goes through placeControl, which
    // converts it for the widget, and should not be given to setGeometry directly.
    return g;
}
