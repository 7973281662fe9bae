// Light, pick result, texture, wrap and material calls.
#include "rmengine.h"

#include "core/access.h"
#include "core/frames.h"
#include "core/meshdata.h"
#include "core/rmmath.h"

using namespace rmcore;

namespace {
int32_t pickedCount(int32_t pick) { return read<PickObj>(pick, 0, [](auto& p) { return p.entries.size(); }); }

// Serves the visual and the frame of an entry alike; 0 means that the handle is no pick result or
// the index is out of range. The handle leaves through handBack, as in d3dGetEnableFrame.
int32_t pickedHandle(int32_t pick, int32_t index, bool frame)
{
    const PickObj* p = lookupAs<PickObj>(pick);
    if (!p || !validIndex(index, p->entries.size()))
        return 0;
    return handBack(frame ? p->entries[index].frame.handle() : p->entries[index].visual.handle());
}

// Copies the description out only after all checks have passed, so on a result of 0 the caller's
// structure is untouched.
int32_t pickedInfo(int32_t pick, int32_t index, RmPickDesc* desc)
{
    const PickObj* p = lookupAs<PickObj>(pick);
    if (!p || !desc || !validIndex(index, p->entries.size()))
        return 0;
    *desc = p->entries[index].desc;
    return 1;
}

// Texture coordinates from a wrap for every vertex of a builder or mesh, the vertices
// first placed by `place`. The chrome wrap keeps the coordinates the caller set: its
// reflection look is not drawn by this engine, and the grain then runs along each piece.
int32_t applyWrap(const WrapObj& wrap, int32_t target, const RmMatrix& place)
{
    // Nothing is changed here, but the target is still checked: 1 for a builder or a mesh, 0 for
    // anything else.
    if (wrap.type == RmCode::WrapChrome)
        return lookupAs<BuilderObj>(target) || lookupAs<MeshObj>(target) ? 1 : 0;
    // Read from left to right: `place` brings a vertex into world space, then the inverse takes it
    // into the space of the wrap's reference frame. With no placement and an unturned reference at
    // x = 5, a vertex at x = 7 is wrapped as x = 2. Swapping the factors would give other
    // coordinates as soon as a rotation is involved.
    const RmMatrix toWrap = place * inverseAffine(worldMatrix(wrap.reference.handle()));
    // The target may be either kind, so the builder is tried first and the mesh below only if that
    // did not succeed. A builder keeps its coordinates in lists parallel to the vertices, which
    // must be at least as long as the vertex list.
    if (change<BuilderObj>(target, [&](BuilderObj& b) {
            for (size_t i = 0; i < b.data.vertices.size(); ++i)
                wrapCoordinates(wrap, transformPoint(b.data.vertices[i], toWrap), b.data.tu[i], b.data.tv[i]);
        }))
        return 1;
    // A mesh stores the coordinates inside each vertex, so the groups are walked one after another
    // and no parallel list is needed.
    return change<MeshObj>(target, [&](MeshObj& m) {
        for (MeshGroup& g : m.groups)
            for (RmMeshVertex& v : g.vertices)
                wrapCoordinates(wrap, transformPoint(v.position, toWrap), v.tu, v.tv);
    });
}
} // namespace

