// Interpolator members: one engine call each, apart from the mode kept in 16 bits, the
// options Interpolate passes and the message when the interpolated object is of another kind.
#include "interpolator.h"

#include "frame.h"
#include "light.h"
#include "mesh.h"
#include "texture.h"

#include "platform/prompts.h"

// Drives an engine interpolator through the inherited handle, while mode, closed state, vertex
// colour switch and Flags stay in this object. Those settings travel to the engine when
// Interpolate packs them into one options word, so changing one does nothing by itself. The typed
// getters share one helper that wraps the returned handle and reports a zero one through ErrorBox.
// The mode is range checked before it is narrowed: 65537 is refused and the old mode kept, where a
// bare cast would give 1.
bool Interpolator::setMode(int32_t InterpolationMode)
{
    if (InterpolationMode < INT16_MIN || InterpolationMode > INT16_MAX)
        return false;
    mode_ = static_cast<int16_t>(InterpolationMode);
    return true;
}

namespace {
template <typename T>
std::shared_ptr<T> interpolated(const Interpolator& i, int32_t handle, const char* className)
{
    // The message depends on the raw handle, not on the wrapped object, and the result is returned
    // to the caller even after the message was shown.
    auto object = adoptHandle<T>(handle);
    if (handle == 0)
        i.ErrorBox(QString::fromLatin1(className));
    return object;
}
} // namespace

std::shared_ptr<::Mesh> Interpolator::Mesh() const { return interpolated<::Mesh>(*this, d3dInterpolatorGetMesh(lp), "Mesh"); }
std::shared_ptr<::Material> Interpolator::Material() const
{
    return interpolated<::Material>(*this, d3dInterpolatorGetMaterial(lp), "Material");
}
std::shared_ptr<::Texture> Interpolator::Texture() const
{
    return interpolated<::Texture>(*this, d3dInterpolatorGetTexture(lp), "Texture");
}
std::shared_ptr<::Light> Interpolator::Light() const { return interpolated<::Light>(*this, d3dInterpolatorGetLight(lp), "Light"); }
std::shared_ptr<::Frame> Interpolator::Frame() const { return interpolated<::Frame>(*this, d3dInterpolatorGetFrame(lp), "Frame"); }
void Interpolator::setIndex(float NewIndex) { d3dSetIndex(lp, NewIndex); }
float Interpolator::Index() const { return d3dGetIndex(lp); }
bool Interpolator::Attach(const D3drmObject& o) { return Attach(o.lp); }
bool Interpolator::Attach(int32_t handle) { return d3dAttachObject(lp, handle) != 0; }
bool Interpolator::Detach(const D3drmObject& o) { return Detach(o.lp); }
bool Interpolator::Detach(int32_t handle) { return d3dDetachObject(lp, handle) != 0; }
int32_t Interpolator::AttachedCount() const { return d3dGetAttachedCount(lp); }
// The class of an attached object is not known beforehand, so ObjectFromHandle is used here
// instead of adoptHandle with a fixed type.
std::shared_ptr<D3drmObject> Interpolator::AttachedObject(int32_t i) const { return ObjectFromHandle(d3dGetAttachedObject(lp, i)); }

int32_t Interpolator::interpolationOptions() const
{
    // Closed 2 or open 1; linear 4, spline 8, nearest 256; vertex colours 64.
    int32_t options = closed_ ? 2 : 1;
    // A mode outside 0 to 2 passes setMode but adds no bit here. Open, spline and vertex colours
    // give 1 + 8 + 64 = 73; the defaults give 2 + 4 = 6.
    options |= mode_ == 0 ? 4 : mode_ == 1 ? 8 : mode_ == 2 ? 256 : 0;
    if (vertexColor_)
        options |= 64;
    // Flags can add bits but never clear one: with closed_ true and Flags 1, both the open and the
    // closed bit are set.
    return options | Flags;
}

void Interpolator::Interpolate(float NewIndex, const D3drmObject* D3drmObj)
{
    d3dInterpolate(lp, NewIndex, lpOf(D3drmObj), interpolationOptions());
}

std::shared_ptr<Interpolator> Interpolator::Clone() const
{
    // adoptHandle receives the new handle alone, so this object's mode, closed state, vertex
    // colours and Flags are not handed to the clone.
    return adoptHandle<Interpolator>(d3dClone(lp, RmClass::Interpolator));
}

void Interpolator::ErrorBox(const QString& Method) const
{
    prompts().message(QStringLiteral("Interpolaterの種類が一致しません。"), QStringLiteral("Interpolator.") + Method);
}

void Interpolator::setBackColor(uint32_t c) { d3dInterpolatorSetBackColor(lp, c); }
void Interpolator::setFogColor(uint32_t c) { d3dInterpolatorSetFogColor(lp, c); }
bool Interpolator::SetFogParams(float s, float e, float d) { return d3dInterpolatorSetFogParams(lp, s, e, d) != 0; }
void Interpolator::setFront(float z) { d3dInterpolatorSetFront(lp, z); }
void Interpolator::setBack(float z) { d3dInterpolatorSetBack(lp, z); }
void Interpolator::setField(float h) { d3dInterpolatorSetField(lp, h); }
bool Interpolator::SetPlane(float a, float b, float c, float d) { return d3dInterpolatorSetPlane(lp, a, b, c, d) != 0; }
