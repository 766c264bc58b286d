// The renderer's numbers without a device: the buffer tiers, texture
// memory, draw scale, refresh rate, card class, gamma ramp and the image
// factory's name rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/dx9/dx9_buffers.h"
#include "engine/dx9/dx9_device_math.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/dx9/dx9_surface.h"
#include "engine/dx9/dx9_video_hooks.h"
#include "engine/render/graphics_types.h"
#include "engine/render/image.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

// Both calls report success, so the tests below exercise only the choice of tier and the
// turn-taking between buffers.
class FakeBuffer : public GraphicsBuffer {
public:
    bool Upload(const void*, uint32_t) override { return true; }
    bool HasDeviceBuffer() const override { return true; }
};

// Turns a tier table into owned buffer sets in the table's own order. The table arrives as a bare
// pointer, so count must not exceed its length.
GraphicsBufferTiers FakeTiers(const GraphicsBufferTier* tiers, size_t count)
{
    GraphicsBufferTiers sets;
    for (size_t i = 0; i < count; ++i) {
        auto set = std::make_unique<GraphicsBufferSet>(tiers[i].capacity);
        for (uint32_t b = 0; b < tiers[i].buffers; ++b)
            set->buffers.push_back(std::make_unique<FakeBuffer>());
        sets.push_back(std::move(set));
    }
    return sets;
}

// The capacity of the tier a buffer came from; 0 for none.
uint32_t TierOf(const GraphicsBufferTiers& tiers, const GraphicsBuffer* buffer)
{
    // Matches by address, not by content. A null buffer equals none of the owned ones and falls
    // through to 0, which lets the callers write "no tier serves this" as capacity 0.
    for (const auto& tier : tiers)
        for (const auto& b : tier->buffers)
            if (b.get() == buffer)
                return tier->capacity;
    return 0;
}

TEST(Dx9BufferTierTest, TheFirstTierLargerThanTheCountServes)
{
    GraphicsBufferTiers vertices = FakeTiers(kVertexBufferTiers, 4);
    // Pairs of requested count and expected capacity, taken on both sides of the limits. A tier
    // must be strictly larger than the count: 31 fits in 32, but 32 already moves on to 128.
    // Nothing is larger than 65536, so that count gets no buffer.
    const std::pair<uint32_t, uint32_t> vertexCases[] = {
        {6, 32}, {31, 32}, {32, 128}, {127, 128}, {128, 1024}, {1024, 65536}, {65535, 65536}, {65536, 0}};
    for (const auto& [count, capacity] : vertexCases)
        EXPECT_EQ(TierOf(vertices, PickGraphicsBuffer(vertices, count)), capacity) << count;

    GraphicsBufferTiers indices = FakeTiers(kIndexBufferTiers, 3);
    // The index table has no 128 step, so a count of 32 goes straight to 1024.
    const std::pair<uint32_t, uint32_t> indexCases[] = {{12, 32}, {32, 1024}, {1024, 65536}, {70000, 0}};
    for (const auto& [count, capacity] : indexCases)
        EXPECT_EQ(TierOf(indices, PickGraphicsBuffer(indices, count)), capacity) << count;
}

TEST(Dx9BufferTierTest, BuffersComeRoundRobinAndAnEmptyTierEndsTheSearch)
{
    GraphicsBufferTiers tiers = FakeTiers(kVertexBufferTiers, 4);
    std::vector<GraphicsBuffer*> handed;
    // The smallest tier is expected to hold 30 buffers: calls 1 to 29 must differ from call 0, and
    // call 30 must wrap round to it.
    for (int i = 0; i < 31; ++i)
        handed.push_back(PickGraphicsBuffer(tiers, 6));
    EXPECT_EQ(handed[30], handed[0]);
    for (int i = 1; i < 30; ++i)
        EXPECT_NE(handed[i], handed[0]) << i;

    // This empties the 128 tier. A count of 100 belongs there and gets null instead of a larger
    // buffer. A count of 5000 needs the 65536 tier, yet also gets null because the search stops at
    // the empty tier on its way up.
    tiers[1]->buffers.clear();
    EXPECT_EQ(PickGraphicsBuffer(tiers, 100), nullptr);
    EXPECT_EQ(PickGraphicsBuffer(tiers, 5000), nullptr);
    GraphicsBufferTiers none;
    EXPECT_EQ(PickGraphicsBuffer(none, 1), nullptr);
}

