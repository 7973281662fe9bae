// Zairyo_form as a user meets it: the tabs, clicking entries, typing and the buttons,
// the messages through the scripted prompts, and "Zairyo.dat" after each change.
#include "shell/common/appstate.h"
#include "shell/common/language.h"
#include "model/editing/materialdialog.h"

#include "platform/atomicfile.h"
#include "platform/fonts.h"

#include "scripted_prompts.h"
#include "app_tables.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Drives a MaterialForm through its widgets and checks the result in the lists, the text boxes,
// the design's records, the recorded prompts and the bytes of the material file. Each test first
// prepares the design, the language texts or the file, then calls open(), because load() reads
// them at that moment. Widgets are looked up by object name, and a button's work is finished when
// click() returns. An answer to a message therefore has to be queued before the step that asks for
// it.
struct MaterialDialogFixture : ::testing::Test {
    // A fresh directory for each test, so no material file exists unless the test or the form
    // writes one.
    QTemporaryDir dir;
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<UndoHistory> history = std::make_unique<UndoHistory>();
    DefaultMaterialList defaults;
    AppTables application;
    ScriptedPrompts prompts;
    // Declared last and so destroyed first: the form was handed references to the design, the
    // defaults and the history above.
    std::unique_ptr<MaterialForm> form;

    void SetUp() override
    {
        application.texts.LanguageCode = QStringLiteral("JP");
        // The record starts with width, thickness and stock length, while the boxes show name,
        // stock length, thickness and width. {89, 39, 1820, 398} must appear as 1820, 39, 89, 398,
        // so a mix-up of two numbers is noticed.
        design->DesignMaterials[0] = {89, 39, 1820, 398, QStringLiteral("2x4"), QStringLiteral("2")};
        design->DesignMaterials[1] = {89, 19, 1820, 198, QStringLiteral("1x4"), QStringLiteral("1")};
        design->DesignMaterialCount = 2;
    }
    // show() is needed because isVisible() is false for every child of a window that is not shown.
    // A second call replaces the form, which then reads the design and the texts anew.
    void open()
    {
        form = std::make_unique<MaterialForm>(nullptr, *design, defaults, *history, dir.path());
        form->load();
        form->show();
    }
    // Searches all levels below the form. A wrong name or type is recorded as a failure with the
    // name looked for.
    template <typename T>
    T* find(const char* name)
    {
        T* w = form->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QListWidget* list(const char* name) { return find<QListWidget>(name); }
    QStringList names(const char* name)
    {
        QStringList n;
        for (int i = 0; i < list(name)->count(); ++i)
            n << list(name)->item(i)->text();
        return n;
    }
    // The boxes are named by index, "Text1(0)" to "Text1(4)". The bytes behind qPrintable live
    // until the end of the full expression, long enough for the lookup.
    QString field(int i) { return find<QLineEdit>(qPrintable(QStringLiteral("Text1(%1)").arg(i)))->text(); }
    // Fills the boxes from index 0 on; a shorter list leaves the later ones as they were. setText
    // replaces the whole text without key events, so textEdited is not emitted.
    void type(const QStringList& texts)
    {
        for (int i = 0; i < texts.size(); ++i)
            find<QLineEdit>(qPrintable(QStringLiteral("Text1(%1)").arg(i)))->setText(texts[i]);
    }
    void click(const char* button) { find<QPushButton>(button)->click(); }
    // Raw bytes, not decoded text, so that encoding, quotes and line ends are compared exactly.
    QByteArray file() { return readWholeFile(materialFilePath(dir.path()), FileLimit::Materials).value(); }
};

} // namespace

