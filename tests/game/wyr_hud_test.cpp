// The play screen's heads-up display on a screen built in the test: the
// panels' slides (a slide turned back midway goes back from where it
// stands), the indexes beyond the eleven panels, the flex panels lent once,
// the hint meter's fill and orb alphas through a hint, the tooltip's
// priorities, the tip that vanishes about a second after the pointer
// leaves its button, and the item tip and the button tip taking turns on
// the one tip panel. The display's rules that rest on the save store and the
// play state are played in the real program (wyr_hud_run_test.cpp).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/str_man.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "game/hud/hint_orbs.h"
#include "game/hud/hud_panel.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/tables/items/item_data.h"

namespace {

ui::UIWidget* AddWidget(ui::UIWidget& parent, const std::string& name, math::Vec2 pos, math::Vec2 size)
{
    auto* widget = new ui::UIWidget();
    widget->Init(name, pos, size);
    parent.AddChild(widget);
    return widget;
}

TEST(WyrHudPanelTest, ASlideTurnedBackMidwayGoesBackFromWhereThePanelStands)
{
    ui::UIWidget root;
    root.Init("game_screen", math::Vec2(), math::Vec2(1.0f, 1.0f));
    ui::UIWidget* bar = AddWidget(root, "panel_inventory", {0.0f, 0.8f}, {1.0f, 0.2f});
    HudPanel panel;
    panel.Bind(bar, HudPanel::kBelow);
    EXPECT_FLOAT_EQ(panel.hiddenPos.y, 1.0f) << "below the bottom by its height";
    panel.Place(true);
    panel.Hide();
    panel.Tick(0.25f);
    EXPECT_NEAR(bar->GetPos().y, 0.9f, 1e-4f) << "halfway out";
    panel.Show();
    EXPECT_EQ(panel.state, HudPanel::kSlidingIn);
    // Sampled on the way back: no jump, the same speed.
    const std::vector<std::pair<float, float>> samples = {{0.0f, 0.9f}, {0.1f, 0.86f}, {0.1f, 0.82f}};
    for (const auto& [dt, y] : samples) {
        panel.Tick(dt);
        EXPECT_NEAR(bar->GetPos().y, y, 1e-4f) << "after " << dt;
    }
    panel.Tick(0.1f);
    EXPECT_EQ(panel.state, HudPanel::kShown);
    EXPECT_NEAR(bar->GetPos().y, 0.8f, 1e-4f);
    EXPECT_NEAR(panel.GetOffset().y, 0.0f, 1e-4f);

    struct Case {
        HudPanel::Edge edge;
        math::Vec2 hidden;
    };
    for (const Case& c : {Case{HudPanel::kAbove, {0.0f, -0.2f}}, Case{HudPanel::kLeft, {-1.0f, 0.8f}},
                          Case{HudPanel::kRight, {1.0f, 0.8f}}}) {
        HudPanel other;
        other.Bind(AddWidget(root, "edge" + std::to_string(c.edge), {0.0f, 0.8f}, {1.0f, 0.2f}), c.edge);
        EXPECT_NEAR(other.hiddenPos.x, c.hidden.x, 1e-5f) << c.edge;
        EXPECT_NEAR(other.hiddenPos.y, c.hidden.y, 1e-5f) << c.edge;
    }
}

// Fill values and alphas of three orbs through a hint with a recharge of
// ten seconds: drained in one, refilled over ten.
TEST(WyrHintOrbsTest, ChargedThenDrainedInATenthThenRefilledOverTheWholeTime)
{
    ui::UIWidget root;
    root.Init("game_screen", math::Vec2(), math::Vec2(1.0f, 1.0f));
    for (int32_t i = 1; i <= 3; ++i)
        AddWidget(root, "hint_orb" + std::to_string(i), {0.1f * i, 0.0f}, {0.05f, 0.05f});
    AddWidget(root, "hint_orb5", {0.5f, 0.0f}, {0.05f, 0.05f});
    HintOrbs orbs;
    orbs.Bind(&root);
    ASSERT_EQ(orbs.Orbs().size(), 3u) << "numbered from 1 until one is missing";
    orbs.Reset(10.0f);
    EXPECT_TRUE(orbs.IsReady());
    auto alphas = [&orbs] {
        return std::vector<float>{orbs.GetOrbAlpha(0), orbs.GetOrbAlpha(1), orbs.GetOrbAlpha(2)};
    };
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));
    orbs.Use();
    EXPECT_FALSE(orbs.IsReady());
    EXPECT_EQ(orbs.GetProgress(), 0.0f);

    struct Step {
        float dt;
        bool used;
        std::vector<float> alphas;
    };
    const std::vector<Step> steps = {
        {0.5f, true, {1.0f, 0.5f, 0.0f}}, // half drained
        {0.5f, true, {0.0f, 0.0f, 0.0f}}, // empty, not yet over
        {0.01f, false, {0.0f, 0.0f, 0.0f}}, // drained: the refill starts
        {5.0f, false, {1.0f, 0.5f, 0.0f}},
        {4.0f, false, {1.0f, 1.0f, 0.7f}},
    };
    for (const Step& step : steps) {
        orbs.Tick(step.dt);
        EXPECT_EQ(orbs.used, step.used);
        const std::vector<float> got = alphas();
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(got[i], step.alphas[i], 0.01f) << "orb " << i << " after " << step.dt;
        EXPECT_FALSE(orbs.IsReady());
    }
    orbs.Tick(1.1f);
    EXPECT_TRUE(orbs.IsReady());
    EXPECT_EQ(alphas(), (std::vector<float>{1, 1, 1}));

    orbs.enabled = false;
    orbs.Reset(10.0f);
    EXPECT_FALSE(orbs.IsReady()) << "on hard the meter never offers a hint";
    EXPECT_EQ(orbs.GetProgress(), 0.0f);
    EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 0}));
}

