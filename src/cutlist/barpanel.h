// The bar panel of the cutting-list window: its unit scale, the layout of one drawn bar,
// the bar widget that paints its pieces, and the cost box under the last bar.
#pragma once

#include "cutlist/cuttingplan.h"
#include "shell/common/appstate.h"

#include <QColor>
#include <QStringList>
#include <QWidget>
#include <vector>

// The panel is 9900 units across its 9960 twips and 190190 units down its 245745 twips;
// bars, labels and the cost box are placed in these units.
namespace Panel {
constexpr double TwipsPerUnitX = 9960.0 / 9900.0;
constexpr double TwipsPerUnitY = 245745.0 / 190190.0;
constexpr double BarLeft = 1560 / TwipsPerUnitX;       // the template bar's designed place
constexpr double BarTemplateWidth = 8000;              // the template's width during the build
constexpr double BarTemplateHeight = 465 / TwipsPerUnitY;
constexpr double NameHeight = 255 / TwipsPerUnitY;     // Label2(0)
constexpr double NameWidth = 1215 / TwipsPerUnitX;
constexpr double SizeTop = 240 / TwipsPerUnitY;        // Label3(0)
constexpr double SizeHeight = 195 / TwipsPerUnitY;
constexpr double NumberLeft = 1260 / TwipsPerUnitX;    // No_Label(0)
constexpr double NumberWidth = 255 / TwipsPerUnitX;
constexpr double NumberHeight = 315 / TwipsPerUnitY;
constexpr double Width = 9900;
constexpr double BorderTwips = 15; // one pixel of border on each side of a bar
} // namespace Panel

// A rectangle in panel units as pixels of the panel.
QRect panelRect(double left, double top, double width, double height);

// The fill and text colours of parts-list row r, by the shared colour-number rule.
QColor rowFillColour(const ColourTable& colours, int row);
QColor rowTextColour(const ColourTable& colours, int row);

// The label size of a piece: 12 pt, 10 when shorter than 30 % of the stock or on a thin
// bar, 8 below 10 %, 6 below 6 % (products as 32-bit floats, compared strictly).
int pieceLabelPointSize(float length, double stockLength, bool thinBar);

// "(r) length", the label of a piece of parts-list row r on a bar.
QString pieceLabelText(int row, float length);
// "19mmx89mm": a material's thickness and width beside its first bar.
QString materialSizeText(const MaterialRecord& m);

// One piece as a bar draws it: from x0 to x1 in twips of the bar's surface.
struct BarPiece {
    double x0 = 0, x1 = 0;
    QColor fill, text;
    QString label;
    int pointSize = 12;
};

// Picture1(k): a bar in the tan of the free stock with its pieces drawn over it.
class BarWidget : public QWidget {
public:
    explicit BarWidget(QWidget* parent);
    void setPieces(std::vector<BarPiece> pieces);
    const std::vector<BarPiece>& pieces() const { return pieces_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<BarPiece> pieces_;
};

// One line of the cost box: texts printed one after the other, each in its own size.
struct CostLine {
    struct Run {
        QString text;
        int pointSize = 10;
    };
    std::vector<Run> runs;
};

// Picture3: the material cost table with a rule under its heading.
class CostBox : public QWidget {
public:
    explicit CostBox(QWidget* parent);
    void setLines(std::vector<CostLine> lines);
    const std::vector<CostLine>& lines() const { return lines_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<CostLine> lines_;
};
