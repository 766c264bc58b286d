// The game's room, inventory and carried item: how a hint shows on its
// items (their glow, the hint effect or their own, the trail between two
// items), the glint timer by difficulty, the combination texts drawn from
// five, its messages on the play screen's line, the names of the bar's
// items on the play screen's tip, the inventory toggle between its two
// groups, and the sway of an item flying back to its slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/math/crt_rand.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "game/hud/wyr_game_ui.h"
#include "game/rooms/wyr_drag_item.h"
#include "game/rooms/wyr_inventory.h"
#include "game/rooms/wyr_room.h"
#include "game/data/wyr_game_rms.h"
#include "game/data/wyr_tunables.h"
#include "hom/actions/core/hom_action.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/room_fx/hom_room_fx.h"
#include "hom/rooms/links/hom_room_hints_services.h"
#include "hom/rooms/room_text_display.h"
#include "hom/save/profile_data.h"
#include "hom/services/hom_room_services_impl.h"
#include "hom/tables/room_data.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/hom/support/effect_kit.h"
#include "tests/support/temp_dir.h"

namespace {

// The rows come in pairs that differ in one field: vase names its own HintFX where clock and chest
// name none, and lamp names its own SparkleFX where candle names none. Tests add items by these
// names, so renaming a row changes which branch a test reaches.
constexpr const char* kRoomItems = R"(
Items = {
  { Name = "vase", IsVisible = true, IsActive = true, ShowHint = true, HintFX = "hint_ring" },
  { Name = "clock", IsVisible = true, IsActive = true, ShowHint = true },
  { Name = "chest", IsVisible = true, IsActive = true, ShowHint = true },
  { Name = "lamp", IsVisible = true, IsActive = true, IsSparkling = true, SparkleFX = "twinkle" },
  { Name = "candle", IsVisible = true, IsActive = true, IsSparkling = true },
}
)";

// The one effect row behind the hint tests. Reading an empty Effects table over it is how the area
// test shows that the trail depends on this row.
constexpr const char* kRoomEffects = R"(
Effects = {
  { Name = "vfx_hint", Type = "part", File = "effects/fx_hint.p2d", Duration = 2.0 },
}
)";

// Where the glows go, while a test runs.
std::vector<std::string>* glows = nullptr;

// Registered in place of the room's glow action, so that a glow becomes an entry in the list
// behind glows. That pointer must be set before an action of this class executes.
class GlowNote : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override
    {
        // A glow run without an item is noted as "-", so it would fail a comparison of names
        // instead of dereferencing null.
        glows->push_back(item ? item->name : "-");
        // The action finishes within its first Execute, with no running time to wait for.
        done = true;
    }
};

// Has the shape of the factory's creation callback. It keeps no pointer to the new action, so the
// caller has to take charge of it.
hom::HOMAction* MakeGlowNote(hom::HOMItem* item, hom::ActionInfo* row, hom::HOMRoom* room)
{
    return new GlowNote(item, row, room);
}

// The effects the room asks its hint services for (an item's own hint
// effect, the glints).
class HintServices : public hom::RoomHintServices {
public:
    // Construction and destruction set the installed services, so hints are noted here just as
    // long as this object lives.
    HintServices() { Install(this); }
    ~HintServices() override { Install(nullptr); }
    // A copy would uninstall the services when it died, while the first object was still in use;
    // hence no copying.
    HintServices(const HintServices&) = delete;
    HintServices& operator=(const HintServices&) = delete;
    // Packs the whole request into one string, so that a test can compare effect, item and offset
    // at once: "hint_ring" on vase at 9999 becomes "hint_ring@vase+9999". The item must not be
    // null.
    void SpawnEffectOnItem(hom::HOMRoom*, const std::string& effect, hom::HOMItem* item, int32_t offset) override
    {
        spawned.push_back(effect + "@" + item->name + "+" + std::to_string(offset));
    }
    std::vector<std::string> spawned;
};

