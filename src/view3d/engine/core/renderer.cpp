// The OpenGL renderer. Builders and textures are uploaded only when their version has
// moved since the last draw; transparent faces are drawn last, blended, far to near.
#include "renderer.h"

#include "frames.h"
#include "glshaders.h"
#include "meshdata.h"
#include "rmmath.h"
#include "viewing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLExtraFunctions>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <algorithm>
#include <map>
#include <memory>

namespace rmcore {

namespace {
constexpr int FloatsPerCorner = 22;

struct Batch {
    int32_t texture = 0;
    bool transparent = false;
    int first = 0, count = 0;
};

struct GpuMesh {
    GLuint vbo = 0;
    uint64_t version = 0, materials = 0;
    std::vector<Corner> corners;
    std::vector<Batch> batches;
};

struct GpuTexture {
    GLuint id = 0;
    uint64_t version = 0;
};

struct GlState {
    bool tried = false;
    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    std::unique_ptr<QOpenGLFramebufferObject> fbo;
    std::unique_ptr<QOpenGLShaderProgram> program;
    std::unique_ptr<QOpenGLVertexArrayObject> vao;
    GLuint dynamicVbo = 0;
    void (*polygonMode)(GLenum, GLenum) = nullptr;
    std::map<int32_t, GpuMesh> meshes;
    std::map<int32_t, GpuTexture> textures;
    std::vector<GLuint> deadBuffers, deadTextures;
    std::vector<std::function<void()>> hooks;
};

GlState& gl()
{
    static GlState state;
    return state;
}

QOpenGLExtraFunctions* fns() { return gl().context->extraFunctions(); }

void forgetObject(int32_t handle)
{
    GlState& s = gl();
    if (auto it = s.meshes.find(handle); it != s.meshes.end()) {
        s.deadBuffers.push_back(it->second.vbo);
        s.meshes.erase(it);
    }
    if (auto it = s.textures.find(handle); it != s.textures.end()) {
        s.deadTextures.push_back(it->second.id);
        s.textures.erase(it);
    }
}

void freeDead()
{
    GlState& s = gl();
    if (!s.deadBuffers.empty())
        fns()->glDeleteBuffers(static_cast<GLsizei>(s.deadBuffers.size()), s.deadBuffers.data());
    if (!s.deadTextures.empty())
        fns()->glDeleteTextures(static_cast<GLsizei>(s.deadTextures.size()), s.deadTextures.data());
    s.deadBuffers.clear();
    s.deadTextures.clear();
}

// Ends everything of OpenGL while the application still has its platform.
void shutdown()
{
    GlState& s = gl();
    for (auto& hook : s.hooks)
        hook();
    s.hooks.clear();
    setDestroyHook({});
    if (s.context && s.context->makeCurrent(s.surface.get())) {
        for (auto& [h, m] : s.meshes)
            s.deadBuffers.push_back(m.vbo);
        for (auto& [h, t] : s.textures)
            s.deadTextures.push_back(t.id);
        if (s.dynamicVbo)
            s.deadBuffers.push_back(s.dynamicVbo);
        freeDead();
        s.vao.reset();
        s.program.reset();
        s.fbo.reset();
        s.context->doneCurrent();
    }
    s.meshes.clear();
    s.textures.clear();
    s.context.reset();
    s.surface.reset();
}

// Once per process, and only with an application whose end can run it.
void registerShutdown()
{
    static bool registered = false;
    if (!registered && QCoreApplication::instance()) {
        registered = true;
        qAddPostRoutine(shutdown);
    }
}

bool buildProgram()
{
    GlState& s = gl();
    s.program = std::make_unique<QOpenGLShaderProgram>();
    if (!s.program->addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShader) ||
        !s.program->addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShader) || !s.program->link())
        return false;
    s.vao = std::make_unique<QOpenGLVertexArrayObject>();
    s.vao->create();
    fns()->glGenBuffers(1, &s.dynamicVbo);
    s.polygonMode = reinterpret_cast<void (*)(GLenum, GLenum)>(s.context->getProcAddress("glPolygonMode"));
    return true;
}

