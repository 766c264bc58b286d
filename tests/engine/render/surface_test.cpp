// Texture surfaces on a real offscreen device: the registration of the
// image extensions, the error picture for sides that are not powers of
// two, the square clamp, cube maps, mip-level warnings, undecodable files,
// pixels, alpha masks, resident surfaces, saving and the memory census.
#include "engine/dx9/dx9_surface.h"

#include <memory>

#include "engine/render/alpha_mask.h"
#include "engine/render/alpha_mask_cache.h"
#include "engine/util/log.h"
#include "platform/d3d9/texture.h"
#include "tests/engine/render/image_env.h"

namespace {

using image_test::DecodedPixels;
using image_test::ImageEnv;
using image_test::Opaque;
using testkit::MakeDdsFile;
using testkit::MakeImageFile;
using testkit::SolidBgra;
using Kind = testkit::ImageFileKind;

// Adds helpers for loading a file as a surface and for looking at the texture behind it, and
// undoes the switches that tests flip.
class SurfaceTest : public ImageEnv {
protected:
    // EnableBaby is static and would carry over into later tests. The switches are put back before
    // the base class tears down, while g_ can still be used; the null check covers a set-up that
    // produced no graphics object.
    void TearDown() override
    {
        Surface::EnableBaby = true;
        if (g_)
            g_->squareTexturesOnly = false;
        ImageEnv::TearDown();
    }

    // The registered surface of a file written into the program folder.
    DX9Surface* Load(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        // The file has to be on disk first, because the lookup by name is what loads it.
        Write(name, bytes);
        // The result is null when loading fails or the resource is another type, so callers check
        // it before use. They do not delete it.
        return dynamic_cast<DX9Surface*>(res::ResMan::Get().GetResource(name));
    }

    // Gives the real size of the texture, which can differ from the surface's width and height.
    // Without a texture it returns a default description. The cast holds for plain textures only,
    // so do not pass a cube map.
    d3d9::SurfaceDesc Level0(DX9Surface* surface)
    {
        d3d9::SurfaceDesc desc;
        if (surface->texture)
            static_cast<d3d9::Texture*>(surface->texture.Get())->GetLevelDesc(0, &desc);
        return desc;
    }
};

TEST_F(SurfaceTest, TheImageExtensionsAreRegisteredOnce)
{
    for (const char* name : {"a.jpg", "a.tga", "a.bmp", "a.dds", "a.png", "A.PNG"})
        EXPECT_EQ(res::ResMan::Get().FindCreator(name), &DX9Surface::Create) << name;
    // The extensions are already registered at this point, as the lookups above show. Registering
    // again, directly or through InitSurfaces, must log neither a second registration nor a
    // complaint about an extension.
    DX9Surface::RegisterFormats();
    g_->InitSurfaces();
    EXPECT_FALSE(log_.Contains("File formats registered for surface"));
    EXPECT_FALSE(log_.Contains("extension"));
}

TEST_F(SurfaceTest, PicturesWithSidesThatAreNotPowersOfTwoBecomeTheErrorPicture)
{
    // Differs from the odd picture in both size and alpha, so the checks below can tell which of
    // the two was loaded.
    const std::vector<uint8_t> errorPicture = MakeImageFile(Kind::PngOpaque, 8, 4);
    Write("framework/error.png", errorPicture);
    const std::vector<uint8_t> odd = MakeImageFile(Kind::PngAlpha, 6, 5);

    DX9Surface* surface = Load("baby/odd.png", odd);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(log_.Contains(
        "Texture baby/odd.png is 6x5. Only pow2 textures will run correctly on some hardware.", util::MSG_ERROR));
    EXPECT_EQ(surface->state, res::kStateReady);
    EXPECT_EQ(surface->width, 8u);
    EXPECT_EQ(surface->height, 4u);
    EXPECT_EQ(surface->format, d3d9::Format::X8R8G8B8);
    EXPECT_EQ(surface->GetPixels(), Opaque(DecodedPixels(errorPicture)));

    // Switched off, the texture is made at powers of two with the picture
    // in its corner, and the surface keeps the picture's size.
    Surface::EnableBaby = false;
    DX9Surface* kept = Load("baby/kept.png", odd);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->width, 6u);
    EXPECT_EQ(kept->height, 5u);
    // Each side is rounded up by itself, 6 to 8 and 5 to 8. GetPixels still returns just the 6 x 5
    // picture, without the padding around it.
    EXPECT_EQ(Level0(kept).width, 8u);
    EXPECT_EQ(Level0(kept).height, 8u);
    EXPECT_EQ(kept->GetPixels(), DecodedPixels(odd));
}

