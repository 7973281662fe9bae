// Save, return to the menu, unload and open of the main window.
#include "filecommands.h"

#include "backup.h"
#include "filelisting.h"

#include "model/design.h"
#include "model/materialfile.h"
#include "model/undo.h"

#include "platform/atomicfile.h"
#include "platform/prompts.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

const QString DesignExtension = QStringLiteral(".dtf");

Answer ask(const DesignFileContext& c, const QString& japanese, int prompt, int title, MessageButtons buttons)
{
    const MessageTexts t = chooseTexts(c.texts, japanese, prompt, title);
    return prompts().message(t.text, t.title, buttons);
}

// A failure told as it stands, under the edition's default title.
void tell(const QString& text) { prompts().message(text); }

QString designPath(const DesignFileContext& c) { return QDir(c.DesignFolder).filePath(c.DesignFileName); }

// The chosen path split into folder and name with the extension. The path keeps its
// letter case: Linux file names are case-sensitive.
void takeChosenPath(DesignFileContext& c, QString path, QString& name)
{
    path = path.trimmed();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        c.DesignFolder = path.left(slash);
    name = withDesignExtension(path.mid(slash + 1));
}

// Asks for the questions of one showing of the save dialog; true when `name` may be written.
bool nameAccepted(DesignFileContext& c, const QString& name)
{
    if (name.size() <= DesignExtension.size()) {
        ask(c, QStringLiteral("ファイル名が正しくありません。"), 186, 219, MessageButtons::Ok);
        return false;
    }
    if (!isPortableFileName(name)) {
        tell(writeFailureText(c.texts, WriteFailure::BadName));
        return false;
    }
    const QFileInfo existing(QDir(c.DesignFolder).filePath(name));
    // A folder cannot be overwritten: the overwrite question would only lead to a failed write.
    if (existing.isDir()) {
        ask(c, QStringLiteral("この名前はフォルダです。別の名前を指定してください。"), 165, 219, MessageButtons::Ok);
        return false;
    }
    if (existing.exists()) {
        MessageTexts t = chooseTexts(c.texts, QStringLiteral("すでに同じ名前の作品が登録されています。上書きしてよろしいですか?"), 285, 219);
        if (c.texts.japanese())
            t.title = QStringLiteral("注意メッセージ");
        return prompts().message(t.text, t.title, MessageButtons::OkCancel, MessageIcon::Information) == Answer::Ok;
    }
    return true;
}

// Photo 0 is taken into its buffer when it never was: it colours the pieces by part,
// which may reorder them, so it comes before the design file is written.
void takeMissingSnapshot(DesignFileContext& c)
{
    if (!c.PhotoTaken[0] && c.hooks.takeFirstSnapshot)
        if (Status s = c.hooks.takeFirstSnapshot(); !s)
            tell(s.error());
}

// Every snapshot taken is stored beside the written design file. The first failure
// skips the rest.
Status storeSnapshots(DesignFileContext& c)
{
    // The "img" folder is made here, so a design's first save needs no second try.
    if (QDir folder(c.DesignFolder); folder.exists())
        folder.mkdir(QStringLiteral("img"));
    if (!c.hooks.saveSnapshot)
        return {};
    for (int k = 0; k < 3; ++k)
        if (k == 0 || c.PhotoTaken[k])
            if (Status s = c.hooks.saveSnapshot(k); !s)
                return s;
    return {};
}

void call(const std::function<void()>& hook)
{
    if (hook)
        hook();
}

void showSnapshots(DesignFileContext& c)
{
    for (int k = 0; k < 3; ++k) {
        const QString file = findPhotoFile(c.DesignFolder, c.DesignTitle, k);
        c.PhotoTaken[k] = !file.isEmpty();
        if (c.photoBuffers)
            (*c.photoBuffers)[static_cast<size_t>(k)] = readSnapshotPicture(file);
        if (c.hooks.showSnapshot)
            c.hooks.showSnapshot(k, file);
    }
}

// The version gate; false (after telling why) when the file must not be read.
bool passesVersionGate(DesignFileContext& c)
{
    const Result<bool> newer = IsNewerFormatFile(c);
    if (!newer)
        tell(newer.error());
    else if (newer.value())
        ask(c, QStringLiteral("このデータは最新のバージョンでしか編集できません。読み込みを中止します。"), 201, 102, MessageButtons::Ok);
    return newer.ok() && !newer.value();
}