bool createContext()
{
    GlState& s = gl();
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    s.surface = std::make_unique<QOffscreenSurface>();
    s.surface->setFormat(format);
    s.surface->create();
    s.context = std::make_unique<QOpenGLContext>();
    s.context->setFormat(format);
    if (!s.surface->isValid() || !s.context->create() || !s.context->makeCurrent(s.surface.get()) ||
        s.context->format().version() < qMakePair(3, 3) || !buildProgram()) {
        s.program.reset();
        s.vao.reset();
        s.context.reset();
        s.surface.reset();
        return false;
    }
    registerShutdown();
    setDestroyHook(forgetObject);
    return true;
}

void packCorner(const Corner& c, std::vector<float>& out, const RmMatrix* world = nullptr, const float* normal = nullptr)
{
    auto mapN = [&](RmVector n) {
        if (!normal)
            return n;
        return RmVector{n.x * normal[0] + n.y * normal[3] + n.z * normal[6], n.x * normal[1] + n.y * normal[4] + n.z * normal[7],
                        n.x * normal[2] + n.y * normal[5] + n.z * normal[8]};
    };
    const RmVector p = world ? transformPoint(c.pos, *world) : c.pos;
    const RmVector n = mapN(c.normal), fn = mapN(c.faceNormal);
    const Rgba col = unpackColour(c.colour), em = unpackColour(c.emissive), sp = unpackColour(c.specular);
    const float values[FloatsPerCorner] = {p.x, p.y, p.z, n.x, n.y, n.z, fn.x, fn.y, fn.z, c.u, c.v, col.r, col.g,
                                           col.b, col.a, em.r, em.g, em.b, sp.r, sp.g, sp.b, c.power};
    out.insert(out.end(), values, values + FloatsPerCorner);
}

bool isTransparent(const Corner& c) { return (c.colour >> 24) < 255; }

void corners(int32_t visual, std::vector<Corner>& out)
{
    if (const auto* b = lookupAs<BuilderObj>(visual))
        triangulate(*b, out);
    else if (const auto* m = lookupAs<MeshObj>(visual))
        triangulate(*m, out);
}

GpuMesh* meshFor(int32_t visual)
{
    const Object* o = lookup(visual);
    if (!o || (o->kind != Kind::Builder && o->kind != Kind::Mesh))
        return nullptr;
    GpuMesh& m = gl().meshes[visual];
    if (m.vbo && m.version == o->version && m.materials == materialChanges())
        return &m;
    if (!m.vbo)
        fns()->glGenBuffers(1, &m.vbo);
    m.version = o->version;
    m.materials = materialChanges();
    m.corners.clear();
    corners(visual, m.corners);
    // Opaque faces first, grouped by texture; transparent ones stay in face order.
    std::vector<size_t> order(m.corners.size() / 3);
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Corner &ca = m.corners[a * 3], &cb = m.corners[b * 3];
        return std::make_pair(isTransparent(ca), ca.texture) < std::make_pair(isTransparent(cb), cb.texture);
    });
    std::vector<float> data;
    std::vector<Corner> sorted;
    m.batches.clear();
    for (size_t t : order) {
        const Corner& first = m.corners[t * 3];
        if (m.batches.empty() || m.batches.back().texture != first.texture ||
            m.batches.back().transparent != isTransparent(first))
            m.batches.push_back({first.texture, isTransparent(first), static_cast<int>(sorted.size()), 0});
        for (int k = 0; k < 3; ++k) {
            sorted.push_back(m.corners[t * 3 + k]);
            packCorner(sorted.back(), data);
        }
        m.batches.back().count += 3;
    }
    m.corners = std::move(sorted);
    fns()->glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    fns()->glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    return &m;
}

