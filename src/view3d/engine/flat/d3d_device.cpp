// The device calls: start and stop on a view window, draw, tick, pick, and the device
// and viewport settings. The last picture of a window outlives the device that drew it.
#include "d3d.h"

#include "view3d/engine/core/access.h"
#include "view3d/engine/core/frames.h"
#include "view3d/engine/core/renderer.h"
#include "view3d/engine/core/rmmath.h"
#include "view3d/engine/core/viewing.h"

#include <map>

using namespace rmcore;

namespace {
// What the engine keeps for one registered window. It belongs to the table below, not to a device,
// which is why a picture can still be read after d3dQuit.
struct ViewWindow {
    // May be empty, so callers test it before calling. It is asked anew each time and its answer
    // is not stored here.
    std::function<QSize()> size;
    std::function<void()> imageChanged;
    // Null until the first clear or successful render. QImage shares its data and copies on write,
    // so a caller's copy is cheap and stays as it was when a new picture replaces this one.
    QImage lastImage;
};

struct Windows {
    std::map<int32_t, ViewWindow> windows;
    // Counts up from 1 and erased ids are not given out again. The code relies on 0 being no
    // window: lookups for a null context or a missing device use key 0 and find nothing.
    int32_t next = 1;
};

// A local static is built on first use, so a window can be registered during start-up whatever
// order other statics are built in.
Windows& windows()
{
    static Windows w;
    return w;
}

int32_t dxVersion = 6;

// The check that the device calls rest on: a null context or a word that does not name a live
// device gives null.
DeviceObj* deviceOf(EngineContext* ctx) { return ctx ? lookupAs<DeviceObj>(ctx->words[0]) : nullptr; }
// Goes through the device's own reference and not through word 4, so a changed or stale word 4
// can't lead to another viewport. A non-null result also proves that there is a device.
ViewportObj* viewportOf(EngineContext* ctx)
{
    DeviceObj* d = deviceOf(ctx);
    return d ? lookupAs<ViewportObj>(d->viewport.handle()) : nullptr;
}
// Turns a failed lookup into handle 0, which the read and change helpers treat as a bad handle.
int32_t deviceHandle(EngineContext* ctx) { return deviceOf(ctx) ? ctx->words[0] : 0; }
int32_t viewportHandle(EngineContext* ctx) { return viewportOf(ctx) ? viewportOf(ctx)->handle : 0; }

// Dereferences device and viewport without testing them. Callers must have checked viewportOf
// first, which covers both.
ViewSetup setupOf(EngineContext* ctx)
{
    DeviceObj* d = deviceOf(ctx);
    return makeViewSetup(*viewportOf(ctx), d->scene.handle());
}

// The callable returns nothing when the change can't be refused, or a bool where false means
// refused. A callable that refuses must return before it writes, so that the old values stay
// whole.
template <typename F>
int32_t changeDevice(EngineContext* ctx, F&& f)
{
    return change<DeviceObj>(deviceHandle(ctx), std::forward<F>(f));
}
template <typename F>
int32_t changeViewport(EngineContext* ctx, F&& f)
{
    return change<ViewportObj>(viewportHandle(ctx), std::forward<F>(f));
}
} // namespace

int32_t registerViewWindow(std::function<QSize()> size, std::function<void()> imageChanged)
{
    Windows& w = windows();
    const int32_t id = w.next++;
    w.windows[id] = ViewWindow{std::move(size), std::move(imageChanged), {}};
    return id;
}

void unregisterViewWindow(int32_t window) { windows().windows.erase(window); }

int32_t engineLiveObjectCount() { return liveObjectCount(); }
bool engineHasOpenGL() { return openGlAvailable(); }
void addEngineShutdownHook(std::function<void()> hook) { addShutdownHook(std::move(hook)); }

