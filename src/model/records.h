// The records of a design: pieces, materials, piece geometry and dimension lines. Field
// widths are those of the design file and of the undo comparison.
#pragma once

#include "capacities.h"

#include <QString>
#include <array>
#include <cstdint>

// Flags are 16-bit with -1 for true, as the design file and older code expect.
constexpr int16_t FlagTrue = -1;
constexpr int16_t FlagFalse = 0;

struct PieceRecord {
    double X = 0;      // left edge, mm, growing to the right
    double Y = 0;      // top edge in the front view, growing downwards
    double Z = 0;      // back edge in the top view, growing towards the front
    double Angle = 0;  // degrees; not saved
    double Spare = 0;
    float Length = 0;  // mm
    int16_t Orientation = 0;   // 1..6
    int16_t MaterialIndex = 0; // into DesignMaterials
    int16_t Shown = 0;         // piece list check box; only shown pieces get a 3D mesh
    int16_t Deleted = 0;       // always 0 for a live piece
    int16_t Selected = 0;      // -1 selected
    int16_t PartsRow = 0;      // parts-list row and colour number
    int16_t Spare2 = 0;
    std::array<double, 9> Corners{}; // elements 1..8 are used
    int16_t OverlapMark = 0;   // 0 none, 1 coincides with another piece, 2 zero length
    int16_t SortMark = 0;      // -1 on the current piece while the parts list sorts
};

// Whether the piece is selected. The program only ever stores FlagTrue or FlagFalse in
// Selected; every test of it goes through here.
inline bool isSelected(const PieceRecord& p) { return p.Selected == FlagTrue; }

struct MaterialRecord {
    double Width = 0;       // mm
    double Thickness = 0;   // mm
    double StockLength = 0; // mm
    double UnitPrice = 0;   // yen per stock length
    QString Name;           // "******DEL" marks a deleted entry
    QString Type;           // "1" 1x, "2" 2x, "3" plywood
};

inline const QString DeletedMaterialName = QStringLiteral("******DEL");

struct PieceGeometry {
    double Depth = 0;      // along Z
    double SideHeight = 0; // along Y, as the side view sees it
    double Height = 0;     // along Y
    double TopWidth = 0;   // along X in the top view
    double SideWidth = 0;  // along Z, as the side view sees it
    double FrontWidth = 0; // along X in the front view
    // Blocks 1..4 of corner values, elements 1..8 used; index 0 of both is unused.
    std::array<std::array<double, 9>, 5> CornerBlocks{};
};

struct PointHV {
    double h = 0;
    double v = 0;
};

struct DimensionLine {
    int16_t Stage = 0;
    PointHV LineStart, LineEnd;     // the ends of the drawn line
    PointHV AnchorStart, AnchorEnd; // the two measured corner points
    double Value = 0;               // whole mm; 999 for a note; 0 = deleted
    PointHV LabelPos;
    QString Axis;                   // "X", "Y" or the note's text
    int16_t ViewCode = 0;           // 1 front, 2 top, 3 side, 0 note
};

// The dimension lines and notes of the open design. The main window keeps one for as
// long as it lives; records 1..DimensionCount are in use (entry 0 is unused) and a
// record whose Value is 0 has been deleted. The dimension drawing edits it, the design
// file stores it.
struct DimensionTable {
    std::array<DimensionLine, Capacity::DimensionLines + 1> DimensionLines{};
    int32_t DimensionCount = 0;
    int32_t CurrentDimension = 0;
};
