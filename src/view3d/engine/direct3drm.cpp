// Direct3DRM members: one engine call each with the device's record, apart from the
// starts, the factories that fill in a default and the loaders' messages.
#include "direct3drm.h"

#include "frame.h"
#include "interpolator.h"
#include "light.h"
#include "mesh.h"
#include "meshbuilder.h"
#include "texture.h"

#include <QCoreApplication>

// Forwards a device's operations to the engine's flat functions, passing context_ as the record
// they share. A start fills that record and sets Initialized; Quit clears the flag, and the
// destructor ends the device only while it is set. Factories wrap the integer handles they receive
// in shared objects, and new frames hang below the handle in words[5], the same one Scene hands
// out. Engine3D supplies the one instance for the process and arranges its end through a shutdown
// hook.
Direct3DRM::~Direct3DRM()
{
    if (Initialized)
        d3dQuit(&context_);
}

std::shared_ptr<MeshBuilder> Direct3DRM::CreateMeshBuilder() { return adoptHandle<MeshBuilder>(d3dCreateMeshBuilder(&context_)); }
std::shared_ptr<Mesh> Direct3DRM::CreateMesh() { return adoptHandle<Mesh>(d3dCreateMesh(&context_)); }

std::shared_ptr<Light> Direct3DRM::CreateLightRGB(int32_t cLightType, float r, float g, float b)
{
    return adoptHandle<Light>(d3dCreateLightRGB(&context_, cLightType, r, g, b));
}

// Takes one packed colour where CreateLightRGB takes three channels; D3DRMCreateColorRGB builds
// such a value.
std::shared_ptr<Light> Direct3DRM::CreateLight(int32_t cLightType, uint32_t d3dColor)
{
    return adoptHandle<Light>(d3dCreateLight(&context_, cLightType, d3dColor));
}

std::shared_ptr<Face> Direct3DRM::CreateFace() { return adoptHandle<Face>(d3dCreateFace(&context_)); }
// The default parent is read from the record at the time of the call, so the frame goes below the
// scene held there at that moment. All three overloads end in the one that takes a handle.
std::shared_ptr<Frame> Direct3DRM::CreateFrame() { return CreateFrame(context_.words[5]); }
std::shared_ptr<Frame> Direct3DRM::CreateFrame(const D3drmObject& Parent) { return CreateFrame(Parent.lp); }
std::shared_ptr<Frame> Direct3DRM::CreateFrame(int32_t Parent) { return adoptHandle<Frame>(d3dCreateFrame(&context_, Parent)); }

// The reference frame is the last parameter here but follows the wrap type in the engine call. The
// floats keep their order; as they all share one type, the compiler would not notice a swap.
std::shared_ptr<Wrap> Direct3DRM::CreateWrap(int32_t cWrapType, float ox, float oy, float oz, float dx, float dy,
                                             float dz, float ux, float uy, float uz, float ou, float ov, float su,
                                             float sv, const D3drmObject* FrameRef)
{
    return adoptHandle<Wrap>(
        d3dCreateWrap(&context_, cWrapType, lpOf(FrameRef), ox, oy, oz, dx, dy, dz, ux, uy, uz, ou, ov, su, sv));
}

// The visual and the light are passed on as bare handles, followed by two float triples in
// unchanged order.
std::shared_ptr<Shadow> Direct3DRM::CreateShadow(const D3drmObject& Visual, const Light& light, float Px, float Py,
                                                 float Pz, float nx, float ny, float nz)
{
    return adoptHandle<Shadow>(d3dCreateShadow(&context_, Visual.lp, light.lp, Px, Py, Pz, nx, ny, nz));
}

std::shared_ptr<Interpolator> Direct3DRM::CreateInterpolator(int32_t cType)
{
    return adoptHandle<Interpolator>(d3dCreateInterpolator(&context_, cType));
}

std::shared_ptr<ProgressiveMesh> Direct3DRM::CreateProgressiveMesh()
{
    return adoptHandle<ProgressiveMesh>(d3dCreateProgressiveMesh(&context_));
}

