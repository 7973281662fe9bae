// Dragging the current piece's image in the front and top views: the hover zones, the
// mouse-down that starts a drag, the move and stretch steps and the drop.
#include "views2d.h"

#include "model/undo.h"

#include "platform/prompts.h"

#include <algorithm>
#include <cmath>

using namespace ViewInput;

namespace {

constexpr uint32_t MoveMarkerColour = rgbColour(255, 255, 0);
constexpr uint32_t StretchMarkerColour = rgbColour(100, 255, 0);
constexpr uint32_t SnappedGhost = rgbColour(255, 192, 192);
constexpr uint32_t FreeGhost = rgbColour(221, 243, 163);
constexpr uint32_t FrontGhostBorder = rgbColour(0, 0, 128);
constexpr uint32_t TopGhostBorder = rgbColour(0, 0, 0);

// Piece images sit at 32-bit positions; the steps take them so.
float single(double v)
{
    return static_cast<float>(v);
}

int16_t clampedInt16(double v)
{
    return static_cast<int16_t>(std::clamp(v, -32768.0, 32767.0));
}

// Pieces seen end-on cannot be pulled in that view.
bool stretchable(ViewId view, int16_t orientation)
{
    if (view == ViewId::Front)
        return orientation != 2 && orientation != 5;
    return orientation != 3 && orientation != 6;
}

} // namespace

int16_t Views2D::zoneAt(ViewId view, int32_t piece, float x, float y) const
{
    const PieceImage& im = scene(view).Images[static_cast<size_t>(piece)];
    const int16_t orientation = design_.Pieces[static_cast<size_t>(piece)].Orientation;
    return view == ViewId::Front ? frontViewZone(orientation, x, y, im.Width, im.Height, state_.ViewScale)
                                 : topViewZone(orientation, x, y, im.Width, im.Height, state_.ViewScale);
}

void Views2D::imageMouseMove(ViewId view, int32_t piece, int buttons, int shift, double x, double y)
{
    if (piece < 1 || piece > std::min(design_.PieceCount, Capacity::Pieces) || state_.ViewScale <= 0)
        return;
    const float xm = single(x / state_.ViewScale);
    const float ym = single(y / state_.ViewScale);
    design_.CurrentPiece = piece;
    pointerOver(view, 2);
    if (buttons == 0) {
        state_.DragMode = zoneAt(view, piece, xm, ym);
        return;
    }
    if (buttons != LeftButton || !drag_.Active || drag_.View != view)
        return;
    if (state_.DragMode == DragModes::Move)
        moveStepIn(view, shift, xm, ym);
    else if (state_.DragMode >= DragModes::RightEnd && state_.DragMode <= DragModes::TopEnd)
        stretchStepIn(view, xm, ym);
}

void Views2D::imageMouseDown(ViewId view, int32_t piece, int button, int, double x, double y)
{
    if (piece < 1 || piece > std::min(design_.PieceCount, Capacity::Pieces) || state_.ViewScale <= 0)
        return;
    const bool front = view == ViewId::Front;
    design_.CurrentPiece = piece;
    // The top view records a level for every button, the front view for the left one.
    if (!front)
        PushUndoSnapshot(design_, history());
    if (button != LeftButton)
        return;
    if (front)
        PushUndoSnapshot(design_, history());

    PieceRecord& p = design_.Pieces[static_cast<size_t>(piece)];
    const PieceImage& im = scene(view).Images[static_cast<size_t>(piece)];
    const double xs = x / state_.ViewScale, ys = y / state_.ViewScale;
    DragStartRecord& s = drag_.DragStart;
    s.x0 = clampedInt16(front ? std::nearbyint(xs) : std::floor(xs));
    s.y0 = clampedInt16(front ? std::nearbyint(ys) : std::floor(ys));
    s.X0 = p.X;
    s.V0 = front ? p.Y : p.Z;
    s.L0 = p.Length;
    GhostRecord& ghost = front ? drag_.FrontGhost : drag_.TopGhost;
    ghost.top = single(grid_hosei(im.Top));
    ghost.left = single(grid_hosei(im.Left));
    scene(view).Drag.Distance.Visible = false;
    for (int32_t i = 1; i <= std::min(design_.PieceCount, Capacity::Pieces); ++i)
        design_.Pieces[static_cast<size_t>(i)].Selected = i == piece ? FlagTrue : FlagFalse;

    // The zone is taken from the press itself rather than from the last hover, so a
    // press that no hover preceded still pulls the end under the pointer.
    state_.DragMode = zoneAt(view, piece, single(xs), single(ys));
    drag_.Active = state_.DragMode != DragModes::None;
    drag_.StoppedAtRange = false;
    drag_.View = view;
    DrawCurrentPiece(0);
}

