// Every reader of a file from outside, given a FIFO, a link to /dev/zero, a file one
// byte over its limit, a socket and a chain of links that loops: none waits, none reads
// without end, each refuses the file the way it refuses any unreadable one, with its
// cause in words, and leaves it as it was. Every writer of the design's files, given a
// FIFO, a socket or a link to one or to a device, leaves it as it was and says why.
#include "files/backup.h"
#include "files/browsermodel.h"
#include "files/datacopy.h"
#include "files/designfile.h"
#include "files/filecommands.h"
#include "files/filelisting.h"
#include "cutlist/snapshots.h"
#include "model/design.h"
#include "model/materialeditor.h"
#include "model/materialfile.h"
#include "model/undo.h"
#include "platform/atomicfile.h"
#include "shell/common/colourtable.h"
#include "shell/common/appstate.h"
#include "shell/common/language.h"
#include "shell/common/settings.h"
#include "shell/editionwords.h"
#include "shell/mainviewfiles.h"

#include "hostile_files.h"
#include "scripted_prompts.h"
#include "app_tables.h"
#include "scoped.h"
#include "testdesign.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Once a reader has waited long enough, opens the FIFO for writing and closes it again,
// over and over: a reader blocked in open() then reads an empty file and the test goes
// on to report that it waited, instead of hanging until the test run's timeout.
class FifoRescue {
public:
    explicit FifoRescue(const QString& fifo) : path_(QFile::encodeName(fifo)), thread_([this] { run(); }) {}
    ~FifoRescue() { stop(); }
    // True when some reader had to be released.
    bool stop()
    {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable())
            thread_.join();
        return released_;
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        for (std::chrono::milliseconds wait = std::chrono::seconds(3); !wake_.wait_for(lock, wait, [this] { return done_; });
             wait = std::chrono::milliseconds(50)) {
            if (const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK); fd >= 0) {
                released_ = true;
                ::close(fd);
            }
        }
    }
    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::atomic<bool> released_ = false;
    std::thread thread_;
};

// True when the file is still what the test put there.
bool leftAsItWas(Hostile kind, const QString& path, long long limit)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return false;
    switch (kind) {
    case Hostile::Fifo:
        return S_ISFIFO(st.st_mode);
    case Hostile::LinkToZero:
        return S_ISLNK(st.st_mode) && QFileInfo(path).symLinkTarget() == QStringLiteral("/dev/zero");
    case Hostile::OneByteOver:
        return S_ISREG(st.st_mode) && st.st_size == limit + 1;
    case Hostile::Socket:
        return S_ISSOCK(st.st_mode);
    case Hostile::LinkLoop:
        return S_ISLNK(st.st_mode) && QFileInfo(path).symLinkTarget().endsWith(QStringLiteral(".loop"));
    case Hostile::LinkToFifo:
    case Hostile::LinkToDevice: {
        struct stat end {};
        const mode_t type = kind == Hostile::LinkToFifo ? S_IFIFO : S_IFCHR;
        return S_ISLNK(st.st_mode) && ::stat(QFile::encodeName(path).constData(), &end) == 0
               && (end.st_mode & S_IFMT) == type;
    }
    }
    return false;
}

struct Reader {
    const char* name;
    const char* file; // under the folder that serves as user, data and program folder
    long long limit;
    bool tells;       // reports the file; otherwise it goes on quietly with its defaults
    // Runs the reader as the program does on the folder `root`: the text it reports, or
    // for a quiet reader "" when it kept its defaults.
    std::function<QString(const QString& root)> read;
};

QString data(const QString& root) { return root + QStringLiteral("/data"); }

