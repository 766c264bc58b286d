/*
 * A fixture reads the four row strings into the program's tables, puts eleven items into a room,
 * and then builds scenes by minigame row name, so a test picks its case by naming a row. MakeScene
 * goes through the program's factory, and OpenWithList ties the scene to a ListUI before opening
 * it, which lets the test read the list as the scene hands it over. SaveLinks keeps records by row
 * name for the life of the fixture, so a second scene of the same row can find what the first one
 * saved. The names must agree across the strings: a minigame row names an item list, and a list
 * row names an item or, with IsGroup, a group.
 */
#pragma once
// What the hidden-object scene tests share: a room of cups, shells, gems
// and plain objects with their item, group, item-list and minigame rows, an
// interface that keeps the list it is handed and what it hears, save
// records handed out from the test, and scenes made by the program's
// factory from their rows.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "hom/items/ho_list_entry.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_game_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/minigames/save/minigame_save_records.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/hom/support/design_rows.h"

namespace hokit {

// Group may hold several names, as in shell_1 with "shells,gems": under Multigroup one click on it
// advances both groups, otherwise it counts for the first one. The OnUse of knife makes a click on
// it answer 0 with nothing heard when the scene does not list it. ink is the row without
// IsVisible.
constexpr const char* kItems = R"(
Items = {
  { Name = "plate", IsVisible = true, IsActive = true },
  { Name = "bowl", IsVisible = true, IsActive = true, Difficulty = 1 },
  { Name = "spoon", IsVisible = true, IsActive = true, Difficulty = 2 },
  { Name = "knife", IsVisible = true, IsActive = true, OnUse = "cut" },
  { Name = "vase", IsVisible = true, IsActive = true },
  { Name = "cup_1", IsVisible = true, IsActive = true, Group = "cups" },
  { Name = "cup_2", IsVisible = true, IsActive = true, Group = "cups" },
  { Name = "cup_3", IsVisible = true, IsActive = true, Group = "cups" },
  { Name = "shell_1", IsVisible = true, IsActive = true, Group = "shells,gems" },
  { Name = "shell_2", IsVisible = true, IsActive = true, Group = "shells" },
  { Name = "gem_1", IsVisible = true, IsActive = true, Group = "gems" },
  { Name = "ink", IsActive = true },
  { Name = "hatch", IsVisible = true, IsActive = true, OnUse = "GO_ROOM[closet]" },
  { Name = "boot_l", IsVisible = true, IsActive = true },
  { Name = "boot_r", IsVisible = true, IsActive = true },
  { Name = "glove_l", IsVisible = true, IsActive = true },
  { Name = "glove_r", IsVisible = true, IsActive = true },
  { Name = "die_1", IsVisible = true, IsActive = true },
  { Name = "die_2", IsVisible = true, IsActive = true },
  { Name = "key_1", IsVisible = true, IsActive = true },
  { Name = "key_2", IsVisible = true, IsActive = true },
  { Name = "ring_1", IsVisible = true, IsActive = true },
  { Name = "ring_2", IsVisible = true, IsActive = true },
  { Name = "earring_1", IsVisible = true, IsActive = true },
  { Name = "earring_2", IsVisible = true, IsActive = true },
  { Name = "sock_1", IsVisible = true, IsActive = true },
  { Name = "sock_2", IsVisible = true, IsActive = true },
  { Name = "sock_3", IsVisible = true, IsActive = true },
  { Name = "odd_1", IsVisible = true, IsActive = true },
}
)";

// The three texts of cups follow what is left to find: with two needed the label starts with
// "cups", after one find "one cup", after the second "no cups". No item row belongs to ghosts, so
// a list row for it finds no members in the room.
constexpr const char* kGroups = R"(
Groups = {
  { Name = "cups", Singular = "one cup", Plural = "cups", Zero = "no cups" },
  { Name = "shells" },
  { Name = "gems" },
  { Name = "ghosts" },
}
)";