TEST_F(SurfaceTest, AMissingErrorPictureFailsTheSurface)
{
    // This test writes no framework/error.png, so the replacement for the 6 x 5 picture cannot
    // load and the whole resource fails, giving null.
    DX9Surface* surface = Load("noerror/odd.png", MakeImageFile(Kind::PngAlpha, 6, 5));
    EXPECT_EQ(surface, nullptr);
    EXPECT_TRUE(log_.Contains("Failed to loaded texture", util::MSG_LOAD)) << log_.All();
    EXPECT_TRUE(log_.Contains("Error loading resource noerror/odd.png", util::MSG_ERROR));
}

TEST_F(SurfaceTest, CardsThatNeedSquareTexturesGetTheNextLowerPowerOfTwo)
{
    g_->squareTexturesOnly = true;
    // The side is the largest power of two strictly below the width, but at least 32. So 1024
    // gives 512, 512 gives 256 although it was square already, and 100 gives 64; 20 and 8 would
    // give 16 and 4 and are raised to 32.
    const struct {
        uint32_t width, height, side;
    } cases[] = {{1024, 512, 512}, {512, 512, 256}, {100, 40, 64}, {20, 20, 32}, {8, 4, 32}};
    for (const auto& c : cases) {
        const std::string name = "square/" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        SCOPED_TRACE(name);
        const std::vector<uint8_t> file = MakeImageFile(Kind::PngAlpha, c.width, c.height);
        DX9Surface* surface = Load(name, file);
        ASSERT_NE(surface, nullptr);
        EXPECT_TRUE(log_.Contains("Clamping texture size to square" + name, util::MSG_WARNING));
        EXPECT_EQ(surface->width, c.side);
        EXPECT_EQ(surface->height, c.side);
        EXPECT_EQ(Level0(surface).width, c.side);
        EXPECT_EQ(Level0(surface).height, c.side);
        // Point sampling: each texel is the source pixel under its centre.
        const auto source = DecodedPixels(file);
        const auto pixels = surface->GetPixels();
        // Stops the test before the loops below could index past a shorter buffer.
        ASSERT_EQ(pixels.size(), size_t(c.side) * c.side);
        // Whole-number form of (x + 0.5) * width / side. For 100 x 40 reduced to 64, x = 5 reads
        // column 11 * 100 / 128 = 8 and y = 7 reads row 15 * 40 / 128 = 4, so source index 4 * 100
        // + 8 = 408.
        for (uint32_t y = 0; y < c.side; y += 7)
            for (uint32_t x = 0; x < c.side; x += 5)
                ASSERT_EQ(pixels[y * c.side + x],
                          source[((2 * y + 1) * c.height / (2 * c.side)) * c.width + (2 * x + 1) * c.width /
                                                                                         (2 * c.side)]);
    }
}

TEST_F(SurfaceTest, ACubeMapDdsBecomesACubeTextureAndReportsNoMemory)
{
    std::vector<uint8_t> faces;
    for (int i = 0; i < 6; ++i) {
        // The multiplication binds before the shift, so the value moves by 0, 8 or 16 bits and
        // lands in blue, green or red; faces 3 to 5 repeat the first three.
        const auto face = SolidBgra(16, 0xFF000000u | (0x2A << (i % 3) * 8));
        faces.insert(faces.end(), face.begin(), face.end());
    }
    DX9Surface* surface = Load("cube/sky.dds", MakeDdsFile(4, 4, 0, true, "", faces));
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->isCubeMap);
    EXPECT_EQ(surface->state, res::kStateReady);
    ASSERT_TRUE(surface->texture);
    EXPECT_EQ(surface->texture->GetType(), d3d9::ResourceType::CubeTexture);
    // The size and format are not taken from the 4 x 4 faces. The undecodable file below also
    // reports a width of 256.
    EXPECT_EQ(surface->width, 256u);
    EXPECT_EQ(surface->height, 256u);
    EXPECT_EQ(surface->format, d3d9::Format::Unknown);
    // Starting at 1 shows that the call really writes all four values, since a skipped one would
    // keep the sum above 0.
    uint32_t total = 1, compressed = 1, uncompressed = 1, palettized = 1;
    surface->GetMemoryUsage(total, compressed, uncompressed, palettized);
    EXPECT_EQ(total + compressed + uncompressed + palettized, 0u);
    EXPECT_TRUE(surface->GetPixels().empty());
}

