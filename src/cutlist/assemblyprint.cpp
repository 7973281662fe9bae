// Drawing the assembly drawing in twips of the paper, less 100 each way.
#include "cutlist/assemblyprint.h"

#include "cutlist/alignright.h"
#include "cutlist/titleband.h"
#include "model/editcommands.h"
#include "model/partcolour.h"
#include "platform/printdocument.h"
#include "platform/prompts.h"
#include "shell/common/appstate.h"

#include <cmath>

namespace {

// Lays out one assembly drawing and sends it to a printer. printAssemblyDrawing leaves early when
// there are no pieces or no printer, then begins a document, passes it to drawAssemblyDrawing and
// ends it. There, measure must run first: it sets the page scale and fills the Layout that header,
// photos, headings and rows only read. These four also share the document's current font, colour
// and position, so their order matters as well.
const QColor Tan(235, 221, 158);
constexpr double Margin = 500;
// In twips the frames start at 620, the text 5 further in at 625 and the first photo at 720.
constexpr double BoxLeft = Margin + 120, TextLeft = Margin + 125, PhotoLeft = Margin + 220;

// All distances are in twips: W and H are the drawing's extent, S the side of a photo square, h
// the height of a list row. N and R are the widths of the number box and of the box beside it, x1
// to x3 the left edges of name, length and count, y0 the top of the heading row.
struct Layout {
    double W = 0, H = 0, S = 0, h = 0, N = 0, R = 0, x1 = 0, x2 = 0, x3 = 0, y0 = 0;
    int lengthWidth = 4; // the length field's width in characters
};

// `text` padded with blanks or cut to exactly n characters.
QString padCut(const QString& text, int n) { return text.leftJustified(n, QLatin1Char(' '), true); }

void header(PrintDocument& doc, const AssemblyPrintInput& in, const Layout& l)
{
    doc.filledBox(BoxLeft, 200, l.W - Margin, 515, Tan);
    doc.setFont(doc.font().family(), 15);
    doc.ForeColor = Qt::black;
    doc.CurrentX = l.W / 2 - doc.textWidth(in.texts[1]) / 2;
    // The Gothic title at 210 keeps a point of white to either line; Latin letters reach
    // further below their baseline, so the other language's title is set by its ink.
    doc.CurrentY = in.japanese ? 210 : inkCentredTop(doc, in.texts[1], 200, 515);
    doc.print(in.texts[1], LineEnd::Stay);
    doc.box(BoxLeft, 200, l.W - Margin, 515, QColor(Qt::black));

    doc.setFont(doc.font().family(), 9);
    doc.CurrentX = TextLeft;
    doc.CurrentY = 561;
    doc.print(in.texts[2] + QLatin1Char(' ') + in.DesignTitle, LineEnd::Stay);
    // The date follows the title's measured width: as the title starts at 625, the gap before the
    // date is 1985 twips however long the title is.
    doc.CurrentX = 2610 + doc.textWidth(in.texts[2] + in.DesignTitle + QLatin1Char(' '));
    doc.CurrentY = 561;
    doc.print(in.texts[3] + QLatin1Char(' ') + in.date, LineEnd::Stay);
    doc.box(BoxLeft, 560, l.W - Margin, 875, QColor(Qt::black));
}

void photos(PrintDocument& doc, const AssemblyPrintInput& in, const Layout& l)
{
    for (int k = 0; k < 3; ++k) {
        const QImage& photo = in.photos[static_cast<size_t>(k)];
        if (!photo.isNull()) // a photo never taken leaves its square blank
            doc.picture(photo, PhotoLeft + k * (50 + l.S), 975, l.S, l.S);
    }
}

// Relies on header having left ForeColor black, since no colour is set here. The frame around the
// photos is also drawn here, after the pictures.
void headings(PrintDocument& doc, const AssemblyPrintInput& in, const Layout& l)
{
    doc.setFont(doc.font().family(), 9);
    const auto at = [&](double x, const QString& text) {
        doc.CurrentX = x;
        doc.CurrentY = l.y0;
        doc.print(text, LineEnd::Stay);
    };
    at(l.x1, in.texts[4]);
    // The length column stands before the count column, though its heading is element 6 and the
    // count's is 5.
    at(l.x2, in.texts[6]);
    at(l.x3, in.texts[5]);
    doc.box(BoxLeft, 875, l.W - Margin, l.S + 1100, QColor(Qt::black));
    doc.box(BoxLeft, l.y0, BoxLeft + l.N, l.y0 + l.h, QColor(Qt::black));
    doc.box(BoxLeft + l.N, l.y0, BoxLeft + l.N + l.R, l.y0 + l.h, QColor(Qt::black));
}

void rows(PrintDocument& doc, const AssemblyPrintInput& in, const Layout& l)
{
    double y = l.y0 + l.h;
    for (int r = 1; r <= in.parts.PartsListCount; ++r) {
        const size_t colour = static_cast<size_t>(partColourNumber(r));
        const PieceRecord& first = in.parts.PartsList[static_cast<size_t>(r)];
        doc.filledBox(BoxLeft, y, BoxLeft + l.N, y + l.h, toQColor(in.colours.FillColors[colour]));
        doc.box(BoxLeft + l.N, y, BoxLeft + l.N + l.R, y + l.h, QColor(Qt::black));
        // Sets the colour on each call, because the row number takes the part's text colour and
        // the other columns are black.
        const auto at = [&](double x, const QString& text, const QColor& c) {
            doc.ForeColor = c;
            doc.CurrentX = x;
            doc.CurrentY = y;
            doc.print(text, LineEnd::Stay);
        };
        at(TextLeft, printRowNumber(r, in.japanese), toQColor(in.colours.TextColors[colour]));
        at(l.x1, nameField(materialOrEmpty(in.design, first.MaterialIndex).Name), Qt::black);
        at(l.x2, lengthField(in.parts, r, l.lengthWidth), Qt::black);
        const QString count = QStringLiteral("x") + QString::number(in.parts.PartsListCounts[static_cast<size_t>(r)]);
        at(l.x3, rightAligned(count, 4), Qt::black);
        y += l.h;
        // Tested after each row, so a following row starts no lower than H - 1000. A new page
        // continues at 1000 without repeating the headings.
        if (y > l.H - 1000) {
            doc.newPage();
            y = 1000;
        }
    }
}

// Widths are measured after the scale is set, so they are in the drawing's units.
Layout measure(PrintDocument& doc, const AssemblyPrintInput& in)
{
    Layout l;
    l.W = std::floor(doc.pageWidth()) - 100;
    l.H = std::floor(doc.pageHeight()) - 100;
    doc.setScale(0, 0, l.W, l.H);
    // Three squares and two gaps of 50 must fit between the frames. With W = 11800, S is 3467 and
    // the photos start at 720, 4237 and 7754; the last ends at 11221, inside the frame's edge at
    // 11300.
    l.S = std::nearbyint((l.W - 1000 - 400) / 3);
    doc.setFont(doc.font().family(), 9);
    l.h = doc.textHeight();
    // The two boxes are measured at 12 points although the rows print at 9, which leaves room
    // around the text. The 9 point font is set again before the columns are measured.
    doc.setFont(doc.font().family(), 12);
    l.N = doc.textWidth(printRowNumber(in.design.PieceCount + 1, in.japanese));
    l.R = doc.textWidth(AlignRight(QString(52, QLatin1Char(' ')), 52, in.japanese));
    doc.setFont(doc.font().family(), 9);
    // The length heading's column grows with the length field, so long lengths do not
    // run into the count.
    l.lengthWidth = lengthFieldWidth(in.parts);
    const int lengthGrowth = l.lengthWidth - 4;
    const QString A = padCut(in.texts[4], 20);
    // A longest length of 7 characters gives a growth of 3, so the heading is padded to 21
    // characters instead of 15 and the count column moves right.
    const QString B = padCut(in.texts[6], 15 + 2 * lengthGrowth);
    l.x1 = TextLeft + l.N;
    l.x2 = TextLeft + l.N + doc.textWidth(A);
    l.x3 = TextLeft + l.N + doc.textWidth(A + B);
    l.y0 = l.S + 1180;
    return l;
}

} // namespace

void drawAssemblyDrawing(PrintDocument& doc, const AssemblyPrintInput& in)
{
    doc.setFont(in.japanese ? QStringLiteral("ＭＳ ゴシック") : QStringLiteral("Arial"), 9, false, false);
    const Layout l = measure(doc, in);
    // Set before anything is drawn, because the frames of title, caption and photos are drawn over
    // contents already in place.
    doc.FillTransparent = true;
    header(doc, in, l);
    photos(doc, in, l);
    headings(doc, in, l);
    rows(doc, in, l);
}

bool printAssemblyDrawing(Printers& printers, const AssemblyPrintInput& in)
{
    if (in.design.PieceCount == 0) {
        prompts().message(uiText(157, QStringLiteral("表示するものがありません。")));
        return false;
    }
    prompts().choosePrinter(printers);
    if (printers.PrinterDialogResult == -1)
        return false;
    std::unique_ptr<PrintDocument> doc = PrintDocument::begin(printers, in.texts[1]);
    if (!doc)
        return false;
    drawAssemblyDrawing(*doc, in);
    return doc->endDoc();
}