// Rows with the same Name form one list, so adding a row changes each minigame that uses that
// list. In "unique", bowl and spoon share 'a' and give one entry between them, which with plate
// and vase makes the ItemC of 3. In "external", vase takes 1 and cups its GroupC of 5, which uses
// up the ItemC of 6. Some rows name what no table has, such as phantom and nosuch.
constexpr const char* kLists = R"(
ItemList = {
  { Name = "unique", Item = "plate" },
  { Name = "unique", Item = "bowl", Params = "unique['a']" },
  { Name = "unique", Item = "spoon", Params = "unique['a']" },
  { Name = "unique", Item = "vase", Params = "unique['b']" },
  { Name = "fixed", Item = "plate", IsStatic = true },
  { Name = "fixed", Item = "bowl", IsStatic = true },
  { Name = "fixed", Item = "spoon", IsStatic = true },
  { Name = "fixed", Item = "cup_1" },
  { Name = "dupes", Item = "plate" },
  { Name = "dupes", Item = "plate" },
  { Name = "grouped", Item = "cups", IsGroup = true, HideIfUnused = true, GroupC = 2 },
  { Name = "grouped", Item = "plate" },
  { Name = "budget", Item = "plate" },
  { Name = "budget", Item = "cups", IsGroup = true },
  { Name = "budget", Item = "gems", IsGroup = true },
  { Name = "short", Item = "gems", IsGroup = true },
  { Name = "short", Item = "ghosts", IsGroup = true },
  { Name = "short", Item = "shells", IsGroup = true },
  { Name = "external", Item = "cups", IsGroup = true, IsExternal = true, GroupC = 5 },
  { Name = "external", Item = "gems", IsGroup = true, IsExternal = true },
  { Name = "external", Item = "vase", IsExternal = true },
  { Name = "basic", Item = "plate" },
  { Name = "basic", Item = "bowl" },
  { Name = "basic", Item = "spoon" },
  { Name = "multi", Item = "shells", IsGroup = true },
  { Name = "multi", Item = "gems", IsGroup = true },
  { Name = "labels", Item = "cups", IsGroup = true },
  { Name = "ordered", Item = "spoon" },
  { Name = "ordered", Item = "cups", IsGroup = true },
  { Name = "ordered", Item = "plate" },
  { Name = "ordered", Item = "bowl" },
  { Name = "pairs", Item = "boot_l", CustomData = "boots", IsStatic = true },
  { Name = "pairs", Item = "boot_r", CustomData = "boots", IsStatic = true },
  { Name = "pairs", Item = "glove_l", CustomData = "gloves", IsStatic = true },
  { Name = "pairs", Item = "glove_r", CustomData = "gloves", IsStatic = true },
  { Name = "pairs", Item = "die_1", CustomData = "dice" },
  { Name = "pairs", Item = "die_2", CustomData = "dice" },
  { Name = "pairs", Item = "key_1", CustomData = "keys" },
  { Name = "pairs", Item = "key_2", CustomData = "keys" },
  { Name = "pairs", Item = "ring_1", CustomData = "rings" },
  { Name = "pairs", Item = "ring_2", CustomData = "rings" },
  { Name = "pairs", Item = "earring_1", CustomData = "earrings" },
  { Name = "pairs", Item = "earring_2", CustomData = "earrings" },
  { Name = "pairs", Item = "sock_1", CustomData = "socks" },
  { Name = "pairs", Item = "sock_2", CustomData = "socks" },
  { Name = "triple", Item = "sock_1", CustomData = "socks" },
  { Name = "triple", Item = "sock_2", CustomData = "socks" },
  { Name = "triple", Item = "sock_3", CustomData = "socks" },
  { Name = "few", Item = "boot_l", CustomData = "boots" },
  { Name = "few", Item = "boot_r", CustomData = "boots" },
  { Name = "few", Item = "odd_1", CustomData = "odd" },
  { Name = "few", Item = "glove_l" },
  { Name = "few", Item = "phantom", CustomData = "phantoms" },
  { Name = "few", Item = "cups", CustomData = "cups", IsGroup = true },
  { Name = "none", Item = "odd_1", CustomData = "odd" },
  { Name = "none", Item = "glove_l", CustomData = "gloves", IsExternal = true },
  { Name = "duo", Item = "boot_l", CustomData = "boots" },
  { Name = "duo", Item = "boot_r", CustomData = "boots" },
  { Name = "duo", Item = "glove_l", CustomData = "gloves" },
  { Name = "duo", Item = "glove_r", CustomData = "gloves" },
  { Name = "extgroups", Item = "cups", IsGroup = true, GroupC = 2 },
  { Name = "extgroups", Item = "plate" },
  { Name = "extgroups", Item = "ghosts", IsGroup = true, GroupC = 1 },
  { Name = "extgroups", Item = "nosuch", IsGroup = true, GroupC = 1 },
  { Name = "extgroups", Item = "shells", IsGroup = true },
  { Name = "extgroups", Item = "gems", IsGroup = true, GroupC = 1, HideIfUnused = true },
}
)";

