// The engine's objects behind their 32-bit handles: a table that never reuses a handle,
// reference counts, and the records of frames, builders, lights, textures and the rest.
#pragma once

#include "rmtypes.h"

#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace rmcore {

enum class Kind {
    Face, Frame, Light, Builder, Mesh, Material, Texture, Wrap, Shadow, Interpolator,
    ProgressiveMesh, Viewport, Device, Pick
};

// The class name the engine reports for a handle of this kind.
const char* className(Kind kind);

struct Object {
    explicit Object(Kind k) : kind(k) {}
    virtual ~Object() = default;
    Object& operator=(const Object&) = delete;

    const Kind kind;
    int32_t handle = 0;
    int32_t refs = 1;
    int32_t itemData = 0;
    QByteArray name;
    // Raised on every change the renderer must upload again.
    uint64_t version = 1;
    void touch() { ++version; }

protected:
    // Only clones copy an object; the table gives the copy its own handle.
    Object(const Object&) = default;
};

// Puts a new object into the table with one reference and returns its handle.
int32_t registerObject(std::unique_ptr<Object> object);
Object* lookup(int32_t handle);
template <typename T>
T* lookupAs(int32_t handle)
{
    Object* o = lookup(handle);
    return o && o->kind == T::kKind ? static_cast<T*>(o) : nullptr;
}
// Both return the new reference count, 0 for an unknown handle.
int32_t addRef(int32_t handle);
int32_t release(int32_t handle);
int32_t liveObjectCount();
// Called with the handle of every object as it ends (the renderer drops its buffers).
void setDestroyHook(std::function<void(int32_t)> hook);
// Counts changes of materials, which builders that use them cannot see themselves.
uint64_t& materialChanges();
// Every live handle, oldest first.
std::vector<int32_t> liveHandles();

// One counted reference held by another engine object.
class Ref {
public:
    Ref() = default;
    // Takes a new reference on `handle` (0 and unknown handles hold nothing).
    explicit Ref(int32_t handle);
    Ref(const Ref& other);
    Ref& operator=(const Ref& other);
    Ref(Ref&& other) noexcept;
    Ref& operator=(Ref&& other) noexcept;
    ~Ref();
    int32_t handle() const { return handle_; }
    explicit operator bool() const { return handle_ != 0; }

private:
    void reset();
    int32_t handle_ = 0;
};

struct FaceData {
    std::vector<int32_t> vertices;
    std::vector<int32_t> normals;
    uint32_t colour = 0xFFFFFFFF;
    Ref material;
    Ref texture;
    int32_t textureTopology = 0;
};

// The geometry of a mesh builder.
struct MeshData {
    std::vector<RmVector> vertices;
    std::vector<float> tu, tv;
    std::vector<uint32_t> vertexColours;
    std::vector<RmVector> normals;
    std::vector<FaceData> faces;
};

struct BuilderObj : Object {
    static constexpr Kind kKind = Kind::Builder;
    BuilderObj() : Object(kKind) {}
    MeshData data;
    int32_t colourSource = RmCode::ColourSourceFace;
    int32_t quality = RmCode::QualityDefault;
    int32_t textureTopology = 0;
    bool perspective = false;
};

// A face of a builder; a face made on its own gets a private builder.
struct FaceObj : Object {
    static constexpr Kind kKind = Kind::Face;
    FaceObj() : Object(kKind) {}
    Ref builder;
    int32_t index = 0;
};

struct FrameObj : Object {
    static constexpr Kind kKind = Kind::Frame;
    FrameObj() : Object(kKind) {}
    FrameObj(const FrameObj&) = default;
    ~FrameObj() override;
    RmMatrix local;
    int32_t parent = 0; // not counted: a parent holds its children, not the reverse
    std::vector<Ref> children, visuals, lights;
    RmVector rotationAxis{0, 1, 0};
    float rotationTheta = 0;
    RmVector velocity;
    bool velocityWithRotation = false;
    uint32_t colour = 0xFFFFFFFF;
    Ref texture, material;
    int32_t materialMode = RmCode::MaterialFromMesh;
    int32_t sortMode = 0, zbufferMode = 0, textureTopology = 0;
    RmBox box;
    bool boxEnable = false;
    bool inheritAxes = true;
};