std::shared_ptr<Texture> Direct3DRM::CreateTexture(const QImage& hBitmap)
{
    // The object has to exist before its handle, because its own ImagePtr prepares the picture
    // record for the engine call. That is why lp is set directly instead of through adoptHandle.
    // Unlike the loaders, this factory gives no warning when the handle is 0.
    auto texture = std::make_shared<Texture>();
    texture->lp = d3dCreateTexture(&context_, texture->ImagePtr(hBitmap));
    return texture;
}

std::shared_ptr<Texture> Direct3DRM::LoadTexture(const QString& filename)
{
    auto texture = adoptHandle<Texture>(d3dLoadTexture(&context_, toEngineText(filename)));
    // A failed load still returns an object, one whose lp is 0, so callers must test lp and not
    // the pointer.
    if (texture->lp == 0)
        layerWarning(ObjectLoadFailed, QStringLiteral("Direct3DRM.LoadTexture"));
    return texture;
}

// Fails in the same way as LoadTexture: a warning, then an object with lp 0.
std::shared_ptr<Texture> Direct3DRM::LoadResTexture(const QString& ResName)
{
    // 0 stands for the program's own module handle: the program holds no resource pictures.
    auto texture = adoptHandle<Texture>(d3dLoadResTexture(&context_, 0, toEngineText(ResName), "RT_BITMAP"));
    if (texture->lp == 0)
        layerWarning(ObjectLoadFailed, QStringLiteral("Direct3DRM.LoadResTexture"));
    return texture;
}

std::shared_ptr<Material> Direct3DRM::CreateMaterial(float vPower)
{
    return adoptHandle<Material>(d3dCreateMaterial(&context_, vPower));
}

bool Direct3DRM::Init(int32_t hWndView, int32_t Driver)
{
    if (Initialized) {
        // The old device ends before events are processed. Quit has already cleared Initialized by
        // then, so handlers that run inside processEvents can see that there is no device.
        Quit();
        // A timer tick or a repaint may reach this object while no device runs.
        QCoreApplication::processEvents();
    }
    // The flag takes the outcome of this start, so after a failed restart the object counts as not
    // running and the destructor will not quit again.
    Initialized = d3dInit(hWndView, &context_, Driver) != 0;
    return Initialized;
}

// Starts like Init, but hands the engine a DirectDraw record as well.
bool Direct3DRM::Init2(int32_t hwnd, int32_t lpDD, int32_t lpDDSBack, int32_t nBitDepth, int32_t Driver)
{
    if (Initialized) {
        Quit();
        QCoreApplication::processEvents();
    }
    // Depths under 16 bits are refused: 8 returns false, 16 goes on. The check follows the Quit
    // above, so a refusal also leaves a previously running device ended.
    if (nBitDepth < 16)
        return false;
    directDraw_ = {lpDD, lpDDSBack, nBitDepth, 1};
    // The record must be filled and linked before d3dInit, which receives it only through the
    // context. The context holds a pointer into this very object, so the object must stay at its
    // address while the pointer is in use.
    context_.directDraw = &directDraw_;
    Initialized = d3dInit(hwnd, &context_, Driver) != 0;
    return Initialized;
}

QImage Direct3DRM::Image() { return d3dGetPicture(&context_); }

// ForceUpdate only chooses between two engine calls; nothing is remembered here between renders.
void Direct3DRM::Render(bool ForceUpdate)
{
    if (ForceUpdate)
        d3dRender2(&context_);
    else
        d3dRender(&context_);
}

void Direct3DRM::Clear() { d3dClear(&context_); }

// The answer is false on every call, so it says nothing about whether the step succeeded.
bool Direct3DRM::Tick(float vDelta)
{
    d3dTick(&context_, vDelta);
    return false;
}

std::shared_ptr<Frame> Direct3DRM::Scene()
{
    // The wrapper adopts the handle as its own, while the context goes on using the same one. The
    // added reference pays for the wrapper, so dropping the returned object does not take the
    // scene away from the device.
    d3dAddRef(context_.words[5]);
    return adoptHandle<Frame>(context_.words[5]);
}

