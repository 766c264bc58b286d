// A journal page turn drawn for real on the offscreen device (64 x 64
// pixels), read back: half way through a forward turn the panel shows the
// new page beneath, the turning page over its left half, and the panel's
// children after the helper widget over the turn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/journal/hom_journal_flip_tab.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/support/memory_script_source.h"

namespace {

using namespace fx_test;

constexpr uint32_t kYellow = 0xFFFFFF00u;

// The page area fills the panel with a page on each half; the corner mark
// comes after it.
constexpr const char* kPanel = R"(Panel = { Name = "flip_panel", Size = { 1, 1 }, Children = {
  { Name = "flip_bg", Size = { 1, 1 }, Children = {
    { Name = "left_page", Size = { 0.5, 1 }, MouseOff = "pages/red.png" },
    { Name = "right_page", Pos = { 0.5, 0 }, Size = { 0.5, 1 }, MouseOff = "pages/green.png" },
  } },
  { Name = "corner_mark", Size = { 0.125, 0.125 }, MouseOff = "pages/white.png" },
} })";

// The turn drawn in front of the corner mark.
class FlipTab : public hom::HOMJournalStoryTabFlipUI {
public:
    using HOMJournalStoryTabFlipUI::HOMJournalStoryTabFlipUI;
    std::string GetHelperPosition() override { return "corner_mark"; }
};

class JournalFlipOffscreenTest : public EffectEnv {
protected:
    void SetUp() override
    {
        EffectEnv::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(g_->imageCachePool);
        for (auto [name, colour] : {std::pair{"red", kRed}, {"green", kGreen}, {"blue", kBlue}, {"yellow", kYellow},
                                    {"white", kWhite}})
            Picture(std::string("pages/") + name + ".png", 16, colour, colour);
        files_.Put("ui/flip_panel.ui", kPanel);
        panel_ = ui::UIManager::Get().LoadPanel("ui/flip_panel.ui");
        ASSERT_NE(panel_, nullptr);
    }
    void TearDown() override
    {
        tab_.reset();
        if (panel_)
            ui::UIManager::Get().RemovePanel(panel_, true);
        EffectEnv::TearDown();
    }
    void ExpectPixel(uint32_t x, uint32_t y, uint32_t colour)
    {
        EXPECT_TRUE(testkit::NearColour(Pixel(x, y), colour, 2)) << x << ", " << y << ": " << std::hex << Pixel(x, y);
    }
    void DrawPanel()
    {
        ASSERT_TRUE(BeginBlended(kBlack));
        panel_->Render(false);
        End();
    }

    testkit::MemoryScriptSource files_;
    ui::UIWidget* panel_ = nullptr;
    std::unique_ptr<FlipTab> tab_;
};

TEST_F(JournalFlipOffscreenTest, HalfWayThroughATurnAtTheHelpersPlace)
{
    tab_ = std::make_unique<FlipTab>(panel_);
    tab_->BindWidgets();
    std::vector<ui::UIWidget*> children;
    panel_->GetChildren(children, false);
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[1]->GetName(), hom::HOMJournalUIHelper::kName);
    hom::HOMJournalPageFlip* flip = tab_->GetFlip();
    ASSERT_NE(flip, nullptr);

    // The old spread red | green, the new one blue | yellow, as the arrow
    // captures them around the journal's turn.
    ASSERT_TRUE(flip->CaptureFront(panel_, "flip_bg"));
    panel_->FindChild("left_page")->SetImage(0, "pages/blue.png");
    panel_->FindChild("right_page")->SetImage(0, "pages/yellow.png");
    ASSERT_TRUE(flip->CaptureBack(panel_, "flip_bg"));
    ASSERT_TRUE(flip->Start(true, 1.0f));
    tab_->Update(0.5f);
    ASSERT_TRUE(tab_->IsBusy());

    DrawPanel();
    // The fold runs from (0.26, 0) to (0.06, 1): left of it the old left
    // page, right of it the new left page with the turning page's back
    // (the old right page) over it; the right half is the panel's new page.
    ExpectPixel(12, 38, kGreen);
    ExpectPixel(25, 38, kBlue);
    ExpectPixel(30, 50, kBlue);
    ExpectPixel(48, 32, kYellow);
    // The old left page shows there too, but the corner mark, later among
    // the panel's children, covers it.
    ExpectPixel(3, 3, kWhite);
    ExpectPixel(10, 3, kRed);

    // Once the turn is over the panel alone draws its new page.
    tab_->Update(1.0f);
    ASSERT_FALSE(tab_->IsBusy());
    DrawPanel();
    ExpectPixel(12, 38, kBlue);
    ExpectPixel(48, 32, kYellow);
}

} // namespace