class WyrHudTest : public ::testing::Test {
protected:
    WyrHudTest()
    {
        root.Init("game_screen", math::Vec2(), math::Vec2(1.0f, 1.0f));
        for (int32_t i = 0; i < WyrGameUI::kPanelCount; ++i)
            panels.push_back(AddWidget(root, WyrGameUI::GetPanelName(i), {0.2f, 0.8f}, {0.3f, 0.1f}));
        map = AddWidget(*panels[WyrGameUI::kBottomPanel], WyrGameUI::kMapButton, {0.9f, 0.85f}, {0.05f, 0.1f});
        tipPanel = AddWidget(root, WyrGameUI::kTipPanel, {0.0f, 0.7f}, {0.2f, 0.04f});
        AddWidget(*tipPanel, WyrGameUI::kTipText, {0.0f, 0.7f}, {0.1f, 0.04f});
        AddWidget(root, WyrGameUI::kTooltipText, {0.3f, 0.7f}, {0.4f, 0.04f});
        hud = std::make_unique<WyrGameUI>();
        hud->BindScreen(&root);
        hud->OnEnter();
    }
    ~WyrHudTest() override { ui::UIManager::Get().mousePos = savedMouse; }

    ui::UIWidget root;
    std::vector<ui::UIWidget*> panels;
    ui::UIWidget* map = nullptr;
    ui::UIWidget* tipPanel = nullptr;
    std::unique_ptr<WyrGameUI> hud;
    math::Vec2 savedMouse = ui::UIManager::Get().mousePos;
};

