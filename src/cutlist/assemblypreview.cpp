// The assembly drawing preview: controls from its table, the filling at the first
// showing, the rows in columns beside each other, and the pieces put back on closing.
#include "cutlist/assemblypreview.h"

#include "cutlist/assemblyprint.h"
#include "platform/writtentext.h"

#include "model/partcolour.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "shell/common/appstate.h"
#include "shell/common/controltable.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>

namespace {

// Positions and sizes are left, top, width and height in twips. Code below finds the controls by
// these names, so a renamed record needs its lookups renamed too. The value labels and the three
// images lie inside the box labels listed before them: Shape1 spans 1200 to 10815 across, and
// Image1(2) ends at 7560 + 3075 = 10635.
const ControlRecord PreviewControls[] = {
    {"Label5", ControlKind::Label, nullptr, 1200, 60, 9615, 375, "組み図"},
    {"Command1", ControlKind::Button, nullptr, 9360, 60, 1455, 375, "印刷"},
    {"Label1", ControlKind::Label, nullptr, 1200, 480, 4395, 495, "作品タイトル"},
    {"作品名", ControlKind::Label, nullptr, 1320, 720, 4215, 255, ""},
    {"Label2", ControlKind::Label, nullptr, 5580, 480, 3015, 495, "ファイル名"},
    {"ファイル名", ControlKind::Label, nullptr, 5760, 720, 2775, 255, ""},
    {"Label3", ControlKind::Label, nullptr, 8580, 480, 2235, 495, "作成日"},
    {"作成日", ControlKind::Label, nullptr, 8700, 720, 2055, 255, ""},
    {"Shape1", ControlKind::Label, nullptr, 1200, 1020, 9615, 2895, ""},
    {"Image1(0)", ControlKind::Image, nullptr, 1380, 1080, 2895, 2655, ""},
    {"Image1(1)", ControlKind::Image, nullptr, 4440, 1080, 2955, 2655, ""},
    {"Image1(2)", ControlKind::Image, nullptr, 7560, 1080, 3075, 2655, ""},
};
const char* const BoxedControls[] = {"Label1", "Label2", "Label3", "Shape1"};
const char* const ValueControls[] = {"作品名", "ファイル名", "作成日"};

constexpr double WindowWidth = 11145;
// Shape1 ends at 1020 + 2895 = 3915, so the list starts 165 twips below it.
constexpr double ListTop = 4080;                          // the heading line; the rows' area starts here
constexpr double SwatchLeft = 1200, RowLeft = 1500;
constexpr double SwatchSide = 315, RowWidth = 4275, RowHeight = 315;
// A starting place only: placeRows moves this copy to the second column's left edge when row 12
// needs it.
constexpr double HeadingCopyLeft = 6540;
constexpr int FirstColumnRows = 11, ColumnRows = 12;      // row 12 starts the second column
const QColor Tan(235, 221, 158);

// A plain label or widget does not paint its own palette background, so the fill has to be
// switched on as well as the colour set.
void setBackground(QWidget* w, const QColor& c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
}

QLabel* makeBoxLabel(QWidget* parent, const QString& name, double left, double top, double width, double height)
{
    auto* l = asWritten(new QLabel(parent));
    l->setObjectName(name);
    l->setFrameShape(QFrame::Box);
    l->setGeometry(twipsRect(left, top, width, height));
    return l;
}

// The heading line: material, length and count headings, the length heading followed
// by as many more blanks as the length field has grown.
QString headingText(int lengthWidth)
{
    // Four columns are already in the fixed blanks: a length field 4 wide adds none, one 6 wide
    // adds two, which keeps the count heading over its numbers.
    const QString extra(lengthWidth - 4, QLatin1Char(' '));
    return uiText(132, QStringLiteral("材料名")) + QString(6, QLatin1Char(' ')) + uiText(10, QStringLiteral("長さ"))
        + QString(5, QLatin1Char(' ')) + extra + uiText(158, QStringLiteral("本数")) + QString(4, QLatin1Char(' '));
}

} // namespace

