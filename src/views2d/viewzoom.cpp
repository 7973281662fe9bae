// Zoom, centring and the scroll ranges of both views, the grid-step box and the
// centre button.
#include "views2d.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

bool Views2D::setGridSize(const QString& text)
{
    // A step below 1 mm or beyond 16 bits is refused: the previous step stays, so the
    // grid never divides by zero.
    const auto v = toInt16(leadingNumber(text));
    if (!v || *v < 1)
        return false;
    state_.GridSize = *v;
    return true;
}

void Views2D::gridComboChange(const QString& text)
{
    top_.Ghost.Visible = false;
    gridComboClick(text);
}

void Views2D::gridComboClick(const QString& text)
{
    state_.GridText = text;
    // A step below 10 mm is kept without a repaint; the next zoom stops at it.
    if (setGridSize(text) && state_.GridSize >= 10)
        RedrawViews();
    emit changed();
}

void Views2D::centreOnCurrentPiece()
{
    ViewState& s = state_;
    if (s.CentreOnPieceMode < 3)
        s.CentreOnPieceMode = 4;
    if (s.LastCentreMode == 3) {
        s.CentreOnPieceMode = 4;
        s.LastCentreMode = 4;
    } else if (s.CentreOnPieceMode == 4) {
        s.CentreOnPieceMode = 3;
        s.LastCentreMode = 3;
    }
    size_Change();
    s.CentreOnPieceMode = 0;
}

void Views2D::zoomWithLastCentre()
{
    state_.CentreOnPieceMode = state_.LastCentreMode;
    size_Change();
    state_.CentreOnPieceMode = 0;
}

void Views2D::measureDesign()
{
    DesignBoundsRecord& b = state_.DesignBounds;
    b.X.Max = b.Y.Max = b.Z.Max = 0;
    b.X.Min = b.Y.Min = b.Z.Min = 9999999;
    const int32_t n = std::clamp(design_.PieceCount, 0, Capacity::Pieces);
    for (int32_t i = 1; i <= n; ++i) {
        PieceRecord& p = design_.Pieces[static_cast<size_t>(i)];
        PieceGeometry g;
        GetPieceGeometry(design_, i, p.Orientation, g);
        b.X.Max = std::max(b.X.Max, p.X + g.TopWidth);
        b.X.Min = std::min(b.X.Min, p.X);
        b.Y.Max = std::max(b.Y.Max, p.Y + g.Height);
        b.Y.Min = std::min(b.Y.Min, p.Y);
        b.Z.Max = std::max(b.Z.Max, p.Z + g.Depth);
        b.Z.Min = std::min(b.Z.Min, p.Z);
    }
    for (AxisBounds* a : {&b.X, &b.Y, &b.Z})
        a->Centre = a->Max - (a->Max - a->Min) / 2;
}

// First edges from the current piece's images (step 16 replaces them; only the test
// of the vertical bars' maxima reads them).
void Views2D::placeProvisionalEdges(int32_t cur)
{
    const PieceImage& ti = top_.Images[static_cast<size_t>(cur)];
    const PieceImage& fi = front_.Images[static_cast<size_t>(cur)];
    auto edge = [&](double v) { return std::max(0.0f, static_cast<float>(grid_hosei(v))); };
    ViewState& s = state_;
    s.Top.Left = edge(ti.Left - s.Top.Width);
    s.Top.Top = edge(ti.Top - s.Top.Height);
    s.Front.Left = edge(fi.Left - s.Front.Width);
    s.Front.Top = edge(fi.Top - s.Front.Height);
    if (s.DispSCY.Max() < s.Front.Top)
        s.DispSCY.setValue(s.DispSCY.Max());
    if (s.DispSCZ.Max() < s.Top.Top)
        s.DispSCZ.setValue(s.DispSCZ.Max());
}

