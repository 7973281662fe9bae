// Message texts break at a lone CR as the old boxes did; a box fits its screen, shows its
// text whole and is copied and read out as its message is written; the scripted prompts answer in order; the user folder lies in the documents folder; the file prompts' dialogs list
// files by their names and give back what the user chose.
#include "platform/folders.h"
#include "platform/messageboxes.h"
#include "platform/prompts.h"
#include "platform/textfile.h"
#include "event_wait.h"
#include "scripted_prompts.h"
#include "unexpected_boxes.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

namespace {

// Runs `ask`, a prompt that opens a modal box of the Qt prompts, and hands the box, once
// it is up, to `look`; then closes it with Esc. The box is read and closed from the event
// loop it runs.
template <class Ask>
void whenShown(Ask ask, const std::function<void(QWidget&)>& look)
{
    const RealBoxes real;
    QObject scope; // no pending look outlives a prompt that opened nothing
    QTimer::singleShot(0, &scope, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_TRUE(box) << "the prompt opened no box";
        look(*box);
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ask();
}

// The text a box shows, read-only in the place of the label Qt gives the box.
QTextEdit* shownText(QWidget& box)
{
    return box.findChild<QTextEdit*>();
}

// Whether `text` shows its text whole within `box`: every line within its width, every
// line within its height, and itself within the box.
testing::AssertionResult shownWhole(QWidget& box, QTextEdit& text)
{
    const QWidget& view = *text.viewport();
    if (!box.rect().contains(QRect(view.mapTo(&box, QPoint()), view.size())))
        return testing::AssertionFailure() << "the text stands outside its box";
    for (QTextBlock block = text.document()->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i)
            if (std::ceil(block.layout()->lineAt(i).naturalTextWidth()) > view.width())
                return testing::AssertionFailure() << "line " << i << " of \"" << block.text().toStdString()
                                                   << "\" runs past the edge at " << view.width() << " px";
    if (std::ceil(text.document()->size().height()) > view.height())
        return testing::AssertionFailure() << "the lines run past the bottom at " << view.height() << " px";
    return testing::AssertionSuccess();
}

// Every text a screen reader or braille display gets of `box` and of what is inside it.
QStringList readTexts(QWidget& box)
{
    QList<QWidget*> widgets = box.findChildren<QWidget*>();
    widgets.prepend(&box);
    QStringList texts;
    for (QWidget* w : widgets)
        if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w))
            for (const QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value})
                texts << read->text(t);
    return texts;
}

const QChar wrapMark(0x200B);

// A design's name that holds a zero-width space of its own, too long to wrap at a blank.
const QString zeroWidthName =
    QStringLiteral("zw\u200Bname_") + QString(220, QLatin1Char('a')) + QStringLiteral(".dtf");

} // namespace