// Puts a file that has been read whole into the design, the piece list and the
// snapshot thumbnails.
void applyRead(DesignFileContext& c, const LoadedDesign& loaded)
{
    if (c.hooks.setDesignReady)
        c.hooks.setDesignReady(false);
    applyLoadedDesign(loaded, c.design, c.dimensions);
    // Untagged and "V105" files name the default materials; they are in place before
    // the piece list shows their names.
    if (c.design.DesignMaterialCount == 0)
        if (const Status s = LoadMaterialFile(c.design, c.userFolder); !s)
            tell(s.error());
    call(c.hooks.refreshPieceList);
    if (c.hooks.setDesignReady)
        c.hooks.setDesignReady(true);
    if (c.ownDesignFile)
        *c.ownDesignFile = designPath(c);
    showSnapshots(c);
    // The design opens as read; the user learns now, not after a save, which of its
    // texts that save changes.
    if (!loaded.undecodedLines.empty())
        prompts().message(undecodedLinesText(designPath(c), loaded.undecodedLines), {}, MessageButtons::Ok,
                          MessageIcon::Warning);
}

QString withoutDesignExtension(const QString& title)
{
    return title.endsWith(DesignExtension, Qt::CaseInsensitive) ? title.chopped(DesignExtension.size()) : title;
}

} // namespace

QString snapshotPath(const QString& designFolder, const QString& title, int k)
{
    return designFolder + QStringLiteral("/img/") + title + QStringLiteral("img") + QString::number(k) + QStringLiteral(".bmp");
}

QString photoWritePath(const QString& designFolder, const QString& title, int k)
{
    const QString existing = findPhotoFile(designFolder, title, k);
    return existing.isEmpty() ? snapshotPath(designFolder, title, k) : existing;
}

bool photosAreOwnedBy(const QString& designFolder, const QString& title, const QString& ownDesignFile)
{
    const QString designName = title + DesignExtension;
    const QString own = QFileInfo(ownDesignFile).canonicalFilePath();
    bool another = false;
    for (const QString& entry : QDir(designFolder).entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        if (entry.compare(designName, Qt::CaseInsensitive) != 0)
            continue;
        if (!own.isEmpty() && QFileInfo(QDir(designFolder).filePath(entry)).canonicalFilePath() == own)
            return true;
        another = true;
    }
    return !another;
}

QImage readSnapshotPicture(const QString& path)
{
    if (path.isEmpty())
        return {};
    // Read through the file reader, not QImage's own: that would wait for ever on a FIFO.
    const Result<QByteArray> bytes = readWholeFile(path, FileLimit::Photo);
    return bytes ? QImage::fromData(bytes.value()) : QImage();
}

QString withDesignExtension(const QString& name)
{
    return name.endsWith(DesignExtension, Qt::CaseInsensitive) ? name : name + DesignExtension;
}

SaveOutcome SaveDesignAs(DesignFileContext& c)
{
    if (ask(c, QStringLiteral("現在の作業を保存しますか？"), 183, 219, MessageButtons::YesNo) != Answer::Yes)
        return SaveOutcome::Declined;
    // A text the format cannot hold would fail at the end; say so before any dialog.
    const Result<QByteArray> bytes = designFileBytes(c.design, c.dimensions);
    if (!bytes) {
        tell(bytes.error());
        return SaveOutcome::NotSaved;
    }
    // A character typed or pasted that the code page cannot hold is written as "?": the
    // user may save so or go back and change the text.
    if (const QStringList unheld = charactersTheDesignFileCannotHold(c.design, c.dimensions); !unheld.isEmpty())
        if (prompts().message(unheldCharactersQuestion(unheld), {}, MessageButtons::OkCancel, MessageIcon::Warning) != Answer::Ok)
            return SaveOutcome::NotSaved;
    // The Japanese edition carries no language table; its title is text 219's Japanese.
    const QString dialogTitle = c.texts.japanese() ? QStringLiteral("保管") : c.texts.table(219);
    for (;;) {
        const std::optional<QString> chosen =
            prompts().saveFileName(dialogTitle, c.DesignFolder, c.DesignTitle, QStringLiteral("*.dtf"));
        if (!chosen)
            return SaveOutcome::NotSaved;
        QString name;
        takeChosenPath(c, *chosen, name);
        if (!nameAccepted(c, name))
            continue;
        c.DesignTitle = name.chopped(DesignExtension.size());
        takeMissingSnapshot(c);
        // The snapshot may reorder the pieces, which leaves the file's size as it was.
        const QString file = QDir(c.DesignFolder).filePath(name);
        if (const WriteStatus written = writeDesignFile(file, c.design, c.dimensions); !written) {
            tell(writeFailureMessage(c.texts, written, c.DesignFolder, bytes.value().size()));
            continue;
        }
        if (c.ownDesignFile)
            *c.ownDesignFile = file;
        if (const Status snapshots = storeSnapshots(c); !snapshots)
            tell(snapshots.error());
        return SaveOutcome::Saved;
    }
}

