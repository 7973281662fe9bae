// The design browser as the user works it: listing, filter, sort, thumbnails, opening,
// deleting and other folders, with the prompts answered from a script.
#include "browser_fixture.h"
#include "files/designbrowser.h"
#include "platform/codepage.h"
#include "platform/folders.h"
#include "scoped.h"
#include "scripted_prompts.h"
#include "shell/common/appstate.h"
#include "shell/common/systemopen.h"
#include "app_tables.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTransform>
#include <QTreeWidget>
#include <cstdio>
#include <unistd.h>

namespace {

// Drives the design browser with real mouse clicks and reads back what it lists, what it asks and
// which design it hands over. Three designs with known dates lie in a temporary folder that the
// session names; a browser is then made, loaded and shown, as later changes to the session would
// come too late for it. Tests find widgets by their object names and queue the answers to prompts
// before the click that raises them. The result is the browser's choice, which is empty unless a
// design was opened and which takeDesignChoice carries into the session. The user's data folder
// and settings file lie outside the temporary folder, so they are cleared between tests.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        application.texts.LanguageCode = QStringLiteral("JP");
        session.DesignFolder = designs.path();
        QDir().mkpath(userData());
        // Opening a design writes the folder to this file and TearDown leaves it there, so it is
        // removed before the next test starts.
        QFile::remove(UserFolder() + QStringLiteral("/app.sys"));
        designs.write(QStringLiteral("b.dtf"), "b", day(3));
        designs.write(QStringLiteral("Apple.dtf"), "A", day(1));
        designs.write(QStringLiteral("a.dtf"), "a", day(2));
    }
    void TearDown() override { QDir(userData()).removeRecursively(); }
    static QString userData() { return UserFolder() + QStringLiteral("/data"); }

    // A browser loaded and shown as the start window shows it.
    std::unique_ptr<DesignBrowser> openBrowser()
    {
        auto b = std::make_unique<DesignBrowser>(session);
        b->load();
        b->show();
        return b;
    }
    // An unknown name is reported and gives a null pointer, which callers use at once, so name and
    // type have to match a widget of the browser.
    template <typename T = QWidget>
    static T* find(const DesignBrowser& b, const char* name)
    {
        T* w = b.findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    static void click(const DesignBrowser& b, const char* name) { QTest::mouseClick(find(b, name), Qt::LeftButton); }
    // Reads the rows from top to bottom, so a comparison checks the order as well as the content.
    // Column 1 holds the file names and column 2 the dates.
    static QStringList column(const DesignBrowser& b, int c)
    {
        QStringList texts;
        auto* list = find<QTreeWidget>(b, "ListView1");
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(c);
        return texts;
    }
    static QStringList initials(const DesignBrowser& b)
    {
        QStringList texts;
        auto* box = find<QComboBox>(b, "Combo1");
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    }
    // The click goes to the viewport, since that is the widget that receives a list's mouse
    // events. The row counts from 0 and has to be scrolled into view.
    static void clickRow(const DesignBrowser& b, int row)
    {
        auto* list = find<QTreeWidget>(b, "ListView1");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->topLevelItem(row)).center());
    }
    // Clicks the middle of the column's heading. The position is taken in the viewport, so it
    // stays right when the header is scrolled, and the middle keeps clear of the edges, where a
    // click would resize the column.
    static void clickHeader(const DesignBrowser& b, int section)
    {
        QHeaderView* header = find<QTreeWidget>(b, "ListView1")->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
    }
    // Typing alone is not relied on: the button click is what applies the text as a filter.
    static void applyFilter(const DesignBrowser& b, const QString& text)
    {
        find<QComboBox>(b, "Combo1")->setEditText(text);
        click(b, "Command6");
    }

    AppTables application;
    AppSession session;
    // Puts the system opener back when the fixture goes, even after a fatal failure. The openers
    // set in tests refer to local variables that no longer exist by then.
    OnScopeExit opener{[] { setSystemOpener({}); }};
    DesignFolder designs;
    ScriptedPrompts prompts;
};