TEST(Prompts, LineBreaksInMessages)
{
    EXPECT_EQ(messageText(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
    // Words and CJK text wrap as they are; a long run without a place to wrap is shown
    // wrapped by marks a reader never gets (below).
    const QString words = QStringLiteral("word ").repeated(30);
    EXPECT_EQ(messageText(words), words);
    const QString japanese = QStringLiteral("ディスクに書き込めませんでした。").repeated(5);
    EXPECT_EQ(messageText(japanese), japanese);
    // A label's run wraps by marks even where it holds such a mark of its own.
    EXPECT_GT(messageText(zeroWidthName).count(wrapMark), 1);
    QLabel label;
    label.setText(messageText(QStringLiteral("a\r") + QString(100, QLatin1Char('a'))));
    readAsWritten(&label, QStringLiteral("a\r") + QString(100, QLatin1Char('a')));
    EXPECT_EQ(label.accessibleName(), QStringLiteral("a\n") + QString(100, QLatin1Char('a')));
}

TEST(Prompts, AReaderGetsABoxsTextAsItIsWritten)
{
    // A path too long to wrap at a blank, as a failure names it, and a name that holds a
    // zero-width space of its own: the box shows the text wrapped within its edges and
    // nothing put into it, and every text a reader gets of the box holds it whole, with no
    // mark of where it wraps.
    const QString path = QStringLiteral("/home/someone/Documents/kurvast/") +
                         QStringLiteral("designs-of-the-workshop-").repeated(4) + QStringLiteral("/Zairyo.dat");
    const QString text = QStringLiteral("The design was not opened.\rCannot read %1: The file is locked.").arg(path);
    const QString written = QStringLiteral("The design was not opened.\nCannot read %1: The file is locked.").arg(path);
    // A message taller than any screen, cut to fit it, is still read whole.
    const QString tall = QStringLiteral("line\r").repeated(2000) + text;
    const QString missing = QStringLiteral("%1 was not found.").arg(zeroWidthName);
    const struct {
        const char* name;
        std::function<void()> ask;
        QString written;
        bool cut;
    } cases[] = {
        {"message", [&] { prompts().message(text); }, written, false},
        {"input box", [&] { prompts().input(text); }, written, false},
        {"message cut to fit the screen", [&] { prompts().message(tall); },
         QStringLiteral("line\n").repeated(2000) + written, true},
        {"message naming a name with a zero-width space", [&] { prompts().message(missing); }, missing, false},
        {"input box naming a name with a zero-width space", [&] { prompts().input(missing); }, missing, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        whenShown(c.ask, [&](QWidget& box) {
            QTextEdit* text = shownText(box);
            ASSERT_TRUE(text);
            EXPECT_TRUE(shownWhole(box, *text));
            if (!c.cut) {
                EXPECT_EQ(text->toPlainText(), c.written);
            }
            EXPECT_EQ(text->accessibleName(), c.written);
            const QStringList read = readTexts(box);
            for (const QString& t : read)
                EXPECT_LE(t.count(wrapMark), c.written.count(wrapMark)) << t.toStdString();
            EXPECT_TRUE(read.contains(c.written)) << "the box is read as its whole text";
        });
    }
}

TEST(Prompts, ABoxTallerThanTheScreenKeepsItsFirstLinesAndItsLast)
{
    // Lines enough to overflow the screen the box is on, at one line each at least.
    const int many = QGuiApplication::primaryScreen()->availableGeometry().height() / 8;
    const QString path = QStringLiteral("/media/backup/") + QStringLiteral("a-folder-mistyped").repeated(14);
    // The data copy's closing message: a failure on each line, each path wrapping onto
    // several lines of the box; and a question after many short lines that names a path
    // of its own, which wraps too.
    QString failures = QStringLiteral("These designs were not copied:");
    for (int i = 0; i < many; ++i)
        failures += QStringLiteral("\r%1/design%2.dtf: The folder does not exist.").arg(path).arg(i);
    const QString question = QStringLiteral("Copy the others to %1 all the same?").arg(path);
    const struct {
        const char* name;
        std::function<void(const QString&)> ask;
        QString text, first, last;
    } cases[] = {
        {"failures", [](const QString& t) { prompts().message(t); },
         failures + QStringLiteral("\r3 designs were copied."), QStringLiteral("These designs were not copied:"),
         QStringLiteral("3 designs were copied.")},
        {"question", [](const QString& t) { prompts().message(t, {}, MessageButtons::YesNo); },
         QStringLiteral("Line\r").repeated(many * 4) + question, QStringLiteral("Line"), question},
        {"input box", [](const QString& t) { prompts().input(t); }, QStringLiteral("Line\r").repeated(many * 4) + question,
         QStringLiteral("Line"), question},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        whenShown([&] { c.ask(c.text); }, [&](QWidget& box) {
            const QRect screen = box.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(box.frameGeometry()))
                << box.frameGeometry().height() << " px high on a screen of " << screen.height();
            QTextEdit* text = shownText(box);
            ASSERT_TRUE(text);
            // Every line the box keeps is shown, within its edges.
            EXPECT_TRUE(shownWhole(box, *text));
            const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
            EXPECT_EQ(lines.constFirst(), c.first);
            EXPECT_EQ(lines.constLast(), c.last);
            EXPECT_TRUE(lines.contains(QStringLiteral("\u2026"))) << "no mark of the lines left out";
            EXPECT_LT(lines.size(), c.text.count(QLatin1Char('\r')));
        });
    }
}

TEST(Prompts, ABoxShowsANameAsWrittenNotAsMarkup)
{
    // A design's file name that begins like a tag, quoted at the start of a message, and
    // a title that holds the placeholder Qt hides in titles.
    const QString name = QStringLiteral("<p style=font-size:900px><img src=x>X & Y.dtf");
    const QString text = name + QStringLiteral(" cannot be read.");
    const QString title = QStringLiteral("[*] <b>Title</b>");
    const struct {
        const char* name;
        std::function<void()> ask;
    } cases[] = {
        {"message", [&] { prompts().message(text, title); }},
        {"input box", [&] { prompts().input(text, title); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        whenShown(c.ask, [&](QWidget& box) {
            QTextEdit* shown = shownText(box);
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->toPlainText(), text);
            // Drawn as markup, the text stood 900 pixels high.
            EXPECT_LT(shown->document()->size().height(), 6 * shown->fontMetrics().lineSpacing());
            EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
            ASSERT_TRUE(box.windowHandle());
            EXPECT_EQ(box.windowHandle()->title(), title);
        });
    }
}

TEST(Prompts, ABoxCutToFitItsScreenMarksTheLinesLeftOutOnce)
{
    // The data copy's list of failures ends with a "…" of its own for the failures it
    // does not name; the box cut to fit its screen adds no second one beside it.
    const int many = QGuiApplication::primaryScreen()->availableGeometry().height() / 8;
    QString text = QStringLiteral("These designs were not copied:");
    for (int i = 0; i < many; ++i)
        text += QStringLiteral("\rdesign%1.dtf: The folder does not exist.").arg(i);
    for (const QString& end : {QStringLiteral("\r\u2026"), QStringLiteral("\r\u2026\r3 designs were copied.")}) {
        SCOPED_TRACE(end.toStdString());
        whenShown([&] { prompts().message(text + end); }, [&](QWidget& box) {
            QTextEdit* text = shownText(box);
            ASSERT_TRUE(text);
            const QStringList lines = text->toPlainText().split(QLatin1Char('\n'));
            ASSERT_GT(lines.size(), 2);
            EXPECT_LT(lines.size(), many) << "the box was not cut";
            EXPECT_EQ(lines.count(QStringLiteral("\u2026")), 1) << lines.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(lines.constLast(), end.split(QLatin1Char('\r')).constLast());
        });
    }
}

TEST(Prompts, WhatIsCopiedFromABoxIsItsTextAsWritten)
{
    // A path too long to wrap at a blank, a name that holds a zero-width space of its own,
    // and a message too tall for the screen, which copies what it shows.
    const QString path = QStringLiteral("/home/someone/Documents/kurvast/") +
                         QStringLiteral("designs-of-the-workshop-").repeated(4) + QStringLiteral("/Zairyo.dat");
    const QString text = QStringLiteral("Cannot read %1: The file is locked.").arg(path);
    const QString missing = QStringLiteral("%1 was not found.").arg(zeroWidthName);
    QClipboard* clipboard = QGuiApplication::clipboard();
    const struct {
        const char* name;
        std::function<void()> ask;
        QString written; // empty where the box is cut short
    } cases[] = {
        {"message", [&] { prompts().message(text); }, text},
        {"a name with a zero-width space", [&] { prompts().message(missing); }, missing},
        {"message cut to fit the screen", [&] { prompts().message(QStringLiteral("line\r").repeated(2000) + text); },
         QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clipboard->clear();
        if (clipboard->supportsSelection())
            clipboard->clear(QClipboard::Selection);
        QString shown;
        whenShown(c.ask, [&](QWidget& box) {
            QTextEdit* text = shownText(box);
            ASSERT_TRUE(text);
            ASSERT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse) << "the text cannot be selected";
            shown = text->toPlainText();
            // The pointer selects the text from the start of its first line to past the
            // end of its last, and Ctrl+C copies it.
            // The drag is sent to the text itself: a move of the X pointer could reach it
            // after the release.
            QWidget* view = text->viewport();
            const QPoint end = view->rect().bottomRight() - QPoint(1, 1);
            QTest::mousePress(view, Qt::LeftButton, {}, QPoint(1, 2));
            QMouseEvent drag(QEvent::MouseMove, end, view->mapToGlobal(end), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &drag);
            QTest::mouseRelease(view, Qt::LeftButton, {}, end);
            ASSERT_TRUE(text->textCursor().hasSelection());
            QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        });
        const QString copied = c.written.isEmpty() ? shown : c.written;
        if (c.written.isEmpty()) {
            EXPECT_EQ(shown.split(QLatin1Char('\n')).count(QStringLiteral("\u2026")), 1) << "the box was not cut";
        }
        EXPECT_EQ(clipboard->text(), copied);
        if (clipboard->supportsSelection()) {
            EXPECT_EQ(clipboard->text(QClipboard::Selection), copied);
        }
    }
}

TEST(Prompts, ABoxAnswersItsKeysWhileItsTextHasTheFocus)
{
    // A click on the text gives it the focus, as it gave the label; the box's keys answer
    // all the same.
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        Answer answer;
    } cases[] = {
        {"Enter, its default button", Qt::Key_Return, Qt::NoModifier, Answer::Yes},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, Answer::Cancel},
        {"a button's shortcut", Qt::Key_N, Qt::AltModifier, Answer::No},
        {"a button's letter alone", Qt::Key_Y, Qt::NoModifier, Answer::Yes},
    };
    const RealBoxes real;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            QTextEdit* text = shownText(*box);
            if (!text) {
                ADD_FAILURE() << "the box shows no text";
                box->close();
                return;
            }
            QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
            EXPECT_EQ(box->focusWidget(), text);
            // A button's shortcut takes in the active window, which the window system may
            // not have made the box yet.
            QApplication::setActiveWindow(box);
            QTest::keyClick(text, c.key, c.modifiers);
            // A shortcut presses its button as the user sees it pressed, a moment later.
            if (!QTest::qWaitFor([box] { return !box->isVisible(); }, EventWaitMs)) {
                ADD_FAILURE() << "the box stayed open";
                box->close();
            }
        });
        EXPECT_EQ(prompts().message(QStringLiteral("Keep the changes?"), {}, MessageButtons::YesNoCancel), c.answer);
    }
}

