// What one orthographic view shows, as plain data: the retained drawing surface (grid
// and piece outlines, kept until the view is cleared), the piece images, the
// overall-size marks, the measuring ruler, the drag ghost and the title. Positions are
// model millimetres of the view.
#pragma once

#include "model/capacities.h"

#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

enum class ViewId { Front, Top };

// Colours as the program stores them: 24-bit RGB, red in the low byte.
constexpr uint32_t rgbColour(int r, int g, int b)
{
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16);
}

// The grid as drawn by the last clear: lines every Step mm from 0 while at most the
// extents; horizontal lines run from x 0 to RightEdge, vertical ones from y 0 to
// BottomEdge.
struct GridSpec {
    int Step = 0;
    float HorizontalExtent = 0; // the last vertical line lies at or below this x
    float VerticalExtent = 0;   // the last horizontal line lies at or below this y
    double RightEdge = 0;
    double BottomEdge = 0;
};

// One figure drawn on the surface: an unfilled rectangle from Points[0] to Points[1],
// or a closed outline through the four points.
struct SurfaceFigure {
    enum class Kind { Box, Outline };
    Kind kind = Kind::Box;
    std::array<QPointF, 4> Points{};
    uint32_t Colour = 0;
};

struct RetainedSurface {
    std::optional<GridSpec> Grid;
    std::vector<SurfaceFigure> Figures; // in drawing order: later ones cover earlier ones
    uint32_t Clears = 0;                // counts the clears, so a drawer can tell what is still there

    void clear()
    {
        Grid.reset();
        Figures.clear();
        ++Clears;
    }
};

// Which wood-grain picture an image shows.
enum class Grain { None, X, Y, Z };

// The image of one piece (T_PIC(n) or F_PIC(n)): a grain picture stretched over the
// piece's extents. Hidden images keep their last picture and place.
struct PieceImage {
    bool Visible = false;
    Grain Picture = Grain::None;
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

struct MarkLine {
    bool Visible = false;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct MarkLabel {
    bool Visible = false;
    double Left = 0, Top = 0;
    QString Caption;
};

// An overall-size mark: Lines[1] is the dimension line, Lines[0] and Lines[2] its end
// ticks (ScaleX_LINE(0..2) with ScaleX_Lbl, and so on).
struct SizeMark {
    std::array<MarkLine, 3> Lines;
    MarkLabel Label;
    int LabelWidthTwips = 0;
    int LabelHeightTwips = 195;
};

// The measuring ruler: the first pair (laid through the current piece's corner by the
// Shift key), the second pair following the pointer, and the distance label.
// Top view: FirstVertical LineZ, FirstHorizontal LineX, SecondVertical LineZs,
// SecondHorizontal LineXs, Label LINE_LBL1. Front view: LineY, LineZ_y, LineZs_y, LineYs,
// LINE_LBL_y1.
struct RulerLines {
    MarkLine FirstVertical, FirstHorizontal, SecondVertical, SecondHorizontal;
    MarkLabel Label;
};

// A filled rectangle showing where a dragged piece would go (WRK_SHP, WRK_SHP_Y).
struct GhostShape {
    bool Visible = false;
    double Left = 0, Top = 0, Width = 0, Height = 0;
    uint32_t Colour = rgbColour(0xDD, 0xF3, 0xA3);
    uint32_t Border = 0;
};

// What a drag shows beside the ghost: the guide lines through the piece's place at the
// mouse-down (F_LineX and F_LineY, T_LineX and T_LineY), the moved distance (Ido_lbl_F,
// Ido_lbl_T, white text without background) and, while an end is pulled, the length
// next to the pointer (LBL_LEN, LBL_LEN_T).
struct DragMarks {
    MarkLine LineX, LineY;
    MarkLabel Distance;
    MarkLabel Length;
};

struct ViewScene {
    RetainedSurface Surface;
    std::array<PieceImage, Capacity::Pieces + 1> Images{};
    // Front view: Marks[0] width (ScaleX), Marks[1] height (ScaleY). Top view: Marks[0]
    // depth (ScaleZ); Marks[1] is unused there.
    std::array<SizeMark, 2> Marks;
    int MarkCount = 0;
    RulerLines Ruler;
    GhostShape Ghost;
    DragMarks Drag;
    // The title label (Title_F, Title_T): its left edge in mm; its top stays at the
    // view's top.
    double TitleLeft = 0;
};