TEST(Dx9DeviceMathTest, TextureMemoryInMegabytes)
{
    // The results fit rounding up to steps of 16: 500 / 16 = 31.25, so 32 steps give 512, and a
    // single byte still counts as 16.
    EXPECT_EQ(Dx9TextureMegabytes(500u << 20), 512u);
    EXPECT_EQ(Dx9TextureMegabytes(256u << 20), 256u);
    EXPECT_EQ(Dx9TextureMegabytes(1), 16u);
    EXPECT_EQ(Dx9TextureMegabytes(0), 0u);
    // Zero stays zero and does not count as low memory, although it is below the limit, which lies
    // above 240 and no higher than 256.
    EXPECT_FALSE(Dx9IsLowTextureMemory(0));
    EXPECT_TRUE(Dx9IsLowTextureMemory(Dx9TextureMegabytes(240u << 20)));
    EXPECT_FALSE(Dx9IsLowTextureMemory(Dx9TextureMegabytes(256u << 20)));
}

TEST(Dx9DeviceMathTest, DrawScaleFollowsTheBackBufferHeight)
{
    EXPECT_FLOAT_EQ(Dx9DrawScale(1366, 768, 768), 1.0f);
    // The scale is the height over the reference height, 1080 / 768 = 1.40625, held between 0.1
    // and 2. So 3000 / 768 = 3.9 is cut to 2, and 48 / 768 = 0.0625 is raised to 0.1.
    EXPECT_FLOAT_EQ(Dx9DrawScale(1920, 1080, 768), 1.40625f);
    EXPECT_FLOAT_EQ(Dx9DrawScale(1024, 576, 768), 0.75f);
    EXPECT_FLOAT_EQ(Dx9DrawScale(1080, 1920, 768), 1.0f); // portrait: never up
    EXPECT_FLOAT_EQ(Dx9DrawScale(4000, 3000, 768), 2.0f);
    EXPECT_FLOAT_EQ(Dx9DrawScale(64, 48, 768), 0.1f);

    Dx9Graphics graphics;
    graphics.SetScale(1.5f);
    EXPECT_EQ(graphics.scaleClass, Graphics::kScaleUp);
    graphics.SetScale(0.8f);
    EXPECT_EQ(graphics.scaleClass, Graphics::kScaleDown);
}

TEST(Dx9DeviceMathTest, FullScreenRefreshRatePrefers60ThenTheHighest)
{
    using d3d9::Format;
    const std::vector<d3d9::DisplayMode> modes = {
        {1366, 768, 75, Format::X8R8G8B8}, {1366, 768, 60, Format::X8R8G8B8}, {1366, 768, 85, Format::R5G6B5},
        {1920, 1080, 50, Format::X8R8G8B8}, {1920, 1080, 72, Format::X8R8G8B8}};
    // 60 wins although 75 is on offer at the same size. With the flag true the answer is 85, the
    // rate of the only R5G6B5 mode. 1920x1080 has no 60, so 72 beats 50, and a size that is not
    // listed gives 0.
    EXPECT_EQ(Dx9FullScreenRefreshRate(modes, 1366, 768, false), 60u);
    EXPECT_EQ(Dx9FullScreenRefreshRate(modes, 1366, 768, true), 85u);
    EXPECT_EQ(Dx9FullScreenRefreshRate(modes, 1920, 1080, false), 72u);
    EXPECT_EQ(Dx9FullScreenRefreshRate(modes, 800, 600, false), 0u);
}

TEST(Dx9DeviceMathTest, CardClassFromCapabilities)
{
    // The same caps object is changed step by step, so each check builds on the earlier ones.
    // Default caps already rank as a pixel shader card.
    d3d9::Caps caps;
    EXPECT_EQ(Dx9CardClass(caps), Graphics::kCardPixelShaders);
    caps.pixelShaderMajor = 1;
    caps.pixelShaderMinor = 0;
    EXPECT_EQ(Dx9CardClass(caps), Graphics::kCardHardwareTnL);
    caps.pixelShaderMinor = 1;
    EXPECT_EQ(Dx9CardClass(caps), Graphics::kCardPixelShaders);
    // Shader version 1.1 is still set here, so this shows that missing hardware transform and
    // light outranks it.
    caps.hardwareTransformAndLight = false;
    EXPECT_EQ(Dx9CardClass(caps), Graphics::kCardNoHardwareTnL);
    EXPECT_STREQ(Dx9CardClassName(0), "DX6");
    EXPECT_STREQ(Dx9CardClassName(1), "DX7");
    EXPECT_STREQ(Dx9CardClassName(3), "DX9");
}