class WyrRoomKindsTest : public ::testing::Test {
protected:
    // Fills the tables before a test adds items by name, then swaps the glow action in the shared
    // factory and remembers the earlier callback for TearDown.
    void SetUp() override
    {
        homkit::ReadRows<hom::ItemData>(kRoomItems);
        homkit::ReadRows<hom::EffectData>(kRoomEffects);
        glows = &glowed;
        hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
        const hom::HOMActionFactory::Entry* glow = factory.Find(WyrRoom::kGlowAction);
        // Find may give null when no such action is registered, so the entry is checked before its
        // callback is read.
        savedGlow = glow ? glow->callback : nullptr;
        factory.RegisterAction(WyrRoom::kGlowAction, &MakeGlowNote, true);
        // The same name as the RoomData row that the timer test looks up.
        room.name = "Hall";
    }
    // Undoes what outlives the fixture. The factory, the effect manager and the room effects list
    // are shared by the whole process, so anything left in them would reach the next test.
    void TearDown() override
    {
        hom::HOMActionFactory::Get().RegisterAction(WyrRoom::kGlowAction, savedGlow, true);
        // Cleared after the factory has its old callback back, because the list pointed to is a
        // member that dies with the fixture.
        glows = nullptr;
        room.Clear();
        hom::HOMEffectManager::Get().Clear();
        // The list is keyed by the room's address, so the entry has to go before the room is
        // destroyed.
        hom::HOMRoomFXList::Get().Clear(&room);
    }
    // Takes x in pixels of the 800 by 400 screen, with y, width and height fixed at 100, 80 and
    // 40. Items added in one test therefore differ in their horizontal place alone, which keeps
    // trail lengths easy to work out.
    hom::HOMItem* Add(const std::string& name, int32_t x) { return itemkit::AddTestItem(room, name, x, 100, 80, 40, 3); }
    // The names of the effects the room made over its items.
    std::vector<std::string> Made() const
    {
        std::vector<std::string> made;
        // Keeps the journal lines ending in " made" and cuts those five characters off: "vfx_hint
        // made" has 13, so the first 8 remain. The size test comes first because the subtraction
        // would wrap around on a shorter line.
        for (const std::string& line : effects.journal)
            if (line.size() > 5 && line.compare(line.size() - 5, 5, " made") == 0)
                made.push_back(line.substr(0, line.size() - 5));
        return made;
    }
    // Finds the trail by its type, not its name, and returns the first one listed, or null. A test
    // that wants to see a second trail must clear the manager first.
    const hom::HOMEffectMove* Trail() const
    {
        for (hom::HOMEffect* effect : hom::HOMEffectManager::Get().Effects())
            if (auto* move = dynamic_cast<hom::HOMEffectMove*>(effect))
                return move;
        return nullptr;
    }

    // Member order matters here: the screen, effects and hint services are built before the room
    // and destroyed after it.
    itemkit::ScreenSize screen{800, 400};
    effectkit::TestEffects effects;
    HintServices hints;
    WyrRoom room;
    std::vector<std::string> glowed;
    hom::HOMActionFactory::CreateActionCB savedGlow = nullptr;
};

// Runs the same call on an item with its own hint effect and on one without. Both must glow, but
// the effect must arrive by exactly one of two routes: the room's journal or the hint services.
TEST_F(WyrRoomKindsTest, AnItemGlowsAndGetsTheHintEffectOnlyWithoutItsOwn)
{
    struct Case {
        const char* item;
        std::vector<std::string> made;  // over the item, by the room
        std::vector<std::string> own;   // the item's own, through the hint services
    };
    const Case cases[] = {
        {"vase", {}, {"hint_ring@vase+9999"}},
        {"clock", {"vfx_hint"}, {}},
    };
    for (const Case& c : cases) {
        hom::HOMItem* item = Add(c.item, 100);
        // The three lists are emptied for each case, so that the clock isn't judged by what the
        // vase left behind.
        glowed.clear();
        effects.journal.clear();
        hints.spawned.clear();
        room.HintItem(item, 0);
        EXPECT_EQ(glowed, std::vector<std::string>{c.item});
        EXPECT_EQ(Made(), c.made) << c.item;
        EXPECT_EQ(hints.spawned, c.own) << c.item;
    }
    room.HintItem(nullptr, 0);
    // The one entry is the clock's from the last pass of the loop; a null item adds nothing to it.
    EXPECT_EQ(glowed.size(), 1u) << "nothing glows for no item";
}

