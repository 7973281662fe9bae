// The main window's values and the small rules its load applies to them.
#include "document.h"

QString titleWithoutDesignExtension(const QString& title)
{
    // Only an ending wholly in lower or upper case is cut: "desk.dtf" gives "desk", "desk.Dtf"
    // stays whole.
    if (title.endsWith(QStringLiteral(".dtf")) || title.endsWith(QStringLiteral(".DTF")))
        return title.left(title.size() - 4);
    return title;
}

ColourFractions colourFractions(uint32_t colour)
{
    auto fraction = [](uint32_t byte) { return static_cast<double>(static_cast<float>(byte) / 255.0f); };
    // The lowest byte comes first: 0x0080FF gives 1.0, about 0.502 and 0.0.
    return {fraction(colour & 0xFF), fraction((colour >> 8) & 0xFF), fraction((colour >> 16) & 0xFF)};
}

QString supportHostFor(bool japanese)
{
    return japanese ? QStringLiteral("www.kurvast.jp") : QStringLiteral("en.kurvast.jp");
}

// Pieces, materials and undo history stay untouched: load() zeroes the piece count itself, and a
// new design reads default materials only when none are present.
void forgetPreviousDesign(Document& document)
{
    document.PhotoTaken.fill(false);
    document.PhotoBuffers.fill(QImage());
    document.OwnDesignFile.clear();
    document.dimensions.DimensionLines.fill(DimensionLine{});
    document.dimensions.DimensionCount = 0;
    document.dimensions.CurrentDimension = 0;
}
