// Light, Shadow and Pick members, one engine call each (two for SetAttenuation and SetSpot).
#include "light.h"

#include "frame.h"

// Passes light settings straight to the engine and keeps no copy, so each getter asks the engine
// again. Objects that come back as handles are wrapped by adoptHandle when their class is fixed,
// and by ObjectFromHandle when it is not. The Pick readers choose between two families of engine
// calls by IsRayPick, which therefore has to be set to match the handle before the first read.
void Light::setColor(uint32_t colour) { d3dSetColorLT(lp, colour); }
uint32_t Light::Color() const { return d3dGetColorLT(lp); }
void Light::setStyle(int32_t cLightType) { d3dSetType(lp, cLightType); }
int32_t Light::Style() const { return d3dGetType(lp); }
void Light::setUmbra(float vAngle) { d3dSetUmbra(lp, vAngle); }
float Light::Umbra() const { return d3dGetUmbra(lp); }
void Light::setPenumbra(float vAngle) { d3dSetPenumbra(lp, vAngle); }
float Light::Penumbra() const { return d3dGetPenumbra(lp); }
void Light::setRange(float range) { d3dSetRange(lp, range); }
float Light::Range() const { return d3dGetRange(lp); }
void Light::setConstantAtt(float vAtt) { d3dSetConstantAtt(lp, vAtt); }
float Light::ConstantAtt() const { return d3dGetConstantAtt(lp); }
void Light::setLinearAtt(float vAtt) { d3dSetLinearAtt(lp, vAtt); }
float Light::LinearAtt() const { return d3dGetLinearAtt(lp); }
void Light::setQuadraticAtt(float vAtt) { d3dSetQuadraticAtt(lp, vAtt); }
float Light::QuadraticAtt() const { return d3dGetQuadraticAtt(lp); }

void Light::SetAttenuation(float vConstant, float vLinear, float vQuadratic)
{
    // The three factors go over one by one, so the engine briefly holds a mix of old and new
    // values.
    d3dSetConstantAtt(lp, vConstant);
    d3dSetLinearAtt(lp, vLinear);
    d3dSetQuadraticAtt(lp, vQuadratic);
}

void Light::SetSpot(float vUmbra, float vPenumbra)
{
    d3dSetUmbra(lp, vUmbra);
    d3dSetPenumbra(lp, vPenumbra);
}

std::shared_ptr<Frame> Light::EnableFrame() const { return adoptHandle<Frame>(d3dGetEnableFrame(lp)); }
void Light::setEnableFrame(const Frame& fm) { d3dSetEnableFrame(lp, fm.lp); }
std::shared_ptr<Light> Light::Clone() const { return adoptHandle<Light>(d3dClone(lp, RmClass::Light)); }

std::shared_ptr<Shadow> Shadow::Clone() const { return adoptHandle<Shadow>(d3dClone(lp, RmClass::Shadow)); }

void Pick::PickedFaceInfo(int16_t iPick, RmPickDesc* lpDesc) const
{
    // Both families take the same index and description buffer; just the kind of pick behind lp
    // differs.
    if (IsRayPick)
        d3dRayPickedFaceInfo(lp, iPick, lpDesc);
    else
        d3dPickedFaceInfo(lp, iPick, lpDesc);
}

std::shared_ptr<D3drmObject> Pick::PickedObject(int16_t iPick) const
{
    // The index is 16 bits wide here but 32 bits in PickedCount and PickedFrame, so a loop over
    // the count can pass entries up to 32767.
    return ObjectFromHandle(IsRayPick ? d3dRayPickedObject(lp, iPick) : d3dPickedObject(lp, iPick));
}

int32_t Pick::PickedCount() const { return IsRayPick ? d3dRayPickedCount(lp) : d3dPickedCount(lp); }

std::shared_ptr<Frame> Pick::PickedFrame(int32_t iPick) const
{
    // The entry's frame is always wrapped as a Frame, unlike the picked visual, whose class
    // varies.
    return adoptHandle<Frame>(IsRayPick ? d3dRayPickedFrame(lp, iPick) : d3dPickedFrame(lp, iPick));
}
