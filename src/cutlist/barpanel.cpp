// Drawing of the bars and the cost box of the cutting-list window.
#include "barpanel.h"

#include "model/editcommands.h"
#include "model/partcolour.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/twips.h"

#include <QPainter>
#include <cmath>

// Converts panel units to pixels, chooses the colours and labels of pieces, and paints the bars
// and the cost box. The two widgets work alike: a setter replaces the stored contents and requests
// a repaint, and paintEvent draws everything afresh from them. Piece positions arrive in twips of
// the bar's own surface, not in panel units, and are divided by TwipsPerPixel while painting.
QRect panelRect(double left, double top, double width, double height)
{
    return twipsRect(left * Panel::TwipsPerUnitX, top * Panel::TwipsPerUnitY, width * Panel::TwipsPerUnitX,
                     height * Panel::TwipsPerUnitY);
}

QColor rowFillColour(const ColourTable& colours, int row)
{
    return toQColor(colours.FillColors[static_cast<size_t>(partColourNumber(row))]);
}

QColor rowTextColour(const ColourTable& colours, int row)
{
    return toQColor(colours.TextColors[static_cast<size_t>(partColourNumber(row))]);
}

// Later tests override earlier ones, so they must run from the largest share to the smallest. On a
// 4000 stock, a length of 1000 gives 10 points, 300 gives 8 and 200 gives 6. The thin-bar test
// comes before the last two, so short pieces on a thin bar still shrink below 10.
int pieceLabelPointSize(float length, double stockLength, bool thinBar)
{
    const float s = static_cast<float>(stockLength);
    int size = 12;
    if (0.3f * s > length)
        size = 10;
    if (thinBar)
        size = 10;
    if (0.1f * s > length)
        size = 8;
    if (0.06f * s > length)
        size = 6;
    return size;
}

QString pieceLabelText(int row, float length)
{
    return QStringLiteral("(") + formatNumberPattern(row, QStringLiteral("##0")) + QStringLiteral(") ") + floatText(length);
}

QString materialSizeText(const MaterialRecord& m)
{
    return formatNumberPattern(m.Thickness, QStringLiteral("###0")) + QStringLiteral("mmx")
           + formatNumberPattern(m.Width, QStringLiteral("###0")) + QStringLiteral("mm");
}

BarWidget::BarWidget(QWidget* parent) : QWidget(parent) {}

void BarWidget::setPieces(std::vector<BarPiece> pieces)
{
    pieces_ = std::move(pieces);
    update();
}

void BarWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.fillRect(rect(), QColor(235, 221, 158)); // the free rest of the stock
    for (size_t i = 0; i < pieces_.size(); ++i) {
        const BarPiece& piece = pieces_[i];
        // Kept as fractions of a pixel, so pieces that share a boundary in twips meet without a
        // rounding gap.
        const double x0 = inner.left() + piece.x0 / TwipsPerPixel;
        const double x1 = inner.left() + piece.x1 / TwipsPerPixel;
        p.fillRect(QRectF(x0, inner.top(), x1 - x0, inner.height()), piece.fill);
        // The white line marks the boundary with the piece before, so the first piece has none.
        if (i > 0) {
            p.setPen(Qt::white);
            p.drawLine(QPointF(x0, inner.top()), QPointF(x0, inner.bottom()));
        }
    }
    // Labels after all boxes, so a long label may run over the next piece as it always did.
    for (const BarPiece& piece : pieces_) {
        QFont f = font();
        f.setPixelSize(windowPixels(piece.pointSize));
        p.setFont(f);
        p.setPen(piece.text);
        const double x = inner.left() + (piece.x0 + 20) / TwipsPerPixel;
        // drawText takes the baseline, hence the ascent added to the top edge.
        p.drawText(QPointF(x, inner.top() + 1.0 / TwipsPerPixel + p.fontMetrics().ascent()), piece.label);
    }
    p.setPen(Qt::black);
    // The outline comes last, over fills and labels. It is one pixel smaller because a one-pixel
    // pen would otherwise fall outside the right and bottom edges.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

CostBox::CostBox(QWidget* parent) : QWidget(parent) {}

void CostBox::setLines(std::vector<CostLine> lines)
{
    lines_ = std::move(lines);
    update();
}

void CostBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(Qt::black);
    p.drawLine(0, twipsToPixels(240), width(), twipsToPixels(240));
    // The heading at the top, the rows from 270 twips down, one text line each.
    double y = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        // The first row starts at a fixed 270 twips, below the rule at 240, whatever height the
        // heading took.
        if (i == 1)
            y = 270 / TwipsPerPixel;
        double x = 5 / TwipsPerPixel;
        double lineHeight = 0;
        for (const CostLine::Run& run : lines_[i].runs) {
            QFont f = font();
            f.setPixelSize(windowPixels(run.pointSize));
            p.setFont(f);
            const QFontMetricsF m(f);
            // Each run uses its own ascent, so runs of different sizes in a line share their top
            // edge, not their baseline.
            p.drawText(QPointF(x, y + m.ascent()), run.text);
            x += m.horizontalAdvance(run.text);
            // The tallest run sets the step to the next line; a line without runs takes no height.
            lineHeight = std::max(lineHeight, m.height());
        }
        y += lineHeight;
    }
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
