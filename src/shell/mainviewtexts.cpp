// Texts of the other language, control by control, the English toolbar pictures and the
// names a screen reader reads.
#include "mainviewtexts.h"

#include "platform/writtentext.h"
#include "shell/common/appstate.h"
#include "shell/common/controltable.h"
#include "shell/common/screenreader.h"
#include "platform/folders.h"

#include <QAbstractButton>
#include <QPixmap>
#include <utility>

namespace {

// Picks the setter in applyOtherLanguageTexts: Tooltip is tested by name, and any other value
// takes the else branch and is written as a caption. A third property would need its own branch
// there.
enum class TextProperty { Caption, Tooltip };

// One row writes one property of one control, so a control that needs both has two rows: Check1
// gets caption -1, which empties it, and tooltip 57. A number may serve several controls, as 10
// does for Label28 and Label2.
struct OtherLanguageText {
    // Looked up by exact name, including the index in parentheses, as in "Label18(2)". A renamed
    // control has to be renamed here as well, since the compiler can't check the match.
    const char* control;
    TextProperty property;
    int text; // number in the language table; -1 for the empty text
};

struct ToolbarPicture {
    // Must name a button: the lookup asks for a QAbstractButton, because a plain QWidget has no
    // icon to set.
    const char* control;
    // Joined to AppFolder() as it stands. The spellings follow no single pattern (save_icon_E.bmp
    // but load_iconE.bmp), and letter case counts on a case-sensitive file system.
    const char* picture; // file in the program's folder
};

using P = TextProperty;

// clang-format off
const OtherLanguageText Texts[] = {
    {"Picture1", P::Tooltip, 236},
    {"Command20", P::Caption, 6},
    {"Label1", P::Caption, 7},
    {"Frame8", P::Caption, 8},
    {"Label29", P::Caption, 9},
    {"Label28", P::Caption, 10},
    {"Label11", P::Caption, 11},
    {"Label7(0)", P::Caption, 12},
    {"Label8", P::Caption, 13},
    {"Command9", P::Caption, 14},
    {"Label15", P::Caption, 15},
    {"Grid_Check", P::Caption, 16},
    {"Frame10", P::Caption, 17},
    {"Label18(2)", P::Caption, 18}, {"Label18(3)", P::Caption, 19},
    {"Label14", P::Caption, 20},
    {"Rireki_btn", P::Caption, 21},
    {"Command10", P::Caption, 22},
    {"Frame6", P::Caption, 23},
    {"Label22", P::Caption, -1},
    {"List3", P::Tooltip, 24},
    {"Label2", P::Caption, 10},
    {"Command2(0)", P::Caption, 26},
    {"cancel_btn", P::Caption, 33},
    {"Label26", P::Caption, 28},
    {"Command3(0)", P::Caption, 29}, {"Command3(1)", P::Caption, 30}, {"Command3(2)", P::Caption, 31},
    {"Command27", P::Caption, 32},
    {"Command28", P::Caption, 33},
    {"Command5", P::Caption, 34}, {"Command6", P::Caption, 35},
    {"Label18(0)", P::Caption, 36}, {"Label18(1)", P::Caption, 37},
    {"Command7", P::Caption, 38},
    {"Frame3", P::Caption, 40},
    // The graphic check boxes lose their captions and carry the text as a tooltip.
    {"Anime_Check", P::Caption, -1}, {"Anime_Check", P::Tooltip, 41},
    {"wireframe", P::Caption, -1}, {"wireframe", P::Tooltip, 42},
    {"Check1", P::Caption, -1}, {"Check1", P::Tooltip, 57},
    {"View_Check", P::Caption, -1}, {"View_Check", P::Tooltip, 43},
    {"Check3", P::Caption, -1}, {"Check3", P::Tooltip, 39},
    {"HELP_Frame", P::Caption, 44},
    {"f", P::Caption, 45}, {"Label25", P::Caption, 46}, {"Label24", P::Caption, 47},
    {"Label31", P::Caption, 52},
    {"Command33", P::Caption, 53}, {"Command34", P::Caption, 54},
    {"Command32", P::Caption, 58},
    {"Command38(0)", P::Caption, 74},
    {"Label33", P::Caption, 204}, {"Command36", P::Caption, 205},
    {"Command26", P::Tooltip, 206},
    {"Command2(3)", P::Tooltip, 207}, {"Command2(1)", P::Tooltip, 208}, {"Command2(5)", P::Tooltip, 209},
    {"Command2(6)", P::Tooltip, 210}, {"Command2(7)", P::Tooltip, 211}, {"Command2(2)", P::Tooltip, 212},
    {"Command2(9)", P::Tooltip, 213}, {"Command2(8)", P::Tooltip, 214},
    {"Command13", P::Tooltip, 215},
    {"help_btn(8)", P::Tooltip, 216},
    {"Command2(4)", P::Tooltip, 217},
    {"save_btn", P::Tooltip, 219}, {"load_btn", P::Tooltip, 220},
    {"Command11", P::Tooltip, 221}, {"Command14", P::Tooltip, 222},
    {"Option1(0)", P::Tooltip, 223}, {"Option1(1)", P::Tooltip, 224},
    {"Command37", P::Tooltip, 225}, {"Command35", P::Tooltip, 226}, {"Command8", P::Tooltip, 227},
    {"Frame5", P::Caption, 228},
    {"Label18(5)", P::Caption, 229}, {"Label18(4)", P::Caption, 230},
    {"Check2", P::Caption, 231},
};

// Each button listed here also has a tooltip row in Texts. Pictures and tooltips are set by two
// separate functions, so a change of edition needs both calls.
const ToolbarPicture Pictures[] = {
    {"Command26", "addnew_iconE.bmp"},
    {"Command2(3)", "kaiten_iconE.bmp"},
    {"Command2(2)", "deleteE.bmp"},
    {"Command2(8)", "measureE.bmp"},
    {"save_btn", "save_icon_E.bmp"},
    {"load_btn", "load_iconE.bmp"},
    {"Command11", "PartlistE.bmp"},
    {"Command14", "zairyotoriE.bmp"},
};
// clang-format on

} // namespace

