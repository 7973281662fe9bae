// Small scenes for the engine tests: boxes made by the layer's own cube, and a check
// that every engine object a test made has been given back.
#pragma once

#include "view3d/engine/direct3drm.h"
#include "view3d/engine/frame.h"
#include "view3d/engine/meshbuilder.h"

#include <gtest/gtest.h>

// A cube of half-size `half` centred on (x, y, z), normals generated.
inline std::shared_ptr<MeshBuilder> makeBox(Direct3DRM& d3d, float half, float x, float y, float z)
{
    auto box = d3d.CreateMeshBuilder();
    box->Cube(half);
    box->Translate(x, y, z);
    return box;
}

// Fails the test when objects made during it are still alive at its end.
class LiveObjectGuard {
public:
    LiveObjectGuard() : before_(engineLiveObjectCount()) {}
    ~LiveObjectGuard() { EXPECT_EQ(engineLiveObjectCount(), before_) << "engine objects left alive"; }

private:
    int32_t before_;
};