void saveButtonClicked(DesignFileContext& c)
{
    if (c.design.PieceCount == 0) {
        ask(c, QStringLiteral("保存するものがありません。"), 164, 219, MessageButtons::Ok);
        return;
    }
    SaveDesignAs(c);
}

bool ReturnToMenu(DesignFileContext& c)
{
    if (ask(c, QStringLiteral("メインメニューに戻リますか?"), 182, 185, MessageButtons::YesNo) != Answer::Yes)
        return false;
    SaveDesignAs(c);
    c.DesignFileName.clear();
    c.DesignTitle.clear();
    c.design.PieceCount = 0;
    c.design.CurrentPiece = 0;
    c.design.DesignMaterialCount = 0;
    c.defaults.DefaultMaterialLast = 0;
    c.dimensions.CurrentDimension = 0;
    c.dimensions.DimensionCount = 0;
    c.KeepRunning = -1;
    return true;
}

void unloadMainWindow(DesignFileContext& c)
{
    if (c.autoBackup)
        c.autoBackup->stop();
    call(c.hooks.quitEngine3D);
    if (!c.DesignFileName.isEmpty())
        SaveDesignAs(c);
    c.DesignFileName.clear();
    c.StartMode = 0;
    (void)deleteBackup(c.userFolder); // a backup that cannot be deleted is offered at the next start
    call(c.hooks.restoreStartWindow);
}

Result<bool> IsNewerFormatFile(DesignFileContext& c)
{
    if (c.DesignTitle.isEmpty())
        return false;
    c.DesignFileName = withDesignExtension(c.DesignFileName);
    const Result<QString> first = readFirstItem(designPath(c));
    if (!first)
        return Result<bool>::failure(first.error());
    return isNewerFormatTag(first.value());
}

Status LoadDesign(DesignFileContext& c)
{
    if (c.DesignTitle.isEmpty())
        return {};
    c.DesignFileName = withDesignExtension(c.DesignFileName);
    const Result<LoadedDesign> loaded = readDesignFile(designPath(c));
    if (!loaded)
        return Status::failure(loaded.error());
    applyRead(c, loaded.value());
    return {};
}

void loadButtonClicked(DesignFileContext& c)
{
    if (!c.hooks.showDesignBrowser || !c.hooks.showDesignBrowser())
        return;
    if (c.DesignFileName.isEmpty() || c.DesignTitle.isEmpty() || !passesVersionGate(c))
        return;
    // The whole file is read and checked before the open design is touched.
    const Result<LoadedDesign> loaded = readDesignFile(designPath(c));
    if (!loaded) {
        tell(loaded.error());
        return;
    }
    call(c.hooks.quitEngine3D);
    call(c.hooks.clearDimensionControls);
    c.dimensions.DimensionCount = 0;
    std::fill(c.PhotoTaken.begin(), c.PhotoTaken.end(), false);
    c.DesignTitle = withoutDesignExtension(c.DesignTitle);
    applyRead(c, loaded.value());
    call(c.hooks.designOpened);
    StartUndoHistory(c.design, c.undo);
    call(c.hooks.restartScene3D);
    call(c.hooks.check3Click);
}
