// The game's flex interface as the interface factory makes it under
// "flexui": its host is the panel the minigame's row names; one hidden when
// taken shows while the interface serves its minigame and hides when it
// closes, one shown by others stays shown, and without one the interface
// says so and builds nothing. Without a UIPanel the host is one of the HUD's
// panels: a reserved flex panel shown alone with the instructions button and
// freed with the interface, none when all three are taken, or the inventory
// panel. The hint line's text item, found by the row's CustomData, and the
// clue list's flips.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/fonts/glyph_animation.h"
#include "engine/ui/ui_widget.h"
#include "engine/script/script_constants.h"
#include "game/flex/wyr_flex_hint_msg_module.h"
#include "game/flex/wyr_flex_ho_modules.h"
#include "game/flex/wyr_flex_skip_time_module.h"
#include "game/flex/wyr_flex_skip_module.h"
#include "game/flex/wyr_flex_ui.h"
#include "game/data/wyr_game_rms.h"
#include "game/app/wyr_sys_opt.h"
#include "game/hud/hud_panel.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/items/ho_list_entry.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/flex_ui_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

// Serves the demo's own flex table from memory and offers a bare host panel with a close button,
// so module counts in these tests follow the demo's desk_cards row and change when that row does.
class WyrFlexUITest : public ::testing::Test {
protected:
    WyrFlexUITest()
    {
        files.Put(hom::GenFlexUIData::kFile, testkit::ReadDemoFile(hom::GenFlexUIData::kFile));
        // The registrations come before Make, because the factory hands out the game's classes by
        // key and the tests cast the result to them.
        WyrFlexUI::Register();
        WyrFlexUISkipModule::Register();
        WyrFlexUISkipTimeModule::Register();
        WyrFlexUIHintMsgModule::Register();
        host.Init("desk_cards", math::Vec2(), math::Vec2(1.0f, 1.0f));
        // Handed to the host with AddChild and not deleted here.
        auto* close = new ui::UIWidget();
        close->Init("minigame_close", math::Vec2(), math::Vec2(0.1f, 0.1f));
        host.AddChild(close);
    }
    // The caller owns the interface. The key is written in capitals here and in small letters in
    // later fixtures, so both spellings have to reach the same class.
    std::unique_ptr<hom::HOMMinigameUIBase> Make(ui::UIWidget* panel)
    {
        return std::unique_ptr<hom::HOMMinigameUIBase>(
            hom::HOMMinigameUIFactory::Instance().Create("FLEXUI[desk_cards]", nullptr, panel, true));
    }

    testkit::MemoryScriptSource files;
    ui::UIWidget host;
};

TEST_F(WyrFlexUITest, TheHostShowsWhileTheInterfaceServesUnlessOthersShowedIt)
{
    // Hidden at first must end as shown after Setup and hidden after Close; shown at first must
    // stay shown through both. The interface of one pass is destroyed before the next pass sets
    // the host again.
    for (const bool hiddenAtFirst : {true, false}) {
        SCOPED_TRACE(testing::Message() << "hidden when taken " << hiddenAtFirst);
        // Must come before Make, since the interface goes by how the panel stood when it was
        // taken.
        host.SetVisible(!hiddenAtFirst);
        std::unique_ptr<hom::HOMMinigameUIBase> made = Make(&host);
        auto* flex = dynamic_cast<WyrFlexUI*>(made.get());
        ASSERT_NE(flex, nullptr);
        EXPECT_EQ(flex->panel, &host);
        // An ASSERT, because the next check reads the module at index 1 and the list must be long
        // enough for that.
        ASSERT_EQ(flex->Modules().size(), 6u)
            << "the row's close button, skip, progress bar, counter, skip time and hint line";
        EXPECT_NE(dynamic_cast<WyrFlexUISkipModule*>(flex->Modules()[1]), nullptr) << "the game's own skip";
        flex->Setup();
        EXPECT_TRUE(host.IsVisible());
        flex->Close();
        EXPECT_EQ(host.IsVisible(), !hiddenAtFirst);
    }
}