TEST_F(WyrHudTest, ElevenPanelsByIndexAndTheFlexPanelsLentOnce)
{
    EXPECT_STREQ(WyrGameUI::GetPanelName(3), "panel_inventory");
    EXPECT_STREQ(WyrGameUI::GetPanelName(11), "");
    EXPECT_EQ(hud->GetPanelState(WyrGameUI::kInventoryPanel), HudPanel::kShown) << "the inventory starts shown";
    EXPECT_EQ(hud->GetPanelState(WyrGameUI::kBottomPanel), HudPanel::kSlidingIn);
    EXPECT_TRUE(hud->IsPanelSliding());
    for (int32_t index : {11, 12, 100, -1}) {
        hud->ShowPanel(index);
        hud->HidePanel(index);
        EXPECT_EQ(hud->GetPanelOffset(index).y, 0.0f);
    }
    EXPECT_EQ(hud->FindPanelIndex(panels[7]), 7);
    EXPECT_EQ(hud->FindPanelIndex(nullptr), WyrGameUI::kNoPanel);
    EXPECT_EQ(hud->FindPanelIndex(map), WyrGameUI::kNoPanel);

    ui::UIWidget* first = hud->TakeFlexPanel();
    ui::UIWidget* second = hud->TakeFlexPanel();
    ui::UIWidget* third = hud->TakeFlexPanel();
    EXPECT_EQ(first, panels[4]);
    EXPECT_EQ(second, panels[5]);
    EXPECT_EQ(third, panels[6]);
    EXPECT_EQ(hud->TakeFlexPanel(), nullptr) << "all three lent";
    hud->ReleaseFlexPanel(second);
    EXPECT_EQ(hud->TakeFlexPanel(), panels[5]) << "handed out again once released";

    hud->ShowOnlyPanel(WyrGameUI::kGoalsPanel);
    EXPECT_EQ(hud->GetPanelState(WyrGameUI::kGoalsPanel), HudPanel::kSlidingIn);
    EXPECT_EQ(hud->GetPanelState(WyrGameUI::kInventoryPanel), HudPanel::kSlidingOut);
    hud->Update(0.6f);
    EXPECT_FALSE(hud->IsPanelSliding());
    EXPECT_GT(hud->GetPanelOffset(WyrGameUI::kInventoryPanel).y, 0.0f);
}

TEST_F(WyrHudTest, AGlobalHintKeepsTheTooltipAgainstALowerPriorityUntilNinetyNinePercentOfItsTime)
{
    hud->ShowTooltip(u"global", 4.0f, 1);
    hud->ShowTooltip(u"no hints", 4.0f, 0);
    EXPECT_EQ(hud->Tooltip().text, u"global");
    hud->Update(3.9f);
    hud->ShowTooltip(u"no hints", 4.0f, 0);
    EXPECT_EQ(hud->Tooltip().text, u"global") << "still within 99 %";
    hud->Update(0.07f);
    EXPECT_FALSE(hud->IsTooltipShown()) << "past 99 % it goes by itself";
    hud->ShowTooltip(u"no hints", 4.0f, 0);
    EXPECT_EQ(hud->Tooltip().text, u"no hints");
    hud->ShowTooltip(u"higher", 4.0f, 2);
    EXPECT_EQ(hud->Tooltip().text, u"higher") << "a higher priority takes the place";
}

TEST_F(WyrHudTest, TheMapTipStaysWhileThePointerRestsAndGoesAboutASecondAfterItLeaves)
{
    hud->Update(0.6f);
    map->SetVisible(true);
    ui::UIManager::Get().mousePos = math::Vec2(0.92f, 0.9f);
    for (int32_t frame = 0; frame < 120; ++frame)
        hud->Update(1.0f / 30.0f);
    EXPECT_EQ(hud->WidgetTipKey(), WyrGameUI::kMapTip) << "four seconds resting on the button";
    EXPECT_NEAR(hud->InventoryTip().alpha, 1.0f, 1e-5f);
    ui::UIManager::Get().mousePos = math::Vec2(0.5f, 0.2f);
    hud->Update(0.9f);
    EXPECT_EQ(hud->WidgetTipKey(), WyrGameUI::kMapTip) << "not yet gone";
    hud->Update(0.2f);
    EXPECT_EQ(hud->WidgetTipKey(), "") << "gone a second after the pointer left";
}

