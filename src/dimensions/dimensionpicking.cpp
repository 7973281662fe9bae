// The dimension canvas's picking and placing: two marker clicks make a record, a click
// places its label, a label click moves it or edits a note's text.
#include "dimensionpicking.h"

#include "model/capacities.h"

#include "platform/prompts.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns canvas clicks into changes of the dimension table, steered by DimensionPickState. The
// first marker click stores a point, the second makes a record and enters state 3, and a left
// press then places its label and returns to 0. Clicking an existing dimension's label enters
// state 30, which ends in the same placing step, while a note goes back through state 3. The
// handlers work on the record that CurrentDimension names, so it must be set before current() is
// used. The table and the state belong to the caller.
const QString AxisX = QStringLiteral("X");
const QString AxisY = QStringLiteral("Y");

// Texts of the language table used here.
constexpr int ZeroLengthText = 163;
constexpr int ProgramTitleText = 188;
constexpr int QuoteInNoteText = 286;
constexpr int TableFullText = 287;

// Axis has two uses: "X" or "Y" for a dimension, the text itself for a note.
bool isDimension(const DimensionLine& r) { return r.Axis == AxisX || r.Axis == AxisY; }

} // namespace

// The order of the ends does not matter: 100 to 350.7 and 350.7 to 100 both give 250.
double dimensionValue(const DimensionLine& r, bool horizontal)
{
    return std::trunc(std::abs(horizontal ? r.LineEnd.h - r.LineStart.h : r.LineEnd.v - r.LineStart.v));
}

DimensionPicking::DimensionPicking(DimensionTable& table, DimensionModeState& state, DimensionCanvas& canvas,
                                   TextLookup text)
    : table_(table), state_(state), canvas_(canvas), text_(std::move(text))
{
}

// The clamp keeps the index inside the table. A number below 1 lands on entry 0, which is no
// record, so axisButtonClicked and deleteClicked test for that first.
DimensionLine& DimensionPicking::current()
{
    const int n = std::clamp(table_.CurrentDimension, 0, Capacity::DimensionLines);
    return table_.DimensionLines[static_cast<size_t>(n)];
}

// Counts a new record in, or says that the table is full and changes nothing.
bool DimensionPicking::makeRecord()
{
    if (table_.DimensionCount >= Capacity::DimensionLines) {
        prompts().message(text_(TableFullText, QStringLiteral("寸法線は1000本までです。これ以上追加できません。")),
                          text_(ProgramTitleText, {}));
        return false;
    }
    table_.DimensionCount = std::max(table_.DimensionCount, 0) + 1;
    table_.CurrentDimension = table_.DimensionCount;
    // Clears whatever the slot held before, so the new record starts from the defaults.
    current() = DimensionLine{};
    return true;
}

void DimensionPicking::markerClicked(int k)
{
    const SnapMarkerTable& m = state_.Markers;
    // In states 3 and 30 a label is waiting to be placed, so marker clicks are ignored until that
    // ends.
    if (k < 1 || k > m.count || state_.DimensionPickState >= 3)
        return;
    // The second click makes this 2 only within this call; it leaves as 3, or as 0 when the table
    // is full.
    ++state_.DimensionPickState;
    if (state_.DimensionPickState == 1) {
        state_.FirstPickPoint = {m.H[static_cast<size_t>(k)], m.V[static_cast<size_t>(k)]};
        canvas_.raiseMarker(k);
        return;
    }
    if (table_.DimensionCount == 0)
        canvas_.redraw();
    if (!makeRecord()) {
        state_.DimensionPickState = 0;
        canvas_.flattenMarkers();
        return;
    }
    measureTo(k);
    state_.DimensionPickState = 3;
    canvas_.raiseMarker(k);
}

// The new record from the first pick to marker k, with its label's place by its axis.
void DimensionPicking::measureTo(int k)
{
    const SnapMarkerTable& m = state_.Markers;
    const PointHV point{m.H[static_cast<size_t>(k)], m.V[static_cast<size_t>(k)]};
    const PointHV first = state_.FirstPickPoint;
    // Two markers one above the other measure up and down, side by side across; any
    // other pair keeps the axis last chosen on the panel.
    if (first.h == point.h)
        canvas_.selectAxisButton(0);
    // Tested second, so two picks at the same point end up with the horizontal axis.
    if (first.v == point.v)
        canvas_.selectAxisButton(1);
    DimensionLine& r = current();
    r.Stage = 3;
    r.Axis = canvas_.selectedAxisButton() == 0 ? AxisY : AxisX;
    r.LineStart = r.AnchorStart = first;
    r.LineEnd = r.AnchorEnd = point;
    const QSizeF label = canvas_.templateLabelSize();
    if (r.Axis == AxisX) {
        r.Value = dimensionValue(r, true);
        // Centred on the line and just above it: picks at (100, 500) and (400, 500) with a label
        // 20 high give the value 300 and a label at (250, 477).
        r.LabelPos = {first.h + (point.h - first.h) / 2, first.v - label.height() - 3};
    } else {
        r.Value = dimensionValue(r, false);
        r.LabelPos = {label.width() + first.h + 3, first.v + (point.v - first.v) / 2};
    }
    // The view is that of the second marker; the first pick's view is not looked at.
    r.ViewCode = static_cast<int16_t>(m.ViewCode[static_cast<size_t>(k)]);
    canvas_.setLabelCaption(table_.DimensionCount, dimensionValueText(r.Value));
    canvas_.hideLabel(table_.DimensionCount);
}

