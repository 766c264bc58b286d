// Textures and surfaces saved to files, read back with the decoders.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/d3d9/device.h"
#include "platform/d3d9/surface.h"
#include "platform/d3d9/texture.h"
#include "platform/d3dx9/image_decode.h"
#include "platform/d3dx9/render_to_surface.h"
#include "platform/d3dx9/save_texture.h"
#include "platform/d3dx9/texture_create.h"
#include "tests/platform/d3dx9/texture_test_util.h"
#include "tests/support/full_device.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/offscreen_device.h"
#include "tests/support/temp_dir.h"

namespace {

using d3d9::Format;
using d3d9::Ref;
using d3dx9::FileFormat;
using d3dx9::Result;
using texture_test::Solid;

// Each test gets its own device and scratch directory. Members are destroyed in reverse order, so
// the directory goes first and the device last, after the references local to a test body have
// already been dropped.
class SaveTextureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so the tests use d_ without
        // checking it.
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        d_ = dev_.Device();
    }

    // Makes a one-level texture at the default size. EXPECT is used because ASSERT cannot return
    // from a function that has a value, so callers test the returned reference before using it.
    Ref<d3d9::Texture> FromFile(const std::vector<uint8_t>& file)
    {
        Ref<d3d9::Texture> t;
        d3dx9::TextureLoad load;
        load.mipLevels = 1;
        EXPECT_EQ(d3dx9::CreateTextureFromFileInMemoryEx(d_, file.data(), file.size(), load, nullptr, t.Out()),
                  Result::Ok);
        return t;
    }

    // The saved file's kind and its pixels as 0xAARRGGBB.
    std::vector<uint32_t> ReadBack(const std::string& name, FileFormat* kind)
    {
        // Binary mode matters: text mode may translate bytes on some platforms and spoil the image
        // data. A file that cannot be opened gives an empty vector, which then goes to the
        // decoder.
        std::ifstream in(dir_.Join(name), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        d3dx9::DecodedImage image;
        EXPECT_EQ(d3dx9::DecodeImage(bytes.data(), bytes.size(), &image), Result::Ok) << name;
        // With no picture to read, kind is left untouched, which is why callers initialise it
        // before the call.
        if (image.surfaces.empty())
            return {};
        *kind = image.info.fileFormat;
        std::vector<uint32_t> out;
        const auto& bgra = image.At(0, 0).bgra;
        // Four bytes in B, G, R, A order become one value: 00 00 FF FF turns into 0xFFFF0000,
        // opaque red.
        for (size_t i = 0; i < bgra.size(); i += 4)
            out.push_back((uint32_t(bgra[i + 3]) << 24) | (uint32_t(bgra[i + 2]) << 16) |
                          (uint32_t(bgra[i + 1]) << 8) | bgra[i]);
        return out;
    }

    testkit::OffscreenDevice dev_;
    d3d9::Device* d_ = nullptr;
    testkit::TempDir dir_;
};

TEST_F(SaveTextureTest, FormatNamesPickTheFileKind)
{
    // Case is ignored, and a name that is not recognised falls back to Png. That covers "jpeg" as
    // well: only the three-letter "jpg" selects Jpg.
    const struct {
        const char* name;
        FileFormat format;
    } cases[] = {{"png", FileFormat::Png}, {"PnG", FileFormat::Png}, {"gif", FileFormat::Png},
                 {"", FileFormat::Png},    {"TGA", FileFormat::Tga}, {"jpg", FileFormat::Jpg},
                 {"Dds", FileFormat::Dds}, {"bmp", FileFormat::Bmp}, {"jpeg", FileFormat::Png}};
    for (const auto& c : cases)
        EXPECT_EQ(d3dx9::SaveFormatFromName(c.name), c.format) << c.name;
}

TEST_F(SaveTextureTest, EachLosslessKindKeepsThePixels)
{
    // Both sides are powers of two, so the texture has the picture's size and gets no padding.
    const auto file = testkit::MakeImageFile(testkit::ImageFileKind::PngAlpha, 8, 4);
    Ref<d3d9::Texture> t = FromFile(file);
    ASSERT_TRUE(t);
    const auto expected = texture_test::LevelPixels(t.Get(), 0);
    // Jpg is left out because its compression changes pixel values, so an exact comparison would
    // not hold.
    for (FileFormat format : {FileFormat::Png, FileFormat::Tga, FileFormat::Bmp, FileFormat::Dds}) {
        SCOPED_TRACE(int(format));
        // The name has no extension, so the kind found on reading back must come from the format
        // argument and the file's contents.
        const std::string name = "saved" + std::to_string(int(format));
        ASSERT_EQ(d3dx9::SaveTextureToFile(d_, dir_.Join(name), format, t.Get()), Result::Ok);
        FileFormat kind{};
        EXPECT_EQ(ReadBack(name, &kind), expected);
        EXPECT_EQ(kind, format);
    }
}

