// Right-aligning a value in a field of fixed-pitch columns, as the cost tables and the
// assembly drawing's parts list line up their numbers.
#pragma once

#include <QString>

// Other languages: the last n - 1 characters of n - 1 blanks followed by `text`.
// Japanese (`japanese`): n blanks followed by `text` in full-width forms (the blank as
// U+3000, half-width katakana as full-width), cut to its last n / 2 characters (halves
// to even), so the field is n half-width columns wide for an even n. A longer text loses
// its leftmost characters.
QString AlignRight(const QString& text, int n, bool japanese);

// `text` with every half-width character in its full-width form.
QString toFullWidth(const QString& text);
