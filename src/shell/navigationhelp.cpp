// Both editions' navigation texts. The English texts are the program's own, not the
// language file's, and keep their double blanks and full-width commas.
#include "navigationhelp.h"

#include <QStringList>

namespace {

// Each cell lists its lines separated by '\n' here; they are joined by CR when read.
struct Row {
    const char* what;
    // Filled for topics 2 to 9 in both tables; elsewhere it is empty and gives an empty text.
    const char* left;
    // Filled only for topics 2, 3 and 4 in both tables.
    const char* right;
};

// A row's position is its topic number, so a row put in the middle would shift the topics after
// it. Too many rows fail to compile, but too few do compile: the cells left over are null
// pointers, which fromUtf8 turns into empty texts.
constexpr Row JapaneseRows[NavigationTopicCount] = {
    {"", "", ""},
    {"まず最初に[木を追加]で木を選択しましょう。", "", ""},
    {"", "中心付近を左ｸﾘｯｸしたままマウスを移動すると木を移動できます。\n木の端で左ｸﾘｯｸしたまま移動すると長さを変更できます。",
     "[右クリック]は使えません。"},
    {"前面から見た図です。\n[Shiftキ－]を押しながら[方向キー]を押すと、\n寸法指定で移動出来ます。", "図面を拡大します。",
     "図面を縮小します。"},
    {"真上から見た図です。\n[Shiftキ－]を押しながら[方向キー]を押すと、\n寸法指定で移動出来ます。", "図面を拡大します。",
     "図面を縮小します。"},
    {"[Shiftキ－]を押したまま[左クリック]すると、複数選択できます。\n(複数選択は青色になります)",
     "編集したい木を選択します。(編集中は赤色になります)", ""},
    {"使用している木材の一覧表です。", "リストを[左クリック]すると、木を選択できます。", ""},
    {"使用している木材の一覧表です。", "表を[左クリック]すると、木を選択できます。", ""},
    {"木材の向きを変えます。", "[クリック]するごとに、木の向きが変わります。", ""},
    {"選択中(赤色)の木材をコピーします。", "[クリック]すると同じ場所に重なってコピーされます。", ""},
    {"選択中(赤色または青色)の木材を削除します。", "", ""},
    {"一つ前の動作に戻します。(複数移動やコピーには対応していません)", "", ""},
    {"選択中(赤色または青色)の木材を寸法指定でコピーします。", "", ""},
    {"選択中(赤色または青色)の木材を寸法指定でコピーします。", "", ""},
    {"図面の表示を拡大したり、縮小したり出来ます。\n[大]側にすると細かい作業が出来ます。", "", ""},
    {"図面を保管します。", "", ""},
    {"以前作成した図面を指定して開きます。", "", ""},
    {"全ての木材を選択します・", "", ""},
    {"組立て図を表示・印刷します。", "", ""},
    {"材料取りを表示・印刷します。", "", ""},
    {"初期メニューに戻ります。\n新規で作成する場合も一旦初期メニューに戻りましょう。", "", ""},
    {"操作ﾏﾆｭｱﾙを開きます。", "", ""},
    {"重複した木が無いか調べます。", "", ""},
};

// Has to stay parallel to JapaneseRows, since the same topic indexes either table. Only '\n'
// starts a new line in the panel: the literal of topic 5 that is broken before "blue)" is joined
// by the compiler into one line.
constexpr Row EnglishRows[NavigationTopicCount] = {
    {"", "", ""},
    {"Click  [Add] to specify a material to edit.", "", ""},
    {"",
     // Worded short enough for both steps to fit the panel at the window's font.
     "To move a material, click its center and drag it.\nTo change its length, drag either end (left or right).",
     "[Right click] is not available"},
    {"Side view\nClick the arrow keys with pressing Shift key、\nMove the selected material to a certain distance",
     "Zoom in the image", "Zoom out the image"},
    {"Plane view\nClick the arrow keys with pressing Shift key、\nMove the selected material to a certain distance.",
     "Zoom in the image", "Zoom out the image"},
    {"Left click with pressing Shift key to select materials collectively.\n(Selected materials will display in "
     "blue)",
     "Select a material to edit.(Material in edition is in red).", ""},
    {"List of materials in use", "Left click to select a material on the list.", ""},
    {"List of materials in use", "Left click to select a material on the view.", ""},
    {"Aspect of a material can be changed.", "Aspect of the material will be changed by every single Click.", ""},
    {"Copy material (in red).", "Material will be overlapped by clicking [Copy].", ""},
    {"Delete material (in red or blue).", "", ""},
    {"Undo the latest command.(Collective copy or transfer is not available.)", "", ""},
    {"Copy specified materials  collectively (in red or blue).", "", ""},
    {"Move specified materials collectively (in red or blue)to a certain distance.", "", ""},
    {"Zoom\nSlide to zoom in or out image.", "", ""},
    {"Save the plan.", "", ""},
    {"Open an existing plan.", "", ""},
    {"Select all materials", "", ""},
    {"Display Assembly diagram of the plan.", "", ""},
    {"Display Material cutting list of the project.", "", ""},
    {"Exit\nReturn to the Main menu to conduct preliminary setup on a new or existing plan.", "", ""},
    {"Open the On-line help.", "", ""},
    {"Check on overlapped materials.", "", ""},
};

// Decodes as UTF-8 because both tables hold characters outside Latin-1, the English one in its
// full-width commas.
QString cell(const char* lines)
{
    // "Save the plan." has no '\n' and comes back unchanged, while "Zoom\nSlide to zoom in or out
    // image." becomes two lines with a carriage return between them.
    return QString::fromUtf8(lines).split(QLatin1Char('\n')).join(QLatin1Char('\r'));
}

} // namespace

// Topic 0 is valid and gives three empty texts, which a caller can tell from the nullopt of an
// unknown topic.
std::optional<NavigationTexts> navigationTexts(int topic, bool japanese)
{
    // Must come before the table is indexed: -1 and 23 are turned away, and 22 reaches the last
    // row.
    if (topic < 0 || topic >= NavigationTopicCount)
        return std::nullopt;
    // Both tables have the same array type, so the choice yields the table itself and the
    // reference points into static data without a copy.
    const Row& row = (japanese ? JapaneseRows : EnglishRows)[topic];
    return NavigationTexts{cell(row.what), cell(row.left), cell(row.right)};
}
