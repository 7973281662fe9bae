// Texture, Wrap and Material members.
#include "texture.h"

#include "frame.h"

// The base destructor runs next and releases any handle that is not 0, so clearing `lp` is what
// keeps this reference from being released twice.
Texture::~Texture()
{
    if (lp != 0)
        d3dRelease(lp);
    lp = 0;
}

int32_t Texture::SetDecalOrigin(int32_t X, int32_t Y) { return d3dSetDecalOrigin(lp, X, Y); }
// The array must hold two numbers; the size call below likewise needs two floats.
int32_t Texture::GetDecalOrigin(int32_t* lpOrigin) const { return d3dGetDecalOrigin(lp, lpOrigin); }
void Texture::setDecalScale(bool scale) { d3dSetDecalScale(lp, scale ? 1 : 0); }
bool Texture::DecalScale() const { return d3dGetDecalScale(lp) != 0; }
int32_t Texture::SetDecalSize(float X, float Y) { return d3dSetDecalSize(lp, X, Y); }
int32_t Texture::GetDecalSize(float* lpSize) const { return d3dGetDecalSize(lp, lpSize); }
void Texture::setDecalTransparency(bool transparent) { d3dSetDecalTransparency(lp, transparent ? 1 : 0); }
bool Texture::DecalTransparency() const { return d3dGetDecalTransparency(lp) != 0; }
void Texture::setDecalTransparentColor(uint32_t colour) { d3dSetDecalTranspColor(lp, colour); }
uint32_t Texture::DecalTransparentColor() const { return d3dGetDecalTranspColor(lp); }
void Texture::setColors(int32_t nColors) { d3dSetTextureColors(lp, nColors); }
int32_t Texture::Colors() const { return d3dGetTextureColors(lp); }
void Texture::setShades(int32_t nShades) { d3dSetTextureShades(lp, nShades); }
int32_t Texture::Shades() const { return d3dGetTextureShades(lp); }
// The handle from d3dClone is adopted without another reference. The pointer is never null: if the
// engine gives 0, the new object simply holds `lp` = 0.
std::shared_ptr<Texture> Texture::Clone() const { return adoptHandle<Texture>(d3dClone(lp, RmClass::Texture)); }
int32_t Texture::Width() const { return d3dGetTextureWidth(lp); }
int32_t Texture::Height() const { return d3dGetTextureHeight(lp); }
// The second argument is ignored by the engine call, which only checks that the handle is a
// texture.
int32_t Texture::GenerateMIPMap() { return d3dGenerateMIPMap(lp, 0); }

// Rows of 24-bit pixels are padded to a multiple of four bytes: width 5 needs 15 bytes and takes
// 16, width 4 needs 12 and stays at 12.
int32_t bytesPerLine24(int32_t width)
{
    const int32_t bytes = width * 24 / 8;
    return bytes % 4 == 0 ? bytes : bytes + 4 - bytes % 4;
}

// The result points into this Texture, to `image_` and through it to `buffer_`. It holds only
// until the next ImagePtr call or the end of the object, so use it before either.
const RmImage* Texture::ImagePtr(const QImage& picture)
{
    // Any depth or palette is turned into plain 24-bit colours on the way.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    const int32_t width = rgb.width(), height = rgb.height(), stride = bytesPerLine24(width);
    // Filling with 0 also sets the padding bytes, which the pixel loop does not write.
    buffer_.assign(static_cast<size_t>(height) * stride, 0);
    for (int32_t y = 0; y < height; ++y) {
        // Source and target rows differ in length, four bytes a pixel against three plus padding,
        // so each row is located separately.
        const auto* src = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        uint8_t* dst = buffer_.data() + static_cast<size_t>(y) * stride;
        for (int32_t x = 0; x < width; ++x) {
            // Blue goes first, so that the three bytes read as a little-endian number match the
            // masks set below.
            dst[x * 3] = static_cast<uint8_t>(qBlue(src[x]));
            dst[x * 3 + 1] = static_cast<uint8_t>(qGreen(src[x]));
            dst[x * 3 + 2] = static_cast<uint8_t>(qRed(src[x]));
        }
    }
    image_ = RmImage{};
    image_.width = width;
    image_.height = height;
    image_.aspectX = 1;
    image_.aspectY = 1;
    image_.depth = 24;
    image_.rgb = 1;
    image_.bytesPerLine = stride;
    // An empty picture gives size 0 and a null pixel pointer, so check for that before reading
    // pixels.
    image_.buffer1 = buffer_.empty() ? nullptr : buffer_.data();
    image_.redMask = 0x00FF0000;
    image_.greenMask = 0x0000FF00;
    image_.blueMask = 0x000000FF;
    image_.alphaMask = 0;
    return &image_;
}

int32_t Wrap::Apply(const D3drmObject& target, const D3drmObject* frameRef)
{
    // Only a null pointer means "no frame". A frame object whose `lp` is 0 still goes to the
    // relative call, which refuses it with 0.
    if (!frameRef)
        return d3dApply(lp, target.lp);
    return d3dApplyRelative(lp, frameRef->lp, target.lp);
}

std::shared_ptr<Wrap> Wrap::Clone() const { return adoptHandle<Wrap>(d3dClone(lp, RmClass::Wrap)); }

// The setters go through the engine calls, which also count the change; their results are dropped,
// so a failed call passes unnoticed.
void Material::setPower(float vPower) { d3dSetPower(lp, vPower); }
float Material::Power() const { return d3dGetPower(lp); }
void Material::setEmissive(uint32_t colour) { d3dSetEmissive(lp, colour); }
uint32_t Material::Emissive() const { return d3dGetEmissive(lp); }
void Material::setSpecular(uint32_t colour) { d3dSetSpecular(lp, colour); }
uint32_t Material::Specular() const { return d3dGetSpecular(lp); }
std::shared_ptr<Material> Material::Clone() const { return adoptHandle<Material>(d3dClone(lp, RmClass::Material)); }