void DimensionPicking::mouseDown(CanvasButton button, bool plain, QPointF at)
{
    if (state_.DimensionPickState == 0 && plain && button != CanvasButton::Other) {
        // Stored before the zoom changes, because setZoomValue redraws and the drawing centres on
        // this point.
        state_.DimensionZoomCentre = at;
        const DimensionCanvas::Zoom z = canvas_.zoom();
        if (button == CanvasButton::Right && z.value > z.minimum)
            canvas_.setZoomValue(z.value - 1);
        else if (button == CanvasButton::Left && z.value < z.maximum)
            canvas_.setZoomValue(z.value + 1);
    }
    const int s = state_.DimensionPickState;
    if (button == CanvasButton::Left && (s == 3 || s == 30))
        placeLabel(at);
    // When idle this does nothing beyond the zoom above, since SwitchDimensionAxis returns unless
    // the state is 3.
    if (button == CanvasButton::Right)
        SwitchDimensionAxis();
}

void DimensionPicking::setRecordOrigin(const DimensionLine& r)
{
    DimensionLayout& l = state_.Layout;
    const double halfLabel = canvas_.templateLabelSize().width() / 2;
    switch (r.ViewCode) {
    case 1: l.RecordOriginH = l.OriginH - halfLabel, l.RecordOriginV = l.FrontOriginV; break;
    case 2:
        l.RecordOriginH = r.Axis == AxisX ? l.OriginH - halfLabel : l.OriginH;
        l.RecordOriginV = l.TopOriginV;
        break;
    case 3:
        // The side view's origin from the drawing's own width, so the label lands where
        // it was placed even when the 2D views last measured another design box.
        l.RecordOriginH = l.SideBase - (l.Width + 4 * l.DrawingUnit) - halfLabel;
        l.RecordOriginV = l.FrontOriginV;
        break;
    default: break; // a note: the origin the redraw left
    }
}

void DimensionPicking::placeLabel(QPointF at)
{
    // Layout may still hold a printout's values, so the redraw must come before setRecordOrigin
    // reads it.
    canvas_.redraw();
    const double s = canvas_.viewScale();
    // The same shift from the pointer as in mouseMove, so the label lands where the outline was
    // shown.
    const double L = at.x() - 2 * s, T = at.y() - 2 * s;
    canvas_.showOutline({L, T});
    DimensionLine& r = current();
    setRecordOrigin(r);
    const DimensionLayout& l = state_.Layout;
    const double hc = canvas_.labelHeight(table_.CurrentDimension);
    if (r.Axis == AxisX) {
        // Both ends take the label's height, which keeps the line level. The anchors stay on the
        // picked points, and the value depends on h alone, so it does not change.
        r.LabelPos.v = r.LineStart.v = r.LineEnd.v = T + l.RecordOriginV + l.DrawingUnit + hc;
        r.LabelPos.h = L + l.RecordOriginH + hc;
        r.Value = dimensionValue(r, true);
    } else if (r.Axis == AxisY) {
        r.LabelPos.h = r.LineStart.h = r.LineEnd.h = L + l.RecordOriginH + l.DrawingUnit;
        r.LabelPos.v = T + l.RecordOriginV;
        r.Value = dimensionValue(r, false);
    } else {
        // A note is stored in plain canvas units, without the record origin.
        r.LabelPos = {L, T};
        // Any value but 0 keeps the note from counting as deleted; asNote sets the same 999.
        r.Value = 999;
    }
    canvas_.hideOutline();
    state_.DimensionPickState = 0;
    canvas_.flattenMarkers();
    canvas_.hideGuides();
    // The first redraw refreshed the layout; this one shows the record at its new place.
    canvas_.redraw();
}

void DimensionPicking::mouseMove(QPointF at)
{
    const int state = state_.DimensionPickState;
    if (state != 3 && state != 30)
        return;
    const double s = canvas_.viewScale();
    const DimensionLine& r = current();
    canvas_.hideGuides();
    if (r.Axis == AxisY)
        canvas_.showVerticalGuide(at.x() - 2 * s);
    else
        canvas_.showHorizontalGuide(at.y() - 2 * s + canvas_.labelHeight(table_.CurrentDimension));
    canvas_.showOutline({at.x() - 2 * s, at.y() - 2 * s});
}

void DimensionPicking::mouseUp() { canvas_.hideOutline(); }