// ItemC is the number of finds, and several rows set it apart from what their list can give:
// ho_fixed asks for 2 with three static items, ho_short for 10 with three visible members.
// ho_basic, ho_kept and ho_fresh share the list "basic" but have save records of their own, since
// records go by row name. ho_missing names a list that kLists does not have.
constexpr const char* kMinigames = R"(
Minigames = {
  { Name = "ho_unique", Type = "ho_normal", ItemList = "unique", ItemC = 3 },
  { Name = "ho_fixed", Type = "ho_normal", ItemList = "fixed", ItemC = 2 },
  { Name = "ho_dupes", Type = "ho_normal", ItemList = "dupes", ItemC = 5 },
  { Name = "ho_grouped", Type = "ho_normal", ItemList = "grouped", ItemC = 3 },
  { Name = "ho_budget", Type = "ho_normal", ItemList = "budget", ItemC = 3 },
  { Name = "ho_short", Type = "ho_normal", ItemList = "short", ItemC = 10 },
  { Name = "ho_external", Type = "ho_normal", ItemList = "external", ItemC = 6 },
  { Name = "ho_basic", Type = "ho_normal", ItemList = "basic", ItemC = 3 },
  { Name = "ho_kept", Type = "ho_normal", ItemList = "basic", ItemC = 3 },
  { Name = "ho_fresh", Type = "ho_normal", ItemList = "basic", ItemC = 3, Parameters = "AlwaysReset" },
  { Name = "ho_multi", Type = "ho_normal", ItemList = "multi", ItemC = 3, Parameters = "Multigroup" },
  { Name = "ho_hidden", Type = "ho_normal", ItemList = "basic", ItemC = 3, Parameters = "FindHidden" },
  { Name = "ho_labels", Type = "ho_normal", ItemList = "labels", ItemC = 2 },
  { Name = "ho_missing", Type = "ho_normal", ItemList = "no_such_list", ItemC = 2 },
  { Name = "seq", Type = "ho_sequence", ItemList = "ordered", ItemC = 6, Parameters = "OrderedSet" },
  { Name = "slave_close", Type = "ho_slave", CompletedMessage = "NOTHING_HERE" },
  { Name = "slave_open", Type = "ho_slave" },
  { Name = "slave_closet", Type = "ho_slave", Room = "closet" },
  { Name = "closet", Type = "ho_slave", Room = "closet" },
  { Name = "rev", Type = "ho_reverse", ItemList = "basic", ItemC = 3 },
  { Name = "rev_back", Type = "ho_reverse", ItemList = "basic", ItemC = 3, Parameters = "ReturnOnFail" },
  { Name = "rev_set", Type = "ho_reverse_uiset", ItemList = "basic", ItemC = 3 },
  { Name = "pair_pick", Type = "ho_pair", ItemList = "pairs", ItemC = 3 },
  { Name = "pair_triple", Type = "ho_pair", ItemList = "triple", ItemC = 1 },
  { Name = "multi_triple", Type = "ho_multipair", ItemList = "triple", ItemC = 1 },
  { Name = "multi_drag", Type = "ho_multipair", ItemList = "triple", ItemC = 1, Parameters = "ClickDrag" },
  { Name = "multi_duo", Type = "ho_multipair", ItemList = "duo", ItemC = 2 },
  { Name = "pair_few", Type = "ho_pair", ItemList = "few", ItemC = 3 },
  { Name = "pair_none", Type = "ho_pair", ItemList = "none", ItemC = 1 },
  { Name = "pair_plain", Type = "ho_pair", ItemList = "duo", ItemC = 2 },
  { Name = "pair_toggle", Type = "ho_pair", ItemList = "duo", ItemC = 2, Parameters = "ToggleSelection" },
  { Name = "pair_reset", Type = "ho_pair", ItemList = "duo", ItemC = 2, Parameters = "ResetOnWrong" },
  { Name = "pair_drag", Type = "ho_pair", ItemList = "duo", ItemC = 2, Parameters = "ClickDrag,DragPrimary" },
  { Name = "pair_hint", Type = "ho_pair", ItemList = "duo", ItemC = 2, Parameters = "HintPair" },
  { Name = "pair_sound", Type = "ho_pair", ItemList = "duo", ItemC = 2,
    Parameters = "UseActivateSound,ToggleSelection" },
  { Name = "ext", Type = "ho_extgroups", ItemList = "extgroups", ItemC = 5 },
}
)";

