// Factories, the calls every object answers (release, class name, item data, name,
// clone), the search path and textures from pictures.
#include "d3d.h"

#include "view3d/engine/core/access.h"
#include "view3d/engine/core/frames.h"

#include <QDir>
#include <QFileInfo>

using namespace rmcore;

namespace {
// Folders parted by semicolons, shared by the whole process: the calls below ignore their
// EngineContext, so a path set through one context is seen through another.
QByteArray searchPath;

// Pixels of an image record copied into the engine's own picture; the caller's buffer
// may be freed as soon as the texture exists.
QImage copyPixels(const RmImage& im)
{
    const int bytesPerPixel = im.depth / 8;
    // A null picture is the answer for an unusable record. Rows may be longer than their pixels
    // but not shorter: 5 pixels at 24 bits need 15 bytes, so a row of 16 passes and one of 14
    // doesn't. The 64-bit product can't overflow for large widths.
    if (im.width <= 0 || im.height <= 0 || !im.buffer1 || im.rgb != 1 || (im.depth != 24 && im.depth != 32) ||
        static_cast<int64_t>(im.bytesPerLine) < static_cast<int64_t>(im.width) * bytesPerPixel)
        return {};
    QImage out(im.width, im.height, QImage::Format_ARGB32);
    auto channel = [](uint32_t value, uint32_t mask) -> uint32_t {
        // Must come before the loop, which would never find a set bit in an empty mask.
        if (!mask)
            return 255;
        int shift = 0;
        while (!((mask >> shift) & 1))
            ++shift;
        // The shifted mask is the largest value the channel can hold, used to stretch it to
        // 0..255. Mask 0xF800 gives shift 11 and max 31, so a stored 16 becomes 16 * 255 / 31 =
        // 131.
        const uint32_t max = mask >> shift;
        return max ? ((value & mask) >> shift) * 255 / max : 0;
    };
    for (int y = 0; y < im.height; ++y) {
        // Rows are found by the record's own stride, which may include padding, and the offset is
        // computed in 64 bits so that tall pictures don't overflow it.
        const uint8_t* row = im.buffer1 + static_cast<int64_t>(y) * im.bytesPerLine;
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < im.width; ++x) {
            uint32_t v = 0;
            // The lowest address supplies the lowest byte: 0x10, 0x20, 0x30 become 0x302010. The
            // masks are applied to this number.
            for (int b = 0; b < bytesPerPixel; ++b)
                v |= static_cast<uint32_t>(row[x * bytesPerPixel + b]) << (8 * b);
            // A picture without an alpha mask comes out fully opaque.
            dst[x] = qRgba(channel(v, im.redMask), channel(v, im.greenMask), channel(v, im.blueMask),
                           im.alphaMask ? channel(v, im.alphaMask) : 255);
        }
    }
    return out;
}

// A file name as given, else looked up without regard to case in each search folder.
QString findFile(const QString& name)
{
    // A name that exists as given wins over the search folders; a relative one is taken from the
    // current directory.
    if (QFileInfo::exists(name))
        return name;
    // Folders are tried in the order they were added, and the first match ends the search.
    for (const QByteArray& folder : searchPath.split(';')) {
        // Empty pieces come from doubled or trailing semicolons. QDir would take an empty name as
        // the current directory.
        if (folder.isEmpty())
            continue;
        const QDir dir(QString::fromLocal8Bit(folder));
        // The list holds bare file names, so a name with a folder part can't match here and has to
        // exist as given.
        for (const QString& entry : dir.entryList(QDir::Files))
            if (entry.compare(name, Qt::CaseInsensitive) == 0)
                return dir.filePath(entry);
    }
    // An empty string tells the caller that nothing was found.
    return {};
}

template <typename T>
int32_t cloneAs(int32_t handle)
{
    const T* o = lookupAs<T>(handle);
    // Copy-constructs the object and registers the copy under a handle of its own. A handle that
    // doesn't belong to class T gives 0.
    return o ? registerObject(std::make_unique<T>(*o)) : 0;
}

int32_t cloneFrame(int32_t handle, int depth)
{
    const FrameObj* f = lookupAs<FrameObj>(handle);
    // The root is depth 0, so frames down to depth 64 are copied and deeper ones are left out.
    // This also bounds the recursion.
    if (!f || depth > 64)
        return 0;
    auto copy = std::make_unique<FrameObj>(*f);
    // The copy constructor brought along the original's children and parent. Both are dropped so
    // that the clone starts unlinked and its children are clones too, not the originals.
    copy->children.clear();
    copy->parent = 0;
    const int32_t h = registerObject(std::move(copy));
    for (const Ref& child : f->children)
        if (const int32_t c = cloneFrame(child.handle(), depth + 1)) {
            // The parent must hold the child before the reference from its creation is released;
            // the other way round the new child could be gone before it is linked.
            d3dAddChild(h, c);
            release(c);
        }
    return h;
}

