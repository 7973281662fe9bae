// Copying designs with their snapshot bitmaps from an old data folder into another:
// the work of the data copy dialog, without the window.
#pragma once

#include "platform/result.h"

#include <QString>
#include <QStringList>

struct CopyRunResult {
    int copies = 0;       // designs copied where the destination had none (or every one when replacing)
    int overwrites = 0;   // designs that replaced an older file of the destination
    QStringList failures; // what could not be copied, one text each
};

// True when both texts name one existing folder, links and "/./" resolved.
bool isSameFolder(const QString& a, const QString& b);

// Copies the designs `names` (file names in `source`) into `destination`, each with its
// snapshots "<title>img0.bmp".."<title>img7.bmp" found beside it and in its "img"
// folder. With `newerOnly`, a design the destination already holds is replaced only by
// a newer one. Every file goes through a temporary file and keeps its date; a failed
// copy leaves the destination's file whole, is listed and not counted, and the run goes
// on with the next design.
CopyRunResult copyDesigns(const QString& source, const QString& destination, const QStringList& names, bool newerOnly);

// Copies one regular file of at most `limit` bytes, replacing `to` only once the copy is
// complete, and gives it the date of `from`.
Status copyFileKeepingDate(const QString& from, const QString& to, qint64 limit);

// The message that reports a run.
QString copyRunMessage(const CopyRunResult& result);
// The message that refuses a run whose source is its destination.
QString sameFolderMessage();