TEST_F(MaterialDialogFixture, OpensOnTheDesignsListWithItsFirstEntry)
{
    open();
    EXPECT_EQ(form->windowTitle(), "材料登録");
    EXPECT_EQ(names("List1"), (QStringList{"2x4", "1x4"}));
    EXPECT_EQ(list("List1")->currentRow(), 0);
    // No file was prepared, so these six are the entries the defaults start with.
    EXPECT_EQ(names("List2"), (QStringList{"1x4", "2x4", "1x2", "2x6", "1x6", "2x2"}));
    EXPECT_EQ(field(0), "2x4");
    EXPECT_EQ(field(1), "1820");
    EXPECT_EQ(field(2), "39");
    EXPECT_EQ(field(3), "89");
    EXPECT_EQ(field(4), "398");
    // Both lists exist at the same time and the tab decides which one is visible. The copy buttons
    // follow it: Command6 copies towards the defaults, Command5 towards the design.
    EXPECT_TRUE(list("List1")->isVisible());
    EXPECT_FALSE(list("List2")->isVisible());
    EXPECT_TRUE(find<QWidget>("Command6")->isVisible());
    EXPECT_FALSE(find<QWidget>("Command5")->isVisible());
    EXPECT_FALSE(find<QWidget>("Combo1")->isVisible());
    EXPECT_EQ(find<QComboBox>("Combo1")->itemText(2), "コンパネ");
    EXPECT_EQ(find<QTabBar>("TabStrip1")->tabText(1), "新規作成時のﾃﾞﾌｫﾙﾄ材料");

    find<QTabBar>("TabStrip1")->setCurrentIndex(1);
    EXPECT_FALSE(list("List1")->isVisible());
    EXPECT_TRUE(list("List2")->isVisible());
    EXPECT_TRUE(find<QWidget>("Command5")->isVisible());
    EXPECT_EQ(field(0), "2x4"); // the fields stay as they were

    // Row 3 counts from zero, the fourth default. Selecting it, unlike changing the tab, refills
    // the boxes.
    list("List2")->setCurrentRow(3);
    EXPECT_EQ(field(0), "2x6");
    EXPECT_EQ(field(3), "129");
}

TEST_F(MaterialDialogFixture, AddChangeAndDeleteOnTheDesignsList)
{
    open();
    // The last box is left empty on purpose: it is accepted and comes back as "0", while an empty
    // name or width is refused.
    type({"2x6 特選", "3650", "38", "140", ""});
    click("Command1");
    EXPECT_EQ(names("List1"), (QStringList{"2x4", "1x4", "2x6 特選"}));
    EXPECT_EQ(list("List1")->currentRow(), 2);
    EXPECT_EQ(field(4), "0");
    EXPECT_EQ(design->DesignMaterials[2].Width, 140);

    // The row has to be chosen before typing, since choosing it overwrites the boxes with the
    // stored entry.
    list("List1")->setCurrentRow(0);
    type({"2x4 SPF", "1820", "38", "89", "420"});
    click("Command4");
    EXPECT_EQ(names("List1").first(), "2x4 SPF");
    EXPECT_EQ(list("List1")->currentRow(), 2); // the selection moves to the last entry
    EXPECT_EQ(field(0), "2x6 特選");

    // A piece uses 1x4: refused. Then 2x6 is deleted after the question.
    design->PieceCount = 1;
    // Pieces are numbered from 1 but materials from 0, so the first piece now uses entry 1, the
    // 1x4.
    design->Pieces[1].MaterialIndex = 1;
    list("List1")->setCurrentRow(1);
    prompts.answerMessage(Answer::Ok);
    click("Command2");
    EXPECT_EQ(prompts.lastText(), "この材料は使用中です。削除できません。");
    // Entry 2 lies behind the one in use, so after its removal index 1 of the piece still means
    // the 1x4.
    list("List1")->setCurrentRow(2);
    prompts.answerMessage(Answer::Yes);
    click("Command2");
    EXPECT_EQ(prompts.lastText(), "削除しますか？");
    EXPECT_EQ(prompts.asked().back().buttons, MessageButtons::YesNo);
    EXPECT_EQ(names("List1"), (QStringList{"2x4 SPF", "1x4"}));
    EXPECT_EQ(list("List1")->currentRow(), 1);
    EXPECT_EQ(design->DesignMaterialCount, 2);
}

TEST_F(MaterialDialogFixture, FieldMessagesAndNothingStored)
{
    open();
    // Each row has one bad box and good values in the others, so the message shows which check
    // refused it. A length with a letter in it, "12a", is not cut down to 12. The quote is refused
    // because the file puts names between quotes.
    const struct {
        QStringList fields;
        const char* message;
    } cases[] = {
        {{"", "1820", "38", "89", "0"}, "材料の名前を入れましょう。(2x4など)"},
        {{"a", "12a", "38", "89", "0"}, "材料のカット前の長さを入れましょう。(1820など)"},
        {{"a", "1820", "0", "89", "0"}, "材料の厚みを入れましょう。(39など)"},
        {{"a", "1820", "38", "", "0"}, "原材の幅を入れましょう。(89など)"},
        {{"a\"b", "1820", "38", "89", "0"}, "材料の名前に \" は使えません。"},
    };
    // The same form serves all cases, and the count has to stay at 2 through every refusal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        type(c.fields);
        prompts.answerMessage(Answer::Ok);
        click("Command1");
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.message));
        EXPECT_EQ(prompts.asked().back().title, "");
        EXPECT_EQ(design->DesignMaterialCount, 2);
    }
}

