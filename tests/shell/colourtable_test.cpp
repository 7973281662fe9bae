// The colour table: the generated defaults, the file "color.tbl" and the colour dialog.
#include "shell/colourdialog.h"
#include "shell/common/colourtable.h"
#include "shell/common/controltable.h"
#include "shell/common/settings.h"

#include "platform/atomicfile.h"

#include "scripted_prompts.h"
#include "short_write.h"
#include "startup_support.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Follows the colour table from its generated defaults through "color.tbl" to the dialog that
// edits it. ResetColorTable fills a table, LoadColorTable reads the file over it or writes the
// file if there is none, and Color_Set_frm changes the same table in place. The FreshStart tests
// share application.colours, which colourTable() also gives. The reset must come before the load,
// because a line that cannot be read leaves its entry as it was.
WinColor rgb(int r, int g, int b) { return fromQColor(QColor(r, g, b)); }

// Builds one file line: both values as signed decimals, then CR LF. A fill of rgb(4, 5, 6) is 4 +
// 5 * 256 + 6 * 65536 = 394500, so with text 1 the line is "394500,1".
QByteArray line(WinColor fill, WinColor text)
{
    return QByteArray::number(static_cast<int>(fill)) + ',' + QByteArray::number(static_cast<int>(text)) + "\r\n";
}

} // namespace

TEST(ColourTable, DefaultsMatchTheTellingRows)
{
    struct Row {
        int number;
        WinColor fill, text;
    };
    // Rows 40 and 41 lie on either side of a change in the pattern: from 41 on, each channel
    // listed is a multiple of 17, such as 136 = 8 * 17, while 83 in row 40 is not.
    const Row rows[] = {
        {0, rgb(158, 60, 114), 0},
        {1, rgb(158, 95, 174), rgb(97, 245, 81)},
        {2, rgb(158, 130, 234), rgb(97, 40, 21)},
        {12, rgb(188, 100, 50), rgb(67, 206, 205)},
        {40, rgb(83, 180, 80), rgb(172, 30, 175)},
        {41, rgb(136, 68, 0), rgb(119, 238, 255)},
        {42, rgb(170, 153, 0), rgb(85, 51, 255)},
        {75, rgb(85, 34, 221), rgb(170, 136, 34)},
        {76, rgb(119, 68, 85), rgb(136, 238, 170)},
        {100, rgb(221, 68, 187), rgb(34, 238, 68)},
        {200, rgb(34, 85, 68), rgb(221, 255, 187)},
    };
    ColourTable t;
    ResetColorTable(t);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.number);
        EXPECT_EQ(t.FillColors[r.number], r.fill);
        EXPECT_EQ(t.TextColors[r.number], r.text);
    }
}

TEST_F(FreshStart, MissingColourFileIsWrittenFromTheDefaults)
{
    QDir().mkpath(UserFolder());
    // With no file to read, the load writes out what the table holds, so the defaults must be in
    // it first.
    ResetColorTable(application.colours);
    LoadColorTable(UserFolder(), application.colours);
    const QList<QByteArray> lines = readUserFile(QStringLiteral("color.tbl")).split('\n');
    ASSERT_EQ(lines.size(), 201); // 200 lines, each ended by CR LF
    // The split takes away the LF but leaves the CR, so adding the LF gives the whole line back.
    // The first line is number 1; number 0 has no line in the file.
    EXPECT_EQ(lines[0] + '\n', line(rgb(158, 95, 174), rgb(97, 245, 81)));
    EXPECT_EQ(lines[199] + '\n', line(rgb(34, 85, 68), rgb(221, 255, 187)));
}

