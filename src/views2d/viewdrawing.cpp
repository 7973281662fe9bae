// Drawing both views: the grid, the full repaint, one piece with its images and
// outline, and the overall-size marks.
#include "views2d.h"

#include <QString>
#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t SelectedColour = rgbColour(200, 200, 155);
constexpr uint32_t White = rgbColour(255, 255, 255);

// The grain picture of each view by orientation 1..6: top view, front view.
constexpr Grain GrainTable[6][2] = {
    {Grain::X, Grain::X}, {Grain::Y, Grain::Z}, {Grain::Z, Grain::Y},
    {Grain::X, Grain::X}, {Grain::Y, Grain::Z}, {Grain::Z, Grain::Y},
};

// Image properties are 32-bit floats.
double asSingle(double v)
{
    return static_cast<double>(static_cast<float>(v));
}

GridSpec gridFor(int step, float h, float v, const ViewRect& r)
{
    return GridSpec{step, h, v, double(r.Left) + r.Width, double(r.Top) + r.Height};
}

QString sizeText(const QString& prefix, double value)
{
    return prefix + QString::number(value, 'g', 15) + QStringLiteral("mm");
}

} // namespace

double Views2D::grid_hosei(double v) const
{
    return gridRule()(v);
}

GridRule Views2D::gridRule() const
{
    return GridRule{state_.GridSnap, state_.GridSize};
}

void Views2D::DrawViewGrid()
{
    front_.Surface.clear();
    top_.Surface.clear();
    const int step = state_.GridSize;
    if (step < 1) // never stored; kept so no division by zero can happen
        return;
    const float g = static_cast<float>(step);
    const ViewRect& f = state_.Front;
    const ViewRect& t = state_.Top;
    float h = 0, v = 0;
    if (state_.LayoutState == 2) {
        h = std::floor((f.Left + f.Width) / g) * g;
        v = std::floor((f.Top + f.Height) / g) * g;
    } else {
        const float left = t.Left > f.Left ? t.Left : f.Left;
        const float top = t.Top > f.Top ? t.Top : f.Top;
        h = std::floor((left + t.Width) / g) * g;
        v = std::floor((top + t.Height) / g) * g;
    }
    top_.Surface.Grid = gridFor(step, h, v, t);
    front_.Surface.Grid = gridFor(step, h, v, f);
    emit changed();
}

void Views2D::floorAllPieces()
{
    const int32_t n = std::clamp(design_.PieceCount, 0, Capacity::Pieces);
    for (int32_t i = 1; i <= n; ++i) {
        PieceRecord& p = design_.Pieces[static_cast<size_t>(i)];
        p.X = std::floor(p.X);
        p.Y = std::floor(p.Y);
        p.Z = std::floor(p.Z);
        p.Length = std::floor(p.Length);
    }
}

void Views2D::hideImagesExcept(int32_t keep)
{
    std::erase_if(shownImages_, [&](int32_t i) {
        if (i == keep)
            return false;
        front_.Images[static_cast<size_t>(i)].Visible = false;
        top_.Images[static_cast<size_t>(i)].Visible = false;
        return true;
    });
}

void Views2D::DrawCurrentPiece(int16_t gridFirst)
{
    if (!state_.DesignReady)
        return;
    if (gridFirst == 1)
        DrawViewGrid();
    const int32_t cur = design_.CurrentPiece;
    if (design_.PieceCount <= 0) {
        hideImagesExcept(-1);
    } else {
        floorAllPieces();
        hideImagesExcept(cur);
        if (cur >= 1 && cur <= design_.PieceCount) {
            drawPieceAsCurrent(cur);
            if (hooks_.ShowCurrentLength)
                hooks_.ShowCurrentLength(design_.Pieces[static_cast<size_t>(cur)].Length);
        }
    }
    emit changed();
}

// Places and shows piece `piece`'s images and draws its outline, as the current piece
// is drawn.
void Views2D::drawPieceAsCurrent(int32_t piece)
{
    PieceRecord& p = design_.Pieces[static_cast<size_t>(piece)];
    if (p.Length < 0)
        p.Length = 0;
    PieceGeometry g;
    GetPieceGeometry(design_, piece, p.Orientation, g);

    PieceImage& ti = top_.Images[static_cast<size_t>(piece)];
    PieceImage& fi = front_.Images[static_cast<size_t>(piece)];
    if (p.Orientation >= 1 && p.Orientation <= 6) {
        ti.Picture = GrainTable[p.Orientation - 1][0];
        fi.Picture = GrainTable[p.Orientation - 1][1];
    }
    ti.Left = asSingle(p.X);
    ti.Top = asSingle(p.Z);
    ti.Width = asSingle(g.TopWidth);
    ti.Height = asSingle(g.Depth);
    fi.Left = asSingle(p.X);
    fi.Top = asSingle(p.Y);
    fi.Width = asSingle(g.FrontWidth);
    fi.Height = asSingle(g.Height);
    ti.Visible = fi.Visible = p.Shown != 0;
    if (p.Shown != 0 && std::find(shownImages_.begin(), shownImages_.end(), piece) == shownImages_.end())
        shownImages_.push_back(piece);
    drawOutline(piece, g);
}