// The other pieces' rectangles in this view, in piece order, computed afresh at every
// step.
void Views2D::collectOtherBoxes(ViewId view, int32_t skip)
{
    boxes_.clear();
    const int32_t n = std::min(design_.PieceCount, Capacity::Pieces);
    for (int32_t i = 1; i <= n; ++i) {
        if (i == skip)
            continue;
        PieceRecord& q = design_.Pieces[static_cast<size_t>(i)];
        PieceGeometry g;
        GetPieceGeometry(design_, i, q.Orientation, g);
        if (view == ViewId::Front)
            boxes_.push_back({q.X, q.Y, g.FrontWidth, g.Height});
        else
            boxes_.push_back({q.X, q.Z, g.TopWidth, g.Depth});
    }
}

// Squares of half side t round the corners of the first `count` boxes, on the view's
// surface until its next clear.
void Views2D::markCorners(ViewId view, size_t count, uint32_t colour, int tolerance)
{
    RetainedSurface& surface = scene(view).Surface;
    MarkedCorners& m = marked_[view == ViewId::Front ? 0 : 1];
    const int32_t skip = design_.CurrentPiece;
    if (m.Clears != surface.Clears || m.Colour != colour || m.Tolerance != tolerance || m.Skip != skip ||
        m.PieceCount != design_.PieceCount)
        m = {surface.Clears, colour, tolerance, skip, design_.PieceCount, 0};
    const double t = tolerance;
    for (size_t i = m.Count; i < count && i < boxes_.size(); ++i) {
        const PieceBox& b = boxes_[i];
        for (const QPointF c : {QPointF(b.Left, b.Top), QPointF(b.Left, b.Top + b.Height),
                                QPointF(b.Left + b.Width, b.Top), QPointF(b.Left + b.Width, b.Top + b.Height)})
            surface.Figures.push_back(
                {SurfaceFigure::Kind::Box, {QPointF(c.x() - t, c.y() - t), QPointF(c.x() + t, c.y() + t)}, colour});
    }
    m.Count = std::max(m.Count, count);
}