const Reader Readers[] = {
    {"design file", "data/a.dtf", FileLimit::Design, true,
     [](const QString& root) { return readDesignFile(data(root) + QStringLiteral("/a.dtf")).error(); }},
    {"version gate's first read", "data/a.dtf", FileLimit::Design, true,
     [](const QString& root) { return readFirstItem(data(root) + QStringLiteral("/a.dtf")).error(); }},
    {"backup restore", "bkp/bkp.dtf", FileLimit::Design, true,
     [](const QString& root) { return restoreBackup(root, data(root)).error(); }},
    {"data copy", "data/a.dtf", FileLimit::Design, true,
     [](const QString& root) {
         const QString copy = root + QStringLiteral("/copy");
         QDir().mkpath(copy);
         const CopyRunResult run = copyDesigns(data(root), copy, {QStringLiteral("a.dtf")}, false);
         return run.failures.join(QLatin1Char('\n')) + (QFileInfo::exists(copy + QStringLiteral("/a.dtf")) ? "+copied" : "");
     }},
    {"material file", "Zairyo.dat", FileLimit::Materials, true,
     [](const QString& root) {
         auto design = std::make_unique<Design>();
         const QString told = LoadMaterialFile(*design, root).error();
         // The design takes the six defaults instead, which the refusal's second line says.
         return design->DesignMaterialCount == 6 ? told.section(QLatin1Char('\r'), 0, 0) : QStringLiteral("no defaults");
     }},
    {"material list editor", "Zairyo.dat", FileLimit::Materials, true,
     [](const QString& root) {
         auto design = std::make_unique<Design>();
         auto defaults = std::make_unique<DefaultMaterialList>();
         auto history = std::make_unique<UndoHistory>();
         MaterialEditor editor(*design, *defaults, *history, root);
         const MaterialOutcome loaded = editor.load();
         // Only a locked default list keeps a later save from replacing the file.
         return loaded.notice == MaterialNotice::DefaultsUnreadable ? loaded.detail : QStringLiteral("not locked");
     }},
    {"colour table", "color.tbl", FileLimit::Colours, false,
     [](const QString& root) {
         ColourTable table;
         ResetColorTable(table);
         const ColourTable defaults = table;
         LoadColorTable(root, table);
         return table.FillColors == defaults.FillColors && table.TextColors == defaults.TextColors ? QString()
                                                                                                  : QStringLiteral("read");
     }},
    {"settings", "app.sys", FileLimit::Settings, false,
     [](const QString& root) {
         SettingsValues values{QStringLiteral("/before"), 1};
         LoadSettings(root, values, [] { ADD_FAILURE() << "no migration for a file that is there"; });
         return values.DesignFolder == data(root) ? QString() : values.DesignFolder;
     }},
    {"language file", "Language.txt", FileLimit::Language, true,
     [](const QString& root) {
         auto texts = std::make_unique<LanguageTexts>();
         return LoadLanguage(root, *texts).error();
     }},
    {"snapshot of an open design", "data/img/aimg0.bmp", FileLimit::Photo, false,
     [](const QString& root) {
         const QString file = findPhotoFile(data(root), QStringLiteral("a"), 0);
         return readSnapshotPicture(file).isNull() ? QString() : QStringLiteral("picture");
     }},
    {"design browser's thumbnail", "data/aimg0.bmp", FileLimit::Photo, false,
     [](const QString& root) {
         return Thumbnails::loadSnapshot(data(root), QStringLiteral("a.dtf")).isNull() ? QString() : QStringLiteral("picture");
     }},
};

QString refusal(Hostile kind, const QString& path, long long limit)
{
    if (kind == Hostile::OneByteOver)
        return QStringLiteral("Cannot read %1: it is larger than %2 MB.").arg(path).arg(limit / FileLimit::MiB);
    if (kind == Hostile::LinkLoop)
        return QStringLiteral("Cannot read %1: The links to it loop or are too many.").arg(path);
    return QStringLiteral("Cannot read %1: it is not a regular file.").arg(path);
}

} // namespace

TEST(HostileFiles, EveryReaderRefusesFifosEndlessFilesAndFilesOverItsLimit)
{
    AppTables application;
    const struct {
        const char* name;
        Hostile kind;
    } kinds[] = {{"FIFO", Hostile::Fifo},
                 {"link to /dev/zero", Hostile::LinkToZero},
                 {"one byte over", Hostile::OneByteOver},
                 {"socket", Hostile::Socket},
                 {"chain of links that loops", Hostile::LinkLoop}};
    for (const Reader& reader : Readers) {
        for (const auto& k : kinds) {
            SCOPED_TRACE(std::string(reader.name) + ", " + k.name);
            QTemporaryDir root;
            const QString path = root.filePath(QString::fromLatin1(reader.file));
            makeHostile(k.kind, path, reader.limit);
            ScriptedPrompts noQuestions;
            auto rescue = k.kind == Hostile::Fifo ? std::make_unique<FifoRescue>(path) : nullptr;
            const QString told = reader.read(root.path());
            EXPECT_FALSE(rescue && rescue->stop()) << "the reader waited for a writer";
            EXPECT_EQ(told.toStdString(), (reader.tells ? refusal(k.kind, path, reader.limit) : QString()).toStdString());
            EXPECT_TRUE(leftAsItWas(k.kind, path, reader.limit));
        }
    }
}

