// Small designs for the 3D view tests: the same material table and hand-placed pieces
// as the 2D views' tests (makeDesign, addPiece).
#pragma once

#include "views2d_fixtures.h"