GLuint textureFor(int32_t handle, int32_t quality)
{
    const TextureObj* t = lookupAs<TextureObj>(handle);
    if (!t || t->image.isNull())
        return 0;
    GpuTexture& g = gl().textures[handle];
    auto* f = fns();
    if (!g.id || g.version != t->version) {
        if (!g.id)
            f->glGenTextures(1, &g.id);
        g.version = t->version;
        const QImage rgba = t->image.convertToFormat(QImage::Format_RGBA8888);
        f->glBindTexture(GL_TEXTURE_2D, g.id);
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Row 0 of the picture is v = 0, as the engine's texture coordinates count.
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba.constBits());
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    f->glBindTexture(GL_TEXTURE_2D, g.id);
    const GLint filter = quality == RmCode::TextureNearest ? GL_NEAREST : GL_LINEAR;
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    return g.id;
}

void setAttributes()
{
    auto* f = fns();
    const GLsizei stride = FloatsPerCorner * sizeof(float);
    const int sizes[7] = {3, 3, 3, 2, 4, 3, 4};
    size_t offset = 0;
    for (GLuint i = 0; i < 7; ++i) {
        f->glEnableVertexAttribArray(i);
        f->glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += sizes[i];
    }
}

void setMatrix(const char* name, const RmMatrix& m)
{
    fns()->glUniformMatrix4fv(gl().program->uniformLocation(name), 1, GL_FALSE, &m.m[0][0]);
}

// The matrix that turns normals with `world`: the transposed inverse, row by row.
void normalMatrix(const RmMatrix& world, float out[9])
{
    const RmMatrix inv = inverseAffine(world);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            out[i * 3 + j] = inv.m[j][i];
}

void setLights(const std::vector<LightInstance>& lights)
{
    QOpenGLShaderProgram& p = *gl().program;
    float ambient[3] = {0, 0, 0};
    GLint types[MaxShaderLights] = {};
    float colours[MaxShaderLights * 3] = {}, dirs[MaxShaderLights * 3] = {}, poss[MaxShaderLights * 3] = {},
          atts[MaxShaderLights * 3] = {}, ranges[MaxShaderLights] = {}, cones[MaxShaderLights * 2] = {};
    int n = 0;
    for (const LightInstance& li : lights) {
        const LightObj& l = *li.light;
        if (l.type == RmCode::LightAmbient) {
            ambient[0] += l.r;
            ambient[1] += l.g;
            ambient[2] += l.b;
            continue;
        }
        if (n == MaxShaderLights)
            continue;
        types[n] = l.type;
        const RmVector d = normalised({li.world.m[2][0], li.world.m[2][1], li.world.m[2][2]});
        const float c[3] = {l.r, l.g, l.b}, dv[3] = {d.x, d.y, d.z},
                    pv[3] = {li.world.m[3][0], li.world.m[3][1], li.world.m[3][2]},
                    av[3] = {l.constantAtt, l.linearAtt, l.quadraticAtt};
        std::copy(c, c + 3, colours + n * 3);
        std::copy(dv, dv + 3, dirs + n * 3);
        std::copy(pv, pv + 3, poss + n * 3);
        std::copy(av, av + 3, atts + n * 3);
        ranges[n] = l.range;
        cones[n * 2] = l.umbra;
        cones[n * 2 + 1] = l.penumbra;
        ++n;
    }
    p.setUniformValue("uAmbient", ambient[0], ambient[1], ambient[2]);
    p.setUniformValue("uLightCount", n);
    p.setUniformValueArray("uLightType", types, MaxShaderLights);
    p.setUniformValueArray("uLightColour", colours, MaxShaderLights, 3);
    p.setUniformValueArray("uLightDir", dirs, MaxShaderLights, 3);
    p.setUniformValueArray("uLightPos", poss, MaxShaderLights, 3);
    p.setUniformValueArray("uLightAtt", atts, MaxShaderLights, 3);
    p.setUniformValueArray("uLightRange", ranges, MaxShaderLights, 1);
    p.setUniformValueArray("uLightCone", cones, MaxShaderLights, 2);
}

// The lower of the device's and the visual's choice in each field of a quality.
int32_t qualityFor(int32_t device, int32_t visual)
{
    const int32_t q = lookupAs<BuilderObj>(visual) ? lookupAs<BuilderObj>(visual)->quality : RmCode::QualityDefault;
    return std::min(device & RmCode::ShadeMask, q & RmCode::ShadeMask) |
           std::min(device & RmCode::LightMask, q & RmCode::LightMask) |
           std::min(device & RmCode::FillMask, q & RmCode::FillMask);
}

