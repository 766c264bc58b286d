// The story panel's slide on a panel loaded from a layout and ticked by the
// UI manager: the halves come in from a screen above and below over half a
// second and leave the same way, the panel hides once they are gone and
// comes back whole when shown again; a panel without one half slides the
// other, and no panel at all is left alone.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/vector.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/overlays/story/hom_story_anim.h"
#include "tests/support/memory_script_source.h"

namespace {

constexpr const char* kBothHalves =
    "Panel = { Name = \"story\", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {"
    " { Name = \"panel_top\", Pos = { 0.1, 0 }, Size = { 0.8, 0.4 } },"
    " { Name = \"panel_bottom\", Pos = { 0.1, 0.6 }, Size = { 0.8, 0.4 } } } }";

constexpr const char* kTopOnly =
    "Panel = { Name = \"story\", Pos = { 0, 0 }, Size = { 1, 1 }, Children = {"
    " { Name = \"panel_top\", Pos = { 0.1, 0 }, Size = { 0.8, 0.4 } } } }";

const math::Vec2 kTopRest(0.1f, 0.0f);
const math::Vec2 kBottomRest(0.1f, 0.6f);
const math::Vec2 kUp(0.0f, -1.0f);
const math::Vec2 kDown(0.0f, 1.0f);

class StoryAnimTest : public ::testing::Test {
protected:
    ~StoryAnimTest() override
    {
        if (panel)
            ui::UIManager::Get().RemovePanel(panel, true);
    }
    void Load(const char* layout)
    {
        files.Put("ui/story.ui", layout);
        panel = ui::UIManager::Get().LoadPanel("ui/story.ui");
        ASSERT_NE(panel, nullptr);
        panel->Show();
        top = panel->FindChild("panel_top");
        bottom = panel->FindChild("panel_bottom");
    }
    // The user interface's frames of a hundredth of a second.
    static void Run(float seconds)
    {
        for (int i = 0; i < static_cast<int>(seconds * 100.0f + 0.5f); ++i)
            ui::UIManager::Get().Tick(0.01f);
    }
    static void ExpectAt(const ui::UIWidget* half, const math::Vec2& at, float tolerance, const char* when)
    {
        const math::Vec2 pos = half->GetLocalPos();
        EXPECT_NEAR(pos.x, at.x, tolerance) << half->GetName() << " " << when;
        EXPECT_NEAR(pos.y, at.y, tolerance) << half->GetName() << " " << when;
    }

    hom::HOMStoryAnimSlideUpDown& slide = hom::HOMStoryAnimSlideUpDown::Get();
    testkit::MemoryScriptSource files;
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* top = nullptr;
    ui::UIWidget* bottom = nullptr;
};

TEST_F(StoryAnimTest, ShowSlidesTheHalvesInFromAboveAndBelow)
{
    Load(kBothHalves);
    slide.Show(panel);
    ExpectAt(top, kTopRest + kUp, 1e-4f, "at the start");
    ExpectAt(bottom, kBottomRest + kDown, 1e-4f, "at the start");
    Run(0.25f);
    ExpectAt(top, kTopRest + kUp * 0.5f, 0.06f, "half-way");
    ExpectAt(bottom, kBottomRest + kDown * 0.5f, 0.06f, "half-way");
    Run(0.35f);
    ExpectAt(top, kTopRest, 1e-4f, "at the end");
    ExpectAt(bottom, kBottomRest, 1e-4f, "at the end");
    EXPECT_TRUE(panel->IsVisible());
}

TEST_F(StoryAnimTest, HideSlidesTheHalvesOutThenHidesThePanelAndShowBringsThemBack)
{
    Load(kBothHalves);
    slide.Show(panel);
    Run(0.6f);
    panel->Hide();
    slide.Hide(panel);
    EXPECT_TRUE(panel->IsVisible()) << "the panel stays up while its halves leave";
    ExpectAt(top, kTopRest, 1e-4f, "as the hide starts");
    Run(0.25f);
    ExpectAt(top, kTopRest + kUp * 0.5f, 0.06f, "half-way out");
    ExpectAt(bottom, kBottomRest + kDown * 0.5f, 0.06f, "half-way out");
    Run(0.3f);
    ExpectAt(top, kTopRest + kUp, 1e-4f, "out");
    ExpectAt(bottom, kBottomRest + kDown, 1e-4f, "out");
    EXPECT_TRUE(panel->IsVisible()) << "hidden before 0.6 seconds";
    Run(0.15f);
    EXPECT_FALSE(panel->IsVisible()) << "still up after 0.6 seconds";

    // The next story panel: the halves come back to their places.
    panel->Show();
    slide.Show(panel);
    ExpectAt(top, kTopRest + kUp, 1e-4f, "shown again");
    Run(0.6f);
    ExpectAt(top, kTopRest, 1e-4f, "back in place");
    ExpectAt(bottom, kBottomRest, 1e-4f, "back in place");
    EXPECT_TRUE(panel->IsVisible());
}

TEST_F(StoryAnimTest, ShowDuringTheHideKeepsThePanelUp)
{
    Load(kBothHalves);
    slide.Hide(panel);
    Run(0.3f);
    slide.Show(panel);
    Run(1.0f);
    EXPECT_TRUE(panel->IsVisible());
    ExpectAt(top, kTopRest, 1e-4f, "after the show");
    ExpectAt(bottom, kBottomRest, 1e-4f, "after the show");
}

TEST_F(StoryAnimTest, AMissingHalfIsPassedOverAndNoPanelIsLeftAlone)
{
    Load(kTopOnly);
    ASSERT_EQ(bottom, nullptr);
    slide.Show(panel);
    Run(0.6f);
    ExpectAt(top, kTopRest, 1e-4f, "shown");
    slide.Hide(panel);
    Run(0.75f);
    ExpectAt(top, kTopRest + kUp, 1e-4f, "hidden");
    EXPECT_FALSE(panel->IsVisible());

    slide.Show(nullptr);
    slide.Hide(nullptr);
}

} // namespace