// A face on its own: a private builder holding just the face's corners.
int32_t cloneFace(int32_t handle)
{
    const FaceObj* f = lookupAs<FaceObj>(handle);
    const BuilderObj* b = f ? lookupAs<BuilderObj>(f->builder.handle()) : nullptr;
    if (!b || !validIndex(f->index, b->data.faces.size()))
        return 0;
    // The context argument is ignored by d3dCreateFace, so null will do here.
    const int32_t face = d3dCreateFace(nullptr);
    const FaceData& src = b->data.faces[f->index];
    for (size_t k = 0; k < src.vertices.size(); ++k) {
        const int32_t v = src.vertices[k];
        // A corner with an invalid vertex index is skipped and the rest are kept, unlike
        // d3dAddFace, which refuses the whole face.
        if (!validIndex(v, b->data.vertices.size()))
            continue;
        // Goes through the public face calls, so the private builder is filled like one a caller
        // makes. Positions are passed here, the look just below.
        d3dAddVertexFC(face, b->data.vertices[v].x, b->data.vertices[v].y, b->data.vertices[v].z);
    }
    d3dSetColorFC(face, src.colour);
    d3dSetMaterialFC(face, src.material.handle());
    d3dSetTextureFC(face, src.texture.handle());
    return face;
}
} // namespace

int32_t d3dCreateMeshBuilder(EngineContext*) { return registerObject(std::make_unique<BuilderObj>()); }
int32_t d3dCreateMesh(EngineContext*) { return registerObject(std::make_unique<MeshObj>()); }

int32_t d3dCreateLightRGB(EngineContext*, int32_t type, float r, float g, float b)
{
    auto light = std::make_unique<LightObj>();
    light->type = type;
    light->r = r;
    light->g = g;
    light->b = b;
    return registerObject(std::move(light));
}

int32_t d3dCreateLight(EngineContext* ctx, int32_t type, uint32_t colour)
{
    // The colour is read as 0xRRGGBB and the top byte is ignored. 0xFF8000 gives red 1.0, green
    // 128 / 255 = about 0.502 and blue 0.
    return d3dCreateLightRGB(ctx, type, ((colour >> 16) & 255) / 255.0f, ((colour >> 8) & 255) / 255.0f,
                             (colour & 255) / 255.0f);
}

int32_t d3dCreateFace(EngineContext*)
{
    auto face = std::make_unique<FaceObj>();
    // A face object is just a builder and a position, so a free-standing face needs a builder with
    // one empty face behind it.
    const int32_t builder = registerObject(std::make_unique<BuilderObj>());
    lookupAs<BuilderObj>(builder)->data.faces.emplace_back();
    face->builder = Ref(builder);
    // The face's Ref was taken first, so this gives up the creation reference and leaves the face
    // holding its builder. Releasing earlier could destroy the builder.
    release(builder);
    return registerObject(std::move(face));
}

int32_t d3dCreateFrame(EngineContext*, int32_t parent)
{
    const int32_t frame = registerObject(std::make_unique<FrameObj>());
    // Parent 0 makes a frame without a parent. The creation reference isn't released here, unlike
    // in cloneFrame, because the handle goes to the caller.
    if (parent)
        d3dAddChild(parent, frame);
    return frame;
}

int32_t d3dCreateWrap(EngineContext*, int32_t type, int32_t reference, float ox, float oy, float oz, float dx,
                      float dy, float dz, float ux, float uy, float uz, float ou, float ov, float su, float sv)
{
    auto wrap = std::make_unique<WrapObj>();
    wrap->type = type;
    // A reference that isn't a frame is left out, and the wrap is still created.
    if (lookupAs<FrameObj>(reference))
        wrap->reference = Ref(reference);
    wrap->origin = {ox, oy, oz};
    wrap->dir = {dx, dy, dz};
    wrap->up = {ux, uy, uz};
    wrap->ou = ou;
    wrap->ov = ov;
    wrap->su = su;
    wrap->sv = sv;
    return registerObject(std::move(wrap));
}

