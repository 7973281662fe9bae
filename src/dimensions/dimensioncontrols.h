// The main window's controls the dimension mode works with, each under its name in the
// window's table. The window that maps its controls hands them over; the mode refuses any
// left null, so a control renamed in the table cannot leave a button without its handler.
#pragma once

#include "dimensionmode.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QWidget>

struct DimensionMode::Controls {
    // The canvas in its holder, the tool panel over the toolbar, the canvas's scroll bars.
    QWidget *sunpo_box6 = nullptr, *Picture3 = nullptr, *Picture9 = nullptr;
    QWidget *SunpoBarX = nullptr, *SunpoBarY = nullptr;
    // The tool panel: zoom, leave, delete, print, colouring, note, auxiliary lines, the
    // axis of a new line (0 vertical, 1 horizontal).
    QAbstractSlider* sunpo_zoom = nullptr;
    QAbstractButton *Command36 = nullptr, *Command37 = nullptr, *Command35 = nullptr, *Command8 = nullptr;
    QAbstractButton *Command16 = nullptr, *Check2 = nullptr;
    QAbstractButton* Option1[2] = {};
    QAbstractButton* Check3 = nullptr; // colouring by part, among the 3D view's options
    // The views the canvas is laid over and sized from, with the edit panel and the bars.
    QWidget *Picture1 = nullptr, *Picture5 = nullptr, *Picture6 = nullptr, *Frame8 = nullptr;
    QWidget *DispSC = nullptr, *DispSCY = nullptr;
    // The editing controls disabled while the mode is on (Frame8 too), and the button
    // "選択位置へ", hidden meanwhile.
    QWidget *Grid_Check = nullptr, *Label15 = nullptr, *Command9 = nullptr, *xy = nullptr, *Label14 = nullptr;
    QWidget *List1 = nullptr, *Command38_0 = nullptr;
};
