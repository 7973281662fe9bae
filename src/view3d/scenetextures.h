// The pictures the 3D scene's textures are made from, generated here with a fixed seed
// so that every run shows the same wood: a near-white grain whose streaks run along the
// picture's height, the same grain turned, two hatches that mark overlapping pieces and
// plain white. Each is 256 x 256 pixels of 24 bits.
#pragma once

#include <QImage>

struct ScenePictures {
    QImage Grain1;   // streaks along the height
    QImage Grain2;   // streaks along the width
    QImage Overlap1; // black bars slanting slightly from the horizontal, in three bands
    QImage Overlap2; // the same bars slanting slightly from the vertical
    QImage Plain;    // white
};

// Made once for the run.
const ScenePictures& scenePictures();
