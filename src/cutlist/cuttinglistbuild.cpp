// The cutting-list window's build: the plan laid out as bars on the panel, the cost box
// under the last bar, and the report of pieces that no stock length can take.
#include "cuttinglistform.h"

#include "cutlist/costtable.h"
#include "model/editcommands.h"
#include "platform/fonts.h"
#include "platform/numbers.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/controltable.h"
#include "shell/common/screenreader.h"

#include <QLabel>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

namespace {

// A bar as tall as this (in panel units) is already taller than any window; a material
// of absurd width must not make a widget that overflows the pixel range.
constexpr double TallestBar = 100000;

QLabel* barLabel(QWidget* panel, const char* base, int k, const QRect& r, int pointSize)
{
    auto* l = asWritten(new QLabel(panel));
    l->setObjectName(controlName(base, k));
    l->setGeometry(r);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
    f.setPixelSize(windowPixels(pointSize > 0 ? pointSize : 8.25));
    l->setFont(f);
    return l;
}

} // namespace

void Mokuwari_Form::BuildCuttingList()
{
    for (QWidget* w : barControls_)
        delete w;
    barControls_.clear();
    plan_ = makeCuttingPlan(ctx_.design);
    writeGroupNumbers(ctx_.design, plan_);
    const double innerTwips = Panel::BarTemplateWidth * Panel::TwipsPerUnitX - 2 * Panel::BorderTwips;
    scale_ = innerTwips / plan_.largestStock;
    double top = 0, height = 0;
    for (const StockBar& bar : plan_.bars) {
        const MaterialRecord& m = materialOrEmpty(ctx_.design, plan_.groups[bar.group - 1].material);
        const double previousTop = top, previousHeight = height;
        height = Panel::BarTemplateHeight * m.Width / 100 * scale_ / 4;
        if (!(height >= Panel::NameHeight))
            height = Panel::SizeHeight; // a thin material's bar is as tall as its size label
        height = std::min(height, TallestBar);
        if (bar.number > 1)
            top = previousTop + 60 + std::max(previousHeight, Panel::NameHeight + Panel::SizeHeight);
        placeBar(bar, top, height);
    }
    drawCostBox(plan_.bars.empty() ? 0 : top + height + 210);
    fitScrollRange();
    built_ = true;
    reportUnfitted();
}

void Mokuwari_Form::placeBar(const StockBar& bar, double top, double height)
{
    const MaterialRecord& m = materialOrEmpty(ctx_.design, plan_.groups[bar.group - 1].material);
    const int k = bar.number;
    auto* picture = new BarWidget(panel_);
    picture->setObjectName(controlName("Picture1", k));
    picture->setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75)); // the template's face
    const QRect r = panelRect(Panel::BarLeft, top, 0, height);
    picture->setGeometry(r.x(), r.y(), twipsToPixels(scale_ * m.StockLength + 2 * Panel::BorderTwips), r.height());
    picture->setPieces(barPieces(bar, height == Panel::SizeHeight));
    auto* name = barLabel(panel_, "Label2", k, panelRect(0, top, Panel::NameWidth, Panel::NameHeight), 12);
    name->setAlignment(Qt::AlignCenter);
    // A long name or a wide board's size (12mmx900mm) takes a smaller font or is cut short.
    setFittedText(name, m.Name.trimmed());
    auto* size = barLabel(panel_, "Label3", k, panelRect(0, top + Panel::NameHeight, Panel::NameWidth, Panel::SizeHeight), 0);
    setFittedText(size, materialSizeText(m));
    auto* number = barLabel(panel_, "No_Label", k,
                            panelRect(Panel::NumberLeft, top, Panel::NumberWidth, Panel::NumberHeight), 12);
    number->setText(formatNumberPattern(k, QStringLiteral("#0")));
    // Numbers of two digits and more widen the box towards the name labels, not over the bar.
    const int needed = number->fontMetrics().horizontalAdvance(number->text()) + 4;
    if (needed > number->width())
        number->setGeometry(number->geometry().right() + 1 - needed, number->y(), needed, number->height());
    name->setVisible(bar.firstOfGroup);
    size->setVisible(bar.firstOfGroup);
    picture->show();
    number->show();
    barControls_.insert(barControls_.end(), {picture, name, size, number});
}

std::vector<BarPiece> Mokuwari_Form::barPieces(const StockBar& bar, bool thin) const
{
    const MaterialRecord& m = materialOrEmpty(ctx_.design, plan_.groups[bar.group - 1].material);
    std::vector<BarPiece> pieces;
    float offset = 0; // the old surface added up the piece widths in single precision
    for (int32_t n : bar.pieces) {
        const float length = ctx_.design.Pieces[n].Length;
        const int row = plan_.rows[n];
        BarPiece p;
        p.x0 = offset;
        offset += static_cast<float>(length * scale_);
        p.x1 = offset;
        p.fill = rowFillColour(ctx_.colours, row);
        p.text = rowTextColour(ctx_.colours, row);
        p.label = QStringLiteral(" ") + pieceLabelText(row, length); // the window's labels begin with a blank
        p.pointSize = pieceLabelPointSize(length, m.StockLength, thin);
        pieces.push_back(p);
    }
    return pieces;
}

void Mokuwari_Form::drawCostBox(double top)
{
    const bool jp = isJapaneseMode();
    std::vector<CostLine> lines;
    if (jp)
        lines.push_back({{{QStringLiteral(" 材料代　(材料マスターの単価を元に算出しています。)"), 10}}});
    else
        lines.push_back({{{uiText(178, {}), 12}, {costTableNote(), 8}}});
    for (const MaterialGroup& g : plan_.groups)
        lines.push_back({{{costTableRow(ctx_.design, g, jp), 10}}});
    lines.push_back({{{costTableRule(CostTableUse::Window, jp), 10}}});
    lines.push_back({{{costTableTotal(plan_.total, CostTableUse::Window, jp), 10}}});
    const QStringList unfitted = unfittedPieceLines(ctx_.design, plan_);
    for (const QString& line : unfitted)
        lines.push_back({{{line, 10}}});
    const double rows = static_cast<double>(plan_.groups.size() + unfitted.size());
    const double width = Panel::Width - Panel::NameWidth - 1000;
    const double height = rows * 240 + 990;
    costBox_->setGeometry(panelRect(Panel::BarLeft, top, width, height));
    costBox_->setLines(std::move(lines));
    costBox_->show();
    contentBottomTwips_ = (top + height) * Panel::TwipsPerUnitY;
}

void Mokuwari_Form::fitScrollRange()
{
    // The designed range 0..32767 reaches about 22 bars of battens; a taller plan widens it
    // and the panel grows, so that every bar and the total can be scrolled into view.
    const double visible = pixelsToTwips(height()) - 705;
    const double needed = std::ceil(contentBottomTwips_ + 300 - visible);
    scroll_->setMaximum(static_cast<int>(std::clamp(needed, 32767.0, 2.0e9)));
    const double panelHeight = std::max(245745.0, contentBottomTwips_ + 1000);
    panel_->resize(panel_->width(), twipsToPixels(std::min(panelHeight, 2.0e8)));
}

void Mokuwari_Form::reportUnfitted()
{
    const QStringList lines = unfittedPieceLines(ctx_.design, plan_);
    if (lines.isEmpty())
        return;
    prompts().message(lines.join(QLatin1Char('\n')), isJapaneseMode() ? QString() : uiText(188, {}),
                      MessageButtons::Ok, MessageIcon::Warning);
}
