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

void placeControl(QWidget* control, const TwipRect& rect)
{
    control->setGeometry(twipsRect(rect.Left, rect.Top, std::max(0.0f, rect.Width), std::max(0.0f, rect.Height)));
}

BuiltControls buildMainViewControls(QWidget* window, const HostedControl& hosted)
{
    BuiltControls built = buildControls(window, mainViewControls(), hosted);
    for (const ScrollBarRecord& s : mainViewScrollBars()) {
        if (hosted && hosted(QString::fromUtf8(s.objectName)))
            continue;
        auto* bar = built.get<QScrollBar>(QString::fromUtf8(s.objectName));
        bar->setRange(s.minimum, s.maximum);
        bar->setSingleStep(s.smallStep);
        bar->setPageStep(s.largeStep);
        bar->setValue(s.value);
    }
    return built;
}

MainViewControls::MainViewControls(const BuiltControls& built)
{
    const auto widget = [&built](const char* name) { return built.get(QLatin1String(name)); };
    const auto button = [&built](const char* name) { return built.get<QAbstractButton>(QLatin1String(name)); };
    const auto label = [&built](const char* name) { return built.get<QLabel>(QLatin1String(name)); };
    const auto bar = [&built](const char* name) { return built.get<QScrollBar>(QLatin1String(name)); };
    const auto canvas = [&built](const char* name) { return built.get<QFrame>(QLatin1String(name)); };

    Image2 = label("Image2");
    Command20 = button("Command20");
    Frame7 = widget("Frame7");
    for (int i = 0; i < 10; ++i)
        Command2[i] = built.get<QAbstractButton>(controlName("Command2", i));
    Label32 = label("Label32");
    save_btn = button("save_btn");
    Command11 = button("Command11");
    Command14 = button("Command14");
    load_btn = button("load_btn");
    help_btn_8 = built.get<QAbstractButton>(controlName("help_btn", 8));
    Label3 = label("Label3");
    Command10 = button("Command10");

    Frame8 = widget("Frame8");
    Combo1 = built.get<QComboBox>(QStringLiteral("Combo1"));
    Text2 = built.get<QLineEdit>(QStringLiteral("Text2"));
    Combo3 = built.get<QComboBox>(QStringLiteral("Combo3"));
    Grid_Check = built.get<QCheckBox>(QStringLiteral("Grid_Check"));
    size = bar("size");
    TreeView1 = built.get<QTreeWidget>(QStringLiteral("TreeView1"));
    List1 = built.get<QListWidget>(QStringLiteral("List1"));

    Picture6 = built.get<OrthoView>(QStringLiteral("Picture6"));
    Picture5 = built.get<OrthoView>(QStringLiteral("Picture5"));
    Picture1 = widget("Picture1");
    Command5 = button("Command5");
    Command6 = button("Command6");
    Command33 = button("Command33");
    Command34 = button("Command34");
    Command7 = button("Command7");
    size3d = bar("size3d");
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

    List3 = built.get<QListWidget>(QStringLiteral("List3"));
    Text1 = built.get<QLineEdit>(QStringLiteral("Text1"));

    pict_up = widget("pict_up");
    for (int k = 0; k < 3; ++k) {
        Image1[k] = built.get<QLabel>(controlName("Image1", k));
        Command3[k] = built.get<QAbstractButton>(controlName("Command3", k));
    }
    Command27 = button("Command27");
    Command28 = button("Command28");

    sunpo_zoom = bar("sunpo_zoom");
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
