// The automatic backup: the whole design written every 60 s to "bkp/bkp.dtf" in the
// user folder while a design with a piece is open, deleted when the main window closes
// and offered for restore at the next start when it is still there.
#pragma once

#include "filemessages.h"

#include "platform/result.h"

#include <QString>
#include <QTimer>
#include <set>

struct Design;
struct DimensionTable;

QString backupFilePath(const QString& userFolder);
bool backupExists(const QString& userFolder);

// Writes the backup in the design file's layout; a missing "bkp" folder is created and
// a failed write is tried once more. The previous backup stays whole on failure.
Status writeBackup(const QString& userFolder, const Design& design, const DimensionTable& dimensions);

// The restore at start: copies the backup into the design folder under "bkp.dtf", or the
// first of "bkp1.dtf", "bkp2.dtf", ... that no file there takes (letter case ignored), so
// a design of the user's is never replaced. The copy is written beside its target and
// renamed, so a failed copy loses nothing. Returns the name used, which the caller then
// opens.
Result<QString> restoreBackup(const QString& userFolder, const QString& designFolder);

// Deletes the backup; a missing backup is no failure.
Status deleteBackup(const QString& userFolder);

// The main window's 60 s backup timer. A failure is told once per kind of failure
// until a backup succeeds again, not every minute, and a tick that comes while a
// backup is still being written (a message box runs its own event loop) is dropped.
class AutoBackup {
public:
    static constexpr int IntervalMs = 60000;

    AutoBackup(const Design& design, const DimensionTable& dimensions, QString userFolder, FileTexts texts);
    void start() { timer_.start(); }
    void stop() { timer_.stop(); }
    bool isActive() const { return timer_.isActive(); }

    // One timer event: writes the backup when the design has a current piece.
    void tick();

private:
    const Design& design_;
    const DimensionTable& dimensions_;
    QString userFolder_;
    FileTexts texts_;
    QTimer timer_;
    bool writing_ = false;
    std::set<QString> reported_; // failure texts told since the last good backup
};