TEST_F(WyrFlexUITest, WithoutAHostPanelTheInterfaceSaysSoAndBuildsNothing)
{
    // The capture starts before Make, because the message is logged while the interface is being
    // made.
    testkit::LogCapture log;
    std::unique_ptr<hom::HOMMinigameUIBase> made = Make(nullptr);
    auto* flex = dynamic_cast<WyrFlexUI*>(made.get());
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(log.Count("Failed to obtain a free panel for initializing genflexui modules!!"), 1) << log.All();
    EXPECT_TRUE(flex->Modules().empty());
    // No expectation follows these two calls: they pass by returning, which shows that an
    // interface with a null panel can still go through its whole cycle.
    flex->Setup();
    flex->Close();
}

} // namespace

namespace {

// A loaded store with one player, the skip's tunables of the test; the
// folder's tunables come back afterwards.
class WyrFlexSkipTest : public ::testing::Test {
protected:
    WyrFlexSkipTest()
    {
        // The easy value, 15, is both the first wait and the step by which it grows in the test
        // below.
        files.Put("infos/constants.lua", "Constants = { { Name = 'SKIP_TIMER_EASY', Data = 15 },"
                                         " { Name = 'SKIP_TIMER_HARD', Data = 30 } }");
        script::ScriptConstants::Instance().LoadData();
        WyrFlexUI::Register();
        store.Load();
        // EXPECT rather than ASSERT: a gtest ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
    }
    ~WyrFlexSkipTest() override { script::ScriptConstants::Instance().LoadData(); }

    testkit::MemoryScriptSource files;
    // Declared before the store, whose path is built from it; members are destroyed in reverse, so
    // the folder also outlives the store.
    testkit::TempDir dir;
    WyrGameRMS store{dir.Path() + "/", "wyr_test.rms"};
    WyrSysOpt policy; // no developer mode
};

TEST_F(WyrFlexSkipTest, EachSkipMakesTheNextWaitLongerUntilASolve)
{
    // The two modules have no interface and do not know each other. They meet in the player's
    // stored variable: OnSkip raises it, OnSolved clears it and GetChargeTime adds it to the base
    // wait.
    WyrFlexUISkipModule skip(nullptr);
    WyrFlexUISkipTimeModule skipTime(nullptr);
    EXPECT_FLOAT_EQ(skip.GetChargeTime(), 15.0f);
    for (int i = 0; i < 3; ++i)
        skipTime.OnSkip();
    EXPECT_FLOAT_EQ(skip.GetChargeTime(), 15.0f + 3 * 15.0f) << "the fourth waits three skips longer";
    // The variable holds just the extra part, 3 * 15 = 45; the full wait of 60 is that plus the
    // base of 15.
    EXPECT_EQ(store.GetIntVar(WyrFlexUISkipModule::kExtraTimeVariable), 45);
    skipTime.OnSolved();
    EXPECT_EQ(store.GetIntVar(WyrFlexUISkipModule::kExtraTimeVariable), 0);
    EXPECT_FLOAT_EQ(skip.GetChargeTime(), 15.0f);
}

TEST_F(WyrFlexSkipTest, OnHardTheSkipIsRefusedAndNoSkipShowsAndCounts)
{
    ui::UIWidget panel;
    panel.Init("desk_cards", math::Vec2(), math::Vec2(1.0f, 1.0f));
    auto* noSkip = new ui::UIWidget();
    noSkip->Init(WyrFlexUISkipModule::kNoSkipWidget, math::Vec2(), math::Vec2(0.1f, 0.1f));
    // Starts hidden, so that seeing it on hard proves the module turned it on.
    noSkip->SetVisible(false);
    panel.AddChild(noSkip);
    // Medium runs first while the shared widget is still hidden; the other way round, medium would
    // start from the shown state that hard leaves behind.
    for (const int32_t difficulty : {WyrGameRMS::kMediumDifficulty, WyrGameRMS::kHardDifficulty}) {
        SCOPED_TRACE(difficulty);
        // Stored before the module is made and activated, so the difficulty is in place whenever
        // the module reads it.
        store.SetIntVar(WyrGameRMS::kDifficultyVariable, difficulty);
        // Made with false as the last argument, unlike the other fixtures; the test adds, binds
        // and activates its own skip module by hand and deletes the interface at the end of the
        // pass.
        hom::HOMMinigameUIBase* made =
            hom::HOMMinigameUIFactory::Instance().Create("FLEXUI[desk_cards]", nullptr, &panel, false);
        auto* flex = static_cast<WyrFlexUI*>(made);
        auto* skip = new WyrFlexUISkipModule(flex);
        // From here the interface holds the module, so the test deletes the interface and not the
        // module.
        ASSERT_TRUE(flex->AddModule(skip));
        skip->Bind(&panel);
        skip->Activate();
        const bool hard = difficulty == WyrGameRMS::kHardDifficulty;
        // A static question answered from the stored difficulty, without regard to a module or its
        // charge.
        EXPECT_EQ(WyrFlexUISkipModule::IsSkipAllowed(), !hard);
        EXPECT_EQ(noSkip->IsVisible(), hard) << "no_skip shows exactly on hard";
        // One tick of 100 seconds is longer than both tunables, 15 and 30, so a charge that is
        // running at all must be over after it. On hard it still must not be.
        skip->Tick(100.0f);
        EXPECT_EQ(skip->charge.IsExpired(), !hard) << "on hard the skip never becomes ready";
        // Undone in the reverse order of Bind and Activate, while the panel and the interface both
        // still exist.
        skip->Deactivate();
        skip->Unbind();
        delete made;
    }
}

} // namespace

