// The drag steps of the front and top views as plain functions.
#include "dragsteps.h"

#include "platform/numbers.h"

#include <cmath>

namespace {

// Computes where a dragged piece lands and how long it becomes, from passed-in values alone and
// with no state kept between calls. The zone functions turn the pointer's place on an image into a
// mode; stretchStep works with the four end modes, and moveStep shifts the whole piece. Both steps
// test the other pieces' corners through cornersOf and caught, stop at the first catch, and
// otherwise follow the pointer. Placements pass through GridRule, and the text functions at the
// end format numbers for labels.
constexpr double MinimumLength = 30;

// The corners of a box in the order every scan takes them: top-left, bottom-left,
// top-right, bottom-right.
std::array<std::pair<double, double>, 4> cornersOf(const PieceBox& b)
{
    return {{{b.Left, b.Top},
             {b.Left, b.Top + b.Height},
             {b.Left + b.Width, b.Top},
             {b.Left + b.Width, b.Top + b.Height}}};
}

bool caught(double cx, double cy, double px, double py, int t, bool bottomClosed)
{
    // With cx = 100 and t = 28, px = 72 misses and px = 128 is caught. A tolerance of 0 catches
    // nothing, because the low sides are open.
    if (!(cx - t < px && px <= cx + t) || !(cy - t < py))
        return false;
    return bottomClosed ? py <= cy + t : py < cy + t;
}

// The zone along one extent: the far end, the near end or the middle.
int16_t zoneAlong(float at, double extent, double viewScale, int16_t farEnd, int16_t nearEnd)
{
    // An extent of 1820 at scale 3 gives 910 / 10.3, so z = 88: below 88 is the near end, above
    // 1732 the far end, and both limits themselves move the piece. A very short image can get z =
    // 0, which leaves its whole inside for moving.
    const int z = endZoneWidth(extent, viewScale);
    if (at > static_cast<float>(extent - z))
        return farEnd;
    if (at < z)
        return nearEnd;
    return DragModes::Move;
}

} // namespace

double GridRule::operator()(double v) const
{
    // Floor also goes down for negative values: with Size 50, 149 gives 100 and -10 gives -50.
    if (Snap && Size > 0)
        return std::floor(v / Size) * Size;
    return std::floor(v + 0.5);
}

int snapTolerance(double viewScale)
{
    return roundHalfEven(28.0 / viewScale * 3.0);
}

int endZoneWidth(double extent, double viewScale)
{
    return roundHalfEven((extent / 2.0) / (10.0 + viewScale / 10.0));
}

int16_t frontViewZone(int16_t orientation, float x, float y, double width, double height, double viewScale)
{
    using namespace DragModes;
    switch (orientation) {
    case 1:
    case 4: return zoneAlong(x, width, viewScale, RightEnd, LeftEnd);
    case 2:
    case 5: return Move;
    case 3:
    case 6: return zoneAlong(y, height, viewScale, BottomEnd, TopEnd);
    default: return None;
    }
}

int16_t topViewZone(int16_t orientation, float x, float y, double width, double height, double viewScale)
{
    using namespace DragModes;
    switch (orientation) {
    case 1:
    case 4: return zoneAlong(x, width, viewScale, RightEnd, LeftEnd);
    case 2:
    // Here the vertical axis is Z, so the top and bottom modes stand for the ends along Z.
    case 5: return zoneAlong(y, height, viewScale, BottomEnd, TopEnd);
    case 3:
    case 6: return Move;
    default: return None;
    }
}

MoveResult moveStep(const MoveInput& in, std::span<const PieceBox> others)
{
    const GridRule& g = in.Grid;
    const int t = in.Tolerance;
    // Taking off the grab offset keeps the grabbed point under the pointer: image at 200, grabbed
    // at 30, pointer now at 75 gives 245.
    float L = static_cast<float>(in.ImageLeft + in.X - in.Start.x0);
    float T = static_cast<float>(in.ImageTop + in.Y - in.Start.y0);
    const double W = in.Width, H = in.Height;
    MoveResult r;
    r.Ghost.width = static_cast<float>(g(W));
    r.Ghost.height = static_cast<float>(g(H));

    // These corners run clockwise from the top left, unlike cornersOf. The k tests below depend on
    // this order: 0 and 1 are the top corners, 0 and 3 the left ones.
    const std::array<std::pair<double, double>, 4> ghost{{{L, T}, {L + W, T}, {L + W, T + H}, {L, T + H}}};
    for (size_t i = 0; i < others.size(); ++i) {
        r.Scanned = i + 1;
        const auto corners = cornersOf(others[i]);
        for (int k = 0; k < 4; ++k) {
            for (size_t j = 0; j < 4; ++j) {
                const auto [cx, cy] = corners[j];
                // The first match wins, not the nearest one, so the order of others matters.
                // Bounds is indexed by the other piece's corner, not by the ghost's.
                if (!caught(cx, cy, ghost[size_t(k)].first, ghost[size_t(k)].second, t, in.Bounds[j]))
                    continue;
                r.Ghost.snapped = -1;
                // The size comes off before the grid rounding: a right corner caught at 1010 with
                // W = 300 and a 50 mm grid gives left = 710, rounded to 700.
                r.Ghost.top = static_cast<float>(k < 2 ? g(cy) : g(cy - H));
                r.Ghost.left = static_cast<float>(k == 0 || k == 3 ? g(cx) : g(cx - W));
                r.Dx = r.Ghost.left - in.Start.X0;
                r.Dv = r.Ghost.top - in.Start.V0;
                r.LabelLeft = L + 2.0 * t;
                r.LabelTop = T - 2.0 * t;
                return r;
            }
        }
    }

    bool held = false;
    if (in.AxisHold) {
        // Each axis is tested on its own against the unrounded candidate. With X0 = 200 and t =
        // 28, 227 is held and 228 is not.
        if (std::fabs(L - in.Start.X0) < t) {
            L = static_cast<float>(in.Start.X0);
            held = true;
        }
        if (std::fabs(T - in.Start.V0) < t) {
            T = static_cast<float>(in.Start.V0);
            held = true;
        }
    }
    r.Ghost.snapped = held ? -1 : 0;
    r.Ghost.top = static_cast<float>(g(T));
    r.Ghost.left = static_cast<float>(g(L));
    // A held step reports where the ghost went; a free one the pointer's own travel.
    r.Dx = held ? r.Ghost.left - in.Start.X0 : L - in.Start.X0;
    // With V0 = 200, T = 245 and a 50 mm grid, a free step reports 45 although the ghost stands at
    // 200; if X is held, it reports 0.
    r.Dv = held ? r.Ghost.top - in.Start.V0 : T - in.Start.V0;
    r.LabelLeft = L + 2.0 * t;
    r.LabelTop = T - 2.0 * t;
    return r;
}

