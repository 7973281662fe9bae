// Tests of the parts list: order, runs and counts.
#include "cutlist/partslist.h"

#include <gtest/gtest.h>
