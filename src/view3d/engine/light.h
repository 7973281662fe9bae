// Light: an engine light attached to a frame; Shadow: the shadow a light casts of a
// visual; Pick: the entries of a viewport pick or a ray pick, nearest first.
#pragma once

#include "rmobject.h"

class Frame;

class Light : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Light"); }

    void setColor(uint32_t colour);
    uint32_t Color() const;
    void setStyle(int32_t cLightType);
    int32_t Style() const;
    void setUmbra(float vAngle);
    float Umbra() const;
    void setPenumbra(float vAngle);
    float Penumbra() const;
    void setRange(float range);
    float Range() const;
    void setConstantAtt(float vAtt);
    float ConstantAtt() const;
    void setLinearAtt(float vAtt);
    float LinearAtt() const;
    void setQuadraticAtt(float vAtt);
    float QuadraticAtt() const;
    void SetAttenuation(float vConstant, float vLinear, float vQuadratic);
    void SetSpot(float vUmbra, float vPenumbra);
    std::shared_ptr<Frame> EnableFrame() const;
    void setEnableFrame(const Frame& fm);
    std::shared_ptr<Light> Clone() const;
};

class Shadow : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Shadow"); }
    std::shared_ptr<Shadow> Clone() const;
};

class Pick : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Pick"); }

    // Chooses the ray-pick family of engine calls instead of the viewport-pick one.
    bool IsRayPick = false;

    void PickedFaceInfo(int16_t iPick, RmPickDesc* lpDesc) const;
    // The visual of entry `iPick` (0 = nearest), of its engine class, or null.
    std::shared_ptr<D3drmObject> PickedObject(int16_t iPick) const;
    int32_t PickedCount() const;
    std::shared_ptr<Frame> PickedFrame(int32_t iPick) const;
};