// With the light scene running, the hint no longer shows up in the journal of effects over items.
// It is looked for in the effect manager instead, with its place and size as fractions of the
// screen.
TEST_F(WyrRoomKindsTest, InALitSceneTheHintEffectIsMadeAtTheItemsPlace)
{
    ASSERT_NE(hom::HOMRoomFXList::Get().Start(&room, WyrRoom::kLightScene), nullptr);
    homkit::ReadRows<hom::EffectData>(R"(
Effects = {
  { Name = "vfx_hint", Type = "part", File = "effects/fx_hint.p2d", Duration = 2.0 },
}
)");
    hom::HOMItem* clock = Add("clock", 200);
    room.HintItem(clock, 0);
    EXPECT_TRUE(Made().empty()) << "no effect item over the clock";
    const auto& listed = hom::HOMEffectManager::Get().Effects();
    // Stops the test here if the list is empty, since front() on an empty list is undefined.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front()->name, "vfx_hint");
    // The clock stands at x 200 of 800, which gives 0.25; its width of 80 gives 0.1.
    EXPECT_NEAR(listed.front()->position.x, 0.25f, 1e-4f);
    EXPECT_NEAR(listed.front()->size.x, 0.1f, 1e-4f);
    EXPECT_EQ(listed.front()->layer, -1) << "a room of its own, not a close-up";
}

// The items share y and size, so the distance between centres is purely horizontal: (480 - 80) /
// 800 = 0.5.
TEST_F(WyrRoomKindsTest, APairGlowsBothAndTheTrailRunsFromTheSecondToTheFirst)
{
    hom::HOMItem* clock = Add("clock", 80);
    hom::HOMItem* chest = Add("chest", 480);
    room.HintPair(clock, chest);
    EXPECT_EQ(glowed, (std::vector<std::string>{"clock", "chest"}));
    // The order counts as well: the plain hint effect is made before the indirect one.
    EXPECT_EQ(Made(), (std::vector<std::string>{"vfx_hint", "vfx_hint_indirect"}));
    const hom::HOMEffectMove* trail = Trail();
    ASSERT_NE(trail, nullptr);
    EXPECT_NEAR(trail->from.x, chest->GetCenter(true).x, 1e-5f);
    EXPECT_NEAR(trail->to.x, clock->GetCenter(true).x, 1e-5f);
    EXPECT_NEAR(trail->life.duration, 0.5f / WyrRoom::kHintTrailSpeed, 1e-4f) << "half a screen at 0.5 a second";
}

// First a trail from an area to an item, then a pair hint with the effect table emptied. The
// second part relies on the first having added no glows.
TEST_F(WyrRoomKindsTest, AnItemAndItsAreaMoveTheTrailWithoutAGlow)
{
    hom::HOMItem* clock = Add("clock", 400);
    room.HintItemAndArea(clock, {0.2f, 0.6f}, {0.2f, 0.2f});
    EXPECT_TRUE(glowed.empty());
    // No contradiction with the trail found next: Made() reads the journal, while Trail() searches
    // the effect manager.
    EXPECT_TRUE(Made().empty());
    const hom::HOMEffectMove* trail = Trail();
    ASSERT_NE(trail, nullptr);
    EXPECT_NEAR(trail->from.x, 0.1f, 1e-5f) << "the record's point less half its size";
    EXPECT_NEAR(trail->from.y, 0.5f, 1e-5f);
    EXPECT_NEAR(trail->to.x, clock->GetCenter(true).x, 1e-5f);

    homkit::ReadRows<hom::EffectData>("Effects = {}");
    // Removes the first trail, which Trail() would otherwise find again and report as the pair's.
    hom::HOMEffectManager::Get().Clear();
    room.HintPair(clock, Add("chest", 100));
    EXPECT_EQ(Trail(), nullptr) << "without the effect's row no trail; the glows still happen";
    EXPECT_EQ(glowed.size(), 2u);
}

