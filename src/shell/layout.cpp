// The main window's layout arithmetic. Each step reads what the steps before it wrote,
// in the order the window has always been laid out, so that the sizes come out the same.
#include "layout.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>

TwipRect& ControlGeometry::operator[](const QString& name)
{
    auto it = rects_.find(name);
    if (it == rects_.end()) {
        std::fprintf(stderr, "unknown control %s\n", qPrintable(name));
        std::abort();
    }
    return it->second;
}

const TwipRect& ControlGeometry::operator[](const QString& name) const
{
    return const_cast<ControlGeometry&>(*this)[name];
}

double floorToPixel(double x) { return std::floor(x / 15.0) * 15.0; }

namespace {

const QString P1 = QStringLiteral("Picture1");
const QString P5 = QStringLiteral("Picture5");
const QString P6 = QStringLiteral("Picture6");
const QString SC = QStringLiteral("DispSC");
const QString SCY = QStringLiteral("DispSCY");
const QString SCZ = QStringLiteral("DispSCZ");

float f15(double x) { return static_cast<float>(floorToPixel(x)); }

// Frame9, Frame3, HELP_Frame and the banner, stacked under the 3D view at its width.
void stackUnder3DView(ControlGeometry& g)
{
    float top = g[P1].Top + g[P1].Height;
    for (const char* name : {"Frame9", "Frame3", "HELP_Frame", "kokoku"}) {
        TwipRect& r = g[QLatin1String(name)];
        r.Left = g[P1].Left;
        r.Width = g[P1].Width;
        r.Top = top;
        top = r.Top + r.Height;
    }
}

// Sizes of the 2D views by LayoutState: both views share one width, a share of the free
// width (or, when a 2D view is enlarged, of the outer width, frame included), and each
// has its own share of the free height.
struct ViewShares {
    bool fromOuterWidth;
    double width, topHeight, frontHeight;
};
constexpr ViewShares SharesByState[] = {
    {false, 0.5, 0.5, 0.5},   // normal
    {false, 0.15, 0.2, 0.8},  // 3D view enlarged
    {true, 0.75, 0.15, 0.85}, // front view enlarged
    {true, 0.75, 0.85, 0.15}, // top view enlarged
};

void sizeViews(ControlGeometry& g, const WindowMeasures& m, int16_t state)
{
    const double fw = m.ClientWidth - g[P6].Left - g[SCY].Width;
    const double fh = m.ClientHeight - g[SC].Height - g[P6].Top;
    const ViewShares& s = SharesByState[state >= 0 && state <= 3 ? state : 0];
    const float width = f15(s.width * (s.fromOuterWidth ? m.OuterWidth : fw));
    g[P5].Width = width;
    g[P5].Height = f15(s.topHeight * fh);
    g[P6].Width = width;
    g[P6].Height = f15(s.frontHeight * fh);
}

void placeScrollBarsAnd3DView(ControlGeometry& g)
{
    g[P5].Top = g[P6].Top + g[P6].Height + g[SC].Height;
    g[SC].Top = g[P6].Top + g[P6].Height;
    g[SC].Width = g[P6].Width;
    g[SCY].Left = g[P6].Left + g[P6].Width;
    g[SCY].Top = g[P6].Top;
    g[SCY].Height = g[P6].Height;
    g[SCZ].Left = g[SCY].Left;
    g[SCZ].Top = g[P5].Top;
    g[SCZ].Height = g[P5].Height;
    g[P1].Height = g[P6].Height;
    g[P1].Left = g[SCY].Left + g[SCY].Width;
}

void placeCornerButtons(ControlGeometry& g)
{
    const float frontBottom = g[P6].Top + g[P6].Height - g[QStringLiteral("Command15")].Height;
    const float frontRight = g[P6].Left + g[P6].Width - g[QStringLiteral("Command30")].Width;
    TwipRect& c15 = g[QStringLiteral("Command15")];
    c15.Left = g[P1].Left;
    c15.Top = frontBottom;
    TwipRect& c30 = g[QStringLiteral("Command30")];
    c30.Left = frontRight;
    c30.Top = frontBottom;
    TwipRect& c31 = g[QStringLiteral("Command31")];
    c31.Left = frontRight;
    c31.Top = g[P5].Top;
    TwipRect& c38 = g[QStringLiteral("Command38(0)")];
    c38.Left = frontRight - c38.Width;
    c38.Top = frontBottom;
}

void placeDimensionPanels(ControlGeometry& g)
{
    const float width = g[P1].Width + g[P5].Width + g[P5].Left;
    TwipRect& canvas = g[QStringLiteral("sunpo_box6")];
    canvas = {10, g[P6].Top, width, g[P6].Height + g[P5].Height};
    TwipRect& holder = g[QStringLiteral("Picture3")];
    holder = {10, g[P6].Top + 10, width, g[P6].Height + g[P5].Height + 10};
    TwipRect& barY = g[QStringLiteral("SunpoBarY")];
    TwipRect& tools = g[QStringLiteral("Picture9")];
    tools.Left = holder.Left;
    tools.Top = 0;
    tools.Width = barY.Width + holder.Width;
    TwipRect& barX = g[QStringLiteral("SunpoBarX")];
    barX.Left = 10;
    barX.Top = holder.Top + holder.Height;
    barX.Width = g[P5].Left + holder.Width;
    barY.Left = holder.Width + 10;
    barY.Top = holder.Top;
    barY.Height = holder.Height;
}

} // namespace