namespace {

// Adds a named child and returns a borrowed pointer, good for as long as the parent keeps the
// child. All children get the same place and size, since the tests go by name and pointer and not
// by layout.
ui::UIWidget* AddWidget(ui::UIWidget& parent, const std::string& name)
{
    auto* widget = new ui::UIWidget();
    widget->Init(name, math::Vec2(), math::Vec2(0.1f, 0.1f));
    parent.AddChild(widget);
    return widget;
}

// The play screen's HUD on a screen built here, and two flex rows of the
// test: one that names a panel (in the HUD's flex panels) and one that
// names none (in the inventory panel). The demo's rows come back afterwards.
class WyrFlexPanelTest : public ::testing::Test {
protected:
    // The order matters: the table is loaded before an interface is made, and the screen has its
    // panels and button before the HUD binds to it.
    WyrFlexPanelTest()
    {
        files.Put(hom::GenFlexUIData::kFile,
                  "FlexUI = { { Name = 'named', Panel = 'named_bar', Modules = 'close' },"
                  " { Name = 'inventory', Modules = 'close' } }");
        LoadFlexTable();
        WyrFlexUI::Register();
        root.Init("game_screen", math::Vec2(), math::Vec2(1.0f, 1.0f));
        for (int32_t i = 0; i < WyrGameUI::kPanelCount; ++i) {
            panels.push_back(AddWidget(root, WyrGameUI::GetPanelName(i)));
            // Every panel gets a named_bar and a close button, so the row's names can be found in
            // whichever panel the HUD hands out.
            AddWidget(*panels.back(), "named_bar");
            AddWidget(*panels.back(), "minigame_close");
        }
        instructions = AddWidget(root, WyrGameUI::kInstructionsButton);
        hud = std::make_unique<WyrGameUI>();
        hud->BindScreen(&root);
        hud->OnEnter();
        // Five seconds let the opening slides finish; the tests rely on the inventory panel
        // standing at kShown and not still sliding in.
        hud->Update(5.0f);
    }
    // The HUD goes first, while the screen it is bound to still exists. The memory source is a
    // member and outlives this body, so it can serve the demo's table for the reload.
    ~WyrFlexPanelTest() override
    {
        hud.reset();
        files.Put(hom::GenFlexUIData::kFile, testkit::ReadDemoFile(hom::GenFlexUIData::kFile));
        LoadFlexTable();
    }
    // The table is one shared instance, so rows loaded here would stay for later tests; that is
    // why the destructor loads again.
    static void LoadFlexTable()
    {
        hom::GenFlexUIData& table = hom::GenFlexUIData::Get();
        table.LoadData();
        table.ReleaseState();
    }
    // As the minigame's holder makes it for a row without a UIPanel.
    static WyrFlexUI* Make(const std::string& row)
    {
        hom::HOMMinigameUIBase* made =
            hom::HOMMinigameUIFactory::Instance().Create("flexui[" + row + "]", nullptr, nullptr, true);
        // The caller takes ownership. The cast gives null for a result of another type, so the
        // tests assert the pointer before using it.
        return dynamic_cast<WyrFlexUI*>(made);
    }
    // The flex panels on their way in or in.
    std::vector<int32_t> FlexPanelsShown() const
    {
        // Sliding in counts as shown because the tests look right after Setup, with no Update in
        // between. Sliding out does not count, so the list is empty as soon as Close has sent a
        // panel away.
        std::vector<int32_t> shown;
        for (int32_t i = WyrGameUI::kFirstFlexPanel; i <= WyrGameUI::kLastFlexPanel; ++i)
            if (hud->GetPanelState(i) == HudPanel::kShown || hud->GetPanelState(i) == HudPanel::kSlidingIn)
                shown.push_back(i);
        return shown;
    }

