// Interpolator: keys that animate a mesh, material, texture, light, frame or the view.
// The program itself makes none.
#pragma once

#include "rmobject.h"

class Frame;
class Light;
class Material;
class Mesh;
class Texture;

class Interpolator : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Interpolator"); }

    int32_t Flags = 0;

    void setVertexColor(bool bEnable) { vertexColor_ = bEnable; }
    bool VertexColor() const { return vertexColor_; }
    void setClosed(bool bClosed) { closed_ = bClosed; }
    bool Closed() const { return closed_; }
    // Linear 0, spline 1, nearest 2; kept in 16 bits, so a wider value is refused.
    bool setMode(int32_t InterpolationMode);
    int16_t mode() const { return mode_; }
    std::shared_ptr<::Mesh> Mesh() const;
    std::shared_ptr<::Material> Material() const;
    std::shared_ptr<::Texture> Texture() const;
    std::shared_ptr<::Light> Light() const;
    std::shared_ptr<::Frame> Frame() const;
    void setIndex(float NewIndex);
    float Index() const;
    bool Attach(const D3drmObject& D3drmObj);
    bool Attach(int32_t handle);
    bool Detach(const D3drmObject& D3drmObj);
    bool Detach(int32_t handle);
    int32_t AttachedCount() const;
    std::shared_ptr<D3drmObject> AttachedObject(int32_t iAttach) const;
    void Interpolate(float NewIndex, const D3drmObject* D3drmObj = nullptr);
    // The options that Interpolate passes: open or closed, the mode, vertex colours, Flags.
    int32_t interpolationOptions() const;
    std::shared_ptr<Interpolator> Clone() const;
    void ErrorBox(const QString& Method) const;
    void setBackColor(uint32_t colour);
    void setFogColor(uint32_t colour);
    bool SetFogParams(float vStart, float vEnd, float vDensity);
    void setFront(float zPos);
    void setBack(float zPos);
    void setField(float vHeight);
    bool SetPlane(float xMin, float xMax, float yMin, float yMax);

private:
    bool vertexColor_ = false;
    bool closed_ = true;
    int16_t mode_ = 0;
};
