// Writing the polygon export in print zones of 14 columns.
#include "polygonexport.h"

#include "model/design.h"

#include "platform/atomicfile.h"
#include "platform/textfile.h"

#include <QDir>
#include <QLocale>
#include <array>

namespace {

constexpr int ZoneWidth = 14;

// One line of items, each starting at the next print zone; a number has a blank (or
// its minus sign) before it and one blank after it.
class ZoneLine {
public:
    explicit ZoneLine(QChar decimalPoint) : point_(decimalPoint) {}
    ZoneLine& item(const QString& text)
    {
        if (!line_.isEmpty())
            line_.append(QString(ZoneWidth - line_.size() % ZoneWidth, QLatin1Char(' ')));
        line_.append(text);
        return *this;
    }
    ZoneLine& number(double value)
    {
        QString digits = formatFileNumber(value);
        // Numbers between -1 and 1 are printed without the 0 before the point.
        if (digits.startsWith(QLatin1String("0.")))
            digits.remove(0, 1);
        else if (digits.startsWith(QLatin1String("-0.")))
            digits.remove(1, 1);
        digits.replace(QLatin1Char('.'), point_);
        return item((value < 0 ? QString() : QStringLiteral(" ")) + digits + QLatin1Char(' '));
    }
    QByteArray bytes() const { return line_.toLatin1() + "\r\n"; }

private:
    QChar point_;
    QString line_;
};

struct Extents {
    double dx, dy, dz;
};

Extents extentsOf(Design& design, int piece)
{
    PieceGeometry g;
    GetPieceGeometry(design, piece, design.Pieces[piece].Orientation, g);
    return {g.TopWidth, g.Height, g.Depth};
}

} // namespace

QByteArray polygonTextBytes(Design& design, DesignBox& box, QChar decimalPoint)
{
    box = measureDesignBox(design);
    const int count = std::clamp<int>(design.PieceCount, 0, Capacity::Pieces);

    QByteArray out = "g\r\n";
    for (int i = 1; i <= count; ++i) {
        const PieceRecord& p = design.Pieces[i];
        const Extents e = extentsOf(design, i);
        for (int v = 0; v < 8; ++v) {
            const double x = p.X + (v & 1 ? e.dx : 0);
            const double y = p.Y + (v & 2 ? e.dy : 0);
            const double z = p.Z + (v & 4 ? e.dz : 0);
            out += ZoneLine(decimalPoint).item(QStringLiteral("v")).number(x - box.CenterX).number(y - box.CenterY).number(z - box.CenterZ).bytes();
        }
    }
    out += "g POLYGON\r\n";
    // Two triangles for each side of the box, vertices numbered as written above.
    static constexpr std::array<std::array<int, 3>, 12> faces = {{{3, 2, 1}, {3, 4, 2}, {4, 6, 2}, {6, 4, 8}, {3, 1, 5}, {5, 7, 3},
                                                                  {3, 7, 4}, {8, 4, 7}, {5, 1, 2}, {2, 6, 5}, {6, 8, 7}, {7, 5, 6}}};
    for (int i = 1; i <= count; ++i) {
        const int base = 8 * (i - 1);
        for (const auto& f : faces)
            out += ZoneLine(decimalPoint).item(QStringLiteral("f")).number(base + f[0]).number(base + f[1]).number(base + f[2]).bytes();
    }
    return out;
}

Status ExportPolygonText(Design& design, const QString& designFolder, DesignBox& box)
{
    const QByteArray bytes = polygonTextBytes(design, box, QLocale::system().decimalPoint().front());
    return writeFileAtomically(QDir(designFolder).filePath(PolygonExportName), bytes);
}