int32_t d3dCreateShadow(EngineContext*, int32_t, int32_t, float, float, float, float, float, float)
{
    // This engine draws no shadows: one that would never be drawn is refused.
    return 0;
}

int32_t d3dCreateInterpolator(EngineContext*, int32_t type)
{
    auto interpolator = std::make_unique<InterpolatorObj>();
    interpolator->type = type;
    return registerObject(std::move(interpolator));
}

int32_t d3dCreateProgressiveMesh(EngineContext*) { return registerObject(std::make_unique<PMeshObj>()); }

int32_t d3dCreateTexture(EngineContext*, const RmImage* image)
{
    if (!image)
        return 0;
    QImage pixels = copyPixels(*image);
    // copyPixels answers with a null picture for a record it can't read; no texture is registered
    // then.
    if (pixels.isNull())
        return 0;
    auto texture = std::make_unique<TextureObj>();
    texture->image = std::move(pixels);
    return registerObject(std::move(texture));
}

int32_t d3dLoadTexture(EngineContext*, const QByteArray& fileName)
{
    const QString path = findFile(QString::fromLocal8Bit(fileName));
    QImage pixels(path);
    // Covers both a name that wasn't found and a file Qt can't decode.
    if (path.isEmpty() || pixels.isNull())
        return 0;
    auto texture = std::make_unique<TextureObj>();
    // Brings loaded pictures to the same pixel format that copyPixels produces.
    texture->image = pixels.convertToFormat(QImage::Format_ARGB32);
    return registerObject(std::move(texture));
}

int32_t d3dLoadResTexture(EngineContext*, int32_t, const QByteArray&, const QByteArray&)
{
    // The program carries no pictures inside itself.
    return 0;
}

int32_t d3dCreateMaterial(EngineContext*, float power)
{
    auto material = std::make_unique<MaterialObj>();
    material->power = power;
    return registerObject(std::move(material));
}

int32_t d3dAddSearchPath(EngineContext*, const QByteArray& path)
{
    // The separator is added just between entries: "a" and then "b" give "a;b". A path that itself
    // holds several folders can be added in one call.
    searchPath = searchPath.isEmpty() ? path : searchPath + ';' + path;
    return 1;
}

int32_t d3dSetSearchPath(EngineContext*, const QByteArray& path)
{
    // Replaces the whole list, including folders added earlier; an empty path clears it.
    searchPath = path;
    return 1;
}

QByteArray d3dGetSearchPath(EngineContext*) { return searchPath; }

int32_t d3dRelease(int32_t handle) { return release(handle); }

QByteArray d3dGetClassName(int32_t handle)
{
    const Object* o = lookup(handle);
    // An unknown handle gives an empty array.
    return o ? QByteArray(className(o->kind)) : QByteArray();
}

int32_t d3dSetItemData(int32_t handle, int32_t data)
{
    Object* o = lookup(handle);
    if (!o)
        return 0;
    o->itemData = data;
    return 1;
}

int32_t d3dGetItemData(int32_t handle)
{
    const Object* o = lookup(handle);
    // The answer 0 can mean an unknown handle or item data that is 0.
    return o ? o->itemData : 0;
}

int32_t d3dSetName(int32_t handle, const QByteArray& name)
{
    Object* o = lookup(handle);
    if (!o)
        return 0;
    o->name = name;
    return 1;
}

QByteArray d3dGetName(int32_t handle)
{
    const Object* o = lookup(handle);
    return o ? o->name : QByteArray();
}

int32_t d3dClone(int32_t handle, int32_t classCode)
{
    // The caller names the class and it must match the object, as the clone functions look the
    // handle up by type. Frames and faces need their own functions: a plain copy would share the
    // frame's children, or point at the same face in the same builder.
    switch (classCode) {
    case RmClass::Face: return cloneFace(handle);
    case RmClass::Frame: return cloneFrame(handle, 0);
    case RmClass::Light: return cloneAs<LightObj>(handle);
    case RmClass::Builder: return cloneAs<BuilderObj>(handle);
    case RmClass::Mesh: return cloneAs<MeshObj>(handle);
    case RmClass::Material: return cloneAs<MaterialObj>(handle);
    case RmClass::Texture: return cloneAs<TextureObj>(handle);
    case RmClass::Wrap: return cloneAs<WrapObj>(handle);
    case RmClass::Interpolator: return cloneAs<InterpolatorObj>(handle);
    case RmClass::ProgressiveMesh: return cloneAs<PMeshObj>(handle);
    default: return 0;
    }
}