TEST_F(BrowserTest, ListsDesignsWithDatesAndOpensTheSelectedRow)
{
    auto b = openBrowser();
    EXPECT_EQ(b->windowTitle(), QStringLiteral("図面の選択"));
    // Capitals do not count in the order. By character codes "Apple.dtf" would come before
    // "a.dtf".
    EXPECT_EQ(column(*b, 1), (QStringList{"a.dtf", "Apple.dtf", "b.dtf"}));
    EXPECT_EQ(column(*b, 2).first(), QStringLiteral("2024/05/02 12:00:00"));
    // "a" and "Apple" share one initial, shown in upper case, after the entry for all designs.
    EXPECT_EQ(initials(*b), (QStringList{" すべて", "A", "B"}));
    EXPECT_EQ(find<QLineEdit>(*b, "Text1")->text(), designs.path());

    clickRow(*b, 1);
    click(*b, "Command1");
    ASSERT_TRUE(b->choice());
    EXPECT_EQ(b->choice()->fileName, QStringLiteral("Apple.dtf"));
    EXPECT_EQ(b->choice()->folder, designs.path());
    EXPECT_FALSE(b->isVisible());
    // The folder is remembered in the one-line settings file.
    QFile settings(UserFolder() + QStringLiteral("/app.sys"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The path is stored in quotes, in CP932 and with a Windows line end, so the bytes are
    // compared and not the text.
    EXPECT_EQ(settings.readAll(), toCp932("\"" + designs.path() + "\"\r\n"));

    ASSERT_TRUE(takeDesignChoice(b->choice(), session));
    EXPECT_EQ(session.DesignFileName, QStringLiteral("Apple.dtf"));
    EXPECT_EQ(session.DesignTitle, QStringLiteral("Apple.dtf"));
    EXPECT_EQ(session.DesignFolder, designs.path());
}

TEST_F(BrowserTest, ClosingKeepsTheOpenDesignNamed)
{
    session.DesignFileName = QStringLiteral("open.dtf");
    session.DesignTitle = QStringLiteral("open");
    auto b = openBrowser();
    prompts.answerMessage(Answer::Ok);
    // Command3 acts on the row selected at the start, as no row was clicked.
    click(*b, "Command3"); // deleting a design does not name one either
    click(*b, "Command2");
    EXPECT_FALSE(b->choice());
    EXPECT_FALSE(b->isVisible());
    // Without a choice the function returns false and leaves the session as it was, so the open
    // design keeps its name and folder.
    EXPECT_FALSE(takeDesignChoice(b->choice(), session));
    EXPECT_EQ(session.DesignFileName, QStringLiteral("open.dtf"));
    EXPECT_EQ(session.DesignTitle, QStringLiteral("open"));
    EXPECT_EQ(session.DesignFolder, designs.path());
}

TEST_F(BrowserTest, FilterByInitialOrPartOfTheNameSurvivesAFolderChange)
{
    designs.write(QStringLiteral("本棚.dtf"), "x");
    designs.write(QStringLiteral("整理棚.dtf"), "x");
    auto b = openBrowser();

    // A lower-case letter filters by the initial in either case.
    applyFilter(*b, QStringLiteral("a"));
    EXPECT_EQ(column(*b, 1), (QStringList{"a.dtf", "Apple.dtf"}));
    EXPECT_EQ(initials(*b), (QStringList{" すべて", "A", "B", "整", "本"})) << "the initials stay";
    // A leading asterisk searches anywhere in the name: both designs contain the character, though
    // neither starts with it. Their order follows the character codes, U+6574 before U+672C.
    applyFilter(*b, QStringLiteral("*棚"));
    EXPECT_EQ(column(*b, 1), (QStringList{"整理棚.dtf", "本棚.dtf"}));

    applyFilter(*b, QStringLiteral("A"));
    DesignFolder other;
    other.write(QStringLiteral("anvil.dtf"), "x");
    other.write(QStringLiteral("bench.dtf"), "x");
    prompts.answerFolder(other.path());
    click(*b, "Command8");
    EXPECT_EQ(column(*b, 1), (QStringList{"anvil.dtf"}));
    // The new folder's initials come from the filtered list, so "B" for bench.dtf is absent until
    // the filter is lifted.
    EXPECT_EQ(initials(*b), (QStringList{" すべて", "A"}));
    // The box shows the entry for all designs again although the filter "A" still holds. Applying
    // that entry below is what brings bench.dtf back.
    EXPECT_EQ(find<QComboBox>(*b, "Combo1")->currentText(), QStringLiteral(" すべて"));

    applyFilter(*b, QStringLiteral(" すべて"));
    EXPECT_EQ(column(*b, 1), (QStringList{"anvil.dtf", "bench.dtf"}));

    auto* list = find<QTreeWidget>(*b, "ListView1");
    // A user's double click: press and release, then the second press as a double click.
    const QPoint row = list->visualItemRect(list->topLevelItem(1)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QMouseEvent second(QEvent::MouseButtonDblClick, row, list->viewport()->mapToGlobal(row), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &second);
    ASSERT_TRUE(b->choice());
    EXPECT_EQ(b->choice()->fileName, QStringLiteral("bench.dtf"));
    EXPECT_EQ(b->choice()->folder, other.path());
}

TEST_F(BrowserTest, SecondClickOnTheDateShowsTheNewestFirst)
{
    auto b = openBrowser();
    // The first click on the date sorts the oldest first: days 1, 2 and 3 are Apple, a and b. The
    // second click turns this round.
    clickHeader(*b, 2);
    EXPECT_EQ(column(*b, 1), (QStringList{"Apple.dtf", "a.dtf", "b.dtf"}));
    clickHeader(*b, 2);
    EXPECT_EQ(column(*b, 1), (QStringList{"b.dtf", "a.dtf", "Apple.dtf"}));
    // The sort holds through a rebuild, and the first row is the selected one.
    applyFilter(*b, QStringLiteral(" すべて"));
    EXPECT_EQ(column(*b, 1), (QStringList{"b.dtf", "a.dtf", "Apple.dtf"}));
    click(*b, "Command1");
    EXPECT_EQ(b->choice()->fileName, QStringLiteral("b.dtf"));
}

TEST_F(BrowserTest, DeleteAsksAndRemovesOnlyTheDesignFile)
{
    designs.picture(QStringLiteral("img/aimg0.bmp"), Qt::red);
    auto b = openBrowser();

    prompts.answerMessage(Answer::Cancel);
    // No row was clicked, so the question is about the first one, a.dtf.
    click(*b, "Command3");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("削除してよろしいですか？"));
    EXPECT_EQ(prompts.asked().back().buttons, MessageButtons::OkCancel);
    EXPECT_TRUE(designs.exists(QStringLiteral("a.dtf")));

    prompts.answerMessage(Answer::Ok);
    click(*b, "Command3");
    EXPECT_FALSE(designs.exists(QStringLiteral("a.dtf")));
    // The snapshot stays behind: deleting removes the design file alone.
    EXPECT_TRUE(designs.exists(QStringLiteral("img/aimg0.bmp")));
    EXPECT_EQ(column(*b, 1), (QStringList{"Apple.dtf", "b.dtf"}));
    EXPECT_TRUE(b->isVisible());
}

TEST_F(BrowserTest, ANameInAnotherCodePageIsToldNotOpened)
{
    // "棚.dtf" as an archive made on Windows leaves it: its CP932 bytes are no UTF-8,
    // and the list shows them as "�". Neither opening nor deleting can reach it.
    const QByteArray raw = QFile::encodeName(designs.path()) + "/\x92I.dtf";
    std::FILE* file = std::fopen(raw.constData(), "wb");
    ASSERT_NE(file, nullptr);
    std::fclose(file);
    const QString shown = designs.file(QStringLiteral("\uFFFDI.dtf"));
    auto b = openBrowser();
    ASSERT_EQ(column(*b, 1), (QStringList{"a.dtf", "Apple.dtf", "b.dtf", "\uFFFDI.dtf"}));
    // Opening and deleting both have to stop at the same warning. For deletion this comes in place
    // of the usual question, so one answer is enough for each button.
    for (const char* button : {"Command1", "Command3"}) {
        SCOPED_TRACE(button);
        clickRow(*b, 3);
        prompts.answerMessage(Answer::Ok);
        click(*b, button);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("%1: the name is not written in the system's characters (UTF-8), so the "
                                                     "file cannot be reached. Rename it and try again.").arg(shown));
        EXPECT_EQ(prompts.asked().back().icon, MessageIcon::Warning);
        EXPECT_FALSE(b->choice());
        EXPECT_TRUE(b->isVisible());
        // Checked by its raw bytes, as the name Qt shows leads to no file.
        EXPECT_EQ(access(raw.constData(), F_OK), 0);
    }
    // A name that holds U+FFFD in its own right opens as any other.
    designs.write(QStringLiteral("x\uFFFD.dtf"), "x", day(4));
    b = openBrowser();
    // Row 3 is now the new design, because x sorts before U+FFFD and moves the unreachable file to
    // row 4.
    clickRow(*b, 3);
    click(*b, "Command1");
    ASSERT_TRUE(b->choice());
    EXPECT_EQ(b->choice()->fileName, QStringLiteral("x\uFFFD.dtf"));
}

TEST_F(BrowserTest, ThumbnailsSelectAndOpenADesign)
{
    designs.picture(QStringLiteral("img/aimg0.bmp"), Qt::red);
    auto b = openBrowser();
    click(*b, "Check2");
    EXPECT_TRUE(find(*b, "Picture2")->isVisible());
    EXPECT_FALSE(find(*b, "ListView1")->isVisible());
    EXPECT_EQ(find<QLabel>(*b, "Label2(2)")->text(), QStringLiteral("Apple"));
    // The snapshot is found as img/, the design's name and "img0.bmp". The red corner shows that
    // this bitmap is drawn and not a placeholder.
    EXPECT_EQ(find<QLabel>(*b, "picture_btn(1)")->pixmap().toImage().pixelColor(0, 0), QColor(Qt::red));
    // Cells count from 1 and run down the column, 109 pixels apart, so the third stands at 2 * 109
    // = 218.
    EXPECT_EQ(find<QLabel>(*b, "picture_btn(3)")->geometry().topLeft(), QPoint(0, 2 * 109));

    // Picture and caption both select their design. The second click also has to take the frame
    // off the first picture.
    QTest::mouseClick(find(*b, "picture_btn(1)"), Qt::LeftButton);
    QTest::mouseClick(find(*b, "Label2(2)"), Qt::LeftButton);
    EXPECT_EQ(find<QLabel>(*b, "picture_btn(1)")->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(find<QLabel>(*b, "picture_btn(2)")->frameShape(), QFrame::Box);
    click(*b, "Command1");
    EXPECT_EQ(b->choice()->fileName, QStringLiteral("Apple.dtf"));

    // Without a click the last listed design is the chosen one; a double click opens.
    auto second = openBrowser();
    click(*second, "Check2");
    click(*second, "Command1");
    EXPECT_EQ(second->choice()->fileName, QStringLiteral("b.dtf"));
    auto third = openBrowser();
    click(*third, "Check2");
    QTest::mouseDClick(find(*third, "picture_btn(1)"), Qt::LeftButton);
    EXPECT_EQ(third->choice()->fileName, QStringLiteral("a.dtf"));
}

TEST_F(BrowserTest, NamesStandClearOfThePlaceholderCard)
{
    designs.write(QStringLiteral("Workbench with two drawers.dtf"), "w");
    designs.write(QStringLiteral("本棚.dtf"), "s");
    auto b = openBrowser();
    click(*b, "Check2");
    for (int k = 1; k <= 5; ++k) {
        const QByteArray cell = QStringLiteral("(%1)").arg(k).toUtf8();
        SCOPED_TRACE(cell.constData());
        // The picture is grabbed without the caption lying over it, so dark pixels in the image
        // belong to the card and not to letters. None of the five designs has a snapshot, so all
        // five cells show the placeholder.
        auto* picture = find<QLabel>(*b, ("picture_btn" + cell).constData());
        auto* name = find<QLabel>(*b, ("Label2" + cell).constData());
        const QImage card = picture->grab().toImage();
        // Where the name's letters fall on the picture under it, in the grab's device pixels.
        const qreal ratio = card.devicePixelRatio();
        // The text's bounds, cut to what the caption can show, are moved into the picture's
        // coordinates. This needs both labels to have the same parent. The result is scaled, since
        // on a screen with ratio 2 the grab has twice as many pixels each way.
        const QRect letters = QTransform::fromScale(ratio, ratio)
                                  .mapRect(QRectF(name->fontMetrics()
                                                      .boundingRect(name->contentsRect(), int(name->alignment()),
                                                                    name->text())
                                                      .intersected(name->contentsRect())
                                                      .translated(name->pos() - picture->pos())))
                                  .toRect()
                                  .intersected(card.rect());
        // An empty rectangle would contain no pixel, and the check for lines under the name would
        // pass without testing anything.
        ASSERT_FALSE(letters.isEmpty());
        EXPECT_GE(name->contentsRect().height(), name->fontMetrics().height()) << "no letter cut off";
        int under = 0, dark = 0; // the card's lines under the letters, and its dark outline
        for (int y = 0; y < card.height(); ++y)
            for (int x = 0; x < card.width(); ++x) {
                const QRgb px = card.pixel(x, y);
                dark += qGray(px) < 128 ? 1 : 0;
                under += letters.contains(x, y) && px != qRgb(255, 255, 255) ? 1 : 0;
            }
        EXPECT_EQ(under, 0) << "card lines under the name " << name->text().toStdString();
        // A picture left blank would have no lines under the name either, so the card itself has
        // to be seen.
        EXPECT_GT(dark, 0) << "the card has its outline";
    }
}

TEST_F(BrowserTest, NamesThatLookLikeMarkupAreShownAsWritten)
{
    // Drawn as markup, the first two stood 150 and 900 pixels high without their tags.
    // In the order they sort in.
    const QStringList names{QStringLiteral("<h1 style=font-size:150px>Big"), QStringLiteral("<p style=font-size:900px>X"),
                            QStringLiteral("a&b && c")};
    DesignFolder odd;
    for (const QString& name : names)
        odd.write(name + QStringLiteral(".dtf"), "x");
    session.DesignFolder = odd.path();
    auto b = openBrowser();
    QStringList listed = column(*b, 1);
    // Sorted here because the browser's own order is not what is tested; names is already in this
    // order.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{names[0] + ".dtf", names[1] + ".dtf", names[2] + ".dtf"}));
    click(*b, "Check2");
    QStringList shown;
    for (int k = 1; k <= names.size(); ++k) {
        auto* caption = find<QLabel>(*b, QStringLiteral("Label2(%1)").arg(k).toUtf8().constData());
        ASSERT_TRUE(caption);
        SCOPED_TRACE(caption->text().toStdString());
        shown << caption->text();
        EXPECT_EQ(caption->textFormat(), Qt::PlainText);
        // Markup with a font of 150 or 900 pixels would ask for far more than two lines of height.
        EXPECT_LE(caption->sizeHint().height(), 2 * caption->fontMetrics().lineSpacing());
        // What it draws is what the same label draws when told outright to show plain text.
        const QImage drawn = caption->grab().toImage();
        caption->setTextFormat(Qt::PlainText);
        caption->setText(caption->text());
        EXPECT_TRUE(caption->grab().toImage() == drawn) << "the name is drawn as markup";
    }
    shown.sort();
    EXPECT_EQ(shown, names);
}

TEST_F(BrowserTest, ScrollPositionHoldsThroughARebuild)
{
    for (int i = 0; i < 22; ++i)
        designs.write(QStringLiteral("n%1.dtf").arg(i, 2, 10, QLatin1Char('0')), "x");
    auto b = openBrowser();
    click(*b, "Check2");
    auto* bar = find<QScrollBar>(*b, "HScroll1");
    // A column holds four designs: 25 / 4 = 6.25 makes seven columns, and a range of 1 means that
    // six of them fit.
    EXPECT_EQ(bar->maximum(), 1) << "25 designs need seven columns";
    bar->setValue(1);
    // One step of the bar moves the cells left by one column, 106 pixels.
    EXPECT_EQ(find(*b, "Picture1")->x(), -106);
    applyFilter(*b, QStringLiteral(" すべて"));
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(find(*b, "Picture1")->x(), -106);
    // Two designs fit in one column, so the range shrinks to 0 and the cells have to return to the
    // left edge.
    applyFilter(*b, QStringLiteral("a"));
    EXPECT_EQ(bar->maximum(), 0);
    EXPECT_EQ(find(*b, "Picture1")->x(), 0);
}

TEST_F(BrowserTest, EmptyFolderShowsItsNoteAndOffersNothing)
{
    DesignFolder empty;
    session.DesignFolder = empty.path();
    auto b = openBrowser();
    EXPECT_TRUE(find(*b, "ListView1")->isVisible()) << "the list stays until the view is chosen";
    click(*b, "Command1");
    click(*b, "Command3"); // no question: ScriptedPrompts fails on any
    EXPECT_TRUE(b->isVisible());
    // Choosing the thumbnails in an empty folder hides the list and shows the note in place of the
    // pictures.
    click(*b, "Check2");
    EXPECT_FALSE(find(*b, "ListView1")->isVisible());
    EXPECT_FALSE(find(*b, "Picture2")->isVisible());
    EXPECT_TRUE(find(*b, "Label1")->isVisible());
}

TEST_F(BrowserTest, OtherFolders)
{
    DesignFolder other;
    other.write(QStringLiteral("stool.dtf"), "x");
    auto b = openBrowser();
    click(*b, "Check2");

    prompts.answerFolder(std::nullopt);
    click(*b, "Command8");
    EXPECT_EQ(find<QLineEdit>(*b, "Text1")->text(), designs.path()) << "cancel lists the same folder";
    EXPECT_TRUE(find(*b, "Picture2")->isVisible());

    // A folder that does not exist takes two answers: the choice, then the warning that follows
    // it.
    prompts.answerFolder(other.file(QStringLiteral("gone")));
    prompts.answerMessage(Answer::Ok);
    click(*b, "Command8");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("選択されたドライブには書き込み出来ません。"));
    // The box keeps naming the folder that is listed, so the design opens from there.
    EXPECT_EQ(find<QLineEdit>(*b, "Text1")->text(), designs.path());
    EXPECT_EQ(find<QLabel>(*b, "Label2(1)")->text(), QStringLiteral("a"));

    designs.write(QStringLiteral("mine.dtf"), "x");
    // The copy puts one design into the user's data folder, so the first cell there has to be
    // "mine"; in the design folder it is "a".
    QFile::copy(designs.file(QStringLiteral("mine.dtf")), userData() + QStringLiteral("/mine.dtf"));
    click(*b, "Command7(1)");
    EXPECT_EQ(find<QLineEdit>(*b, "Text1")->text(), userData());
    EXPECT_EQ(find<QLabel>(*b, "Label2(1)")->text(), QStringLiteral("mine"));
    EXPECT_TRUE(find(*b, "Picture2")->isVisible()) << "the shown view stays";
    click(*b, "Command7(2)");
    EXPECT_EQ(find<QLineEdit>(*b, "Text1")->text(), designs.path());

    QList<QUrl> opened;
    // Records the address in place of starting a file manager, and returns true to report success.
    setSystemOpener([&](const QUrl& url) { opened << url; return true; });
    click(*b, "Command4");
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(designs.path())}));
}