void Views2D::drawOutline(int32_t piece, const PieceGeometry& g)
{
    const PieceRecord& p = design_.Pieces[static_cast<size_t>(piece)];
    const double X = p.X, Y = p.Y, Z = p.Z;
    const double W = g.TopWidth, D = g.Depth, F = g.FrontWidth, H = g.Height;
    if (isSelected(p)) {
        uint32_t c = state_.ColourByPart ? partColour(p.PartsRow) : SelectedColour;
        if (state_.DragMode != 0)
            c = White;
        top_.Surface.Figures.push_back({SurfaceFigure::Kind::Box, {QPointF(X, Z), QPointF(X + W, Z + D)}, c});
        front_.Surface.Figures.push_back({SurfaceFigure::Kind::Box, {QPointF(X, Y), QPointF(X + F, Y + H)}, c});
        return;
    }
    const uint32_t c = state_.ColourByPart ? partColour(p.PartsRow) : White;
    const auto& b1 = g.CornerBlocks[1];
    const auto& b3 = g.CornerBlocks[3];
    const auto& b4 = g.CornerBlocks[4];
    // Corner values are offsets inwards from the extents; the second outline uses
    // elements 5..8 as the first uses 1..4.
    for (int k : {0, 4}) {
        top_.Surface.Figures.push_back({SurfaceFigure::Kind::Outline,
                                        {QPointF(X + b3[1 + k], Z + b1[2 + k]), QPointF(X + W - b3[4 + k], Z + b1[1 + k]),
                                         QPointF(X + W - b3[3 + k], Z + D - b1[4 + k]),
                                         QPointF(X + b3[2 + k], Z + D - b1[3 + k])},
                                        c});
    }
    for (int k : {0, 4}) {
        front_.Surface.Figures.push_back({SurfaceFigure::Kind::Outline,
                                          {QPointF(X + b4[1 + k], Y), QPointF(X + F - b4[4 + k], Y),
                                           QPointF(X + F - b4[3 + k], Y + H), QPointF(X + b4[2 + k], Y + H)},
                                          c});
    }
}

// The full repaint. Every piece is drawn as the current piece would be, then the
// current piece once more on top. The pieces are floored once rather than once per
// piece drawn: the result is the same and a repaint stays linear in the piece count.
void Views2D::RedrawViews()
{
    DrawViewGrid();
    ShowOverallSize();
    const int32_t cur = design_.CurrentPiece;
    if (state_.DesignReady && design_.PieceCount > 0) {
        floorAllPieces();
        const int32_t n = std::min(design_.PieceCount, Capacity::Pieces);
        for (int32_t i = 1; i <= n; ++i) {
            hideImagesExcept(i);
            drawPieceAsCurrent(i);
        }
        hideImagesExcept(cur);
        if (cur >= 1 && cur <= n) {
            drawPieceAsCurrent(cur);
            // Only the real current piece's length reaches the length boxes: their
            // handlers act on the current piece.
            if (hooks_.ShowCurrentLength)
                hooks_.ShowCurrentLength(design_.Pieces[static_cast<size_t>(cur)].Length);
        }
    } else if (state_.DesignReady) {
        hideImagesExcept(-1);
    }
    const double titleLeft = cur == 0 ? 0.0 : double(state_.DispSC.Value());
    front_.TitleLeft = titleLeft;
    top_.TitleLeft = titleLeft;
    emit changed();
}

void Views2D::ShowOverallSize()
{
    if (state_.ViewScale == 0)
        state_.ViewScale = ZoomTable[static_cast<size_t>(std::clamp<int>(state_.size.Value(), 0, 10))];
    SizeMark& mx = front_.Marks[0];
    SizeMark& my = front_.Marks[1];
    SizeMark& mz = top_.Marks[0];
    const int32_t n = std::clamp(design_.PieceCount, 0, Capacity::Pieces);
    if (n == 0) {
        for (SizeMark* m : {&mx, &my, &mz}) {
            m->Label.Visible = false;
            for (MarkLine& l : m->Lines)
                l.Visible = false;
        }
        return;
    }
    const DesignBox box = measureDesignBox(design_);
    const double maxX = box.MaxX, maxY = box.MaxY, maxZ = box.MaxZ;
    const double minX = box.MinX, minY = box.MinY, minZ = box.MinZ;
    DesignBoundsRecord& b = state_.DesignBounds;
    b.X.Centre = maxX - (maxX - minX) / 2;
    b.Y.Centre = maxY - (maxY - minY) / 2;
    b.Z.Centre = maxZ - (maxZ - minZ) / 2;

    // Offsets are screen distances (twips) so the marks keep their place at every zoom.
    const double s = state_.ViewScale;
    auto horizontalMark = [&](SizeMark& m, double y, double x0, double x1) {
        m.Lines[1] = {true, x0, y + 200 / s, x1, y + 200 / s};
        m.Lines[0] = {true, x0, y + 40 / s, x0, y + 360 / s};
        m.Lines[2] = {true, x1, y + 40 / s, x1, y + 360 / s};
    };
    auto verticalMark = [&](SizeMark& m, double x, double y0, double y1) {
        m.Lines[1] = {true, x + 200 / s, y0, x + 200 / s, y1};
        m.Lines[0] = {true, x + 40 / s, y0, x + 360 / s, y0};
        m.Lines[2] = {true, x + 40 / s, y1, x + 360 / s, y1};
    };
    horizontalMark(mx, maxY, minX, maxX);
    verticalMark(my, maxX, minY, maxY);
    verticalMark(mz, maxX, minZ, maxZ);

    my.Label = {true, maxX + 250 / s, b.Y.Centre, sizeText(texts_.HeightPrefix, maxY - minY)};
    // The label's width in mm is divided by the scale once more, as the window always
    // placed it.
    const double w = mx.LabelWidthTwips / s;
    mx.Label = {true, b.X.Centre - (w / 2) / s, maxY + 250 / s, sizeText(texts_.WidthPrefix, maxX - minX)};
    mz.Label = {true, maxX + 250 / s, b.Z.Centre, sizeText(texts_.DepthPrefix, maxZ - minZ)};
}
