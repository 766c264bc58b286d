// The developer aids of a hidden-object scene: its developer-menu entries
// (only while the menu is enabled), the reveal commands, and the cheat copy
// opened in place of the scene through the program's overlays, holders and
// save registry: a second start changing nothing, the copy listing all it
// can, a restart beginning afresh, and Ctrl+A reopening the scene.
#include <SDL.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/dd/debug_menu.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/ui_manager.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/ho/hom_cheat_minigame_ho.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/save_hooks.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"
#include "tests/hom/overlays/overlay_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using hom::HOMCheatHO;
using Hub = hom::HOMMinigameEventHub;

// The kit's items and lists, with two numbered jars listed as one row.
const std::string kItems = std::string(hokit::kItems) + R"(
Items[#Items + 1] = { Name = "jar_001", IsVisible = true, IsActive = true }
Items[#Items + 1] = { Name = "jar_002", IsVisible = true, IsActive = true }
)";
// The list jars mixes three kinds of row: a numbered item whose VariationC of 2 covers jar_001 and
// jar_002, a whole group, and a plain item. Together they name 2 + 3 + 1 = 6 items, which the
// Reveal Everything test counts on.
const std::string kLists = std::string(hokit::kLists) + R"(
ItemList[#ItemList + 1] = { Name = "jars", Item = "jar", VariationC = 2 }
ItemList[#ItemList + 1] = { Name = "jars", Item = "cups", IsGroup = true }
ItemList[#ItemList + 1] = { Name = "jars", Item = "plate" }
)";

// The scenes ask for few items on purpose. For example, pick wants 1 of the three items its list
// allows, so a cheat copy with three entries is plainly different from the scene it replaced.
constexpr const char* kMinigames = R"(
Minigames = {
  { Name = "pick", Type = "ho_normal", ItemList = "basic", ItemC = 1 },
  { Name = "hidden", Type = "ho_normal", ItemList = "basic", ItemC = 2, Parameters = "FindHidden" },
  { Name = "jars", Type = "ho_normal", ItemList = "jars", ItemC = 1 },
  { Name = "cups", Type = "ho_normal", ItemList = "labels", ItemC = 2 },
}
)";

// Lets a test switch the developer menu. The flag has to be set before the scene is opened, as the
// scene's entries are looked up right after it starts.
class DeveloperPolicy : public hom::HOMSysOpt {
public:
    bool UsesDebugMenu() override { return menu; }
    bool menu = true;
};

// Whether the developer menu holds the entry, with its place.
struct MenuEntry {
    bool present = false;
    int32_t order = 0;
};

// Sets up tables, a room, a profile and the save registry so that scenes open through the real
// overlay stack. The hub, the cheat, the menu and the overlay manager are singletons that outlive
// a test, so the destructor has to put back what a test may have left in them.
class HOCheatTest : public ::testing::Test {
protected:
    // The store needs the path of the temporary directory, so dir must stay declared before store
    // among the members.
    HOCheatTest() : store(dir.Path(), "save.dat")
    {
        homkit::ReadRows<hom::ItemData>(kItems);
        homkit::ReadRows<hom::ItemGroupData>(hokit::kGroups);
        homkit::ReadRows<hom::ItemListData>(kLists);
        homkit::ReadRows<hom::MinigameData>(kMinigames);
        room.name = "pantry";
        std::vector<std::string> names = hokit::AllItems();
        names.insert(names.end(), {"jar_001", "jar_002"});
        hokit::FillRoom(room, names);
        store.Load();
        EXPECT_TRUE(store.AddProfile("Ann", "english", ""));
        // The directory is new, so the profile just added is the first one and has index 0.
        store.SelectProfile(0);
        // As the policy object installs them.
        hom::InstallMinigameSaveData();
        registry.RegisterKind("ho_normal");
        hom::MinigameLinks::Install(&hom::HOMMinigameHolderLinks::Get());
    }
    ~HOCheatTest() override
    {
        // The modifier state is global to SDL. A test that stopped between setting and clearing
        // Ctrl would otherwise pass it on to the next one.
        SDL_SetModState(KMOD_NONE);
        // Found items may still be flying.
        hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
        // The overlays are closed while the room, the store and the links still exist, because
        // open scenes use them. The resets below must stay after this call.
        Drain();
        // A test that failed half-way leaves the cheat idle for the next one.
        HOMCheatHO& cheat = HOMCheatHO::Get();
        // The cheat listens to the hub under its own address, and both it and the hub live on, so
        // the subscription has to be removed along with the pointers.
        Hub::Get().Stopped.Unsubscribe(&cheat);
        cheat.cheatScene = nullptr;
        cheat.cheatData = nullptr;
        cheat.stopRequested = false;
        // The links, the save owner and the registry pointer are global as well. They are cleared
        // here so that nothing refers to this fixture's objects after it is gone.
        hom::MinigameLinks::Install(nullptr);
        store.Reset();
        registry.Reset();
        hom::SaveHooks::Get().SetOwner(hom::HOMSaveBlock::MinigameData, nullptr);
        hom::SetMinigameSaveRegistry(nullptr);
    }

    static void Drain() { overlaykit::DrainStack(); }
    template <typename Test> static bool TickUntil(const Test& test) { return overlaykit::TickStackUntil(test); }
    // The scene of that row started on top, or null.
    static hom::HOMMinigameHO* TopScene(const std::string& name)
    {
        hom::HOMMinigameBase* top = Hub::Get().Top();
        // A scene counts only between its start and its closing. Without the closing check a wait
        // could end on a scene that is about to disappear.
        const bool started = top && top->holder && top->holder->started && !top->closing;
        // The row name tells the copy CHEAT_pick from the scene pick, and the cast gives null for
        // a minigame that is not a hidden-object scene.
        return started && top->data && top->data->Name == name ? dynamic_cast<hom::HOMMinigameHO*>(top) : nullptr;
    }
    // Opens the row over the pantry as the program does and waits for it.
    hom::HOMMinigameHO* OpenScene(const std::string& name)
    {
        if (!hom::OpenMinigameOverlay(&room, name, ""))
            return nullptr;
        // Opening only begins here and the scene starts some ticks later. The result is null if it
        // does not start in time, so callers assert it before use.
        return TickUntil([&] { return TopScene(name) != nullptr; }) ? TopScene(name) : nullptr;
    }
    static MenuEntry Entry(const std::string& name, const std::string& category)
    {
        const dd::DebugMenuItem* item = dd::DebugMenu::Instance().FindItem(name, category);
        // Returns the values by copy, so a test may still read them after the scene has closed and
        // taken its entries away.
        return item ? MenuEntry{true, item->order} : MenuEntry{};
    }
    // Chooses the developer-menu entry as the menu does.
    static bool Choose(const std::string& name, const std::string& category)
    {
        const dd::DebugMenuItem* item = dd::DebugMenu::Instance().FindItem(name, category);
        // Answers false both when the entry is absent and when it has nothing to run, so a test
        // cannot mistake an idle entry for a chosen one.
        if (!item || !item->callback)
            return false;
        item->callback(item->argument1, item->argument2);
        return true;
    }
    // Starts the cheat from the scene's menu and waits for the copy.
    hom::HOMMinigameHO* StartCheat(const std::string& name)
    {
        if (!Choose("Start cheat ho", name))
            return nullptr;
        // The copy's row is named after the scene, for example CHEAT_pick for pick. Once this wait
        // succeeds the replaced scene is gone, and pointers to it must not be used.
        const std::string copy = "CHEAT_" + name;
        return TickUntil([&] { return TopScene(copy) != nullptr; }) ? TopScene(copy) : nullptr;
    }
    hom::HOMItem* Item(const std::string& name) { return hom::FindItemByName(room.items, name); }
    static std::vector<std::string> Open(const hom::HOMMinigameHO& scene)
    {
        std::vector<std::string> out;
        for (const auto& entry : scene.items)
            if (!entry.found)
                out.push_back(entry.info ? entry.info->name : "?");
        // Sorted because the order in which a scene draws its items is not part of what the tests
        // check.
        std::sort(out.begin(), out.end());
        return out;
    }

    itemkit::ScreenSize screen{1366, 768};
    testkit::TempDir dir;
    DeveloperPolicy policy;
    HOMGameRMS store;
    hom::HOMMinigameSaveData& registry = hom::HOMMinigameSaveData::Instance();
    testkit::LogCapture log;
    hom::HOMRoom room;
};

TEST_F(HOCheatTest, TheSceneOffersItsAidsOnlyWhileTheDeveloperMenuIsOn)
{
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "menu on" : "menu off");
        // Set before opening. Drain at the end of each pass closes the scene, so the second pass
        // starts without entries from the first.
        policy.menu = on;
        ASSERT_NE(OpenScene("pick"), nullptr);
        const MenuEntry reveal = Entry("Reveal Items", "pick");
        const MenuEntry everything = Entry("Reveal Everything", "pick");
        const MenuEntry start = Entry("Start cheat ho", "pick");
        EXPECT_EQ(reveal.present, on);
        EXPECT_EQ(everything.present, on);
        EXPECT_EQ(start.present, on);
        if (on) {
            EXPECT_EQ(reveal.order, 1);
            EXPECT_EQ(everything.order, 2);
            EXPECT_EQ(start.order, 3);
            EXPECT_TRUE(Entry("Skip Game", "pick").present) << "after the base's entries";
        }
        Drain();
        EXPECT_FALSE(Entry("Reveal Items", "pick").present) << "gone with the scene";
    }
}

