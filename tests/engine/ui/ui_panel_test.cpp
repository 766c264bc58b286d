// The panel widget under the real UI manager, with a recording source of
// effects: its intro and exit effects and the states they lead through,
// the background image that fades with them, showing and hiding without
// effects, and clones.
#include "engine/ui/ui_panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/effect_entries.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

using uitest::ManagerTest;

// An effect of four frames of a quarter of a second.
class FakeEffect : public ui::EffectEntry {
public:
    void Start() override
    {
        ++starts;
        elapsed = 0.0f;
    }
    void Advance(float dt) override { elapsed += dt; }
    void Draw(const math::Vec2&, float) override { ++draws; }
    int32_t FrameCount() const override { return 4; }
    int32_t CurrentFrame() const override { return static_cast<int32_t>(std::ceil(elapsed / 0.25f)); }
    float Progress() const override { return std::min(elapsed, 1.0f); }

    float elapsed = 0.0f;
    int starts = 0;
    int draws = 0;
};

// Knows the effects "fx/in" and "fx/out".
class FakeEffects : public ui::EffectEntrySource {
public:
    ui::EffectEntry* Acquire(const std::string& type, const std::string& file) override
    {
        requests.push_back(type + " " + file);
        auto found = effects.find(file);
        return found != effects.end() ? &found->second : nullptr;
    }
    void Release(ui::EffectEntry* entry) override { released.push_back(entry); }

    std::map<std::string, FakeEffect> effects{{"fx/in", {}}, {"fx/out", {}}};
    std::vector<std::string> requests;
    std::vector<ui::EffectEntry*> released;
};

class PanelTest : public ManagerTest {
protected:
    PanelTest()
    {
        ui::EffectEntrySource::Install(&source);
        AddPicture("shade.png", 8, 8);
        AddPicture("button.png", 8, 8);
    }
    ~PanelTest() override
    {
        Reset(); // the panels give their effects back first
        ui::EffectEntrySource::Install(nullptr);
    }

    // A hidden panel of a layout with the given extra keys, with a shade
    // and a button, loaded away from the screen's corner.
    ui::UIPanelWidget* LoadPanel(const std::string& keys)
    {
        ui::UIWidget* loaded = Load("ui/menu.ui", R"lua(Panel = { Name = "Menu", Type = "Panel", Visible = 0,
            Pos = { 0.2, 0.1 }, Size = { 0.5, 0.5 }, )lua" + keys + R"lua(,
            Children = {
                { Name = "Shade", MouseOff = "shade.png", Color = { 1, 1, 1, 0.8 } },
                { Name = "Button", MouseOff = "button.png", Pos = { 0.1, 0.1 }, Size = { 0.1, 0.1 } },
            } })lua");
        EXPECT_NE(loaded, nullptr);
        EXPECT_EQ(loaded ? loaded->GetKind() : -1, ui::UIPanelWidget::kKind);
        return static_cast<ui::UIPanelWidget*>(loaded);
    }
    // Ticks until the panel's effect is over, at most a few seconds.
    void PlayOut(ui::UIPanelWidget* panel)
    {
        for (int i = 0; i < 100 && panel->anim; ++i)
            manager.Tick(0.125f);
    }
    // The images drawn by one frame of the manager, in order.
    std::vector<Image*> Frame()
    {
        gfx.ClearRecords();
        manager.Render(math::Vec2(), 1.0f);
        std::vector<Image*> images;
        for (const auto& draw : gfx.draws)
            images.push_back(draw.textures[0]);
        return images;
    }

    FakeEffects source;
};

TEST_F(PanelTest, AnIntroLeavesThePanelShownAndAnExitHidden)
{
    ui::UIPanelWidget* panel = LoadPanel(R"lua(IntroAnim = "fx/in", ExitAnim = "fx/out")lua");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->introAnim, "fx/in");
    EXPECT_EQ(panel->animMode, ui::UIPanelWidget::kAnimNone);
    FakeEffect& intro = source.effects["fx/in"];
    FakeEffect& exit = source.effects["fx/out"];

    panel->Show();
    EXPECT_EQ(source.requests, std::vector<std::string>{"uianim fx/in"});
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(intro.starts, 1);
    EXPECT_EQ(panel->animMode, ui::UIPanelWidget::kAnimIntro);
    EXPECT_FLOAT_EQ(panel->GetPos().x, 0.0f); // the effect plays over the screen
    EXPECT_TRUE(panel->HasMovers());
    // While it plays the panel is drawn through it alone.
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(intro.draws, 1);
    panel->Hide(); // ignored while the intro plays
    EXPECT_EQ(source.requests.size(), 1u);

    PlayOut(panel);
    EXPECT_EQ(source.released, std::vector<ui::EffectEntry*>{&intro});
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_FALSE(panel->HasMovers());
    const std::vector<Image*> shown = Frame(); // its children, not an image of its own
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], panel->FindChild("Button")->stateSprites[0].Texture());

    panel->Hide();
    EXPECT_TRUE(panel->IsVisible()); // until the exit has played
    EXPECT_EQ(panel->animMode, ui::UIPanelWidget::kAnimExit);
    EXPECT_EQ(exit.starts, 1);
    panel->Show(); // shown already: nothing
    EXPECT_EQ(intro.starts, 1);
    PlayOut(panel);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_EQ(source.released.size(), 2u);
}

