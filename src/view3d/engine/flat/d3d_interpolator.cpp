// Interpolator calls. Interpolators keep no keys here: their calls store and report
// state only, and those that would animate something answer 0.
#include "d3d.h"

#include "view3d/engine/core/access.h"

#include <algorithm>

using namespace rmcore;

namespace {
// The interpolator itself, seen as the kind of object it animates.
int32_t interpolatorAs(int32_t interpolator, int32_t classCode)
{
    const InterpolatorObj* i = lookupAs<InterpolatorObj>(interpolator);
    // The handle given back is the interpolator's own. One whose type is RmClass::Light answers
    // d3dInterpolatorGetLight with itself and d3dInterpolatorGetMesh with 0.
    return i && i->type == classCode ? handBack(interpolator) : 0;
}
} // namespace

int32_t d3dInterpolatorGetMesh(int32_t i) { return interpolatorAs(i, RmClass::Mesh); }
int32_t d3dInterpolatorGetMaterial(int32_t i) { return interpolatorAs(i, RmClass::Material); }
int32_t d3dInterpolatorGetTexture(int32_t i) { return interpolatorAs(i, RmClass::Texture); }
int32_t d3dInterpolatorGetLight(int32_t i) { return interpolatorAs(i, RmClass::Light); }
int32_t d3dInterpolatorGetFrame(int32_t i) { return interpolatorAs(i, RmClass::Frame); }
// The index is stored as given, with no range to check it against.
int32_t d3dSetIndex(int32_t i, float index) { return change<InterpolatorObj>(i, [&](InterpolatorObj& o) { o.index = index; }); }
float d3dGetIndex(int32_t i) { return read<InterpolatorObj>(i, 0.0f, [](auto& o) { return o.index; }); }

// Any existing object is accepted, without comparing its kind with the interpolator's type.
// Attaching the same object twice makes two entries.
int32_t d3dAttachObject(int32_t i, int32_t object)
{
    if (!lookup(object))
        return 0;
    return change<InterpolatorObj>(i, [&](InterpolatorObj& o) { o.attached.emplace_back(object); });
}

// Removes the first entry with this handle, so an object attached twice stays attached once. It
// fails when the object was not attached.
int32_t d3dDetachObject(int32_t i, int32_t object)
{
    return change<InterpolatorObj>(i, [&](InterpolatorObj& o) {
        const auto it = std::find_if(o.attached.begin(), o.attached.end(),
                                     [&](const Ref& r) { return r.handle() == object; });
        if (it == o.attached.end())
            return false;
        o.attached.erase(it);
        return true;
    });
}

int32_t d3dGetAttachedCount(int32_t i) { return read<InterpolatorObj>(i, 0, [](auto& o) { return o.attached.size(); }); }

// The index is a position in the attached list. Detaching an object moves the later ones down by
// one, so indices must not be kept across a detach.
int32_t d3dGetAttachedObject(int32_t i, int32_t index)
{
    const InterpolatorObj* o = lookupAs<InterpolatorObj>(i);
    return o && validIndex(index, o->attached.size()) ? handBack(o->attached[index].handle()) : 0;
}

// No keys are recorded, so there is nothing to interpolate: the index moves, no object changes.
int32_t d3dInterpolate(int32_t i, float index, int32_t, int32_t)
{
    // The outcome of this change is dropped on purpose: the call answers 0 whether or not the
    // interpolator exists, yet d3dGetIndex shows the new value afterwards.
    change<InterpolatorObj>(i, [&](InterpolatorObj& o) { o.index = index; });
    return 0;
}

// This setter and those after it ignore their arguments, the handle included, so a 0 from them
// says nothing about whether the interpolator exists.
int32_t d3dInterpolatorSetBackColor(int32_t, uint32_t) { return 0; }
int32_t d3dInterpolatorSetFogColor(int32_t, uint32_t) { return 0; }
int32_t d3dInterpolatorSetFogParams(int32_t, float, float, float) { return 0; }
int32_t d3dInterpolatorSetFront(int32_t, float) { return 0; }
int32_t d3dInterpolatorSetBack(int32_t, float) { return 0; }
int32_t d3dInterpolatorSetField(int32_t, float) { return 0; }
int32_t d3dInterpolatorSetPlane(int32_t, float, float, float, float) { return 0; }
