// What the renderer keeps between frames: the one OpenGL context with its offscreen
// surface, and the buffers and textures uploaded for each engine object.
#pragma once

#include "meshdata.h"

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <functional>
#include <QRect>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace rmcore {

constexpr int FloatsPerCorner = 22;

struct Batch {
    int32_t texture = 0;
    bool transparent = false;
    int first = 0, count = 0;
};

struct GpuMesh {
    GLuint vbo = 0;
    GLuint vao = 0; // the buffer's attribute layout, so a draw binds one object
    uint64_t version = 0, materials = 0;
    std::vector<Corner> corners;
    std::vector<Batch> batches;
    // Kept with the upload, as every frame needs them: the mean of the corners (the
    // visual's place in the drawing order) and the box of its vertices (the scene's depth
    // and the pixels it may cover).
    RmVector centre;
    std::optional<RmBox> box;
};

// One visual as the last picture drew it: the visual and its frame, what it was drawn
// from, and the pixels of the target it may have covered (top row 0).
struct DrawnVisual {
    int32_t visual = 0, frame = 0;
    uint64_t version = 0;
    int32_t quality = 0;
    RmMatrix world;
    QRect area;
};

// What the framebuffer holds: the last picture drawn into it, so that the next picture of
// the same device draws only where a visual changed, came or went.
struct DrawnPicture {
    int32_t device = 0;
    uint64_t target = 0;              // the framebuffer's generation
    std::vector<uint32_t> settings;   // everything that draws every visual alike
    std::vector<std::pair<int32_t, std::pair<uint64_t, bool>>> textures; // handle, version and mip levels
    std::vector<DrawnVisual> visuals; // in scene order
    QRect redrawn;                    // what it drew again of the one before
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
    GLint minFilter = 0, magFilter = 0; // as last set, so a bind sets them only when they change
};

// The shaders' uniform locations, looked up once when the program is linked.
struct Uniforms {
    GLint model = -1, normalMatrix = -1, view = -1, proj = -1, cameraPos = -1;
    GLint flat = -1, lighting = -1, textured = -1, texture = -1;
    GLint fogMode = -1, fogColour = -1, fogParams = -1;
    GLint ambient = -1, lightCount = -1, lightType = -1, lightColour = -1, lightDir = -1, lightPos = -1,
          lightAtt = -1, lightRange = -1, lightCone = -1;
};

struct GlState {
    bool tried = false;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    uint64_t fboGeneration = 0; // counts the framebuffers made, so a new one is known
    DrawnPicture drawn;
    std::unique_ptr<QOpenGLShaderProgram> program;
    Uniforms uniforms;
    std::unique_ptr<QOpenGLVertexArrayObject> vao;
    GLuint dynamicVbo = 0;
    void (*polygonMode)(GLenum, GLenum) = nullptr;
    std::unordered_map<int32_t, GpuMesh> meshes;
    std::map<int32_t, GpuTexture> textures;
    std::vector<GLuint> deadBuffers, deadTextures, deadArrays;
    std::vector<std::function<void()>> hooks;
};

// Never destroyed: the application's end runs shutdown(); destroying OpenGL objects
// after the platform is gone would crash.

GlState& gl();
QOpenGLExtraFunctions* fns();
// Deletes the buffers and textures of objects that have ended (context current).
void freeDead();
// Makes the context on first use and arranges its end with the application.
bool ensureContext();
// One corner as the shaders read it; `world` and `normal` place it in the world.
void packCorner(const Corner& c, std::vector<float>& out, const RmMatrix* world = nullptr, const float* normal = nullptr);
bool isTransparent(const Corner& c);
// Points the vertex attributes at the bound buffer, in the layout packCorner writes.
void setAttributes();
// The uploaded triangles of a builder or mesh, uploaded again when it has changed; null
// for any other object.
GpuMesh* meshFor(const Object* visual);
// The OpenGL texture of an engine texture, bound, with the filter of `quality`.
GLuint textureFor(int32_t handle, int32_t quality);

} // namespace rmcore
