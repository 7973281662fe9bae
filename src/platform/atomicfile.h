// Whole-file reads and the one atomic write through which every file is saved: a
// failed or interrupted write leaves the previous file whole.
#pragma once

#include "filecause.h"
#include "result.h"

#include <QByteArray>
#include <QString>

// Writes beside `path` under a temporary name, checks every write, syncs to disk and only
// then renames; on any failure the old file keeps its bytes, and the status holds the
// system's error number and a text that names the file and its cause.
WriteStatus writeFileAtomically(const QString& path, const QByteArray& bytes);

// The bytes of a regular file of at most `limit` bytes. Anything else is refused before a
// byte is read: a FIFO would hold the open until some writer came, a device such as
// /dev/zero never ends. A file that grows past the limit while it is read, or that states
// no size (as those under /proc), is refused once the limit is passed.
Result<QByteArray> readWholeFile(const QString& path, qint64 limit);

// The temporary files of the atomic write all look like "~kurvast-XXXXXX.tmp", a pattern
// that no design file, material file or picture can match.
bool isAtomicWriteTemporary(const QString& fileName);