TEST_F(HOCheatTest, TheCopyReplacesTheSceneAndCtrlAReopensTheScene)
{
    ASSERT_NE(OpenScene("pick"), nullptr);
    hom::HOMMinigameHO* copy = StartCheat("pick");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Hub::Get().FindByName("pick"), nullptr) << "the scene closed";
    // The copy asks for far more than the list can give, so its entries are limited by the list:
    // all three basic items instead of the one that pick asks for.
    EXPECT_EQ(copy->data->ItemC, 999);
    EXPECT_EQ(copy->data->ItemList, "basic");
    EXPECT_EQ(Open(*copy), (std::vector<std::string>{"bowl", "plate", "spoon"})) << "all its list allows";
    EXPECT_FALSE(Entry("Start cheat ho", "CHEAT_pick").present);
    // The stop entry takes the place that the start entry has in an ordinary scene, so a copy
    // cannot be copied again from its menu.
    EXPECT_EQ(Entry("Stop cheat ho", "CHEAT_pick").order, 3);
    // The copy's list is on the cheat panel, in front.
    ui::UIWidget* panel = ui::UIManager::Get().FindPanel(HOMCheatHO::kPanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsVisible());
    EXPECT_EQ(ui::UIManager::Get().TopPanel(true), panel);
    // A missing child stays null through the cast, so the assertion below still catches it. The
    // cast itself relies on ho_list being a list widget.
    auto* list = static_cast<ui::UIListWidget*>(panel->FindChild("ho_list"));
    ASSERT_NE(list, nullptr);
    EXPECT_GT(list->GetRowCount(), 0);

    // A second start, here on the copy itself, changes nothing.
    HOMCheatHO::Get().Start(copy);
    EXPECT_FALSE(copy->closing);
    // If the second start had taken effect, the name kept would be CHEAT_pick, and a stop would
    // reopen the copy instead of the scene.
    EXPECT_EQ(HOMCheatHO::Get().replacedName, "pick");

    // A without Ctrl is no stop; Ctrl+A through the overlay stack is.
    HOMPopupManager::Get().OnKeyDown('A');
    EXPECT_FALSE(copy->closing);
    // The key call carries only the letter, so Ctrl has to come from SDL's modifier state. It is
    // cleared straight after the key so that the ticks below run without it.
    SDL_SetModState(KMOD_LCTRL);
    HOMPopupManager::Get().OnKeyDown('A');
    SDL_SetModState(KMOD_NONE);
    ASSERT_TRUE(TickUntil([] { return TopScene("pick") != nullptr; })) << "the scene it replaced, not the copy";
    EXPECT_EQ(Hub::Get().FindByName("CHEAT_pick"), nullptr);
    EXPECT_EQ(HOMCheatHO::Get().cheatScene, nullptr);
    EXPECT_EQ(HOMCheatHO::Get().cheatData, nullptr);
    // The panel is read through the pointer taken earlier: ending the cheat hides it and does not
    // destroy it.
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_TRUE(Entry("Start cheat ho", "pick").present);
}