// Splits the packed colour into its parts; only red, green and blue are stored in the light.
int32_t d3dSetColorLT(int32_t light, uint32_t c)
{
    return change<LightObj>(light, [&](LightObj& l) {
        const Rgba rgba = unpackColour(c);
        l.r = rgba.r;
        l.g = rgba.g;
        l.b = rgba.b;
    });
}
// Packs the colour again from the three stored parts, so an alpha value given to d3dSetColorLT
// does not come back.
uint32_t d3dGetColorLT(int32_t light) { return read<LightObj>(light, 0u, [](auto& l) { return D3DRMCreateColorRGB(l.r, l.g, l.b); }); }
int32_t d3dSetType(int32_t light, int32_t t)
{
    // The test relies on the light codes being consecutive from LightAmbient to
    // LightParallelPoint. Outside that range the lambda gives false and the old type stays.
    return change<LightObj>(light, [&](LightObj& l) {
        return t >= RmCode::LightAmbient && t <= RmCode::LightParallelPoint ? (l.type = t, true) : false;
    });
}
int32_t d3dGetType(int32_t light) { return read<LightObj>(light, 0, [](auto& l) { return l.type; }); }
// This and the setters down to d3dSetQuadraticAtt store the number as given: no range is enforced,
// and umbra is not compared with penumbra.
int32_t d3dSetUmbra(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.umbra = a; }); }
float d3dGetUmbra(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.umbra; }); }
int32_t d3dSetPenumbra(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.penumbra = a; }); }
float d3dGetPenumbra(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.penumbra; }); }
int32_t d3dSetRange(int32_t light, float r) { return change<LightObj>(light, [&](LightObj& l) { l.range = r; }); }
float d3dGetRange(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.range; }); }
int32_t d3dSetConstantAtt(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.constantAtt = a; }); }
float d3dGetConstantAtt(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.constantAtt; }); }
int32_t d3dSetLinearAtt(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.linearAtt = a; }); }
float d3dGetLinearAtt(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.linearAtt; }); }
int32_t d3dSetQuadraticAtt(int32_t light, float a) { return change<LightObj>(light, [&](LightObj& l) { l.quadraticAtt = a; }); }
float d3dGetQuadraticAtt(int32_t light) { return read<LightObj>(light, 0.0f, [](auto& l) { return l.quadraticAtt; }); }

int32_t d3dSetEnableFrame(int32_t light, int32_t frame)
{
    // Frame 0 is allowed and leaves the light without an enabling frame. Any other handle must be
    // a frame, or the call gives 0 before the light is touched.
    if (frame && !lookupAs<FrameObj>(frame))
        return 0;
    return change<LightObj>(light, [&](LightObj& l) { l.enableFrame = Ref(frame); });
}
int32_t d3dGetEnableFrame(int32_t light) { return handBack(read<LightObj>(light, 0, [](auto& l) { return l.enableFrame.handle(); })); }

int32_t d3dPickedCount(int32_t pick) { return pickedCount(pick); }
int32_t d3dPickedObject(int32_t pick, int32_t index) { return pickedHandle(pick, index, false); }
int32_t d3dPickedFrame(int32_t pick, int32_t index) { return pickedHandle(pick, index, true); }
int32_t d3dPickedFaceInfo(int32_t pick, int32_t index, RmPickDesc* desc) { return pickedInfo(pick, index, desc); }
// Ray picks are kept in the same PickObj as the picks above, so both families share the helpers
// and behave alike on a bad handle or index.
int32_t d3dRayPickedCount(int32_t pick) { return pickedCount(pick); }
int32_t d3dRayPickedObject(int32_t pick, int32_t index) { return pickedHandle(pick, index, false); }
int32_t d3dRayPickedFrame(int32_t pick, int32_t index) { return pickedHandle(pick, index, true); }
int32_t d3dRayPickedFaceInfo(int32_t pick, int32_t index, RmPickDesc* desc) { return pickedInfo(pick, index, desc); }

int32_t d3dSetDecalOrigin(int32_t t, int32_t x, int32_t y)
{
    return change<TextureObj>(t, [&](TextureObj& o) {
        o.decalX = x;
        o.decalY = y;
    });
}

// `origin` must have room for two numbers, x then y. On a null pointer or a handle that is no
// texture the result is 0 and nothing is written.
int32_t d3dGetDecalOrigin(int32_t t, int32_t* origin)
{
    const TextureObj* o = lookupAs<TextureObj>(t);
    if (!o || !origin)
        return 0;
    origin[0] = o->decalX;
    origin[1] = o->decalY;
    return 1;
}

// Any nonzero value is stored as on, so setting 5 reads back as 1; the transparency switch below
// does the same.
int32_t d3dSetDecalScale(int32_t t, int32_t on) { return change<TextureObj>(t, [&](TextureObj& o) { o.decalScale = on != 0; }); }
int32_t d3dGetDecalScale(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.decalScale; }); }

