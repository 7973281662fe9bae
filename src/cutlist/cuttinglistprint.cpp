// The cutting-list printout in page units (the paper in twips less 100): the frame on the
// first page, one row per bar, a new page before a bar or a cost line that would pass the
// bottom margin.
#include "cuttinglistprint.h"

#include "cutlist/alignright.h"
#include "cutlist/barpanel.h"
#include "cutlist/costtable.h"
#include "cutlist/titleband.h"
#include "model/editcommands.h"
#include "platform/numbers.h"
#include "platform/printdocument.h"
#include "platform/printers.h"
#include "platform/prompts.h"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace {

const QColor Tan(235, 221, 158);
constexpr double BarX0 = 2110;
constexpr double HeaderDivider = 8825; // between the work name and the date
constexpr double NumberBoxLeft = 1845, NumberBoxRight = 2100;
constexpr double CostBoxLeft = 2110, CostTextLeft = 2115;
constexpr double TextGap = 60; // about a millimetre between a box's edge and its words

struct Page {
    PrintDocument& doc;
    double width = 0, height = 0;
    double bottom() const { return height - 1000; }
    void newPage(double& y) const
    {
        doc.newPage();
        y = 1000;
    }
};

QString barFont() { return isJapaneseMode() ? QStringLiteral("ＭＳ Ｐゴシック") : QStringLiteral("Arial"); }

void printAt(PrintDocument& doc, double x, double y, const QString& text, double points, const QColor& colour = Qt::black)
{
    doc.setFont(barFont(), points);
    doc.ForeColor = colour;
    doc.CurrentX = x;
    doc.CurrentY = y;
    doc.print(text, LineEnd::Stay);
}

void printFrame(const Page& p, const CuttingListPrintInput& in)
{
    PrintDocument& doc = p.doc;
    doc.filledBox(620, 200, p.width - 500, 515, Tan);
    doc.setFont(barFont(), 15);
    const QString title = uiText(180, QStringLiteral("材料取り"));
    const bool jp = isJapaneseMode();
    // The Gothic title at 210 keeps a point of white to either line; Latin letters reach
    // further below their baseline, so the other language's title is set by its ink.
    const double titleTop = jp ? 210 : inkCentredTop(doc, title, 200, 515);
    printAt(doc, p.width / 2 - doc.textWidth(title) / 2, titleTop, title, 15);
    doc.box(620, 200, p.width - 500, 515, QColor(Qt::black));
    printAt(doc, 625, 561, jp ? QStringLiteral("作品名 : ") + in.workName : uiText(85, {}) + QStringLiteral(": ") + in.workName, 9);
    // The date starts clear of the divider, which would otherwise cross its first character.
    printAt(doc, HeaderDivider + TextGap, 561, (jp ? QStringLiteral("作成日 ") : uiText(156, {})) + in.date, 9);
    doc.box(620, 560, p.width - 500, 875, QColor(Qt::black));
    doc.box(620, 560, HeaderDivider, 875, QColor(Qt::black));
}

// The bar number centred in its box rather than on the box's left edge; a number of three
// digits takes a smaller size to stay inside.
void printBarNumber(PrintDocument& doc, int number, double y)
{
    const QString text = formatNumberPattern(number, QStringLiteral("#0"));
    const double room = NumberBoxRight - NumberBoxLeft;
    double points = 10;
    doc.setFont(barFont(), points);
    while (points > 6 && doc.textWidth(text) > room - 40) { // a little white on either side
        points -= 0.5;
        doc.setFont(barFont(), points);
    }
    printAt(doc, NumberBoxLeft + (room - doc.textWidth(text)) / 2, y + 10, text, points);
    doc.box(NumberBoxLeft, y, NumberBoxRight, y + 315, QColor(Qt::black));
}