TEST_F(HOCheatTest, ACopyFinishedWithoutAStopLeavesTheSceneClosed)
{
    ASSERT_NE(OpenScene("pick"), nullptr);
    hom::HOMMinigameHO* copy = StartCheat("pick");
    ASSERT_NE(copy, nullptr);
    // Closes the copy directly, without the menu entry or the key, so no stop has been requested
    // when the cheat sees its scene end.
    copy->closing = true;
    ASSERT_TRUE(TickUntil([] { return Hub::Get().Top() == nullptr; }));
    EXPECT_EQ(HOMCheatHO::Get().cheatData, nullptr);
    // One more tick gives a late reopening the chance to show itself before the check.
    HOMPopupManager::Get().Tick(0.05f);
    EXPECT_EQ(Hub::Get().Top(), nullptr) << "nothing reopens";
}

TEST_F(HOCheatTest, ARestartOfTheCopyBeginsAfresh)
{
    ASSERT_NE(OpenScene("pick"), nullptr);
    hom::HOMMinigameHO* copy = StartCheat("pick");
    ASSERT_NE(copy, nullptr);
    hom::HOMGameItem click(Item("bowl"));
    // The copy lists all basic items, so the bowl is certain to be among them and the click must
    // count.
    ASSERT_EQ(copy->OnItemClick(&click), 1);
    ASSERT_TRUE(Choose("Stop cheat ho", "CHEAT_pick"));
    hom::HOMMinigameHO* scene = nullptr;
    ASSERT_TRUE(TickUntil([&] { return (scene = TopScene("pick")) != nullptr; }));
    const hom::MinigameInfo* copyRow = hom::MinigameData::Get().Find("CHEAT_pick");
    ASSERT_NE(copyRow, nullptr);
    hom::AbstractMinigameSave* saved = registry.GetRecord(copyRow);
    ASSERT_NE(saved, nullptr);
    // Guards the point of the test: with an empty record the second start would look fresh even if
    // it read the old progress. The copy's row also has to outlive the stop for this lookup to
    // work.
    ASSERT_FALSE(saved->empty) << "the copy saved the bowl found";

    copy = StartCheat("pick");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->freshStart);
    EXPECT_EQ(Open(*copy), (std::vector<std::string>{"bowl", "plate", "spoon"}));
}