// The exact list of two also proves that the null item spawns nothing. Glints ask for offset 1,
// where an item's own hint effect asked for 9999.
TEST_F(WyrRoomKindsTest, TheGlintUsesTheGamesEffectUnlessTheItemHasItsOwn)
{
    room.GlintItem(Add("candle", 100));
    room.GlintItem(Add("lamp", 300));
    room.GlintItem(nullptr);
    EXPECT_EQ(hints.spawned, (std::vector<std::string>{"vfx_glint@candle+1", "twinkle@lamp+1"}));
}

// Enters the same room once per difficulty. The timer's length is set on hard too; what differs is
// whether it runs.
TEST_F(WyrRoomKindsTest, TheFirstGlintComesAfterTheTunableExceptOnHard)
{
    testkit::TempDir folder;
    savedkit::PlayerStore store(folder.Path());
    for (const int32_t difficulty : {WyrGameRMS::kEasyDifficulty, WyrGameRMS::kMediumDifficulty,
                                     WyrGameRMS::kHardDifficulty}) {
        store.SetIntVar(WyrGameRMS::kDifficultyVariable, difficulty);
        // Starts the flag at the opposite of what is expected, so the check passes only if
        // OnEntered really writes it.
        room.idleTimerOn = difficulty == WyrGameRMS::kHardDifficulty;
        room.OnEntered();
        EXPECT_FLOAT_EQ(room.idleTimer.duration, WyrTunables::GetGlintTimer());
        EXPECT_FLOAT_EQ(room.idleTimer.remaining, WyrTunables::GetGlintTimer());
        EXPECT_EQ(room.idleTimerOn, difficulty != WyrGameRMS::kHardDifficulty) << difficulty;
    }
    EXPECT_FLOAT_EQ(WyrTunables::GetGlintTimer(), 15.0f) << "the default without the constants table";
}

// Drives the idle timer through Tick with the room current and the game in its playing phase, then
// repeats the wait in another phase.
TEST_F(WyrRoomKindsTest, TheActiveRoomGlintsOnceItsTimerHasRunOut)
{
    homkit::ReadRows<hom::RoomData>(R"(
Room = {
  { Name = "Hall", File = "hall.lua" },
}
)");
    room.info = hom::RoomData::Get().Find("Hall");
    testkit::TempDir folder;
    savedkit::PlayerStore store(folder.Path());
    savedkit::PlayState state;
    state.OnEnter();
    state.currentRoom = &room;
    state.phase = hom::HOMGameState::kPhasePlaying;
    hom::RoomServices::Install(&hom::HOMRoomServices::Get());
    Add("candle", 100);
    room.OnEntered();
    const float interval = WyrTunables::GetGlintTimer();
    // With the default of 15 seconds this makes 58 ticks, or 14.5 seconds. The step of 0.25 is
    // exact in binary, so the sum doesn't drift.
    for (float t = 0.0f; t < interval - 0.5f; t += 0.25f)
        room.Tick(0.25f);
    EXPECT_TRUE(hints.spawned.empty()) << "not before the timer has run out";
    // Four more ticks reach 15.5 seconds: past the end of the timer, but far too short for a
    // second glint.
    for (int i = 0; i < 4; ++i)
        room.Tick(0.25f);
    EXPECT_EQ(hints.spawned, std::vector<std::string>{"vfx_glint@candle+1"});
    state.phase = hom::HOMGameState::kPhasePlaying + 1;
    // 64 ticks are 16 seconds, longer than a full interval, so a second glint would have had time
    // to appear.
    for (int i = 0; i < 64; ++i)
        room.Tick(0.25f);
    EXPECT_EQ(hints.spawned.size(), 1u) << "a busy game state lets the glint pass";
    // The services are installed globally and info points at a table row; both are reset before
    // TearDown clears the room.
    hom::RoomServices::Install(nullptr);
    room.info = nullptr;
}

