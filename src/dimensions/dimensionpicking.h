// Making, placing, moving, re-axing and deleting dimension lines and notes on the
// dimension canvas: the decisions behind the canvas's clicks, keys and buttons, taking
// the design's dimension table by reference and asking the canvas only for what it shows.
#pragma once

#include "dimensiondrawing.h"

#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <cstdint>
#include <functional>
#include <optional>

// The dimension mode's own values, kept by the main window as long as it lives.
struct DimensionModeState {
    // 0 idle, 1 first marker picked, 3 placing a label, 30 moving a label.
    int16_t DimensionPickState = 0;
    PointHV FirstPickPoint;
    QPointF DimensionZoomCentre; // canvas units; the drawing centres on it
    DimensionExtents Extents;    // measured when the mode is entered
    double LabelExtents = 0;
    DimensionLayout Layout;      // the last redraw's or printout's
    SnapMarkerTable Markers;
};

// What the picking asks of the canvas that shows the drawing. Sizes and positions are
// in canvas units.
class DimensionCanvas {
public:
    virtual ~DimensionCanvas() = default;
    virtual void redraw() = 0; // RedrawDimensionDrawing
    struct Zoom {
        int value = 2, minimum = 2, maximum = 40;
    };
    virtual Zoom zoom() const = 0;
    virtual void setZoomValue(int value) = 0; // redraws
    // The axis buttons: 0 vertical, 1 horizontal. Selecting changes only the button.
    virtual int selectedAxisButton() const = 0;
    virtual void selectAxisButton(int index) = 0;
    virtual QSizeF templateLabelSize() const = 0; // W0, H0
    virtual double labelHeight(int record) const = 0; // Hc
    virtual void setLabelCaption(int record, const QString& text) = 0;
    virtual QPointF labelTopLeft(int record) const = 0;
    virtual void hideLabel(int record) = 0;
    virtual void raiseMarker(int marker) = 0;
    virtual void flattenMarkers() = 0;
    // The outline of a label being placed, with its top-left corner; and the guides.
    virtual void showOutline(QPointF topLeft) = 0;
    virtual void hideOutline() = 0;
    virtual void showHorizontalGuide(double v) = 0; // LBLSETLineX
    virtual void showVerticalGuide(double h) = 0;   // LBLSETLineY
    virtual void hideGuides() = 0;
    virtual int viewScale() const = 0;              // ViewScale of the 2D views
    // Where the note's input box opens: the top-left of its frame, in screen pixels.
    virtual QPoint noteBoxPlace() const = 0;
};

enum class CanvasButton { Left, Right, Other };

// A visible text: the Japanese literal in the Japanese edition, else text `number` of
// the language table (the shell's uiText).
using TextLookup = std::function<QString(int number, const QString& japanese)>;

class DimensionPicking {
public:
    DimensionPicking(DimensionTable& table, DimensionModeState& state, DimensionCanvas& canvas, TextLookup text);

    // Click of snap marker k (1..count).
    void markerClicked(int k);
    // Mouse on the canvas; `plain` is true when no Shift, Ctrl or Alt is held.
    void mouseDown(CanvasButton button, bool plain, QPointF at);
    void mouseMove(QPointF at);
    void mouseUp();
    // Space on the canvas and the right click while a new label is placed.
    void SwitchDimensionAxis();
    // Click of value label n.
    void labelClicked(int n);
    // Click of the axis button Option1(index): 0 makes the current record "Y", 1 "X".
    void axisButtonClicked(int index);
    // Command37: deletes the current record.
    void deleteClicked();
    // Command16: a new note.
    void newNote();
    // The design was replaced: a first pick or a placement of the old design is forgotten.
    void forgetPick();

private:
    DimensionLine& current();
    bool makeRecord();
    void measureTo(int marker);
    void asNote(DimensionLine& r, const QString& text);
    void placeLabel(QPointF at);
    void setRecordOrigin(const DimensionLine& r);
    std::optional<QString> askNoteText(const QString& proposed);

    DimensionTable& table_;
    DimensionModeState& state_;
    DimensionCanvas& canvas_;
    TextLookup text_;
};

// The value of a record along its axis: the whole part of the distance between the
// line's ends ("X" across, anything else up and down).
double dimensionValue(const DimensionLine& r, bool horizontal);