TEST_F(PanelTest, WithoutAnEffectShowingAndHidingAreImmediate)
{
    const struct {
        const char* keys;
        bool introPlays;
    } cases[] = {
        {R"lua(IntroAnim = "fx/in")lua", true},
        {R"lua(IntroAnim = "fx/missing", ExitAnim = "")lua", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        Reset();
        ui::UIPanelWidget* panel = LoadPanel(c.keys);
        panel->Show();
        EXPECT_TRUE(panel->IsVisible());
        EXPECT_EQ(panel->anim != nullptr, c.introPlays);
        PlayOut(panel);
        panel->Hide(); // no exit effect: gone at once
        EXPECT_FALSE(panel->IsVisible());
        EXPECT_EQ(panel->anim, nullptr);
    }
}

TEST_F(PanelTest, TheBackgroundFillsTheScreenAndFadesWithTheEffect)
{
    ui::UIPanelWidget* panel =
        LoadPanel(R"lua(IntroAnim = "fx/in", ExitAnim = "fx/out", AnimBackgroundWidget = "shade")lua");
    ui::UIWidget* shade = panel->FindChild("Shade");
    const math::Vec2 shadePos = shade->stateSprites[0].pos;
    auto shadeDraw = [&]() {
        gfx.ClearRecords();
        manager.Render(math::Vec2(), 1.0f);
        EXPECT_EQ(gfx.draws.size(), 1u);
        return gfx.draws.empty() ? testkit::RecordingGraphics::Draw{} : gfx.draws[0];
    };

    panel->Show();
    manager.Tick(0.5f); // halfway through the intro
    testkit::RecordingGraphics::Draw draw = shadeDraw();
    EXPECT_EQ(draw.textures[0], shade->stateSprites[0].Texture());
    float right = 0.0f, bottom = 0.0f;
    for (const ScreenVertex& v : draw.vertices) {
        right = std::max(right, v.x + 0.5f);
        bottom = std::max(bottom, v.y + 0.5f);
    }
    EXPECT_NEAR(right, 1000.0f, 0.01f);
    EXPECT_NEAR(bottom, 500.0f, 0.01f);
    EXPECT_EQ(draw.vertices[0].colour >> 24, 0x66u); // half of its own 0xCC
    EXPECT_EQ(shade->stateSprites[0].pos.x, shadePos.x); // the sprite is left as it was

    PlayOut(panel);
    panel->Hide();
    manager.Tick(0.75f); // three quarters through the exit
    draw = shadeDraw();
    EXPECT_EQ(draw.vertices[0].colour >> 24, 0x33u); // a quarter of 0xCC
}

TEST_F(PanelTest, AClonedPanelKeepsItsEffectsButNotItsBackground)
{
    ui::UIPanelWidget* panel =
        LoadPanel(R"lua(IntroAnim = "fx/in", ExitAnim = "fx/out", AnimBackgroundWidget = "Shade")lua");
    panel->animInPostRender = true;
    std::unique_ptr<ui::UIWidget> clone(panel->Clone());
    ASSERT_EQ(clone->GetKind(), ui::UIPanelWidget::kKind);
    auto* copy = static_cast<ui::UIPanelWidget*>(clone.get());
    EXPECT_EQ(copy->GetName().rfind("Clone_", 0), 0u);
    EXPECT_EQ(copy->introAnim, "fx/in");
    EXPECT_EQ(copy->exitAnim, "fx/out");
    EXPECT_TRUE(copy->animInPostRender);
    EXPECT_EQ(copy->animBackgroundWidget, "");
}

} // namespace