// Calls the engine whatever the flag says. The flag is cleared even if the result is 0, which
// keeps the destructor from ending the device a second time.
bool Direct3DRM::Quit()
{
    const int32_t result = d3dQuit(&context_);
    Initialized = false;
    return result != 0;
}

// The settings from here on are not cached in this class: a getter asks the engine each time, so
// it reports what the engine holds and not necessarily the value last passed to the setter.
void Direct3DRM::setBack(float v) { d3dSetBack(&context_, v); }
float Direct3DRM::Back() { return d3dGetBack(&context_); }
void Direct3DRM::setFront(float v) { d3dSetFront(&context_, v); }
float Direct3DRM::Front() { return d3dGetFront(&context_); }
void Direct3DRM::setField(float vHeight) { d3dSetField(&context_, vHeight); }
float Direct3DRM::Field() { return d3dGetField(&context_); }
int32_t Direct3DRM::ViewportWidth() { return d3dGetViewportWidth(&context_); }
int32_t Direct3DRM::ViewportHeight() { return d3dGetViewportHeight(&context_); }
int32_t Direct3DRM::ViewportX() { return d3dGetViewportX(&context_); }
int32_t Direct3DRM::ViewportY() { return d3dGetViewportY(&context_); }
int32_t Direct3DRM::DeviceWidth() { return d3dGetDeviceWidth(&context_); }
int32_t Direct3DRM::DeviceHeight() { return d3dGetDeviceHeight(&context_); }
void Direct3DRM::setBackColor(uint32_t c) { d3dSetBackColor(&context_, c); }
uint32_t Direct3DRM::BackColor() { return d3dGetBackColor(&context_); }
void Direct3DRM::setFogColor(uint32_t c) { d3dSetFogColor(&context_, c); }
uint32_t Direct3DRM::FogColor() { return d3dGetFogColor(&context_); }
// Only the texture's handle is passed on, so a texture whose load failed arrives here as 0.
void Direct3DRM::setBackImage(const Texture& tx) { d3dSetImage(&context_, tx.lp); }
// Switches cross the flat interface as the integers 1 and 0, and come back as a comparison with 0.
void Direct3DRM::setFogEnable(bool on) { d3dSetFogEnable(&context_, on ? 1 : 0); }
bool Direct3DRM::FogEnable() { return d3dGetFogEnable(&context_) != 0; }
void Direct3DRM::setFogMode(int32_t mode) { d3dSetFogMode(&context_, mode); }
int32_t Direct3DRM::FogMode() { return d3dGetFogMode(&context_); }
int32_t Direct3DRM::SetFogParams(float s, float e, float d) { return d3dSetFogParams(&context_, s, e, d); }
int32_t Direct3DRM::GetFogParams(float* lpParams) { return d3dGetFogParams(&context_, lpParams); }
void Direct3DRM::setQuality(int32_t q) { d3dSetDeviceQuality(&context_, q); }
int32_t Direct3DRM::Quality() { return d3dGetDeviceQuality(&context_); }
void Direct3DRM::setShades(int32_t n) { d3dSetDeviceShades(&context_, n); }
int32_t Direct3DRM::Shades() { return d3dGetDeviceShades(&context_); }
void Direct3DRM::setTextureQuality(int32_t q) { d3dSetTextureQuality(&context_, q); }
int32_t Direct3DRM::TextureQuality() { return d3dGetTextureQuality(&context_); }
void Direct3DRM::setCamera(const Frame& fm) { d3dSetCamera(&context_, fm.lp); }
std::shared_ptr<Frame> Direct3DRM::Camera() { return adoptHandle<Frame>(d3dGetCamera(&context_)); }
void Direct3DRM::setDither(bool on) { d3dSetDither(&context_, on ? 1 : 0); }
bool Direct3DRM::Dither() { return d3dGetDither(&context_) != 0; }
int32_t Direct3DRM::ColorModel() { return d3dGetColorModel(&context_); }
int32_t Direct3DRM::DeviceType() { return d3dGetDeviceType(&context_); }
bool Direct3DRM::SetPlane(float a, float b, float c, float d) { return d3dSetPlane(&context_, a, b, c, d) != 0; }
bool Direct3DRM::GetPlane(float* lpBoundary) { return d3dGetPlane(&context_, lpBoundary) != 0; }
// The leading :: is needed because inside this class Pick names the member function and hides the
// global type.
std::shared_ptr<Pick> Direct3DRM::Pick(int32_t X, int32_t Y) { return adoptHandle<::Pick>(d3dPick(&context_, X, Y)); }
void Direct3DRM::setProjection(int32_t p) { d3dSetProjection(&context_, p); }
int32_t Direct3DRM::Projection() { return d3dGetProjection(&context_); }
int32_t Direct3DRM::Configure(int32_t x, int32_t y, int32_t w, int32_t h) { return d3dConfigure(&context_, x, y, w, h); }
void Direct3DRM::setUniformScaling(bool on) { d3dSetUniformScaling(&context_, on ? 1 : 0); }
bool Direct3DRM::UniformScaling() { return d3dGetUniformScaling(&context_) != 0; }

