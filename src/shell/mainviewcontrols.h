// The main window's controls as built: one record per control, in twips inside its
// container, with its Japanese caption and tooltip. The window is created from this table
// and every control is found by its objectName ("Command2(3)" for element 3).
#pragma once

#include "layout.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <span>

enum class MainControlKind {
    Frame,        // frame with a caption
    Panel,        // borderless container
    View,         // picture box: a container other code draws in or hosts a view in
    Label,
    Button,
    IconButton,   // toolbar button showing a picture, explained by its tooltip
    Toggle,       // check box drawn as a button with a picture
    CheckBox,
    Option,       // option button drawn as a button
    TextBox,
    CheckList,    // list with a check box on every line
    List,
    Combo,        // drop-down list without typing
    EditCombo,
    HScroll,
    VScroll,
    Image,        // stretched picture
    Tree,
    Swatch,       // a coloured box
};

enum MainControlFlag : unsigned {
    Hidden = 1,
    Disabled = 2,
    Bold = 4,
    RightAligned = 8,
    WordWrap = 16,
    SmallFont = 32, // a caption in a control too low for the window's font
};

struct MainControlRecord {
    const char* objectName;
    MainControlKind kind;
    const char* container; // nullptr: the window itself
    double left, top, width, height;
    const char* caption = "";
    const char* tooltip = "";
    unsigned flags = 0;
    const char* picture = ""; // file in the program's folder shown by picture controls
};

std::span<const MainControlRecord> mainViewControls();

// The geometry of every control as built, for the layout.
ControlGeometry builtGeometry();

// Scroll bar ranges as built: minimum, maximum, small and large step, value.
struct ScrollBarRecord {
    const char* objectName;
    int minimum, maximum, smallStep, largeStep, value;
};
std::span<const ScrollBarRecord> mainViewScrollBars();

// A control another part of the program supplies in place of the table's own (the
// front and top views with their scroll bars), or null to build the table's.
using HostedControl = std::function<QWidget*(const QString& objectName)>;

// Creates every control of the table on `window`, in table order (later ones lie above
// earlier ones), with its built caption, tooltip, visibility and enabled state. A hosted
// control is put in its container and place instead; its value is its own.
void buildMainViewControls(QWidget* window, const HostedControl& hosted = {});

// Places a control at a rectangle in twips. Sizes below zero show as zero.
void placeControl(QWidget* control, const TwipRect& rect);
