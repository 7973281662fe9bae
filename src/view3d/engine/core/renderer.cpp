// The OpenGL renderer: opaque faces from each builder's uploaded buffer, grouped by
// quality and texture, then transparent faces blended, far to near, in world space. The
// framebuffer keeps the last picture; redraw.h decides what of it to draw again.
#include "renderer.h"

#include "frames.h"
#include "glshaders.h"
#include "glstate.h"
#include "meshdata.h"
#include "redraw.h"
#include "rmmath.h"
#include "viewing.h"

#include <algorithm>
#include <cstring>
#include <tuple>

namespace rmcore {

namespace {
void setMatrix(GLint location, const RmMatrix& m) { fns()->glUniformMatrix4fv(location, 1, GL_FALSE, &m.m[0][0]); }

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
    const Uniforms& u = gl().uniforms;
    p.setUniformValue(u.ambient, ambient[0], ambient[1], ambient[2]);
    p.setUniformValue(u.lightCount, n);
    p.setUniformValueArray(u.lightType, types, MaxShaderLights);
    p.setUniformValueArray(u.lightColour, colours, MaxShaderLights, 3);
    p.setUniformValueArray(u.lightDir, dirs, MaxShaderLights, 3);
    p.setUniformValueArray(u.lightPos, poss, MaxShaderLights, 3);
    p.setUniformValueArray(u.lightAtt, atts, MaxShaderLights, 3);
    p.setUniformValueArray(u.lightRange, ranges, MaxShaderLights, 1);
    p.setUniformValueArray(u.lightCone, cones, MaxShaderLights, 2);
}

void applyQuality(int32_t quality)
{
    QOpenGLShaderProgram& p = *gl().program;
    p.setUniformValue(gl().uniforms.flat, (quality & RmCode::ShadeMask) == RmCode::ShadeFlat);
    p.setUniformValue(gl().uniforms.lighting, (quality & RmCode::LightMask) == RmCode::LightOn);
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
    gl().program->setUniformValue(gl().uniforms.textured, id != 0);
    if (!id)
        fns()->glBindTexture(GL_TEXTURE_2D, 0);
}

// Where a visual stands: its world matrix and the matrix that turns its normals.
struct Placement {
    RmMatrix world;
    float normal[9];
};

// One opaque batch of a builder's buffer, drawn after every visual has been seen.
struct OpaqueDraw {
    int32_t quality, texture;
    float depth; // of the visual's centre from the camera
    GLuint vao;
    size_t placement;
    int first, count;
};

struct DrawContext {
    const DeviceObj& device;
    std::vector<float> transparent; // packed corners in world space
    std::vector<std::pair<float, size_t>> order; // depth of each transparent triangle
    std::vector<std::pair<int32_t, int32_t>> looks; // texture and quality of each
    std::vector<Placement> placements;
    std::vector<OpaqueDraw> opaque;
};

// Files the visual's opaque batches for drawing and packs its transparent faces.
void collectVisual(const VisualInstance& vi, const GpuMesh* m, int32_t quality, const ViewSetup& setup,
                   DrawContext& dc)
{
    if (!m || m->corners.empty())
        return;
    // The visuals of a frame share its matrix; its normal matrix is worked out once.
    if (dc.placements.empty() || std::memcmp(&dc.placements.back().world, &vi.world, sizeof(RmMatrix)) != 0) {
        Placement& added = dc.placements.emplace_back();
        added.world = vi.world;
        normalMatrix(vi.world, added.normal);
    }
    const Placement& place = dc.placements.back();
    const bool blend = (dc.device.renderMode & RmCode::RenderBlendedTransparency) != 0;
    const float depth = transformPoint(transformPoint(m->centre, vi.world), setup.view).z;
    for (const Batch& b : m->batches) {
        if (!b.transparent || !blend) {
            dc.opaque.push_back({quality, b.texture, depth, m->vao, dc.placements.size() - 1, b.first, b.count});
            continue;
        }
        for (int i = b.first; i < b.first + b.count; i += 3) {
            RmVector c = (m->corners[i].pos + m->corners[i + 1].pos + m->corners[i + 2].pos) * (1.0f / 3);
            dc.order.emplace_back(transformPoint(transformPoint(c, vi.world), setup.view).z, dc.looks.size());
            dc.looks.emplace_back(b.texture, quality);
            for (int k = 0; k < 3; ++k)
                packCorner(m->corners[i + k], dc.transparent, &vi.world, place.normal);
        }
    }
}

// The opaque batches grouped by quality and texture, so that state changes only between
// groups, and near to far within a group, so that hidden faces fail the depth test before
// they are shaded; a matrix is set only when it differs.
void drawOpaque(DrawContext& dc)
{
    std::stable_sort(dc.opaque.begin(), dc.opaque.end(), [](const OpaqueDraw& a, const OpaqueDraw& b) {
        return std::tie(a.quality, a.texture, a.depth) < std::tie(b.quality, b.texture, b.depth);
    });
    const Uniforms& u = gl().uniforms;
    const OpaqueDraw* last = nullptr;
    const Placement* placed = nullptr;
    for (const OpaqueDraw& d : dc.opaque) {
        if (!last || d.quality != last->quality)
            applyQuality(d.quality);
        if (!last || d.texture != last->texture || d.quality != last->quality)
            bindTexture(d.texture, dc.device.textureQuality);
        if (!last || d.vao != last->vao)
            fns()->glBindVertexArray(d.vao);
        const Placement& p = dc.placements[d.placement];
        if (!placed || std::memcmp(&placed->world, &p.world, sizeof(RmMatrix)) != 0) {
            setMatrix(u.model, p.world);
            fns()->glUniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, p.normal);
            placed = &p;
        }
        fns()->glDrawArrays(GL_TRIANGLES, d.first, d.count);
        last = &d;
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
    setMatrix(gl().uniforms.model, RmMatrix{});
    const float identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    f->glUniformMatrix3fv(gl().uniforms.normalMatrix, 1, GL_FALSE, identity);
    f->glEnable(GL_BLEND);
    f->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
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
    const Uniforms& u = gl().uniforms;
    setMatrix(u.view, setup.view);
    fns()->glUniformMatrix4fv(u.proj, 1, GL_FALSE, setup.proj);
    const RmVector eye{setup.cameraWorld.m[3][0], setup.cameraWorld.m[3][1], setup.cameraWorld.m[3][2]};
    p.setUniformValue(u.cameraPos, eye.x, eye.y, eye.z);
    p.setUniformValue(u.texture, 0);
    const Rgba fog = unpackColour(device.fogColour);
    p.setUniformValue(u.fogMode, device.fogEnable ? device.fogMode : 0);
    p.setUniformValue(u.fogColour, fog.r, fog.g, fog.b);
    p.setUniformValue(u.fogParams, device.fogStart, device.fogEnd, device.fogDensity);
}

// Binds the framebuffer, made anew when the viewport's size changed.
bool bindTarget(const ViewportObj& vp)
{
    GlState& s = gl();
    const QSize size(std::max(1, vp.x + vp.width), std::max(1, vp.y + vp.height));
    if (!s.fbo || s.fbo->size() != size) {
        s.fbo.reset();
        s.fbo = std::make_unique<QOpenGLFramebufferObject>(size, QOpenGLFramebufferObject::Depth);
        ++s.fboGeneration;
    }
    return s.fbo->isValid() && s.fbo->bind();
}

// Clears `area` of the bound framebuffer (top row 0), or all of it without one, and sets
// the state every picture starts from. Drawing stays within the area until the picture
// ends.
void startPicture(const ViewportObj& vp, const DeviceObj& device, const QRect* area)
{
    const QSize size = gl().fbo->size();
    auto* f = fns();
    const Rgba back = unpackColour(device.backColour);
    f->glViewport(0, 0, size.width(), size.height());
    if (area) {
        f->glEnable(GL_SCISSOR_TEST);
        f->glScissor(area->x(), size.height() - area->y() - area->height(), area->width(), area->height());
    }
    f->glClearColor(back.r, back.g, back.b, 1.0f);
    f->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Alpha stays as cleared, opaque: the picture is read back as plain RGB.
    f->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);
    f->glViewport(vp.x, size.height() - vp.y - vp.height, vp.width, vp.height);
    f->glEnable(GL_DEPTH_TEST);
    f->glDepthFunc(GL_LEQUAL);
    // Front faces run clockwise on the screen, as in the engine's left-handed world.
    f->glEnable(GL_CULL_FACE);
    f->glFrontFace(GL_CW);
    f->glCullFace(GL_BACK);
}
// The device's background picture stretched over the viewport, behind everything.
void drawBackImage(const DeviceObj& device)
{
    if (!lookupAs<TextureObj>(device.backImage.handle()))
        return;
    const float quad[4][4] = {{-1, 1, 0, 0}, {1, 1, 1, 0}, {1, -1, 1, 1}, {-1, -1, 0, 1}}; // x, y, u, v
    std::vector<float> data;
    for (int i : {0, 1, 2, 0, 2, 3}) {
        Corner c;
        c.pos = {quad[i][0], quad[i][1], 0};
        c.u = quad[i][2];
        c.v = quad[i][3];
        packCorner(c, data);
    }
    auto* f = fns();
    f->glBindBuffer(GL_ARRAY_BUFFER, gl().dynamicVbo);
    f->glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STREAM_DRAW);
    setAttributes();
    const Uniforms& u = gl().uniforms;
    for (GLint location : {u.model, u.view, u.proj})
        setMatrix(location, RmMatrix{});
    applyQuality(RmCode::ShadeFlat | RmCode::FillSolid); // unlit
    gl().program->setUniformValue(u.fogMode, 0);
    gl().program->setUniformValue(u.texture, 0);
    bindTexture(device.backImage.handle(), device.textureQuality);
    f->glDisable(GL_DEPTH_TEST);
    f->glDisable(GL_CULL_FACE);
    f->glDrawArrays(GL_TRIANGLES, 0, 6);
    f->glEnable(GL_CULL_FACE);
    f->glEnable(GL_DEPTH_TEST);
}