StretchResult stretchStep(const StretchInput& in, std::span<const PieceBox> others)
{
    using namespace DragModes;
    const GridRule& g = in.Grid;
    const DragStartRecord& s = in.Start;
    const double x = in.X, y = in.Y;
    double start = 0, n = 0;
    // The right and bottom ends round the pointer before the grab offset comes off; the
    // left and top ends take the offset off first and round the result.
    switch (in.Mode) {
    // With L0 = 900, x0 = 880, x = 1003 and a 50 mm grid, n is 20 + 1000 = 1020, and the final
    // rounding below makes it 1000.
    case RightEnd: start = s.X0; n = s.L0 - s.x0 + g(x); break;
    case LeftEnd: start = s.X0 + (x - s.x0); n = g(s.L0 - (x - s.x0)); break;
    case BottomEnd: start = s.V0; n = s.L0 - s.y0 + g(y); break;
    case TopEnd: start = s.V0 + (y - s.y0); n = g(s.L0 - (y - s.y0)); break;
    default: start = s.X0; break; // callers pass an end 1..4
    }

    StretchResult r;
    const int t = in.Tolerance;
    // The catch tests the pointer itself, not the pulled edge, so it must be near the corner in
    // both directions.
    const float mx = static_cast<float>(in.ImageLeft + x);
    const float my = static_cast<float>(in.ImageTop + y);
    bool done = false;
    for (size_t i = 0; i < others.size() && !done; ++i) {
        r.Scanned = i + 1;
        const auto corners = cornersOf(others[i]);
        for (size_t j = 0; j < 4 && !done; ++j) {
            const auto [cx, cy] = corners[j];
            if (!caught(cx, cy, mx, my, t, StretchBounds[j]))
                continue;
            done = true;
            // A catch replaces the pointer's result and ignores the grab offset. For the left end,
            // X0 = 200, L0 = 900 and cx = 260 leave 840 up to the far end, which a 50 mm grid
            // makes 800.
            switch (in.Mode) {
            case RightEnd: r.Edge = g(s.X0); r.Unlimited = g(cx - s.X0); break;
            case LeftEnd: r.Edge = g(cx); r.Unlimited = g(s.X0 + s.L0 - cx); break;
            case BottomEnd: r.Edge = g(s.V0); r.Unlimited = g(cy - s.V0); break;
            default: r.Edge = g(cy); r.Unlimited = g(s.V0 + s.L0 - cy); break;
            }
        }
    }
    r.Caught = done;
    if (!done) {
        r.Edge = g(start);
        r.Unlimited = g(n);
    }

    // The stock length first, then the minimum: a stock below 30 mm still gives 30 mm.
    double length = r.Unlimited;
    if (static_cast<double>(in.StockLength) < length)
        length = in.StockLength;
    // A negative length, from an end pulled past the opposite one, also becomes 30.
    r.Length = static_cast<float>(length < MinimumLength ? MinimumLength : length);

    if (in.Mode == RightEnd || in.Mode == LeftEnd) {
        r.GhostLeft = r.Edge;
        r.GhostWidth = r.Length;
        r.GhostTop = in.ImageTop;
        r.GhostHeight = in.ImageHeight;
    } else {
        r.GhostTop = r.Edge;
        r.GhostHeight = r.Length;
        r.GhostLeft = in.ImageLeft;
        r.GhostWidth = in.ImageWidth;
    }
    return r;
}

QString hashPatternNumber(double v)
{
    // The test is on the formatted text, so a value that rounds to "0" is blank too. distanceText
    // skips this function and keeps its zeros.
    const QString s = formatDisplayNumber(v, 0);
    return s == QLatin1String("0") ? QString() : s;
}

QString distanceText(bool frontView, double dx, double dv)
{
    return QStringLiteral("横= ") + formatDisplayNumber(dx, 0) + QStringLiteral("  ") +
           (frontView ? QStringLiteral("縦=") : QStringLiteral("手前=")) + formatDisplayNumber(dv, 0);
}

QString lengthText(const QString& lengthWord, double length)
{
    return QStringLiteral("  ") + lengthWord + QStringLiteral(" ") + hashPatternNumber(length) + QStringLiteral(" mm");
}
