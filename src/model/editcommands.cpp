// The edit commands on the design. Each one checks its limits before it writes, so a
// refused command leaves the design exactly as it was.
#include "editcommands.h"

#include "platform/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// CurrentPiece may serve as an index into Pieces when all three tests hold: 0 means no current
// piece, a number above PieceCount would reach a leftover entry, and one above Capacity::Pieces
// would lie outside the array.
bool hasCurrentPiece(const Design& d)
{
    return d.CurrentPiece >= 1 && d.CurrentPiece <= d.PieceCount && d.CurrentPiece <= Capacity::Pieces;
}

// Bounds the loops below and the next free number, so an out-of-range PieceCount cannot lead them
// outside Pieces.
int liveCount(const Design& d) { return std::clamp(d.PieceCount, 0, Capacity::Pieces); }

} // namespace

LengthCheck Ita_length_check(float length, const MaterialRecord& material)
{
    // Compared in float, the precision of the length itself, so a length that equals the stock
    // length once both are floats does not count as too long.
    const float stock = static_cast<float>(material.StockLength);
    if (length > stock)
        return {roundHalfEven(material.StockLength), true};
    // Halves go to the even neighbour: 454.5 gives 454 and 455.5 gives 456.
    return {roundHalfEven(length), false};
}

QString floatText(float value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Without this branch the general format may switch to an exponent for a large whole number.
    // The limit of 1e9 also keeps the cast well within long long.
    if (value == std::floor(value) && std::fabs(value) < 1e9f)
        return QString::number(static_cast<long long>(value));
    char buffer[64];
    // to_chars writes no terminating zero, so the text length comes from r.ptr.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
    return QString::fromLatin1(buffer, static_cast<int>(r.ptr - buffer));
}

QString pieceListLine(const Design& design, int piece, ListLengthStyle style)
{
    if (piece < 0 || piece > Capacity::Pieces)
        return {};
    const PieceRecord& p = design.Pieces[piece];
    // The list rounds the length for show, halves away from zero as the old formats did.
    const QString length = formatDisplayNumber(p.Length, 0);
    return QString::number(piece) + QStringLiteral("{ ") + materialOrEmpty(design, p.MaterialIndex).Name
        + QStringLiteral(" } L=") + (style == ListLengthStyle::Spaced ? QStringLiteral(" ") : QString()) + length;
}

EditRefusal checkAddPiece(const Design& design)
{
    // The full table is tested first, so it is the reason given when there are no materials
    // either.
    if (design.PieceCount >= Capacity::Pieces)
        return EditRefusal::PieceTableFull;
    if (design.DesignMaterialCount <= 0)
        return EditRefusal::NoMaterials;
    return EditRefusal::None;
}

int addPiece(Design& design, int16_t materialIndex, float length)
{
    // Read before PieceCount changes. For the first piece it is 0, the template entry; on a full
    // table n would fall outside the array, which is why checkAddPiece must come first.
    const int previous = liveCount(design);
    // Only the current piece loses its flag here; other selected pieces stay selected beside the
    // new one.
    if (hasCurrentPiece(design))
        design.Pieces[design.CurrentPiece].Selected = FlagFalse;
    const int n = previous + 1;
    design.PieceCount = n;
    design.CurrentPiece = n;
    const PieceRecord& last = design.Pieces[previous];
    // The entry may hold leftovers of a deleted piece, so the fields are set one by one; a field
    // not named here keeps what it last held. Position and corners come from the last piece, while
    // the orientation starts again at 1. After a piece at X 100, Y 200 the new one lies at X 50, Y
    // 150 with the same Z.
    PieceRecord& p = design.Pieces[n];
    p.Orientation = 1;
    p.Length = length;
    p.X = last.X - 50;
    p.Y = last.Y - 50;
    p.Z = last.Z;
    p.Corners = last.Corners;
    p.Shown = FlagTrue;
    p.MaterialIndex = materialIndex;
    p.Selected = FlagTrue;
    p.Deleted = 0;
    return n;
}

EditRefusal checkCopyPiece(const Design& design)
{
    if (!hasCurrentPiece(design))
        return EditRefusal::NoCurrentPiece;
    if (design.PieceCount >= Capacity::Pieces)
        return EditRefusal::PieceTableFull;
    return EditRefusal::None;
}