// Builds the widgets only; load() must follow before the window is shown, and the first showing
// fills in the design's data. The context holds references, so the design, parts list, colours and
// printers must outlive the dialog.
Prev_Form::Prev_Form(AssemblyContext context, QWidget* parent) : QDialog(parent), ctx_(std::move(context))
{
    setObjectName(QStringLiteral("Prev_Form"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("印刷"));
    useFormFont(this);
    setBackground(this, Qt::white);
    buildControls();
}

Prev_Form::~Prev_Form() = default;

void Prev_Form::buildControls()
{
    ::buildControls(this, PreviewControls);
    for (const char* name : BoxedControls)
        control<QLabel>(this, QString::fromUtf8(name))->setFrameShape(QFrame::Box);
    // Each caption keeps to the top left of its box because the value label lies over the lower
    // part.
    for (QLabel* box : {control<QLabel>(this, QStringLiteral("Label1")), control<QLabel>(this, QStringLiteral("Label2")),
                        control<QLabel>(this, QStringLiteral("Label3"))})
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    for (const char* name : ValueControls)
        control<QLabel>(this, QString::fromUtf8(name))->setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 9.75));
    auto* title = control<QLabel>(this, QStringLiteral("Label5"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(windowFont(QStringLiteral("ＭＳ Ｐゴシック"), 18));
    setBackground(title, Tan);
    auto* print = control<QPushButton>(this, QStringLiteral("Command1"));
    // A push button in a dialog is auto-default, so without this the Enter key could start a
    // printout.
    print->setAutoDefault(false);
    connect(print, &QPushButton::clicked, this, [this] { PrintAssemblyDrawing(); });

    // The rows lie in columns of their own; columns past the window's width scroll.
    rowsArea_ = new QScrollArea(this);
    rowsArea_->setObjectName(QStringLiteral("rowsArea"));
    rowsArea_->setFrameShape(QFrame::NoFrame);
    // The area leaves rows_ at the size placeRows gives it and scrolls what does not fit, instead
    // of stretching or squeezing it.
    rowsArea_->setWidgetResizable(false);
    rows_ = new QWidget;
    setBackground(rows_, Qt::white);
    // Never shown itself: it is the pattern from which placeRows copies the swatch of each row.
    QLabel* swatch = makeBoxLabel(rows_, QStringLiteral("Label6(0)"), SwatchLeft, 0, SwatchSide, SwatchSide);
    setBackground(swatch, Qt::white);
    swatch->hide();
    QLabel* heading = makeBoxLabel(rows_, QStringLiteral("Label4(0)"), RowLeft, 0, RowWidth, RowHeight);
    heading->setFont(windowFont(QStringLiteral("ＭＳ ゴシック"), 11.25));
    setBackground(heading, QColor(224, 224, 224));
    // Stays hidden while the list fits in the first column, that is, up to 11 rows.
    QLabel* copy = makeBoxLabel(rows_, QStringLiteral("Label4x"), HeadingCopyLeft, 0, RowWidth, RowHeight);
    copy->setFont(heading->font());
    setBackground(copy, QColor(224, 224, 224));
    copy->hide();
    rows_->resize(twipsToPixels(RowLeft + RowWidth), twipsToPixels(RowHeight));
    // The scroll area takes ownership of rows_, which was made without a parent.
    rowsArea_->setWidget(rows_);
}

void Prev_Form::load()
{
    filled_ = false;
    PreviewTexts = previewTexts();
    control<QLabel>(this, QStringLiteral("Label2"))->setText(uiText(283, QStringLiteral("ファイル名")));
    if (!isJapaneseMode()) {
        control<QLabel>(this, QStringLiteral("Label5"))->setText(PreviewTexts[1]);
        control<QLabel>(this, QStringLiteral("Label1"))->setText(PreviewTexts[2]);
        control<QLabel>(this, QStringLiteral("Label3"))->setText(PreviewTexts[3]);
        control<QPushButton>(this, QStringLiteral("Command1"))->setText(uiText(126, QStringLiteral("印刷")));
        setTitleAsWritten(this, uiText(221, QStringLiteral("印刷")));
    }
    const int height = twipsToPixels(ctx_.mainWindowHeight);
    setFixedSize(twipsToPixels(WindowWidth), height);
    // A window shorter than 4080 twips leaves the list a height of zero rather than a negative
    // one.
    rowsArea_->setGeometry(0, twipsToPixels(ListTop), width(), std::max(0, height - twipsToPixels(ListTop)));
}

void Prev_Form::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    fill();
}