// The caller knows a name but not what kind of object bears it, so the handle goes through
// ObjectFromHandle and comes back as the common base type.
std::shared_ptr<D3drmObject> Direct3DRM::GetNamedObject(const QString& ObjectName)
{
    return ObjectFromHandle(d3dGetNamedObject(&context_, toEngineText(ObjectName)));
}

// Adds to the engine's search path, while setSearchPath hands over a new one. Text is converted on
// the way in by toEngineText and on the way out by fromEngineText.
void Direct3DRM::AddSearchPath(const QString& AddPath) { d3dAddSearchPath(&context_, toEngineText(AddPath)); }
void Direct3DRM::setSearchPath(const QString& NewPath) { d3dSetSearchPath(&context_, toEngineText(NewPath)); }
QString Direct3DRM::SearchPath() { return fromEngineText(d3dGetSearchPath(&context_)); }
void Direct3DRM::setRenderMode(int32_t m) { d3dSetRenderMode(&context_, m); }
int32_t Direct3DRM::RenderMode() { return d3dGetRenderMode(&context_); }
bool Direct3DRM::SelectDriver(const QString& DriverName) { return d3dSelectDriver(&context_, toEngineText(DriverName)) != 0; }
int32_t Direct3DRM::BufferCount() { return d3dGetBufferCount(&context_); }
void Direct3DRM::setBufferCount(int32_t n) { d3dSetBufferCount(&context_, n); }
// The version calls take no device record, unlike their neighbours, so the setting is not tied to
// this object's context.
int32_t Direct3DRM::DxVersion() { return d3dGetDxVersion(); }
void Direct3DRM::setDxVersion(int32_t v) { d3dSetDxVersion(v); }
int32_t Direct3DRM::SceneToViewport(RmVector* v) { return d3dSceneToViewport(&context_, v); }
int32_t Direct3DRM::ViewportToScene(RmVector* v) { return d3dViewportToScene(&context_, v); }

namespace {
// A local static is built on first use, independent of the order in which other globals start.
// Returning a reference lets Engine3D fill the slot and the shutdown hook empty it.
std::unique_ptr<Direct3DRM>& engineSlot()
{
    static std::unique_ptr<Direct3DRM> engine;
    return engine;
}
} // namespace

// Creates the engine object on the first call but starts no device; that takes Init or Init2. The
// reference is valid until the shutdown hook runs, so it should not be kept beyond that.
Direct3DRM& Engine3D()
{
    auto& slot = engineSlot();
    if (!slot) {
        slot = std::make_unique<Direct3DRM>();
        // Resetting the slot from the hook runs the destructor, and with it d3dQuit, during the
        // engine's shutdown. Left to static destruction, that would happen only at process exit.
        // The hook is added only when an object is created, so repeated calls do not pile up
        // hooks.
        addEngineShutdownHook([] { engineSlot().reset(); });
    }
    return *slot;
}
