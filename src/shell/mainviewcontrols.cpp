// Creation of the main window's controls from their table, and their typed members.
#include "mainviewcontrols.h"

#include "platform/twips.h"
#include "views2d/viewwidgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTreeWidget>
#include <algorithm>

// Builds the main window's controls from the static table and hands them out as typed pointers.
// buildMainViewControls comes first: it creates the widgets, then applies the font sizes and the
// scroll bar settings. The BuiltControls it returns goes to the MainViewControls constructor,
// which looks up each name once and stores the pointer, so later code needs no lookups by string.
// placeControl stands apart from that path and moves a control that already exists to a new twip
// rectangle.
void placeControl(QWidget* control, const TwipRect& rect)
{
    // Only the size is clamped: a width of -30 becomes 0, while a negative Left or Top passes
    // through unchanged.
    control->setGeometry(twipsRect(rect.Left, rect.Top, std::max(0.0f, rect.Width), std::max(0.0f, rect.Height)));
}

BuiltControls buildMainViewControls(QWidget* window, const HostedControl& hosted)
{
    BuiltControls built = buildControls(window, mainViewControls(), hosted);
    setTemplateFontSizes(built, mainViewFonts());
    for (const ScrollBarRecord& s : mainViewScrollBars()) {
        // The callback is optional and empty by default, so it is tested before it is called. A
        // bar it answers for is skipped and does not get the table's range, steps or value.
        if (hosted && hosted(QString::fromUtf8(s.objectName)))
            continue;
        auto* bar = built.get<QScrollBar>(QString::fromUtf8(s.objectName));
        // The range goes in before the value because Qt clamps a value to the current range. For
        // size3d, setRange(1, 60) lifts Qt's initial 0 to 1, and setValue then moves it to 10.
        bar->setRange(s.minimum, s.maximum);
        bar->setSingleStep(s.smallStep);
        bar->setPageStep(s.largeStep);
        bar->setValue(s.value);
    }
    return built;
}

// The members have no initialisers, so a pointer added to the header needs its own assignment here
// or it stays indeterminate.
MainViewControls::MainViewControls(const BuiltControls& built)
{
    const auto widget = [&built](const char* name) { return built.get(QLatin1String(name)); };
    const auto button = [&built](const char* name) { return built.get<QAbstractButton>(QLatin1String(name)); };
    const auto label = [&built](const char* name) { return built.get<QLabel>(QLatin1String(name)); };
    const auto bar = [&built](const char* name) { return built.get<QScrollBar>(QLatin1String(name)); };
    const auto canvas = [&built](const char* name) { return built.get<QFrame>(QLatin1String(name)); };
    // The array's length in the header sets how many names are looked up: Command12 has four
    // elements, so "Command12(0)" to "Command12(3)" must all be in the table.
    const auto buttons = [&built](const char* base, std::span<QAbstractButton*> array) {
        for (size_t i = 0; i < array.size(); ++i)
            array[i] = built.get<QAbstractButton>(controlName(base, static_cast<int>(i)));
    };

    Image2 = label("Image2");
    Command20 = button("Command20");
    Frame7 = widget("Frame7");
    buttons("Command2", Command2);
    Label32 = label("Label32");
    save_btn = button("save_btn");
    Command11 = button("Command11");
    Command14 = button("Command14");
    load_btn = button("load_btn");
    help_btn_8 = built.get<QAbstractButton>(controlName("help_btn", 8));
    Label3 = label("Label3");
    Command10 = button("Command10");
    Command26 = button("Command26");
    Command13 = button("Command13");

    Frame8 = widget("Frame8");
    Combo1 = built.get<QComboBox>(QStringLiteral("Combo1"));
    Text2 = built.get<QLineEdit>(QStringLiteral("Text2"));
    Command29 = button("Command29");
    buttons("Command12", Command12);
    Label9 = label("Label9");
    Label10 = label("Label10");
    Label12 = label("Label12");
    Command42 = button("Command42");
    Command41 = button("Command41");
    Command9 = button("Command9");
    Label15 = label("Label15");
    Combo3 = built.get<QComboBox>(QStringLiteral("Combo3"));
    Grid_Check = built.get<QCheckBox>(QStringLiteral("Grid_Check"));
    size = bar("size");
    xy = label("xy");
    Label14 = label("Label14");
    TreeView1 = built.get<QTreeWidget>(QStringLiteral("TreeView1"));
    List1 = built.get<QListWidget>(QStringLiteral("List1"));

    // Both must exist as OrthoView objects, although their table rows have the same kind, K::View,
    // as plain canvases such as Picture3.
    Picture6 = built.get<OrthoView>(QStringLiteral("Picture6"));
    Picture5 = built.get<OrthoView>(QStringLiteral("Picture5"));
    DispSC = bar("DispSC");
    DispSCY = bar("DispSCY");
    Picture1 = widget("Picture1");
    Command5 = button("Command5");
    Command6 = button("Command6");
    Command33 = button("Command33");
    Command34 = button("Command34");
    Command7 = button("Command7");
    size3d = bar("size3d");
    // The display options are K::Toggle rows and are held as QAbstractButton, unlike Grid_Check
    // and Check2, which are fetched as real check boxes.
    Anime_Check = button("Anime_Check");
    wireframe = button("wireframe");
    Check1 = button("Check1");
    View_Check = button("View_Check");
    Check3 = button("Check3");
    Command32 = button("Command32");
    HELP_Frame = widget("HELP_Frame");
    helptext0 = label("helptext0");
    Helptext1 = label("Helptext1");
    helptext2 = label("helptext2");
    kokoku = label("kokoku");
    Command15 = button("Command15");
    Command30 = button("Command30");
    Command31 = button("Command31");
    Command38_0 = built.get<QAbstractButton>(controlName("Command38", 0));

    Frame6 = widget("Frame6");
    List3 = built.get<QListWidget>(QStringLiteral("List3"));
    Text1 = built.get<QLineEdit>(QStringLiteral("Text1"));
    Command1 = button("Command1");
    cancel_btn = button("cancel_btn");

    pict_up = widget("pict_up");
    for (int k = 0; k < 3; ++k)
        Image1[k] = built.get<QLabel>(controlName("Image1", k));
    buttons("Command3", Command3);
    Command27 = button("Command27");
    Command28 = button("Command28");

    Picture3 = widget("Picture3");
    sunpo_box6 = widget("sunpo_box6");
    Picture9 = widget("Picture9");
    buttons("Option1", Option1);
    Command37 = button("Command37");
    Command35 = button("Command35");
    Command8 = button("Command8");
    sunpo_zoom = bar("sunpo_zoom");
    Check2 = built.get<QCheckBox>(QStringLiteral("Check2"));
    Command36 = button("Command36");
    Command16 = button("Command16");
    SunpoBarX = bar("SunpoBarX");
    SunpoBarY = bar("SunpoBarY");
    Tree_view = widget("Tree_view");
    Command17 = button("Command17");

    texture1 = canvas("texture1");
    texture2 = canvas("texture2");
    texture3 = canvas("texture3");
    texture4 = canvas("texture4");
    texture5 = canvas("texture5");
    texture6 = canvas("texture6");
    moku_color = widget("moku_color");
}