// The bars reach from 100 mm before the design's near side (never below 0) to as far
// beyond its far side as the near side lies from 0.
void Views2D::setScrollRanges()
{
    ViewState& s = state_;
    const DesignBoundsRecord& b = s.DesignBounds;
    s.DispSC.setMin(b.X.Min - 100);
    s.DispSCZ.setMin(b.Z.Min - 100);
    s.DispSCY.setMin(b.Y.Min - 100);
    for (ScrollValue* bar : {&s.DispSC, &s.DispSCY, &s.DispSCZ})
        if (bar->Min() < 0)
            bar->setMin(0);
    s.DispSC.setMax(b.X.Max + b.X.Min);
    s.DispSCY.setMax(b.Y.Max + b.Y.Min);
    s.DispSCZ.setMax(b.Z.Max + b.Z.Min);
}

void Views2D::centreAxis(ScrollValue& bar, float extent, double centre, double designMax, float& edge)
{
    const double t = centre - extent / 2.0;
    if (t < bar.Min()) {
        edge = bar.Min();
        bar.setValue(bar.Min());
    } else if (t > bar.Max()) {
        // Past the range: the view ends centred on the design's far side.
        edge = bar.Max();
        bar.setValue(designMax - extent / 2.0);
    } else {
        edge = static_cast<float>(std::floor(t));
        bar.setValue(std::floor(t));
    }
}

void Views2D::size_Change()
{
    ViewState& s = state_;
    s.LoadComplete = 0;
    measureDesign();
    s.ViewScale = ZoomTable[static_cast<size_t>(std::clamp<int>(s.size.Value(), 0, 10))];
    const int32_t cur = std::clamp(design_.CurrentPiece, 0, Capacity::Pieces);
    PieceRecord& cp = design_.Pieces[static_cast<size_t>(cur)];
    PieceGeometry cg;
    GetPieceGeometry(design_, cur, cp.Orientation, cg);
    setGridSize(s.GridText);
    // An empty or "0" box keeps the previous step (nothing may divide by 0) but stops
    // the zoom all the same, as any step below 10 mm does.
    if (s.GridSize < 10 || leadingNumber(s.GridText) < 10) {
        emit changed();
        return;
    }
    top_.Ghost.Visible = false;

    // One scale unit is one millimetre; the ruler lines are held in mm already, so
    // they keep their model places under the new scale.
    s.Top.Width = static_cast<float>(s.ViewExtents.TopViewWidth / s.ViewScale);
    s.Top.Height = static_cast<float>(s.ViewExtents.TopViewHeight / s.ViewScale);
    s.Front.Width = static_cast<float>(s.ViewExtents.FrontViewWidth / s.ViewScale);
    s.Front.Height = static_cast<float>(s.ViewExtents.FrontViewHeight / s.ViewScale);

    if (design_.CurrentPiece == 0) {
        s.Top.Left = s.Top.Top = s.Front.Left = s.Front.Top = 0;
        s.DispSC.setValue(0);
        s.DispSCY.setValue(0);
        s.DispSCZ.setValue(0);
    } else {
        placeProvisionalEdges(cur);
        setScrollRanges();
        if (s.CentreOnPieceMode == 3)
            s.ZoomCentre = {cp.X, cp.Y, cp.Z};
        else if (s.CentreOnPieceMode == 4)
            s.ZoomCentre = {cp.X + cg.FrontWidth, cp.Y + cg.Height, cp.Z + cg.Depth};
        const DesignBoundsRecord& b = s.DesignBounds;
        centreAxis(s.DispSCY, s.Front.Height, s.ZoomCentre.Y, b.Y.Max, s.Front.Top);
        centreAxis(s.DispSC, s.Front.Width, s.ZoomCentre.X, b.X.Max, s.Top.Left);
        centreAxis(s.DispSCZ, s.Top.Height, s.ZoomCentre.Z, b.Z.Max, s.Top.Top);
        for (ScrollValue* bar : {&s.DispSC, &s.DispSCY, &s.DispSCZ})
            if (bar->Value() < 0)
                bar->setValue(0);
        s.Front.Left = s.Top.Left;
    }
    DrawViewGrid();
    s.LoadComplete = 1;
    RedrawViews();
    if (hooks_.RebuildScene3D)
        hooks_.RebuildScene3D(design_.PieceCount);
    if (hooks_.Render3D)
        hooks_.Render3D();
    emit changed();
}