TEST_F(FreshStart, ColourFileReading)
{
    struct Case {
        const char* name;
        QByteArray file;
        int number;
        WinColor fill, text;
    };
    QByteArray tenLines;
    // The values tell which line an entry was read from: number 10 must hold fill 10 and text
    // 1010.
    for (int n = 1; n <= 10; ++n)
        tenLines += line(static_cast<WinColor>(n), static_cast<WinColor>(1000 + n));
    // A file that ends early, even in the middle of a line, gives the Missing colours from there
    // on. A complete line that is not numeric only keeps that number's default. Values are stored
    // with all 32 bits, so -1 becomes 0xFFFFFFFF.
    const Case cases[] = {
        {"a stored entry", tenLines, 10, 10, 1010},
        {"after the end of a short file", tenLines, 11, MissingFillColor, MissingTextColor},
        {"the last entry of a short file", tenLines, 200, MissingFillColor, MissingTextColor},
        {"a line cut after its fill", "1,2\r\n3\r\n", 2, MissingFillColor, MissingTextColor},
        {"a bad line keeps the defaults", "1,2\r\nred,blue\r\n", 2, rgb(158, 130, 234), rgb(97, 40, 21)},
        {"a negative value is kept as read", "-1,16777216\r\n", 1, 0xFFFFFFFFu, 0x1000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeUserFile(QStringLiteral("color.tbl"), c.file);
        // The table outlives each case, so without the reset the bad line would keep colours from
        // the case before instead of the defaults.
        ResetColorTable(application.colours);
        LoadColorTable(UserFolder(), application.colours);
        EXPECT_EQ(colourTable().FillColors[c.number], c.fill);
        EXPECT_EQ(colourTable().TextColors[c.number], c.text);
        EXPECT_EQ(readUserFile(QStringLiteral("color.tbl")), c.file) << "reading never rewrites";
    }
    // Only the low 24 bits are a colour.
    EXPECT_EQ(toQColor(0xFFFFFFFFu), QColor(255, 255, 255));
}

class ColourDialogTest : public FreshStart {
protected:
    void SetUp() override
    {
        FreshStart::SetUp();
        QDir().mkpath(UserFolder());
        ResetColorTable(application.colours);
        // The dialog edits application.colours itself, so a test can change or check the table
        // from outside while it is open.
        dialog = std::make_unique<Color_Set_frm>(UserFolder(), application.colours);
        dialog->load();
    }
    QPushButton* button(const QString& name) { return control<QPushButton>(dialog.get(), name); }
    QLabel* label(const QString& name) { return control<QLabel>(dialog.get(), name); }
    // Turns forward only; a page already reached or passed is left as it is.
    void turnTo(int page)
    {
        while (dialog->page() < page)
            button(QStringLiteral("Command3(0)"))->click();
    }

    std::unique_ptr<Color_Set_frm> dialog;
};

TEST_F(ColourDialogTest, PagesShowTwentyNumbersEach)
{
    EXPECT_EQ(label(QStringLiteral("Label2(1)"))->text(), QStringLiteral("1"));
    EXPECT_TRUE(button(QStringLiteral("Command3(1)"))->isHidden());
    EXPECT_FALSE(button(QStringLiteral("Command3(0)"))->isHidden());
    turnTo(10);
    EXPECT_EQ(label(QStringLiteral("page_no"))->text(), QStringLiteral("10"));
    // Page p shows the numbers from (p - 1) * 20 + 1, so page 10 runs from 181 to 200.
    EXPECT_EQ(label(QStringLiteral("Label2(1)"))->text(), QStringLiteral("181"));
    EXPECT_EQ(label(QStringLiteral("Label2(20)"))->text(), QStringLiteral("200"));
    EXPECT_TRUE(button(QStringLiteral("Command3(0)"))->isHidden());
    EXPECT_FALSE(button(QStringLiteral("Command3(1)"))->isHidden());
    button(QStringLiteral("Command3(1)"))->click();
    EXPECT_EQ(dialog->page(), 9);
    const QPalette pal = label(QStringLiteral("Label2(3)"))->palette();
    // Row 3 of page 9 is number 8 * 20 + 3 = 163.
    EXPECT_EQ(pal.color(QPalette::Window), toQColor(colourTable().FillColors[163]));
    EXPECT_EQ(pal.color(QPalette::WindowText), toQColor(colourTable().TextColors[163]));
}

TEST_F(ColourDialogTest, ChooserChangesTheNumberOfItsRow)
{
    // On page 2 the buttons of row 3 change number 20 + 3 = 23, not number 3.
    turnTo(2);
    const WinColor text23 = colourTable().TextColors[23];
    ScriptedPrompts script;
    // The answers are used in order: the first goes to the fill button, the second cancels the
    // text button's chooser.
    script.answerColour(QColor(1, 2, 3)).answerColour(std::nullopt);
    button(QStringLiteral("Command1(3)"))->click();
    EXPECT_EQ(colourTable().FillColors[23], rgb(1, 2, 3));
    EXPECT_EQ(label(QStringLiteral("Label2(3)"))->palette().color(QPalette::Window), QColor(1, 2, 3));
    button(QStringLiteral("Command2(3)"))->click(); // cancelled
    EXPECT_EQ(colourTable().TextColors[23], text23);
}

TEST_F(ColourDialogTest, ResetAndCancelKeepTheFile)
{
    ColourTable defaults;
    ResetColorTable(defaults);
    // A colour that is not the default goes into the file first; otherwise a reset that wrote the
    // file could leave the same bytes and go unnoticed.
    application.colours.FillColors[5] = rgb(9, 9, 9);
    ASSERT_TRUE(SaveColorTable(UserFolder()).ok());
    const QByteArray before = readUserFile(QStringLiteral("color.tbl"));
    button(QStringLiteral("Command4"))->click();
    EXPECT_EQ(colourTable().FillColors[5], defaults.FillColors[5]) << "the defaults are in use";
    EXPECT_EQ(label(QStringLiteral("Label2(5)"))->palette().color(QPalette::Window), toQColor(defaults.FillColors[5]));
    button(QStringLiteral("cmdCancel"))->click();
    EXPECT_EQ(readUserFile(QStringLiteral("color.tbl")), before);
}

TEST_F(ColourDialogTest, OkWritesTheTable)
{
    // Number 200 is the last line of the file, so the end of the file is enough to check it.
    application.colours.TextColors[200] = rgb(4, 5, 6);
    button(QStringLiteral("cmdOK"))->click();
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(readUserFile(QStringLiteral("color.tbl")).endsWith(line(colourTable().FillColors[200], rgb(4, 5, 6))));
}

TEST_F(ColourDialogTest, OkSaysSoWhenTheTableCannotBeWritten)
{
    ASSERT_TRUE(QDir().mkpath(UserFolder() + QStringLiteral("/color.tbl"))); // a folder in the way
    application.colours.TextColors[200] = rgb(4, 5, 6);
    ScriptedPrompts p;
    // Just one answer is queued, for the failure message. The dialog then still closes as
    // accepted.
    p.answerMessage(Answer::Ok);
    button(QStringLiteral("cmdOK"))->click();
    ASSERT_EQ(p.asked().size(), 1u);
    EXPECT_TRUE(p.lastText().contains(QStringLiteral("color.tbl"))) << "the reason names the file";
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(colourTable().TextColors[200], rgb(4, 5, 6)) << "the chosen colours stay in use";
}

// Both files the start window keeps; app.sys fails silently by design, so only the
// returned failure and the unchanged bytes are checked here.
TEST_F(FreshStart, FullDiskKeepsTheColourTableAndTheSettings)
{
    QDir().mkpath(UserFolder());
    // The writes are kept as functions so that they start only inside writeWithFullDisk.
    const struct {
        const char* name;
        std::function<bool()> write;
    } cases[] = {
        {"color.tbl", [] { return SaveColorTable(UserFolder()).ok(); }},
        {"app.sys", [] { return SaveSettings(UserFolder(), 1).ok(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = UserFolder() + QLatin1Char('/') + QString::fromLatin1(c.name);
        // Written while there is still room, so that the failed write has old contents to
        // preserve.
        ASSERT_TRUE(writeFileAtomically(path, "old").ok());
        EXPECT_EQ(writeWithFullDisk(c.write), ShortWrite::Failed);
        EXPECT_EQ(readUserFile(QString::fromLatin1(c.name)), QByteArray("old"));
    }
}

TEST_F(ColourDialogTest, PageControlsShowWholeInBothEditions)
{
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Japanese");
        if (english) {
            application.texts.LanguageIndex = 1;
            application.texts.LanguageCode = QStringLiteral("UK");
            // The language is set before a new dialog is built, as the one from SetUp was made
            // with the Japanese texts. The new one starts at its first page, so turnTo works
            // again.
            dialog = std::make_unique<Color_Set_frm>(UserFolder(), application.colours);
            dialog->load();
        }
        dialog->show();
        turnTo(10);
        QLabel* number = label(QStringLiteral("page_no"));
        EXPECT_GE(number->width(), number->sizeHint().width()) << "the page number \"10\" is cut";
        // Back to page 9, because page 10 hides the forward button and childAt passes over hidden
        // widgets.
        button(QStringLiteral("Command3(1)"))->click();
        // Nothing laid later over a page button hides its lower edge.
        for (const char* name : {"Command3(0)", "Command3(1)"}) {
            QPushButton* b = button(QString::fromUtf8(name));
            QWidget* page = b->parentWidget();
            // The middle of the button's bottom row of pixels, in the parent's coordinates, which
            // childAt expects.
            const QPoint lowerEdge = b->geometry().bottomLeft() + QPoint(b->width() / 2, 0);
            EXPECT_EQ(page->childAt(lowerEdge), b) << name;
        }
    }
}
