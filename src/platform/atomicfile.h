// Whole-file reads and the one atomic write through which every file is saved: a
// failed or interrupted write leaves the previous file whole.
#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

// Writes beside `path` under a temporary name, checks every write, syncs to disk and only
// then renames; on any failure the old file keeps its bytes and the error says why.
Status writeFileAtomically(const QString& path, const QByteArray& bytes);
Result<QByteArray> readWholeFile(const QString& path);

// The temporary files of the atomic write all look like "~kurvast-XXXXXX.tmp", a pattern
// that no design file, material file or picture can match.
bool isAtomicWriteTemporary(const QString& fileName);
