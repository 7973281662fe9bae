// The settings file "app.sys": its written form, the forms it reads and its failures.
#include "shell/common/settings.h"

#include "ordinary_user.h"
#include "scoped.h"
#include "scripted_prompts.h"
#include "startup_support.h"

#include <sys/stat.h>

namespace {

// Runs SaveSettings and LoadSettings on a real "app.sys" and checks both the values returned and
// the bytes left on disk. fullForm builds the text a save should produce, so it serves as input
// for a load and as the expected result of a rewrite. When a file gives no usable folder, the
// tests expect the "data" folder under the user folder, even where nothing can be written.
QByteArray fullForm(const QString& folder, const char* check)
{
    // The 1 after "#system path" is the number of quoted folder lines that follow. The check value
    // is passed with its leading space, " 1" or " 0", because the comparisons are byte for byte.
    return "#system path\r\n1\r\n\"" + folder.toUtf8() + "\"\r\n#texture_on\r\n" + check + "\r\n";
}

QString dataFolder() { return UserFolder() + QStringLiteral("/data"); }

} // namespace

TEST_F(FreshStart, SettingsAreWrittenInFiveLines)
{
    QDir().mkpath(UserFolder());
    ASSERT_TRUE(SaveSettings(UserFolder(), 1).ok());
    // SaveSettings gets no design folder, so the one in the file has to come from the user folder.
    EXPECT_EQ(readUserFile(QStringLiteral("app.sys")), fullForm(dataFolder(), " 1"));
}