// Records 40 numbers from a seed, then seeds again and checks that the room's keys follow the same
// numbers. One extra or missing draw inside either method would shift all later keys.
TEST_F(WyrRoomKindsTest, TheCombinationTextsAreIndependentDrawsOfTheSharedGenerator)
{
    math::CrtSrand(7);
    std::vector<int> draws;
    for (int i = 0; i < 40; ++i)
        draws.push_back(math::CrtRand());
    math::CrtSrand(7);
    // Two keys use up two draws per pass, hence the step of 2. The suffix runs from 1 to 5: a draw
    // of 12 gives 12 % 5 + 1 = 3. Repeats in a row are allowed.
    for (int i = 0; i < 40; i += 2) {
        EXPECT_EQ(room.GetCombineFailedKey(), "DEFAULT_COMBINE_FAILED_" + std::to_string(draws[i] % 5 + 1));
        EXPECT_EQ(room.GetNeedCompleteSetKey(), "NEED_COMPLETE_SET_" + std::to_string(draws[i + 1] % 5 + 1));
    }
}

// --- The room's texts on the play screen ------------------------------------------------------

// The framework's display of the rooms' texts, noting what it is asked.
class NotedTexts : public hom::RoomTextDisplay {
public:
    // Installed for the object's lifetime, with copying ruled out for the same reason as in
    // HintServices.
    NotedTexts() { Install(this); }
    ~NotedTexts() override { Install(nullptr); }
    NotedTexts(const NotedTexts&) = delete;
    NotedTexts& operator=(const NotedTexts&) = delete;
    void ShowText(hom::HOMRoom*, const std::string& text, float, int32_t) override { shown.push_back(text); }
    std::vector<std::string> shown;
};

// Follows one line of text through its priorities: a message at 0 holds off a hover text at -1
// until its time is up, and replaces one that is already showing.
TEST(WyrRoomTextsTest, MessagesGoToTheHudsLineWhereAHoverTextWaitsForTheirTime)
{
    NotedTexts framework;
    WyrRoom room;
    // No HUD exists yet, so the text falls through to the framework's display. This is the single
    // entry that the last check of the test still counts.
    room.ShowText("before the play screen", 4.0f, 0);
    EXPECT_EQ(framework.shown, std::vector<std::string>{"before the play screen"});

    ui::UIWidget root;
    root.Init("game_screen", math::Vec2(), math::Vec2(1.0f, 1.0f));
    auto* panel = new ui::UIWidget();
    panel->Init(WyrGameUI::kTooltipPanel, {0.25f, 0.9f}, {0.5f, 0.05f});
    root.AddChild(panel);
    auto* line = new ui::UIWidget();
    line->Init(WyrGameUI::kTooltipText, {0.25f, 0.9f}, {0.5f, 0.05f});
    panel->AddChild(line);
    WyrGameUI hud;
    // The widgets must be in the tree under their expected names before the HUD binds to it, and
    // the binding comes before OnEnter.
    hud.BindScreen(&root);
    hud.OnEnter();
    EXPECT_FALSE(room.IsShowingText());

    room.ShowText("The door is stuck.", 4.0f, 0);
    EXPECT_EQ(hud.Tooltip().text, u"The door is stuck.");
    EXPECT_EQ(hud.Tooltip().priority, 0);
    EXPECT_TRUE(room.IsShowingText());
    room.ShowText("A door", 4.0f, -1);
    EXPECT_EQ(hud.Tooltip().text, u"The door is stuck.") << "a hover text waits while the message has its time";
    // Uses up the message's 4 seconds in one step, which frees the line for the same hover text
    // that was refused above.
    hud.Update(4.0f);
    EXPECT_FALSE(room.IsShowingText()) << "the message gone after its time";
    room.ShowText("A door", 4.0f, -1);
    EXPECT_EQ(hud.Tooltip().text, u"A door");
    room.ShowTextWide(u"The door opens.", 4.0f, 0);
    EXPECT_EQ(hud.Tooltip().text, u"The door opens.") << "a message replaces a hover text";
    room.ShowText("", 0.0f, 9999);
    EXPECT_FALSE(room.IsShowingText()) << "an empty text of the highest priority clears the line";
    EXPECT_EQ(framework.shown.size(), 1u) << "nothing through the framework's display while the play screen is up";
}