struct LightObj : Object {
    static constexpr Kind kKind = Kind::Light;
    LightObj() : Object(kKind) {}
    int32_t type = RmCode::LightAmbient;
    float r = 1, g = 1, b = 1;
    float umbra = 0.4f, penumbra = 0.5f, range = 256;
    float constantAtt = 1, linearAtt = 0, quadraticAtt = 0;
    Ref enableFrame;
};

struct MaterialObj : Object {
    static constexpr Kind kKind = Kind::Material;
    MaterialObj() : Object(kKind) {}
    float power = 0;
    uint32_t emissive = 0xFF000000;
    uint32_t specular = 0xFF000000;
};

struct TextureObj : Object {
    static constexpr Kind kKind = Kind::Texture;
    TextureObj() : Object(kKind) {}
    QImage image; // the engine's own copy of the pixels
    int32_t decalX = 0, decalY = 0;
    float decalWidth = 1, decalHeight = 1;
    bool decalScale = true, decalTransparency = false;
    uint32_t decalTransparentColour = 0;
    int32_t colours = 8, shades = 16;
    bool mipmaps = false; // drawn with its mip levels where the texture quality asks for them
};

struct WrapObj : Object {
    static constexpr Kind kKind = Kind::Wrap;
    WrapObj() : Object(kKind) {}
    int32_t type = RmCode::WrapFlat;
    Ref reference;
    RmVector origin, dir{0, 0, 1}, up{0, 1, 0};
    float ou = 0, ov = 0, su = 1, sv = 1;
};

struct MeshGroup {
    std::vector<RmMeshVertex> vertices;
    int32_t verticesPerFace = 3; // 0: each face starts with its own count
    std::vector<uint32_t> faceData;
    uint32_t colour = 0xFFFFFFFF;
    int32_t quality = RmCode::QualityDefault;
    int32_t mapping = 0;
    Ref material, texture;
};

struct MeshObj : Object {
    static constexpr Kind kKind = Kind::Mesh;
    MeshObj() : Object(kKind) {}
    std::vector<MeshGroup> groups;
};

struct InterpolatorObj : Object {
    static constexpr Kind kKind = Kind::Interpolator;
    InterpolatorObj() : Object(kKind) {}
    int32_t type = 0;
    float index = 0;
    std::vector<Ref> attached;
};

struct PMeshObj : Object {
    static constexpr Kind kKind = Kind::ProgressiveMesh;
    PMeshObj() : Object(kKind) {}
    float detail = 1, minDetail = 0;
    int32_t faceDetail = 0, vertexDetail = 0, quality = RmCode::QualityDefault;
};

struct ViewportObj : Object {
    static constexpr Kind kKind = Kind::Viewport;
    ViewportObj() : Object(kKind) {}
    Ref camera;
    int32_t x = 0, y = 0, width = 0, height = 0;
    float front = 1, back = 100, field = 0.5f;
    int32_t projection = RmCode::ProjectionPerspective;
    bool uniformScaling = true;
    std::optional<RmBox> plane; // x and y of min and max: a plane set by hand
};

struct DeviceObj : Object {
    static constexpr Kind kKind = Kind::Device;
    DeviceObj() : Object(kKind) {}
    int32_t window = 0;
    int32_t driver = 0;
    Ref scene, viewport;
    uint32_t backColour = 0xFF000000;
    uint32_t fogColour = 0xFF000000;
    bool fogEnable = false;
    int32_t fogMode = RmCode::FogLinear;
    float fogStart = 1, fogEnd = 100, fogDensity = 1;
    int32_t quality = RmCode::QualityDefault;
    int32_t shades = 32;
    int32_t textureQuality = RmCode::TextureNearest;
    int32_t renderMode = 0;
    bool dither = true;
    int32_t bufferCount = 1;
    Ref backImage;
};

struct PickEntry {
    Ref visual, frame;
    RmPickDesc desc;
    float distance = 0;
};

struct PickObj : Object {
    static constexpr Kind kKind = Kind::Pick;
    PickObj() : Object(kKind) {}
    std::vector<PickEntry> entries;
};

} // namespace rmcore