TEST_F(FreshStart, SettingsFileForms)
{
    struct Case {
        const char* name;
        QByteArray file;
        QString folder;     // DesignFolder afterwards
        int16_t check;      // the check box afterwards (it holds 1 before)
        bool rewritten;     // the file is in the full form afterwards
    };
    // The file's first item stands as the folder until a section replaces it: with "many" as the
    // count, "#system path" remains. A count of 2 with one folder line falls back and rewrites the
    // file, while a refused word or check value leaves the file untouched.
    const Case cases[] = {
        {"full form, texture off", fullForm(QStringLiteral("/old/data"), " 0"), QStringLiteral("/old/data"), 0, false},
        {"two folders: the last one wins", "#system path\r\n2\r\n\"/a\"\r\n\"/b\"\r\n#texture_on\r\n 1\r\n",
         QStringLiteral("/b"), 1, false},
        {"other items are skipped", "#texture_on\r\n 0\r\nnoise,\"x\"\r\n#system path\r\n1\r\n\"/c\"\r\n",
         QStringLiteral("/c"), 0, false},
        {"one-line form is rewritten", "\"D:\\designs\"\r\n", dataFolder(), 1, true},
        {"count runs past the end", "#system path\r\n2\r\n\"/a\"\r\n", dataFolder(), 1, true},
        {"empty file", "", dataFolder(), 1, true},
        {"no folder section keeps the first item", "#texture_on\r\n 0\r\n", QStringLiteral("#texture_on"), 0, false},
        {"a check value the box refuses stops quietly", "#system path\r\n1\r\n\"/e\"\r\n#texture_on\r\n 7\r\n",
         QStringLiteral("/e"), 1, false},
        {"a word where the count belongs stops quietly", "#system path\r\nmany\r\n\"/f\"\r\n", QStringLiteral("#system path"),
         1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeUserFile(QStringLiteral("app.sys"), c.file);
        // No answer is scripted, because a file that exists, even an empty one, must not lead to
        // the migration question.
        ScriptedPrompts noQuestions;
        SettingsValues v;
        LoadSettings(UserFolder(), v, [] { ADD_FAILURE() << "no migration without a question"; });
        EXPECT_EQ(v.DesignFolder, c.folder);
        EXPECT_EQ(v.TextureCheck, c.check);
        EXPECT_EQ(readUserFile(QStringLiteral("app.sys")), c.rewritten ? fullForm(dataFolder(), " 1") : c.file);
    }
}

TEST_F(FreshStart, MissingSettingsFileAsksForMigration)
{
    application.texts.LanguageCode = QStringLiteral("JP");
    for (Answer answer : {Answer::No, Answer::Yes}) {
        SCOPED_TRACE(answer == Answer::Yes ? "Yes" : "No");
        // The previous round leaves a written "app.sys" behind, which would keep the question from
        // coming up again.
        QDir(UserFolder()).removeRecursively();
        QDir().mkpath(UserFolder());
        ScriptedPrompts script;
        script.answerMessage(answer);
        int copies = 0;
        SettingsValues v;
        LoadSettings(UserFolder(), v, [&] { ++copies; });
        EXPECT_EQ(script.asked()[0].text, QStringLiteral("旧バージョンのデータをMyDocumentフォルダの下に移行します。"));
        EXPECT_EQ(script.asked()[0].buttons, MessageButtons::YesNo);
        EXPECT_EQ(copies, answer == Answer::Yes ? 1 : 0);
        EXPECT_EQ(v.DesignFolder, dataFolder());
        EXPECT_EQ(v.TextureCheck, 1);
        EXPECT_EQ(readUserFile(QStringLiteral("app.sys")), fullForm(dataFolder(), " 1"));
    }
}

TEST_F(FreshStart, UnreadableSettingsStillGiveTheDataFolder)
{
    // A folder where the file should be: it can be neither read nor replaced.
    QDir().mkpath(UserFolder() + QStringLiteral("/app.sys"));
    SettingsValues v;
    LoadSettings(UserFolder(), v, {});
    EXPECT_EQ(v.DesignFolder, dataFolder());
    EXPECT_FALSE(SaveSettings(UserFolder(), 1).ok());
}

TEST_F(FreshStart, SettingsThatCannotBeWrittenStillGiveTheDataFolder)
{
    // A user folder that could not be made: the new file cannot be written either.
    SettingsValues v;
    ScriptedPrompts script;
    script.answerMessage(Answer::No);
    // The missing file brings up the migration question, and the No scripted above means the empty
    // callback is not needed.
    LoadSettings(UserFolder() + QStringLiteral("/missing"), v, {});
    EXPECT_EQ(v.DesignFolder, UserFolder() + QStringLiteral("/missing/data"));
}

TEST_F(FreshStart, OverlongOneLineFolderGivesTheDataFolderThoughTheFileCannotBeRewritten)
{
    // The design browser's one-line form naming a folder past the system's length, in a
    // user folder its user may not write: the file stays as it is, so the folder the
    // program takes cannot come from a rewritten file.
    const QString userFolder = ordinaryUserFolder();
    // This must come before the clean-up guard: QDir takes an empty path as the current directory,
    // which removeRecursively would then delete.
    ASSERT_FALSE(userFolder.isEmpty());
    // Write permission comes back first, since entries cannot be removed from a folder that is
    // read-only to its user.
    const OnScopeExit removeFolder([&] {
        (void)::chmod(QFile::encodeName(userFolder).constData(), 0700);
        QDir(userFolder).removeRecursively();
    });
    const QByteArray oneLine = "\"/" + QByteArray(5000, 'f') + "\"\r\n";
    const QString file = userFolder + QStringLiteral("/app.sys");
    ASSERT_TRUE(writeFileAtomically(file, oneLine).ok());
    // Locked only after the file is in place, as writing it needs a writable folder.
    ASSERT_EQ(::chmod(QFile::encodeName(userFolder).constData(), 0555), 0);
    // Permission bits do not hold back root, so the load runs as an ordinary user. The number
    // carries the verdict out: the 5001-character folder, a slash and 5000 letters, would give 1.
    const int outcome = runAsOrdinaryUser(userFolder, [&] {
        SettingsValues v;
        LoadSettings(userFolder, v, {});
        return v.DesignFolder == userFolder + QStringLiteral("/data") ? 0 : v.DesignFolder.size() > 4096 ? 1 : 2;
    });
    EXPECT_EQ(outcome, 0) << "1: the overlong folder was taken, 2: another folder";
    EXPECT_EQ(readWholeFile(file, FileLimit::Settings).value(), oneLine) << "the file was rewritten";
}

TEST_F(FreshStart, FolderTest)
{
    writeUserFile(QStringLiteral("file.txt"), "x");
    EXPECT_TRUE(FolderExists(UserFolder()));
    // A path that exists but is a regular file does not count as a folder.
    EXPECT_FALSE(FolderExists(UserFolder() + QStringLiteral("/file.txt")));
    EXPECT_FALSE(FolderExists(UserFolder() + QStringLiteral("/none")));
}
