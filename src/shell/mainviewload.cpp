// The main window's load: texts, tables and a first arrangement, then the requested
// design or an empty one with the default materials, and the first undo level.
#include "mainview.h"

#include "model/editing/editing.h"

#include "shell/common/appstate.h"
#include "mainviewcontrols.h"
#include "mainviewtexts.h"

#include "model/design.h"
#include "model/materialfile.h"
#include "model/undo.h"
#include "platform/folders.h"
#include "platform/fonts.h"
#include "platform/prompts.h"
#include "platform/twips.h"
#include "views2d/views2d.h"
#include "views2d/viewwidgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <vector>

namespace {

int widestStep(const QComboBox* steps, const QFontMetrics& metrics)
{
    int widest = 0;
    for (int i = 0; i < steps->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(steps->itemText(i)));
    return widest;
}

// The room for text in the box's field when the box is `width` pixels wide: a line edit
// keeps 2 pixels on either side of its text and one for the cursor.
int textRoom(const QComboBox* steps, int width)
{
    QStyleOptionComboBox box;
    box.initFrom(steps);
    box.editable = true;
    box.frame = true;
    box.rect.setWidth(width);
    return steps->style()->subControlRect(QStyle::CC_ComboBox, &box, QStyle::SC_ComboBoxEditField, steps).width() -
           (2 * 2 + 1);
}

// The most of its row the box may take: to the left up to a pixel clear of its label's
// text, to the right up to a pixel clear of the front view.
QRect widestPlace(const QComboBox* steps, const QLabel* label, const QWidget* frontView)
{
    QRect placed = steps->geometry();
    const int labelTextEnd =
        label->x() + label->contentsRect().left() + label->fontMetrics().horizontalAdvance(label->text());
    placed.setLeft(std::min(placed.left(), labelTextEnd + 1));
    placed.setRight(std::max(placed.right(), frontView->x() - 2));
    return placed;
}

// The closed box shows the whole of the widest step. The window's proportional Gothic sets
// "150mm" here nearly twice as wide as the system the window was drawn for did, and the
// fixed-pitch Gothic squeezes each "m" into six pixels, where its three strokes run into a
// grey smear. The box's text takes the narrow sans of the same pixel size, whose "mm"
// stays legible, and the box widens as far as its text field then needs: first to the
// left, up to a pixel clear of its label's text, then to the right, up to a pixel clear
// of the front view.
void showWholeSteps(QComboBox* steps, const QLabel* label, const QWidget* frontView)
{
    QRect placed = steps->geometry();
    int more = widestStep(steps, steps->fontMetrics()) - textRoom(steps, placed.width());
    if (more <= 0)
        return;
    const QRect widest = widestPlace(steps, label, frontView);
    const int left = std::clamp(placed.left() - widest.left(), 0, more);
    placed.setLeft(placed.left() - left);
    more -= left;
    placed.setRight(placed.right() + std::clamp(widest.right() - placed.right(), 0, more));
    steps->setGeometry(placed);
}

// The window is laid out in pixels as at 96 dots per inch, and the grid-step box's field
// has just the room its widest step needs. Qt's style widens a combo box's arrow and
// frame with the dpi of the box's text: where a desktop sets its text larger while its
// pixel ratio stays 1 (120 dpi with the scale factor rounded to 1), the arrow took four
// pixels from the field and the step scrolled, its first figure cut. The box's parts keep
// the sizes of the dpi the window is laid out for; its text keeps its pixel size anyway.
class LayoutDpiComboStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        const QStyleOptionComboBox laidOut = atLayoutDpi(option, widget);
        return QProxyStyle::subControlRect(control, isBox(option, widget) ? &laidOut : option, part, widget);
    }
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        const QStyleOptionComboBox laidOut = atLayoutDpi(option, widget);
        QProxyStyle::drawComplexControl(control, isBox(option, widget) ? &laidOut : option, painter, widget);
    }