void applyQuality(int32_t quality)
{
    QOpenGLShaderProgram& p = *gl().program;
    p.setUniformValue("uFlat", (quality & RmCode::ShadeMask) == RmCode::ShadeFlat);
    p.setUniformValue("uLighting", (quality & RmCode::LightMask) == RmCode::LightOn);
    if (gl().polygonMode) {
        const int32_t fill = quality & RmCode::FillMask;
        gl().polygonMode(GL_FRONT_AND_BACK, fill == RmCode::FillSolid      ? GL_FILL
                                            : fill == RmCode::FillWireframe ? GL_LINE
                                                                            : GL_POINT);
    }
}

void bindTexture(int32_t texture, int32_t textureQuality)
{
    const GLuint id = texture ? textureFor(texture, textureQuality) : 0;
    gl().program->setUniformValue("uTextured", id != 0);
    if (!id)
        fns()->glBindTexture(GL_TEXTURE_2D, 0);
}

struct DrawContext {
    const DeviceObj& device;
    std::vector<float> transparent; // packed corners in world space
    std::vector<std::pair<float, size_t>> order; // depth of each transparent triangle
    std::vector<std::pair<int32_t, int32_t>> looks; // texture and quality of each
};

void drawOpaque(const VisualInstance& vi, const ViewSetup& setup, DrawContext& dc)
{
    GpuMesh* m = meshFor(vi.visual);
    if (!m || m->corners.empty())
        return;
    const int32_t quality = qualityFor(dc.device.quality, vi.visual);
    float nm[9];
    normalMatrix(vi.world, nm);
    const bool blend = (dc.device.renderMode & RmCode::RenderBlendedTransparency) != 0;
    bool bound = false;
    for (const Batch& b : m->batches) {
        if (b.transparent && blend) {
            for (int i = b.first; i < b.first + b.count; i += 3) {
                RmVector c = (m->corners[i].pos + m->corners[i + 1].pos + m->corners[i + 2].pos) * (1.0f / 3);
                dc.order.emplace_back(transformPoint(transformPoint(c, vi.world), setup.view).z, dc.looks.size());
                dc.looks.emplace_back(b.texture, quality);
                for (int k = 0; k < 3; ++k)
                    packCorner(m->corners[i + k], dc.transparent, &vi.world, nm);
            }
            continue;
        }
        if (!bound) {
            setMatrix("uModel", vi.world);
            fns()->glUniformMatrix3fv(gl().program->uniformLocation("uNormalMatrix"), 1, GL_FALSE, nm);
            applyQuality(quality);
            fns()->glBindBuffer(GL_ARRAY_BUFFER, m->vbo);
            setAttributes();
            bound = true;
        }
        bindTexture(b.texture, dc.device.textureQuality);
        fns()->glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
}

void drawTransparent(DrawContext& dc)
{
    if (dc.order.empty())
        return;
    if (dc.device.renderMode & RmCode::RenderSortedTransparency)
        std::stable_sort(dc.order.begin(), dc.order.end(), [](auto& a, auto& b) { return a.first > b.first; });
    std::vector<float> data;
    data.reserve(dc.transparent.size());
    for (const auto& [depth, index] : dc.order) {
        const float* src = dc.transparent.data() + index * 3 * FloatsPerCorner;
        data.insert(data.end(), src, src + 3 * FloatsPerCorner);
    }
    auto* f = fns();
    f->glBindBuffer(GL_ARRAY_BUFFER, gl().dynamicVbo);
    f->glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    setAttributes();
    setMatrix("uModel", RmMatrix{});
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    f->glUniformMatrix3fv(gl().program->uniformLocation("uNormalMatrix"), 1, GL_FALSE, identity);
    f->glEnable(GL_BLEND);
    f->glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    f->glDepthMask(GL_FALSE);
    size_t start = 0;
    for (size_t i = 1; i <= dc.order.size(); ++i) {
        if (i < dc.order.size() && dc.looks[dc.order[i].second] == dc.looks[dc.order[start].second])
            continue;
        const auto [texture, quality] = dc.looks[dc.order[start].second];
        applyQuality(quality);
        bindTexture(texture, dc.device.textureQuality);
        f->glDrawArrays(GL_TRIANGLES, static_cast<GLint>(start * 3), static_cast<GLsizei>((i - start) * 3));
        start = i;
    }
    f->glDepthMask(GL_TRUE);
    f->glDisable(GL_BLEND);
}

void setFrameUniforms(const DeviceObj& device, const ViewSetup& setup)
{
    QOpenGLShaderProgram& p = *gl().program;
    setMatrix("uView", setup.view);
    fns()->glUniformMatrix4fv(p.uniformLocation("uProj"), 1, GL_FALSE, setup.proj);
    const RmVector eye{setup.cameraWorld.m[3][0], setup.cameraWorld.m[3][1], setup.cameraWorld.m[3][2]};
    p.setUniformValue("uCameraPos", eye.x, eye.y, eye.z);
    p.setUniformValue("uTexture", 0);
    const Rgba fog = unpackColour(device.fogColour);
    p.setUniformValue("uFogMode", device.fogEnable ? device.fogMode : 0);
    p.setUniformValue("uFogColour", fog.r, fog.g, fog.b);
    p.setUniformValue("uFogParams", device.fogStart, device.fogEnd, device.fogDensity);
}

bool prepareTarget(const ViewportObj& vp, const DeviceObj& device)
{
    GlState& s = gl();
    const QSize size(std::max(1, vp.x + vp.width), std::max(1, vp.y + vp.height));
    if (!s.fbo || s.fbo->size() != size) {
        s.fbo.reset();
        s.fbo = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth);
    }
    if (!s.fbo->isValid() || !s.fbo->bind())
        return false;
    auto* f = fns();
    const Rgba back = unpackColour(device.backColour);
    f->glViewport(0, 0, size.width(), size.height());
    f->glClearColor(back.r, back.g, back.b, 1.0f);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    f->glViewport(vp.x, size.height() - vp.y - vp.height, vp.width, vp.height);
    f->glEnable(GL_DEPTH_TEST);
    f->glDepthFunc(GL_LEQUAL);
    // Front faces run clockwise on the screen, as in the engine's left-handed world.
    f->glEnable(GL_CULL_FACE);
    f->glFrontFace(GL_CW);
    f->glCullFace(GL_BACK);
    return true;
}
} // namespace

