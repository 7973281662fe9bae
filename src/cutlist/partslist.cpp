// The parts list: sorting the pieces and numbering runs of equal material and length.
#include "cutlist/partslist.h"