private:
    static bool isBox(const QStyleOptionComplex* option, const QWidget* widget)
    {
        return widget && qstyleoption_cast<const QStyleOptionComboBox*>(option);
    }
    // The box's option with the metrics of its font at 96 dpi, which the style's sizes follow.
    static QStyleOptionComboBox atLayoutDpi(const QStyleOptionComplex* option, const QWidget* widget)
    {
        const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (!box || !widget)
            return {};
        QImage layoutDpi(1, 1, QImage::Format_RGB32);
        layoutDpi.setDotsPerMeterX(3780); // 96 dpi
        layoutDpi.setDotsPerMeterY(3780);
        QStyleOptionComboBox laidOut(*box);
        laidOut.fontMetrics = QFontMetrics(widget->font(), &layoutDpi);
        return laidOut;
    }
};

// The pixel columns of the "mm" that ends `step`, drawn at `ratio` device pixels to a
// pixel from `left`, that hold grey in the rows below the arches: a stroke on whole pixel
// columns is ink or paper there, one between two columns leaves grey in both. Glyphs lie
// at fractions of a pixel, and the figures' widths decide where the "mm" starts.
int blurredUnitColumns(const QFont& font, const QString& step, qreal ratio, int left)
{
    const QFontMetricsF metrics(font);
    const int baseline = static_cast<int>(std::ceil(metrics.ascent())) + 1;
    QImage image(static_cast<int>(std::ceil((left + metrics.horizontalAdvance(step) + 3) * ratio)),
                 static_cast<int>(std::ceil((baseline + std::ceil(metrics.descent()) + 1) * ratio)), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(left, baseline), step);
    painter.end();
    const int from = static_cast<int>(std::floor((left + metrics.horizontalAdvance(step.chopped(2))) * ratio));
    const int top = std::max(0, static_cast<int>(std::ceil((baseline - std::floor(metrics.xHeight() / 2)) * ratio)));
    const int bottom = std::min(image.height(), static_cast<int>(std::floor(baseline * ratio)));
    int blurred = 0;
    for (int x = from; x < image.width(); ++x) {
        bool grey = false;
        for (int y = top; y < bottom && !grey; ++y) {
            const int level = qGray(image.pixel(x, y));
            grey = level > 80 && level < 200;
        }
        blurred += grey ? 1 : 0;
    }
    return blurred;
}

// The letter spacing, within half a pixel and as small as it can be, that blurs the "mm"
// of the grid steps least at `ratio` device pixels to a pixel, blurring none more than no
// spacing does, among those with which the widest step fits `room` pixels; no spacing
// where none blurs less. At one device pixel to a pixel the "mm" of a two-digit step
// falls between pixel columns, each stroke blurred over two, while the three-digit steps
// stand crisp, and a spacing sets them all crisp. At another ratio the figures' widths
// fall elsewhere: the spacing that helps at one ratio blurs both m's at twice it and runs
// the figures together. The box's text starts at a whole pixel, which at a ratio such as
// 1.5 may lie at a fraction of a device pixel: the steps are drawn from each whole pixel
// that starts them at another fraction. Where the window's fonts leave the box too little
// room for "100mm" without spacing, the whole step comes first: of the spacings with which
// it fits, the one that blurs least.
qreal crispUnitSpacing(QFont font, const QComboBox* steps, qreal ratio, int room)
{
    QStringList texts;
    for (int i = 0; i < steps->count(); ++i)
        texts << steps->itemText(i);
    int starts = 1;
    while (starts < 4 && std::abs(ratio * starts - std::nearbyint(ratio * starts)) > 1e-6)
        ++starts;
    const auto spaced = [&font](qreal spacing) {
        font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        return font;
    };
    const auto blurred = [&spaced, &texts, ratio, starts](qreal spacing) {
        const QFont font = spaced(spacing);
        std::vector<int> columns;
        for (const QString& step : texts)
            for (int left = 1; left <= starts; ++left)
                columns.push_back(blurredUnitColumns(font, step, ratio, left));
        return columns;
    };
    const std::vector<int> unspaced = blurred(0);
    std::optional<qreal> best, bestFitting;
    int leastBlur = std::numeric_limits<int>::max(), leastFittingBlur = leastBlur;
    constexpr int Sixtyfourths = 32;
    for (int k = 0; k <= Sixtyfourths && leastBlur > 0; ++k) {
        for (const int sign : {-1, 1}) {
            const qreal spacing = sign * k / 64.0;
            if (widestStep(steps, QFontMetrics(spaced(spacing))) > room || (k == 0 && sign > 0))
                continue;
            const std::vector<int> columns = blurred(spacing);
            const int blur = std::accumulate(columns.begin(), columns.end(), 0);
            if (blur < leastFittingBlur) {
                bestFitting = spacing;
                leastFittingBlur = blur;
            }
            if (blur < leastBlur && std::equal(columns.begin(), columns.end(), unspaced.begin(), std::less_equal<>())) {
                best = spacing;
                leastBlur = blur;
            }
        }
    }
    return best.value_or(bestFitting.value_or(0));
}

