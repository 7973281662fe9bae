// The OpenGL context of the process and the uploads of builders and textures. Only the
// renderer uploads: a changed object raises its version and is sent again when drawn.
#include "glstate.h"

#include "glshaders.h"
#include "renderer.h"
#include "rmmath.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>

namespace rmcore {

// Owns the process's single OpenGL context and turns engine objects into GL buffers and textures
// on demand. ensureContext creates the context once; after that meshFor and textureFor find an
// upload by its object's handle and send it again when the stored version differs. An object that
// ends only has its GL names queued, and freeDead deletes them later with the context current. All
// of this shares the one GlState returned here, which is built on first use.
GlState& gl()
{
    static GlState* state = new GlState;
    return *state;
}

// Dereferences the context without a test, so call it only after ensureContext has returned true.
QOpenGLExtraFunctions* fns() { return gl().context->extraFunctions(); }

void freeDead()
{
    GlState& s = gl();
    // Each list is tested first, so a call with nothing queued does not touch the context at all.
    if (!s.deadBuffers.empty())
        fns()->glDeleteBuffers(static_cast<GLsizei>(s.deadBuffers.size()), s.deadBuffers.data());
    if (!s.deadTextures.empty())
        fns()->glDeleteTextures(static_cast<GLsizei>(s.deadTextures.size()), s.deadTextures.data());
    if (!s.deadArrays.empty())
        fns()->glDeleteVertexArrays(static_cast<GLsizei>(s.deadArrays.size()), s.deadArrays.data());
    s.deadBuffers.clear();
    s.deadTextures.clear();
    s.deadArrays.clear();
}

// Ends everything of OpenGL while the application still has its platform.

namespace {
// Installed as the destroy hook, so release() runs it for an ended object of whatever kind; a
// handle with no upload changes nothing. It only queues the GL names, because the context need not
// be current when an object ends.
void forgetObject(int32_t handle)
{
    GlState& s = gl();
    if (auto it = s.meshes.find(handle); it != s.meshes.end()) {
        s.deadBuffers.push_back(it->second.vbo);
        s.deadArrays.push_back(it->second.vao);
        s.meshes.erase(it);
    }
    if (auto it = s.textures.find(handle); it != s.textures.end()) {
        s.deadTextures.push_back(it->second.id);
        s.textures.erase(it);
    }
}

void shutdown()
{
    GlState& s = gl();
    // The hooks run first, while the context and the uploads still exist for them to use.
    for (auto& hook : s.hooks)
        hook();
    s.hooks.clear();
    // Objects released after this point no longer queue names for a context that is about to go.
    setDestroyHook({});
    // Deleting GL names needs a current context. If it cannot be made current, the names are not
    // deleted one by one and only the records below are dropped.
    if (s.context && s.context->makeCurrent(s.surface.get())) {
        for (auto& [h, m] : s.meshes) {
            s.deadBuffers.push_back(m.vbo);
            s.deadArrays.push_back(m.vao);
        }
        for (auto& [h, t] : s.textures)
            s.deadTextures.push_back(t.id);
        if (s.dynamicVbo)
            s.deadBuffers.push_back(s.dynamicVbo);
        freeDead();
        s.vao.reset();
        s.program.reset();
        s.fbo.reset();
        s.drawn = {};
        s.context->doneCurrent();
    }
    s.meshes.clear();
    s.textures.clear();
    // The context goes before the surface it was made current on. `tried` stays true, so
    // ensureContext returns false from here on instead of building a second context.
    s.context.reset();
    s.surface.reset();
}

// Once per process, and only with an application whose end can run it.
void registerShutdown()
{
    static bool registered = false;
    if (!registered && QCoreApplication::instance()) {
        // Set only once an application exists, so a call that came too early does not use up the
        // single registration.
        registered = true;
        qAddPostRoutine(shutdown);
    }
}

// Needs the new context to be current. On false the caller tears down whatever was made so far.
bool buildProgram()
{
    GlState& s = gl();
    s.program = std::make_unique<QOpenGLShaderProgram>();
    if (!s.program->addShaderFromSourceCode(QOpenGLShader::Vertex, VertexShader) ||
        !s.program->addShaderFromSourceCode(QOpenGLShader::Fragment, FragmentShader) || !s.program->link())
        return false;
    const auto at = [&](const char* name) { return s.program->uniformLocation(name); };
    // Filled by position: the names must stand in the order of the fields of Uniforms. A name the
    // linked program does not use gives -1, which GL ignores when a uniform is set.
    s.uniforms = {at("uModel"),     at("uNormalMatrix"), at("uView"),      at("uProj"),       at("uCameraPos"),
                  at("uFlat"),      at("uLighting"),     at("uTextured"),  at("uTexture"),    at("uFogMode"),
                  at("uFogColour"), at("uFogParams"),    at("uAmbient"),   at("uLightCount"), at("uLightType"),
                  at("uLightColour"), at("uLightDir"),   at("uLightPos"),  at("uLightAtt"),   at("uLightRange"),
                  at("uLightCone")};
    // A core profile has no default vertex array, so this shared one is bound whenever no mesh's
    // own array is.
    s.vao = std::make_unique<QOpenGLVertexArrayObject>();
    s.vao->create();
    fns()->glGenBuffers(1, &s.dynamicVbo);
    // Desktop GL only and so not among QOpenGLExtraFunctions; it is fetched by name and may be
    // null.
    s.polygonMode = reinterpret_cast<void (*)(GLenum, GLenum)>(s.context->getProcAddress("glPolygonMode"));
    return true;
}

bool createContext()
{
    GlState& s = gl();
    // Offscreen surfaces and contexts need the platform layer of a QGuiApplication; a plain
    // QCoreApplication does not have one.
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
    // The order matters, as each step needs the one before it. The version is checked after
    // creation because a driver may grant less than the format asked for.
    if (!s.surface->isValid() || !s.context->create() || !s.context->makeCurrent(s.surface.get()) ||
        s.context->format().version() < qMakePair(3, 3) || !buildProgram()) {
        // The program and vertex array go while their context still exists, then the context, then
        // its surface.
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


// The minifying and magnifying filters of a texture quality. The mip-map qualities use
// the mip levels of a texture that has them; one without is filtered as before, nearest
// only for the nearest quality.
std::pair<GLint, GLint> filtersFor(int32_t quality, bool mipmaps)
{
    if (mipmaps) {
        switch (quality) {
        case RmCode::TextureMipNearest: return {GL_NEAREST_MIPMAP_NEAREST, GL_NEAREST};
        case RmCode::TextureMipLinear: return {GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR};
        case RmCode::TextureLinearMipNearest: return {GL_NEAREST_MIPMAP_LINEAR, GL_NEAREST};
        case RmCode::TextureLinearMipLinear: return {GL_LINEAR_MIPMAP_LINEAR, GL_LINEAR};
        default: break;
        }
    }
    // Also reached by mip-map qualities on a texture without levels: TextureMipNearest then gives
    // GL_LINEAR twice, as only TextureNearest selects GL_NEAREST here.
    const GLint filter = quality == RmCode::TextureNearest ? GL_NEAREST : GL_LINEAR;
    return {filter, filter};
}

// Whatever is not a Builder is cast to MeshObj unchecked, so callers must pass one of these two
// kinds; meshFor tests for that first.
void corners(const Object& visual, std::vector<Corner>& out)
{
    if (visual.kind == Kind::Builder)
        triangulate(static_cast<const BuilderObj&>(visual), out);
    else
        triangulate(static_cast<const MeshObj&>(visual), out);
}

std::optional<RmBox> boxOf(const Object& visual)
{
    return visual.kind == Kind::Builder ? bounds(static_cast<const BuilderObj&>(visual).data)
                                        : bounds(static_cast<const MeshObj&>(visual));
}

} // namespace

bool ensureContext()
{
    GlState& s = gl();
    if (!s.tried) {
        // Set before the attempt, so a failure is remembered and later calls return false without
        // trying again.
        s.tried = true;
        createContext();
    }
    return s.context != nullptr;
}

void addShutdownHook(std::function<void()> hook)
{
    // Without an application this registers nothing yet; createContext asks again once it
    // succeeds.
    registerShutdown();
    gl().hooks.push_back(std::move(hook));
}

// Appends 22 floats in the order setAttributes describes, so the two must change together.
// `normal` is a 3x3 matrix applied to a row vector, and its result is not brought back to unit
// length.
void packCorner(const Corner& c, std::vector<float>& out, const RmMatrix* world, const float* normal)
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
    // Emissive and specular lose their alpha; the power takes the fourth place of the specular
    // attribute.
    const float values[FloatsPerCorner] = {p.x, p.y, p.z, n.x, n.y, n.z, fn.x, fn.y, fn.z, c.u, c.v, col.r, col.g,
                                           col.b, col.a, em.r, em.g, em.b, sp.r, sp.g, sp.b, c.power};
    out.insert(out.end(), values, values + FloatsPerCorner);
}

void setAttributes()
{
    auto* f = fns();
    const GLsizei stride = FloatsPerCorner * sizeof(float);
    // The sizes add up to FloatsPerCorner. The texture coordinates, attribute 3, start at float 9,
    // which is byte 36 of an 88-byte stride.
    const int sizes[7] = {3, 3, 3, 2, 4, 3, 4};
    size_t offset = 0;
    for (GLuint i = 0; i < 7; ++i) {
        f->glEnableVertexAttribArray(i);
        f->glVertexAttribPointer(i, sizes[i], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset * sizeof(float)));
        offset += sizes[i];
    }
}

void setMatrix(GLint location, const RmMatrix& m) { fns()->glUniformMatrix4fv(location, 1, GL_FALSE, &m.m[0][0]); }

// Alpha is the top byte: 0x80FF0000 has alpha 128 and is transparent, 0xFFFF0000 is opaque.
bool isTransparent(const Corner& c) { return (c.colour >> 24) < 255; }

GpuMesh* meshFor(const Object* o)
{
    if (!o || (o->kind != Kind::Builder && o->kind != Kind::Mesh))
        return nullptr;
    // Creates an empty entry on first sight. The returned pointer survives later insertions into
    // the map, but not the end of the object.
    GpuMesh& m = gl().meshes[o->handle];
    // Corners hold copies of material values, so a change of the global material count makes every
    // mesh rebuild on its next call, whichever material it uses.
    if (m.vbo && m.version == o->version && m.materials == materialChanges())
        return &m;
    if (!m.vbo) {
        fns()->glGenBuffers(1, &m.vbo);
        fns()->glGenVertexArrays(1, &m.vao);
        // The array records the layout together with this buffer. Later uploads refill the same
        // buffer, so this is done once; binding the shared array afterwards keeps later attribute
        // calls out of this one.
        fns()->glBindVertexArray(m.vao);
        fns()->glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
        setAttributes();
        gl().vao->bind();
    }
    m.version = o->version;
    m.materials = materialChanges();
    m.corners.clear();
    corners(*o, m.corners);
    m.box = boxOf(*o);
    // Opaque faces first, grouped by texture; transparent ones stay in face order.
    std::vector<size_t> order(m.corners.size() / 3);
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The first corner decides for its whole triangle. The stable sort keeps triangles of equal
    // transparency and texture in face order.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Corner &ca = m.corners[a * 3], &cb = m.corners[b * 3];
        return std::make_pair(isTransparent(ca), ca.texture) < std::make_pair(isTransparent(cb), cb.texture);
    });
    std::vector<float> data;
    std::vector<Corner> sorted;
    m.batches.clear();
    for (size_t t : order) {
        const Corner& first = m.corners[t * 3];
        // A batch ends where texture or transparency changes. Two opaque triangles of one texture
        // and then a transparent one give first 0, count 6 and first 6, count 3, counted in
        // corners.
        if (m.batches.empty() || m.batches.back().texture != first.texture ||
            m.batches.back().transparent != isTransparent(first))
            m.batches.push_back({first.texture, isTransparent(first), static_cast<int>(sorted.size()), 0});
        for (int k = 0; k < 3; ++k) {
            sorted.push_back(m.corners[t * 3 + k]);
            packCorner(sorted.back(), data);
        }
        m.batches.back().count += 3;
    }
    // The kept corners now have the order of the buffer, so a batch's `first` indexes both.
    m.corners = std::move(sorted);
    m.centre = {0, 0, 0};
    for (const Corner& c : m.corners)
        m.centre = m.centre + c.pos;
    // With no corners the centre stays at the origin and a division by zero is avoided.
    if (!m.corners.empty())
        m.centre = m.centre * (1.0f / static_cast<float>(m.corners.size()));
    fns()->glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    fns()->glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
    return &m;
}