TEST_F(HOCheatTest, RevealItemsShowsWhatFindHiddenKeepsHiddenAndMakesItGlow)
{
    ASSERT_NE(OpenScene("hidden"), nullptr);
    hom::HOMMinigameHO* scene = TopScene("hidden");
    ASSERT_EQ(scene->items.size(), 2u);
    // Taken out of play, its listed items go hidden again.
    scene->OnDeactivate();
    for (const auto& entry : scene->items)
        ASSERT_FALSE(entry.item->IsVisible()) << entry.item->name;
    // The click is prepared while the scene is out of play, then given during a short activation.
    // Deactivating again leaves one entry found and the other open and hidden, which is the state
    // the command has to deal with.
    hom::HOMGameItem click(scene->items[0].item);
    scene->OnActivate();
    ASSERT_EQ(scene->OnItemClick(&click), 1);
    scene->OnDeactivate();

    ASSERT_TRUE(Choose("Reveal Items", "hidden"));
    hom::HOMItem* found = scene->items[0].item;
    hom::HOMItem* open = scene->items[1].item;
    EXPECT_TRUE(open->IsVisible());
    EXPECT_TRUE(open->glowForced);
    EXPECT_FALSE(found->glowForced) << "found already";
    for (const char* other : {"plate", "bowl", "spoon"}) {
        // The scene picks 2 of the three basic items and the test does not know which, so the loop
        // skips the picked ones and checks only the remaining one.
        if (Item(other) != found && Item(other) != open) {
            EXPECT_FALSE(Item(other)->glowForced) << other << " is not listed";
        }
    }
}

