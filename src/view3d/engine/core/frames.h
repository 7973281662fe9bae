// Frames: placement relative to a reference, the turn applied at each tick, and the walk
// over a hierarchy that gives every visual and light its world matrix.
#pragma once

#include "objects.h"

#include <vector>

namespace rmcore {

RmMatrix worldMatrix(int32_t frame);
// A point or direction given in `reference` (0: the frame's parent) in the parent's terms.
RmVector pointToParent(const FrameObj& frame, int32_t reference, RmVector p);
RmVector directionToParent(const FrameObj& frame, int32_t reference, RmVector d);
// The frame's local matrix as seen from `reference` (0: its parent).
RmMatrix matrixRelativeTo(const FrameObj& frame, int32_t reference);

// Turns the frame by its rotation times `delta`, moves it by its velocity, and does the
// same below it.
void moveHierarchy(int32_t frame, float delta);
// True when `ancestor` is `frame` or one of its parents.
bool isAncestorOrSelf(int32_t ancestor, int32_t frame);
int32_t rootOf(int32_t frame);

struct VisualInstance {
    int32_t visual = 0;
    int32_t frame = 0;
    RmMatrix world;
    const FrameObj* frameObj = nullptr;
    const Object* object = nullptr; // the visual's own object, null for an unknown handle
};
struct LightInstance {
    const LightObj* light = nullptr;
    RmMatrix world;
};
// Every visual and light at or below `root`, with its world matrix.
void collectScene(int32_t root, std::vector<VisualInstance>& visuals, std::vector<LightInstance>& lights);

} // namespace rmcore
