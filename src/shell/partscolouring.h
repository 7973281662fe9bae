// The parts list in the main window and the colouring by part: the box 色分け (Check3)
// numbers the pieces and shows them in their row colours in the 2D views and in 3D.
#pragma once

#include "services.h"

// The program's parts-list services for the main window.
CutlistServices cutlistServices();