// Has to run before nameMainViewControls, which reads the captions of Label7(0), Label8 and
// Label11 back from the controls. Those are texts 12, 13 and 11, written here; in the other order
// the descriptions would keep the former words.
void applyOtherLanguageTexts(const BuiltControls& controls)
{
    // No pair of control and property occurs twice in the table. If one did, the later row would
    // overwrite the earlier.
    for (const OtherLanguageText& row : Texts) {
        QWidget* c = controls.get(QString::fromUtf8(row.control));
        // Only run outside the Japanese mode, where uiText gives the numbered text.
        const QString text = row.text < 0 ? QString() : uiText(row.text, QString());
        // An empty text is written like any other, and that is how the -1 rows clear a caption.
        // For Anime_Check the first row empties the caption and the next one sets tooltip 41.
        if (row.property == P::Tooltip)
            setToolTipAsWritten(c, text);
        else
            setCaption(c, text);
    }
}

void applyEnglishToolbarPictures(const BuiltControls& controls)
{
    for (const ToolbarPicture& p : Pictures) {
        auto* b = controls.get<QAbstractButton>(QString::fromUtf8(p.control));
        // The file is read anew on each call, and the new icon replaces the old one even if the
        // picture could not be loaded.
        b->setIcon(QIcon(QPixmap(AppFolder() + QLatin1Char('/') + QLatin1String(p.picture))));
    }
}

// Works in three steps: controls named by a label beside them, value labels described by their
// caption, then the scroll bars. In the pairs the control comes first and its label second; one
// label may name several controls, as Label33 does for SunpoBarX, SunpoBarY and Command2(8).
void nameMainViewControls(QWidget* window, const BuiltControls& controls)
{
    // clang-format off
    static const LabelFor labels[] = {
        {"Combo1", "Label29"}, {"Text2", "Label28"}, {"Command29", "Label28"}, {"Command42", "Label7(0)"},
        {"Command41", "Label8"}, {"Combo3", "Label15"}, {"size3d", "Label31"}, {"Text1", "Label2"},
        {"Command1", "Label2"}, {"List1", "Label14"}, {"TreeView1", "Label14"}, {"SunpoBarX", "Label33"},
        {"SunpoBarY", "Label33"}, {"Command2(8)", "Label33"}, {"List3", "Frame6"},
    };
    // clang-format on
    settleTexts(window, labels);
    // The value labels read out their number, described by the caption beside them.
    for (const auto& [value, caption] : {std::pair{"Label9", "Label7(0)"}, std::pair{"Label10", "Label8"},
                                         std::pair{"Label12", "Label11"}})
        controls.get(QLatin1String(value))->setAccessibleDescription(shownWords(controls.get(QLatin1String(caption))));
    // The views paint their titles themselves; their scroll bars take those words.
    const QString front = uiText(55, QStringLiteral("前から見た図"));
    const QString top = uiText(56, QStringLiteral("上から見た図"));
    // These names are copies of the words at the time of the call, so a later change of texts
    // needs this function run again.
    controls.get(QStringLiteral("DispSCY"))->setAccessibleName(front);
    controls.get(QStringLiteral("DispSCZ"))->setAccessibleName(top);
    // This bar takes both titles, front first, so its name differs from those of the other two: in
    // Japanese it reads 前から見た図 / 上から見た図.
    controls.get(QStringLiteral("DispSC"))->setAccessibleName(front + QStringLiteral(" / ") + top);
}