namespace {

// A reader that looks whether its file is there, given a link to a name where nothing is.
struct LinkReader {
    const char* name;
    const char* file; // the link, under the folder that serves as user and data folder
    const char* told; // what the reader reports; %1 is the link's path
    bool made;        // the file is made at the link's end
    // Runs the reader on the folder `root`, answering what it asks through `prompts`.
    std::function<QString(const QString& root, ScriptedPrompts& prompts)> read;
};

const LinkReader LinkReaders[] = {
    {"settings", "app.sys", "", true,
     [](const QString& root, ScriptedPrompts& prompts) {
         SettingsValues values{QStringLiteral("/before"), 1};
         prompts.answerMessage(Answer::No); // the question of a first start
         LoadSettings(root, values, [] { ADD_FAILURE() << "no migration when it is declined"; });
         return values.DesignFolder == data(root) ? QString() : values.DesignFolder;
     }},
    {"colour table", "color.tbl", "", true,
     [](const QString& root, ScriptedPrompts&) {
         ColourTable table;
         ResetColorTable(table);
         LoadColorTable(root, table);
         return QString();
     }},
    {"material file", "Zairyo.dat", "", true,
     [](const QString& root, ScriptedPrompts&) {
         auto design = std::make_unique<Design>();
         const QString told = LoadMaterialFile(*design, root).error();
         return design->DesignMaterialCount == 6 ? told : QStringLiteral("no defaults");
     }},
    {"material list editor", "Zairyo.dat", "", true,
     [](const QString& root, ScriptedPrompts&) {
         auto design = std::make_unique<Design>();
         auto defaults = std::make_unique<DefaultMaterialList>();
         auto history = std::make_unique<UndoHistory>();
         MaterialEditor editor(*design, *defaults, *history, root);
         const MaterialOutcome loaded = editor.load();
         return loaded.notice == MaterialNotice::None ? loaded.detail : QStringLiteral("told: ") + loaded.detail;
     }},
    {"data copy's source", "data/a.dtf", "Cannot read %1: no such file", false,
     [](const QString& root, ScriptedPrompts&) {
         const QString copy = root + QStringLiteral("/copy");
         QDir().mkpath(copy);
         return copyDesigns(data(root), copy, {QStringLiteral("a.dtf")}, false).failures.join(QLatin1Char('\n'));
     }},
    {"data copy's destination", "copy/a.dtf", "", true,
     [](const QString& root, ScriptedPrompts&) {
         QDir().mkpath(data(root));
         EXPECT_TRUE(writeFileAtomically(data(root) + QStringLiteral("/a.dtf"), "design").ok());
         return copyDesigns(data(root), root + QStringLiteral("/copy"), {QStringLiteral("a.dtf")}, false).failures.join(QLatin1Char('\n'));
     }},
};

} // namespace

// Only a name missing at the end of its links is missing: a link to a file not yet made
// gets the file at its end, as a name with no entry at all gets it in its place.
TEST(HostileFiles, ALinkToAFileNotYetMadeIsMissingAndTheFileIsMadeAtItsEnd)
{
    AppTables application;
    for (const LinkReader& reader : LinkReaders) {
        SCOPED_TRACE(reader.name);
        QTemporaryDir root;
        const QString path = root.filePath(QString::fromLatin1(reader.file));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        ASSERT_TRUE(QFile::link(QFileInfo(hostileLinkEnd(path)).fileName(), path));
        ScriptedPrompts prompts;
        const QString told = reader.read(root.path(), prompts);
        EXPECT_EQ(told.toStdString(), QString::fromLatin1(reader.told).replace(QStringLiteral("%1"), path).toStdString());
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), hostileLinkEnd(path)) << "the link stays a link";
        EXPECT_EQ(QFileInfo(hostileLinkEnd(path)).isFile(), reader.made);
    }
}

