// The message and input boxes of the Qt prompts, no larger than the free area of their
// screen, and the text of a message shown in a window's label.
#pragma once

#include "platform/prompts.h"

#include <QPoint>
#include <QString>
#include <optional>

class QLabel;
class QWidget;

// A message box over `parent` titled `title`, as written; its answer. The box shows its
// text (a lone CR breaks a line) wrapped within its edges, a run too long for a line where
// the line is full, with nothing put into the text: what is copied from it and what a
// screen reader gets is the text as written. A box taller than its screen keeps the
// first lines of its text and its last, "…" on a line of its own for those left out,
// and copies what it shows; a reader gets the whole text.
Answer askInMessageBox(const QString& text, const QString& title, MessageButtons buttons, MessageIcon icon,
                       QWidget* parent);
// An input box over `parent` titled `title`, its prompt shown as a message box's text;
// the text typed, nullopt when cancelled. Given a `place`, its frame's corner stands
// there, moved only as far as its frame must be to stand in the free area of its screen.
std::optional<QString> askInInputBox(const QString& prompt, const QString& title, const QString& defaultText,
                                     int maxLength, std::optional<QPoint> place, QWidget* parent);

// A text for a label that shows it wrapped but cannot be selected: "\r\n" and a lone "\r"
// become "\n", as the old message boxes broke lines, and a run of more than 40 characters
// with no place to wrap (a long path) gets an invisible one every 40. The boxes wrap such
// a run without putting anything into their text, which is copied as it is written.
QString messageText(const QString& text);
// Has a screen reader or braille display read `label`, which shows messageText(text),
// as the text itself: without the invisible marks that let a long run wrap, which it
// would give inside a word, and whole where the label shows it cut short; so does a
// tooltip that holds the whole words.
void readAsWritten(QLabel* label, const QString& text);
