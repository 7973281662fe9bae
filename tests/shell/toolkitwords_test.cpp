// The toolkit's own dialogs (message and input boxes, file and folder pickers, colour
// chooser, page setup, print dialog) as the Japanese edition shows them: opened through
// the program's prompts and read control by control, no English word is left. The other
// edition keeps the toolkit's English, and a missing translation of the toolkit ends the
// Japanese edition's start.
#include "shell/common/appstate.h"
#include "shell/editionwords.h"
#include "shell/splash.h"

#include "scoped.h"
#include "scripted_prompts.h"
#include "startup_support.h"
#include "unexpected_boxes.h"

#include "platform/filedialogs.h"
#include "platform/printdocument.h"
#include "platform/printers.h"
#include "platform/prompts.h"
#include "event_wait.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <functional>

namespace {

// Acts on the dialog a prompt opens, once its modal loop runs (the posted call is the
// first thing that loop handles), then closes it. A prompt that opens no dialog fails
// the test instead of waiting.
void inNextDialog(std::function<void(QWidget&)> act)
{
    QMetaObject::invokeMethod(
        qApp,
        [act = std::move(act)] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) {
                ADD_FAILURE() << "no dialog is open";
                return;
            }
            act(*dialog);
            dialog->reject();
        },
        Qt::QueuedConnection);
}

void addEntries(const QAbstractItemView& view, QStringList& texts)
{
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    if (auto* header = qobject_cast<const QHeaderView*>(&view)) {
        for (int i = 0; i < header->count(); ++i)
            texts << model->headerData(i, header->orientation()).toString();
        return;
    }
    // The file list's names are the user's, and its sizes and dates follow the system's
    // locale; the kind of a folder is the toolkit's word.
    auto* files = qobject_cast<const QFileSystemModel*>(model);
    for (int r = 0; r < model->rowCount(view.rootIndex()); ++r) {
        const QModelIndex row = model->index(r, 0, view.rootIndex());
        if (!files)
            texts << row.data().toString();
        else if (files->isDir(row))
            texts << model->index(r, 2, view.rootIndex()).data().toString();
    }
}

