// The coverflow: five covers in a strip loaded from a screen file; the
// touch scroll's position selects the cover the strip turns to, a click on
// a side cover brings it to the front, a click on the front cover is
// reported, a drag turns the strip, and a press is forgotten once the
// button is up. The widget spans (0.1, 0.1) to (0.9, 0.9) of a 1000 x 500
// screen; covers are 0.2 x 0.4 in front, 0.1 apart, centred on (0.5, 0.5).
#include "engine/vfx/widgets/ui_coverflow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/vfx/installed_kinds.h"

namespace {

using ui::UICoverflow;

class CoverflowTest : public uitest::ManagerTest {
protected:
    CoverflowTest()
    {
        Frame(0.02f); // a frame time for the drag's velocities
        for (const char* image : {"c0.png", "c1.png", "c2.png", "c3.png", "c4.png"})
            AddPicture(image, 32, 32);
        ui::UIWidget* panel = Load(
            "ui/covers.ui",
            "Panel = { Name = 'Screen', Children = { "
            "{ Name = 'CoverSize', Pos = { 0, 0 }, Size = { 0.2, 0.4 } }, "
            "{ Name = 'Covers', Type = 'Coverflow', Pos = { 0.1, 0.1 }, Size = { 0.8, 0.8 }, "
            "HasPartialMovement = 0, StepSize = 0.1, Sample = 'CoverSize', "
            "Images = { 'c0.png', 'c1.png', 'c2.png', 'c3.png', 'c4.png' } } } }");
        EXPECT_NE(panel, nullptr);
        covers = panel ? dynamic_cast<UICoverflow*>(panel->FindChild("Covers")) : nullptr;
        if (covers) {
            covers->onFrontChanged = {[](void* data, int32_t index) {
                                          static_cast<CoverflowTest*>(data)->fronts.push_back(index);
                                      },
                                      this};
            covers->onCoverClicked = {[](void* data, int32_t index) {
                                          static_cast<CoverflowTest*>(data)->clicked.push_back(index);
                                      },
                                      this};
        }
    }

    // Frames of 0.02 s until the strip stands still.
    void Settle()
    {
        for (int frame = 0; frame < 200; ++frame) {
            manager.Tick(0.02f);
            Frame(0.02f);
        }
    }
    // The scroll position that selects the cover, settled.
    void Front(int32_t index)
    {
        covers->scrollPos.x = covers->GetMax().x * (1.0f - static_cast<float>(index) / 4.0f);
        Settle();
        ASSERT_EQ(covers->FrontIndex(), index);
        fronts.clear();
    }

    vfxtest::InstalledKinds kinds;
    UICoverflow* covers = nullptr;
    std::vector<int32_t> fronts;
    std::vector<int32_t> clicked;
};

TEST_F(CoverflowTest, TheStartOfTheScrollRangeSelectsTheLastCoverAndItsEndTheFirst)
{
    ASSERT_NE(covers, nullptr);
    EXPECT_EQ(covers->GetKind(), 25);
    EXPECT_NEAR(covers->GetMax().x, 0.4f, 1e-6f); // a step a cover
    manager.Tick(0.02f);
    EXPECT_FLOAT_EQ(covers->strip.target, 4.0f);
    covers->scrollPos.x = covers->GetMax().x;
    manager.Tick(0.02f);
    EXPECT_FLOAT_EQ(covers->strip.target, 0.0f);
    // Without partial movement a position between covers rounds up.
    covers->scrollPos.x = 0.25f; // 1.5 covers from the end
    manager.Tick(0.02f);
    EXPECT_FLOAT_EQ(covers->strip.target, 2.0f);
}

TEST_F(CoverflowTest, TheSampleGivesTheCoverSizeAndIsHidden)
{
    ASSERT_NE(covers, nullptr);
    manager.Tick(0.02f);
    EXPECT_FALSE(covers->samplePending);
    EXPECT_NEAR(covers->strip.entrySize.x, 0.2f, 1e-6f);
    EXPECT_NEAR(covers->strip.entrySize.y, 0.4f, 1e-6f);
    EXPECT_FALSE(covers->GetParent()->FindChild("CoverSize")->IsVisible());
    // A sample that names no widget is forgotten after the first tick.
    covers->sampleName = "Nothing";
    covers->samplePending = true;
    covers->strip.entrySize = math::Vec2(0.3f, 0.3f);
    manager.Tick(0.02f);
    EXPECT_FALSE(covers->samplePending);
    EXPECT_NEAR(covers->strip.entrySize.x, 0.3f, 1e-6f);
}

TEST_F(CoverflowTest, AClickOnASideCoverBringsItToTheFront)
{
    ASSERT_NE(covers, nullptr);
    Front(1);
    // Cover 3 stands two slots left of the middle: 0.2 to 0.3 across.
    Click(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(covers->strip.target, 3.0f);
    EXPECT_NEAR(covers->scrollPos.x, 0.1f, 1e-6f);
    EXPECT_EQ(covers->state, UICoverflow::kIdle);
    EXPECT_TRUE(clicked.empty());
    // The strip turns to it over the next frames, cover by cover.
    manager.Tick(0.02f);
    EXPECT_EQ(covers->FrontIndex(), 1);
    Settle();
    EXPECT_EQ(fronts, (std::vector<int32_t>{2, 3}));
    EXPECT_FLOAT_EQ(covers->strip.target, 3.0f);
}

TEST_F(CoverflowTest, AClickOnTheFrontCoverIsReported)
{
    ASSERT_NE(covers, nullptr);
    Front(2);
    Click(0.5f, 0.5f);
    EXPECT_EQ(clicked, (std::vector<int32_t>{2}));
    EXPECT_FLOAT_EQ(covers->strip.target, 2.0f);
    // Beside every cover nothing happens.
    Click(0.5f, 0.85f);
    EXPECT_EQ(clicked, (std::vector<int32_t>{2}));
}

TEST_F(CoverflowTest, ADragTurnsTheStripAndIsNoClick)
{
    ASSERT_NE(covers, nullptr);
    Front(4);
    MoveTo(0.5f, 0.5f);
    Press();
    manager.Tick(0.02f); // the touch scroll sees the button held
    Frame(0.02f);
    MoveTo(0.3f, 0.5f); // two covers' steps to the left
    EXPECT_NEAR(covers->scrollPos.x, 0.2f, 1e-6f);
    manager.Tick(0.02f);
    EXPECT_FLOAT_EQ(covers->strip.target, 2.0f);
    Release();
    EXPECT_TRUE(clicked.empty());
    Settle();
    EXPECT_LT(covers->FrontIndex(), 4);
}

TEST_F(CoverflowTest, APressIsForgottenOnceTheButtonIsUp)
{
    ASSERT_NE(covers, nullptr);
    Front(1);
    // Pressed on cover 3, let go outside the widget: no click, and the
    // press waits while no tick has seen the button up.
    MoveTo(0.25f, 0.5f);
    Press();
    MoveTo(0.95f, 0.95f);
    Release();
    EXPECT_TRUE(covers->pressed);
    manager.Tick(0.02f);
    EXPECT_FALSE(covers->pressed);
    // A press elsewhere released on cover 3 is then no click on it.
    Press();
    MoveTo(0.25f, 0.5f);
    Release();
    EXPECT_FLOAT_EQ(covers->strip.target, 1.0f);
}

} // namespace