TEST_F(SurfaceTest, FilesWithMipLevelsAreCountedEachTimeTheyAreBuilt)
{
    // Three levels of a 4 x 4 picture: 16, 4 and 1 pixels.
    const auto levels = SolidBgra(16 + 4 + 1, 0xFF112233);
    DX9Surface* surface = Load("mips/chain.dds", MakeDdsFile(4, 4, 3, false, "", levels));
    ASSERT_NE(surface, nullptr);
    const std::string line = log_.Lines().empty() ? "" : log_.All();
    const size_t at = line.find("MIPMAP!: mips/chain.dds has 3 mipmaps. Total of (");
    ASSERT_NE(at, std::string::npos) << line;
    // The searched text is 49 characters long, so the number starts right after it. The total
    // keeps running across files, so the test reads it instead of assuming a first value.
    const int count = std::stoi(line.substr(at + 49));
    // The texture keeps a single level although the file has three.
    EXPECT_EQ(static_cast<d3d9::Texture*>(surface->texture.Get())->GetLevelCount(), 1u);

    // Releasing drops the texture and binding builds it again, which counts the same file a second
    // time.
    surface->Release();
    surface->Bind(0);
    EXPECT_TRUE(log_.Contains("MIPMAP!: mips/chain.dds has 3 mipmaps. Total of (" + std::to_string(count + 1) +
                                  " files)",
                              util::MSG_WARNING));
}

TEST_F(SurfaceTest, AnUndecodableFileLeavesACachedSurfaceThatBindsNoTexture)
{
    const std::vector<uint8_t> garbage(200, 'x');
    Write("broken/noise.png", garbage);
    std::unique_ptr<Image> image(g_->LoadImage("broken/noise.png"));
    ASSERT_NE(image, nullptr);
    // The image still gets a surface even though decoding failed; only the texture is absent, so
    // callers cannot take a non-null image as proof of a picture.
    auto* surface = static_cast<DX9Surface*>(image->GetSurface());
    EXPECT_TRUE(log_.Contains("DX9Surface::InitTexture() : broken/noise.png : pTexture not initialized : "
                              "D3DXERR_INVALIDDATA",
                              util::MSG_ERROR))
        << log_.All();
    // The state stays at cached instead of reaching ready, and the file data is dropped.
    EXPECT_EQ(surface->state, res::kStateCached);
    EXPECT_FALSE(surface->texture);
    EXPECT_EQ(surface->Data().Size(), 0u);
    EXPECT_EQ(surface->width, 256u);
    EXPECT_TRUE(surface->GetPixels().empty());

    // Drawn, it shows the vertex colour alone.
    ASSERT_TRUE(Begin());
    // With no texture to multiply by, the vertex colour reaches the screen unchanged. Screen is
    // read only after End has closed the frame.
    Draw(image.get(), 0, 0, 4, 4, 0xFF3366CC);
    End();
    EXPECT_EQ(Screen(0, 0, 4, 4), std::vector<uint32_t>(16, 0xFF3366CC));
}

TEST_F(SurfaceTest, LoadingOutOfTurnIsReported)
{
    // A default surface has no name, which is why the expected message has two spaces in a row.
    DX9Surface fresh;
    EXPECT_FALSE(fresh.LoadFile());
    EXPECT_TRUE(log_.Contains("Surface  not yet loaded!", util::MSG_WARNING));
}