// The framebuffer as a picture, top row first. Read straight into the picture's own
// layout (blue, green, red, x per pixel) to spare the conversions of a general copy.
QImage readBack(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    auto* f = fns();
    f->glPixelStorei(GL_PACK_ALIGNMENT, 4);
    f->glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_BYTE, image.bits());
    image.mirror(false, true);
    return image;
}

// What a picture is drawn from.
struct Picture {
    const DeviceObj& device;
    const ViewportObj& viewport;
    const ViewSetup& setup;
    const std::vector<LightInstance>& lights;
    const std::vector<VisualInstance>& visuals;
    const std::vector<GpuMesh*>& meshes;
    const DrawnPicture& drawn;
};

// Draws the picture into the bound framebuffer: all of it without `area`, else only the
// visuals that reach into `area`, clipped to it.
void drawPicture(const Picture& p, const QRect* area)
{
    GlState& s = gl();
    startPicture(p.viewport, p.device, area);
    s.program->bind();
    s.vao->bind();
    fns()->glActiveTexture(GL_TEXTURE0);
    drawBackImage(p.device);
    setFrameUniforms(p.device, p.setup);
    setLights(p.lights);
    fns()->glActiveTexture(GL_TEXTURE0);
    DrawContext dc{p.device, {}, {}, {}, {}, {}};
    dc.placements.reserve(p.visuals.size());
    for (size_t i = 0; i < p.visuals.size(); ++i)
        if (!area || p.drawn.visuals[i].area.intersects(*area))
            collectVisual(p.visuals[i], p.meshes[i], p.drawn.visuals[i].quality, p.setup, dc);
    drawOpaque(dc);
    s.vao->bind();
    drawTransparent(dc);
    if (s.polygonMode)
        s.polygonMode(GL_FRONT_AND_BACK, GL_FILL);
    s.vao->release();
    s.program->release();
    fns()->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    fns()->glDisable(GL_SCISSOR_TEST);
}
} // namespace