TEST_F(MaterialDialogFixture, DefaultsKeepTheFileInStepAndCopyBetweenLists)
{
    open();
    click("Command6"); // the selected design material 2x4 to the defaults
    EXPECT_EQ(names("List2").last(), "2x4");
    // A line holds name, second text, thickness, width, stock length and the last number, ended by
    // CR LF. The copy goes behind the old last entry although a 2x4 is already in the list: equal
    // names are allowed.
    EXPECT_TRUE(file().endsWith("\"2x2\",\"1\",39,39,1820,0\r\n\"2x4\",\"2\",39,89,1820,398\r\n"));

    find<QTabBar>("TabStrip1")->setCurrentIndex(1);
    // Command2 works on the list of the chosen tab. Row 2 is the 1x2.
    list("List2")->setCurrentRow(2);
    prompts.answerMessage(Answer::Yes);
    click("Command2");
    EXPECT_EQ(names("List2"), (QStringList{"1x4", "2x4", "2x6", "1x6", "2x2", "2x4"}));
    EXPECT_FALSE(file().contains("1x2"));
    // Deleting row 2 selects row 1, the entry above it, as on the design's list.
    EXPECT_EQ(list("List2")->currentRow(), 1);

    type({"杉 荒材", "4000", "30", "105", "1200"});
    click("Command1");
    // The entry typed in gets "1" as its second text, where the copied 2x4 kept its "2".
    EXPECT_TRUE(file().endsWith("\"\x90\x99 \x8d\x72\x8d\xde\",\"1\",30,105,4000,1200\r\n")); // CP932
    EXPECT_EQ(list("List2")->currentRow(), 6);

    click("Command5"); // the selected default to the design's list
    EXPECT_EQ(names("List1").last(), "杉 荒材");
    // The design held entries 0 and 1, so the copy lands at index 2 with its numbers intact.
    EXPECT_EQ(design->DesignMaterials[2].StockLength, 4000);
    EXPECT_EQ(design->DesignMaterialCount, 3);
}

TEST_F(MaterialDialogFixture, LimitMessageWithItsIcon)
{
    // Fills entries 2 to 199, which with the two from SetUp makes exactly 200, the limit. It has
    // to run before open() so that the list shows them all.
    for (int i = 2; i < 200; ++i)
        design->DesignMaterials[design->DesignMaterialCount++] = {10, 10, 100, 0, QStringLiteral("m%1").arg(i), QStringLiteral("1")};
    open();
    type({"x", "1", "1", "1", "1"});
    prompts.answerMessage(Answer::Ok);
    click("Command1");
    EXPECT_EQ(prompts.lastText(), "材料の数が200件になりました。これ以上登録できません。");
    EXPECT_EQ(prompts.asked().back().icon, MessageIcon::Information);
    EXPECT_EQ(list("List1")->count(), 200);
}

TEST_F(MaterialDialogFixture, AnUnreadableFileIsReportedOnOpening)
{
    // The line has four values where a written line has six, and the file must be there before the
    // form loads it.
    ASSERT_TRUE(writeFileAtomically(materialFilePath(dir.path()), "\"a\",\"x\",1,2\r\n").ok());
    // Queued before open(), because the message comes up while the form is loading.
    prompts.answerMessage(Answer::Ok);
    open();
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("材料ファイルを読めません。")));
    // A file that cannot be read leaves the defaults empty instead of bringing back the six
    // starting entries; the design's own list is not affected.
    EXPECT_EQ(list("List2")->count(), 0);
    EXPECT_EQ(names("List1"), (QStringList{"2x4", "1x4"}));
}

