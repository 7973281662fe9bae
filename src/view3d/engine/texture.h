// The look of a surface: Texture (made from a picture whose pixels the engine copies),
// Wrap (texture coordinates by projection) and Material (specular power, emissive colour).
#pragma once

#include "rmobject.h"

#include <QImage>
#include <vector>

class Frame;

class Texture : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Texture"); }
    // The engine handle goes first, the pixel buffer after it.
    ~Texture() override;

    int32_t SetDecalOrigin(int32_t X, int32_t Y);
    int32_t GetDecalOrigin(int32_t* lpOrigin) const;
    void setDecalScale(bool scale);
    bool DecalScale() const;
    int32_t SetDecalSize(float X, float Y);
    int32_t GetDecalSize(float* lpSize) const;
    void setDecalTransparency(bool transparent);
    bool DecalTransparency() const;
    void setDecalTransparentColor(uint32_t colour);
    uint32_t DecalTransparentColor() const;
    void setColors(int32_t nColors);
    int32_t Colors() const;
    void setShades(int32_t nShades);
    int32_t Shades() const;
    std::shared_ptr<Texture> Clone() const;
    int32_t Width() const;
    int32_t Height() const;
    int32_t GenerateMIPMap();
    // Fills the pixel buffer (24-bit blue, green, red rows from the top, each row padded
    // to a multiple of 4 bytes) and the image record that points at it.
    const RmImage* ImagePtr(const QImage& picture);

    const std::vector<uint8_t>& pixelBuffer() const { return buffer_; }

private:
    std::vector<uint8_t> buffer_;
    RmImage image_;
};

class Wrap : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Wrap"); }

    // Sets texture coordinates on `target` (the scene passes a mesh builder).
    int32_t Apply(const D3drmObject& target, const D3drmObject* frameRef = nullptr);
    std::shared_ptr<Wrap> Clone() const;
};

class Material : public D3drmObject {
public:
    QString typeName() const override { return QStringLiteral("Material"); }

    void setPower(float vPower);
    float Power() const;
    void setEmissive(uint32_t colour);
    uint32_t Emissive() const;
    void setSpecular(uint32_t colour);
    uint32_t Specular() const;
    std::shared_ptr<Material> Clone() const;
};

// Bytes of one 24-bit row of `width` pixels, rounded up to a multiple of 4.
int32_t bytesPerLine24(int32_t width);