// --- The bar's item names on the play screen's tip ----------------------------------------------

// The pointer over an item of the bar: its name on the HUD's tip, centred on
// its slot, and nothing on the message line; over a room item the
// description is the message line's hover text as before. The inventory's
// toggle says which group it shows.
TEST(WyrRoomLabelsTest, AnItemOfTheBarIsNamedOnTheTipOverItsSlot)
{
    homkit::ReadRows<hom::ItemData>(R"(
Items = {
  { Name = "brass", Description = "Brass key", IsInventory = true, IsVisible = true, IsActive = true },
  { Name = "urn", Description = "An urn", IsVisible = true, IsActive = true },
}
)");
    homkit::ReadRows<hom::InventoryGroupData>(R"(
InventoryGroups = {
   { Name = "default", BlackList = "storybits" },
   { Name = "storybits", WhiteList = "storybits" },
}
)");
    hom::HOMSysOpt policy; // makes the slots
    hom::SubgameBlockMakers& makers = hom::SubgameBlockMakers::Get();
    // The maker is shared by the process, so the earlier one is kept and put back at the end.
    const auto savedMaker = makers.inventory;
    // Must be in place before the profile is made and selected, so that the current inventory is
    // of the game's own class.
    makers.inventory = [] { return std::unique_ptr<hom::SubgameBlock>(new WyrInventory(false, nullptr)); };
    hom::HOMProfileData& profiles = hom::HOMProfileData::Get();
    profiles.Put(new hom::ProfileInfo("Ann"), 0);
    profiles.Select(0);
    ASSERT_TRUE(hom::HOMInventory::HasCurrent());
    // A cast to a reference throws std::bad_cast if the inventory is of another class, so a wrong
    // maker can't go unnoticed.
    auto& inventory = dynamic_cast<WyrInventory&>(hom::HOMInventory::Current());

    ui::UIWidget root;
    root.Init("game_screen", math::Vec2(), math::Vec2(1.0f, 1.0f));
    // Hands the new widget to its parent and returns the pointer for later checks; the test never
    // deletes it.
    const auto add = [](ui::UIWidget& parent, const char* name, math::Vec2 pos, math::Vec2 size) {
        auto* widget = new ui::UIWidget();
        widget->Init(name, pos, size);
        parent.AddChild(widget);
        return widget;
    };
    ui::UIWidget* bar = add(root, "panel_inventory", {0.0f, 0.85f}, {1.0f, 0.15f});
    add(*bar, "inv_slot1", {0.2f, 0.86f}, {0.1f, 0.12f});
    add(*bar, "inv_slot2", {0.6f, 0.86f}, {0.1f, 0.12f});
    ui::UIWidget* toggle = add(*bar, WyrInventory::kToggleButton, {0.9f, 0.86f}, {0.05f, 0.1f});
    ui::UIWidget* tipPanel = add(root, WyrGameUI::kTipPanel, {0.0f, 0.7f}, {0.2f, 0.04f});
    add(*tipPanel, WyrGameUI::kTipText, {0.0f, 0.7f}, {0.2f, 0.04f});
    add(root, WyrGameUI::kTooltipText, {0.25f, 0.9f}, {0.5f, 0.05f});
    // The count matches inv_slot1 and inv_slot2 above. The slots are made before the item is
    // added, because the test then asks for that item's slot position.
    inventory.CreateSlots(bar, 2);
    ASSERT_TRUE(inventory.AddItem("brass", true, 1));
    WyrGameUI hud;
    hud.BindScreen(&root);
    hud.OnEnter();

    WyrRoom room;
    const hom::ItemInfo* brass = hom::ItemData::Get().Find("brass");
    const hom::ItemInfo* urn = hom::ItemData::Get().Find("urn");
    math::Vec2 slot;
    ASSERT_TRUE(inventory.GetSlotPosForItem(slot, brass, true, nullptr));
    // A null item with a row means the pointer is over the bar; further down, the urn is passed
    // with its room item and takes the other route.
    room.ShowHoverInfo(brass, nullptr);
    EXPECT_EQ(hud.TipItem(), brass);
    EXPECT_EQ(hud.InventoryTip().text, u"Brass key");
    // Left edge plus half the width is the tip's centre. With a width of 0.2, the left edge has to
    // land 0.1 to the left of slot.x.
    EXPECT_NEAR(tipPanel->GetPos().x + tipPanel->GetSize().x * 0.5f, slot.x, 1e-5f) << "centred on its slot";
    EXPECT_FALSE(hud.IsTooltipShown()) << "the name is not on the message line";
    room.ShowHoverInfo(nullptr, nullptr);
    EXPECT_EQ(hud.TipItem(), nullptr) << "off the item, the tip goes";

    hom::HOMItem* item = itemkit::AddTestItem(room, "urn", 100, 100, 40, 40, 3);
    room.ShowHoverInfo(urn, item);
    EXPECT_EQ(hud.Tooltip().text, u"An urn") << "a room item's description, as the framework shows it";
    EXPECT_EQ(hud.TipItem(), nullptr);

    const math::Vec2 savedMouse = ui::UIManager::Get().mousePos;
    // Puts the pointer at the toggle's centre, (0.925, 0.91). The HUD takes it up in its next
    // Update, so each check of the key follows one.
    ui::UIManager::Get().mousePos = toggle->GetPos() + toggle->GetSize() * 0.5f;
    hud.Update(0.1f);
    EXPECT_EQ(hud.WidgetTipKey(), WyrGameUI::kInventoryTip);
    // Fires the release event directly, which switches the group while the pointer stays where it
    // is.
    toggle->FireEvent(ui::kEventLmbRelease);
    hud.Update(0.1f);
    EXPECT_EQ(hud.WidgetTipKey(), WyrGameUI::kStoryBitsTip) << "while the story items show";
    ui::UIManager::Get().mousePos = savedMouse;

    room.Clear();
    // Cleared while the profile it was reached through is still there; the maker goes back after
    // the profiles are gone.
    inventory.Clear(true);
    profiles.Clear();
    makers.inventory = savedMaker;
}

