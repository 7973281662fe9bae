// The main window's own values: flags, tables and view state. Main makes them once beside
// the run's document, so they outlive one showing of the window unless the load sets
// them again.
#pragma once

#include "model/capacities.h"
#include "model/records.h"
#include "views2d/viewpaint.h"

#include <QString>
#include <cstdint>

struct ColourFractions {
    double Red = 0;
    double Green = 0;
    double Blue = 0;
};

// The view values (DesignReady, LoadComplete, LayoutState, EditorMode, DragMode, the zoom,
// the grid step, the views' extents and scales, the scroll values) are those of the
// front and top views, held once here and shared with the views the window hosts.
struct MainViewState : ViewState {
    bool FormActive = false;   // true from the first layout or activation on
    double MeshAlpha = 0;
    ColourFractions PieceColour;
    GrainPictures WoodGrain; // grain of the piece images by orientation
    QString SupportHost;
    bool Initialized = false; // the main window was shown once this run
};

// The colour of the hidden wood swatch as built: red 255, green 194, blue 94.
constexpr uint32_t WoodSwatchColour = 0x005EC2FF;

// A design title loses a final ".dtf" or ".DTF"; a mixed-case ending stays.
QString titleWithoutDesignExtension(const QString& title);

// The red, green and blue fractions of a colour (red in the low byte), each taken in
// single precision as the 3D colour getters give them.
ColourFractions colourFractions(uint32_t colour);

// Support host of each edition.
QString supportHostFor(bool japanese);

