// The language files: the JP marker, record order, the English installation, and a file
// that cannot be read or is cut inside a record, which is told and ends the program.
#include "shell/editionwords.h"
#include "shell/common/controltable.h"
#include "shell/common/language.h"
#include "shell/mainloop.h"
#include "shell/splash.h"

#include "hostile_files.h"
#include "mainview_support.h"

#include "scoped.h"
#include "scripted_prompts.h"
#include "startup_support.h"

#include "model/materialfile.h"
#include "platform/codepage.h"
#include "platform/filecause.h"
#include "platform/folders.h"

#include <QApplication>
#include <QDirIterator>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <set>

namespace {

// Encodes the text as CP932 and reads it; `whole` says whether the read must succeed. The table
// comes back either way, so a caller can also look at what a refused file left in it. EXPECT
// stands here because gtest's ASSERT needs a function that returns void.
LanguageTexts read(const QString& text, bool whole = true)
{
    LanguageTexts t;
    EXPECT_EQ(readLanguageRecords(toCp932(text), t).ok(), whole);
    return t;
}

} // namespace

TEST(LanguageFile, MarkerFirstGivesJapaneseModeAndAnEmptyTable)
{
    LanguageTexts t;
    // Set to the English column beforehand, so the 0 found below shows that the JP marker itself
    // puts the index back.
    t.LanguageIndex = 1;
    ASSERT_TRUE(readLanguageRecords(toCp932(QStringLiteral("0,\"x\",\"JP\"\r\n1,\"a\",\"b\"\r\n")), t).ok());
    EXPECT_EQ(t.LanguageCode, QStringLiteral("JP"));
    EXPECT_EQ(t.LanguageIndex, 0);
    // Neither the marker record's own texts nor record 1 after it is stored: reading ends at the
    // marker, and the program keeps its built-in Japanese.
    EXPECT_TRUE(t.LanguageTable[0][0].isEmpty());
    EXPECT_TRUE(t.LanguageTable[1][1].isEmpty());
    EXPECT_TRUE(t.LanguageNames[0].isEmpty());
}

TEST(LanguageFile, FirstRecordNamesTheLanguages)
{
    // Record 0 does two jobs: its two texts become the language names, the second also the
    // language code, and it is stored as text 0 like any other record. Record 5 straight after it
    // shows that numbers may be skipped.
    const LanguageTexts t = read(QStringLiteral("0,\"A\",\"B\"\r\n5,\"Open\",\"開く\"\r\n"));
    EXPECT_EQ(t.LanguageCode, QStringLiteral("B"));
    EXPECT_EQ(t.LanguageNames[0], QStringLiteral("A"));
    EXPECT_EQ(t.LanguageNames[1], QStringLiteral("B"));
    EXPECT_EQ(t.LanguageTable[0][1], QStringLiteral("B"));
    EXPECT_EQ(t.LanguageTable[5][1], QStringLiteral("開く"));
}

