// Texture, wrap and material calls.
#include "d3d.h"

#include "view3d/engine/core/access.h"
#include "view3d/engine/core/frames.h"
#include "view3d/engine/core/meshdata.h"
#include "view3d/engine/core/rmmath.h"

using namespace rmcore;

namespace {
// Texture coordinates from a wrap for every vertex of a builder or mesh, the vertices
// first placed by `place`. The chrome wrap keeps the coordinates the caller set: its
// reflection look is not drawn by this engine, and the grain then runs along each piece.
int32_t applyWrap(const WrapObj& wrap, int32_t target, const RmMatrix& place)
{
    // Success here just confirms that the target is a builder or a mesh; its coordinates aren't
    // touched.
    if (wrap.type == RmCode::WrapChrome)
        return lookupAs<BuilderObj>(target) || lookupAs<MeshObj>(target) ? 1 : 0;
    // A vertex goes through `place` first and then into the space of the wrap's reference frame.
    // With unrotated frames, `place` at x = 5 and the reference at x = 3, a vertex at x = 1 goes
    // to 6 and then to 3.
    const RmMatrix toWrap = place * inverseAffine(worldMatrix(wrap.reference.handle()));
    // A target that isn't a builder makes this call return 0, and the mesh attempt below follows.
    // Coordinates are written straight into `tu` and `tv`, which run parallel to the vertices.
    if (change<BuilderObj>(target, [&](BuilderObj& b) {
            for (size_t i = 0; i < b.data.vertices.size(); ++i)
                wrapCoordinates(wrap, transformPoint(b.data.vertices[i], toWrap), b.data.tu[i], b.data.tv[i]);
        }))
        return 1;
    // Mesh vertices carry their own coordinates and sit in groups, so they are walked group by
    // group. A target of neither class ends here with 0.
    return change<MeshObj>(target, [&](MeshObj& m) {
        for (MeshGroup& g : m.groups)
            for (RmMeshVertex& v : g.vertices)
                wrapCoordinates(wrap, transformPoint(v.position, toWrap), v.tu, v.tv);
    });
}
} // namespace

int32_t d3dSetDecalOrigin(int32_t t, int32_t x, int32_t y)
{
    return change<TextureObj>(t, [&](TextureObj& o) {
        o.decalX = x;
        o.decalY = y;
    });
}

int32_t d3dGetDecalOrigin(int32_t t, int32_t* origin)
{
    const TextureObj* o = lookupAs<TextureObj>(t);
    // `origin` must have room for two integers, x first. It isn't written when the handle or the
    // pointer is refused.
    if (!o || !origin)
        return 0;
    origin[0] = o->decalX;
    origin[1] = o->decalY;
    return 1;
}

// Any value other than 0 counts as on, and the getter reports the stored flag instead of the
// number passed in.
int32_t d3dSetDecalScale(int32_t t, int32_t on) { return change<TextureObj>(t, [&](TextureObj& o) { o.decalScale = on != 0; }); }
int32_t d3dGetDecalScale(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.decalScale; }); }

int32_t d3dSetDecalSize(int32_t t, float x, float y)
{
    // Width and height are stored as given, without a range check.
    return change<TextureObj>(t, [&](TextureObj& o) {
        o.decalWidth = x;
        o.decalHeight = y;
    });
}

int32_t d3dGetDecalSize(int32_t t, float* size)
{
    const TextureObj* o = lookupAs<TextureObj>(t);
    // `size` receives two floats, width and then height, so a smaller buffer would be overrun.
    if (!o || !size)
        return 0;
    size[0] = o->decalWidth;
    size[1] = o->decalHeight;
    return 1;
}

int32_t d3dSetDecalTransparency(int32_t t, int32_t on) { return change<TextureObj>(t, [&](TextureObj& o) { o.decalTransparency = on != 0; }); }
int32_t d3dGetDecalTransparency(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.decalTransparency; }); }
int32_t d3dSetDecalTranspColor(int32_t t, uint32_t c) { return change<TextureObj>(t, [&](TextureObj& o) { o.decalTransparentColour = c; }); }
// The fallback is written as `0u` to match the unsigned colour. 0 is a possible colour too, so it
// doesn't prove that the handle was wrong.
uint32_t d3dGetDecalTranspColor(int32_t t) { return read<TextureObj>(t, 0u, [](auto& o) { return o.decalTransparentColour; }); }
// The number is just kept for the getter and the picture isn't reduced here; the same goes for the
// shades below.
int32_t d3dSetTextureColors(int32_t t, int32_t n) { return change<TextureObj>(t, [&](TextureObj& o) { o.colours = n; }); }
int32_t d3dGetTextureColors(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.colours; }); }
int32_t d3dSetTextureShades(int32_t t, int32_t n) { return change<TextureObj>(t, [&](TextureObj& o) { o.shades = n; }); }
int32_t d3dGetTextureShades(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.shades; }); }
// Width and height come from the picture itself, so they follow the image and have no setters
// here.
int32_t d3dGetTextureWidth(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.image.width(); }); }
int32_t d3dGetTextureHeight(int32_t t) { return read<TextureObj>(t, 0, [](auto& o) { return o.image.height(); }); }
// The renderer always builds mipmaps for linear texture quality.
// The mip levels are made when the texture is next uploaded.
int32_t d3dGenerateMIPMap(int32_t t, int32_t) { return change<TextureObj>(t, [](TextureObj& o) { o.mipmaps = true; }); }

int32_t d3dApply(int32_t wrap, int32_t target)
{
    const WrapObj* w = lookupAs<WrapObj>(wrap);
    // No frame is given, so a default matrix stands in for the placement and the vertices are used
    // as they are stored.
    return w ? applyWrap(*w, target, RmMatrix{}) : 0;
}

int32_t d3dApplyRelative(int32_t wrap, int32_t frame, int32_t target)
{
    const WrapObj* w = lookupAs<WrapObj>(wrap);
    // The frame is required here. An invalid one is refused, so the call doesn't fall back to the
    // behaviour of d3dApply.
    if (!w || !lookupAs<FrameObj>(frame))
        return 0;
    // The target's vertices are treated as lying in `frame`, so its world matrix places them
    // before the wrap is applied.
    return applyWrap(*w, target, worldMatrix(frame));
}

// The material setters raise one shared counter along with the value, so a change to any material
// can be noticed without comparing them all. A new setter has to do the same. It goes up inside
// the callback, and also when the value set equals the old one.
int32_t d3dSetPower(int32_t m, float p) { return change<MaterialObj>(m, [&](MaterialObj& o) { o.power = p; ++materialChanges(); }); }
float d3dGetPower(int32_t m) { return read<MaterialObj>(m, 0.0f, [](auto& o) { return o.power; }); }
int32_t d3dSetEmissive(int32_t m, uint32_t c) { return change<MaterialObj>(m, [&](MaterialObj& o) { o.emissive = c; ++materialChanges(); }); }
uint32_t d3dGetEmissive(int32_t m) { return read<MaterialObj>(m, 0u, [](auto& o) { return o.emissive; }); }
int32_t d3dSetSpecular(int32_t m, uint32_t c) { return change<MaterialObj>(m, [&](MaterialObj& o) { o.specular = c; ++materialChanges(); }); }
uint32_t d3dGetSpecular(int32_t m) { return read<MaterialObj>(m, 0u, [](auto& o) { return o.specular; }); }