// --- The inventory's toggle ------------------------------------------------------------------

TEST(WyrInventoryKindsTest, TheToggleClickedTwiceReturnsToTheDefaultGroupWithItsPictures)
{
    homkit::ReadRows<hom::InventoryGroupData>(R"(
InventoryGroups = {
   { Name = "default", BlackList = "storybits" },
   { Name = "storybits", WhiteList = "storybits" },
}
)");
    testkit::RecordingGraphics gfx{800, 400};
    hom::HOMSysOpt policy; // makes the slots
    uitest::TestRegistry registry;
    // The registry is a local object, so it is uninstalled at the end of the test, before it goes
    // out of scope.
    ui::SpriteRegistry::Install(&registry);
    for (const char* name : {"ui_invgroup_default_off", "ui_invgroup_default_on", "ui_invgroup_storybits_off",
                             "ui_invgroup_storybits_on"})
        registry.Add(name, testkit::SolidPicture(16, 16, 0xFFFFFFFFu));
    // Panels of one slot each, the first with the toggle.
    const auto slotted = [](ui::UIWidget& panel) {
        auto* slot = new ui::UIWidget(nullptr, "inv_slot1");
        panel.AddChild(slot);
        for (const char* part : {"inv_slot1_quantity", "inv_slot1_icon"})
            slot->AddChild(new ui::UIWidget(nullptr, part));
    };
    ui::UIWidget panel;
    slotted(panel);
    auto* toggle = new ui::UIWidget(nullptr, WyrInventory::kToggleButton);
    panel.AddChild(toggle);
    WyrInventory inventory(false, nullptr);
    inventory.CreateSlots(&panel, 1);
    ASSERT_EQ(inventory.toggleButton, toggle);
    EXPECT_EQ(inventory.GetGroupName(), "default");
    EXPECT_FALSE(inventory.showingOtherGroup);
    EXPECT_EQ(toggle->stateSprites[0].name, "ui_invgroup_default_off");

    // The expected group after the first and the second click; the inventory starts in "default",
    // so the walk ends where it began.
    const char* walk[] = {"storybits", "default"};
    for (const char* group : walk) {
        toggle->FireEvent(ui::kEventLmbRelease);
        EXPECT_EQ(inventory.GetGroupName(), group);
        EXPECT_EQ(inventory.showingOtherGroup, std::string(group) != "default");
        // Picture 0 is the off state and picture 1 the on state, so the first click must give
        // "ui_invgroup_storybits_off" and "ui_invgroup_storybits_on".
        EXPECT_EQ(toggle->stateSprites[0].name, std::string("ui_invgroup_") + group + "_off");
        EXPECT_EQ(toggle->stateSprites[1].name, std::string("ui_invgroup_") + group + "_on");
    }

    ui::UIWidget bare;
    slotted(bare);
    WyrInventory untoggled(false, nullptr);
    untoggled.CreateSlots(&bare, 1);
    EXPECT_EQ(untoggled.toggleButton, nullptr) << "a panel without the button has no toggle";
    EXPECT_EQ(untoggled.GetGroupName(), "default");
    inventory.Clear(true);
    untoggled.Clear(true);
    ui::SpriteRegistry::Install(nullptr);
}

