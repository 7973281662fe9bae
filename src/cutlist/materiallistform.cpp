// The assembly material list window: its controls from the table, the rows made at its
// first showing, and the print button that prints the window's picture.
#include "materiallistform.h"

#include "cutlist/assemblyrows.h"
#include "model/editcommands.h"
#include "platform/fonts.h"
#include "platform/printdocument.h"
#include "platform/printers.h"
#include "platform/twips.h"
#include "platform/writtentext.h"
#include "shell/common/controltable.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// Builds a fixed-size window from this table plus a scroll area that starts with one heading
// label, and adds the texts only at the first show event, when fill makes one label for each
// piece. The heading is label 0 and piece i is label i, so the constructor has to make label 0
// before fill looks it up by name. Printing grabs the window as a picture and then grabs further
// slices of the same row widget, so paper and screen come from the same labels. Layout is reckoned
// in twips and turned into pixels where widgets are placed.
const ControlRecord Controls[] = {
    {"Label5", ControlKind::Label, nullptr, 1200, 60, 9255, 375, "組立て材料リスト"},
    {"Label1", ControlKind::Label, nullptr, 1200, 480, 4155, 495, "作品名"},
    {"作品名", ControlKind::Label, nullptr, 1320, 720, 3975, 255, ""},
    {"Label2", ControlKind::Label, nullptr, 5340, 480, 2955, 495, "ファイル名"},
    {"ファイル名", ControlKind::Label, nullptr, 5460, 720, 2775, 255, ""},
    {"Label3", ControlKind::Label, nullptr, 8280, 480, 2175, 495, "作成日"},
    {"作成日", ControlKind::Label, nullptr, 8340, 720, 2055, 255, ""},
    {"Shape1", ControlKind::Panel, nullptr, 1185, 1020, 9255, 4695, nullptr},
    {"Image1", ControlKind::Image, nullptr, 3180, 1200, 5235, 4275, nullptr},
    {"Command1", ControlKind::Button, nullptr, 8820, 4440, 1455, 975, "印刷開始"},
};
// The frame above ends at 1020 + 4695 = 5715 twips, so rows starting at 5880 stay clear of it.
constexpr double RowLeft = 1200, RowTop = 5880, RowWidth = 9255, RowHeight = 315;
constexpr double WindowWidth = 11055, WindowHeight = 12465;

// A number in general form; the rows right-align it in five columns, a longer one whole.
QString generalNumber(double value) { return QString::number(value, 'g', 15); }

// `top` is in twips inside the parent. The index goes into the object name, which is how fill
// finds the heading again.
QLabel* rowLabel(QWidget* parent, int i, double top)
{
    auto* l = asWritten(new QLabel(parent));
    l->setObjectName(controlName("Label4", i));
    l->setGeometry(twipsRect(0, top, RowWidth, RowHeight));
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setFont(windowFont(QStringLiteral("ＭＳ ゴシック"), 12));
    l->setAutoFillBackground(true);
    l->setPalette(QApplication::palette()); // the system's window colour, not the form's white
    return l;
}

} // namespace

QString materialListHeading()
{
    // The gaps are fixed counts of blanks, so the captions keep their places only in the
    // fixed-pitch font rowLabel sets, and a caption of another length shifts those after it.
    const auto blanks = [](int n) { return QString(n, QLatin1Char(' ')); };
    return QStringLiteral("No.") + blanks(2) + uiText(9, QStringLiteral("材料名")) + blanks(12)
           + uiText(12, QStringLiteral("厚み")) + blanks(6) + uiText(13, QStringLiteral("幅")) + blanks(9)
           + uiText(10, QStringLiteral("長さ")) + blanks(5);
}

QString materialListRow(const Design& design, int piece)
{
    const PieceRecord& p = design.Pieces[static_cast<size_t>(piece)];
    const MaterialRecord& m = materialOrEmpty(design, p.MaterialIndex);
    // The name is cut as well as padded to 12 characters, so a long one cannot push the numbers
    // along. Thickness 18 and width 910 give "   18mm x  910mm x  ".
    return rightAligned(QString::number(piece), 3) + QStringLiteral("  ") + m.Name.leftJustified(12, QLatin1Char(' '), true)
           + QStringLiteral("  ") + rightAligned(generalNumber(m.Thickness), 5) + QStringLiteral("mm x")
           + rightAligned(generalNumber(m.Width), 5) + QStringLiteral("mm x  ") + rightAligned(floatText(p.Length), 5)
           + QStringLiteral("mm  ");
}

