// Textures and cube textures made from image files on a real offscreen
// device: formats and pixels, the sizes they are made at, scaling filters,
// mip levels, block-compressed files, and refused input.
#include <gtest/gtest.h>

#include "platform/d3d9/device.h"
#include "platform/d3d9/format.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/image_decode.h"
#include "platform/d3dx9/texture_create.h"
#include "tests/platform/d3dx9/image_test_util.h"
#include "tests/platform/d3dx9/texture_test_util.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/offscreen_device.h"

namespace {

using d3dx9_test::Concat;
using d3dx9_test::SolidDxt1;
using d3d9::Format;
using d3d9::Ref;
using d3dx9::Filter;
using d3dx9::ImageInfo;
using d3dx9::Result;
using d3dx9::TextureLoad;
using testkit::MakeDdsFile;
using testkit::MakeImageFile;
using testkit::SolidBgra;
using texture_test::LevelPixels;
using texture_test::Solid;
using Kind = testkit::ImageFileKind;

// The file's first picture as 0xAARRGGBB values, taken straight from the decoder. Tests compare
// textures with this, so they check what texture creation does to decoded pixels and not whether
// the decoder itself is right.
std::vector<uint32_t> Decoded(const std::vector<uint8_t>& file)
{
    d3dx9::DecodedImage image;
    EXPECT_EQ(d3dx9::DecodeImage(file.data(), file.size(), &image), Result::Ok);
    std::vector<uint32_t> out;
    const auto& bgra = image.At(0, 0).bgra;
    for (size_t i = 0; i < bgra.size(); i += 4)
        out.push_back((uint32_t(bgra[i + 3]) << 24) | (uint32_t(bgra[i + 2]) << 16) | (uint32_t(bgra[i + 1]) << 8) |
                      bgra[i]);
    return out;
}

// Asks for one level and leaves width and height at their defaults. The default rounds up to
// powers of two, so a 6 x 5 file gives an 8 x 8 texture; a test that needs another size sets it
// afterwards.
TextureLoad FileSized(Filter filter = Filter::None)
{
    TextureLoad load;
    load.mipLevels = 1;
    load.filter = filter;
    return load;
}

// Load passes a file from memory through texture creation, while Desc and LevelPixels inspect the
// result. The device belongs to the fixture and so outlives the textures local to each test.
class TextureCreateTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dev_.Ok()) << dev_.Error(); }

    // Returns the result unchecked, so that tests can expect failures too. A reference may be
    // passed in again for a second load, and info is optional.
    Result Load(const std::vector<uint8_t>& file, const TextureLoad& load, Ref<d3d9::Texture>* out,
                ImageInfo* info = nullptr)
    {
        return d3dx9::CreateTextureFromFileInMemoryEx(device(), file.data(), file.size(), load, info, out->Out());
    }

    d3d9::SurfaceDesc Desc(d3d9::Texture* t, uint32_t level = 0)
    {
        d3d9::SurfaceDesc desc;
        EXPECT_EQ(t->GetLevelDesc(level, &desc), d3d9::Result::Ok);
        return desc;
    }

    d3d9::Device* device() const { return dev_.Device(); }

    testkit::OffscreenDevice dev_;
};

