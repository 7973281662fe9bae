// Font substitutions for the Windows font names the windows and printouts use, and the
// sizes of the windows' fonts.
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

// The windows are laid out in the pixels of a 96-dpi screen (15 twips to a pixel), and
// their templates give their font sizes in points at that resolution. A font given in
// points grows with the desktop's text setting while the controls keep their size (at
// 120 dpi and one device pixel to a pixel, 9 points are 15 pixels, not 12), and the words
// no longer fit: what a window shows takes the pixels its points have at 96 dpi. Paper
// has a resolution of its own; printouts keep their points.

// The pixels of `points` at 96 dpi, rounded to whole ones as the fonts are drawn there
// (8.25, 9.75, 11.25 and 14.25 points are 11, 13, 15 and 19 pixels).
int windowPixels(double points);
// The font `family` at `points` of a window.
QFont windowFont(const QString& family, double points);

// Lets the whole application draw as at 96 dpi in its pixels, whatever dpi the desktop
// sets its text at: the style's sizes (a check box's square, a button's margins) follow
// 96 dpi (Qt::AA_Use96Dpi, which leaves a font given in points at the screen's dpi), and
// the desktop's font goes to the pixels its size has at 96 dpi; it is the font of Qt's
// own boxes and dialogs and of the controls that take none of their window (those under
// a frame drawn by a style sheet). Call once after the application object exists.
void useWindowPixels();
