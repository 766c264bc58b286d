// The banner: a slideshow loaded from a screen file that changes image
// every five seconds in list order through one-second transitions, keeps
// at most two images once they have finished, draws the newest over the
// previous one, and takes a random style for a name no style has.
#include "engine/vfx/widgets/ui_banner_widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/vfx/installed_kinds.h"

namespace {

using ui::UIBannerWidget;

class BannerTest : public uitest::ManagerTest {
protected:
    BannerTest()
    {
        for (const char* image : {"a.png", "b.png", "c.png", "child.png"})
            AddPicture(image, 64, 32);
    }

    // A banner of the images, at (0.1, 0.2) of size 0.5 x 0.25, and its child.
    UIBannerWidget* LoadBanner(const std::string& keys)
    {
        ui::UIWidget* panel =
            Load("ui/banner.ui", "Panel = { Name = 'Screen', Children = { { Name = 'Show', Type = 'Banner', "
                                 "Pos = { 0.1, 0.2 }, Size = { 0.5, 0.25 }, " + keys +
                                     ", Children = { { Name = 'Label', MouseOff = 'child.png', "
                                     "Pos = { 0, 0 }, Size = { 0.1, 0.1 } } } } } }");
        EXPECT_NE(panel, nullptr);
        return panel ? dynamic_cast<UIBannerWidget*>(panel->FindChild("Show")) : nullptr;
    }
    // The name of the picture of each draw.
    std::vector<std::string> DrawnPictures() const
    {
        std::vector<std::string> names;
        for (const auto& draw : gfx.draws)
            names.push_back(draw.textures[0] ? draw.textures[0]->GetName() : "none");
        return names;
    }

    vfxtest::InstalledKinds kinds;
};

TEST_F(BannerTest, TheImagesChangeInOrderEveryFiveSecondsAndWrapRound)
{
    UIBannerWidget* banner = LoadBanner("Images = { 'a.png', 'b.png', 'c.png' }");
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->GetKind(), 13);
    // The first image at once, the change to the second begun.
    EXPECT_EQ(banner->current, 1);
    ASSERT_EQ(banner->layers.size(), 2u);
    EXPECT_FLOAT_EQ(banner->layers[0].progress.GetProgress(), 1.0f);
    EXPECT_FLOAT_EQ(banner->layers[1].progress.GetProgress(), 0.0f);

    std::vector<int32_t> shown;
    std::vector<float> changedAt;
    float time = 0.0f;
    for (int frame = 0; frame < 1600; ++frame) {
        manager.Tick(0.01f);
        time += 0.01f;
        if (banner->current != (shown.empty() ? 1 : shown.back())) {
            shown.push_back(banner->current);
            changedAt.push_back(time);
        }
        // Each change takes a second; then two images remain.
        const float sinceChange = time - (changedAt.empty() ? 0.0f : changedAt.back());
        if (sinceChange > 1.05f) {
            EXPECT_EQ(banner->layers.size(), 2u) << time;
        }
        if (sinceChange > 0.05f && sinceChange < 0.95f) {
            EXPECT_LT(banner->layers.back().progress.GetProgress(), 1.0f) << time;
        }
    }
    EXPECT_EQ(shown, (std::vector<int32_t>{2, 0, 1}));
    ASSERT_EQ(changedAt.size(), 3u);
    for (size_t i = 0; i < changedAt.size(); ++i)
        EXPECT_NEAR(changedAt[i], 5.0f * float(i + 1), 0.05f) << i;
}

TEST_F(BannerTest, OneImageIsShownAndNeverChanges)
{
    UIBannerWidget* banner = LoadBanner("Images = { 'a.png' }");
    ASSERT_NE(banner, nullptr);
    for (int frame = 0; frame < 120; ++frame)
        manager.Tick(0.1f);
    EXPECT_EQ(banner->current, 0);
    EXPECT_EQ(banner->layers.size(), 1u);
    banner->Render(false);
    EXPECT_EQ(DrawnPictures().front(), "a.png");
}

TEST_F(BannerTest, WithoutImagesOnlyTheChildrenAreDrawn)
{
    UIBannerWidget* banner = LoadBanner("MouseOff = 'a.png'");
    ASSERT_NE(banner, nullptr);
    manager.Tick(6.0f);
    EXPECT_TRUE(banner->layers.empty());
    banner->Render(false);
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"child.png"})); // not its own image either
}

TEST_F(BannerTest, TheNewImageIsDrawnThroughItsTransitionOverThePreviousOne)
{
    UIBannerWidget* banner = LoadBanner("Images = { 'a.png', 'b.png', 'c.png' }");
    ASSERT_NE(banner, nullptr);
    manager.Tick(1.1f); // b has come in
    banner->ShowImage(2, false, "Alpha");
    manager.Tick(0.5f); // a, finished and the oldest of three, is dropped
    ASSERT_EQ(banner->layers.size(), 2u);
    gfx.ClearRecords();
    banner->Render(false);
    // b whole (through its random style), c half way over it, the child on top.
    const std::vector<std::string> drawn = DrawnPictures();
    ASSERT_GE(drawn.size(), 3u);
    EXPECT_EQ(drawn.front(), "b.png");
    EXPECT_EQ(drawn[drawn.size() - 2], "c.png");
    EXPECT_EQ(drawn.back(), "child.png");
    // Over the whole banner: (100, 100) to (600, 225) pixels, alpha 0.5.
    const auto& half = gfx.draws[gfx.draws.size() - 2];
    EXPECT_NEAR(half.vertices[1].x, 99.5f, 1e-3f);
    EXPECT_NEAR(half.vertices[1].y, 99.5f, 1e-3f);
    EXPECT_NEAR(half.vertices[2].x, 599.5f, 1e-3f);
    EXPECT_NEAR(half.vertices[2].y, 224.5f, 1e-3f);
    EXPECT_EQ(half.vertices[0].colour >> 24, 127u);
}

TEST_F(BannerTest, ANameNoStyleHasGivesARandomStyle)
{
    UIBannerWidget* banner = LoadBanner("Images = { 'a.png', 'b.png', 'c.png' }");
    ASSERT_NE(banner, nullptr);
    EXPECT_NE(banner->layers.back().fade, nullptr); // the list's own "Random"
    EXPECT_EQ(banner->ShowImage(-1, false, "NoSuchStyle"), 2); // from the end
    EXPECT_NE(banner->layers.back().fade, nullptr);
    EXPECT_EQ(banner->ShowImage(4, false, ""), 1); // past the end
    EXPECT_EQ(banner->ShowImage(1, false, ""), 1);  // shown already: nothing more
    EXPECT_EQ(banner->layers.size(), 4u);
}

TEST_F(BannerTest, OnTopTheImagesAreDrawnInTheLatePassOnAScreen)
{
    UIBannerWidget* banner = LoadBanner("ForceOnTop = 1, Images = { 'a.png' }");
    ASSERT_NE(banner, nullptr);
    banner->Render(false);
    EXPECT_EQ(DrawnPictures(), (std::vector<std::string>{"child.png"}));
    gfx.ClearRecords();
    banner->RenderPost();
    EXPECT_TRUE(gfx.draws.empty()); // no screen holds the panel
    manager.screenPanel = banner->GetParent();
    banner->RenderPost();
    manager.screenPanel = nullptr;
    const std::vector<std::string> drawn = DrawnPictures();
    ASSERT_FALSE(drawn.empty());
    for (const std::string& name : drawn)
        EXPECT_EQ(name, "a.png"); // the pieces of its random style
}

} // namespace
