// Images on a real offscreen device: every image kind loaded through the
// resource manager from the program folder and drawn, lock counts, images
// from memory, dynamic images, loading on a worker thread while the main
// thread draws, and device loss.
#include "engine/render/image.h"

#include <atomic>
#include <memory>
#include <thread>

#include "engine/dx9/dx9_dynamic_image.h"
#include "engine/dx9/dx9_surface.h"
#include "engine/render/surface.h"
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

class ImageTest : public ImageEnv {};

// A DXT1 block has 8 bytes for 4x4 pixels: two 16-bit colours, low byte first, then 2-bit indices.
// With all indices zero, every pixel takes the first colour. For 0x07E0 a block starts with E0 07
// and shows pure green; a 16x16 image needs 16 blocks.
std::vector<uint8_t> SolidDxt1(uint16_t colour, uint32_t blocks)
{
    std::vector<uint8_t> out;
    for (uint32_t i = 0; i < blocks; ++i)
        out.insert(out.end(), {uint8_t(colour), uint8_t(colour >> 8), 0, 0, 0, 0, 0, 0});
    return out;
}

TEST_F(ImageTest, EveryImageKindLoadsThroughTheResourceManagerAndDrawsItsPixels)
{
    const struct {
        const char* name;
        std::vector<uint8_t> file;
    } cases[] = {
        {"kinds/alpha.png", MakeImageFile(Kind::PngAlpha, 16, 16)},
        {"kinds/opaque.png", MakeImageFile(Kind::PngOpaque, 16, 16)},
        {"kinds/photo.jpg", MakeImageFile(Kind::Jpeg, 16, 16)},
        {"kinds/targa.tga", MakeImageFile(Kind::Tga32, 16, 16)},
        {"kinds/bitmap.bmp", MakeImageFile(Kind::Bmp24, 16, 16)},
        {"kinds/plain.dds", MakeDdsFile(16, 16, 0, false, "", SolidBgra(256, 0xFF204060))},
        {"kinds/blocks.dds", MakeDdsFile(16, 16, 0, false, "DXT1", SolidDxt1(0x07E0, 16))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The file has to be in the program folder before LoadImage looks for it by name.
        Write(c.name, c.file);
        std::unique_ptr<Image> image(g_->LoadImage(c.name));
        ASSERT_NE(image, nullptr) << log_.All();
        EXPECT_EQ(image->width, 16u);
        EXPECT_EQ(image->height, 16u);
        ASSERT_NE(image->GetSurface(), nullptr);
        EXPECT_EQ(image->GetSurface()->state, res::kStateReady);
        EXPECT_EQ(image->GetSurface()->Data().Size(), 0u); // the bytes went once the texture was built
        ASSERT_TRUE(Begin());
        Draw(image.get(), 8, 8, 16, 16);
        End();
        // The expected pixels come from decoding the same file, so lossy formats such as JPEG can
        // be compared exactly. Alpha is forced to opaque because Begin turned blending off and the
        // target shows only the colours.
        EXPECT_EQ(Screen(8, 8, 16, 16), Opaque(DecodedPixels(c.file)));
    }
}

TEST_F(ImageTest, APreparedDdsOfTheSameNameWins)
{
    Write("prep/button.png", MakeImageFile(Kind::PngOpaque, 8, 8));
    // The DDS is plain blue, unlike the PNG's test picture, so the drawn pixels tell which file
    // was used.
    Write("prep/button.dds", MakeDdsFile(8, 8, 0, false, "", SolidBgra(64, 0xFF0000FF)));
    std::unique_ptr<Image> image(g_->LoadImage("prep/button.png"));
    ASSERT_NE(image, nullptr);
    // The image takes the name of the file that was really loaded, not the one asked for.
    EXPECT_EQ(image->GetName(), "prep/button.dds");
    ASSERT_TRUE(Begin());
    Draw(image.get(), 0, 0, 8, 8);
    End();
    EXPECT_EQ(Screen(0, 0, 8, 8), std::vector<uint32_t>(64, 0xFF0000FF));
}

TEST_F(ImageTest, ImagesShareTheirSurfaceAndHoldItWithLocks)
{
    Write("locks/a.png", MakeImageFile(Kind::PngAlpha, 8, 4));
    Write("locks/b.png", MakeImageFile(Kind::PngAlpha, 4, 2));
    auto first = std::make_unique<Image>();
    auto second = std::make_unique<Image>();
    ASSERT_TRUE(first->Load("locks/a.png"));
    ASSERT_TRUE(second->Load("LOCKS/A.PNG")); // the same resource whatever the case
    Surface* a = first->GetSurface();
    EXPECT_EQ(second->GetSurface(), a);
    // Each image holds one lock on the shared surface and gives it back when it is destroyed.
    EXPECT_EQ(a->lockCount, 2);
    second.reset();
    EXPECT_EQ(a->lockCount, 1);

    ASSERT_TRUE(first->Load("locks/b.png"));
    Surface* b = first->GetSurface();
    // Loading another file into the same image gives back the lock on the old surface and takes
    // one on the new.
    EXPECT_EQ(a->lockCount, 0);
    EXPECT_EQ(b->lockCount, 1);
    EXPECT_EQ(first->width, 4u);
    EXPECT_EQ(first->height, 2u);
    EXPECT_EQ(first->GetBitsPerPixel(), 1); // the file's depth

    // A missing file: no surface, the old size, nothing registered.
    EXPECT_FALSE(first->Load("locks/missing.png"));
    // A failed load also lets go of the surface held before, so the image is left empty while its
    // width still reports the previous file.
    EXPECT_EQ(first->GetSurface(), nullptr);
    EXPECT_EQ(b->lockCount, 0);
    EXPECT_EQ(first->width, 4u);
    EXPECT_EQ(first->GetBitsPerPixel(), 0);
    EXPECT_TRUE(log_.Contains("Error loading resource locks/missing.png", util::MSG_ERROR));
    EXPECT_EQ(res::ResMan::Get().FindResource("locks/missing.png"), nullptr);
    // LoadImage answers a failed load with null instead of an image without a surface, so callers
    // have to check the pointer.
    EXPECT_EQ(g_->LoadImage("locks/missing.png"), nullptr);

    // A surface handed over keeps the image's size, and takes no lock
    // that the image could give back.
    ASSERT_TRUE(first->Load("locks/b.png"));
    {
        Image handed;
        handed.SetSurface(b);
        // 256 is what the new image had before; the 4x2 size of the surface is not taken over.
        EXPECT_EQ(handed.width, 256u);
        EXPECT_EQ(handed.height, 256u);
        EXPECT_EQ(handed.GetSurface(), b);
    }
    // The one lock belongs to the first image. Neither SetSurface nor the end of the other image
    // changed it; an unmatched unlock there would have brought it to 0.
    EXPECT_EQ(b->lockCount, 1);
}

TEST_F(ImageTest, AnImageFromMemoryDrawsAndKeepsItsOwnSurface)
{
    const std::vector<uint8_t> file = MakeImageFile(Kind::PngOpaque, 8, 8);
    std::unique_ptr<Image> image(
        g_->LoadImageFromMemory(file.data(), uint32_t(file.size())));
    ASSERT_NE(image, nullptr);
    // Unlike a load by name, a load from memory does not set the image's size from the file: the
    // file is 8 pixels wide, yet 256 is reported.
    EXPECT_EQ(image->width, 256u);
    Surface* surface = image->GetSurface();
    ASSERT_NE(surface, nullptr);
    EXPECT_EQ(surface->Name(), "FROM_MEMORY");
    EXPECT_EQ(surface->state, res::kStateReady);
    EXPECT_EQ(surface->Data().Size(), file.size()); // nothing could read the bytes again
    // The image reaches this surface without holding a lock on it.
    EXPECT_EQ(surface->lockCount, 0);
    ASSERT_TRUE(Begin());
    Draw(image.get(), 0, 0, 8, 8);
    End();
    EXPECT_EQ(Screen(0, 0, 8, 8), Opaque(DecodedPixels(file)));
}

TEST_F(ImageTest, DynamicImagesMakeTheirTextureAndTakeFrames)
{
    // Format 0 gives the same texture as 32, so it acts as the default.
    const struct {
        uint32_t format;
        d3d9::Format texture;
    } cases[] = {{32, d3d9::Format::A8R8G8B8}, {0, d3d9::Format::A8R8G8B8}, {16, d3d9::Format::R5G6B5},
                 {24, d3d9::Format::R8G8B8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        log_.Clear();
        std::unique_ptr<DynamicImage> image(g_->CreateDynamicImage(4, 2, c.format));
        ASSERT_NE(image, nullptr);
        // This error is logged once even though creation succeeds, so its presence in the log does
        // not mean that the image is unusable.
        EXPECT_EQ(log_.Count("Unable to find loader function for resource dynamic", util::MSG_ERROR), 1);
        EXPECT_EQ(image->GetSurface(), nullptr);
        EXPECT_FALSE(image->IsReady());
        EXPECT_EQ(image->GetTypeTag(), 0x64796E78u);
        // The cast relies on the Direct3D 9 renderer creating its own kind of dynamic image.
        auto* dx9 = static_cast<Dx9DynamicImage*>(image.get());
        ASSERT_TRUE(dx9->texture);
        d3d9::SurfaceDesc desc;
        dx9->texture->GetLevelDesc(0, &desc);
        EXPECT_EQ(desc.format, c.texture);
        EXPECT_EQ(desc.pool, d3d9::Pool::Default);

        // A fresh texture is cleared; a frame shows as written (narrowed to
        // the texture's format: these colours survive 5 and 6 bits).
        ASSERT_TRUE(Begin(0xFF808080));
        Draw(image.get(), 0, 0, 4, 2);
        End();
        // The frame was cleared to grey, so black pixels prove that the image was drawn and that
        // its new texture was black.
        EXPECT_EQ(Screen(0, 0, 4, 2), std::vector<uint32_t>(8, 0xFF000000));
        const std::vector<uint32_t> frame = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF,
                                             0xFF000000, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFF00};
        // The frame is given as 32-bit pixels for every format; Update converts it to the
        // texture's own.
        ASSERT_TRUE(image->Update(reinterpret_cast<const uint8_t*>(frame.data())));
        ASSERT_TRUE(Begin());
        Draw(image.get(), 0, 0, 4, 2);
        End();
        EXPECT_EQ(Screen(0, 0, 4, 2), frame);
    }
}

TEST_F(ImageTest, DynamicImagesBeyondSixteenBitsAreRefusedNotCut)
{
    // 70000 cut to 16 bits would be a 4464-wide image.
    const uint32_t cases[][3] = {{70000, 16, 32}, {16, 65536, 32}, {16, 16, 65536 + 16}};
    // The last case has a format of 65552, which cut to 16 bits would be 16 and pass as a valid
    // depth. Likewise a height of 65536 would become 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << "x" << c[1] << " format " << c[2]);
        log_.Clear();
        EXPECT_EQ(g_->CreateDynamicImage(c[0], c[1], c[2]), nullptr);
        EXPECT_TRUE(log_.Contains("Refused dynamic image of " + std::to_string(c[0]) + "x" + std::to_string(c[1]),
                                  util::MSG_ERROR))
            << log_.All();
    }
    // The largest size the fields hold is not refused for its size.
    log_.Clear();
    // 65535 is the largest value that 16 bits hold, so this is the border between accepted and
    // refused.
    std::unique_ptr<DynamicImage> widest(g_->CreateDynamicImage(65535, 1, 32));
    ASSERT_NE(widest, nullptr);
    EXPECT_EQ(widest->width, 65535u);
    EXPECT_FALSE(log_.Contains("Refused dynamic image"));
}