TEST(Dx9DeviceMathTest, GammaRampBendsMidGreyOnly)
{
    struct Case {
        float factor;
        uint16_t at64, at128, at255;
    };
    // A factor of 0.5 is the straight line, index times 256: 64 gives 16384 and 128 gives 32768.
    // Other factors move the middle entries, while the ends stay at 0 and 65280.
    const Case cases[] = {{0.5f, 16384, 32768, 65280}, {1.0f, 20512, 65279, 65280}, {0.0f, 12255, 256, 65280}};
    for (const Case& c : cases) {
        d3d9::GammaRamp ramp;
        Dx9BuildGammaRamp(c.factor, c.factor, c.factor, &ramp);
        for (const uint16_t* channel : {ramp.red, ramp.green, ramp.blue}) {
            EXPECT_EQ(channel[0], 0) << c.factor;
            EXPECT_EQ(channel[64], c.at64) << c.factor;
            EXPECT_EQ(channel[128], c.at128) << c.factor;
            EXPECT_EQ(channel[255], c.at255) << c.factor;
        }
    }
    // Three different factors would reveal channels that were swapped or shared, which the equal
    // factors above cannot.
    d3d9::GammaRamp mixed;
    Dx9BuildGammaRamp(1.0f, 0.0f, 0.5f, &mixed);
    EXPECT_EQ(mixed.red[128], 65279);
    EXPECT_EQ(mixed.green[128], 256);
    EXPECT_EQ(mixed.blue[128], 32768);
}

// LoadImage's name rules. Pictures go to the resource manager (a file that
// cannot be decoded still gives an image of that name, without a texture,
// and a missing file gives none); clips go to the video hooks, here a
// recorder.
class VideoRecorder : public Dx9VideoHooks {
public:
    VideoRecorder() { Install(this); }
    // Clears the hook so that no pointer to a destroyed recorder stays installed.
    ~VideoRecorder() override { Install(nullptr); }
    Image* LoadVideoImage(const std::string& name) override
    {
        loaded.push_back(name);
        // Null means a clip never yields an image here; the recorded name is the only trace of the
        // call.
        return nullptr;
    }
    std::vector<std::string> loaded;
};

TEST(Dx9ImageFactoryTest, LoadImagePicksTheLoaderByExtensionAndPrefersADds)
{
    testkit::TempDir folder;
    ASSERT_TRUE(folder.WriteFile("pics/stone.dds", "not a picture"));
    // The requested names are relative, so they resolve inside the temporary folder, where
    // stone.dds is the only picture.
    testkit::WorkingFolder inFolder(folder.Path());
    DX9Surface::RegisterFormats();
    Dx9Graphics graphics;
    VideoRecorder recorder;
    testkit::LogCapture log;

    const struct {
        // Extensions match in either case, and an existing .dds replaces the requested file, so
        // stone.TGA loads stone.dds. wood.PNG has no such sibling and is tried under its own name.
        const char* requested;
        const char* loaded; // null: no image
    } cases[] = {
        {"pics/stone.png", "pics/stone.dds"}, {"pics/stone.TGA", "pics/stone.dds"}, {"pics/wood.PNG", nullptr},
        {"pics/intro.ogv", nullptr},          {"pics/clip.ogg", nullptr},           {"pics/note.txt", nullptr},
        {"pics/wood.jpeg", nullptr},          {"abc", nullptr},                     {"", nullptr},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Image> image(graphics.LoadImage(c.requested));
        if (c.loaded) {
            // Has to stop the test on null, because the next line dereferences the image.
            ASSERT_NE(image, nullptr) << c.requested;
            EXPECT_EQ(image->GetName(), c.loaded);
        } else {
            EXPECT_EQ(image, nullptr) << c.requested;
        }
    }
    EXPECT_TRUE(log.Contains("Error loading resource pics/wood.PNG", util::MSG_ERROR));
    // A .txt name gives no image and no message, unlike .jpeg or a name without an extension,
    // which are warned about.
    EXPECT_FALSE(log.Contains("pics/note.txt"));
    // Comparing the whole list also proves that no picture name reached the video hooks.
    EXPECT_EQ(recorder.loaded, (std::vector<std::string>{"pics/intro.ogv", "pics/clip.ogg"}));
    EXPECT_TRUE(log.Contains("Unable to find the file-type of image file pics/wood.jpeg", util::MSG_WARNING));
    EXPECT_TRUE(log.Contains("Unable to find the file-type of image file abc", util::MSG_WARNING));
    EXPECT_TRUE(log.Contains("Trying to load texture, but no file-name given", util::MSG_WARNING));
}

} // namespace