// The design, session and printers are kept by reference or pointer, so they must outlive the
// window.
List_Form::List_Form(const Design& design, const AppSession& session, Printers* printers, QWidget* parent)
    : QDialog(parent), design_(design), session_(session), printers_(printers)
{
    setObjectName(QStringLiteral("List_Form"));
    setWindowTitle(QStringLiteral("印刷"));
    useFormFont(this);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // The size has to be set before the scroll area below takes its height from height().
    setFixedSize(twipsToPixels(WindowWidth - 120), twipsToPixels(WindowHeight - 450));
    move(twipsToPixels(60), twipsToPixels(345));
    ::buildControls(this, Controls);
    auto* title = control<QLabel>(this, QStringLiteral("Label5"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 18));
    for (const char* box : {"Label1", "Label2", "Label3"}) {
        auto* l = control<QLabel>(this, QString::fromUtf8(box));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Each box covers its value label: the box runs from 480 to 975 and the value from 720 to
        // 975. Behind it, the box cannot hide the text.
        l->lower();
    }
    for (const char* value : {"作品名", "ファイル名", "作成日"})
        control<QLabel>(this, QString::fromUtf8(value))->setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    auto* frame = control<QWidget>(this, QStringLiteral("Shape1"));
    frame->setStyleSheet(QStringLiteral("#Shape1 { border: 1px solid black; }"));
    frame->setAttribute(Qt::WA_StyledBackground);
    // The picture and the button lie within the frame's area, so the frame goes to the back and
    // the button to the front, where clicks reach it.
    frame->lower();
    auto* print = control<QPushButton>(this, QStringLiteral("Command1"));
    print->raise();
    connect(print, &QPushButton::clicked, this, &List_Form::printWindow);

    // The rows run on below the window's edge: they scroll, and print on further pages.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("RowArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setGeometry(twipsToPixels(RowLeft), twipsToPixels(RowTop), twipsToPixels(RowWidth) + 20,
                        height() - twipsToPixels(RowTop));
    rows_ = new QWidget;
    rows_->setAutoFillBackground(true);
    rows_->setPalette(white);
    rows_->resize(twipsToPixels(RowWidth), twipsToPixels(RowHeight));
    rowLabel(rows_, 0, 0);
    // The scroll area takes ownership of rows_ and leaves its size alone, so fill must resize it
    // once the rows are in.
    scroll->setWidget(rows_);
}

void List_Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!filled_)
        fill();
}

void List_Form::fill()
{
    const int n = design_.PieceCount;
    pieces_.assign(design_.Pieces.begin() + 1, design_.Pieces.begin() + 1 + n);
    double y = 0;
    for (int i = 1; i <= n; ++i) {
        // Row i starts at i * 316 twips, below the heading at 0; row 3 starts at 948.
        y += RowHeight + 1;
        QLabel* row = rowLabel(rows_, i, y);
        row->setText(materialListRow(design_, i));
        // A label added to a parent that is already showing stays hidden until it is shown itself.
        row->show();
    }
    // y is the top of the last row, or 0 without pieces, when only the heading's height remains.
    rows_->resize(rows_->width(), twipsToPixels(y + RowHeight));
    auto* heading = control<QLabel>(rows_, controlName("Label4", 0));
    heading->setText(materialListHeading());
    control<QLabel>(this, QStringLiteral("作品名"))->setText(session_.DesignTitle);
    control<QLabel>(this, QStringLiteral("ファイル名"))->setText(session_.DesignFileName);
    control<QLabel>(this, QStringLiteral("作成日"))->setText(drawingDate());
    heading->setStyleSheet(QStringLiteral("QLabel { background: rgb(220, 220, 220); border: 1px solid black; }"));
    filled_ = true;
}

void List_Form::printWindow()
{
    if (!printers_)
        return;
    auto* button = control<QWidget>(this, QStringLiteral("Command1"));
    button->hide(); // not on paper
    std::unique_ptr<PrintDocument> doc = PrintDocument::begin(*printers_, windowTitle());
    if (!doc) {
        button->show(); // cancelled or failed, and the user has been told
        return;
    }
    auto* scroll = findChild<QScrollArea*>(QStringLiteral("RowArea"));
    // The first page must show the list from its top, because the further pages start after the
    // rows that fit the unscrolled view.
    scroll->verticalScrollBar()->setValue(0);
    const QImage window = grab().toImage();
    doc->picture(window, 0, 0, pixelsToTwips(window.width()), pixelsToTwips(window.height()));
    // Rows below the window's edge follow on further pages, whole rows to a page.
    const int rowStep = twipsToPixels(RowHeight + 1);
    // At least one row a page keeps the loop's step above zero, even on a very short page.
    const int perPage = std::max(1, twipsToPixels(doc->pageHeight() - 2000) / rowStep);
    // Rounding down to a whole row repeats a row cut by the window's edge in full on the next
    // page: a view of 400 pixels with a step of 21 holds 19 rows, so printing goes on at 399. When
    // every row fits, no page is added.
    for (int top = scroll->viewport()->height() / rowStep * rowStep; top < rows_->height(); top += perPage * rowStep) {
        doc->newPage();
        const QImage slice = rows_->grab(QRect(0, top, rows_->width(), perPage * rowStep)).toImage();
        doc->picture(slice, RowLeft, 1000, pixelsToTwips(slice.width()), pixelsToTwips(slice.height()));
    }
    doc->endDoc();
    // The button is still hidden here; that does not matter, as the window closes.
    accept();
}