void DimensionPicking::SwitchDimensionAxis()
{
    // Only a new record can switch; a label being moved (state 30) keeps its axis.
    if (state_.DimensionPickState != 3)
        return;
    DimensionLine& r = current();
    // A note is also placed in state 3, but its Axis is text and must not be overwritten.
    if (!isDimension(r))
        return;
    const bool toY = r.Axis == AxisX;
    // Switching to a direction without length would give the value 0, which means deleted.
    if ((toY ? r.LineEnd.v - r.LineStart.v : r.LineEnd.h - r.LineStart.h) == 0) {
        prompts().message(text_(ZeroLengthText, QStringLiteral("この方向は長さが0mmになるため変更できません。")),
                          text_(ProgramTitleText, {}), MessageButtons::OkCancel);
        return;
    }
    canvas_.selectAxisButton(toY ? 0 : 1);
    // Needed as well as the selection, which changes only the button and not the record.
    axisButtonClicked(toY ? 0 : 1);
    const QSizeF label = canvas_.templateLabelSize();
    // The same label places as in measureTo, reckoned from the line's start.
    if (toY)
        r.LabelPos = {label.width() + r.LineStart.h + 3, r.LineStart.v + (r.LineEnd.v - r.LineStart.v) / 2};
    else
        r.LabelPos = {r.LineStart.h + (r.LineEnd.h - r.LineStart.h) / 2, r.LineStart.v - label.height() - 3};
}

void DimensionPicking::axisButtonClicked(int index)
{
    if (table_.CurrentDimension < 1)
        return; // entry 0 is never a record
    DimensionLine& r = current();
    r.Axis = index == 0 ? AxisY : AxisX;
    r.Value = dimensionValue(r, index != 0);
    canvas_.setLabelCaption(table_.CurrentDimension, dimensionValueText(r.Value));
}

void DimensionPicking::deleteClicked()
{
    // Deleting only zeroes the value. The entry and DimensionCount stay, so later records keep
    // their numbers.
    if (table_.CurrentDimension >= 1)
        current().Value = 0;
    canvas_.hideOutline();
    canvas_.hideGuides();
    state_.DimensionPickState = 0;
    canvas_.redraw();
}

// The note's text from the input box; a cancelled box gives "". A text holding a double
// quote cannot be written to the design file, so it is refused and nothing changes.
std::optional<QString> DimensionPicking::askNoteText(const QString& proposed)
{
    const QString text =
        prompts()
            .input(QStringLiteral("文字を入力してください。"), QStringLiteral("テキスト貼り付け"), proposed,
                   Capacity::NoteText, canvas_.noteBoxPlace())
            .value_or(QString());
    if (text.contains(QLatin1Char('"'))) {
        prompts().message(text_(QuoteInNoteText, QStringLiteral("メモには ” は使えません。")),
                          text_(ProgramTitleText, {}));
        return std::nullopt;
    }
    return text;
}

// Fills the current record as a note. CurrentDimension must already name r, since the caption and
// the hidden label go by that number. The four points collapse to the last first pick, and view
// code 0 makes setRecordOrigin leave the origin alone. State 3 lets the next left press place the
// note.
void DimensionPicking::asNote(DimensionLine& r, const QString& text)
{
    r.Axis = text;
    r.Stage = 3;
    r.LineStart = r.LineEnd = r.AnchorStart = r.AnchorEnd = state_.FirstPickPoint;
    r.Value = 999;
    r.LabelPos = {0, 0};
    r.ViewCode = 0;
    canvas_.setLabelCaption(table_.CurrentDimension, text);
    canvas_.hideLabel(table_.CurrentDimension);
    state_.DimensionPickState = 3;
}

void DimensionPicking::labelClicked(int n)
{
    if (n < 1 || n > table_.DimensionCount)
        return;
    table_.CurrentDimension = n;
    DimensionLine& r = current();
    // Read before the label is hidden and before asNote changes the record.
    const QPointF at = canvas_.labelTopLeft(n); // the outline starts where the label stood
    if (isDimension(r)) {
        state_.DimensionPickState = 30;
        canvas_.showOutline(at);
        canvas_.hideLabel(n);
        return;
    }
    const std::optional<QString> text = askNoteText(r.Axis);
    if (!text)
        return;
    asNote(r, *text);
    canvas_.showOutline(at);
}

void DimensionPicking::newNote()
{
    // Tested before the input box opens, so that no text is typed for a note that cannot be
    // stored.
    if (table_.DimensionCount >= Capacity::DimensionLines) {
        makeRecord(); // tells that the table is full
        return;
    }
    const std::optional<QString> text = askNoteText({});
    // The record is made only after the text is accepted; a refused text leaves the count as it
    // was.
    if (!text || !makeRecord())
        return;
    asNote(current(), *text);
}

// Leaves the table and CurrentDimension alone and does not redraw.
void DimensionPicking::forgetPick()
{
    state_.DimensionPickState = 0;
    canvas_.hideOutline();
    canvas_.hideGuides();
    canvas_.flattenMarkers();
}
