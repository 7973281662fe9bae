// The camera's view of a scene: projection from the viewport's settings, the back plane
// that grows with the scene, mapping between pixels and the world, and picking by ray.
#pragma once

#include "frames.h"
#include "objects.h"

#include <vector>

namespace rmcore {

struct ViewSetup {
    RmMatrix view;                // world to camera space (z forward)
    RmMatrix cameraWorld;
    float left = -0.5f, right = 0.5f, bottom = -0.5f, top = 0.5f; // on the front plane
    float front = 1, back = 100;
    bool perspective = true;
    int32_t x = 0, y = 0, width = 1, height = 1;
    float proj[16] = {};          // clip matrix for row vectors, camera space to clip space
};

// The setup of `viewport`; the back plane reaches at least past everything below `scene`.
ViewSetup makeViewSetup(const ViewportObj& viewport, int32_t scene);
// The same from the scene's depth as sceneDepth gives it for viewMatrix(viewport), for a
// caller that has the scene's visuals at hand.
ViewSetup makeViewSetupWithDepth(const ViewportObj& viewport, float depth);
// World to camera space for `viewport`.
RmMatrix viewMatrix(const ViewportObj& viewport);
// What one visual adds to sceneDepth: the far side of its box `box` placed by
// `worldView` (the visual's world matrix times the view).
float visualDepth(const RmBox& box, const RmMatrix& worldView);
// The far end of the scene seen from the camera: the largest camera-space depth of any
// visual's box, or 0 for an empty scene.
float sceneDepth(const RmMatrix& view, int32_t scene);

// The ray through the centre of a viewport pixel, in world coordinates (dir unit length).
void pixelRay(const ViewSetup& setup, int32_t px, int32_t py, RmVector& origin, RmVector& dir);
// A world point to viewport pixels and depth 0..1, and back.
RmVector worldToViewport(const ViewSetup& setup, RmVector p);
RmVector viewportToWorld(const ViewSetup& setup, RmVector screen);

// Visuals below `root` hit by the ray, one entry per visual and frame, nearest first;
// hits whose camera depth lies outside [minDepth, maxDepth] are left out.
std::vector<PickEntry> castRay(int32_t root, RmVector origin, RmVector dir,
                               const RmMatrix* view = nullptr, float minDepth = 0, float maxDepth = 0);

} // namespace rmcore