TEST_F(SurfaceTest, PixelsComeFromTheTextureOrADecompressedCopy)
{
    const std::vector<uint8_t> png = MakeImageFile(Kind::PngAlpha, 8, 4);
    DX9Surface* surface = Load("pixels/alpha.png", png);
    ASSERT_NE(surface, nullptr);
    const auto expected = DecodedPixels(png);
    EXPECT_EQ(surface->GetPixels(), expected);
    const auto values = surface->GetPixelsFloat();
    // Four floats per pixel, lowest byte first, so blue, green, red, alpha. They keep the range 0
    // to 255 and are not scaled to 1.
    ASSERT_EQ(values.size(), expected.size() * 4);
    for (size_t i = 0; i < expected.size(); ++i)
        for (int b = 0; b < 4; ++b)
            ASSERT_EQ(values[i * 4 + b], float((expected[i] >> (8 * b)) & 0xFF));

    // A released surface reads its file again.
    surface->Release();
    // GetPixels reloads a released surface by itself and leaves it ready, so reading pixels can
    // change the surface's state.
    EXPECT_EQ(surface->GetPixels(), expected);
    EXPECT_EQ(surface->state, res::kStateReady);

    DX9Surface* dxt =
        Load("pixels/blocks.dds", MakeDdsFile(8, 4, 0, false, "DXT1", {0x00, 0xF8, 0, 0, 0, 0, 0, 0,  //
                                                                      0x1F, 0x00, 0, 0, 0, 0, 0, 0}));
    ASSERT_NE(dxt, nullptr);
    const auto blocks = dxt->GetPixels();
    // Two compressed blocks of 4 x 4 pixels side by side give 32 pixels; the first lies in the
    // left block and the last in the right one.
    ASSERT_EQ(blocks.size(), 32u);
    EXPECT_EQ(blocks[0], 0xFFFF0000u);
    EXPECT_EQ(blocks[31], 0xFF0000FFu);

    // 24-bit pictures are not read.
    DX9Surface* targa = Load("pixels/rgb.bmp", MakeImageFile(Kind::Bmp24, 4, 4));
    ASSERT_NE(targa, nullptr);
    EXPECT_EQ(targa->format, d3d9::Format::R8G8B8);
    // An unsupported format gives an empty result, not a failed load, so callers must check the
    // size before indexing.
    EXPECT_TRUE(targa->GetPixels().empty());
    EXPECT_TRUE(targa->GetPixelsFloat().empty());
}

TEST_F(SurfaceTest, MasksComeFromAlphaOfFormatsThatCarryIt)
{
    // Alpha 0 and 1 count as holes; 2 and above as solid.
    std::vector<uint8_t> data;
    const uint32_t alphas[4] = {0x00, 0x01, 0x02, 0xFF};
    // i % 4 gives each column one alpha value, so columns 0 and 1 are holes and columns 2 and 3
    // solid in every row.
    for (uint32_t i = 0; i < 16; ++i) {
        const auto pixel = SolidBgra(1, (alphas[i % 4] << 24) | 0x00808080);
        data.insert(data.end(), pixel.begin(), pixel.end());
    }
    DX9Surface* surface = Load("masks/alpha.dds", MakeDdsFile(4, 4, 0, false, "", data));
    ASSERT_NE(surface, nullptr);
    // The size passed in does not shape the mask, which comes out 4 wide like the texture.
    AlphaMask* mask = surface->CreateAlphaMask(99, 99);
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->Width(), 4);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(mask->TestBit(x, y), x >= 2) << x << "," << y;
    // Each mask obtained has to be released before the variable is used for the next one.
    AlphaMask::Release(&mask);

    // DXT5: opaque top half, transparent bottom half, read decompressed.
    const std::vector<uint8_t> block = {0xFF, 0x00, 0x00, 0x00, 0x00, 0x49, 0x92, 0x24,
                                        0x00, 0xF8, 0x00, 0xF8, 0, 0, 0, 0};
    DX9Surface* dxt5 = Load("masks/blocks.dds", MakeDdsFile(4, 4, 0, false, "DXT5", block));
    ASSERT_NE(dxt5, nullptr);
    mask = dxt5->BuildAlphaMask();
    ASSERT_NE(mask, nullptr);
    for (int32_t y = 0; y < 4; ++y)
        EXPECT_EQ(mask->TestBit(1, y), y < 2) << y;
    AlphaMask::Release(&mask);

    // Formats without alpha, or whose alpha is not read: no mask.
    DX9Surface* opaque = Load("masks/opaque.png", MakeImageFile(Kind::PngOpaque, 4, 4));
    DX9Surface* dxt1 = Load("masks/dxt1.dds", MakeDdsFile(4, 4, 0, false, "DXT1", {0x00, 0xF8, 0, 0, 0, 0, 0, 0}));
    ASSERT_NE(opaque, nullptr);
    ASSERT_NE(dxt1, nullptr);
    // No mask is reported as null, not as a fully solid mask, so callers have to handle it. DXT1
    // counts among these although the format can hold one-bit alpha.
    EXPECT_EQ(opaque->BuildAlphaMask(), nullptr);
    EXPECT_EQ(dxt1->BuildAlphaMask(), nullptr);
}

