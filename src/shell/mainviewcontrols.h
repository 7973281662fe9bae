// The main window's controls as built: one record per control, in twips inside its
// container, with its Japanese caption and tooltip. The window is created from this table
// and maps the controls its code works with once to the typed members of MainViewControls.
#pragma once

#include "layout.h"

#include "shell/common/controltable.h"

#include <QString>
#include <QWidget>
#include <span>

class OrthoView;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QScrollBar;
class QTreeWidget;

// The main window's controls that its code works with, each under its name in the table
// (an array for a control array: Command2[3] is "Command2(3)"; Command38_0 is the one
// element "Command38(0)"). Editing and the dimension mode are handed theirs from these.
// A control the table lacks stops the window's building with its name.
struct MainViewControls {
    explicit MainViewControls(const BuiltControls& built);

    // The top strip.
    QLabel* Image2;               // the logo; a click opens the home page
    QAbstractButton* Command20;   // the version check
    QWidget* Frame7;              // the edit toolbar's panel
    QAbstractButton* Command2[10]; // the edit toolbar: 0 the add panel's OK, 1..8 the tools, 9 hidden
    QLabel* Label32;              // the undo level beside the undo button
    QAbstractButton* save_btn;    // save the design
    QAbstractButton* Command11;   // the assembly drawing: colouring, parts list, photo panel
    QAbstractButton* Command14;   // the cutting list
    QAbstractButton* load_btn;    // open a design
    QAbstractButton* help_btn_8;  // "help_btn(8)": the online manual
    QLabel* Label3;               // the design's title
    QAbstractButton* Command10;   // back to the menu, the start window
    QAbstractButton* Command26;   // open the add panel
    QAbstractButton* Command13;   // the overlap check
    // The left column.
    QWidget* Frame8;              // the edit panel of the current piece
    QComboBox* Combo1;            // the current piece's material
    QLineEdit* Text2;             // the current piece's length
    QAbstractButton* Command29;   // the length by the calculator
    QAbstractButton* Command12[4]; // the length's steps +1, -1, +10, -10
    QLabel *Label9, *Label10, *Label12; // the material's thickness, width and stock length
    QAbstractButton *Command42, *Command41; // the thickness and the width by the calculator
    QAbstractButton* Command9;    // the material editor
    QLabel* Label15;              // the grid box's caption
    QComboBox* Combo3;            // the grid step, typed or chosen
    QCheckBox* Grid_Check;        // snap to the grid
    QScrollBar* size;             // the 2D views' zoom bar
    QLabel* xy;                   // under the zoom bar, empty
    QLabel* Label14;              // the piece list's heading
    QTreeWidget* TreeView1;       // the piece tree, never filled by the program
    QListWidget* List1;           // the piece list, a check box on every line
    // The views and the column under the 3D view.
    OrthoView* Picture6;          // the front view
    OrthoView* Picture5;          // the top view
    QScrollBar *DispSC, *DispSCY; // the 2D views' bars: across both, beside the front view
    QWidget* Picture1;            // the 3D view's frame; the view widget fills it
    QAbstractButton *Command5, *Command6, *Command33, *Command34; // turn left, right, up, down
    QAbstractButton* Command7;    // the 3D view's turn back to the start
    QScrollBar* size3d;           // the 3D view's size
    QAbstractButton* Anime_Check; // turn the 3D view on a timer
    QAbstractButton* wireframe;   // the 3D view as wires
    QAbstractButton* Check1;      // the 3D view see-through
    QAbstractButton* View_Check;  // the 3D view centred on the current piece
    QAbstractButton* Check3;      // colouring by part, in 2D and 3D
    QAbstractButton* Command32;   // the colour table's dialog
    QWidget* HELP_Frame;          // the navigation help panel
    QLabel *helptext0, *Helptext1, *helptext2; // the navigation help's texts: below, left, right
    QLabel* kokoku;               // the banner; a click opens the home page
    QAbstractButton *Command15, *Command30, *Command31; // enlarge the 3D, front and top view
    QAbstractButton* Command38_0; // "Command38(0)": scroll the views to the current piece
    // The add panel.
    QWidget* Frame6;              // the panel, over the left column
    QListWidget* List3;           // the materials to add from
    QLineEdit* Text1;             // the new piece's length
    QAbstractButton* Command1;    // the length by the calculator, then the add
    QAbstractButton* cancel_btn;  // close the panel
    // The photo panel of the assembly drawing.
    QWidget* pict_up;             // the panel, over the 2D views
    QLabel* Image1[3];            // the photos' thumbnails
    QAbstractButton* Command3[3]; // take photo k
    QAbstractButton* Command27;   // the preview of the assembly drawing
    QAbstractButton* Command28;   // close the panel
    // The dimension mode: the canvas in its holder, the tool panel and the canvas's bars.
    QWidget* Picture3;            // the canvas's holder; takes the arrow keys
    QWidget* sunpo_box6;          // the canvas
    QWidget* Picture9;            // the tool panel, over the toolbar
    QAbstractButton* Option1[2];  // the axis of a new line: vertical, horizontal
    QAbstractButton *Command37, *Command35, *Command8; // delete, print, colouring
    QScrollBar* sunpo_zoom;       // the dimension drawing's zoom bar
    QCheckBox* Check2;            // hide the auxiliary lines
    QAbstractButton *Command36, *Command16; // leave the mode, a new note (hidden)
    QScrollBar *SunpoBarX, *SunpoBarY; // the canvas's bars, never shown
    // The piece tree's closing panel.
    QWidget* Tree_view;           // the piece tree's closing panel
    QAbstractButton* Command17;   // close the piece tree
    // Canvases and swatch that no one sees.
    QFrame *texture1, *texture2, *texture3, *texture4, *texture5, *texture6; // the grain canvases
    QWidget* moku_color;          // the wood colour swatch
};

std::span<const ControlRecord> mainViewControls();
// The controls whose font size is their own; the rest take the window's.
std::span<const ControlFont> mainViewFonts();

// The geometry of every control as built, for the layout.
ControlGeometry builtGeometry();

// Scroll bar ranges as built: minimum, maximum, small and large step, value.
struct ScrollBarRecord {
    const char* objectName;
    int minimum, maximum, smallStep, largeStep, value;
};
std::span<const ScrollBarRecord> mainViewScrollBars();

// Creates every control of the table on `window` (see buildControls), gives the controls
// of mainViewFonts their sizes and the scroll bars their ranges, steps and values as built.
BuiltControls buildMainViewControls(QWidget* window, const HostedControl& hosted = {});

// Places a control at a rectangle in twips. Sizes below zero show as zero.
void placeControl(QWidget* control, const TwipRect& rect);