// Every text of `dialog` a user can meet: its title, labels, buttons and their tips,
// group and tab titles, list entries and headings, and the actions of its menus, also
// of the parts that show only on request (options, context menus).
QStringList readableTexts(const QWidget& dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QAction* action : dialog.findChildren<QAction*>())
        texts << action->text();
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        texts << w->toolTip();
        if (auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        if (auto* text = qobject_cast<const QTextEdit*>(w))
            texts << text->toPlainText();
        if (auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        if (auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        if (auto* edit = qobject_cast<const QLineEdit*>(w))
            texts << edit->placeholderText();
        if (auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        if (auto* tabs = qobject_cast<const QTabWidget*>(w))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        if (auto* view = qobject_cast<const QAbstractItemView*>(w))
            addEntries(*view, texts);
    }
    texts.removeAll(QString());
    return texts;
}

// An English word left in a Japanese dialog. Latin letters that stay: format, unit and
// paper-standard names, and the paper names that Qt's Japanese keeps (A4 Extra, Super A);
// paths, file patterns and the names of the folders shown are the user's own.
bool leavesEnglish(const QString& text, const QStringList& names)
{
    static const QStringList latin{
        QStringLiteral("OK"),    QStringLiteral("PDF"),   QStringLiteral("HTML"),  QStringLiteral("mm"),
        QStringLiteral("in"),    QStringLiteral("pt"),    QStringLiteral("pc"),    QStringLiteral("DD"),
        QStringLiteral("CC"),    QStringLiteral("ANSI"),  QStringLiteral("JIS"),   QStringLiteral("ARCH"),
        QStringLiteral("PRC"),   QStringLiteral("US"),    QStringLiteral("DL"),    QStringLiteral("Extra"),
        QStringLiteral("Plus"),  QStringLiteral("Small"), QStringLiteral("Super")};
    if (text.startsWith(QLatin1Char('/')) || text.startsWith(QStringLiteral("*.")) || names.contains(text))
        return false;
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    for (QRegularExpressionMatchIterator m = word.globalMatch(text); m.hasNext();)
        if (!latin.contains(m.next().captured()))
            return true;
    return false;
}

} // namespace

TEST_F(FreshStart, ToolkitDialogsOfTheJapaneseEditionLeaveNoEnglishWord)
{
    const RealBoxes real;
    // As the program starts: the edition's translator, then the language file.
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    writeAppFile(QStringLiteral("Language.txt"), QStringLiteral("0,\"日本語\",\"JP\"\r\n"));
    ASSERT_TRUE(loadLanguageTexts(appFolder.path(), application.texts));
    ASSERT_TRUE(isJapaneseMode());

    QTemporaryDir start; // the folder the pickers open on, with a folder in it
    ASSERT_TRUE(QDir(start.path()).mkdir(QStringLiteral("図面")));
    const QStringList names{QDir::home().dirName()}; // the side bar's home folder
    Printers printers{QStringList{}};
    QPageLayout layout = printers.pageLayout(printers.currentIndex());
    const QString title = QStringLiteral("くるばす");
    struct Case {
        const char* name;
        std::function<void()> ask;
    };
    const Case cases[] = {
        {"message Yes/No/Cancel", [&] { prompts().message(QStringLiteral("保存しますか？"), title, MessageButtons::YesNoCancel); }},
        {"message OK/Cancel", [&] { prompts().message(QStringLiteral("削除しますか？"), title, MessageButtons::OkCancel); }},
        {"message Retry/Cancel", [&] { prompts().message(QStringLiteral("書き込めません。"), title, MessageButtons::RetryCancel); }},
        {"input box", [&] { prompts().input(QStringLiteral("作品のタイトルを入れてください。"), title); }},
        {"folder picker", [&] { prompts().folder(QStringLiteral("フォルダを指定してください"), start.path()); }},
        {"folder picker with a new-folder button", [&] { prompts().folder(title, start.path(), true); }},
        {"open file", [&] { prompts().openFileName(QStringLiteral("開く"), start.path(), QStringLiteral("*.dtf")); }},
        {"save file", [&] { prompts().saveFileName(QStringLiteral("保管"), start.path(), QStringLiteral("椅子"), QStringLiteral("*.dtf")); }},
        {"colour", [&] { prompts().colour(QStringLiteral("色の設定"), Qt::white); }},
        {"page setup", [&] { prompts().pageSetup(Printers::pdfName(), layout); }},
        {"print dialog", [&] { prompts().printDialog(printers); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList texts;
        inNextDialog([&texts](QWidget& dialog) {
            // The file list fills from another thread.
            if (auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("treeView"))) {
                EXPECT_TRUE(QTest::qWaitFor([list] { return list->model()->rowCount(list->rootIndex()) > 0; }, EventWaitMs));
            }
            texts = readableTexts(dialog);
            // The print dialog's printer properties: another dialog of the toolkit's.
            if (auto* properties = dialog.findChild<QAbstractButton*>(QStringLiteral("properties"))) {
                inNextDialog([&texts](QWidget& inner) { texts += readableTexts(inner); });
                properties->click();
            }
        });
        c.ask();
        EXPECT_FALSE(texts.isEmpty());
        for (const QString& text : texts)
            EXPECT_FALSE(leavesEnglish(text, names)) << text.toStdString();
    }
}

TEST_F(FreshStart, TheQuestionBeforeAPdfIsReplacedIsAskedInJapanese)
{
    const RealBoxes real;
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    writeAppFile(QStringLiteral("Language.txt"), QStringLiteral("0,\"日本語\",\"JP\"\r\n"));
    ASSERT_TRUE(loadLanguageTexts(appFolder.path(), application.texts));

    QTemporaryDir out;
    const QString older = out.filePath(QStringLiteral("図.pdf"));
    {
        QFile f(older);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older");
    }
    Printers printers{QStringList{}};
    printers.lastPdfFile = older; // the dialog proposes the printout's name in that folder
    QStringList question;
    // The save dialog takes the proposed name; the question is read and declined; the
    // dialog that comes back is closed.
    QMetaObject::invokeMethod(
        qApp,
        [&question] {
            auto* save = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_TRUE(save);
            QMetaObject::invokeMethod(
                qApp,
                [&question] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    ASSERT_TRUE(box);
                    question = readableTexts(*box);
                    inNextDialog([](QWidget&) {});
                    box->button(QMessageBox::No)->click();
                },
                Qt::QueuedConnection);
            static_cast<QDialog*>(save)->accept(); // the dialog's own Save
        },
        Qt::QueuedConnection);
    EXPECT_FALSE(PrintDocument::begin(printers, QStringLiteral("図")));
    ASSERT_FALSE(question.isEmpty());
    EXPECT_TRUE(question.join(QLatin1Char(' ')).contains(QStringLiteral("図.pdf")));
    // The file's name is the user's, the title the program's name.
    for (QString text : question)
        EXPECT_FALSE(leavesEnglish(text.remove(QStringLiteral("図.pdf")), {QCoreApplication::applicationName()}))
            << text.toStdString();
    QFile f(older);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "older");
}

TEST_F(FreshStart, ToolkitDialogsOfTheEnglishEditionKeepTheToolkitsWords)
{
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    writeAppFile(QStringLiteral("Languageuk.txt"), englishFileWith(QStringLiteral("0,\"Japanese\",\"English\"\r\n")));
    ASSERT_TRUE(loadLanguageTexts(appFolder.path(), application.texts));
    const QMessageBox box(QMessageBox::Question, {}, {}, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QStringLiteral("&Yes"));
    const std::unique_ptr<QFileDialog> picker(makeFolderDialog(nullptr, {}, QDir::tempPath(), true));
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("fileNameLabel"))->text(), QStringLiteral("Directory:"));
}

TEST_F(FreshStart, MissingToolkitTranslationEndsTheJapaneseStart)
{
    writeAppFile(QStringLiteral("Language.txt"), QStringLiteral("0,\"日本語\",\"JP\"\r\n"));
    const QTemporaryDir noTranslations;
    ScriptedPrompts script;
    script.answerMessage(Answer::Ok);
    EXPECT_FALSE(loadLanguageTexts(appFolder.path(), application.texts, noTranslations.path()));
    ASSERT_EQ(script.asked().size(), 1u);
    EXPECT_TRUE(script.asked()[0].text.contains(QDir::toNativeSeparators(noTranslations.path() + QStringLiteral("/qtbase_ja.qm"))));
    EXPECT_TRUE(script.asked()[0].text.contains(QStringLiteral("qt6-translations-l10n")));
}
