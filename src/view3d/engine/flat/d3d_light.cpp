// Light and pick result calls: viewport picks and ray picks read the same records.
#include "d3d.h"

#include "view3d/engine/core/access.h"
#include "view3d/engine/core/rmmath.h"

using namespace rmcore;

namespace {
// A missing pick counts as 0, the same as a pick that hit nothing.
int32_t pickedCount(int32_t pick) { return read<PickObj>(pick, 0, [](auto& p) { return p.entries.size(); }); }

// Each entry holds both the visual that was hit and the frame it was hit in, and the flag chooses
// between them. A missing pick and an index past the end both answer 0.
int32_t pickedHandle(int32_t pick, int32_t index, bool frame)
{
    const PickObj* p = lookupAs<PickObj>(pick);
    if (!p || !validIndex(index, p->entries.size()))
        return 0;
    return handBack(frame ? p->entries[index].frame.handle() : p->entries[index].visual.handle());
}

// Copies the whole record to the caller. The record is left unwritten if the pick, the index or
// the pointer is bad.
int32_t pickedInfo(int32_t pick, int32_t index, RmPickDesc* desc)
{
    const PickObj* p = lookupAs<PickObj>(pick);
    if (!p || !desc || !validIndex(index, p->entries.size()))
        return 0;
    *desc = p->entries[index].desc;
    return 1;
}
} // namespace

// The packed colour is split into separate red, green and blue values. Its alpha is not kept.
int32_t d3dSetColorLT(int32_t light, uint32_t c)
{
    return change<LightObj>(light, [&](LightObj& l) {
        const Rgba rgba = unpackColour(c);
        l.r = rgba.r;
        l.g = rgba.g;
        l.b = rgba.b;
    });
}
// Packs the three stored parts again, so an alpha given to d3dSetColorLT does not come back.
uint32_t d3dGetColorLT(int32_t light) { return read<LightObj>(light, 0u, [](auto& l) { return D3DRMCreateColorRGB(l.r, l.g, l.b); }); }
int32_t d3dSetType(int32_t light, int32_t t)
{
    return change<LightObj>(light, [&](LightObj& l) {
        // The comma expression stores the type and then yields true; a code outside the range
        // yields false and leaves the old type. The test relies on the light codes being
        // consecutive, from LightAmbient to LightParallelPoint.
        return t >= RmCode::LightAmbient && t <= RmCode::LightParallelPoint ? (l.type = t, true) : false;
    });
}
int32_t d3dGetType(int32_t light) { return read<LightObj>(light, 0, [](auto& l) { return l.type; }); }
// The angle is stored as given. It is not compared with the penumbra, so the two can be set in
// either order.
int32_t d3dSetUmbra(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.umbra = a; }); }
float d3dGetUmbra(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.umbra; }); }
int32_t d3dSetPenumbra(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.penumbra = a; }); }
float d3dGetPenumbra(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.penumbra; }); }
// Neither the range nor the attenuation factors below are checked or limited here. Code that uses
// them must cope with zero and negative values.
int32_t d3dSetRange(int32_t light, float r) { return change<LightObj>(light, [&](LightObj& l) { l.range = r; }); }
float d3dGetRange(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.range; }); }
int32_t d3dSetConstantAtt(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.constantAtt = a; }); }
float d3dGetConstantAtt(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.constantAtt; }); }
int32_t d3dSetLinearAtt(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.linearAtt = a; }); }
float d3dGetLinearAtt(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.linearAtt; }); }
int32_t d3dSetQuadraticAtt(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.quadraticAtt = a; }); }
float d3dGetQuadraticAtt(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.quadraticAtt; }); }

// A frame of 0 clears the link. Any other handle must name a frame, which is tested before the
// light is changed.
int32_t d3dSetEnableFrame(int32_t light, int32_t frame)
{
    if (frame && !lookupAs<FrameObj>(frame))
        return 0;
    return change<LightObj>(light, [&](LightObj& l) { l.enableFrame = Ref(frame); });
}
int32_t d3dGetEnableFrame(int32_t light) { return handBack(read<LightObj>(light, 0, [](auto& l) { return l.enableFrame.handle(); })); }

// Valid indices for the three calls below run from 0 to one less than this count. The same index
// refers to the same hit in all of them, so object, frame and face details can be read together.
int32_t d3dPickedCount(int32_t pick) { return pickedCount(pick); }
int32_t d3dPickedObject(int32_t pick, int32_t index) { return pickedHandle(pick, index, false); }
int32_t d3dPickedFrame(int32_t pick, int32_t index) { return pickedHandle(pick, index, true); }
int32_t d3dPickedFaceInfo(int32_t pick, int32_t index, RmPickDesc* desc) { return pickedInfo(pick, index, desc); }
// The ray versions go through the same helpers as the calls above, so a change to pickedHandle or
// pickedInfo affects both sets.
int32_t d3dRayPickedCount(int32_t pick) { return pickedCount(pick); }
int32_t d3dRayPickedObject(int32_t pick, int32_t index) { return pickedHandle(pick, index, false); }
int32_t d3dRayPickedFrame(int32_t pick, int32_t index) { return pickedHandle(pick, index, true); }
int32_t d3dRayPickedFaceInfo(int32_t pick, int32_t index, RmPickDesc* desc) { return pickedInfo(pick, index, desc); }