// One bar's row at y: its pieces to scale in their row colours, the free rest in tan, the
// material's name and size beside the group's first bar, and the bar number.
void printBar(const Page& p, const CuttingListPrintInput& in, const CuttingPlan& plan, const StockBar& bar,
              double f, double y, double h)
{
    PrintDocument& doc = p.doc;
    const MaterialRecord& m = materialOrEmpty(in.design, plan.groups[bar.group - 1].material);
    float offset = 0;
    for (int32_t n : bar.pieces) {
        const float length = in.design.Pieces[n].Length;
        const int r = plan.rows[n];
        const double x0 = BarX0 + offset;
        offset += static_cast<float>(length * f);
        const double x1 = BarX0 + offset;
        doc.filledBox(x0, y, x1, y + h, rowFillColour(in.colours, r));
        printAt(doc, x0 + 3, y + 1, pieceLabelText(r, length), pieceLabelPointSize(length, m.StockLength, h == 195),
                rowTextColour(in.colours, r));
        doc.box(x0, y, x1, y + h, QColor(Qt::black));
        doc.filledBox(x1 + 1, y, BarX0 + m.StockLength * f, y + h, Tan);
        doc.box(x1 + 1, y, BarX0 + m.StockLength * f, y + h, QColor(Qt::black));
    }
    if (bar.firstOfGroup) {
        printAt(doc, 630, y + 10, m.Name.trimmed(), 9);
        printAt(doc, 630, y + 266, materialSizeText(m), 8);
        doc.box(620, y, 1835, y + 255, QColor(Qt::black));
        doc.box(620, y + 255, 1835, y + 450, QColor(Qt::black));
    }
    printBarNumber(doc, bar.number, y);
}

// The rows of every bar; returns the row top after the last bar.
double printBars(const Page& p, const CuttingListPrintInput& in, const CuttingPlan& plan, double f)
{
    double y = 950;
    for (const StockBar& bar : plan.bars) {
        const MaterialRecord& m = materialOrEmpty(in.design, plan.groups[bar.group - 1].material);
        double h = f * m.Width;
        if (!(h >= 195))
            h = 195; // thin materials, and a width that is no number
        h = std::min(h, p.height); // a row never reaches past a page of its own
        // A bar that would pass the bottom margin starts the next page (a plywood row is
        // several times taller than a batten's); one taller than a page is drawn all the same.
        if (y + std::max(h, 450.0) > p.bottom() && y > 1000)
            p.newPage(y);
        printBar(p, in, plan, bar, f, y, h);
        y += h < 450 ? 510 : h + 60;
    }
    return y;
}

// The current font's ascent in page units: its share of the font's text height.
double ascentOf(const PrintDocument& doc)
{
    const QFontMetricsF fm(doc.font());
    return doc.textHeight() * fm.ascent() / fm.height();
}

// The cost table's heading at y + 250: one line in Japanese, two sizes on one line in
// the other language. Leaves the current position at the first row.
void printCostHeading(PrintDocument& doc, double y)
{
    doc.CurrentX = CostTextLeft;
    doc.CurrentY = y + 250;
    doc.ForeColor = Qt::black;
    if (isJapaneseMode()) {
        doc.setFont(QStringLiteral("ＭＳ ゴシック"), 10);
        doc.print(QStringLiteral(" 材料代　(材料マスターの単価を元に算出しています。)"), LineEnd::Next);
        return;
    }
    doc.setFont(QStringLiteral("Arial"), 10);
    doc.print(uiText(178, {}), LineEnd::Stay);
    const double line = doc.textHeight(QStringLiteral(" "));
    const double baseline = y + 250 + ascentOf(doc);
    // The note stands on the heading's baseline: set lower, its brackets and "p" reached
    // through the rule under the heading.
    doc.setFont(QStringLiteral("Arial"), 8);
    doc.CurrentY = baseline - ascentOf(doc);
    doc.print(costTableNote(), LineEnd::Stay);
    doc.setFont(QStringLiteral("Arial"), 10);
    doc.CurrentY = y + 250 + line;
}

