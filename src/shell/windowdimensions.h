// The dimension mode in the main window: one DimensionMode per window over the document's
// design and dimension lines, reaching the window's views, texts and colours.
#pragma once

#include "services.h"

#include "dimensions/dimensioncontrols.h"

struct MainViewControls;

DimensionServices dimensionServices();
// The main window's controls that the dimension mode works with, taken from the window's map.
DimensionMode::Controls dimensionControls(const MainViewControls& controls);