TEST_F(TextureCreateTest, EachFileKindKeepsItsFormatAndItsPixels)
{
    // Files without alpha get a format without alpha, and 24-bit files stay 24-bit instead of
    // being widened to four bytes.
    const struct {
        Kind kind;
        Format format;
    } cases[] = {
        {Kind::PngAlpha, Format::A8R8G8B8}, {Kind::PngOpaque, Format::X8R8G8B8}, {Kind::Jpeg, Format::X8R8G8B8},
        {Kind::Tga24, Format::R8G8B8},      {Kind::Tga32, Format::A8R8G8B8},     {Kind::Bmp24, Format::R8G8B8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // 8 x 4 is already a power of two each way, so the default size adds no border and the
        // pixels can be compared directly.
        const auto file = MakeImageFile(c.kind, 8, 4);
        Ref<d3d9::Texture> t;
        ImageInfo info;
        ASSERT_EQ(Load(file, FileSized(), &t, &info), Result::Ok);
        EXPECT_EQ(info.width, 8u);
        EXPECT_EQ(info.height, 4u);
        EXPECT_EQ(info.depth, 1u);
        EXPECT_EQ(info.mipLevels, 1u);
        EXPECT_EQ(info.format, c.format);
        EXPECT_EQ(t->GetLevelCount(), 1u);
        EXPECT_EQ(Desc(t.Get()).format, c.format);
        EXPECT_EQ(Desc(t.Get()).pool, d3d9::Pool::Managed);
        EXPECT_EQ(LevelPixels(t.Get(), 0), Decoded(file));
    }
}

TEST_F(TextureCreateTest, DefaultSizesRoundUpToPowersOfTwoAndUnfilteredPicturesSitTopLeft)
{
    const auto file = MakeImageFile(Kind::PngAlpha, 6, 5);
    Ref<d3d9::Texture> t;
    ImageInfo info;
    ASSERT_EQ(Load(file, FileSized(), &t, &info), Result::Ok);
    EXPECT_EQ(info.width, 6u); // the file's figures, not the texture's
    EXPECT_EQ(Desc(t.Get()).width, 8u);
    EXPECT_EQ(Desc(t.Get()).height, 8u);
    const auto pixels = LevelPixels(t.Get(), 0);
    const auto source = Decoded(file);
    // The picture keeps its scale and the border is filled with zero. Texture pixel (5, 4), index
    // 37, is source pixel 4 * 6 + 5 = 29, while (6, 4) lies outside the picture and is 0.
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            EXPECT_EQ(pixels[y * 8 + x], x < 6 && y < 5 ? source[y * 6 + x] : 0u) << x << "," << y;
}

TEST_F(TextureCreateTest, PointFilterTakesTheNearestPixelAtAnAskedSize)
{
    const auto file = MakeImageFile(Kind::PngAlpha, 20, 12);
    TextureLoad load = FileSized(Filter::Point);
    // The width grows from 20 to 32 while the height shrinks from 12 to 8, so one load covers
    // enlarging and reducing.
    load.width = 32;
    load.height = 8;
    Ref<d3d9::Texture> t;
    ASSERT_EQ(Load(file, load, &t), Result::Ok);
    const auto pixels = LevelPixels(t.Get(), 0);
    const auto source = Decoded(file);
    ASSERT_EQ(pixels.size(), 32u * 8u);
    // Each target pixel's centre is mapped to the source and rounded down, in integers. Column 31
    // gives 63 * 20 / 64 = 19, the last source column, and row 7 gives 15 * 12 / 16 = 11, the last
    // row, so the index stays in range.
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 32; ++x)
            EXPECT_EQ(pixels[y * 32 + x], source[((2 * y + 1) * 12 / 16) * 20 + (2 * x + 1) * 20 / 64]);
}