TEST_F(HOCheatTest, RevealItemsGlowsTheVisibleItemsOfAnOpenGroup)
{
    ASSERT_NE(OpenScene("cups"), nullptr);
    // Hidden by hand before the command runs. In a group the command lights up the cups that can
    // be seen and does not bring back a hidden one.
    Item("cup_2")->SetVisible(false);
    ASSERT_TRUE(Choose("Reveal Items", "cups"));
    EXPECT_TRUE(Item("cup_1")->glowForced);
    EXPECT_TRUE(Item("cup_3")->glowForced);
    EXPECT_FALSE(Item("cup_2")->glowForced) << "not visible";
    EXPECT_FALSE(Item("plate")->glowForced) << "not in the group";
}

TEST_F(HOCheatTest, RevealEverythingGlowsEveryRowOfTheItemList)
{
    ASSERT_NE(OpenScene("jars"), nullptr);
    // The scene asks for a single item, yet the command goes through the whole list: the two jars,
    // the three cups and the plate. The bowl, the vase and the gem are not on that list and stay
    // dark.
    ASSERT_TRUE(Choose("Reveal Everything", "jars"));
    for (const char* name : {"jar_001", "jar_002", "cup_1", "cup_2", "cup_3", "plate"})
        EXPECT_TRUE(Item(name)->glowForced) << name;
    for (const char* name : {"bowl", "vase", "gem_1"})
        EXPECT_FALSE(Item(name)->glowForced) << name;
}

TEST_F(HOCheatTest, TheCopysRowIsTheRowWholeAskingForAllItsItems)
{
    const hom::MinigameInfo* row = hom::MinigameData::Get().Find("hidden");
    const hom::MinigameInfo* copy = HOMCheatHO::Get().MakeCheatData(row);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(hom::MinigameData::Get().Find("CHEAT_hidden"), copy);
    EXPECT_EQ(copy->Type, "ho_normal");
    EXPECT_EQ(copy->ItemList, "basic");
    EXPECT_EQ(copy->ItemC, 999);
    EXPECT_EQ(copy->UIType, "cheat_ho");
    EXPECT_TRUE(copy->params.GetFlag("FindHidden", false)) << "its parameters too";
    // The row was fetched before the copy was added and is still read here, so adding a row must
    // leave the existing rows where they are and unchanged.
    EXPECT_TRUE(row->params.GetFlag("FindHidden", false)) << "and the row keeps its own";
    EXPECT_EQ(row->ItemC, 2);
    // A second request gives back the same row, so repeated starts do not fill the table with
    // copies.
    EXPECT_EQ(HOMCheatHO::Get().MakeCheatData(row), copy) << "made once";
}

TEST_F(HOCheatTest, StartWithoutASceneIsAProgrammerError)
{
    // The mistake is logged and the call returns, leaving the cheat idle, so the test can go on
    // after it.
    HOMCheatHO::Get().Start(nullptr);
    EXPECT_TRUE(log.Contains("--- PROGRAMMER ASSERT!!! ---"));
    EXPECT_EQ(HOMCheatHO::Get().cheatData, nullptr);
}

} // namespace
