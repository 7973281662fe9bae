// Conversion between the program's text and the Windows Japanese code page (CP932)
// in which every text file is stored, so files move between Linux and Windows.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A character that CP932 cannot hold becomes "?"; each such character is appended to
// `unheld` when given.
QByteArray toCp932(const QString& text, QStringList* unheld = nullptr);
// A byte sequence that is not CP932 becomes U+FFFD for each bad byte.
QString fromCp932(const QByteArray& bytes);
