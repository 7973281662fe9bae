// The polygon export: every piece as a box of eight vertices and twelve triangles in a
// plain text file "Save.dtf" in the design folder, centred on the design's middle.
// Despite the extension it is not a design file.
#pragma once

#include "model/design.h"

#include "platform/result.h"

#include <QByteArray>
#include <QString>

// `box` receives the box around the pieces that the export measures; the caller keeps
// it as the design's bounds.

inline const QString PolygonExportName = QStringLiteral("Save.dtf");

// The export's bytes. `decimalPoint` is the separator of the system's locale, which the
// file has always used. The design is not const: measuring a piece sets a negative
// length to 0.
QByteArray polygonTextBytes(Design& design, DesignBox& box, QChar decimalPoint);

// Writes "Save.dtf" in `designFolder` with the system locale's decimal separator.
Status ExportPolygonText(Design& design, const QString& designFolder, DesignBox& box);