// An interface with a list: it keeps the last list it was handed, and
// writes what it hears into the journal.
class ListUI : public hom::HOMMinigameUIBase {
public:
    // The interface starts without a scene; OpenWithList sets its minigame.
    explicit ListUI(hom::HOMRoom* room) : HOMMinigameUIBase(room, nullptr) {}
    void Init() override {}
    void Setup() override {}
    bool HasItemList() override { return true; }
    void UpdateItemList(hom::HOListEntry* entries, int32_t count, bool) override
    {
        // The entries are copied, so the list can be read after the call without the caller's
        // array. Each call replaces the whole list, and a count of 0 leaves it empty.
        list.assign(entries, entries + count);
        // Counts the calls, not the changes, so a test can tell that one click advancing two
        // groups refreshed the list once.
        ++updates;
    }
    // Items count as listed unless a test adds their name to unlisted. A click on an item the
    // scene lists but this refuses answers 3 and is heard as wrong.
    bool ListsItem(const std::string& name) override { return unlisted.count(name) == 0; }
    void OnItemCorrect(hom::HOMItem* item) override { heard.push_back("correct " + Name(item)); }
    void OnItemWrong(hom::HOMItem* item) override { heard.push_back("wrong " + Name(item)); }
    // The second item is left out of the journal; a successful click writes its "correct" line
    // first and this one after it.
    void OnItemFound(hom::HOMItem* item, hom::HOMItem*) override { heard.push_back("found " + Name(item)); }

    // The list entry of that name; null when it is not listed.
    const hom::HOListEntry* Entry(const std::string& name) const
    {
        // The pointer leads into list and may dangle after the next UpdateItemList, so look the
        // entry up again after a click. A group is found under its group name, such as "cups".
        for (const hom::HOListEntry& entry : list)
            if (entry.name == name)
                return &entry;
        return nullptr;
    }

    std::vector<hom::HOListEntry> list;
    // Lines pile up in call order until a test clears them; clear after opening the scene to see
    // just what a click causes.
    std::vector<std::string> heard;
    // Only the presence of a name matters, not its number. Reading with [] would add the name and
    // so make the item unlisted.
    std::map<std::string, int> unlisted;
    int updates = 0;

private:
    // A call without an item is written as "-", which keeps the journal from reading through null.
    static std::string Name(const hom::HOMItem* item) { return item ? item->name : "-"; }
};

// Hands out one record per row, as the save registry would for a profile.
class SaveLinks : public minikit::TestLinks {
public:
    // True even for a Type without a record kind of its own, because GetSaveRecord falls back to
    // "ho_normal" for those.
    bool HasSaveRecordKind(const hom::MinigameInfo&) override { return true; }
    hom::AbstractMinigameSave* GetSaveRecord(const hom::MinigameInfo& row) override
    {
        // The reference is to the slot in the map, empty on first use, so the reset below stores
        // the record there and later calls for the same row name return it.
        std::unique_ptr<hom::AbstractMinigameSave>& record = records[row.Name];
        if (!record) {
            // The record kind of the row's own Type where the framework has one.
            const std::string kind = hom::minigame_save::FindRecordKind(row.Type) ? row.Type : "ho_normal";
            // Looked up again by the chosen kind, since the fallback may differ from the row's
            // Type; "ho_normal" must be a known kind.
            const auto* entry = hom::minigame_save::FindRecordKind(kind);
            hom::HOMMinigameSaveData::MINIGAME_SAVE save{kind, entry->create, entry->read, entry->write};
            record.reset(entry->create(save, entry->read, entry->write));
            // Set only when the record is made, so a later lookup does not mark a saved state as
            // empty.
            record->empty = true;
        }
        // The map keeps ownership; the pointer is good as long as this SaveLinks lives.
        return record.get();
    }
    std::map<std::string, std::unique_ptr<hom::AbstractMinigameSave>> records;
};

// Every item of the item table in a room of its own, one beside the other.
inline void FillRoom(hom::HOMRoom& room, const std::vector<std::string>& names)
{
    int32_t x = 0;
    for (const std::string& name : names) {
        itemkit::AddTestItem(room, name, x, 100, 40, 40);
        // Steps of 50 with items 40 wide leave a gap of 10, so neighbours do not overlap. The
        // eleven names of AllItems start at 0 and end at 500, inside the fixture's screen of 1000.
        x += 50;
    }
}

// Not the whole of kItems: ink, hatch and the paired items such as boot_l and sock_1 have rows but
// are not placed here. A test that needs them can pass their names to FillRoom.
inline const std::vector<std::string>& AllItems()
{
    static const std::vector<std::string> names = {"plate", "bowl", "spoon", "knife", "vase", "cup_1",
                                                   "cup_2", "cup_3", "shell_1", "shell_2", "gem_1"};
    return names;
}

