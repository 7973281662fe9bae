// The dimension tests' designs: those of the shared test designs, with the drawing.
#pragma once

#include "testdesign.h"

#include "dimensions/dimensiondrawing.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>
