// The 3D view in the main window: the scene of each window with its widget in Picture1,
// its options, rotate buttons, size bar and timer, and the calls the window makes of it.
#pragma once

#include "services.h"

class Scene3D;

// The program's 3D services: attach builds the view of a main window.
View3DServices view3DServices();

// The scene of a main window, or null.
Scene3D* sceneOf(MainView* mainView);