// The table's frame from `top` to `bottom`, `wt` wide; the heading's rule only where the
// table starts.
void printCostFrame(PrintDocument& doc, double top, double bottom, double wt, bool withHeading)
{
    doc.box(CostBoxLeft, top, CostBoxLeft + wt, bottom, QColor(Qt::black));
    if (withHeading)
        doc.box(CostBoxLeft, top + 240, CostBoxLeft + wt, bottom, QColor(Qt::black));
}

void printCostTable(const Page& p, const CuttingListPrintInput& in, const CuttingPlan& plan, double y)
{
    PrintDocument& doc = p.doc;
    const bool jp = isJapaneseMode();
    QStringList lines;
    for (const MaterialGroup& g : plan.groups)
        lines << costTableRow(in.design, g, jp);
    lines << costTableRule(CostTableUse::Printout, jp) << costTableTotal(plan.total, CostTableUse::Printout, jp);
    lines << unfittedPieceLines(in.design, plan);
    doc.setFont(jp ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("Arial"), 10);
    const double ht = doc.textHeight();
    // The fixed-pitch Gothic is one em high with no leading: its rows are set 1.2 em apart
    // and start that leading below the heading's rule, or full-width brackets touch those
    // of the next row and the rule runs through the first. The other language's font
    // brings its own leading.
    const double pitch = jp ? std::max(ht, 1.2 * doc.font().pointSizeF() * 20) : ht;
    const double leading = pitch - ht;
    if (y + 270 + leading + pitch * (lines.size() + 1) > p.bottom())
        p.newPage(y);
    // As wide as the rule, or as the longest line with a gap before the right edge: the
    // other language's total line, padded with blanks narrower than the dashes, is wider
    // than the rule.
    double wt = doc.textWidth(AlignRight(QString(74, QLatin1Char('-')), 74, jp));
    for (const QString& line : lines)
        wt = std::max(wt, CostTextLeft - CostBoxLeft + doc.textWidth(line) + TextGap);
    printCostHeading(doc, y);
    double top = y + 240;
    const double headingRule = top + 240; // as printCostFrame draws it
    doc.CurrentY = std::max(doc.CurrentY, headingRule + leading);
    bool first = true;
    for (const QString& line : lines) {
        // A table longer than the rest of the page goes on over the next page.
        if (doc.CurrentY + pitch > p.bottom()) {
            printCostFrame(doc, first ? y + 240 : top, doc.CurrentY + 20, wt, first);
            double next = 0;
            p.newPage(next);
            doc.CurrentY = next;
            top = next - 30;
            first = false;
        }
        doc.CurrentX = CostTextLeft;
        doc.print(line, LineEnd::Next);
        doc.CurrentY += leading;
    }
    printCostFrame(doc, first ? y + 240 : top, doc.CurrentY + 20, wt, first);
}

} // namespace

void drawCuttingList(PrintDocument& doc, const CuttingListPrintInput& in, const CuttingPlan& plan)
{
    const Page p{doc, std::floor(doc.pageWidth()) - 100, doc.pageHeight() - 100};
    doc.setScale(0, 0, p.width, p.height);
    doc.FillTransparent = true; // box outlines never cover what lies inside them
    doc.setItalic(false);
    printFrame(p, in);
    const double f = (p.width - 2610) / plan.largestStock;
    const double y = printBars(p, in, plan, f);
    printCostTable(p, in, plan, y);
    doc.setItalic(false);
}

void PrintCuttingList(Printers& printers, const CuttingListPrintInput& in, const CuttingPlan& plan)
{
    prompts().choosePrinter(printers);
    if (printers.PrinterDialogResult == -1)
        return;
    std::unique_ptr<PrintDocument> doc = PrintDocument::begin(printers, uiText(180, QStringLiteral("材料取り")));
    if (!doc)
        return;
    writeGroupNumbers(in.design, plan);
    drawCuttingList(*doc, in, plan);
    doc->endDoc();
}
