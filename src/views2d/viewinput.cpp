// Pointer and keys on the views' background: the click zoom, the hover, the measuring
// ruler and the keyboard moves.
#include "views2d.h"

#include "dragsteps.h"

#include "platform/numbers.h"
#include "platform/prompts.h"

#include <algorithm>
#include <cmath>

using namespace ViewInput;

void Views2D::viewMouseDown(ViewId view, int button, int shift, double x, double y)
{
    if (shift != 0 || (button != LeftButton && button != RightButton))
        return;
    ViewState& s = state_;
    const DesignBoundsRecord& b = s.DesignBounds;
    // A click far right of or below the design zooms about the design's centre instead.
    const float limitX = static_cast<float>(b.X.Max + (b.X.Max - b.X.Min) / 2);
    s.ZoomCentre.X = x <= limitX ? x : b.X.Centre;
    const PieceRecord& cp = design_.Pieces[static_cast<size_t>(std::clamp(design_.CurrentPiece, 0, Capacity::Pieces))];
    if (view == ViewId::Top) {
        const float limitZ = static_cast<float>(b.Z.Max + (b.Z.Max - b.Z.Min) / 2);
        s.ZoomCentre.Z = y <= limitZ ? y : b.Z.Centre;
        s.ZoomCentre.Y = cp.Y;
    } else {
        const float limitY = static_cast<float>(b.Y.Max + (b.Y.Max - b.Y.Min) / 2);
        s.ZoomCentre.Y = y <= limitY ? y : b.Y.Centre;
        s.ZoomCentre.Z = cp.Z;
    }
    // Changing `size` runs the zoom; at the end of its range the centre waits.
    if (button == RightButton && s.size.Value() > s.size.Min())
        s.size.setValue(s.size.Value() - 1);
    else if (button == LeftButton && s.size.Value() < s.size.Max())
        s.size.setValue(s.size.Value() + 1);
}

// What every pointer move over a view or one of its piece images does first: the wheel
// zooms this view, an enlarged 3D view gives way, the navigation panel shows `topic`
// and the piece list narrows.
void Views2D::pointerOver(ViewId view, int16_t topic)
{
    ViewState& s = state_;
    s.EditorMode = view == ViewId::Front ? 1 : 2;
    if (s.LayoutState == 1) {
        // The host's step restores the layout only while it still reads 1.
        if (hooks_.LeaveEnlarged3D)
            hooks_.LeaveEnlarged3D();
        s.LayoutState = 0;
    }
    if (hooks_.ShowHelpTopic)
        hooks_.ShowHelpTopic(topic);
    if (hooks_.SetPieceListWidth)
        hooks_.SetPieceListWidth(1875);
}

bool Views2D::viewMouseMove(ViewId view, int buttons, int shift, double x, double y)
{
    pointerOver(view, view == ViewId::Front ? 3 : 4);
    if (buttons == LeftButton && shift == (ShiftMask | CtrlMask))
        runRuler(view, x, y);
    return design_.CurrentPiece != 0;
}

// The measuring ruler. The first pair stays where the Shift key laid it (through the
// current piece's corner), so the label reads the distance from that corner; the
// second pair follows the pointer, snapped as a drag would be.
void Views2D::runRuler(ViewId view, double x, double y)
{
    RulerLines& r = scene(view).Ruler;
    const ViewRect& vr = view == ViewId::Front ? state_.Front : state_.Top;
    const double sx = grid_hosei(x), sy = grid_hosei(y);
    r.FirstVertical.Visible = true;
    r.FirstHorizontal.Visible = true;
    r.SecondVertical = {true, sx, 0, sx, vr.Height};
    r.SecondHorizontal = {true, 0, sy, vr.Width, sy};
    r.Label.Left = x + 10;
    r.Label.Top = y + 10;
    r.Label.Visible = true;
    const double a = r.FirstVertical.X1;
    const double b = r.FirstHorizontal.Y1;
    r.Label.Caption = QStringLiteral("X= ") + hashPatternNumber(std::fabs(a - x)) + QStringLiteral("  Y=") +
                      hashPatternNumber(std::fabs(b - y));
    emit changed();
}

// The Shift key lays the first pair through the current piece's top-left corner:
// vertical at its X, horizontal at its Y (front view) or Z (top view), each from 0
// over the view's visible extent. In the front view LineY is the vertical one.
void Views2D::layRulerThroughCurrent(ViewId view)
{
    const PieceRecord& p = design_.Pieces[static_cast<size_t>(std::clamp(design_.CurrentPiece, 0, Capacity::Pieces))];
    RulerLines& r = scene(view).Ruler;
    const ViewRect& vr = view == ViewId::Front ? state_.Front : state_.Top;
    const double v = view == ViewId::Front ? p.Y : p.Z;
    r.FirstVertical = {r.FirstVertical.Visible, p.X, 0, p.X, vr.Height};
    r.FirstHorizontal = {r.FirstHorizontal.Visible, 0, v, vr.Width, v};
    emit changed();
}

void Views2D::moveSelected(ViewId view, int dx, int dyz)
{
    const int32_t n = std::clamp(design_.PieceCount, 0, Capacity::Pieces);
    for (int32_t i = 1; i <= n; ++i) {
        const PieceRecord& p = design_.Pieces[static_cast<size_t>(i)];
        if (isSelected(p) && !(inDesignRange(p.X + dx) && inDesignRange((view == ViewId::Front ? p.Y : p.Z) + dyz))) {
            prompts().message(texts_.RangeRefusal);
            return;
        }
    }
    for (int32_t i = 1; i <= n; ++i) {
        PieceRecord& p = design_.Pieces[static_cast<size_t>(i)];
        if (!isSelected(p))
            continue;
        design_.CurrentPiece = i;
        p.X += dx;
        (view == ViewId::Front ? p.Y : p.Z) += dyz;
        DrawCurrentPiece(0);
    }
}

void Views2D::viewKeyDown(ViewId view, int keyCode, int shift)
{
    if (keyCode == KeySpace) {
        // Only the orientation changes; the views show it at their next repaint.
        PieceRecord& p = design_.Pieces[static_cast<size_t>(std::clamp(design_.CurrentPiece, 0, Capacity::Pieces))];
        p.Orientation = p.Orientation + 1 > 6 ? 1 : int16_t(p.Orientation + 1);
        return;
    }
    if (keyCode == KeyShift && shift == ShiftMask) {
        layRulerThroughCurrent(view);
        return;
    }
    int dx = 0, dv = 0;
    switch (keyCode) {
    case KeyRight: dx = 1; break;
    case KeyLeft: dx = -1; break;
    case KeyDown: dv = 1; break;
    case KeyUp: dv = -1; break;
    default: return;
    }
    if (shift == 0) {
        moveSelected(view, dx, dv);
        return;
    }
    if (shift != ShiftMask)
        return;
    double result = 0;
    if (hooks_.AskDistance) {
        result = hooks_.AskDistance(texts_.MoveTitle, texts_.MovePrompt);
    } else if (const auto text = prompts().input(texts_.MovePrompt, texts_.MoveTitle)) {
        result = leadingNumber(*text);
    }
    const float calcResult = static_cast<float>(result);
    if (!(calcResult > 0))
        return;
    // A distance beyond the 16-bit range is refused: nothing moves.
    const auto d = toInt16(calcResult);
    if (!d)
        return;
    moveSelected(view, dx * *d, dv * *d);
    if (hooks_.RebuildScene3D)
        hooks_.RebuildScene3D(design_.PieceCount);
    if (hooks_.Render3D)
        hooks_.Render3D();
}