void Prev_Form::fill()
{
    if (filled_)
        return;
    Design& d = ctx_.design;
    // Taken before the check for an empty design; with no pieces the saved count is 0, so closing
    // puts nothing back.
    SavedPieces = std::make_unique<std::array<PieceRecord, Capacity::Pieces + 1>>(d.Pieces);
    savedCount_ = d.PieceCount;
    if (d.PieceCount == 0) {
        prompts().message(uiText(157, QStringLiteral("表示するものがありません。")));
        // filled_ is still false here, so another showing would try again.
        return;
    }
    for (int k = 0; k < 3; ++k) {
        const QImage& photo = ctx_.photos[static_cast<size_t>(k)];
        control<QLabel>(this, controlName("Image1", k))->setPixmap(photo.isNull() ? QPixmap() : QPixmap::fromImage(photo));
    }
    auto* heading = control<QLabel>(rows_, QStringLiteral("Label4(0)"));
    // One width serves both the heading and the rows, so their columns line up.
    const int lengthWidth = lengthFieldWidth(ctx_.parts);
    heading->setText(headingText(lengthWidth));
    // The order matters: rows copy the palette as it is at that moment, so the heading is light
    // while placeRows runs and turns darker only afterwards, together with its copies.
    setBackground(heading, QColor(250, 250, 250)); // the rows copy this background
    placeRows();
    writeRowTexts(lengthWidth);
    control<QLabel>(this, QStringLiteral("作品名"))->setText(ctx_.DesignTitle);
    control<QLabel>(this, QStringLiteral("ファイル名"))->setText(ctx_.DesignFileName);
    control<QLabel>(this, QStringLiteral("作成日"))->setText(drawingDate());
    setBackground(heading, QColor(220, 220, 220));
    for (QLabel* copy : rows_->findChildren<QLabel*>(QRegularExpression(QStringLiteral("^Label4x"))))
        setBackground(copy, QColor(220, 220, 220));
    filled_ = true;
}

// Makes a visible label in rows_ with the pattern's frame, font, colours and size. Later changes
// to the pattern do not reach the copy. The explicit show() is needed because a child added to a
// visible parent stays hidden, and because the swatch pattern is hidden.
QLabel* Prev_Form::rowCopy(const QLabel* pattern, const QString& name, double left, double top)
{
    auto* l = asWritten(new QLabel(rows_));
    l->setObjectName(name);
    l->setFrameShape(pattern->frameShape());
    l->setFont(pattern->font());
    l->setAutoFillBackground(true);
    l->setPalette(pattern->palette());
    l->setGeometry(QRect(QPoint(twipsToPixels(left), twipsToPixels(top)), pattern->size()));
    l->show();
    return l;
}