    testkit::MemoryScriptSource files;
    ui::UIWidget root;
    // Indexed by the HUD's panel number, so panels[i] is the widget of panel i. The pointers are
    // borrowed from root.
    std::vector<ui::UIWidget*> panels;
    ui::UIWidget* instructions = nullptr;
    std::unique_ptr<WyrGameUI> hud;
};

TEST_F(WyrFlexPanelTest, ANamedPanelTakesAFlexPanelShownAloneWithTheButtonAndFreedWithTheInterface)
{
    std::unique_ptr<WyrFlexUI> flex(Make("named"));
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->panel, panels[WyrGameUI::kFirstFlexPanel]);
    EXPECT_TRUE(flex->taken);
    EXPECT_EQ(flex->customPanel, panels[WyrGameUI::kFirstFlexPanel]->FindChild("named_bar"));
    // A probe: if the interface had not reserved the first panel, this call would return that one.
    EXPECT_EQ(hud->TakeFlexPanel(), panels[WyrGameUI::kFirstFlexPanel + 1]) << "the first one stays reserved";
    // The probe is given back, so that the interface's own reservation is the one left for the
    // checks that follow.
    hud->ReleaseFlexPanel(panels[WyrGameUI::kFirstFlexPanel + 1]);

    flex->Setup();
    EXPECT_EQ(FlexPanelsShown(), std::vector<int32_t>{WyrGameUI::kFirstFlexPanel});
    // Still sliding, because no Update has run since Setup; the same holds for kSlidingIn after
    // Close.
    EXPECT_EQ(hud->GetPanelState(WyrGameUI::kInventoryPanel), HudPanel::kSlidingOut) << "shown alone";
    EXPECT_TRUE(instructions->IsVisible()) << "a reserved flex panel shows the instructions button";
    flex->Close();
    EXPECT_TRUE(FlexPanelsShown().empty());
    EXPECT_EQ(hud->GetPanelState(WyrGameUI::kInventoryPanel), HudPanel::kSlidingIn);
    EXPECT_FALSE(instructions->IsVisible());

    // The holder deletes the interface as its minigame closes.
    flex.reset();
    // Gives the closing slides time to end before the panel is asked for again.
    hud->Update(5.0f);
    EXPECT_EQ(hud->TakeFlexPanel(), panels[WyrGameUI::kFirstFlexPanel]) << "released with the interface";
}

TEST_F(WyrFlexPanelTest, ANamedPanelWhileAllThreeAreTakenGetsNoHostAndShowsNothing)
{
    // Takes the panels by hand and also pins the order: the lowest free number is handed out
    // first.
    for (int32_t i = WyrGameUI::kFirstFlexPanel; i <= WyrGameUI::kLastFlexPanel; ++i)
        ASSERT_EQ(hud->TakeFlexPanel(), panels[i]);
    testkit::LogCapture log;
    std::unique_ptr<WyrFlexUI> flex(Make("named"));
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->panel, nullptr);
    EXPECT_FALSE(flex->taken);
    EXPECT_EQ(log.Count("Failed to obtain a free panel for initializing genflexui modules!!"), 1) << log.All();
    flex->Setup();
    EXPECT_TRUE(FlexPanelsShown().empty());
    EXPECT_EQ(hud->GetPanelState(WyrGameUI::kInventoryPanel), HudPanel::kShown) << "the HUD is left as it was";
    EXPECT_FALSE(instructions->IsVisible());
    flex->Close();
    flex.reset();
    // The test still holds all three. Had the interface released a panel it never took, that panel
    // would come back here instead of null.
    EXPECT_EQ(hud->TakeFlexPanel(), nullptr) << "an interface without a host gives back nothing";
}

