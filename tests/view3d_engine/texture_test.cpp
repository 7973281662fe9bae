// Colour packing, the image record a texture is made from, and the engine's own copy of
// the pixels.
#include "engine_fixtures.h"

#include "view3d/engine/core/objects.h"
#include "view3d/engine/core/rmmath.h"
#include "view3d/engine/texture.h"

// Each 0..1 channel is clamped, scaled by 255 and rounded to nearest, then packed as 0xAARRGGBB.
// Alpha 0.6 gives 153 (0x99), 0.5 gives 127.5 and so 0x80, and 0.99 gives 252.45 and so 0xFC.
TEST(Colours, PackingAndChannels)
{
    // The d3dVBColorA rows take a colour with red lowest, so red and blue trade places: in
    // 0x00336699 the low byte 0x99 becomes the red of 0xFF996633.
    struct Case {
        const char* name;
        uint32_t packed, expected;
    } cases[] = {
        {"opaque red", D3DRMCreateColorRGB(1, 0, 0), 0xFFFF0000u},
        {"white with no alpha (the background)", D3DRMCreateColorRGBA(1, 1, 1, 0), 0x00FFFFFFu},
        {"transparent blue", D3DRMCreateColorRGBA(0, 0, 1, 0.6f), 0x990000FFu},
        {"wood colour from its swatch", D3DRMCreateColorRGBA(1.0f, 194 / 255.0f, 94 / 255.0f, 1), 0xFFFFC25Eu},
        {"out of range is clamped", D3DRMCreateColorRGBA(2, -1, 0.5f, 1), 0xFFFF0080u},
        {"colour with red in the low byte", d3dVBColorA(0x00336699, 1.0f), 0xFF996633u},
        {"colour table entry at 0.99", d3dVBColorA(0x0000FF, 0.99f), 0xFCFF0000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.packed, c.expected);
    }
    EXPECT_FLOAT_EQ(D3DRMColorGetRed(0xFF336699u), 0x33 / 255.0f);
    EXPECT_FLOAT_EQ(D3DRMColorGetGreen(0xFF336699u), 0x66 / 255.0f);
    EXPECT_FLOAT_EQ(D3DRMColorGetBlue(0xFF336699u), 0x99 / 255.0f);
}

TEST(Texture, BytesPerLineRoundUpToFour)
{
    // Three bytes per pixel, padded to a multiple of 4: width 1 needs 3 and takes 4, width 5 needs
    // 15 and takes 16, while width 4 fills its 12 exactly.
    const std::pair<int, int> cases[] = {{1, 4}, {4, 12}, {5, 16}, {64, 192}, {256, 768}};
    for (auto [width, bytes] : cases) {
        SCOPED_TRACE(width);
        EXPECT_EQ(bytesPerLine24(width), bytes);
    }
}

TEST(Texture, ImageRecordHoldsTopRowFirstInBlueGreenRed)
{
    LiveObjectGuard guard;
    // An odd width makes the row padding visible: two rows of 15 bytes padded to 16 give the 32
    // bytes expected below.
    QImage picture(5, 2, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setPixel(0, 0, qRgb(10, 20, 30));
    picture.setPixel(4, 1, qRgb(40, 50, 60));
    Texture texture;
    const RmImage* record = texture.ImagePtr(picture);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->width, 5);
    EXPECT_EQ(record->height, 2);
    EXPECT_EQ(record->depth, 24);
    EXPECT_EQ(record->rgb, 1);
    EXPECT_EQ(record->bytesPerLine, 16);
    EXPECT_EQ(record->redMask, 0x00FF0000u);
    EXPECT_EQ(record->blueMask, 0x000000FFu);
    const auto& bytes = texture.pixelBuffer();
    ASSERT_EQ(bytes.size(), 32u);
    // The record points into the texture's buffer rather than holding pixels, so a later ImagePtr
    // call on the same texture changes what it refers to.
    EXPECT_EQ(record->buffer1, bytes.data());
    EXPECT_EQ(bytes[0], 30) << "blue of the top-left pixel first";
    EXPECT_EQ(bytes[1], 20);
    EXPECT_EQ(bytes[2], 10);
    // The second row starts at byte 16, after the padding, and its pixel 4 at 4 * 3 = 12, where
    // blue comes first.
    EXPECT_EQ(bytes[16 + 12], 60);

    QImage big(64, 64, QImage::Format_Indexed8);
    big.setColorCount(1);
    big.setColor(0, qRgb(1, 2, 3));
    big.fill(0);
    // One byte per pixel in the source still becomes three: 64 * 3 = 192 per line, times 64 lines.
    EXPECT_EQ(texture.ImagePtr(big)->bytesPerLine * 64, 12288);
    EXPECT_EQ(texture.pixelBuffer()[0], 3) << "a palette picture arrives as plain colours";
}

TEST(Texture, TheEngineKeepsItsOwnCopyOfThePixels)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(qRgb(200, 100, 50));
    auto texture = d3d.CreateTexture(picture);
    ASSERT_NE(texture->lp, 0);
    EXPECT_EQ(texture->Width(), 4);
    // Overwrite the buffer the record points at: the engine must not see it.
    texture->ImagePtr(QImage(1, 1, QImage::Format_RGB32));
    const auto* engineSide = rmcore::lookupAs<rmcore::TextureObj>(texture->lp);
    ASSERT_TRUE(engineSide);
    // Pixel (3, 3) lies outside the 1 x 1 picture just written, so it can be right only if the
    // engine kept the 4 x 4 pixels.
    EXPECT_EQ(engineSide->image.pixel(3, 3), qRgb(200, 100, 50));
}

TEST(Texture, APictureWithNoPixelsGivesNoTexture)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    // A null QImage still yields a Texture object that can be queried; its zero handle is what
    // tells the caller there is no engine texture.
    auto texture = d3d.CreateTexture(QImage());
    EXPECT_EQ(texture->lp, 0);
    EXPECT_TRUE(texture->pixelBuffer().empty());
}

TEST(Wrap, ChromeKeepsTheCoordinatesTheSceneSetAndFlatProjects)
{
    LiveObjectGuard guard;
    Direct3DRM d3d;
    auto b = makeBox(d3d, 1, 0, 0, 0);
    b->SetTextureCoordinates(0, 0.25f, 0.75f);
    auto chrome = d3d.CreateWrap(RmCode::WrapChrome, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, -1, 1, -1);
    EXPECT_NE(chrome->Apply(*b), 0);
    float uv[2];
    // Exact comparison is meant here: both values are exact in a float, and chrome must leave them
    // untouched.
    b->GetTextureCoordinates(0, uv);
    EXPECT_EQ(uv[0], 0.25f);
    EXPECT_EQ(uv[1], 0.75f);
    auto flat = d3d.CreateWrap(RmCode::WrapFlat, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1);
    EXPECT_NE(flat->Apply(*b), 0);
    b->GetTextureCoordinates(0, uv); // vertex 0 is (1, 1, -1)
    EXPECT_FLOAT_EQ(uv[0], 1);
    EXPECT_FLOAT_EQ(uv[1], 1);
}