TEST_F(SurfaceTest, AResidentSurfaceSurvivesReleasesWhileTheDeviceIsUsable)
{
    DX9Surface* surface = Load("resident/digits.png", MakeImageFile(Kind::PngAlpha, 8, 8));
    ASSERT_NE(surface, nullptr);
    // While the device is usable, this flag makes ReleaseAll pass the surface over.
    surface->persistent = true;
    res::ResMan::Get().ReleaseAll();
    EXPECT_EQ(surface->state, res::kStateReady);
    EXPECT_TRUE(surface->texture);
    // Counts the bytes of the encoded file, not the 8 * 8 * 4 = 256 bytes of decoded pixels.
    EXPECT_EQ(surface->memorySize, MakeImageFile(Kind::PngAlpha, 8, 8).size());

    // A lost device overrides the flag and the texture goes, but the flag itself stays set.
    g_->lost = true;
    res::ResMan::Get().ReleaseAll();
    EXPECT_EQ(surface->state, res::kStateReleased);
    EXPECT_FALSE(surface->texture);
    EXPECT_TRUE(surface->persistent);
    // Cleared so that the surface no longer resists later releases.
    surface->persistent = false;
}

TEST_F(SurfaceTest, SavingWritesTheFileKindTheNameAsksFor)
{
    const std::vector<uint8_t> png = MakeImageFile(Kind::PngAlpha, 8, 4);
    DX9Surface* surface = Load("save/source.png", png);
    ASSERT_NE(surface, nullptr);
    // The format argument alone picks the kind, whatever the file's extension; all three files end
    // in .out. Upper case is accepted, and a kind that is not supported, such as gif, falls back
    // to PNG.
    const struct {
        const char* format;
        const char* file;
        d3dx9::FileFormat kind;
    } cases[] = {{"PNG", "a.out", d3dx9::FileFormat::Png},
                 {"gif", "b.out", d3dx9::FileFormat::Png},
                 {"TGA", "c.out", d3dx9::FileFormat::Tga}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        ASSERT_TRUE(surface->SaveToFile(dir_.Join(c.file), c.format));
        const std::string text = dir_.ReadFile(c.file);
        const std::vector<uint8_t> saved(text.begin(), text.end());
        d3dx9::FileFormat kind;
        // The kind is read from the saved bytes, which shows what was really written. Pixels are
        // then compared after decoding, because two encodings of one picture need not be byte for
        // byte the same.
        ASSERT_TRUE(d3dx9::DetectFileFormat(saved.data(), saved.size(), &kind));
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(DecodedPixels(saved), DecodedPixels(png));
    }
    EXPECT_FALSE(surface->SaveToFile(dir_.Join("missing/folder/x.png"), "png"));
    EXPECT_TRUE(log_.Contains("Failed to save surface save/source.png to file ", util::MSG_ERROR));

    // A surface without a texture is refused with its own message, separate from the failed write
    // above.
    DX9Surface empty;
    EXPECT_FALSE(empty.SaveToFile(dir_.Join("none.png"), "png"));
    EXPECT_TRUE(log_.Contains("Invalid surface, cannot save file", util::MSG_ERROR));
}

TEST_F(SurfaceTest, TheMemoryCensusCountsReadySurfaces)
{
    DX9Surface* surface = Load("census/picture.png", MakeImageFile(Kind::PngAlpha, 16, 8));
    ASSERT_NE(surface, nullptr);
    uint32_t total = 0, compressed = 0, uncompressed = 1, palettized = 1;
    surface->GetMemoryUsage(total, compressed, uncompressed, palettized);
    // Four bytes per pixel: 16 * 8 * 4 = 512.
    EXPECT_EQ(total, 16u * 8u * 4u);
    EXPECT_EQ(compressed, total);
    EXPECT_EQ(uncompressed + palettized, 0u);

    // Empties the log so that the line checked below can only come from the dump.
    log_.Clear();
    uint32_t count, bytes, compressedKb, uncompressedKb, palettizedKb;
    res::ResMan::Get().DumpTextureMemory(count, bytes, compressedKb, uncompressedKb, palettizedKb, true);
    // 512 bytes are less than one kilobyte and whole-number division shows them as 0kb.
    EXPECT_TRUE(log_.Contains("IMG census/picture.png[16x8], 0kb"));
    surface->Release();
    // Only ready surfaces count, so after the release the same call reports 0.
    surface->GetMemoryUsage(total, compressed, uncompressed, palettized);
    EXPECT_EQ(total, 0u);
}

} // namespace