// A move step: only the ghost, the guides and the label move; the piece stays until the
// drop.
void Views2D::moveStepIn(ViewId view, int shift, float x, float y)
{
    const bool front = view == ViewId::Front;
    const int32_t cur = design_.CurrentPiece;
    PieceRecord& p = design_.Pieces[static_cast<size_t>(cur)];
    PieceGeometry g;
    GetPieceGeometry(design_, cur, p.Orientation, g);
    ViewScene& sc = scene(view);
    const PieceImage& im = sc.Images[static_cast<size_t>(cur)];

    MoveInput in;
    in.ImageLeft = single(im.Left);
    in.ImageTop = single(im.Top);
    in.X = x;
    in.Y = y;
    in.Start = drag_.DragStart;
    in.Width = front ? g.FrontWidth : g.TopWidth;
    in.Height = front ? g.Height : g.Depth;
    in.Tolerance = snapTolerance(state_.ViewScale);
    in.AxisHold = shift != ShiftMask; // Shift together with Ctrl or Alt still holds
    in.Bounds = front ? FrontMoveBounds : TopMoveBounds;
    in.Grid = gridRule();
    collectOtherBoxes(view, cur);
    const MoveResult r = moveStep(in, boxes_);
    markCorners(view, r.Scanned, MoveMarkerColour, in.Tolerance);

    (front ? drag_.FrontGhost : drag_.TopGhost) = r.Ghost;
    // The guides run from the model origin to the view's size in screen units, taken as mm.
    const ViewExtentsTwips& e = state_.ViewExtents;
    const double width = front ? e.FrontViewWidth : e.TopViewWidth;
    const double height = front ? double(e.FrontViewHeight) : double(e.TopViewHeight);
    const double v = front ? p.Y : p.Z;
    sc.Drag.LineX = {true, 0, v, width, v};
    sc.Drag.LineY = {true, p.X, 0, p.X, height};
    sc.Drag.Distance = {true, r.LabelLeft, r.LabelTop, distanceText(front, r.Dx, r.Dv)};
    sc.Ghost = {true,
                r.Ghost.left,
                r.Ghost.top,
                r.Ghost.width,
                r.Ghost.height,
                r.Ghost.snapped != 0 ? SnappedGhost : FreeGhost,
                front ? FrontGhostBorder : TopGhostBorder};
    redrawDraggedPiece();
}

void Views2D::redrawDraggedPiece()
{
    RetainedSurface* surfaces[2] = {&front_.Surface, &top_.Surface};
    for (size_t i = 0; i < 2; ++i) {
        std::vector<SurfaceFigure>& f = surfaces[i]->Figures;
        const DrawnRange& last = moveOutline_[i];
        if (last.Clears == surfaces[i]->Clears && last.End == f.size() && last.Begin <= last.End)
            f.erase(f.begin() + static_cast<std::ptrdiff_t>(last.Begin), f.end());
        moveOutline_[i] = {surfaces[i]->Clears, f.size(), 0};
    }
    DrawCurrentPiece(0);
    for (size_t i = 0; i < 2; ++i)
        moveOutline_[i].End = surfaces[i]->Figures.size();
}

// A stretch step: the piece takes its new length and moving edge at once; the ghost
// shows the new extent over the old outline.
void Views2D::stretchStepIn(ViewId view, float x, float y)
{
    const bool front = view == ViewId::Front;
    const int32_t cur = design_.CurrentPiece;
    PieceRecord& p = design_.Pieces[static_cast<size_t>(cur)];
    if (!stretchable(view, p.Orientation))
        return;
    ViewScene& sc = scene(view);
    PieceImage& im = sc.Images[static_cast<size_t>(cur)];
    if (front)
        im.Visible = false;
    // 50 screen units right of and below the pointer at every zoom. The top view's label
    // shows the length before this step, so it trails the pointer by one step.
    const double offset = 50 / state_.ViewScale;
    MarkLabel& label = sc.Drag.Length;
    label.Left = im.Left + x + offset;
    label.Top = im.Top + y + offset;
    label.Visible = true;
    if (!front)
        label.Caption = lengthText(texts_.LengthWord, p.Length);

    StretchInput in;
    in.Mode = state_.DragMode;
    in.X = x;
    in.Y = y;
    in.Start = drag_.DragStart;
    in.ImageLeft = single(im.Left);
    in.ImageTop = single(im.Top);
    in.ImageWidth = single(im.Width);
    in.ImageHeight = single(im.Height);
    in.StockLength = single(materialOrEmpty(design_, p.MaterialIndex).StockLength);
    in.Tolerance = snapTolerance(state_.ViewScale);
    in.Grid = gridRule();
    collectOtherBoxes(view, cur);
    const StretchResult r = stretchStep(in, boxes_);
    markCorners(view, r.Scanned, StretchMarkerColour, in.Tolerance);

    // A stretch past the design range stops where it is (the views could not draw it);
    // one message at the drop rather than one per mouse move.
    if (!inDesignRange(r.Edge) || !inDesignRange(r.Length)) {
        drag_.StoppedAtRange = true;
        return;
    }
    const bool across = in.Mode == DragModes::RightEnd || in.Mode == DragModes::LeftEnd;
    GhostRecord& ghost = front ? drag_.FrontGhost : drag_.TopGhost;
    if (across) {
        ghost.left = single(r.Edge);
        ghost.width = single(r.Unlimited);
        if (!r.Caught) {
            ghost.top = in.ImageTop;
            ghost.height = in.ImageHeight;
        }
        p.X = r.Edge;
    } else {
        ghost.top = single(r.Edge);
        ghost.height = single(r.Unlimited);
        if (!r.Caught) {
            ghost.left = in.ImageLeft;
            ghost.width = in.ImageWidth;
        }
        (front ? p.Y : p.Z) = r.Edge;
    }
    p.Length = r.Length;
    sc.Ghost = {true,
                r.GhostLeft,
                r.GhostTop,
                r.GhostWidth,
                r.GhostHeight,
                r.Caught ? SnappedGhost : FreeGhost,
                front ? FrontGhostBorder : TopGhostBorder};
    // In the top view the image stays until an end first catches a corner.
    if (!front && r.Caught)
        im.Visible = false;
    if (front)
        label.Caption = lengthText(texts_.LengthWord, p.Length);
    emit changed();
}