void Prev_Form::placeRows()
{
    const auto* heading = control<QLabel>(rows_, QStringLiteral("Label4(0)"));
    const auto* swatch = control<QLabel>(rows_, QStringLiteral("Label6(0)"));
    const double step = RowHeight + 1;
    // 4275 + 630 = 4905 twips: the first column's rows end at 5775, the second's swatches start at
    // 6090 and its rows at 6405, leaving a gap one swatch wide.
    const double columnStep = RowWidth + 2 * SwatchSide;
    double x = RowLeft, y = 0, bottom = RowHeight;
    int column = 0;
    for (int i = 1; i <= ctx_.parts.PartsListCount; ++i) {
        // Row 12 starts the second column and every twelve rows after it one more, each
        // under a copy of the heading, so no row covers another.
        if (i > FirstColumnRows && (i - FirstColumnRows - 1) % ColumnRows == 0) {
            // Rows 12, 24 and 36 come here: (24 - 11 - 1) % 12 is 0. The first extra column uses
            // the ready-made Label4x, later ones a new copy.
            ++column;
            x = RowLeft + column * columnStep;
            y = 0;
            QLabel* copy = column == 1 ? control<QLabel>(rows_, QStringLiteral("Label4x"))
                                       : rowCopy(heading, controlName("Label4x", column), x, y);
            copy->setText(heading->text());
            copy->move(twipsToPixels(x), 0);
            copy->show();
        }
        // Stepping before placing keeps y = 0 for the heading; row 1 lies at 316.
        y += step;
        bottom = std::max(bottom, y + RowHeight);
        rowLabels_.push_back(rowCopy(heading, controlName("Label4", i), x, y));
        QLabel* s = rowCopy(swatch, controlName("Label6", i), x - SwatchSide, y);
        setBackground(s, toQColor(ctx_.colours.FillColors[static_cast<size_t>(partColourNumber(i))]));
        swatches_.push_back(s);
    }
    // One column makes the widget 1500 + 4905 = 6405 twips wide, two make it 11310.
    rows_->resize(twipsToPixels(RowLeft + (column + 1) * columnStep), twipsToPixels(bottom));
}

// Needs placeRows to have run for the same parts list: it stored the labels in row order, so row i
// is at index i - 1.
void Prev_Form::writeRowTexts(int lengthWidth)
{
    for (int i = 1; i <= ctx_.parts.PartsListCount; ++i) {
        const size_t at = static_cast<size_t>(i - 1);
        swatches_[at]->setText(rightAligned(QString::number(i), 3) + QStringLiteral("  "));
        rowLabels_[at]->setText(previewRowText(ctx_.design, ctx_.parts, i, lengthWidth));
    }
}

void Prev_Form::keyPressEvent(QKeyEvent* e)
{
    // The old window had only its close box: Escape does not close it.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QDialog::keyPressEvent(e);
}

// The close box arrives here too, through QDialog's reject(). The flag lets the pieces be put back
// and the photos cleared only once, even if done() is called again.
void Prev_Form::done(int result)
{
    if (!unloaded_) {
        unloaded_ = true;
        // The copy is missing if the window was never filled. Only numbers present both in the
        // copy and in the design are restored: with 40 saved and 38 now, pieces 1 to 38.
        // PieceCount itself is left as it is.
        if (SavedPieces)
            for (int32_t i = 1; i <= std::min(savedCount_, ctx_.design.PieceCount); ++i)
                ctx_.design.Pieces[static_cast<size_t>(i)] = (*SavedPieces)[static_cast<size_t>(i)];
        for (int k = 0; k < 3; ++k)
            control<QLabel>(this, controlName("Image1", k))->clear();
    }
    QDialog::done(result);
}

void showAssemblyPreview(AssemblyContext context, QWidget* parent, const std::function<void()>& rebuildAndRender)
{
    {
        // The inner block destroys the dialog before the scene is rebuilt; done() has by then put
        // the pieces back, so the scene is built from the restored ones.
        Prev_Form preview(std::move(context), parent);
        preview.load();
        preview.exec();
    }
    rebuildAndRender();
}

void Prev_Form::PrintAssemblyDrawing()
{
    Design& d = ctx_.design;
    // Replaces the copy made at filling, so closing afterwards restores the pieces as they stood
    // when this printout began. An empty design leaves the earlier copy in place.
    if (d.PieceCount > 0) {
        SavedPieces = std::make_unique<std::array<PieceRecord, Capacity::Pieces + 1>>(d.Pieces);
        savedCount_ = d.PieceCount;
    }
    std::array<QImage, 3> shown;
    // The photos are read back from the labels, so this must run before done() clears them; a
    // label without a photo gives a null image.
    for (int k = 0; k < 3; ++k)
        shown[static_cast<size_t>(k)] = control<QLabel>(this, controlName("Image1", k))->pixmap().toImage();
    const AssemblyPrintInput in{d, ctx_.parts, ctx_.colours, PreviewTexts, ctx_.DesignTitle, shown, isJapaneseMode(),
                                drawingDate()};
    printAssemblyDrawing(ctx_.printers, in);
}