QImage appPicture(const char* name) { return QImage(AppFolder() + QLatin1Char('/') + QLatin1String(name)); }

} // namespace

void MainView::load()
{
    MainViewState& s = state();
    AppSession& ses = session_;
    Design& design = document_.design;
    forgetPreviousDesign(document_);
    ses.TextureMode = ses.TextureCheck == 1;
    ses.DesignTitle = titleWithoutDesignExtension(ses.DesignTitle);
    if (!isJapaneseMode()) {
        controls_.kokoku->setPixmap(QPixmap::fromImage(appPicture("UKLABEL.bmp")));
        applyOtherLanguageTexts(built_);
    }
    if (languageTexts().LanguageIndex == 1)
        applyEnglishToolbarPictures(built_);
    nameMainViewControls(this, built_);
    s.MeshAlpha = 1.0;
    prepareViews(); // the views' texts and wood-grain pictures
    s.GridSize = 50;
    prepareTextureCanvases();
    controls_.Label3->setText(ses.DesignTitle);
    design.CurrentPiece = 0;
    design.PieceCount = 0;
    clearListsAndBoxes();
    s.PieceColour = colourFractions(WoodSwatchColour);
    fillGridSteps();
    controls_.Text1->setText(QStringLiteral("600"));
    controls_.Text2->setText(QStringLiteral("600"));
    s.DesignReady = true;

    const ViewScaleRecord firstScale = firstArrangement(geometry_, measures());
    for (const char* name : {"Picture6", "List1", "Rireki_btn", "Picture5", "DispSC", "DispSCY", "DispSCZ",
                             "Picture1", "Frame9", "Frame3", "HELP_Frame", "kokoku"})
        applyGeometry(QLatin1String(name));
    // Where the front view now stands bounds the grid-step box.
    spaceGridSteps();
    showWholeSteps(controls_.Combo3, controls_.Label15, controls_.Picture6);
    s.DispSCY.setValue(0);
    s.Top.Width = s.Front.Width = firstScale.ScaleWidth;
    s.Top.Height = s.Front.Height = firstScale.ScaleHeight;
    s.ViewExtents = {firstScale.ScaleWidth, firstScale.ScaleHeight, firstScale.ScaleWidth,
                     static_cast<int32_t>(std::nearbyint(firstScale.ScaleHeight))};
    for (const char* name : {"T_PIC(0)", "F_PIC(0)"}) {
        geometry_[QLatin1String(name)].Width = 120;
        geometry_[QLatin1String(name)].Height = 120;
        applyGeometry(QLatin1String(name));
    }
    design.Pieces[0].X = design.Pieces[0].Y = design.Pieces[0].Z = 800;
    setUpViewScrollBars();
    // The ruler's first lines (LineZ and LineX of the top view, LineY of the front view)
    // start with both ends at the origin.
    for (ViewId id : {ViewId::Front, ViewId::Top}) {
        RulerLines& ruler = views_->scene(id).Ruler;
        ruler.FirstVertical = MarkLine{ruler.FirstVertical.Visible};
        ruler.FirstHorizontal = MarkLine{ruler.FirstHorizontal.Visible};
    }

    if (ses.StartMode == 2 && !passVersionGate())
        ses.StartMode = 1;
    if (ses.StartMode == 2)
        openRequestedDesign();
    if (ses.StartMode != 2)
        startNewDesign();
    fillMaterialLists();
    // The material handler listens to the user's picks only: a choice made here runs it
    // itself, so the edit panel shows the opened piece's material sizes.
    if (EditorController* editor = parts_.editor; editor && design.CurrentPiece > 0)
        editor->chooseMaterialEntry(design.Pieces[design.CurrentPiece].MaterialIndex);
    s.LoadComplete = 1;
}