TEST_F(MaterialDialogFixture, CaptionsOfTheOtherEdition)
{
    LanguageTexts& t = application.texts;
    t.LanguageCode = QStringLiteral("UK");
    t.LanguageIndex = 0;
    const int numbers[] = {14, 103, 129, 130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 147, 185};
    // Each entry gets a text made of its own number, so a control that takes its caption from a
    // wrong entry is noticed.
    for (int n : numbers)
        t.LanguageTable[n][0] = QStringLiteral("t%1").arg(n);
    open();
    EXPECT_EQ(form->windowTitle(), "t14");
    EXPECT_EQ(find<QTabBar>("TabStrip1")->tabText(0), "t129");
    EXPECT_EQ(find<QGroupBox>("Frame2")->title(), "t131");
    const struct {
        const char* control;
        const char* expected;
    } cases[] = {{"Label6", "t132"},   {"Label11", "t133"},  {"Label7(0)", "t134"}, {"Label8", "t135"},
                 {"Label1", "t136"},   {"Label2(3)", "t137"}, {"Command1", "t138"}, {"Command4", "t139"},
                 {"Command2", "t140"}, {"Command3", "t103"}, {"Command5", "t142"}, {"Command6", "t141"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QWidget* w = find<QWidget>(c.control);
        // The controls in the table are labels or buttons, which have no common base with text().
        // The cast gives null for a button, and the second branch is taken.
        const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text() : qobject_cast<QAbstractButton*>(w)->text();
        EXPECT_EQ(text, QString::fromUtf8(c.expected));
    }
    // This entry has English wording of its own instead of one of the numbered test texts.
    EXPECT_EQ(find<QComboBox>("Combo1")->itemText(2), "composite panel");
    type({"", "1", "1", "1", "1"});
    prompts.answerMessage(Answer::Ok);
    click("Command1");
    EXPECT_EQ(prompts.lastText(), "t147");
    // No title of its own: the box shows the edition's default, as every untitled box.
    EXPECT_EQ(prompts.asked().back().title, QString());
    for (int n : numbers)
        t.LanguageTable[n][0].clear();
}

// The English captions are the longer ones; a strip too narrow for them scrolls the first
// tab behind arrows and shows "of this design" alone.
TEST_F(MaterialDialogFixture, TabStripShowsBothCaptionsWhole)
{
    installFontSubstitutions(); // the program's fonts
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        if (english) {
            application.texts.LanguageCode = QStringLiteral("UK");
            application.texts.LanguageIndex = 1;
            // The real captions are loaded before open(), since their true lengths are what is
            // measured. Without them the English round would prove nothing, so a failure ends the
            // test.
            ASSERT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), application.texts).ok());
        }
        open();
        QTabBar* tabs = find<QTabBar>("TabStrip1");
        const QFontMetrics fm(tabs->font());
        const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
        // A strip that scrolls does so to bring the chosen tab into view.
        for (const int chosen : {1, 0}) {
            // Tab 1 comes first because the form opens on tab 0, where choosing 0 would change
            // nothing.
            tabs->setCurrentIndex(chosen);
            // QTabBar keeps its scroll arrows as tool button children and shows them only when the
            // tabs do not fit.
            for (const QToolButton* arrow : tabs->findChildren<QToolButton*>())
                EXPECT_FALSE(arrow->isVisible());
            for (int i = 0; i < tabs->count(); ++i) {
                SCOPED_TRACE(tabs->tabText(i).toStdString());
                const QRect r = tabs->tabRect(i);
                // A tab narrower than its text plus the style's padding would have its caption cut
                // short.
                EXPECT_GE(r.width(), fm.horizontalAdvance(tabs->tabText(i)) + padding);
                EXPECT_GE(r.left(), 0);
                // QRect::right() is the last pixel inside the rectangle: in a strip 300 wide it
                // may be at most 299.
                EXPECT_LE(r.right(), tabs->width() - 1);
            }
        }
    }
}

TEST_F(MaterialDialogFixture, NameBoxTakesNoMoreThanTheFilesReadBack)
{
    open();
    QLineEdit* name = find<QLineEdit>("Text1(0)");
    name->clear();
    name->setFocus();
    // Sends the keys one by one, as a user would, with 20 more than the box may hold.
    QTest::keyClicks(name, QString(Capacity::MaterialName + 20, QLatin1Char('w')));
    EXPECT_EQ(name->text().size(), Capacity::MaterialName);
    // A paste stops at the bound too.
    name->clear();
    // This character is one QChar but two bytes in CP932, so the test also shows that the bound
    // counts characters and not bytes.
    QGuiApplication::clipboard()->setText(QStringLiteral("材").repeated(Capacity::MaterialName * 3));
    name->paste();
    EXPECT_EQ(name->text(), QStringLiteral("材").repeated(Capacity::MaterialName));
    type({name->text(), "1820", "19", "89", "0"});
    click("Command1");
    // A name of full length reaches the record uncut.
    EXPECT_EQ(design->DesignMaterials[2].Name, QStringLiteral("材").repeated(Capacity::MaterialName));
}