// A scene of the row's Type made by the program's factory on the room.
template <typename Kind = hom::HOMMinigameHO>
std::unique_ptr<Kind> MakeScene(const std::string& row, hom::HOMRoom& room)
{
    // The row must already be in the minigame table, as its Type is read without a check; a test
    // may read a row of its own first, as the one for "ho_ruled" does.
    const hom::MinigameInfo* info = hom::MinigameData::Get().Find(row);
    hom::HOMMinigameBase* made = hom::HOMMinigameFactory::Instance().Create(info->Type, info, &room, nullptr);
    // Null when the factory makes nothing or the scene is not of the asked Kind, so tests check
    // the result before using it.
    return std::unique_ptr<Kind>(dynamic_cast<Kind*>(made));
}

// The scene given the list interface and opened; none stays none.
template <typename Kind> std::unique_ptr<Kind> OpenWithList(std::unique_ptr<Kind> scene, ListUI& ui)
{
    if (!scene)
        return nullptr;
    // Both links are set before Open, so the interface is in place for the list the scene hands
    // out while opening.
    scene->ui = &ui;
    // Neither side owns the other: the caller holds the scene, and this link is replaced when the
    // next scene is opened with the same interface.
    ui.minigame = scene.get();
    scene->Open();
    return scene;
}

// GoogleTest builds a new fixture for each test, so the room and the save records start afresh
// every time.
class HOSceneTest : public ::testing::Test {
protected:
    HOSceneTest()
    {
        // The rows are read before the room is filled and before a test can make a scene, since
        // both go by names from these tables.
        homkit::ReadRows<hom::ItemData>(kItems);
        homkit::ReadRows<hom::ItemGroupData>(kGroups);
        homkit::ReadRows<hom::ItemListData>(kLists);
        homkit::ReadRows<hom::MinigameData>(kMinigames);
        room.name = "pantry";
        FillRoom(room, AllItems());
    }

    // A scene of the row's Type made by the program's factory on the room.
    template <typename Kind = hom::HOMMinigameHO>
    std::unique_ptr<Kind> Make(const std::string& row, hom::HOMRoom* on = nullptr)
    {
        // Without a room of its own the scene goes on the fixture's room. It comes back unopened
        // and without the list interface.
        return MakeScene<Kind>(row, on ? *on : room);
    }
    hom::HOMItem* Item(const std::string& name, hom::HOMRoom* in = nullptr)
    {
        return hom::FindItemByName((in ? in : &room)->items, name);
    }
    static int32_t Click(hom::HOMMinigameBase& scene, hom::HOMItem* item)
    {
        // The wrapper lives just for this call. A null item is passed on as a click on no item,
        // and the scene's answer comes back unchanged: 1 for a find, 3 for an item the interface
        // does not list.
        hom::HOMGameItem click(item);
        return scene.OnItemClick(&click);
    }
    // The names of the single entries, and each group entry as name:needed.
    static std::vector<std::string> Entries(const hom::HOMMinigameHO& scene)
    {
        // Single entries come before groups whatever the row order: "grouped" has cups first, yet
        // the result is "plate", "cups:2".
        std::vector<std::string> out;
        for (const auto& entry : scene.items)
            out.push_back(entry.info ? entry.info->name : "?");
        // counters holds found, needed and available, in that order. For ho_budget one of the
        // ItemC of 3 goes to plate, so cups needs 2 of the 3 in the room and is written "cups:2".
        for (const auto& entry : scene.groups)
            out.push_back(entry.group->name + ":" + std::to_string(entry.counters[1]));
        return out;
    }

    // Members are built in this order and destroyed in reverse, so the screen size and the links
    // are there before the room and outlast it.
    itemkit::ScreenSize screen{1000, 1000};
    SaveLinks links;
    hom::HOMRoom room;
};

// As HOSceneTest, with a list interface that the scenes it opens show.
class ListSceneTest : public HOSceneTest {
protected:
    // A scene made as Make makes it, given the list interface and opened.
    template <typename Kind = hom::HOMMinigameHO>
    std::unique_ptr<Kind> Open(const std::string& row, hom::HOMRoom* on = nullptr)
    {
        return OpenWithList(Make<Kind>(row, on), ui);
    }

    // Declared in the derived class, so the base's room exists before its address is taken and is
    // destroyed after the interface.
    ListUI ui{&room};
};

} // namespace hokit