void MainView::prepareTextureCanvases()
{
    const MainViewControls& c = controls_;
    for (QFrame* canvas : {c.texture1, c.texture2, c.texture3, c.texture4, c.texture5, c.texture6}) {
        canvas->setFrameShape(QFrame::NoFrame);
        canvas->setFixedSize(128, 128);
        QPalette p = canvas->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::red);
        canvas->setPalette(p);
        canvas->setAutoFillBackground(true);
        canvas->setFont(windowFont(QStringLiteral("Arial"), 14));
    }
    c.texture1->update();
}

void MainView::clearListsAndBoxes()
{
    // The old lists raised nothing when emptied; Qt's do, so they are emptied quietly.
    for (QListWidget* list : {controls_.List1, controls_.List3}) {
        const QSignalBlocker quiet(list);
        list->clear();
    }
    for (QComboBox* box : {controls_.Combo1, controls_.Combo3}) {
        const QSignalBlocker quiet(box);
        box->clear();
        box->setCurrentIndex(-1);
    }
}

void MainView::fillGridSteps()
{
    QComboBox* steps = controls_.Combo3;
    {
        const QSignalBlocker quiet(steps);
        for (const char* step : {"10mm", "19mm", "38mm", "50mm", "57mm", "89mm", "100mm", "150mm", "200mm", "250mm",
                                 "300mm"})
            steps->addItem(QLatin1String(step));
        steps->setCurrentIndex(-1);
    }
    // The steps' own face, legible where the box is narrow; the box widens once the
    // front view has its place.
    if (!dynamic_cast<const LayoutDpiComboStyle*>(steps->style())) {
        auto* style = new LayoutDpiComboStyle(steps->style()->name());
        style->setParent(steps);
        steps->setStyle(style);
    }
    QFont narrow;
    narrow.setFamilies(fontFamiliesFor(QStringLiteral("Arial Narrow")));
    narrow.setPixelSize(steps->font().pixelSize());
    steps->setFont(narrow);
    gridStepsRatio_ = 0; // spaced once the front view has its place
    steps->setEditText(QStringLiteral("50")); // raises the grid step's Change handling
}

bool MainView::spaceGridSteps()
{
    QComboBox* steps = controls_.Combo3;
    // Before the window is shown this is the highest ratio of the screens; showing the
    // window and moving it to another screen bring the ratio it is drawn at.
    const qreal ratio = steps->devicePixelRatioF();
    if (ratio == gridStepsRatio_)
        return false;
    gridStepsRatio_ = ratio;
    const MainViewControls& c = controls_;
    QFont font = steps->font();
    const int room = textRoom(steps, widestPlace(steps, c.Label15, c.Picture6).width());
    font.setLetterSpacing(QFont::AbsoluteSpacing, crispUnitSpacing(font, steps, ratio, room));
    steps->setFont(font);
    // The box is narrower than its entries: its open list is as wide as the longest one
    // (with room for the list's bar), the box keeps its size.
    QAbstractItemView* list = steps->view();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameWidth() +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list));
    return true;
}