TEST(Prompts, ABoxThatNamesNoTitleShowsTheDefaultTitle)
{
    const RealBoxes real;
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
        // Qt takes a "[*]" for the mark of a changed document.
        {"the edition's, holding a \"[*]\"", "Kurvast [*] &a", "", QStringLiteral("Kurvast [*] &a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompts().setDefaultTitle(QString::fromUtf8(c.defaultTitle));
        QString shown;
        // The box is modal: it is read and closed from the event loop it runs.
        QTimer::singleShot(0, [&shown] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            if (box->windowHandle())
                shown = box->windowHandle()->title();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        prompts().message(QStringLiteral("text"), QString::fromUtf8(c.title));
        EXPECT_EQ(shown.toStdString(), c.shown.toStdString());
    }
    prompts().setDefaultTitle({});
}

TEST(Prompts, ABoxShowingTheLongestShownPathFitsTheScreen)
{
    const RealBoxes real;
    // A path of a megabyte, unbroken or of full-width characters, as a failure names it:
    // its box comes at once, fits the screen, and shows every line of its text whole.
    for (const QString& path : {QString(1024 * 1024, QLatin1Char('a')), QStringLiteral("棚").repeated(1024 * 1024)}) {
        const QString text = QStringLiteral("Cannot write %1: The name is too long.").arg(shownName(path));
        QRect shown, screen;
        QString shownWords;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_TRUE(box);
            // Qt lets a box on a small screen take the screen's whole width, its frame
            // aside.
            shown = box->geometry();
            screen = box->screen()->availableGeometry();
            if (QTextEdit* words = shownText(*box)) {
                shownWords = words->toPlainText();
                EXPECT_TRUE(shownWhole(*box, *words));
            } else {
                ADD_FAILURE() << "the box shows no text";
            }
            QTest::keyClick(box, Qt::Key_Escape);
        });
        prompts().message(text);
        // A megabyte of text would take the box minutes to lay out: it is given the
        // path as failures name it, cut short.
        EXPECT_LT(shownWords.size(), 1000);
        EXPECT_LE(shown.width(), screen.width());
        EXPECT_LE(shown.height(), screen.height());
    }
}

