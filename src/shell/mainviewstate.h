// The main window's own values: flags, tables, view state and dimension lines. The
// window object lives for the whole run, so these outlive one showing of a design
// unless the load sets them again.
#pragma once

#include "model/capacities.h"
#include "model/records.h"

#include <QImage>
#include <QString>
#include <array>
#include <cstdint>

// Laid-out sizes of the two 2D views in twips; the zoom divides them by ViewScale.
struct ViewExtentsRecord {
    float TopWidth = 0;
    float TopHeight = 0;
    float FrontWidth = 0;
    int32_t FrontHeight = 0; // kept whole, as the zoom has always read it
};

// A view's user scale: the extent its drawing coordinates span.
struct ViewScaleRecord {
    float ScaleWidth = 0;
    float ScaleHeight = 0;
};

struct ColourFractions {
    double Red = 0;
    double Green = 0;
    double Blue = 0;
};

// End points of a guide line of the 2D views, in the view's units.
struct GuideLine {
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

struct MainViewState {
    bool DesignReady = false;  // false while the program itself refills lists or loads
    bool FormActive = false;   // true from the first layout or activation on
    int16_t LoadComplete = 0;  // the 2D scroll bars repaint only while 1
    std::array<bool, 4> PhotoTaken{}; // snapshots 0..2 of the design exist
    int16_t LayoutState = 0;   // 0 normal, 1 3D enlarged, 2 front enlarged, 3 top enlarged
    int16_t EditorMode = 0;    // 1 front, 2 top, 3 3D view under the mouse, 5 dimension mode
    double ViewScale = 0;      // screen units per mm of the 2D views
    int16_t GridSize = 0;      // mm
    int16_t DragMode = 0;      // 0 none, 1 right, 2 left, 3 bottom, 4 top end, 5 move
    ViewExtentsRecord ViewExtents;
    ViewScaleRecord TopViewScale;   // Picture5
    ViewScaleRecord FrontViewScale; // Picture6
    std::array<int16_t, 21> ZoomTable{}; // entries 0..10 used
    GuideLine LineX, LineZ; // top view
    GuideLine LineY;        // front view

    // Dimension lines 1..DimensionCount; entry 0 is unused.
    std::array<DimensionLine, Capacity::DimensionLines + 1> DimensionLines{};
    int32_t DimensionCount = 0;
    int32_t CurrentDimensionLine = 0;

    double Pi = 0;
    double MeshAlpha = 0;
    ColourFractions PieceColour;
    QImage WoodGrainX, WoodGrainY, WoodGrainZ; // grain of the piece images by orientation
    QString SupportHost;
    bool Initialized = false; // the window object was created once this run
};

// The colour of the hidden wood swatch as built: red 255, green 194, blue 94.
constexpr uint32_t WoodSwatchColour = 0x005EC2FF;

// A design title loses a final ".dtf" or ".DTF"; a mixed-case ending stays.
QString titleWithoutDesignExtension(const QString& title);

// Zoom steps 0..10 from 1, 1.5, 2, 3, 4, 6, 10, 15, 20, 30, 40 as whole numbers (the half
// goes to the even neighbour, so step 1 is 2); entries 11..20 are 0.
std::array<int16_t, 21> builtZoomTable();

// The red, green and blue fractions of a colour (red in the low byte), each taken in
// single precision as the 3D colour getters give them.
ColourFractions colourFractions(uint32_t colour);

// Support host of each edition.
QString supportHostFor(bool japanese);

// What every load resets before it starts a design: the snapshot flags and the
// dimension lines, so that nothing of the previous design is saved into the next one.
void forgetPreviousDesign(MainViewState& state);
