// The steps of a drag in the front and top views as plain functions: the grid rounding,
// the catch tolerance, the end zones of a piece image, the move step with its corner
// snap and axis hold, and the stretch step that keeps a length between 30 mm and the
// stock length. Callers pass what a step reads and apply what it returns.
#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <span>

// The grid rounding (grid_hosei): with snapping on, the grid line at or below v;
// otherwise v rounded to the whole mm, a half upwards. A step below 1 counts as
// snapping off, so no division by zero can happen.
struct GridRule {
    bool Snap = false;
    int Size = 50;
    double operator()(double v) const;
};

// The reach of corner snapping and of the axis hold, in whole mm: 28 / scale × 3
// rounded halves to even, about 84 screen units at every zoom (28 at scale 3).
int snapTolerance(double viewScale);

// The width of each end zone of an image whose extent along the piece is `extent` mm:
// (extent / 2) / (10 + scale / 10) rounded halves to even. Always under half the extent.
int endZoneWidth(double extent, double viewScale);

// DragMode values.
namespace DragModes {
constexpr int16_t None = 0, RightEnd = 1, LeftEnd = 2, BottomEnd = 3, TopEnd = 4, Move = 5;
}

// The zone of the current piece's image under the pointer (x, y in mm from the image's
// top-left corner; width and height the image's), as a DragMode. The front view pulls
// pieces lying along X by their left and right ends and upright ones (3, 6) by their top
// and bottom ends, and only moves pieces seen end-on (2, 5). The top view pulls pieces
// along X or Z and only moves upright ones. An orientation outside 1..6 has no zone (0).
int16_t frontViewZone(int16_t orientation, float x, float y, double width, double height, double viewScale);
int16_t topViewZone(int16_t orientation, float x, float y, double width, double height, double viewScale);

// Another piece's rectangle in one view, mm. Its corners are taken in the order
// top-left, bottom-left, top-right, bottom-right.
struct PieceBox {
    double Left = 0, Top = 0, Width = 0, Height = 0;
};

// Whether a point near a corner is caught, per corner in that order: every window is
// open on its low sides and closed on its right side; these flags say whether the
// bottom side is closed as well. The views have always differed here.
using CatchBounds = std::array<bool, 4>;
inline constexpr CatchBounds FrontMoveBounds{false, true, false, false};
inline constexpr CatchBounds TopMoveBounds{true, true, true, true};
inline constexpr CatchBounds StretchBounds{true, true, false, false};

// The rectangle that a move would drop the piece into (FrontGhost, TopGhost): top is Y
// in the front view and Z in the top view.
struct GhostRecord {
    int16_t snapped = 0; // -1 when the step snapped to a corner or held an axis
    float top = 0, left = 0, width = 0, height = 0;
};

// What the mouse-down recorded: the pointer on the image in whole mm, and the piece's
// X, its Y (front view) or Z (top view), and its length.
struct DragStartRecord {
    int16_t x0 = 0, y0 = 0;
    double X0 = 0, V0 = 0, L0 = 0;
};

struct MoveInput {
    float ImageLeft = 0, ImageTop = 0; // the image stays where the piece stood at mouse-down
    float X = 0, Y = 0;                // pointer on the image, mm
    DragStartRecord Start;
    double Width = 0, Height = 0;      // the dragged piece in this view
    int Tolerance = 28;
    bool AxisHold = true;              // off while Shift alone is held
    CatchBounds Bounds = FrontMoveBounds;
    GridRule Grid;
};

struct MoveResult {
    GhostRecord Ghost;
    // The other pieces scanned, which get corner markers: all of them, or those up to
    // and including the one caught.
    size_t Scanned = 0;
    double LabelLeft = 0, LabelTop = 0; // the distance label, 2t right of and above the candidate
    double Dx = 0, Dv = 0;              // the distances the label shows
};

// One move step. The candidate is the start position shifted by the pointer's travel;
// the first other piece (then the first candidate corner, then that piece's first
// corner) within the tolerance places the ghost on it; otherwise a candidate within the
// tolerance of its start row or column is held there; every placement is grid-rounded.
MoveResult moveStep(const MoveInput& in, std::span<const PieceBox> others);

struct StretchInput {
    int16_t Mode = DragModes::RightEnd; // 1..4
    float X = 0, Y = 0;                 // pointer on the image, mm
    DragStartRecord Start;
    float ImageLeft = 0, ImageTop = 0, ImageWidth = 0, ImageHeight = 0;
    float StockLength = 1820;
    int Tolerance = 28;
    GridRule Grid;
};

struct StretchResult {
    double Edge = 0;      // the new left edge (ends 1, 2) or top edge (ends 3, 4)
    float Length = 0;     // the piece's new length, 30 mm to the stock length
    double Unlimited = 0; // the length before those limits
    bool Caught = false;  // the pulled end went to another piece's corner
    size_t Scanned = 0;   // as in MoveResult
    double GhostLeft = 0, GhostTop = 0, GhostWidth = 0, GhostHeight = 0; // the new extent
};

// One stretch step. Pulling the left or top end moves that edge with the pointer and
// keeps the far end; pulling the right or bottom end keeps the edge. The result does not
// depend on the path of the pointer, only on where it is.
StretchResult stretchStep(const StretchInput& in, std::span<const PieceBox> others);

// A number shown with the pattern "#": a whole number, halves away from zero, and no
// digit at all for 0.
QString hashPatternNumber(double v);
// The moved-distance label: "横= " dx "  " then "縦=" (front view) or "手前=" (top view) dv.
QString distanceText(bool frontView, double dx, double dv);
// The length label: two blanks, the word for length, then " 1820 mm".
QString lengthText(const QString& lengthWord, double length);