namespace {

// What the save, the automatic backup and a photo put before the cause, in each edition;
// %1 is the file's path.
struct Writer {
    const char* name;
    const char* file; // under the folder that serves as user and data folder
    const char* japanese;
    const char* english;
    // Writes onto the file as the program does; the text it tells.
    std::function<QString(const QString& root, const QString& path)> write;
};

// A design of one piece, as the save and the backup write it.
struct OnePiece {
    std::unique_ptr<Design> design = std::make_unique<Design>();
    std::unique_ptr<DimensionTable> dimensions = std::make_unique<DimensionTable>();
    OnePiece() { makeOnePiece(*design); }
};

QString saveOnto(const QString& root, const QString& path)
{
    OnePiece d;
    auto undo = std::make_unique<UndoHistory>();
    auto defaults = std::make_unique<DefaultMaterialList>();
    QString folder = data(root), fileName, title = QStringLiteral("a");
    int16_t startMode = 2, keepRunning = 0;
    std::array<bool, 3> photos{};
    DesignFileContext c{*d.design, *d.dimensions, *undo, *defaults, folder, fileName, title, startMode, keepRunning,
                        photos, root, shellFileTexts(), DesignFileHooks{}};
    ScriptedPrompts p;
    // The entry is there: the overwrite question, then the failure; the dialog comes back.
    p.answerMessage(Answer::Yes).answerSaveFile(path).answerMessage(Answer::Ok).answerMessage(Answer::Ok);
    p.answerSaveFile(std::nullopt);
    EXPECT_EQ(SaveDesignAs(c), SaveOutcome::NotSaved);
    return p.asked().size() == 5 ? p.asked()[3].text : QStringLiteral("asked %1 questions").arg(p.asked().size());
}

QString backUpOnto(const QString& root, const QString&)
{
    OnePiece d;
    AutoBackup backup(*d.design, *d.dimensions, root, shellFileTexts());
    ScriptedPrompts p;
    p.answerMessage(Answer::Ok);
    backup.tick();
    return p.lastText();
}

QString photographOnto(const QString&, const QString& path)
{
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    return writeSnapshotFile(path, photo).error();
}

const char* const NotWritten = "ディスクに書き込めませんでした。";
const char* const NotWrittenEnglish = "The file could not be written to the disk.";

const Writer Writers[] = {
    {"save", "data/a.dtf", NotWritten, NotWrittenEnglish, saveOnto},
    {"backup", "bkp/bkp.dtf", NotWritten, NotWrittenEnglish, backUpOnto},
    {"photo", "data/img/aimg0.bmp", "写真を保存できませんでした。\n%1", "The picture could not be saved.\n%1", photographOnto},
};

} // namespace

TEST(HostileFiles, EveryWriterLeavesASpecialFileAsItWasAndSaysItIsNoRegularFile)
{
    AppTables application;
    EditionTranslator words;
    QCoreApplication::installTranslator(&words);
    const OnScopeExit uninstall{[&words] { QCoreApplication::removeTranslator(&words); }};
    struct Kind {
        const char* name;
        Hostile kind;
    };
    std::vector<Kind> kinds = {
        {"FIFO", Hostile::Fifo}, {"socket", Hostile::Socket}, {"link to a FIFO", Hostile::LinkToFifo}};
    if (QTemporaryDir probe; devicesCanBeMade(probe.path()))
        kinds.push_back({"link to a device", Hostile::LinkToDevice});
    for (const bool japanese : {true, false}) {
        application.texts = LanguageTexts{};
        if (japanese) {
            application.texts.LanguageCode = QStringLiteral("JP");
        } else {
            application.texts.LanguageIndex = 1;
            ASSERT_TRUE(LoadLanguageUk(QStringLiteral(KURVAST_RESOURCES_DIR), application.texts).ok());
        }
        for (const Writer& writer : Writers) {
            for (const Kind& k : kinds) {
                SCOPED_TRACE(std::string(japanese ? "Japanese, " : "English, ") + writer.name + ", " + k.name);
                QTemporaryDir root;
                const QString path = root.filePath(QString::fromLatin1(writer.file));
                makeHostile(k.kind, path, 0);
                const QString message = QString::fromUtf8(japanese ? writer.japanese : writer.english)
                                            .replace(QStringLiteral("%1"), path);
                const char* const cause = japanese ? "通常のファイルではありません。" : "it is not a regular file.";
                EXPECT_EQ(writer.write(root.path(), path).toStdString(),
                          (message + QLatin1Char('\n') + QString::fromUtf8(cause)).toStdString());
                EXPECT_TRUE(leftAsItWas(k.kind, path, 0));
                const QStringList left =
                    QDir(QFileInfo(path).path()).entryList({QStringLiteral("~kurvast-*")}, QDir::Files | QDir::Hidden);
                EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
            }
        }
    }
}