bool openGlAvailable() { return ensureContext(); }

bool renderScene(const DeviceObj& device, QImage& image, bool whole)
{
    GlState& s = gl();
    const ViewportObj* vp = lookupAs<ViewportObj>(device.viewport.handle());
    if (!openGlAvailable() || !vp || !s.context->makeCurrent(s.surface.get()))
        return false;
    freeDead();
    if (!bindTarget(*vp))
        return false;
    std::vector<VisualInstance> visuals;
    std::vector<LightInstance> lights;
    collectScene(device.scene.handle(), visuals, lights);
    // The uploads of what changed, and the scene's depth as makeViewSetup measures it.
    WorldView worldView(viewMatrix(*vp));
    std::vector<GpuMesh*> meshes(visuals.size());
    float depth = 0;
    for (size_t i = 0; i < visuals.size(); ++i) {
        meshes[i] = meshFor(visuals[i].object);
        if (meshes[i] && meshes[i]->box)
            depth = std::max(depth, visualDepth(*meshes[i]->box, worldView(visuals[i].world)));
    }
    const ViewSetup setup = makeViewSetupWithDepth(*vp, depth);
    DrawnPicture now = describePicture(device, setup, lights, visuals, meshes);
    now.target = s.fboGeneration;
    const QRect target(QPoint(0, 0), s.fbo->size());
    const QRect area = redrawArea(s.drawn, now, whole, target, [&](size_t i) {
        return areaOf(meshes[i], worldView(visuals[i].world), setup, target);
    });
    if (!area.isEmpty())
        drawPicture({device, *vp, setup, lights, visuals, meshes, now}, area == target ? nullptr : &area);
    image = readBack(s.fbo->size());
    s.fbo->release();
    now.redrawn = area;
    s.drawn = std::move(now);
    return true;
}

QRect lastRedrawnArea() { return gl().drawn.redrawn; }

} // namespace rmcore