int copyPiece(Design& design)
{
    // Must be read before CurrentPiece is moved to the copy, or the copy would be made from
    // itself.
    const int source = design.CurrentPiece;
    const int n = liveCount(design) + 1;
    design.PieceCount = n;
    design.CurrentPiece = n;
    PieceRecord& s = design.Pieces[source];
    s.Selected = FlagFalse;
    PieceRecord& p = design.Pieces[n];
    p.Orientation = s.Orientation;
    p.Length = s.Length;
    p.X = s.X;
    p.Y = s.Y;
    p.Z = s.Z;
    p.MaterialIndex = s.MaterialIndex;
    p.Corners = s.Corners;
    p.Shown = FlagTrue;
    p.Selected = FlagTrue;
    p.Deleted = 0;
    return n;
}

int deleteSelectedPieces(Design& design)
{
    const int count = liveCount(design);
    int kept = 0;
    // Closes the gaps in place. kept never runs ahead of i, so a piece is not overwritten before
    // it has been read. With 2 and 4 of five pieces selected, 3 moves to 2, 5 moves to 3 and the
    // count becomes 3.
    for (int i = 1; i <= count; ++i) {
        if (isSelected(design.Pieces[i]))
            continue;
        ++kept;
        if (kept != i)
            design.Pieces[kept] = design.Pieces[i];
    }
    design.PieceCount = kept;
    design.CurrentPiece = kept;
    // With nothing left the index would be 0, and the template entry must not become selected.
    if (kept > 0)
        design.Pieces[kept].Selected = FlagTrue;
    return kept;
}

bool cycleOrientation(Design& design)
{
    if (!hasCurrentPiece(design))
        return false;
    PieceRecord& p = design.Pieces[design.CurrentPiece];
    p.Orientation = static_cast<int16_t>(p.Orientation + 1 > 6 ? 1 : p.Orientation + 1);
    return true;
}

void selectAllPieces(Design& design)
{
    for (int i = 1; i <= liveCount(design); ++i)
        design.Pieces[i].Selected = FlagTrue;
}

void setSelectedLengths(Design& design, float length)
{
    for (int i = 1; i <= liveCount(design); ++i)
        if (isSelected(design.Pieces[i]))
            design.Pieces[i].Length = length;
}

void stepSelectedLengths(Design& design, float step)
{
    for (int i = 1; i <= liveCount(design); ++i) {
        PieceRecord& p = design.Pieces[i];
        // Each piece is judged by its own result: with step -50 a piece of 100 becomes 50, while
        // one of 30 keeps its length.
        if (isSelected(p) && p.Length + step > 0 && inDesignRange(p.Length + step))
            p.Length += step;
    }
}

void giveMaterialToSelection(Design& design, int16_t index)
{
    for (int i = 1; i <= liveCount(design); ++i) {
        PieceRecord& p = design.Pieces[i];
        // The current piece is included even when its Selected flag is clear.
        if ((isSelected(p) || i == design.CurrentPiece) && p.MaterialIndex != index)
            p.MaterialIndex = index;
    }
}

bool setCurrentMaterialSize(Design& design, MaterialSize field, double value)
{
    if (!hasCurrentPiece(design))
        return false;
    const int m = design.Pieces[design.CurrentPiece].MaterialIndex;
    // Slot 0 is a valid material, so only a negative index or one past the table is refused.
    if (m < 0 || m >= Capacity::MaterialSlots)
        return false;
    (field == MaterialSize::Width ? design.DesignMaterials[m].Width : design.DesignMaterials[m].Thickness) = value;
    return true;
}

int dimensionEntryZoom(double ymax)
{
    // The bar's range is 2..40; a design deeper than about 15.5 m would give 0 or less.
    const int r = roundHalfEven((16000.0 - ymax) / 1000.0);
    // The remainder keeps its sign, so the clamp catches both ends: ymax 2000 gives 14 and zoom
    // 28, while ymax 20000 gives -4, then -8, and ends at 2.
    return std::clamp(2 * (r % 30), 2, 40);
}
