// The program's own services, built as main builds them, carry a design through the main
// window: a new design edited and saved, the return to the menu, and the design opened
// again. A part of the program left unwired fails here.
#include "no_skip.h"
#include "scripted_prompts.h"

#include "files/backup.h"
#include "files/designfile.h"
#include "platform/folders.h"
#include "shell/common/appstate.h"
#include "shell/document.h"
#include "shell/mainview.h"
#include "shell/services.h"
#include "shell/view3dwindow.h"
#include "view3d/engine/flat/d3d.h"
#include "view3d/scene3d.h"
#include "app_tables.h"
#include "event_wait.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct ProgramSmoke : ::testing::Test {
    void SetUp() override
    {
        if (!engineHasOpenGL())
            SKIP_UNLESS_REQUIRED("no OpenGL context can be made here (run under Xvfb)");
        application.texts.LanguageCode = QStringLiteral("JP");
        session.DesignFolder = folder;
        QDir().mkpath(folder);
        QDir().mkpath(UserFolder());
    }
    void TearDown() override
    {
        window.reset();
        (void)deleteBackup(UserFolder());
    }
    // The main window as the main loop makes it for the session's request.
    void openWindow(int16_t startMode)
    {
        session.StartMode = startMode;
        window = std::make_unique<MainView>(*document, windowState, session, application.colours, services);
        window->load();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), EventWaitMs));
    }
    template <typename T = QWidget>
    T* c(const char* name)
    {
        return window->control<T>(QString::fromUtf8(name));
    }

    AppTables application;
    const Services services = programServices();
    std::unique_ptr<Document> document = std::make_unique<Document>();
    MainViewState windowState;
    AppSession session;
    QTemporaryDir dir;
    QString folder = dir.filePath(QStringLiteral("data"));
    ScriptedPrompts prompts;
    std::unique_ptr<MainView> window;
};

} // namespace

TEST_F(ProgramSmoke, NewDesignSavedClosedAndOpenedAgain)
{
    session.DesignTitle = QStringLiteral("stool");
    openWindow(1);
    ASSERT_NE(sceneOf(window.get()), nullptr) << "the 3D view is in the window";
    c<QAbstractButton>("Command26")->click();
    c<QListWidget>("List3")->setCurrentRow(0);
    c<QLineEdit>("Text1")->setText(QStringLiteral("450"));
    c<QAbstractButton>("Command2(0)")->click();
    ASSERT_EQ(document->design.PieceCount, 1);

    const QString path = QDir(folder).filePath(QStringLiteral("stool.dtf"));
    prompts.answerMessage(Answer::Yes).answerSaveFile(path);
    c<QAbstractButton>("save_btn")->click();
    const Result<LoadedDesign> saved = readDesignFile(path);
    ASSERT_TRUE(saved.ok()) << saved.error().toStdString();
    ASSERT_EQ(saved.value().pieces.size(), 1u);

    // Back to the menu, declining the second save: the window closes on an empty design.
    prompts.answerMessage(Answer::Yes).answerMessage(Answer::No);
    c<QAbstractButton>("Command10")->click();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(document->design.PieceCount, 0);
    window.reset();

    // The start window names the saved file; the main window opens it with its 3D view.
    session.DesignFileName = session.DesignTitle = QStringLiteral("stool.dtf");
    openWindow(2);
    ASSERT_EQ(document->design.PieceCount, 1);
    EXPECT_EQ(document->design.Pieces[1].Length, 450);
    EXPECT_EQ(c<QListWidget>("List1")->count(), 1);
    EXPECT_EQ(c<QLabel>("Label3")->text(), QStringLiteral("stool"));
    EXPECT_NE(sceneOf(window.get()), nullptr);
}
