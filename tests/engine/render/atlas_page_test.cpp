// An atlas page drawn for real on an offscreen device and read back, also
// after the device was lost and reset.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/dx9/dx9_image_cache.h"
#include "engine/render/atlas_cache.h"
#include "tests/engine/render/image_env.h"

namespace {

using Entry = AtlasCache::AtlasEntry;

// A page drawn for real: each entry fills its picture's part of its place
// with its own colour; the padding and the rest of the page stay clear.
class AtlasPageTest : public image_test::ImageEnv {
protected:
    struct Picture {
        const char* name;
        float right, bottom; // screen fractions from the top-left corner
        uint32_t colour;
    };

    void TearDown() override
    {
        for (const Picture& picture : kPictures)
            atlas_.Release(picture.name, false);
        // The page goes back to the pool before the renderer goes.
        atlas_.MarkDirty();
        atlas_.Rebuild();
        ImageEnv::TearDown();
    }

    // Fills the picture's pixels of the entry's place, untextured.
    static void Fill(Entry* entry, void* user)
    {
        const auto* picture = static_cast<const Picture*>(user);
        Graphics* graphics = Graphics::Get();
        graphics->SetTexture(0, nullptr);
        ScreenVertex* v = Graphics::GetQuadVertices();
        const float s = float(image_test::kScreen);
        const int32_t pad = AtlasCache::kEntryPadding;
        Graphics::BuildQuad({entry->x / s, entry->y / s}, {(entry->width - pad) / s, (entry->height - pad) / s},
                            {0.0f, 0.0f}, {1.0f, 1.0f}, picture->colour, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
    }

    static constexpr Picture kPictures[] = {
        {"atlas red", 0.5f, 0.25f, 0xFFFF0000u},
        {"atlas green", 0.25f, 0.25f, 0xFF00FF00u},
    };
    AtlasCache& atlas_ = AtlasCache::Get();
};

TEST_F(AtlasPageTest, EntriesAreDrawnIntoTheirPlacesOfThePageAlsoAfterADeviceReset)
{
    std::vector<Entry*> entries;
    for (const Picture& picture : kPictures) {
        auto entry = std::make_unique<Entry>(picture.name, 0.0f, 0.0f, picture.right, picture.bottom, &Fill,
                                             const_cast<Picture*>(&picture), false);
        ASSERT_TRUE(atlas_.Register(entry.get()));
        entries.push_back(entry.release());
    }
    // Each pixel of the page's top-left corner belongs to one entry's
    // picture, or to none and is clear.
    auto expectPage = [&](const char* when) {
        SCOPED_TRACE(when);
        ASSERT_EQ(atlas_.Pages().size(), 1u) << log_.All();
        auto* page = dynamic_cast<DX9ImageCache*>(atlas_.Pages()[0]->image);
        ASSERT_NE(page, nullptr);
        const testkit::Picture pixels = dev_.Read(page->Level0());
        ASSERT_EQ(pixels.width, uint32_t(AtlasCache::kPageSize));
        for (uint32_t y = 0; y < image_test::kScreen; ++y) {
            for (uint32_t x = 0; x < image_test::kScreen; ++x) {
                uint32_t expected = 0;
                for (size_t i = 0; i < entries.size(); ++i) {
                    const Entry& e = *entries[i];
                    const int32_t pad = AtlasCache::kEntryPadding;
                    if (int32_t(x) >= e.x && int32_t(x) < e.x + e.width - pad && int32_t(y) >= e.y &&
                        int32_t(y) < e.y + e.height - pad)
                        expected = kPictures[i].colour;
                }
                ASSERT_TRUE(testkit::NearColour(pixels.At(x, y), expected))
                    << "at " << x << "," << y << ": " << std::hex << pixels.At(x, y) << " instead of " << expected;
            }
        }
    };
    atlas_.Rebuild();
    expectPage("drawn");
    EXPECT_NE(entries[0]->x, entries[1]->x); // two places, side by side

    // A lost device is reset as the renderer resets it: the render
    // targets lose their pictures, and the next rebuild, with nothing
    // changed, draws them again into the same places.
    dev_.Device()->ForceLost();
    EXPECT_FALSE(g_->BeginScene());
    g_->ReleaseDeviceResources();
    ASSERT_EQ(dev_.Device()->TestCooperativeLevel(), d3d9::Result::DeviceNotReset);
    d3d9::PresentParameters params = dev_.Device()->GetPresentParameters();
    ASSERT_EQ(dev_.Device()->Reset(&params), d3d9::Result::Ok);
    g_->lost = false;
    EXPECT_FALSE(atlas_.IsDirty());
    atlas_.Rebuild();
    expectPage("after the reset");
}

} // namespace