int32_t d3dSetDecalSize(int32_t t, float x, float y)
{
    return change<TextureObj>(t, [&](TextureObj& o) {
        o.decalWidth = x;
        o.decalHeight = y;
    });
}

// Needs room for two floats, width then height, and leaves them alone when it gives 0.
int32_t d3dGetDecalSize(int32_t t, float* size)
{
    const TextureObj* o = lookupAs<TextureObj>(t);
    if (!o || !size)
        return 0;
    size[0] = o->decalWidth;
    size[1] = o->decalHeight;
    return 1;
}

int32_t d3dSetDecalTransparency(int32_t t, int32_t on) { return change<TextureObj>(t, [&](TextureObj& o) { o.decalTransparency = on != 0; }); }
int32_t d3dGetDecalTransparency(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.decalTransparency; }); }
// The colour stays packed as the caller gave it, unlike a light's colour, and so reads back
// unchanged.
int32_t d3dSetDecalTranspColor(int32_t t, uint32_t c) { return change<TextureObj>(t, [&](TextureObj& o) { o.decalTransparentColour = c; }); }
uint32_t d3dGetDecalTranspColor(int32_t t) { return read<TextureObj>(t, 0u, [](auto& o) { return o.decalTransparentColour; }); }
// This and d3dSetTextureShades only record the number; the image itself is not touched here.
int32_t d3dSetTextureColors(int32_t t, int32_t n) { return change<TextureObj>(t, [&](TextureObj& o) { o.colours = n; }); }
int32_t d3dGetTextureColors(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.colours; }); }
int32_t d3dSetTextureShades(int32_t t, int32_t n) { return change<TextureObj>(t, [&](TextureObj& o) { o.shades = n; }); }
int32_t d3dGetTextureShades(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.shades; }); }
// Width and height come from the image itself and have no setter here.
int32_t d3dGetTextureWidth(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.image.width(); }); }
int32_t d3dGetTextureHeight(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.image.height(); }); }
// The renderer always builds mipmaps for linear texture quality.
int32_t d3dGenerateMIPMap(int32_t t, int32_t) { return lookupAs<TextureObj>(t) ? 1 : 0; }

// A default matrix is handed on, so no frame places the vertices: they are taken as already lying
// in world space.
int32_t d3dApply(int32_t wrap, int32_t target)
{
    const WrapObj* w = lookupAs<WrapObj>(wrap);
    return w ? applyWrap(*w, target, RmMatrix{}) : 0;
}

// The frame is required: 0 or a handle of another class gives 0 and does not fall back to
// d3dApply.
int32_t d3dApplyRelative(int32_t wrap, int32_t frame, int32_t target)
{
    const WrapObj* w = lookupAs<WrapObj>(wrap);
    if (!w || !lookupAs<FrameObj>(frame))
        return 0;
    // The frame's world matrix places the target's vertices, so one mesh can get different
    // coordinates depending on the frame it is wrapped under.
    return applyWrap(*w, target, worldMatrix(frame));
}

// Each material setter also raises the materialChanges counter, inside the lambda together with
// the new value. A new setter has to do the same, or the change would not be counted.
int32_t d3dSetPower(int32_t m, float p) { return change<MaterialObj>(m, [&](MaterialObj& o) { o.power = p; ++materialChanges(); }); }
float d3dGetPower(int32_t m) { return read<MaterialObj>(m, 0.0f, [](auto& o) { return o.power; }); }
int32_t d3dSetEmissive(int32_t m, uint32_t c) { return change<MaterialObj>(m, [&](MaterialObj& o) { o.emissive = c; ++materialChanges(); }); }
uint32_t d3dGetEmissive(int32_t m) { return read<MaterialObj>(m, 0u, [](auto& o) { return o.emissive; }); }
int32_t d3dSetSpecular(int32_t m, uint32_t c) { return change<MaterialObj>(m, [&](MaterialObj& o) { o.specular = c; ++materialChanges(); }); }
uint32_t d3dGetSpecular(int32_t m) { return read<MaterialObj>(m, 0u, [](auto& o) { return o.specular; }); }