// Builds scene, camera, viewport and device in that order, since each later one refers to earlier
// ones. Words 0, 4 and 5 are filled at the very end, so a failed start leaves them 0.
int32_t d3dInit(int32_t window, EngineContext* ctx, int32_t driver)
{
    if (!ctx)
        return 0;
    // A second start on the same context gives back the old device first. Without this its handle
    // would be overwritten and the device could not be released.
    d3dQuit(ctx);
    const auto it = windows().windows.find(window);
    // Stored before the checks, so that d3dGetPicture can reach the window's picture even when no
    // device can be started.
    ctx->words[1] = window;
    if (it == windows().windows.end() || !openGlAvailable())
        return 0;
    // Without a size callback this is a default QSize, which is -1 by -1. The clamps below turn
    // that into a 1 by 1 viewport, and a window of 0 by 0 ends up the same.
    const QSize size = it->second.size ? it->second.size() : QSize();
    auto device = std::make_unique<DeviceObj>();
    device->window = window;
    device->driver = driver;
    const int32_t scene = registerObject(std::make_unique<FrameObj>());
    const int32_t camera = d3dCreateFrame(ctx, scene);
    auto viewport = std::make_unique<ViewportObj>();
    viewport->camera = Ref(camera);
    viewport->width = std::max(1, size.width());
    viewport->height = std::max(1, size.height());
    const int32_t vp = registerObject(std::move(viewport));
    device->scene = Ref(scene);
    device->viewport = Ref(vp);
    // Each new object came with one reference owned by this function. By now the device holds the
    // scene and viewport, and the viewport holds the camera, so these three can go. Moved above
    // the Ref assignments, they would free the objects too early.
    release(scene);
    release(camera);
    release(vp);
    ctx->words[0] = registerObject(std::move(device));
    ctx->words[4] = vp;
    ctx->words[5] = scene;
    return 1;
}

int32_t d3dQuit(EngineContext* ctx)
{
    if (!ctx)
        return 0;
    // Read before the words are cleared, because the lookup goes through word 0.
    const int32_t device = deviceHandle(ctx);
    // Cleared even when no live device is found, so stale handles don't linger. Word 1 is left out
    // on purpose of d3dGetPicture, which needs it after the device is gone.
    ctx->words[0] = ctx->words[4] = ctx->words[5] = 0;
    if (!device)
        return 0;
    release(device);
    return 1;
}

int32_t d3dClear(EngineContext* ctx)
{
    DeviceObj* d = deviceOf(ctx);
    ViewportObj* vp = viewportOf(ctx);
    const auto it = windows().windows.find(ctx ? ctx->words[1] : 0);
    if (!d || !vp || it == windows().windows.end())
        return 0;
    QImage cleared(vp->width, vp->height, QImage::Format_RGB32);
    // The OR fills the top byte, so a stored 0x00204060 becomes the opaque 0xFF204060.
    cleared.fill(QColor::fromRgb(d->backColour | 0xFF000000u));
    it->second.lastImage = cleared;
    return 1;
}

namespace {
// Shared by both render calls; whole is handed on to the renderer. The window comes from word 1
// and the device from word 0, and both must be found.
int32_t render(EngineContext* ctx, bool whole)
{
    DeviceObj* d = deviceOf(ctx);
    const auto it = windows().windows.find(ctx ? ctx->words[1] : 0);
    if (!d || it == windows().windows.end())
        return 0;
    // Drawn into a local image, so a failure leaves the window's last picture untouched.
    QImage image;
    if (!renderScene(*d, image, whole))
        return 0;
    // Stored before the callback runs, so a listener that calls d3dGetPicture from it gets the new
    // picture.
    it->second.lastImage = image;
    if (it->second.imageChanged)
        it->second.imageChanged();
    return 1;
}
} // namespace

int32_t d3dRender(EngineContext* ctx) { return render(ctx, false); }

// The forced update draws every pixel anew.
int32_t d3dRender2(EngineContext* ctx) { return render(ctx, true); }

int32_t d3dTick(EngineContext* ctx, float delta)
{
    DeviceObj* d = deviceOf(ctx);
    if (!d)
        return 0;
    // The step is not undone if the render after it fails.
    moveHierarchy(d->scene.handle(), delta);
    return d3dRender(ctx);
}