bool openGlAvailable()
{
    GlState& s = gl();
    if (!s.tried) {
        s.tried = true;
        createContext();
    }
    return s.context != nullptr;
}

void addShutdownHook(std::function<void()> hook)
{
    registerShutdown();
    gl().hooks.push_back(std::move(hook));
}

bool renderScene(const DeviceObj& device, QImage& image)
{
    GlState& s = gl();
    const ViewportObj* vp = lookupAs<ViewportObj>(device.viewport.handle());
    if (!openGlAvailable() || !vp || !s.context->makeCurrent(s.surface.get()))
        return false;
    freeDead();
    if (!prepareTarget(*vp, device))
        return false;
    const ViewSetup setup = makeViewSetup(*vp, device.scene.handle());
    std::vector<VisualInstance> visuals;
    std::vector<LightInstance> lights;
    collectScene(device.scene.handle(), visuals, lights);
    s.program->bind();
    s.vao->bind();
    setFrameUniforms(device, setup);
    setLights(lights);
    fns()->glActiveTexture(GL_TEXTURE0);
    DrawContext dc{device, {}, {}, {}};
    for (const VisualInstance& vi : visuals)
        drawOpaque(vi, setup, dc);
    drawTransparent(dc);
    if (s.polygonMode)
        s.polygonMode(GL_FRONT_AND_BACK, GL_FILL);
    s.vao->release();
    s.program->release();
    image = s.fbo->toImage(true).convertToFormat(QImage::Format_RGB32);
    s.fbo->release();
    return true;
}

} // namespace rmcore
