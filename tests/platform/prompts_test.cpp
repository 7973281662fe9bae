// Message texts break at a lone CR as the old boxes did; the scripted prompts answer
// in order; the user folder lies in the documents folder; the file prompts' dialogs list
// files by their names and give back what the user chose.
#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>
#include <QTimer>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

TEST(Prompts, LineBreaksInMessages)
{
    EXPECT_EQ(messageText(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
    // A long run without a place to wrap gets one every 40 characters; words and CJK text
    // are left as they are.
    const QChar zw(0x200B);
    EXPECT_EQ(messageText(QString(100, QLatin1Char('a'))),
              QString(40, QLatin1Char('a')) + zw + QString(40, QLatin1Char('a')) + zw + QString(20, QLatin1Char('a')));
    const QString words = QStringLiteral("word ").repeated(30);
    EXPECT_EQ(messageText(words), words);
    const QString japanese = QStringLiteral("ディスクに書き込めませんでした。").repeated(5);
    EXPECT_EQ(messageText(japanese), japanese);
}

TEST(Prompts, ABoxThatNamesNoTitleShowsTheDefaultTitle)
{
    struct Case {
        const char* name;
        const char* defaultTitle;
        const char* title;
        QString shown;
    };
    const Case cases[] = {
        {"before start-up sets one", "", "", QCoreApplication::applicationName()},
        {"the edition's", "Kurvast", "", QStringLiteral("Kurvast")},
        {"a title of its own", "Kurvast", "Calculator", QStringLiteral("Calculator")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts().setDefaultTitle(QString::fromUtf8(c.defaultTitle));
        QString shown;
        // The box is modal: it is read and closed from the event loop it runs.
        QTimer::singleShot(0, [&shown] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            shown = box->windowTitle();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        prompts().message(QStringLiteral("text"), QString::fromUtf8(c.title));
        EXPECT_EQ(shown, c.shown);
    }
    prompts().setDefaultTitle({});
}

TEST(Prompts, ABoxShowingTheLongestShownPathFitsTheScreen)
{
    // A path of a megabyte, unbroken or of full-width characters, as a failure names it:
    // its box comes at once, fits the screen, and shows every line of its text whole.
    for (const QString& path : {QString(1024 * 1024, QLatin1Char('a')), QStringLiteral("棚").repeated(1024 * 1024)}) {
        const QString text = QStringLiteral("Cannot write %1: The name is too long.").arg(shownName(path));
        QRect shown, screen;
        int widestLine = 0, room = 0;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            // Qt lets a box on a small screen take the screen's whole width, its frame
            // aside.
            shown = box->geometry();
            screen = box->screen()->availableGeometry();
            const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_TRUE(label);
            room = label->contentsRect().width();
            QTextLayout layout(label->text(), label->font());
            QTextOption wrap;
            wrap.setWrapMode(QTextOption::WordWrap);
            layout.setTextOption(wrap);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(room);
                widestLine = std::max(widestLine, static_cast<int>(std::ceil(line.naturalTextWidth())));
            }
            layout.endLayout();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        QElapsedTimer clock;
        clock.start();
        prompts().message(text);
        EXPECT_LT(clock.elapsed(), 1000);
        EXPECT_LE(shown.width(), screen.width());
        EXPECT_LE(shown.height(), screen.height());
        EXPECT_LE(widestLine, room) << "a line runs past the box's edge";
    }
}

TEST(Prompts, TheInputBoxTakesNoMoreThanItsLength)
{
    // Typed past the length, or offered a longer text, the box keeps the first characters.
    const struct {
        const char* name;
        const char* offered;
        const char* typed;
        const char* answer;
    } cases[] = {
        {"typed", "", "abcdefgh", "abcde"},
        {"offered", "abcdefgh", "", "abcde"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            QTest::keyClicks(box->focusWidget(), QString::fromUtf8(c.typed));
            QTest::keyClick(box->focusWidget(), Qt::Key_Return);
        });
        EXPECT_EQ(prompts().input(QStringLiteral("Note"), {}, QString::fromUtf8(c.offered), 5), QString::fromUtf8(c.answer));
    }
}

TEST(Prompts, ScriptedAnswersInOrderAndRecordsQuestions)
{
    ScriptedPrompts script;
    script.answerMessage(Answer::Yes).answerInput(QStringLiteral("table"));
    EXPECT_EQ(prompts().message(QStringLiteral("Save?"), QStringLiteral("t"), MessageButtons::YesNo), Answer::Yes);
    EXPECT_EQ(prompts().input(QStringLiteral("Title")), QStringLiteral("table"));
    ASSERT_EQ(script.asked().size(), 2u);
    EXPECT_EQ(script.asked()[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(script.lastText(), QStringLiteral("Title"));
}

TEST(Folders, UserFolderIsInTheDocumentsFolder)
{
    EXPECT_TRUE(UserFolder().endsWith(QStringLiteral("/kurvast")));
    EXPECT_FALSE(UserFolder().contains(QLatin1Char('\\')));
    EXPECT_FALSE(AppFolder().isEmpty());
}

namespace {

// Asks `ask`, a prompt that opens a modal file dialog, and hands that dialog, once it is
// up, to `act`, which looks at it and closes it as the user would.
std::optional<QString> answered(const std::function<std::optional<QString>()>& ask,
                                const std::function<void(QFileDialog&)>& act)
{
    // Gone with this call, so that a prompt that opened nothing leaves no pending look.
    QObject scope;
    QTimer::singleShot(0, &scope, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            return act(*dialog);
        ADD_FAILURE() << "the prompt opened no file dialog";
        if (modal)
            modal->close();
    });
    return ask();
}

} // namespace

TEST(FileDialogs, ListFilesByTheirNamesWithoutReadingThem)
{
    QTemporaryDir folder;
    const auto put = [&](const char* name, const QByteArray& bytes) {
        QFile f(folder.filePath(QString::fromUtf8(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    put("design.dtf", "\"V10G\"\r\n[zairyo], 0\r\n[Sunposen], 0\r\n[data]\r\n");
    QByteArray png;
    {
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
        ASSERT_TRUE(QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG"));
    }
    put("picture.dtf", png);
    // A file in /proc that anyone may read, root included (a locked file would not do:
    // root reads it all the same); a dialog that looks inside calls it a program.
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/exe"), folder.filePath(QStringLiteral("program.dtf"))));

    const QString filter = QStringLiteral("*.dtf");
    const struct {
        const char* name;
        std::function<std::optional<QString>()> ask;
        bool accept;
        std::optional<QString> expected;
    } cases[] = {
        {"save, the proposed name taken",
         [&] { return prompts().saveFileName(QStringLiteral("t"), folder.path(), QStringLiteral("new.dtf"), filter); },
         true, folder.filePath(QStringLiteral("new.dtf"))},
        {"open, cancelled", [&] { return prompts().openFileName(QStringLiteral("t"), folder.path(), filter); }, false,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<QString> answer = answered(c.ask, [&](QFileDialog& dialog) {
            auto* model = dialog.findChild<QFileSystemModel*>();
            if (!model) {
                ADD_FAILURE() << "the dialog lists no files";
                return dialog.reject();
            }
            const auto typeOf = [&](const char* name) {
                const QModelIndex row = model->index(folder.filePath(QString::fromUtf8(name)));
                return model->data(row.siblingAtColumn(2)).toString().toStdString();
            };
            const auto listed = [&] {
                for (const char* name : {"design.dtf", "picture.dtf", "program.dtf"})
                    if (typeOf(name).empty())
                        return false;
                return true;
            };
            EXPECT_TRUE(QTest::qWaitFor(listed, 10000));
            EXPECT_FALSE(typeOf("design.dtf").empty());
            EXPECT_EQ(typeOf("picture.dtf"), typeOf("design.dtf"));
            EXPECT_EQ(typeOf("program.dtf"), typeOf("design.dtf"));
            // The file dialog's own accept() is protected; QDialog's public one reaches it.
            QDialog& asked = dialog;
            if (c.accept)
                asked.accept();
            else
                asked.reject();
        });
        EXPECT_EQ(answer, c.expected);
    }
}
