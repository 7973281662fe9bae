// Reader and writer of "app.sys".
#include "settings.h"

#include "shell/common/appstate.h"

#include "model/capacities.h"

#include "platform/atomicfile.h"
#include "platform/folders.h"
#include "platform/prompts.h"
#include "platform/textfile.h"

#include <QFileInfo>

namespace {

const QString SystemPathKey = QStringLiteral("#system path");
const QString TextureKey = QStringLiteral("#texture_on");

QString settingsPath(const QString& userFolder) { return userFolder + QStringLiteral("/app.sys"); }
QString defaultDesignFolder(const QString& userFolder) { return userFolder + QStringLiteral("/data"); }

enum class ReadEnd { Done, PastEnd, Failed, Unreadable };

ReadEnd readFullForm(const QByteArray& bytes, SettingsValues& values)
{
    ItemReader reader(bytes);
    while (!reader.atEnd()) {
        Result<QString> key = reader.text();
        if (!key)
            return ReadEnd::Failed;
        if (key.value() == SystemPathKey) {
            if (reader.atEnd())
                return ReadEnd::PastEnd;
            Result<int16_t> count = reader.int16();
            if (!count)
                return ReadEnd::Failed;
            for (int i = 0; i < count.value(); ++i) {
                if (reader.atEnd())
                    return ReadEnd::PastEnd;
                Result<QString> folder = reader.text();
                if (!folder)
                    return ReadEnd::Failed;
                // Longer than any path the system takes: no folder, and a message naming it
                // would hold its box for seconds. The default folder stands in for it.
                if (isOverlongPath(folder.value()))
                    return ReadEnd::Unreadable;
                values.DesignFolder = folder.value();
            }
        } else if (key.value() == TextureKey) {
            if (reader.atEnd())
                return ReadEnd::PastEnd;
            Result<int16_t> check = reader.int16();
            // A check box holds 0, 1 or 2 (greyed); any other value is refused.
            if (!check || check.value() < 0 || check.value() > 2)
                return ReadEnd::Failed;
            values.TextureCheck = check.value();
        }
    }
    return ReadEnd::Done;
}

ReadEnd readFile(const QString& userFolder, SettingsValues& values)
{
    Result<QByteArray> bytes = readWholeFile(settingsPath(userFolder), FileLimit::Settings);
    if (!bytes)
        return ReadEnd::Unreadable;
    return readFullForm(bytes.value(), values);
}

// Asked when there is no settings file, as at the first start after installing.
bool askForMigration()
{
    const Answer a = isJapaneseMode()
                         ? prompts().message(QStringLiteral("旧バージョンのデータをMyDocumentフォルダの下に移行します。"), {},
                                             MessageButtons::YesNo)
                         : prompts().message(uiText(167, {}), uiText(113, {}), MessageButtons::YesNo);
    return a == Answer::Yes;
}

} // namespace

bool readSettingsBytes(const QByteArray& bytes, SettingsValues& values) { return readFullForm(bytes, values) == ReadEnd::Done; }

Status SaveSettings(const QString& userFolder, int16_t textureCheck)
{
    RecordWriter w;
    w.plainLine(SystemPathKey);
    w.plainLine(QStringLiteral("1"));
    w.text(defaultDesignFolder(userFolder)).endLine();
    w.plainLine(TextureKey);
    w.plainLine(QString(), textureCheck);
    Result<QByteArray> bytes = w.bytes();
    if (!bytes)
        return Status::from(bytes);
    return writeFileAtomically(settingsPath(userFolder), bytes.value());
}

void LoadSettings(const QString& userFolder, SettingsValues& values, const std::function<void()>& showDataCopy)
{
    const QString path = settingsPath(userFolder);
    bool rewritten = false;
    // Only a file missing at the end of its links is a first start: a chain of links that
    // loops is a settings file that cannot be read, told by the default design folder.
    if (isMissingFile(path)) {
        if (askForMigration() && showDataCopy)
            showDataCopy();
        (void)SaveSettings(userFolder, values.TextureCheck);
        rewritten = true;
    } else {
        // The first item alone tells the one-line form, which the design browser writes.
        Result<QByteArray> bytes = readWholeFile(path, FileLimit::Settings);
        if (bytes) {
            ItemReader reader(bytes.value());
            Result<QString> first = reader.text();
            // A folder past the system's length names none: the default stands in for it
            // here too, as the rewrite below may fail and leave the file as it is.
            if (first)
                values.DesignFolder = isOverlongPath(first.value()) ? defaultDesignFolder(userFolder) : first.value();
            if (!first || !first.value().startsWith(QLatin1Char('#'))) {
                (void)SaveSettings(userFolder, values.TextureCheck);
                rewritten = true;
            }
        }
    }
    ReadEnd end = readFile(userFolder, values);
    // A file cut short is written anew once; should that write fail, the next read
    // would fail the same way, so there is no second attempt.
    if (end == ReadEnd::PastEnd && !rewritten) {
        (void)SaveSettings(userFolder, values.TextureCheck);
        end = readFile(userFolder, values);
    }
    if (end == ReadEnd::Unreadable)
        values.DesignFolder = defaultDesignFolder(userFolder);
}

bool FolderExists(const QString& path) { return !path.isEmpty() && QFileInfo(path).isDir(); }
