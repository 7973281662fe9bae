// Conversion between the program's text and the Windows Japanese code page (CP932)
// in which every text file is stored, so files move between Linux and Windows.
#pragma once

#include <QByteArray>
#include <QString>

// A character that CP932 cannot hold becomes "?".
QByteArray toCp932(const QString& text);
// A byte sequence that is not CP932 becomes U+FFFD for each bad byte.
QString fromCp932(const QByteArray& bytes);
