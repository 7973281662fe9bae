// Direct3DRM: the root of the 3D object layer. It starts the engine on a view window,
// draws, ticks and stops it, holds the device settings and makes every other object.
#pragma once

#include "rmobject.h"

#include <QImage>
#include <memory>

class Face;
class Frame;
class Interpolator;
class Light;
class Material;
class Mesh;
class MeshBuilder;
class Pick;
class ProgressiveMesh;
class Shadow;
class Texture;
class Wrap;

class Direct3DRM {
public:
    Direct3DRM() = default;
    ~Direct3DRM();
    Direct3DRM(const Direct3DRM&) = delete;
    Direct3DRM& operator=(const Direct3DRM&) = delete;

    bool Initialized = false;

    std::shared_ptr<MeshBuilder> CreateMeshBuilder();
    std::shared_ptr<Mesh> CreateMesh();
    std::shared_ptr<Light> CreateLightRGB(int32_t cLightType, float r, float g, float b);
    std::shared_ptr<Light> CreateLight(int32_t cLightType, uint32_t d3dColor);
    std::shared_ptr<Face> CreateFace();
    // Without a parent the frame is a child of the scene root; a number is a handle.
    std::shared_ptr<Frame> CreateFrame();
    std::shared_ptr<Frame> CreateFrame(const D3drmObject& Parent);
    std::shared_ptr<Frame> CreateFrame(int32_t Parent);
    std::shared_ptr<Wrap> CreateWrap(int32_t cWrapType, float ox, float oy, float oz, float dx, float dy, float dz,
                                     float ux, float uy, float uz, float ou, float ov, float su, float sv,
                                     const D3drmObject* FrameRef = nullptr);
    std::shared_ptr<Shadow> CreateShadow(const D3drmObject& Visual, const Light& light, float Px, float Py, float Pz,
                                         float nx, float ny, float nz);
    std::shared_ptr<Interpolator> CreateInterpolator(int32_t cType);
    std::shared_ptr<ProgressiveMesh> CreateProgressiveMesh();
    // A texture from a picture of the program's own; the engine keeps a copy of its pixels.
    std::shared_ptr<Texture> CreateTexture(const QImage& hBitmap);
    std::shared_ptr<Texture> LoadTexture(const QString& filename);
    std::shared_ptr<Texture> LoadResTexture(const QString& ResName);
    std::shared_ptr<Material> CreateMaterial(float vPower);

    // Starts the engine on a window registered with registerViewWindow. A running device
    // is quit first and pending window events run before the new start.
    bool Init(int32_t hWndView, int32_t Driver = 0);
    // The engine draws without DirectDraw; a depth below 16 bits is refused as before.
    bool Init2(int32_t hwnd, int32_t lpDD, int32_t lpDDSBack, int32_t nBitDepth, int32_t Driver = 0);
    // The last rendered view; it stays after Quit until a new start renders.
    QImage Image();
    // Draws the scene; only where something changed since the last picture, unless
    // ForceUpdate draws it all. The picture is the same either way.
    void Render(bool ForceUpdate = false);
    void Clear();
    bool Tick(float vDelta);
    std::shared_ptr<Frame> Scene();
    bool Quit();

    void setBack(float v);
    float Back();
    void setFront(float v);
    float Front();
    void setField(float vHeight);
    float Field();
    int32_t ViewportWidth();
    int32_t ViewportHeight();
    int32_t ViewportX();
    int32_t ViewportY();
    int32_t DeviceWidth();
    int32_t DeviceHeight();
    void setBackColor(uint32_t d3dColor);
    uint32_t BackColor();
    void setFogColor(uint32_t d3dColor);
    uint32_t FogColor();
    void setBackImage(const Texture& tx);
    void setFogEnable(bool fEnable);
    bool FogEnable();
    void setFogMode(int32_t mode);
    int32_t FogMode();
    int32_t SetFogParams(float FogStart, float FogEnd, float FogDensity);
    int32_t GetFogParams(float* lpParams);
    void setQuality(int32_t cQuality);
    int32_t Quality();
    void setShades(int32_t nShades);
    int32_t Shades();
    void setTextureQuality(int32_t cTextureQuality);
    int32_t TextureQuality();
    void setCamera(const Frame& fm);
    std::shared_ptr<Frame> Camera();
    void setDither(bool bEnable);
    bool Dither();
    int32_t ColorModel();
    int32_t DeviceType();
    bool SetPlane(float xMin, float xMax, float yMin, float yMax);
    bool GetPlane(float* lpBoundary);
    std::shared_ptr<::Pick> Pick(int32_t X, int32_t Y);
    void setProjection(int32_t cProjection);
    int32_t Projection();
    int32_t Configure(int32_t Xorg, int32_t Yorg, int32_t nWidth, int32_t nHeight);
    void setUniformScaling(bool bUniform);
    bool UniformScaling();
    std::shared_ptr<D3drmObject> GetNamedObject(const QString& ObjectName);
    void AddSearchPath(const QString& AddPath);
    void setSearchPath(const QString& NewPath);
    QString SearchPath();
    void setRenderMode(int32_t cMode);
    int32_t RenderMode();
    int32_t Viewport() const { return context_.words[4]; }
    bool SelectDriver(const QString& DriverName);
    bool UpdateDriver() { return false; }
    int32_t BufferCount();
    void setBufferCount(int32_t NumBuffer);
    // Stands in for the platform's DirectX version, which this OpenGL engine lacks: it
    // answers 6 until set, so the checks for version 5 or later pass.
    int32_t DxVersion();
    void setDxVersion(int32_t DxVer);
    int32_t SceneToViewport(RmVector* lpD3DVector);
    int32_t ViewportToScene(RmVector* lpD3DVector);

private:
    EngineContext context_;
    // Init2's DirectDraw object, back surface, bit depth and 1: kept and handed to the
    // engine as given, though drawing needs no DirectDraw surface here.
    struct DirectDrawRecord {
        int32_t directDraw = 0, backSurface = 0, bitDepth = 0, one = 0;
    } directDraw_;
};

// The program's one engine object, made on first use and let go before the
// application ends, together with the engine's OpenGL context.
Direct3DRM& Engine3D();
