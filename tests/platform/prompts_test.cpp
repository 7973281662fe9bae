// Message texts break at a lone CR as the old boxes did; the scripted prompts answer
// in order; the user folder lies in the documents folder; the file dialogs list files by
// their names.
#include "platform/folders.h"
#include "platform/prompts.h"
#include "scripted_prompts.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

TEST(Prompts, LineBreaksInMessages)
{
    EXPECT_EQ(messageText(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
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
    put("locked.dtf", "\"V10G\"\r\n");
    ASSERT_TRUE(QFile::setPermissions(folder.filePath(QStringLiteral("locked.dtf")), QFileDevice::Permissions{}));

    for (const QFileDialog::AcceptMode mode : {QFileDialog::AcceptSave, QFileDialog::AcceptOpen}) {
        SCOPED_TRACE(mode);
        const QString start = mode == QFileDialog::AcceptSave ? folder.filePath(QStringLiteral("new.dtf")) : folder.path();
        const std::unique_ptr<QFileDialog> dialog(makeFileDialog(nullptr, QStringLiteral("t"), start, QStringLiteral("*.dtf"), mode));
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        dialog->show();
        auto* model = dialog->findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        const auto typeOf = [&](const char* name) {
            const QModelIndex row = model->index(folder.filePath(QString::fromUtf8(name)));
            return model->data(row.siblingAtColumn(2)).toString().toStdString();
        };
        const auto listed = [&] {
            for (const char* name : {"design.dtf", "picture.dtf", "locked.dtf"})
                if (typeOf(name).empty())
                    return false;
            return true;
        };
        EXPECT_TRUE(QTest::qWaitFor(listed, 10000));
        EXPECT_FALSE(typeOf("design.dtf").empty());
        EXPECT_EQ(typeOf("picture.dtf"), typeOf("design.dtf"));
        EXPECT_EQ(typeOf("locked.dtf"), typeOf("design.dtf"));
    }
}
