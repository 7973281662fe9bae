// The main window's controls the dimension mode works with, found once by objectName
// under the window; a missing one stays null.
#pragma once

#include "dimensionmode.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QString>
#include <QWidget>

struct DimensionMode::Controls {
    explicit Controls(QWidget* root);

    QWidget *sunpo_box6 = nullptr, *Picture3 = nullptr, *Picture9 = nullptr;
    QWidget *SunpoBarX = nullptr, *SunpoBarY = nullptr;
    QAbstractSlider* sunpo_zoom = nullptr;
    QAbstractButton *Command36 = nullptr, *Command37 = nullptr, *Command35 = nullptr, *Command8 = nullptr;
    QAbstractButton *Command16 = nullptr, *Check2 = nullptr, *Check3 = nullptr;
    QAbstractButton* Option1[2] = {};
    // The views the canvas is laid over, and the editing controls it disables.
    QWidget *Picture1 = nullptr, *Picture5 = nullptr, *Picture6 = nullptr, *Frame8 = nullptr;
    QWidget *DispSC = nullptr, *DispSCY = nullptr, *Command38_0 = nullptr;
    QWidget* editControls[7] = {};
};
