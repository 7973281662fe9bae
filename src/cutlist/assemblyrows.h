// The parts-list rows of the assembly drawing as the preview and the printout write
// them: the material name in 8 columns, the length and the count right-aligned, and the
// row number of the printout.
#pragma once

#include "cutlist/partslist.h"

#include <QString>
#include <array>

// The six texts of the assembly drawing, elements 1..6 (0 unused): title, work-name
// caption, date caption, material heading, count heading, length heading.
using PreviewTextTable = std::array<QString, 7>;
PreviewTextTable previewTexts();

// The material's name padded with blanks or cut to exactly 8 characters.
QString nameField(const QString& name);
// `text` right-aligned in `width` characters; a longer text is kept whole.
QString rightAligned(const QString& text, int width);
// The width of the length field: 4, or the longest length text of the list, so a length
// such as 455.5 or 12000 keeps all its digits and the column stays straight.
int lengthFieldWidth(const PartsListTable& parts);
// The row's length right-aligned in `width` characters followed by "mm ".
QString lengthField(const PartsListTable& parts, int row, int width);
// The preview's row label: name, length and count with the count's unit.
QString previewRowText(const Design& design, const PartsListTable& parts, int row, int lengthWidth);
// The printout's row number through AlignRight: a field of 4 columns, widened in the
// Japanese edition (two columns a full-width digit) so row 123 keeps its three digits.
QString printRowNumber(int row, bool japanese);
// " YYYY/MM/DD HH:MM" of now, as the windows and their printouts date what they show.
QString drawingDate();