ViewScaleRecord firstArrangement(ControlGeometry& g, const WindowMeasures& m)
{
    TwipRect& list = g[QStringLiteral("List1")];
    TwipRect& history = g[QStringLiteral("Rireki_btn")];
    g[P6].Width = g[P5].Width;
    g[P6].Height = g[P5].Height;
    list.Height = g[P6].Height;
    history.Top = list.Top + list.Height + 20 - history.Height;
    // Both views have one size here, so the bars and the 3D view go as in the layout.
    placeScrollBarsAnd3DView(g);
    for (const char* name : {"Frame9", "Frame3", "HELP_Frame"}) {
        g[QLatin1String(name)].Left = g[P1].Left;
        g[QLatin1String(name)].Width = g[P1].Width;
    }
    g[QStringLiteral("kokoku")].Width = g[P1].Width;
    float top = g[P1].Top + g[P1].Height;
    for (const char* name : {"Frame9", "Frame3", "HELP_Frame", "kokoku"}) {
        g[QLatin1String(name)].Top = top;
        top += g[QLatin1String(name)].Height;
    }
    list.Height = g[P5].Height;
    history.Top = g[P5].Top + g[P5].Height - history.Height;
    return {0.5f * m.OuterWidth, 0.4f * m.OuterHeight};
}

LayoutOutcome layOutMainView(ControlGeometry& g, const WindowMeasures& m, int16_t layoutState)
{
    LayoutOutcome out;
    g[SCY].Width = 300;
    g[SCZ].Width = 300;
    sizeViews(g, m, layoutState);
    out.Command15Restores = layoutState == 1;
    out.Command30Restores = layoutState == 2;
    out.Command31Restores = layoutState == 3;

    // A narrow window leaves no room for the 3D column: it shrinks to one twip.
    const float room = m.OuterWidth - g[P5].Width - g[P5].Left - 2 * g[SCY].Width;
    if (room > 200)
        g[P1].Width = f15(m.ClientWidth - g[P6].Left - g[SCY].Width - g[P5].Width);
    else
        g[P1].Width = 1;

    placeScrollBarsAnd3DView(g);
    placeCornerButtons(g);
    stackUnder3DView(g);

    out.TopViewScale = {g[P5].Width, g[P5].Height};
    out.FrontViewScale = {g[P6].Width, g[P6].Height};
    out.ViewExtents = {out.TopViewScale.ScaleWidth, out.TopViewScale.ScaleHeight, out.FrontViewScale.ScaleWidth,
                       static_cast<int32_t>(std::nearbyint(out.FrontViewScale.ScaleHeight))};

    TwipRect& photos = g[QStringLiteral("pict_up")];
    photos.Left = g[P1].Left - photos.Width;
    photos.Top = g[P1].Top + photos.Height / 2;

    placeDimensionPanels(g);

    const TwipRect& heading = g[QStringLiteral("Label14")];
    // The heading's height is added, as the window has always done: the list reaches a
    // little below the client area.
    g[QStringLiteral("List1")].Height = m.ClientHeight - heading.Top + heading.Height - 500;
    return out;
}

QString enlargeButtonOf(int16_t layoutState)
{
    switch (layoutState) {
    case 1: return QStringLiteral("Command15");
    case 2: return QStringLiteral("Command30");
    case 3: return QStringLiteral("Command31");
    default: return {};
    }
}

int16_t layoutStateAfterClick(const QString& button, int16_t layoutState)
{
    for (int16_t state = 1; state <= 3; ++state) {
        if (button == enlargeButtonOf(state))
            return layoutState == state ? 0 : state;
    }
    return layoutState;
}