TEST(LanguageFile, RecordsOfEveryKind)
{
    struct Case {
        const char* name;
        const char* file;
        int number;
        const char* column1; // expected text of `number` in column 1
        // Expected LanguageCode after the whole file: the first record's second text, or JP once a
        // JP record has been met.
        const char* code;
    };
    // In the second and third cases the JP record numbered 9 ends the reading: text 4 before it
    // stays "kept", text 5 after it stays empty, and the code changes from "b" to "JP". In the
    // fifth, record 8 runs over two lines, and the comma inside the quotes belongs to the text.
    const Case cases[] = {
        {"a later record replaces an earlier one", "0,a,b\r\n7,x,first\r\n3,y,three\r\n7,z,last\r\n", 7, "last", "b"},
        {"records before a JP record stay", "0,a,b\r\n4,c,kept\r\n9,d,JP\r\n5,e,never\r\n", 4, "kept", "JP"},
        {"records after a JP record are never read", "0,a,b\r\n9,d,JP\r\n5,e,never\r\n", 5, "", "JP"},
        {"jp in lower case is a text", "0,a,b\r\n6,c,jp\r\n", 6, "jp", "b"},
        {"lines may break anywhere between items", "0,a,b\r\n8,\r\nc,\"d, e\"\r\n", 8, "d, e", "b"},
        {"the last slot", "0,a,b\r\n300,d,last slot\r\n", 300, "last slot", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // read() also expects success here, so a JP record in the middle counts as a proper end of
        // the file and not as a cut.
        const LanguageTexts t = read(QString::fromUtf8(c.file));
        EXPECT_EQ(t.LanguageTable[c.number][1], QString::fromUtf8(c.column1));
        EXPECT_EQ(t.LanguageCode, QString::fromUtf8(c.code));
    }
}

TEST(LanguageFile, ARecordNumberedOutsideTheTableIsRefusedWithItsLine)
{
    struct Case {
        const char* name;
        QByteArray file;
        const char* error;
    };
    const Case cases[] = {
        {"past the table", "0,a,b\r\n301,c,outside\r\n300,d,last slot\r\n", "Line 2: a text number from 0 to 300 expected."},
        {"below it", "0,a,b\r\n1,c,d\r\n-1,e,f\r\n", "Line 3: a text number from 0 to 300 expected."},
        {"a word", "0,a,b\r\nten,c,word\r\n", "Line 2: a text number from 0 to 300 expected."},
        {"after blank lines", "0,a,b\r\n\r\n\r\n301,c,d\r\n", "Line 4: a text number from 0 to 300 expected."},
        {"the only record", "301,\"x\",\"y\"\r\n", "Line 1: a text number from 0 to 300 expected."},
        // The mark makes the first number a word, and text 0 would be lost.
        {"a byte order mark", "\xEF\xBB\xBF" "0,\"くるばす\",\"Kurvast\"\r\n", "Line 1: a text number from 0 to 300 expected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls the reader directly, since these cases are already bytes: the helper read() would
        // encode them as CP932, and the byte order mark has to arrive as it stands.
        LanguageTexts t;
        const Status read = readLanguageRecords(c.file, t);
        ASSERT_FALSE(read.ok());
        EXPECT_EQ(read.error().toStdString(), c.error);
    }
}

TEST(LanguageFile, CutInsideARecord)
{
    // Record 5 has a number and one text, then the file ends, so its second text is missing. The
    // read must fail, yet record 0, complete before the cut, is in the table.
    const LanguageTexts t = read(QStringLiteral("0,a,b\r\n5,only two\r\n"), false);
    EXPECT_EQ(t.LanguageTable[0][1], QStringLiteral("b"));
}

TEST_F(FreshStart, EnglishInstallationIsChosenByTheExactFileName)
{
    writeAppFile(QStringLiteral("Language.txt"), QStringLiteral("0,\"x\",\"JP\"\r\n"));
    // Differs from the English file's name only in its letters' case, so it must not count and
    // Language.txt is the one read.
    writeAppFile(QStringLiteral("languageUK.txt"), QStringLiteral("0,\"A\",\"B\"\r\n"));
    LanguageTexts t;
    EXPECT_TRUE(LoadLanguage(appFolder.path(), t).ok());
    EXPECT_EQ(t.LanguageCode, QStringLiteral("JP"));

    // Language.txt still lies beside it, and the English file wins. The shipped records follow
    // because LoadLanguageUk refuses a file with a shown text missing; their own record 0 comes
    // second and so does not change the code "B" taken from the first record.
    writeAppFile(QStringLiteral("Languageuk.txt"), QStringLiteral("0,\"A\",\"B\"\r\n") + englishFileWith({}));
    // A fresh table, so that the index 1 and the empty code below can only come from this load.
    t = LanguageTexts{};
    EXPECT_TRUE(LoadLanguage(appFolder.path(), t).ok());
    EXPECT_EQ(t.LanguageIndex, 1);
    EXPECT_TRUE(t.LanguageCode.isEmpty()) << "the look-up alone reads nothing";
    // Second step of an English start: LoadLanguage has only set the index to 1, and this call
    // reads the records. The index has to be known first, since it names the column whose texts
    // are checked.
    EXPECT_TRUE(LoadLanguageUk(appFolder.path(), t).ok());
    EXPECT_EQ(t.LanguageIndex, 1);
    EXPECT_EQ(t.LanguageCode, QStringLiteral("B"));
}

TEST_F(FreshStart, LanguageFileWithoutMarkerUsesColumnZero)
{
    // Another language in the first column: the shipped file's Japanese stands in for it.
    writeAppFile(QStringLiteral("Language.txt"), QStringLiteral("0,\"Titel\",\"DE\"\r\n") + englishFileWith({}));
    LanguageTexts t;
    // Starts from the English column to show that a Language.txt without a JP record sets the
    // index to 0, whatever it was before.
    t.LanguageIndex = 1;
    EXPECT_TRUE(LoadLanguage(appFolder.path(), t).ok());
    EXPECT_EQ(t.LanguageIndex, 0);
    EXPECT_EQ(t.LanguageCode, QStringLiteral("DE"));
}

TEST_F(FreshStart, AFileThatLeavesAShownTextEmptyIsRefusedWithItsNumber)
{
    // The file's column in use must hold every text the program shows; texts that no
    // window shows (89..91) may be missing.
    struct Case {
        const char* name;
        const char* file;
        const char* records; // after the shipped file's
        // The column in use, put into LanguageIndex before the load. LoadLanguageUk is called here
        // without LoadLanguage before it, which would otherwise have set the 1.
        int column;
        const char* error; // empty when it reads
    };
    // A later record replaces an earlier one of the same number, so a record added at the end
    // empties a text the shipped file holds. Text 48 with an empty second column fails in column
    // 1; with only its first column empty it passes, because column 1 is the one in use.
    const Case cases[] = {
        {"the shipped file", "Languageuk.txt", "", 1, ""},
        {"an English text emptied", "Languageuk.txt", "48,\"新規作成\",\"\"\r\n", 1, "Text 48 is missing or empty."},
        {"the first text emptied", "Languageuk.txt", "0,\"くるばす\",\"\"\r\n", 1, "Text 0 is missing or empty."},
        {"only the other column emptied", "Languageuk.txt", "48,\"\",\"New\"\r\n", 1, ""},
        {"the first column emptied", "Language.txt", "300,\"\",\"x\"\r\n", 0, "Text 300 is missing or empty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.file);
        writeAppFile(name, englishFileWith(QString::fromUtf8(c.records)));
        LanguageTexts t;
        t.LanguageIndex = static_cast<int16_t>(c.column);
        const Status read = name == QLatin1String("Language.txt") ? LoadLanguage(appFolder.path(), t)
                                                                  : LoadLanguageUk(appFolder.path(), t);
        // No expected error means the file must read; otherwise the message must be the file's
        // path, a colon and the number of the text.
        if (*c.error == 0)
            EXPECT_TRUE(read.ok()) << read.error().toStdString();
        else
            EXPECT_EQ(read.error().toStdString(), (appFolder.filePath(name) + QStringLiteral(": ") + QString::fromUtf8(c.error)).toStdString());
        // Both names share one folder through the cases. An English file left behind would make
        // LoadLanguage choose it in the last case and never read Language.txt.
        QFile::remove(appFolder.filePath(name));
    }
}

TEST_F(FreshStart, AnEnglishFileWithoutTheLowerLayersWordsStillReads)
{
    // Texts 5, 73, 82, 83 and 87 came after the English file was first made; the program
    // has its own English for them, so a file without them shows nothing blank.
    const auto shippedWithout = [](const QStringList& numbers) {
        // Works on lines, taking what stands before the first comma as the record's number. A line
        // whose number is in the list goes as a whole, both columns with it.
        QStringList lines = englishFileWith({}).split(QStringLiteral("\r\n"));
        lines.removeIf([&](const QString& line) { return numbers.contains(line.section(QLatin1Char(','), 0, 0).trimmed()); });
        return lines.join(QStringLiteral("\r\n"));
    };
    const QStringList older = {QStringLiteral("5"), QStringLiteral("73"), QStringLiteral("82"), QStringLiteral("83"),
                               QStringLiteral("87")};
    writeAppFile(QStringLiteral("Languageuk.txt"), shippedWithout(older));
    {
        // No answer is scripted, since nothing may be asked. The block ends this script before the
        // next one is made.
        ScriptedPrompts script;
        application.texts = LanguageTexts{};
        EXPECT_TRUE(loadLanguageTexts(appFolder.path(), application.texts, {}));
        EXPECT_TRUE(script.asked().empty());
    }
    // A text a window shows is still required.
    writeAppFile(QStringLiteral("Languageuk.txt"), shippedWithout(older + QStringList{QStringLiteral("48")}));
    ScriptedPrompts script;
    // An English file's failure is put as a question with Yes and No, so Yes answers it;
    // loadLanguageTexts must return false all the same.
    script.answerMessage(Answer::Yes);
    application.texts = LanguageTexts{};
    EXPECT_FALSE(loadLanguageTexts(appFolder.path(), application.texts, {}));
    // Only the end is compared, as the path of the file stands before it.
    EXPECT_TRUE(script.lastText().endsWith(QStringLiteral(": Text 48 is missing or empty."))) << script.lastText().toStdString();
}

namespace {

// LinkToDevice here is a link to /dev/zero, made through Hostile::LinkToZero, and so needs no
// right to make devices, unlike the Hostile kind of the same name.
enum class Entry { Fifo, LinkToDevice, Folder, OverLimit, Missing, LinkToNothing, Text, Bytes, ShippedLines };

// Puts an entry of that kind at `path`; a Text entry holds `text` (CP932 in the file), a
// Bytes entry its bytes as they stand, a ShippedLines entry the first `text` lines of the
// shipped English file.
void makeEntry(Entry kind, const QString& path, const char* text)
{
    // An ASSERT that fails in here only leaves this function; the calling test goes on with
    // whatever entry there is.
    switch (kind) {
    case Entry::Bytes:
        ASSERT_TRUE(writeFileAtomically(path, QByteArray(text)).ok());
        return;
    // `text` is a number in words here: "20" copies the first 20 lines with their line ends, so
    // the copy stops between lines and not inside one.
    case Entry::ShippedLines: {
        QFile shipped(QStringLiteral(KURVAST_RESOURCES_DIR "/Languageuk.txt"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QByteArray head;
        for (int line = 0; line < std::atoi(text); ++line)
            head += shipped.readLine();
        ASSERT_TRUE(writeFileAtomically(path, head).ok());
        return;
    }
    case Entry::Fifo:
        return makeHostile(Hostile::Fifo, path, FileLimit::Language);
    case Entry::LinkToDevice:
        return makeHostile(Hostile::LinkToZero, path, FileLimit::Language);
    // A sparse file one byte longer than FileLimit::Language, the smallest size the reader must
    // refuse. The limit passed for the FIFO and the link above has no effect on them.
    case Entry::OverLimit:
        return makeHostile(Hostile::OneByteOver, path, FileLimit::Language);
    case Entry::Folder:
        ASSERT_TRUE(QDir().mkdir(path));
        return;
    case Entry::Missing:
        return;
    // The name exists as a link, but nothing is made at its end. This differs from Missing, where
    // the folder holds no entry at all: a look-up that follows links would take the two for the
    // same.
    case Entry::LinkToNothing:
        ASSERT_TRUE(QFile::link(path + QStringLiteral(".gone"), path));
        return;
    case Entry::Text:
        ASSERT_TRUE(writeFileAtomically(path, toCp932(QString::fromUtf8(text))).ok());
        return;
    }
}

// Notes a start window that shows and quits it at once, so a start that goes on ends.
class StartWindowWatch : public QObject {
public:
    // Filters the events of the whole application, because the start window is made inside the
    // main loop, where the test has no pointer to it. Qt drops the filter when this object is
    // destroyed.
    StartWindowWatch() { qApp->installEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        // Acts on the first Show only, so that a window shown again does not get a second click
        // queued.
        if (e->type() == QEvent::Show && watched->objectName() == QLatin1String("Wizard") && !shown) {
            shown = true;
            // Queued, so the click runs from the event loop after the window has finished showing;
            // a direct call would act on the window in the middle of its own show event.
            QMetaObject::invokeMethod(control<QPushButton>(static_cast<QWidget*>(watched), QStringLiteral("Command3")),
                                      &QPushButton::click, Qt::QueuedConnection);
        }
        // The event is only watched, never held back: the window must show as it would without the
        // filter.
        return false;
    }
};

} // namespace

TEST_F(FreshStart, LanguageFileThatCannotBeReadIsToldAndEndsTheProgram)
{
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    const char* const japanese = "このプログラムに必要なファイルが見つかりませんでした。最新版のアップデートを行ってください。";
    const char* const english = "A file the program needs is missing or damaged. Please install the latest version.";
    const char* const notRegular = "%1 を読めません。通常のファイルではありません。";
    const char* const notRegularEnglish = "Cannot read %1: it is not a regular file.";
    struct Case {
        const char* name;
        const char* file;
        Entry entry;
        // Also the raw bytes of a Bytes entry and the number of lines of a ShippedLines entry; the
        // other kinds ignore it.
        const char* content; // of a Text entry
        const char* text;    // the message's first line
        const char* reason;  // its second line; %1 is the file's path
        const char* title;
        // The Japanese edition tells the failure with Ok alone, the English one asks with Yes and
        // No. The scripted answer below is chosen from this.
        MessageButtons buttons;
    };
    // What was read before the failure counts in the English edition only. With texts 166 and 185
    // read, the message opens with "Files are missing." and the title is "Kurvast!"; where record
    // 185 is itself the broken one, the title falls back to "Kurvast". A Language.txt cut after
    // the same two records still gives the built-in Japanese message and an empty title.
    const Case cases[] = {
        {"Japanese: a FIFO", "Language.txt", Entry::Fifo, "", japanese, notRegular, "", MessageButtons::Ok},
        {"Japanese: a link to a device", "Language.txt", Entry::LinkToDevice, "", japanese, notRegular, "", MessageButtons::Ok},
        {"Japanese: a folder", "Language.txt", Entry::Folder, "", japanese, notRegular, "", MessageButtons::Ok},
        {"Japanese: over its size limit", "Language.txt", Entry::OverLimit, "", japanese,
         "%1 を読めません。4 MB を超えています。", "", MessageButtons::Ok},
        {"Japanese: missing", "Language.txt", Entry::Missing, "", japanese, "%1 を読めません。ファイルがありません。", "",
         MessageButtons::Ok},
        {"Japanese: cut off before its JP record", "Language.txt", Entry::Text, "0,\"日本語\"", japanese,
         "%1: 1行目: 文字がありません。", "", MessageButtons::Ok},
        {"Japanese: empty", "Language.txt", Entry::Text, "", japanese, "%1: ファイルにデータがありません。", "",
         MessageButtons::Ok},
        {"Japanese: only line ends", "Language.txt", Entry::Text, "\r\n\r\n", japanese,
         "%1: ファイルにデータがありません。", "", MessageButtons::Ok},
        {"Japanese: its last quoted text never closed", "Language.txt", Entry::Text, "0,\"日本語\",\"J", japanese,
         "%1: 1行目: 閉じる引用符がありません。", "", MessageButtons::Ok},
        {"Japanese: a JP record whose quote is never closed", "Language.txt", Entry::Text, "0,\"日本語\",\"JP", japanese,
         "%1: 1行目: 閉じる引用符がありません。", "", MessageButtons::Ok},
        {"Japanese: cut off after texts 166 and 185 of another language", "Language.txt", Entry::Text,
         "0,a,b\r\n166,Files are missing.,c\r\n185,Kurvast,d\r\n7,e", japanese, "%1: 4行目: 文字がありません。", "",
         MessageButtons::Ok},
        {"Japanese: only a record past the table", "Language.txt", Entry::Text, "301,\"x\",\"y\"", japanese,
         "%1: 1行目: 0 から 300 までのテキスト番号がありません。", "", MessageButtons::Ok},
        // The lead byte takes the marker's end into a character of its own.
        {"Japanese: a marker followed by a lone lead byte", "Language.txt", Entry::Bytes,
         "0,\"\x93\xfa\x96\x7b\x8c\xea\",JP\x81", japanese, "%1: テキスト 1 がないか空です。", "", MessageButtons::Ok},
        {"English: cut at a line end after 20 lines", "Languageuk.txt", Entry::ShippedLines, "20", english,
         "%1: Text 20 is missing or empty.", "Kurvast", MessageButtons::YesNo},
        {"English: a FIFO", "Languageuk.txt", Entry::Fifo, "", english, notRegularEnglish, "Kurvast", MessageButtons::YesNo},
        {"English: a link to a device", "Languageuk.txt", Entry::LinkToDevice, "", english, notRegularEnglish, "Kurvast",
         MessageButtons::YesNo},
        {"English: a folder", "Languageuk.txt", Entry::Folder, "", english, notRegularEnglish, "Kurvast",
         MessageButtons::YesNo},
        {"English: over its size limit", "Languageuk.txt", Entry::OverLimit, "", english,
         "Cannot read %1: it is larger than 4 MB.", "Kurvast", MessageButtons::YesNo},
        {"English: a link that leads nowhere", "Languageuk.txt", Entry::LinkToNothing, "", english,
         "Cannot read %1: The folder or file does not exist.", "Kurvast", MessageButtons::YesNo},
        {"English: empty", "Languageuk.txt", Entry::Text, "", english, "%1: The file holds no record.", "Kurvast",
         MessageButtons::YesNo},
        {"English: a quoted text never closed", "Languageuk.txt", Entry::Text,
         "0,a,b\r\n166,c,Files are missing.\r\n185,d,\"Kurvast", "Files are missing.",
         "%1: Line 3: a closing double quote expected.", "Kurvast", MessageButtons::YesNo},
        {"English: cut off after texts 166 and 185", "Languageuk.txt", Entry::Text,
         "0,a,b\r\n166,c,Files are missing.\r\n185,d,Kurvast!\r\n7,e", "Files are missing.",
         "%1: Line 4: a text expected.", "Kurvast!", MessageButtons::YesNo},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Texts read in the case before would otherwise supply this one's message and title.
        application.texts = LanguageTexts{};
        QTemporaryDir folder;
        const QString path = folder.filePath(QString::fromUtf8(c.file));
        makeEntry(c.entry, path, c.content);
        ScriptedPrompts script;
        // One answer for the one message expected. Yes is given to the English question, and the
        // start must end with 1 even then.
        script.answerMessage(c.buttons == MessageButtons::Ok ? Answer::Ok : Answer::Yes);
        StartWindowWatch startWindow;
        // A clock of the test's own, moved on by 1000 at each reading, so that time passes for the
        // start without the test really waiting.
        qint64 splashClock = 0;
        // As the program finds its folder: from where its executable lies.
        const QString appFolder = appFolderFor(folder.path());
        // Where nothing of either name lies beside it, the executable is an installed one.
        EXPECT_EQ(appFolder == folder.path(), c.entry != Entry::Missing);
        // Built from the folder the program found, not from the one the entry was put in. They
        // differ for Missing, where the message must name the file in the data folder.
        const QString told = appFolder + QLatin1Char('/') + QString::fromUtf8(c.file);
        EXPECT_EQ(runMainLoop({}, appFolder, application.texts, application.colours, *document, windowState, session,
                              quietServices(),
                              [&] { return splashClock += 1000; }),
                  1);
        // The start must end before its first window: the texts are needed to label it.
        EXPECT_FALSE(startWindow.shown);
        // Must stop the test when it fails, since the lines below index the first message.
        ASSERT_EQ(script.asked().size(), 1u);
        // The message is the general sentence, a carriage return, then the cause with the file's
        // path put in.
        EXPECT_EQ(script.asked()[0].text.toStdString(),
                  (QString::fromUtf8(c.text) + QLatin1Char('\r') + QString::fromUtf8(c.reason).arg(told)).toStdString());
        EXPECT_EQ(script.asked()[0].title.toStdString(), c.title);
        EXPECT_EQ(script.asked()[0].buttons, c.buttons);
    }
}

TEST(AppFolderLookup, ALanguageFileOfAnyKindBesideTheExecutableKeepsItsFolder)
{
    const struct {
        const char* name;
        Entry entry;
    } cases[] = {
        {"Language.txt", Entry::Text},          {"Language.txt", Entry::Fifo},
        {"Language.txt", Entry::LinkToDevice},  {"Language.txt", Entry::Folder},
        {"Language.txt", Entry::LinkToNothing}, {"Languageuk.txt", Entry::Text},
        {"Languageuk.txt", Entry::Fifo},        {"Languageuk.txt", Entry::Folder},
        {"Languageuk.txt", Entry::LinkToNothing},
    };
    for (const auto& c : cases) {
        // The kind appears in the trace as its position in Entry, counted from 0: Fifo is 0, Text
        // is 6.
        SCOPED_TRACE(std::string(c.name) + " of kind " + std::to_string(static_cast<int>(c.entry)));
        QTemporaryDir bin;
        // The content matters to the Text entries only. The look-up goes by the name being there,
        // so a FIFO, a folder or a dangling link keeps the folder too, and the start then reports
        // that entry instead of looking elsewhere.
        makeEntry(c.entry, bin.filePath(QString::fromUtf8(c.name)), "0,a,b\r\n");
        EXPECT_EQ(appFolderFor(bin.path()), bin.path());
    }
    // Nothing of either name: an installed executable, whose files lie in the data folder.
    QTemporaryDir bin;
    // The wrong case again: this name must not count as a language file, so the folder is treated
    // as if it held none.
    makeEntry(Entry::Text, bin.filePath(QStringLiteral("languageUK.txt")), "0,a,b\r\n");
    // The data folder is a sibling of the executable's: /opt/k/bin gives /opt/k/share/kurvast once
    // cleanPath has taken out the "..".
    EXPECT_EQ(appFolderFor(bin.path()), QDir::cleanPath(bin.path() + QStringLiteral("/../share/kurvast")));
}

TEST(AppFolderLookup, EnglishCopyOfTheBinFolderWithoutTheJapaneseFileReadsEnglish)
{
    QTemporaryDir bin;
    ASSERT_TRUE(QFile::copy(QStringLiteral(KURVAST_RESOURCES_DIR "/Languageuk.txt"), bin.filePath(QStringLiteral("Languageuk.txt"))));
    const QString folder = appFolderFor(bin.path());
    LanguageTexts t;
    // Succeeds with no Language.txt there: the English file's presence is enough for this call to
    // set the index to 1, which the next call relies on.
    ASSERT_TRUE(LoadLanguage(folder, t).ok());
    ASSERT_TRUE(LoadLanguageUk(folder, t).ok());
    EXPECT_EQ(t.LanguageIndex, 1);
    EXPECT_FALSE(t.LanguageTable[166][1].isEmpty());
}

TEST(LanguageFile, ShippedFilesReadWhole)
{
    const QString resources = QStringLiteral(KURVAST_RESOURCES_DIR);
    // Both lie side by side in the sources; an installation holds one of them.
    LanguageTexts japanese;
    // Reads the bytes itself instead of calling LoadLanguage, which would choose the English file
    // lying in the same folder and never open this one.
    Result<QByteArray> bytes = readWholeFile(resources + QStringLiteral("/Language.txt"), FileLimit::Language);
    ASSERT_TRUE(bytes.ok());
    ASSERT_TRUE(readLanguageRecords(bytes.value(), japanese).ok());
    EXPECT_EQ(japanese.LanguageCode, QStringLiteral("JP"));

    LanguageTexts english;
    // Set by hand, as LoadLanguage, which does it at a start, is not called here.
    english.LanguageIndex = 1;
    ASSERT_TRUE(LoadLanguageUk(resources, english).ok());
    EXPECT_EQ(english.LanguageIndex, 1);
    EXPECT_NE(english.LanguageCode, QStringLiteral("JP"));
    // The texts of the start-up's windows and questions.
    for (int n : {0, 1, 2, 3, 4, 48, 49, 50, 51, 58, 59, 60, 77, 84, 85, 86, 92, 113, 127, 128, 143, 144, 155, 166, 167,
                  182, 185, 188, 241}) {
        SCOPED_TRACE(n);
        // Trimmed, so a text made of blanks alone counts as missing too.
        EXPECT_FALSE(english.LanguageTable[n][1].trimmed().isEmpty());
    }
}

namespace {

// Every number the program's code asks the language file for: the literal numbers of
// uiText(), the numbers of the windows' caption tables ({"Control", 48} and
// {"Control", P::Tooltip, 236}), the design-file commands' prompt and title beside their
// Japanese literal (QStringLiteral("…"), 186, 219) and their table(219), and the words
// of the layers below the windows.
std::set<int> textNumbersInSources()
{
    // A set, since the same text is asked for in several places and needs checking once.
    std::set<int> numbers;
    const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral(R"(uiText\(\s*(\d+))")),
        QRegularExpression(QStringLiteral(R"(\{\s*"[^"]+"\s*,\s*(?:P::\w+\s*,\s*)?(\d+)\s*\})")),
        QRegularExpression(QStringLiteral(R"(QStringLiteral\("[^"]*"\)\s*,\s*(\d+)\s*,\s*(\d+))")),
        QRegularExpression(QStringLiteral(R"(texts\.table\(\s*(\d+))")),
    };
    QDirIterator files(QStringLiteral(KURVAST_SOURCE_DIR), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile f(files.next());
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        for (const QRegularExpression& re : patterns)
            for (QRegularExpressionMatchIterator m = re.globalMatch(text); m.hasNext();) {
                const QRegularExpressionMatch found = m.next();
                // The number of captures depends on the pattern: QStringLiteral("…"), 186, 219
                // gives both 186 and 219, while the others give one number. The P:: part of a
                // caption entry is matched without being captured, so {"Control", P::Tooltip, 236}
                // gives just 236.
                for (int i = 1; i <= found.lastCapturedIndex(); ++i)
                    numbers.insert(found.captured(i).toInt());
            }
    }
    // These words are found through their table and not by the patterns. One with NoNumber has no
    // place in the language file and would add a number that is no text.
    for (const EditionWord& w : editionWords())
        if (w.number != NoNumber)
            numbers.insert(w.number);
    return numbers;
}

} // namespace

TEST(LanguageFile, EnglishFileHoldsEveryTextTheCodeUses)
{
    LanguageTexts english;
    english.LanguageIndex = 1;
    ASSERT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), english).ok());
    const std::set<int> used = textNumbersInSources();
    // Guards the scan itself: if a pattern no longer matched the sources, the set would shrink and
    // the loop below would pass while checking too little.
    ASSERT_TRUE(used.contains(116) && used.contains(181) && used.contains(186))
        << "the scan finds uiText(), the caption tables and the design-file commands' texts";
    for (int n : used) {
        // Checked for text 0 as well; only the test for a blank text leaves it out.
        EXPECT_TRUE(isShownText(n)) << "text " << n << " is not on the list of the texts the program shows";
        if (n == 0)
            continue; // text 0 is the language's name
        EXPECT_FALSE(english.LanguageTable[static_cast<size_t>(n)][1].trimmed().isEmpty()) << "text " << n;
    }
}

TEST(LanguageFile, EveryTranslatedWordOfTheLowerLayersHasItsTexts)
{
    // translate("context", "text") and the design file's tr("text") and
    // QT_TRANSLATE_NOOP("context", "text"): each must be one of the edition's words.
    const QRegularExpression calls(
        QStringLiteral(R"re((?:translate|QT_TRANSLATE_NOOP)\(\s*"(\w+)",\s*"((?:[^"\\]|\\.)*)"|[^\w]tr\(\s*"((?:[^"\\]|\\.)*)")re"));
    QDirIterator files(QStringLiteral(KURVAST_SOURCE_DIR), {QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    int found = 0;
    while (files.hasNext()) {
        const QString path = files.next();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(f.readAll());
        // Groups 1 and 2 hold the context and text of translate() and QT_TRANSLATE_NOOP(), group 3
        // the text of tr(); a match fills one side or the other.
        for (QRegularExpressionMatchIterator m = calls.globalMatch(text); m.hasNext();) {
            const QRegularExpressionMatch call = m.next();
            // Null, not empty, is the test: a group that took no part in the match is null, while
            // tr("") would give an empty text that is not null.
            const bool tr = !call.captured(3).isNull();
            // tr() names no context in the call, so the design file's is put in for it.
            const QString context = tr ? QStringLiteral("designfile") : call.captured(1);
            // Qt's own words (a class of Qt's as the context) come with Qt's translation.
            if (QRegularExpression(QStringLiteral("^Q[A-Z]")).match(context).hasMatch())
                continue;
            // The pattern sees the source as typed, where a quote inside a text has a backslash
            // before it; the word in the table holds the quote alone. Without this the two would
            // not compare equal.
            const QString source = (tr ? call.captured(3) : call.captured(2)).replace(QStringLiteral("\\\""), QStringLiteral("\""));
            // Context and text must belong to the same entry: a text known under another context
            // does not count.
            const bool known = std::any_of(editionWords().begin(), editionWords().end(), [&](const EditionWord& w) {
                return context == QLatin1String(w.context) && source == QString::fromUtf8(w.source);
            });
            EXPECT_TRUE(known) << path.toStdString() << ": " << context.toStdString() << " \"" << source.toStdString() << '"';
            ++found;
        }
    }
    // With no call found the loop would check nothing and the test would pass, so at least one is
    // required.
    EXPECT_GT(found, 0);
}

TEST_F(FreshStart, FailureDetailsSpeakTheEditionsLanguage)
{
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    // Taken out however the test ends: a translator left behind would outlive `words`.
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    // A material file with one material too many.
    QString file;
    // The loop includes MaterialSlots itself, so it writes one record more than there are slots.
    for (int i = 0; i <= Capacity::MaterialSlots; ++i)
        file += QStringLiteral("\"2x4\",89,38,1820,300,\"2\"\r\n");
    writeAppFile(QStringLiteral("Zairyo.dat"), file);
    const QString path = appFolder.filePath(QStringLiteral("Zairyo.dat"));

    // The translator stays installed throughout; changing these texts is enough to change the
    // language of the next message, since it goes by what they hold when a word is asked for.
    application.texts.LanguageCode = QStringLiteral("JP");
    EXPECT_EQ(readMaterialFile(path).error(),
              QDir::toNativeSeparators(path) + QStringLiteral(" には材料が202件より多く入っています。"));
    application.texts = LanguageTexts{};
    application.texts.LanguageIndex = 1;
    ASSERT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), application.texts).ok());
    EXPECT_EQ(readMaterialFile(path).error(), QDir::toNativeSeparators(path) + QStringLiteral(" holds more than 202 materials."));

    // A folder in the file's place: the cause in the edition's words, not the system's English.
    const QString blocked = appFolder.filePath(QStringLiteral("user"));
    // Makes a folder under the material file's own name, so the save finds its target taken by
    // something it cannot replace.
    ASSERT_TRUE(QDir().mkpath(materialFilePath(blocked)));
    const QString shown = QDir::toNativeSeparators(materialFilePath(blocked));
    // The English texts loaded above are still in use here; the switch to Japanese comes after
    // this check.
    EXPECT_EQ(SaveMaterialFile(DefaultMaterialList{}, blocked).error(),
              QStringLiteral("Cannot write %1: A folder of that name is in the way.").arg(shown));
    application.texts = LanguageTexts{};
    application.texts.LanguageCode = QStringLiteral("JP");
    EXPECT_EQ(SaveMaterialFile(DefaultMaterialList{}, blocked).error(), shown + QStringLiteral(" に書き込めません。同じ名前のフォルダがあります。"));
}

TEST_F(FreshStart, FileCausesAreToldInEachEditionsWords)
{
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    // Several system errors share one sentence where the user can do the same about them: EBUSY,
    // ETXTBSY and EAGAIN all say to try again later, EMFILE and ENFILE to close other programs.
    const struct {
        int error;
        const char* japanese;
        const char* english;
    } cases[] = {
        {EISDIR, "同じ名前のフォルダがあります。", "A folder of that name is in the way."},
        {EACCES, "アクセス権がありません。", "You have no permission to access it."},
        {EROFS, "ディスクが読み取り専用です。", "The disk is read-only."},
        {ENAMETOOLONG, "名前が長すぎます。", "The name is too long."},
        {EFBIG, "ディスクの空き容量が不足しています。", "The disk is full."},
        {ENOENT, "フォルダまたはファイルがありません。", "The folder or file does not exist."},
        {ELOOP, "リンクが循環しているか、多すぎます。", "The links to it loop or are too many."},
        {EBUSY, "ファイルまたはシステムが使用中です。しばらくしてから再度試してください。",
         "The file or the system is busy. Try again later."},
        {ETXTBSY, "ファイルまたはシステムが使用中です。しばらくしてから再度試してください。",
         "The file or the system is busy. Try again later."},
        {EAGAIN, "ファイルまたはシステムが使用中です。しばらくしてから再度試してください。",
         "The file or the system is busy. Try again later."},
        {EMFILE, "開いているファイルが多すぎます。ほかのプログラムを閉じてから再度試してください。",
         "Too many files are open. Close other programs and try again."},
        {ENFILE, "開いているファイルが多すぎます。ほかのプログラムを閉じてから再度試してください。",
         "Too many files are open. Close other programs and try again."},
        {EIO, "ディスクの読み書き中にエラーが発生しました。", "An error occurred while the disk was read or written."},
        // A cause the user cannot act on keeps its number.
        {EXDEV, "システムエラー 18 が発生しました。", "The system reported error 18."},
    };
    // Loaded once and copied into the application's texts for each case, which spares reading the
    // file again every time.
    LanguageTexts english;
    english.LanguageIndex = 1;
    ASSERT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), english).ok());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        application.texts = LanguageTexts{};
        application.texts.LanguageCode = QStringLiteral("JP");
        // The error number goes in twice: fileCauseOf() sorts it into a cause, and the text needs
        // the number itself for a cause with no sentence of its own, as EXDEV, 18 on Linux, shows.
        EXPECT_EQ(fileCauseText(fileCauseOf(c.error), c.error).toStdString(), c.japanese);
        application.texts = english;
        EXPECT_EQ(fileCauseText(fileCauseOf(c.error), c.error).toStdString(), c.english);
    }
}