TEST_F(TextureCreateTest, BoxFilterAveragesAndMissingMipLevelsAreAveragedToo)
{
    // Four 2 x 2 quadrants of one colour each, with one odd pixel.
    std::vector<uint8_t> data;
    const uint32_t quadrant[4] = {0xFF000000, 0xFFFFFFFF, 0x80FF0000, 0x000000FF};
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 4; ++x) {
            // The one pixel with 04 in each colour channel averages with three black ones to 4 / 4
            // = 1. A filter that picked one pixel instead of averaging would give 4 or 0.
            const uint32_t c = (x == 0 && y == 0) ? 0xFF040404 : quadrant[(y / 2) * 2 + x / 2];
            const auto bytes = SolidBgra(1, c);
            data.insert(data.end(), bytes.begin(), bytes.end());
        }
    const auto file = MakeDdsFile(4, 4, 0, false, "", data);

    TextureLoad half = FileSized(Filter::Box);
    // Each target pixel covers one quadrant exactly, so the other three colours come through
    // unchanged.
    half.width = half.height = 2;
    Ref<d3d9::Texture> t;
    ASSERT_EQ(Load(file, half, &t), Result::Ok);
    EXPECT_EQ(LevelPixels(t.Get(), 0), (std::vector<uint32_t>{0xFF010101, 0xFFFFFFFF, 0x80FF0000, 0x000000FF}));

    // The level count keeps its default here, which gives the full chain: 4 x 4, 2 x 2 and 1 x 1.
    TextureLoad chain;
    // The filter applies to fitting the picture to the texture. Even with None, levels the file
    // lacks are averaged from the level above.
    chain.filter = Filter::None;
    ASSERT_EQ(Load(file, chain, &t), Result::Ok);
    ASSERT_EQ(t->GetLevelCount(), 3u);
    // Level 1 equals the box-filtered half size. In the next step alpha does not weight the
    // colours: the fully transparent blue still counts in full, giving (1 + 255 + 0 + 255) / 4,
    // rounded to 128.
    EXPECT_EQ(LevelPixels(t.Get(), 1), (std::vector<uint32_t>{0xFF010101, 0xFFFFFFFF, 0x80FF0000, 0x000000FF}));
    // (255 + 255 + 128 + 0) / 4 rounds to 160; red (1 + 255 + 255 + 0) / 4 to 128.
    EXPECT_EQ(LevelPixels(t.Get(), 2), (std::vector<uint32_t>{0xA0804080}));
}

TEST_F(TextureCreateTest, MipLevelsAFileHoldsAreTakenAsTheyAre)
{
    // The pixel counts 16, 4 and 1 are the levels of a 4 x 4 chain. Each has its own colour, so a
    // level averaged from the red one above it would be noticed.
    const auto data = Concat({SolidBgra(16, 0xFFFF0000), SolidBgra(4, 0xFF00FF00), SolidBgra(1, 0xFF0000FF)});
    const auto file = MakeDdsFile(4, 4, 3, false, "", data);
    TextureLoad load;
    Ref<d3d9::Texture> t;
    ImageInfo info;
    ASSERT_EQ(Load(file, load, &t, &info), Result::Ok);
    EXPECT_EQ(info.mipLevels, 3u);
    ASSERT_EQ(t->GetLevelCount(), 3u);
    EXPECT_EQ(LevelPixels(t.Get(), 0), Solid(4, 4, 0xFFFF0000));
    EXPECT_EQ(LevelPixels(t.Get(), 1), Solid(2, 2, 0xFF00FF00));
    EXPECT_EQ(LevelPixels(t.Get(), 2), Solid(1, 1, 0xFF0000FF));

    // Made at another size, the levels come from the scaled picture.
    load.width = load.height = 8;
    load.filter = Filter::Point;
    ASSERT_EQ(Load(file, load, &t), Result::Ok);
    // 8 x 8 needs four levels: 8, 4, 2 and 1. Level 1 has the size of the file's red picture but
    // is made from the enlarged one, and the file's green level must not turn up.
    ASSERT_EQ(t->GetLevelCount(), 4u);
    EXPECT_EQ(LevelPixels(t.Get(), 1), Solid(4, 4, 0xFFFF0000));
}

