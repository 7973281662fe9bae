// The polygon export: every piece as a box of eight vertices and twelve triangles in a
// plain text file "Save.dtf" in the design folder, centred on the design's middle.
// Despite the extension it is not a design file.
#pragma once

#include "platform/result.h"

#include <QByteArray>
#include <QString>

struct Design;

// The box around the pieces that the export measures; the caller keeps it as the
// design's bounds.
struct DesignBox {
    double MaxX = 0, MaxY = 0, MaxZ = 0;
    double MinX = 9999999, MinY = 9999999, MinZ = 9999999;
    double CenterX = 0, CenterY = 0, CenterZ = 0;
};

inline const QString PolygonExportName = QStringLiteral("Save.dtf");

// The export's bytes. `decimalPoint` is the separator of the system's locale, which the
// file has always used. The design is not const: measuring a piece sets a negative
// length to 0.
QByteArray polygonTextBytes(Design& design, DesignBox& box, QChar decimalPoint);

// Writes "Save.dtf" in `designFolder` with the system locale's decimal separator.
Status ExportPolygonText(Design& design, const QString& designFolder, DesignBox& box);