TEST_F(SaveTextureTest, BlocksRenderTargetsAndCubesAreSavedAsPictures)
{
    // A DXT1 texture: decoded, written opaque.
    const std::vector<uint8_t> red = {0x00, 0xF8, 0, 0, 0, 0, 0, 0};
    // The block is stored compressed in the texture, yet the file must read back as sixteen plain
    // red pixels with full alpha.
    Ref<d3d9::Texture> dxt = FromFile(testkit::MakeDdsFile(4, 4, 0, false, "DXT1", red));
    ASSERT_TRUE(dxt);
    ASSERT_EQ(d3dx9::SaveTextureToFile(d_, dir_.Join("dxt.dds"), FileFormat::Dds, dxt.Get()), Result::Ok);
    FileFormat kind{};
    EXPECT_EQ(ReadBack("dxt.dds", &kind), Solid(4, 4, 0xFFFF0000));

    // A render target is read through the device.
    Ref<d3d9::Texture> target;
    ASSERT_EQ(d3dx9::CreateTexture(d_, 8, 8, 1, d3d9::kUsageRenderTarget, Format::A8R8G8B8, d3d9::Pool::Default,
                                   target.Out()),
              Result::Ok);
    Ref<d3d9::Surface> level;
    ASSERT_EQ(target->GetSurfaceLevel(0, level.Out()), d3d9::Result::Ok);
    Ref<d3dx9::RenderToSurface> rts;
    ASSERT_EQ(d3dx9::RenderToSurface::Create(d_, 8, 8, Format::A8R8G8B8, rts.Out()), Result::Ok);
    // The clear has to fall between BeginScene and EndScene to land in the target's level, and the
    // scene is ended before the save reads it.
    ASSERT_EQ(rts->BeginScene(level.Get(), nullptr), Result::Ok);
    // Half alpha shows that the PNG keeps the target's alpha instead of writing it opaque.
    d_->Clear(0, nullptr, d3d9::kClearTarget, 0x8000FF00, 1.0f, 0);
    ASSERT_EQ(rts->EndScene(), Result::Ok);
    ASSERT_EQ(d3dx9::SaveTextureToFile(d_, dir_.Join("target.png"), FileFormat::Png, target.Get()), Result::Ok);
    EXPECT_EQ(ReadBack("target.png", &kind), Solid(8, 8, 0x8000FF00));
    // The same target without a device is refused, since its pixels can only be fetched through
    // one.
    EXPECT_EQ(d3dx9::SaveTextureToFile(nullptr, dir_.Join("none.png"), FileFormat::Png, target.Get()),
              Result::InvalidCall);

    // A cube map gives its first face.
    std::vector<uint8_t> faces;
    // Only the first face is blue and the other five are green, so saving a wrong face would show
    // up in the comparison.
    for (uint32_t c : {0xFF0000FFu, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u, 0xFF00FF00u}) {
        // Four pixels make one 2 x 2 face. The faces follow each other without mip levels between
        // them.
        const auto face = testkit::SolidBgra(4, c);
        faces.insert(faces.end(), face.begin(), face.end());
    }
    const auto cubeFile = testkit::MakeDdsFile(2, 2, 0, true, "", faces);
    Ref<d3d9::CubeTexture> cube;
    ASSERT_EQ(d3dx9::CreateCubeTextureFromFileInMemory(d_, cubeFile.data(), cubeFile.size(), cube.Out()),
              Result::Ok);
    ASSERT_EQ(d3dx9::SaveTextureToFile(d_, dir_.Join("cube.bmp"), FileFormat::Bmp, cube.Get()), Result::Ok);
    EXPECT_EQ(ReadBack("cube.bmp", &kind), Solid(2, 2, 0xFF0000FF));
}

TEST_F(SaveTextureTest, SurfaceRectanglesAndUnwritablePaths)
{
    Ref<d3d9::Texture> t = FromFile(testkit::MakeImageFile(testkit::ImageFileKind::PngAlpha, 8, 8));
    ASSERT_TRUE(t);
    Ref<d3d9::Surface> level;
    ASSERT_EQ(t->GetSurfaceLevel(0, level.Out()), d3d9::Result::Ok);
    const auto all = texture_test::LevelPixels(t.Get(), 0);
    // Left, top, right, bottom, with the right and bottom edges excluded: 5 - 2 = 3 wide and 3 - 1
    // = 2 high, so six pixels.
    const d3d9::Rect part{2, 1, 5, 3};
    ASSERT_EQ(d3dx9::SaveSurfaceToFile(d_, dir_.Join("part.tga"), FileFormat::Tga, level.Get(), &part), Result::Ok);
    FileFormat kind{};
    const auto pixels = ReadBack("part.tga", &kind);
    // Fatal on a mismatch, because the loop below indexes the vector without further checks.
    ASSERT_EQ(pixels.size(), 6u);
    // The saved part starts at its own origin: its pixel (2, 1) has index 5 and must equal pixel
    // (4, 2) of the surface, index 2 * 8 + 4 = 20.
    for (uint32_t y = 0; y < 2; ++y)
        for (uint32_t x = 0; x < 3; ++x)
            EXPECT_EQ(pixels[y * 3 + x], all[(y + 1) * 8 + x + 2]);

    EXPECT_EQ(d3dx9::SaveTextureToFile(d_, dir_.Join("no/such/folder/x.png"), FileFormat::Png, t.Get()),
              Result::CannotWriteFile);
    // The edges at 9 lie one past the 8 x 8 surface. The rectangle is refused, not clipped, and no
    // file may be left behind.
    const d3d9::Rect outside{4, 4, 9, 9};
    EXPECT_EQ(d3dx9::SaveSurfaceToFile(d_, dir_.Join("x.png"), FileFormat::Png, level.Get(), &outside),
              Result::InvalidCall);
    EXPECT_FALSE(dir_.Exists("x.png"));

    // A full disk fails the save; a device named as the file is not removed.
    const std::string full = testkit::FullDevice(dir_, "full.png");
    // An empty path means there is no such device to test with, and the check is skipped.
    if (!full.empty()) {
        EXPECT_EQ(d3dx9::SaveTextureToFile(d_, full, FileFormat::Png, t.Get()), Result::CannotWriteFile);
        EXPECT_TRUE(testkit::IsDevice(full));
    }
}

} // namespace