TEST_F(WyrFlexPanelTest, ARowWithoutAPanelSharesTheInventoryPanelWithoutTheButton)
{
    std::unique_ptr<WyrFlexUI> flex(Make("inventory"));
    ASSERT_NE(flex, nullptr);
    EXPECT_EQ(flex->panel, panels[WyrGameUI::kInventoryPanel]);
    EXPECT_FALSE(flex->taken);
    flex->Setup();
    EXPECT_TRUE(FlexPanelsShown().empty());
    // kShown rather than kSlidingIn: the inventory panel already stood there, and Setup does not
    // start its slide again.
    EXPECT_EQ(hud->GetPanelState(WyrGameUI::kInventoryPanel), HudPanel::kShown);
    EXPECT_FALSE(instructions->IsVisible());
    flex->Close();
    flex.reset();
    EXPECT_EQ(hud->TakeFlexPanel(), panels[WyrGameUI::kFirstFlexPanel]) << "no flex panel was reserved";
}

} // namespace

namespace {

// The hint line of a minigame: the room's text item that the minigame row's
// CustomData names, found only when it is a text item.
TEST(WyrFlexHintMsgTest, TheRowNamesTheRoomsTextItemOrTheModuleSaysSoAndStaysIdle)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::GenFlexUIData::kFile, testkit::ReadDemoFile(hom::GenFlexUIData::kFile));
    WyrFlexUI::Register();
    WyrFlexUIHintMsgModule::Register();
    itemkit::ScreenSize screen(1366, 768);
    hom::HOMRoom room;
    // The room takes the item with AddItem; the raw pointer stays usable for the whole test
    // because the room outlives the loop.
    auto* line = new hom::HOMItemText(&room);
    line->Init("desk_cards_hint", "", 383, 700, 600, 48, 10, "");
    room.AddItem(line);
    // A plain item whose name exists in the room, for the last case: being found by name is not
    // enough, it must be a text item.
    itemkit::AddTestItem(room, "desk_cards_plain", 0, 0, 50, 50, 1);
    ui::UIWidget host;
    host.Init("desk_cards", math::Vec2(), math::Vec2(1.0f, 1.0f));
    struct Case {
        const char* customData;
        bool found;
        const char* effect;
    };
    // The name ends at the bracket and is matched without regard to case, so
    // DESK_CARDS_HINT[fx_swirl] gives the item desk_cards_hint and the effect fx_swirl. The last
    // case shows that the effect is read even when the item is refused.
    for (const Case& c : {Case{"desk_cards_hint", true, ""}, Case{"DESK_CARDS_HINT[fx_swirl]", true, "fx_swirl"},
                          Case{"", false, ""}, Case{"desk_cards_gone", false, ""},
                          Case{"desk_cards_plain[fx_swirl]", false, "fx_swirl"}}) {
        SCOPED_TRACE(c.customData);
        hom::MinigameInfo row;
        row.Name = "desk_memory";
        row.CustomData = c.customData;
        minikit::TestMinigame minigame(&room);
        minigame.data = &row;
        std::unique_ptr<hom::HOMMinigameUIBase> made(
            hom::HOMMinigameUIFactory::Instance().Create("flexui[desk_cards]", &room, &host, true));
        // Set before Activate, which reads the row's CustomData through the minigame.
        made->minigame = &minigame;
        auto* flex = static_cast<WyrFlexUI*>(made.get());
        WyrFlexUIHintMsgModule* hints = nullptr;
        // Looked up by type and not by index, so the test does not depend on where the row lists
        // the hint line.
        for (hom::HOMFlexUIModule* module : flex->Modules())
            if (auto* found = dynamic_cast<WyrFlexUIHintMsgModule*>(module))
                hints = found;
        ASSERT_NE(hints, nullptr);
        // Started after the interface is made, so that the count covers what Activate says.
        testkit::LogCapture log;
        hints->Activate();
        EXPECT_EQ(hints->textItem, c.found ? line : nullptr);
        EXPECT_EQ(hints->effectName, c.effect);
        EXPECT_EQ(log.Count("no text item found for wy_hint ui.", util::MSG_BADDATA), c.found ? 0 : 1) << log.All();
        hints->ShowMessage(u"Turn two cards", u"");
        hints->Tick(1.0f);
        EXPECT_EQ(line->text.sourceText, c.found ? u"Turn two cards" : u"") << "an idle module writes nothing";
        // The line is shared by all cases; without this, the text written by the first two would
        // remain and fail the idle cases, which expect it empty.
        line->SetTextW(u"");
        // Detached before the pass ends, so the interface is destroyed with no minigame to reach
        // for.
        made->minigame = nullptr;
    }
}

