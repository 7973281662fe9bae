// Texts shown as they are written. A name, a title, a note or a path from a file, the
// command line or the user may begin like a tag or hold a "&" or a "[*]": Qt would draw
// the first as markup, hide the second as a shortcut mark and the third as a title's
// placeholder.
#pragma once

#include <QString>

class QLabel;
class QWidget;

// `label`, made to show its text as plain text whatever it holds.
QLabel* asWritten(QLabel* label);

// Gives `w` a tooltip that shows `text` as written (Qt takes a tooltip that begins like a
// tag as markup), and that a screen reader reads as written too.
void setToolTipAsWritten(QWidget* w, const QString& text);

// `text` as a window title shows it: Qt hides a "[*]" in a title, and shows one "[*]"
// for two.
QString titleAsWritten(const QString& text);
// Gives `w` the title `text` as written (titleAsWritten).
void setTitleAsWritten(QWidget* w, const QString& text);
// The title `w` shows, as written: its windowTitle() holds it with each "[*]" doubled.
QString writtenTitle(const QWidget& w);

// The words a button or a frame shows for `caption`: "&" marks the next letter as a
// shortcut and "&&" is one "&".
QString withoutShortcutMarks(const QString& caption);
