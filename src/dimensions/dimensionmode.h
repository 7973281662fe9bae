// The main window's dimension mode: entering and leaving it, the canvas sunpo_box6 with
// its retained drawing, snap markers and value labels, the tool panel Picture9 and the
// arrow keys of the holder Picture3. The decisions are DimensionPicking's; this class
// turns the controls' events into its calls and shows what it asks for.
#pragma once

#include "dimensionpicking.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <optional>
#include <functional>
#include <vector>

class QAbstractButton;
class QAbstractSlider;
class QLabel;
class QWidget;
class Printers;

// What the mode needs of the rest of the main window, handed in by the window's code.
struct DimensionHooks {
    TextLookup text;                                  // the shell's uiText
    std::function<QColor(int16_t partsRow)> partColour; // the colour table by PartsRow
    std::function<int()> viewScale;                   // ViewScale of the 2D views
    std::function<int()> gridSize;                    // GridSize, mm
    std::function<void()> redrawViews;                // RedrawViews
    Printers* printers = nullptr;                     // the run's printers; null: no printing
    std::function<QString()> designTitle, designFileName; // DesignTitle, DesignFileName
    int16_t* editorMode = nullptr;                    // EditorMode; null: one of the mode's own
};

class DimensionMode : public QObject, public DimensionCanvas {
    Q_OBJECT
public:
    // The main window's controls the mode works with (dimensioncontrols.h).
    struct Controls;

    // Connects `controls`, handed over by the window; the mode is a child of `parent`.
    // Throws std::invalid_argument, naming the member, when one of `controls` is null.
    DimensionMode(QObject* parent, const Controls& controls, Design& design, DimensionTable& table,
                  DimensionHooks hooks);
    ~DimensionMode() override;

    // The toolbar's dimension button: enters the mode, or leaves it when it is on.
    void EnterDimensionMode();
    // Command36.
    void leaveDimensionMode();
    bool isOn() const;
    // Before another design is read: removes every label and marker and forgets a pick.
    void ClearDimensionControls();
    void RedrawDimensionDrawing();
    void MeasureDesignExtents();
    // After the window's layout has placed its controls: while the mode is on, the
    // canvas gets the mode's own place back and is drawn again.
    void windowLaidOut();
    // Command35: the printer choice, then the drawing on the chosen printer.
    void printClicked();
    // The printout with the file name and the notes, on the current printer; no control
    // starts it.
    void PrintDimensionDrawingWithFile();

    DimensionModeState& state() { return state_; }
    const DimensionFrame& frame() const { return frame_; }
    const QImage& image() const { return image_; }
    DimensionPicking& picking() { return picking_; }

    // DimensionCanvas
    void redraw() override { RedrawDimensionDrawing(); }
    Zoom zoom() const override;
    void setZoomValue(int value) override;
    int selectedAxisButton() const override;
    void selectAxisButton(int index) override;
    QSizeF templateLabelSize() const override;
    double labelHeight(int record) const override;
    void setLabelCaption(int record, const QString& text) override;
    QPointF labelTopLeft(int record) const override;
    void hideLabel(int record) override;
    void raiseMarker(int marker) override;
    void flattenMarkers() override;
    void showOutline(QPointF topLeft) override;
    void hideOutline() override;
    void showHorizontalGuide(double v) override;
    void showVerticalGuide(double h) override;
    void hideGuides() override;
    int viewScale() const override;
    QPoint noteBoxPlace() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    static const Controls& handed(const Controls& controls);
    void connectControls();
    void setEditControlsEnabled(bool enabled);
    void placePanels();
    QLabel* label(int record);
    QLabel* marker(int k);
    void showMarkers();
    void showLabels();
    void paintCanvas();
    bool canvasEvent(QEvent* e);
    bool holderKey(QEvent* e);
    bool elementEvent(QWidget* w, QEvent* e);
    DrawingOptions drawingOptions() const;
    bool print(bool withFile);
    void showLabelsAfterPrint();

    Controls* c_;
    Design& design_;
    DimensionTable& table_;
    DimensionHooks s_;
    DimensionModeState state_;
    DimensionPicking picking_;
    int16_t ownEditorMode_ = 0;
    DimensionFrame frame_;
    QImage image_; // the canvas's retained drawing
    std::vector<QPointer<QLabel>> markers_, labels_; // elements 1..; index 0 unused
    std::optional<QPointF> outline_;  // top-left of lbl_shp, canvas units
    std::optional<double> guideX_, guideY_; // LBLSETLineX at v, LBLSETLineY at h
};