// A clue list on a panel of two clues, the first with a text of its own.
class WyrFlexClueTest : public ::testing::Test {
protected:
    WyrFlexClueTest()
    {
        files.Put(hom::GenFlexUIData::kFile, testkit::ReadDemoFile(hom::GenFlexUIData::kFile));
        WyrFlexUI::Register();
        host.Init("desk_cards", math::Vec2(), math::Vec2(1.0f, 1.0f));
        // The two clues differ on purpose: clue1 writes into its child clue1_text, while clue2 has
        // no such child and writes into itself. The list of texts holds the widget that is written
        // in either case.
        ui::UIWidget* first = AddWidget(host, "clue1");
        texts.push_back(AddWidget(*first, "clue1_text"));
        texts.push_back(AddWidget(host, "clue2"));
        made.reset(hom::HOMMinigameUIFactory::Instance().Create("flexui[desk_cards]", nullptr, &host, true));
        clues = new WyrFlexUIHOClueModule(static_cast<WyrFlexUI*>(made.get()), false);
        EXPECT_TRUE(static_cast<WyrFlexUI*>(made.get())->AddModule(clues)) << "added, it binds to the host";
        clues->Activate();
    }
    // The entry is a local and gone once this returns, yet the clues are written in a later Tick,
    // so the module cannot lean on the pointer it was given.
    void List(const std::string& name)
    {
        hom::HOListEntry entry;
        entry.name = name;
        clues->UpdateItemList(&entry, 1, false);
    }
    std::vector<std::u16string> Shown() const
    {
        return {texts[0]->text.sourceText, texts[1]->text.sourceText};
    }
    // True when at least one clue is flipping, so a false result means that both stand still.
    bool Flipping() const { return texts[0]->text.RunningAnimation() || texts[1]->text.RunningAnimation(); }
    // The running flips end, as the text's own tick ends them.
    void EndFlips()
    {
        // Finish alone does not take the animation off the text; the tick of zero seconds does,
        // without letting time pass. The loop repeats in case another one follows.
        for (ui::UIWidget* text : texts)
            while (FontAnimation* running = text->text.RunningAnimation()) {
                running->Finish();
                text->text.Tick(0.0f);
            }
    }

    testkit::MemoryScriptSource files;
    ui::UIWidget host;
    std::vector<ui::UIWidget*> texts;
    // Declared after the host, so the interface and its modules are destroyed before the panel
    // they are bound to.
    std::unique_ptr<hom::HOMMinigameUIBase> made;
    WyrFlexUIHOClueModule* clues = nullptr;
};

TEST_F(WyrFlexClueTest, TheFirstCluesAppearWithoutAFlipAndLaterOnesFlipOutClearAndFlipIn)
{
    ASSERT_EQ(clues->slots.size(), 2u);
    List("lamp");
    clues->Tick(0.1f);
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"lamp_clue_1", u"lamp_clue_2"}));
    EXPECT_FALSE(Flipping()) << "the first list stands at once";
    EXPECT_EQ(clues->flipState, WyrFlexUIHOClueModule::kIdle);

    List("key");
    // A new list merely files a request; the flips begin in the next Tick.
    EXPECT_EQ(clues->flipState, WyrFlexUIHOClueModule::kFlipOutRequested);
    clues->Tick(0.1f);
    EXPECT_EQ(clues->flipState, WyrFlexUIHOClueModule::kFlippingOut);
    EXPECT_TRUE(texts[0]->text.RunningAnimation() && texts[1]->text.RunningAnimation()) << "both clues flip out";
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"lamp_clue_1", u"lamp_clue_2"})) << "the old clues go first";
    clues->Tick(0.1f);
    EXPECT_EQ(Shown()[0], u"lamp_clue_1") << "nothing changes while they flip";

    EndFlips();
    // Ending the animations does not move the module's state. This Tick notices that they are over
    // and clears the texts, and it takes one more to write the new clues and flip them in.
    clues->Tick(0.1f);
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"", u""})) << "cleared once flipped out";
    EXPECT_EQ(clues->flipState, WyrFlexUIHOClueModule::kIdle);
    clues->Tick(0.1f);
    EXPECT_EQ(Shown(), (std::vector<std::u16string>{u"key_clue_1", u"key_clue_2"}));
    EXPECT_TRUE(texts[0]->text.RunningAnimation() && texts[1]->text.RunningAnimation()) << "the new clues flip in";
    EXPECT_EQ(texts[0]->text.RunningAnimation()->params, "delay[0.0]") << "in, not out";
}

} // namespace
