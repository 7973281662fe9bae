// Editing in the main window: the editing controller on the window's document, with the
// views, the 3D scene and the dialogs as its services.
#pragma once

#include "model/editing/editing.h"

class EditorController;
class MainView;
struct MainViewControls;

// The main window's controls that editing works with, taken from the window's map.
EditorControls editorControls(const MainViewControls& controls);

// Connects the editing handlers of a main window to its document, flags and services;
// the controller is a child of the window and lives as long as it.
void connectEditingToMainView(MainView& mainView);
// The controller of a main window, or null.
EditorController* editorOf(MainView* mainView);