QImage d3dGetPicture(EngineContext* ctx)
{
    const auto it = windows().windows.find(ctx ? ctx->words[1] : 0);
    return it == windows().windows.end() ? QImage() : it->second.lastImage;
}

int32_t d3dPick(EngineContext* ctx, int32_t x, int32_t y)
{
    DeviceObj* d = deviceOf(ctx);
    if (!d || !viewportOf(ctx))
        return 0;
    // Built once and used for both the ray and the depth limits, so the two belong to the same
    // view.
    const ViewSetup s = setupOf(ctx);
    RmVector origin, dir;
    pixelRay(s, x, y, origin, dir);
    auto pick = std::make_unique<PickObj>();
    // The search starts at the scene root. The view and the front and back distances go along to
    // limit hits to the depth that the viewport covers.
    pick->entries = castRay(d->scene.handle(), origin, dir, &s.view, s.front, s.back);
    return registerObject(std::move(pick));
}

int32_t d3dGetCamera(EngineContext* ctx)
{
    const ViewportObj* vp = viewportOf(ctx);
    return vp ? handBack(vp->camera.handle()) : 0;
}

int32_t d3dSetCamera(EngineContext* ctx, int32_t frame)
{
    // Refusing 0 and other kinds here keeps the viewport from losing its camera frame.
    if (!lookupAs<FrameObj>(frame))
        return 0;
    return changeViewport(ctx, [&](ViewportObj& vp) { vp.camera = Ref(frame); });
}

int32_t d3dAddRef(int32_t handle) { return addRef(handle); }

int32_t d3dSetBackColor(EngineContext* ctx, uint32_t c) { return changeDevice(ctx, [&](DeviceObj& d) { d.backColour = c; }); }
uint32_t d3dGetBackColor(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0u, [](auto& d) { return d.backColour; }); }
int32_t d3dSetFogColor(EngineContext* ctx, uint32_t c) { return changeDevice(ctx, [&](DeviceObj& d) { d.fogColour = c; }); }
uint32_t d3dGetFogColor(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0u, [](auto& d) { return d.fogColour; }); }

int32_t d3dSetImage(EngineContext* ctx, int32_t texture)
{
    // 0 skips the kind check and becomes an empty reference, which removes the image.
    if (texture && !lookupAs<TextureObj>(texture))
        return 0;
    return changeDevice(ctx, [&](DeviceObj& d) { d.backImage = Ref(texture); });
}

// Any non-zero value counts as on: passing 5 reads back as 1.
int32_t d3dSetFogEnable(EngineContext* ctx, int32_t on) { return changeDevice(ctx, [&](DeviceObj& d) { d.fogEnable = on != 0; }); }
int32_t d3dGetFogEnable(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0, [](auto& d) { return d.fogEnable; }); }
int32_t d3dSetFogMode(EngineContext* ctx, int32_t mode) { return changeDevice(ctx, [&](DeviceObj& d) { d.fogMode = mode; }); }
int32_t d3dGetFogMode(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0, [](auto& d) { return d.fogMode; }); }

int32_t d3dSetFogParams(EngineContext* ctx, float start, float end, float density)
{
    return changeDevice(ctx, [&](DeviceObj& d) {
        d.fogStart = start;
        d.fogEnd = end;
        d.fogDensity = density;
    });
}

int32_t d3dGetFogParams(EngineContext* ctx, float* params)
{
    const DeviceObj* d = deviceOf(ctx);
    if (!d || !params)
        return 0;
    params[0] = d->fogStart;
    params[1] = d->fogEnd;
    params[2] = d->fogDensity;
    return 1;
}

