// The records that cross the engine's flat interface: vectors, boxes, rays, matrices,
// pick descriptions and the image record a texture is made from.
#pragma once

#include <cstdint>

struct RmVector {
    float x = 0, y = 0, z = 0;
};

// Minimum corner, then maximum corner.
struct RmBox {
    RmVector min, max;
};

// Direction first, then origin, as the engine's ray pick reads it.
struct RmRay {
    RmVector dir, pos;
};

// Row-vector convention: a point p maps to p * m, the last row is the translation.
struct RmMatrix {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

// What a pick knows about one of its entries.
struct RmPickDesc {
    int32_t faceIndex = -1;
    int32_t groupIndex = -1;
    RmVector position;
    float tu = 0, tv = 0;
    RmVector normal;
    uint32_t colour = 0;
};

// A texture's source picture. The fields follow the classic retained-mode image record;
// the two buffer fields are real pointers here because addresses are 64-bit.
struct RmImage {
    int32_t width = 0;
    int32_t height = 0;
    int32_t aspectX = 0;
    int32_t aspectY = 0;
    int32_t depth = 0;       // bits per pixel
    int32_t rgb = 0;         // 1: pixels are colours, not palette indices
    int32_t bytesPerLine = 0;
    const uint8_t* buffer1 = nullptr;
    const uint8_t* buffer2 = nullptr;
    uint32_t redMask = 0;
    uint32_t greenMask = 0;
    uint32_t blueMask = 0;
    uint32_t alphaMask = 0;
    int32_t paletteSize = 0;
    const void* palette = nullptr;
};

// Load status of a progressive mesh: eight 32-bit words.
struct RmPMeshLoadStatus {
    int32_t size = 32;
    int32_t totalSize = 0;
    int32_t baseMeshSize = 0;
    int32_t bytesLoaded = 0;
    int32_t verticesLoaded = 0;
    int32_t facesLoaded = 0;
    int32_t loadResult = 0;
    int32_t flags = 0;
};

// One vertex of a mesh group: position, normal, texture coordinates, colour.
struct RmMeshVertex {
    RmVector position;
    RmVector normal;
    float tu = 0, tv = 0;
    uint32_t colour = 0;
};

// Published retained-mode codes the program passes.
namespace RmCode {
constexpr int32_t LightAmbient = 0, LightPoint = 1, LightSpot = 2, LightDirectional = 3, LightParallelPoint = 4;
constexpr int32_t WrapFlat = 0, WrapCylinder = 1, WrapSphere = 2, WrapChrome = 3;
constexpr int32_t ShadeMask = 7, ShadeFlat = 0, ShadeGouraud = 1;
constexpr int32_t LightMask = 8, LightOn = 8;
constexpr int32_t FillMask = 0x1C0, FillPoints = 0, FillWireframe = 0x40, FillSolid = 0x80;
constexpr int32_t QualityDefault = 0x89; // Gouraud, lights on, solid
constexpr int32_t RenderBlendedTransparency = 1, RenderSortedTransparency = 2;
constexpr int32_t ProjectionPerspective = 0, ProjectionOrthographic = 1;
constexpr int32_t ProjectionRightPerspective = 2, ProjectionRightOrthographic = 3;
constexpr int32_t TextureNearest = 0, TextureLinear = 1, TextureMipNearest = 2, TextureMipLinear = 3;
constexpr int32_t TextureLinearMipNearest = 4, TextureLinearMipLinear = 5;
constexpr int32_t SortFromParent = 0;
constexpr int32_t ZBufferFromParent = 0, ZBufferEnable = 1;
constexpr int32_t CombineReplace = 0, CombineBefore = 1, CombineAfter = 2;
constexpr int32_t NormalsPrecompact = 1, NormalsUseCreaseAngle = 2;
constexpr int32_t ColourSourceFace = 0, ColourSourceVertex = 1;
constexpr int32_t MaterialFromMesh = 0, MaterialFromParent = 1, MaterialFromFrame = 2;
constexpr int32_t FogLinear = 1, FogExponential = 2, FogExponentialSquared = 3;
constexpr int32_t ColourModelRgb = 2;
constexpr int32_t PMeshRenderable = 0x10;
} // namespace RmCode

// Class codes the clone call takes.
namespace RmClass {
constexpr int32_t Face = 0, Frame = 1, Light = 2, Builder = 3, Mesh = 4, Material = 5, Texture = 6, Wrap = 7,
                  Shadow = 8, Interpolator = 9, ProgressiveMesh = 10;
} // namespace RmClass