// The item tip and a button's tip share the panel: each drops the other,
// null clears only a tip of its own kind, and the same item again only
// keeps the tip another second. Without an inventory to tell a slot the
// item tip stays where the panel stands; a button's tip is centred on it.
TEST_F(WyrHudTest, TheItemTipAndAButtonsTipTakeTurnsOnTheTipPanel)
{
    ui::UIManager::Get().mousePos = math::Vec2(0.5f, 0.2f);
    hom::ItemInfo key, lamp, nameless;
    key.description = "ITEM_KEY";
    lamp.description = "ITEM_LAMP";
    const std::u16string mapText = lang::StrMan::Instance().GetString(WyrGameUI::kMapTip, u"MAP_TXT");
    enum Call { kItem, kNoItem, kButton, kNoButton, kTick };
    struct Step {
        Call call;
        const hom::ItemInfo* info;
        const hom::ItemInfo* item; // the tip's item afterwards
        std::string key;           // the tip's button text key afterwards
        std::u16string text;
        float elapsed;
    };
    const std::vector<Step> steps = {
        {kItem, &key, &key, "", u"ITEM_KEY", 0.0f},
        {kTick, nullptr, &key, "", u"ITEM_KEY", 0.5f},
        {kItem, &key, &key, "", u"ITEM_KEY", 0.0f}, // the same item: only its time again
        {kTick, nullptr, &key, "", u"ITEM_KEY", 0.5f},
        {kItem, &nameless, &key, "", u"ITEM_KEY", 0.5f}, // an item without a name shows nothing
        {kItem, &lamp, &lamp, "", u"ITEM_LAMP", 0.0f},
        {kNoButton, nullptr, &lamp, "", u"ITEM_LAMP", 0.0f}, // no button: the item tip stays
        {kButton, nullptr, nullptr, WyrGameUI::kMapTip, mapText, 0.0f},
        {kNoItem, nullptr, nullptr, WyrGameUI::kMapTip, mapText, 0.0f}, // no item: the button's tip stays
        {kItem, &key, &key, "", u"ITEM_KEY", 0.0f},
        {kNoItem, nullptr, nullptr, "", u"", -1.0f},
        {kButton, nullptr, nullptr, WyrGameUI::kMapTip, mapText, 0.0f},
        {kNoButton, nullptr, nullptr, "", u"", -1.0f},
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        switch (step.call) {
        case kItem: hud->ShowInventoryTip(step.info); break;
        case kNoItem: hud->ShowInventoryTip(nullptr); break;
        case kButton: hud->ShowWidgetTip(map, WyrGameUI::kMapTip); break;
        case kNoButton: hud->ShowWidgetTip(nullptr, ""); break;
        case kTick: hud->Update(0.5f); break;
        }
        EXPECT_EQ(hud->TipItem(), step.item) << "step " << i;
        EXPECT_EQ(hud->WidgetTipKey(), step.key) << "step " << i;
        EXPECT_EQ(hud->InventoryTip().text, step.text) << "step " << i;
        EXPECT_NEAR(hud->InventoryTip().elapsed, step.elapsed, 1e-5f) << "step " << i;
    }

    hud->ShowWidgetTip(map, WyrGameUI::kMapTip);
    const ui::UIWidget* text = tipPanel->FindChild(WyrGameUI::kTipText);
    EXPECT_NEAR(tipPanel->GetSize().x, text->GetSize().x, 1e-6f) << "the panel takes its text's size";
    EXPECT_NEAR(tipPanel->GetSize().y, text->GetSize().y, 1e-6f);
    EXPECT_NEAR(text->GetPos().x, tipPanel->GetPos().x, 1e-6f) << "the text at the panel's corner";
    EXPECT_NEAR(tipPanel->GetPos().x + tipPanel->GetSize().x * 0.5f, 0.925f, 1e-5f) << "centred on the map button";
    EXPECT_NEAR(tipPanel->GetPos().y, 0.7f, 1e-6f) << "at its own height";
    const float x = tipPanel->GetPos().x;
    hud->ShowInventoryTip(&lamp);
    EXPECT_NEAR(tipPanel->GetPos().x, x, 1e-6f) << "no slot to be centred on";
}

} // namespace