int32_t d3dSetDeviceQuality(EngineContext* ctx, int32_t q) { return changeDevice(ctx, [&](DeviceObj& d) { d.quality = q; }); }
int32_t d3dGetDeviceQuality(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0, [](auto& d) { return d.quality; }); }
int32_t d3dSetDeviceShades(EngineContext* ctx, int32_t n) { return changeDevice(ctx, [&](DeviceObj& d) { d.shades = n; }); }
int32_t d3dGetDeviceShades(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0, [](auto& d) { return d.shades; }); }
int32_t d3dSetTextureQuality(EngineContext* ctx, int32_t q) { return changeDevice(ctx, [&](DeviceObj& d) { d.textureQuality = q; }); }
int32_t d3dGetTextureQuality(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0, [](auto& d) { return d.textureQuality; }); }
int32_t d3dSetDither(EngineContext* ctx, int32_t on) { return changeDevice(ctx, [&](DeviceObj& d) { d.dither = on != 0; }); }
int32_t d3dGetDither(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0, [](auto& d) { return d.dither; }); }
int32_t d3dGetColorModel(EngineContext* ctx) { return deviceOf(ctx) ? RmCode::ColourModelRgb : 0; }
int32_t d3dGetDeviceType(EngineContext* ctx) { return deviceOf(ctx) ? 1 : 0; }

int32_t d3dSetPlane(EngineContext* ctx, float xMin, float xMax, float yMin, float yMax)
{
    return changeViewport(ctx, [&](ViewportObj& vp) {
        // Written as negated comparisons so that NaN bounds are refused too, since each comparison
        // with NaN is false. Equal bounds such as 10 and 10 are refused as well.
        if (!(xMax > xMin) || !(yMax > yMin))
            return false;
        vp.plane = RmBox{{xMin, yMin, 0}, {xMax, yMax, 0}};
        return true;
    });
}

int32_t d3dGetPlane(EngineContext* ctx, float* b)
{
    if (!viewportOf(ctx) || !b)
        return 0;
    // Asks the computed view and not the stored plane, because the viewport may hold no plane, for
    // example after d3dSetField.
    const ViewSetup s = setupOf(ctx);
    b[0] = s.left;
    b[1] = s.right;
    b[2] = s.bottom;
    b[3] = s.top;
    return 1;
}

int32_t d3dSetProjection(EngineContext* ctx, int32_t p)
{
    return changeViewport(ctx, [&](ViewportObj& vp) {
        // A range check, so it relies on the projection codes being consecutive between these two.
        if (p < RmCode::ProjectionPerspective || p > RmCode::ProjectionRightOrthographic)
            return false;
        vp.projection = p;
        return true;
    });
}
int32_t d3dGetProjection(EngineContext* ctx) { return read<ViewportObj>(viewportHandle(ctx), 0, [](auto& v) { return v.projection; }); }

int32_t d3dConfigure(EngineContext* ctx, int32_t x, int32_t y, int32_t width, int32_t height)
{
    return changeViewport(ctx, [&](ViewportObj& vp) {
        // Both sizes are tested before the first assignment, so a refused call leaves the position
        // unchanged too.
        if (width <= 0 || height <= 0)
            return false;
        vp.x = x;
        vp.y = y;
        vp.width = width;
        vp.height = height;
        return true;
    });
}

int32_t d3dSetUniformScaling(EngineContext* ctx, int32_t on) { return changeViewport(ctx, [&](ViewportObj& v) { v.uniformScaling = on != 0; }); }
int32_t d3dGetUniformScaling(EngineContext* ctx) { return read<ViewportObj>(viewportHandle(ctx), 0, [](auto& v) { return v.uniformScaling; }); }

int32_t d3dSetBack(EngineContext* ctx, float back)
{
    // The comma expression assigns and then yields true. A back of 0, a negative one or NaN fails
    // the comparison and nothing is assigned.
    return changeViewport(ctx, [&](ViewportObj& v) { return back > 0 ? (v.back = back, true) : false; });
}
float d3dGetBack(EngineContext* ctx) { return read<ViewportObj>(viewportHandle(ctx), 0.0f, [](auto& v) { return v.back; }); }
int32_t d3dSetFront(EngineContext* ctx, float front)
{
    return changeViewport(ctx, [&](ViewportObj& v) { return front > 0 ? (v.front = front, true) : false; });
}
float d3dGetFront(EngineContext* ctx) { return read<ViewportObj>(viewportHandle(ctx), 0.0f, [](auto& v) { return v.front; }); }
int32_t d3dSetField(EngineContext* ctx, float field)
{
    return changeViewport(ctx, [&](ViewportObj& v) {
        if (!(field > 0))
            return false;
        v.field = field;
        // A stored plane would otherwise remain beside the new field. Clearing it comes after the
        // check, so a refused field keeps the plane.
        v.plane.reset();
        return true;
    });
}
float d3dGetField(EngineContext* ctx) { return read<ViewportObj>(viewportHandle(ctx), 0.0f, [](auto& v) { return v.field; }); }