TEST_F(TextureCreateTest, BlocksGoUpAsTheyAreAtTheFilesSizeAndAreDecodedWhenScaled)
{
    const auto blocks = Concat({SolidDxt1(0xF800), SolidDxt1(0x001F), SolidDxt1(0x07E0)});
    const auto file = MakeDdsFile(12, 4, 0, false, "DXT1", blocks);

    // Asking for exactly 12 x 4 avoids the rounding to 16, and only then can the blocks be kept.
    TextureLoad asIs = FileSized();
    asIs.width = 12;
    asIs.height = 4;
    Ref<d3d9::Texture> t;
    ASSERT_EQ(Load(file, asIs, &t), Result::Ok);
    EXPECT_EQ(Desc(t.Get()).format, Format::Dxt1);
    d3d9::LockedRect locked;
    ASSERT_EQ(t->LockRect(0, &locked, nullptr, d3d9::kLockReadOnly), d3d9::Result::Ok);
    // Three blocks of 8 bytes make 24 bytes. They form a single row of blocks, so the row pitch
    // does not enter into the comparison.
    EXPECT_EQ(std::vector<uint8_t>(static_cast<uint8_t*>(locked.bits), static_cast<uint8_t*>(locked.bits) + 24),
              blocks);
    // The lock is released before the reference is reused for the next texture.
    t->UnlockRect(0);

    // The default size is 16 wide: no encoder makes blocks, so the texture
    // holds the decoded picture.
    ASSERT_EQ(Load(file, FileSized(), &t), Result::Ok);
    EXPECT_EQ(Desc(t.Get()).format, Format::A8R8G8B8);
    EXPECT_EQ(Desc(t.Get()).width, 16u);
    const auto pixels = LevelPixels(t.Get(), 0);
    // One colour for each block of four columns. The last entry is zero for columns 12 to 15,
    // which lie beyond the 12-pixel picture.
    const uint32_t colours[4] = {0xFFFF0000, 0xFF0000FF, 0xFF00FF00, 0};
    for (uint32_t y = 0; y < 4; ++y)
        for (uint32_t x = 0; x < 16; ++x)
            EXPECT_EQ(pixels[y * 16 + x], colours[x / 4]) << x << "," << y;
}

TEST_F(TextureCreateTest, CubeFilesMakeCubeTexturesWithAFullChain)
{
    // Six different colours reveal faces stored in the wrong order, and the last one also checks
    // that alpha survives.
    const uint32_t faces[6] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFF00FFFF, 0x80FFFFFF};
    std::vector<uint8_t> data;
    for (uint32_t c : faces) {
        const auto face = SolidBgra(16, c);
        data.insert(data.end(), face.begin(), face.end());
    }
    const auto file = MakeDdsFile(4, 4, 0, true, "", data);
    Ref<d3d9::CubeTexture> cube;
    ASSERT_EQ(d3dx9::CreateCubeTextureFromFileInMemory(device(), file.data(), file.size(), cube.Out()), Result::Ok);
    EXPECT_EQ(cube->GetType(), d3d9::ResourceType::CubeTexture);
    // The file holds one level for each face, and the two smaller ones are generated.
    ASSERT_EQ(cube->GetLevelCount(), 3u);
    for (uint32_t face = 0; face < 6; ++face) {
        for (uint32_t level = 0; level < 3; ++level) {
            Ref<d3d9::Surface> s;
            ASSERT_EQ(cube->GetCubeMapSurface(d3d9::CubeFace(face), level, s.Out()), d3d9::Result::Ok);
            // The side halves with each level: 4, 2, 1. Averaging a single colour leaves it
            // unchanged, so each level is compared with its face's colour.
            const uint32_t side = 4 >> level;
            EXPECT_EQ(texture_test::SurfacePixels(nullptr, s.Get()), Solid(side, side, faces[face]))
                << face << "/" << level;
        }
    }

    // A flat texture takes the first face; a cube needs a cube file.
    Ref<d3d9::Texture> flat;
    ASSERT_EQ(Load(file, FileSized(), &flat), Result::Ok);
    EXPECT_EQ(LevelPixels(flat.Get(), 0), Solid(4, 4, faces[0]));
    const auto png = MakeImageFile(Kind::PngAlpha, 4, 4);
    // The reference still holds the cube made above. The refused call must leave it empty, not
    // holding the old texture.
    EXPECT_EQ(d3dx9::CreateCubeTextureFromFileInMemory(device(), png.data(), png.size(), cube.Out()),
              Result::InvalidData);
    EXPECT_FALSE(cube);
}