GLuint textureFor(int32_t handle, int32_t quality)
{
    const TextureObj* t = lookupAs<TextureObj>(handle);
    // Returns before an entry is made, and binds nothing.
    if (!t || t->image.isNull())
        return 0;
    GpuTexture& g = gl().textures[handle];
    auto* f = fns();
    if (!g.id || g.version != t->version) {
        if (!g.id)
            f->glGenTextures(1, &g.id);
        g.version = t->version;
        // Zero is no valid filter, so the comparison below sets both filters after every upload.
        g.minFilter = g.magFilter = 0;
        // This format lies in memory as bytes R, G, B, A on any machine, which is what GL_RGBA
        // with GL_UNSIGNED_BYTE reads.
        const QImage rgba = t->image.convertToFormat(QImage::Format_RGBA8888);
        f->glBindTexture(GL_TEXTURE_2D, g.id);
        f->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        // Row 0 of the picture is v = 0, as the engine's texture coordinates count.
        f->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                        rgba.constBits());
        if (t->mipmaps)
            f->glGenerateMipmap(GL_TEXTURE_2D);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    }
    // Needed on the unchanged path too, as callers expect the texture bound and glTexParameteri
    // acts on the bound one.
    f->glBindTexture(GL_TEXTURE_2D, g.id);
    const auto [minFilter, magFilter] = filtersFor(quality, t->mipmaps);
    if (g.minFilter != minFilter || g.magFilter != magFilter) {
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        f->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
        g.minFilter = minFilter;
        g.magFilter = magFilter;
    }
    return g.id;
}

} // namespace rmcore