TEST_F(ImageTest, ImagesLoadOnAWorkerThreadWhileTheMainThreadDraws)
{
    constexpr int kImages = 12;
    for (int i = 0; i < kImages; ++i)
        Write("worker/" + std::to_string(i) + ".png", MakeImageFile(Kind::PngOpaque, 8 + 8 * (i % 2), 8));
    Write("worker/screen.png", MakeImageFile(Kind::PngAlpha, 16, 16));
    // Loaded before the worker starts, so the main thread has something to draw from the first
    // frame on.
    std::unique_ptr<Image> loadingScreen(g_->LoadImage("worker/screen.png"));
    ASSERT_NE(loadingScreen, nullptr);

    // Sized before the thread starts, so the vector never moves its elements. The worker fills the
    // slots and the main thread reads them only after the join.
    std::vector<std::unique_ptr<Image>> loaded(kImages);
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 0; i < kImages; ++i)
            loaded[i].reset(g_->LoadImage("worker/" + std::to_string(i) + ".png"));
        done = true;
    });
    int frames = 0;
    // Draws while the worker is busy, and for at least three frames even if it finishes at once.
    while (!done || frames < 3) {
        ASSERT_TRUE(Begin());
        Draw(loadingScreen.get(), 0, 0, 16, 16);
        End();
        ++frames;
    }
    worker.join();

    for (int i = 0; i < kImages; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(loaded[i], nullptr);
        // The same formula as when the files were written: even numbers are 8 pixels wide and odd
        // ones 16, so an image put into a neighbour's slot would show by its width.
        const uint32_t w = 8 + 8 * (i % 2);
        EXPECT_EQ(loaded[i]->width, w);
        ASSERT_TRUE(Begin());
        Draw(loaded[i].get(), 0, 0, w, 8);
        End();
        EXPECT_EQ(Screen(0, 0, w, 8), Opaque(DecodedPixels(MakeImageFile(Kind::PngOpaque, w, 8))));
    }
}

