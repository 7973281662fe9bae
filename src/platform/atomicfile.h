// Whole-file reads and the one atomic write through which every file is saved: a
// failed or interrupted write leaves the previous file whole.
#pragma once

#include "result.h"

#include <QByteArray>
#include <QString>

Status writeFileAtomically(const QString& path, const QByteArray& bytes);
Result<QByteArray> readWholeFile(const QString& path);