int32_t d3dGetViewportWidth(EngineContext* ctx) { return read<ViewportObj>(viewportHandle(ctx), 0, [](auto& v) { return v.width; }); }
int32_t d3dGetViewportHeight(EngineContext* ctx) { return read<ViewportObj>(viewportHandle(ctx), 0, [](auto& v) { return v.height; }); }
int32_t d3dGetViewportX(EngineContext* ctx) { return read<ViewportObj>(viewportHandle(ctx), 0, [](auto& v) { return v.x; }); }
int32_t d3dGetViewportY(EngineContext* ctx) { return read<ViewportObj>(viewportHandle(ctx), 0, [](auto& v) { return v.y; }); }

int32_t d3dGetDeviceWidth(EngineContext* ctx)
{
    const DeviceObj* d = deviceOf(ctx);
    // Uses the window that the device was started on, not word 1. After d3dQuit this therefore
    // gives 0, although the picture can still be read.
    const auto it = windows().windows.find(d ? d->window : 0);
    return it != windows().windows.end() && it->second.size ? it->second.size().width() : 0;
}

int32_t d3dGetDeviceHeight(EngineContext* ctx)
{
    const DeviceObj* d = deviceOf(ctx);
    const auto it = windows().windows.find(d ? d->window : 0);
    return it != windows().windows.end() && it->second.size ? it->second.size().height() : 0;
}

int32_t d3dGetNamedObject(EngineContext*, const QByteArray& name)
{
    if (name.isEmpty())
        return 0;
    // Visits handles in the order liveHandles lists them, so that order decides between objects of
    // equal name. The context is not used, and the search works without a device.
    for (int32_t h : liveHandles())
        if (const Object* o = lookup(h); o && o->name == name)
            return handBack(h);
    return 0;
}

int32_t d3dSelectDriver(EngineContext* ctx, const QByteArray& name)
{
    // One driver: OpenGL through Qt. Any other name is refused.
    return deviceOf(ctx) && name.compare("OpenGL", Qt::CaseInsensitive) == 0 ? 1 : 0;
}

int32_t d3dGetBufferCount(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0, [](auto& d) { return d.bufferCount; }); }
int32_t d3dSetBufferCount(EngineContext* ctx, int32_t n)
{
    // The callable gives false for 0 or less, which leaves the earlier count in place.
    return changeDevice(ctx, [&](DeviceObj& d) { return n > 0 ? (d.bufferCount = n, true) : false; });
}

int32_t d3dGetDxVersion() { return dxVersion; }
int32_t d3dSetDxVersion(int32_t version)
{
    dxVersion = version;
    return 1;
}

int32_t d3dSceneToViewport(EngineContext* ctx, RmVector* v)
{
    // Tests the viewport before setupOf dereferences it. v is tested here as well because it is
    // read and then overwritten.
    if (!viewportOf(ctx) || !v)
        return 0;
    *v = worldToViewport(setupOf(ctx), *v);
    return 1;
}

int32_t d3dViewportToScene(EngineContext* ctx, RmVector* v)
{
    if (!viewportOf(ctx) || !v)
        return 0;
    *v = viewportToWorld(setupOf(ctx), *v);
    return 1;
}

// The mode is stored as given, with no range check, and d3dGetRenderMode hands the same number
// back.
int32_t d3dSetRenderMode(EngineContext* ctx, int32_t mode) { return changeDevice(ctx, [&](DeviceObj& d) { d.renderMode = mode; }); }
int32_t d3dGetRenderMode(EngineContext* ctx) { return read<DeviceObj>(deviceHandle(ctx), 0, [](auto& d) { return d.renderMode; }); }