void MainView::keepGridStepsCrisp()
{
    if (state().LoadComplete != 0 && spaceGridSteps())
        showWholeSteps(controls_.Combo3, controls_.Label15, controls_.Picture6);
}

void MainView::setUpViewScrollBars()
{
    MainViewState& s = state();
    const struct {
        ScrollValue& bar;
        double maximum;
    } bars[] = {
        {s.DispSC, s.Top.Width},
        {s.DispSCZ, geometry_[QStringLiteral("Picture5")].Height / 2.0},
        {s.DispSCY, s.Front.Height / 2.0},
    };
    for (const auto& b : bars) {
        b.bar.setMax(b.maximum);
        b.bar.setMin(0);
        b.bar.setSmallChange(s.GridSize);
        b.bar.setLargeChange(static_cast<int16_t>(3 * s.GridSize));
    }
    emit views_->changed(); // the bars show the new ranges and steps
}

bool MainView::passVersionGate()
{
    const Result<bool> newer = services_.files.IsNewerFormatFile(document_, session_);
    if (!newer) {
        // The file could not be read: start a new design.
        showFailure(newer.error());
        return false;
    }
    if (newer.value()) {
        prompts().message(uiText(201, QStringLiteral("このデータは最新のバージョンでしか編集できません。新規モードで開きます。")),
                          isJapaneseMode() ? QString() : uiText(102, {}), MessageButtons::Ok);
        return false;
    }
    return true;
}

void MainView::openRequestedDesign()
{
    Design& design = document_.design;
    const Status read = services_.files.LoadDesign(*this);
    if (!read) {
        showFailure(read.error());
        design.PieceCount = 0;
        design.CurrentPiece = 0;
        design.DesignMaterialCount = 0;
        session_.StartMode = 1;
        return;
    }
    if (design.DesignMaterialCount == 0) {
        const Status defaults = LoadMaterialFile(design, UserFolder());
        if (!defaults)
            showFailure(defaults.error());
    }
    enableToolbar(true);
    showUndoLevel();
    // A file without pieces leaves no piece to make current.
    design.CurrentPiece = design.PieceCount > 0 ? 1 : 0;
    StartUndoHistory(design, document_.history);
}

void MainView::startNewDesign()
{
    Design& design = document_.design;
    if (design.DesignMaterialCount == 0) {
        const Status defaults = LoadMaterialFile(design, UserFolder());
        if (!defaults)
            showFailure(defaults.error());
    }
    enableToolbar(false);
    showUndoLevel();
    StartUndoHistory(design, document_.history);
    document_.PhotoTaken.fill(false);
}

void MainView::enableToolbar(bool designOpen)
{
    const MainViewControls& c = controls_;
    if (designOpen) {
        c.Frame7->setEnabled(true);
        c.Frame8->setEnabled(true);
    }
    for (int i = 1; i <= 8; ++i)
        c.Command2[i]->setEnabled(designOpen);
    c.load_btn->setEnabled(true);
}

void MainView::fillMaterialLists()
{
    const Design& design = document_.design;
    QComboBox* box = controls_.Combo1;
    QListWidget* list = controls_.List3;
    const QSignalBlocker quietBox(box);
    const QSignalBlocker quietList(list);
    for (int i = 0; i < design.DesignMaterialCount; ++i) {
        box->addItem(design.DesignMaterials[i].Name);
        list->addItem(design.DesignMaterials[i].Name);
    }
    box->setCurrentIndex(-1);
    list->setCurrentRow(-1);
}

void MainView::showUndoLevel()
{
    // The toolbar's level label follows every push and undo while this window is open.
    document_.history.levelShown = [label = QPointer<QLabel>(controls_.Label32)](int16_t level) {
        if (label)
            label->setText(QString::number(level));
    };
}

void MainView::showFailure(const QString& text)
{
    prompts().message(text, QString(), MessageButtons::Ok, MessageIcon::Warning);
}
