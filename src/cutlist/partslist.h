// The parts list: the design's pieces sorted and numbered into runs of equal
// material and length, with the counts the cutting plan and printouts use.
#pragma once