TEST_F(TextureCreateTest, BadInputIsRefusedWithoutATexture)
{
    Ref<d3d9::Texture> t;
    ImageInfo info;
    const std::vector<uint8_t> garbage(64, 0x5A);
    EXPECT_EQ(Load(garbage, FileSized(), &t, &info), Result::InvalidData);
    EXPECT_FALSE(t);
    // When the file is not recognised, the description reads as zero.
    EXPECT_EQ(info.width, 0u);

    // Half a PNG still starts with a valid header. Any failure code is accepted for it, as long as
    // no texture comes out.
    auto png = MakeImageFile(Kind::PngAlpha, 16, 16);
    png.resize(png.size() / 2);
    EXPECT_NE(Load(png, FileSized(), &t, &info), Result::Ok);
    EXPECT_FALSE(t);

    // Without a device the file is still described.
    const auto whole = MakeImageFile(Kind::PngAlpha, 16, 8);
    // The call fails for want of a device, yet info must be filled in, so the file has to be
    // examined before the call gives up.
    EXPECT_EQ(d3dx9::CreateTextureFromFileInMemoryEx(nullptr, whole.data(), whole.size(), FileSized(), &info,
                                                     t.Out()),
              Result::InvalidCall);
    EXPECT_EQ(info.width, 16u);
    EXPECT_EQ(info.height, 8u);
    // A length of zero counts as a wrong call, not as bad file data.
    EXPECT_EQ(d3dx9::CreateTextureFromFileInMemoryEx(device(), whole.data(), 0, FileSized(), &info, t.Out()),
              Result::InvalidCall);
}

TEST_F(TextureCreateTest, RequestsAreAdjustedToWhatTheDeviceTakes)
{
    // Both the default marker and zero ask for a default size, which is 256. The full chain from
    // 256 down to 1 has nine levels.
    uint32_t w = d3dx9::kDefault, h = 0, levels = d3dx9::kDefault;
    Format format = Format::Unknown;
    ASSERT_EQ(d3dx9::CheckTextureRequirements(device(), &w, &h, &levels, 0, &format), Result::Ok);
    EXPECT_EQ(w, 256u);
    EXPECT_EQ(h, 256u);
    EXPECT_EQ(levels, 9u);
    EXPECT_EQ(format, Format::A8R8G8B8);

    d3d9::Caps caps;
    ASSERT_EQ(device()->GetDeviceCaps(&caps), d3d9::Result::Ok);
    // Twice the limit must be cut down to the limit, and 40 levels to the length of the full chain
    // for the adjusted size. The supported format stays as asked.
    w = caps.maxTextureWidth * 2;
    h = 8;
    levels = 40;
    format = Format::R5G6B5;
    ASSERT_EQ(d3dx9::CheckTextureRequirements(device(), &w, &h, &levels, 0, &format), Result::Ok);
    EXPECT_EQ(w, caps.maxTextureWidth);
    EXPECT_EQ(levels, d3d9::FullChainLevels(w, 8));
    EXPECT_EQ(format, Format::R5G6B5);
    // A block format cannot be a render target, so the request is changed to A8R8G8B8 instead of
    // being refused.
    format = Format::Dxt5;
    ASSERT_EQ(d3dx9::CheckTextureRequirements(device(), &w, &h, &levels, d3d9::kUsageRenderTarget, &format),
              Result::Ok);
    EXPECT_EQ(format, Format::A8R8G8B8);

    Ref<d3d9::Texture> t;
    // A width of 24 is kept: making an empty texture does not round to powers of two as the
    // default file size does.
    ASSERT_EQ(d3dx9::CreateTexture(device(), 24, 8, 1, d3d9::kUsageDynamic, Format::R5G6B5, d3d9::Pool::Default,
                                   t.Out()),
              Result::Ok);
    EXPECT_EQ(Desc(t.Get()).width, 24u);
    EXPECT_EQ(Desc(t.Get()).format, Format::R5G6B5);
    // The reference holds the texture made above and must be empty after the failed call.
    EXPECT_EQ(d3dx9::CreateTexture(nullptr, 8, 8, 1, 0, Format::A8R8G8B8, d3d9::Pool::Managed, t.Out()),
              Result::InvalidCall);
    EXPECT_FALSE(t);
}

} // namespace
