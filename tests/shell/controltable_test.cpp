// A control table and the code that maps it disagreeing: a control looked up by a name the
// table does not hold, or not of the expected type, stops the program with its name, and a
// record missing from the main window's table stops the window's building.
#include "model/undo.h"
#include "shell/common/controltable.h"
#include "shell/mainviewcontrols.h"
#include "views2d/views2d.h"
#include "views2d/viewwidgets.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <exception>
#include <memory>
#include <vector>

namespace {

// Runs `start` as the program's start runs it: what it throws ends the program, which
// prints the exception's text. The exception is caught first and the program ended from
// the handler: a throw into a noexcept boundary may be compiled into a bare terminate,
// with no exception for the message to name.
template <typename F>
void uncaught(F start)
{
    try {
        start();
    } catch (...) {
        std::terminate();
    }
}

const ControlRecord Table[] = {
    {"Frame1", ControlKind::Frame, nullptr, 0, 0, 3000, 2000, "frame"},
    {"Command1", ControlKind::Button, "Frame1", 60, 60, 900, 300, "OK"},
    {"Label1", ControlKind::Label, nullptr, 60, 2100, 900, 210, "label"},
};

struct ControlTableDeathTest : ::testing::Test {
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

} // namespace

TEST_F(ControlTableDeathTest, ALookupThatFindsNothingStopsWithTheName)
{
    QWidget form;
    const BuiltControls built = buildControls(&form, Table);
    EXPECT_EQ(built.get<QLabel>(QStringLiteral("Label1"))->text(), QStringLiteral("label"));
    EXPECT_DEATH(uncaught([&] { built.get(QStringLiteral("Command9")); }), "Command9");
    EXPECT_DEATH(uncaught([&] { built.get<QListWidget>(QStringLiteral("Command1")); }), "Command1.*QListWidget");
    EXPECT_DEATH(uncaught([&] { control<QWidget>(&form, QStringLiteral("Label2")); }), "Label2");
    EXPECT_DEATH(uncaught([&] { control<QLabel>(&form, QStringLiteral("Command1")); }), "Command1.*QLabel");
}

TEST_F(ControlTableDeathTest, AControlMissingFromTheMainWindowsTableStopsItsBuildingWithTheName)
{
    // The window hosts the views in the table's places, as the main window does.
    const auto design = std::make_unique<Design>();
    const auto history = std::make_unique<UndoHistory>();
    Views2D views(*design, *history);
    const HostedControl hosted = [&views](const QString& name) -> QWidget* {
        if (name == QLatin1String("Picture6"))
            return new OrthoView(views, ViewId::Front);
        if (name == QLatin1String("Picture5"))
            return new OrthoView(views, ViewId::Top);
        return nullptr;
    };
    {
        QWidget window;
        const MainViewControls whole(buildControls(&window, mainViewControls(), hosted));
        EXPECT_EQ(whole.Command36->objectName(), QStringLiteral("Command36"));
    }
    for (const char* missing : {"Command36", "Option1(1)", "Label12", "cancel_btn"}) {
        SCOPED_TRACE(missing);
        std::vector<ControlRecord> table;
        for (const ControlRecord& r : mainViewControls())
            if (qstrcmp(r.objectName, missing) != 0)
                table.push_back(r);
        ASSERT_EQ(table.size() + 1, mainViewControls().size());
        QWidget window;
        const BuiltControls built = buildControls(&window, table, hosted);
        EXPECT_DEATH(uncaught([&] { MainViewControls controls(built); }),
                     QRegularExpression::escape(QLatin1String(missing)).toStdString());
    }
}