TEST_F(BrowserTest, FileManagerThatCannotStartIsTold)
{
    auto b = openBrowser();
    QList<QUrl> opened;
    setSystemOpener([&](const QUrl& url) {
        opened << url;
        // False stands for a file manager that could not be started.
        return false;
    });
    prompts.answerMessage(Answer::Ok);
    click(*b, "Command4");
    EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(designs.path())}));
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("ファイルマネージャを起動できませんでした。\r") + designs.path());
    EXPECT_EQ(prompts.asked()[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(b->isVisible()) << "the browser stays for another way";
}

TEST_F(BrowserTest, MissingDesignFolderListsTheUserDataFolder)
{
    session.DesignFolder = designs.file(QStringLiteral("gone"));
    auto b = openBrowser();
    EXPECT_EQ(find<QLineEdit>(*b, "Text1")->text(), userData());
    EXPECT_TRUE(column(*b, 1).isEmpty());
}

TEST_F(BrowserTest, FilterHelpAndTheOtherEdition)
{
    auto b = openBrowser();
    prompts.answerMessage(Answer::Ok);
    click(*b, "Command9");
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("絞込み頭文字に*をつけて入力すると部分一致検索ができます。\r\r(例")));

    LanguageTexts& t = application.texts;
    t.LanguageCode = QStringLiteral("UK");
    // Selects the second entry of each row in the table, which is where the English texts below
    // are put.
    t.LanguageIndex = 1;
    t.LanguageTable[78][1] = QStringLiteral("Select a design");
    t.LanguageTable[102][1] = QStringLiteral("Open");
    t.LanguageTable[106][1] = QStringLiteral(" All");
    // A new browser is needed, because the texts are set on its widgets when it is built and
    // loaded.
    auto english = openBrowser();
    EXPECT_EQ(english->windowTitle(), QStringLiteral("Select a design"));
    EXPECT_EQ(find<QPushButton>(*english, "Command1")->text(), QStringLiteral("Open"));
    EXPECT_EQ(find<QTreeWidget>(*english, "ListView1")->headerItem()->text(2), QStringLiteral("Last Update"));
    EXPECT_EQ(initials(*english).first(), QStringLiteral(" All"));
}

} // namespace
