// The dimension mode in the main window: one DimensionMode per window over the document's
// design and dimension lines, reaching the window's views, texts and colours.
#pragma once

#include "services.h"

DimensionServices dimensionServices();
