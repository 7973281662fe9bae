// The toolbar's cutting-list button 材料取り (Command14) in the main window.
#pragma once

class MainView;

// Says so for a design without pieces; otherwise builds the parts list, shows the
// cutting-list window modally and, after it has closed, rebuilds the 3D scene and runs
// the Click of Check3, which gives the pieces their row numbers again when it is ticked.
void cuttingListButton(MainView& w);