TEST_F(ImageTest, AfterADeviceLossEverySurfaceIsReleasedAndReloadsWhenDrawn)
{
    const std::vector<uint8_t> file = MakeImageFile(Kind::PngOpaque, 16, 8);
    Write("loss/held.png", file);
    Write("loss/resident.png", file);
    std::unique_ptr<Image> held(g_->LoadImage("loss/held.png"));
    std::unique_ptr<Image> resident(g_->LoadImage("loss/resident.png"));
    ASSERT_NE(held, nullptr);
    ASSERT_NE(resident, nullptr);
    // Marks one of the two surfaces as resident, to show that the mark does not spare it from a
    // device loss.
    resident->GetSurface()->persistent = true;

    // Loss: the frame does not begin, and the reset sequence releases
    // every texture, resident ones too.
    dev_.Device()->ForceLost();
    EXPECT_FALSE(g_->BeginScene());
    EXPECT_TRUE(g_->IsDeviceLost());
    // Direct3D 9 refuses to reset a device while textures in its default pool still exist, so the
    // release has to come before the Reset below.
    g_->ReleaseDeviceResources();
    for (Image* image : {held.get(), resident.get()}) {
        auto* surface = static_cast<DX9Surface*>(image->GetSurface());
        EXPECT_EQ(surface->state, res::kStateReleased);
        EXPECT_FALSE(surface->texture);
        EXPECT_EQ(surface->memorySize, 0u);
    }
    // DeviceNotReset means that the device may now be reset, in contrast to one that is still
    // lost.
    ASSERT_EQ(dev_.Device()->TestCooperativeLevel(), d3d9::Result::DeviceNotReset);
    d3d9::PresentParameters params = dev_.Device()->GetPresentParameters();
    ASSERT_EQ(dev_.Device()->Reset(&params), d3d9::Result::Ok);
    // The test resets the device itself, so it also has to clear the renderer's flag before the
    // next frame.
    g_->lost = false;

    // Drawn again, each reads its file and builds its texture anew.
    ASSERT_TRUE(Begin());
    Draw(held.get(), 0, 0, 16, 8);
    // Placed 8 pixels lower, directly under the first, so that one frame shows both reloads
    // without overlap.
    Draw(resident.get(), 0, 8, 16, 8);
    End();
    EXPECT_EQ(held->GetSurface()->state, res::kStateReady);
    EXPECT_EQ(resident->GetSurface()->state, res::kStateReady);
    EXPECT_EQ(Screen(0, 0, 16, 8), Opaque(DecodedPixels(file)));
    EXPECT_EQ(Screen(0, 8, 16, 8), Opaque(DecodedPixels(file)));
    // The surface stays registered after this test, so the mark is taken back before the fixture
    // releases everything.
    resident->GetSurface()->persistent = false;
}

} // namespace
