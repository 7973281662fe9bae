// The main window's controls as built: one record per control, in twips inside its
// container, with its Japanese caption and tooltip. The window is created from this table
// and every control is found by its objectName ("Command2(3)" for element 3).
#pragma once

#include "layout.h"

#include "shell/common/controltable.h"

#include <QString>
#include <QWidget>
#include <span>

std::span<const ControlRecord> mainViewControls();

// The geometry of every control as built, for the layout.
ControlGeometry builtGeometry();

// Scroll bar ranges as built: minimum, maximum, small and large step, value.
struct ScrollBarRecord {
    const char* objectName;
    int minimum, maximum, smallStep, largeStep, value;
};
std::span<const ScrollBarRecord> mainViewScrollBars();

// Creates every control of the table on `window` (see buildControls) and gives the
// scroll bars their ranges, steps and values as built.
void buildMainViewControls(QWidget* window, const HostedControl& hosted = {});

// Places a control at a rectangle in twips. Sizes below zero show as zero.
void placeControl(QWidget* control, const TwipRect& rect);