void Views2D::showImage(ViewId view, int32_t piece)
{
    if (piece < 1 || piece > Capacity::Pieces)
        return;
    scene(view).Images[static_cast<size_t>(piece)].Visible = true;
    if (std::find(shownImages_.begin(), shownImages_.end(), piece) == shownImages_.end())
        shownImages_.push_back(piece);
}

void Views2D::hideGhosts()
{
    front_.Ghost.Visible = false;
    top_.Ghost.Visible = false;
    emit changed();
}

// The drop. A move is committed from its ghost, grid-rounded; a stretch has already
// written the piece. The front view records a level first (the top view did at the
// mouse-down only).
void Views2D::imageMouseUp(ViewId view, int32_t piece, int button, int, double, double)
{
    if (piece < 1 || piece > std::min(design_.PieceCount, Capacity::Pieces))
        return;
    const bool front = view == ViewId::Front;
    ViewScene& sc = scene(view);
    // Only the drag this view started is committed, never a ghost left from an older one.
    const bool dragged = drag_.Active && drag_.View == view;
    if (front) {
        design_.CurrentPiece = piece;
    } else {
        showImage(view, design_.CurrentPiece);
        sc.Drag.Distance.Visible = false;
    }
    if (button == LeftButton) {
        drag_.Active = false;
        if (front)
            PushUndoSnapshot(design_, history());
        PieceRecord& p = design_.Pieces[static_cast<size_t>(piece)];
        if (dragged && state_.DragMode == DragModes::Move) {
            const GhostRecord& ghost = front ? drag_.FrontGhost : drag_.TopGhost;
            const double down = grid_hosei(ghost.top), left = grid_hosei(ghost.left);
            if (inDesignRange(down) && inDesignRange(left)) {
                (front ? p.Y : p.Z) = down;
                p.X = left;
            } else {
                drag_.StoppedAtRange = true;
            }
        }
        if (std::exchange(drag_.StoppedAtRange, false) && dragged)
            prompts().message(texts_.RangeRefusal);
        const int32_t cur = design_.CurrentPiece;
        if (cur >= 1 && cur <= design_.PieceCount)
            design_.Pieces[static_cast<size_t>(cur)].Shown = FlagTrue;
        showImage(view, cur);
        sc.Drag.Length.Visible = false;
        if (hooks_.RefreshPieceList)
            hooks_.RefreshPieceList();
        sc.Drag.LineX.Visible = false;
        sc.Drag.LineY.Visible = false;
        sc.Drag.Distance.Visible = false;
    }
    hideGhosts();
    RedrawViews();
    if (hooks_.RebuildScene3D)
        hooks_.RebuildScene3D(design_.PieceCount);
    if (hooks_.Render3D)
        hooks_.Render3D();
}