TEST(Prompts, TheInputBoxTakesNoMoreThanItsLength)
{
    const RealBoxes real;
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

TEST(Prompts, APlacedInputBoxOpensAtItsPlaceAsFarAsItsScreenLetsIt)
{
    // A box placed well inside the screen's free area has its frame's corner there; one
    // placed near an edge is moved in over that edge alone, only as far as it must be to
    // fit with the frame a window manager draws, and is not centred. Where none draws one,
    // the box keeps room for a frame (a title bar and borders) all the same.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    constexpr int frameRoom = 48;
    const struct {
        const char* name;
        QPoint place;
        bool keepsLeft, keepsTop;
    } cases[] = {
        {"inside", free.topLeft() + QPoint(100, 80), true, true},
        {"at the right edge", QPoint(free.right() - 20, free.top() + 100), false, true},
        {"at the bottom edge", QPoint(free.left() + 60, free.bottom() - 20), true, false},
        {"at the bottom-right corner", free.bottomRight() - QPoint(20, 20), false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        whenShown([&] { prompts().input(QStringLiteral("Title"), {}, {}, Prompts::InputLength, c.place); },
                  [&](QWidget& box) {
                      // A window manager has framed the box once it is shown on the screen.
                      ASSERT_TRUE(QTest::qWaitForWindowExposed(&box, EventWaitMs));
                      const bool framed = !box.windowHandle()->frameMargins().isNull();
                      const auto atEdge = [framed](int side, int edge) {
                          return framed ? side == edge : side >= edge - frameRoom;
                      };
                      // The window manager moves a box it frames as it likes: it is where
                      // it was asked to be once it stands still.
                      const auto placed = [&] {
                          const QRect at = box.frameGeometry();
                          return free.contains(at) &&
                                 (c.keepsLeft ? at.left() == c.place.x() : atEdge(at.right(), free.right())) &&
                                 (c.keepsTop ? at.top() == c.place.y() : atEdge(at.bottom(), free.bottom()));
                      };
                      EXPECT_TRUE(QTest::qWaitFor(placed, EventWaitMs))
                          << "the frame stands at " << box.frameGeometry().x() << "," << box.frameGeometry().y()
                          << (framed ? " framed" : " unframed");
                  });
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
    const RealBoxes real;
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
            EXPECT_TRUE(QTest::qWaitFor(listed, EventWaitMs));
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
