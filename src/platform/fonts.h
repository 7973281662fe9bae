// Font substitutions for the Windows font names the windows and printouts use.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The families that stand in for a Windows font name, best first, ending with the name
// itself: "ＭＳ ゴシック" a fixed-pitch Japanese font whose full-width glyphs are two
// columns wide, "ＭＳ Ｐゴシック" a proportional Japanese font, "Arial" Liberation Sans.
QStringList fontFamiliesFor(const QString& windowsName);

// Call once after the application object exists.
void installFontSubstitutions();

// The font `family` at `points`, fractions kept: QFont's own constructor takes a whole
// point size, so 9.75 would become 9.
QFont fontAt(const QString& family, double points);