// --- The carried item's flight back ----------------------------------------------------------

TEST(WyrDragItemKindsTest, AFlightBackOfTwoTurnsSwaysFifteenDegreesAndLandsUpright)
{
    struct Case {
        float p;
        float degrees;
    };
    // The values fit 15 * sin(2 * pi * turns * p). With two turns, p = 0.125 is a quarter wave and
    // gives 15, p = 0.375 is three quarters and gives -15, and p = 0.5 ends a whole wave at 0.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.125f, 15.0f}, Case{0.5f, 0.0f}, Case{0.375f, -15.0f}})
        EXPECT_NEAR(WyrDragItem::SwayAngle(c.p, 2), c.degrees, 1e-3f) << c.p;
    EXPECT_EQ(WyrDragItem::SwayAngle(0.125f, 0), 0.0f) << "no turns, no sway";

    WyrDragItem drag;
    hom::HOMDragItem::RETURN_ITEM_SPRITE player, other;
    // The flag decides the turns: true gives the two that sway as above, false gives none, which
    // SwayAngle answers with a flat 0.
    drag.OnReturnStarted(&player, true);
    drag.OnReturnStarted(&other, false);
    EXPECT_EQ(player.turns, 2);
    EXPECT_EQ(other.turns, 0);
}

} // namespace
