/*
 * Sets up a room, an inventory and a carried item for click tests, and records what the program
 * does with them as lines of text. The note action, the services, the links and the callbacks
 * subscribed in SetUp() write to one shared journal, in the order they are called. A test places
 * items, clicks, and compares the lines it gets from Take(), which also empties the journal. What
 * SetUp() installs in global objects TearDown() has to take out again, as those objects outlive
 * the test.
 */
#include "tests/hom/support/clicks_kit.h"

#include "hom/actions/core/hom_action_factory.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/save/profile_data.h"
#include "hom/services/hom_room_carried_item.h"
#include "hom/tables/items/combination_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "tests/hom/support/design_rows.h"

namespace clicks {

namespace {

constexpr const char* kItems = R"(
Items = {
  { Name = "key", IsInventory = 1, IsVisible = 1, IsActive = 1, Description = "KEY_DESC", Tooltip = "KEY_TIP" },
  { Name = "door", IsVisible = 1, IsActive = 1, Description = "DOOR_DESC" },
  { Name = "rock", IsVisible = 1, IsActive = 1 },
  { Name = "wall", IsVisible = 1, IsActive = 1, CombineFailed = "WALL_NO" },
  { Name = "vase", IsVisible = 1, IsActive = 1, CombinationClickThru = 1 },
  { Name = "chest", IsVisible = 1, IsActive = 1 },
  { Name = "gem", IsInventory = 1, IsVisible = 1, IsActive = 1, FlyInFX = "fly_in" },
  { Name = "oil", IsInventory = 1 },
  { Name = "lamp", IsInventory = 1, ReuseQuantity = 2 },
  { Name = "lit_lamp", IsInventory = 1 },
  { Name = "shard", IsInventory = 1, IsVisible = 1, IsActive = 1, MaxQuantity = 3, ShowFindMessage = 1 },
  { Name = "coin", IsInventory = 1, IsVisible = 1, IsActive = 1, OnPickup = "pick_act" },
  { Name = "box", IsInventory = 1, ContainerSize = 2 },
}
)";

// The names under ItemA and ItemB are rows of kItems. Each action named here needs its set in
// kActionSets, or there is no row from which to make the action that notes it.
constexpr const char* kCombinations = R"(
Combinations = {
  { ItemA = "key", ItemB = "door", Action = "open_door", DeleteA = 1, Journal = "door_opened", PlayEffect = "sparks" },
  { ItemA = "key", ItemB = "rock", IsWrong = 1, DisableFailMsg = 1, ActionOnWrongA = "wrong_a",
    ActionOnWrongB = "wrong_b" },
  { ItemA = "key", ItemB = "chest", Prerequisite = "chest_unlocked", RequisiteString = "CHEST_LOCKED" },
  { ItemA = "oil", ItemB = "lamp", Result = "lit_lamp", DeleteA = 1, DeleteB = 1 },
  { ItemA = "oil", ItemB = "gem", Result = "lit_lamp", KeepResultOnCursor = 1, DeleteA = 1 },
  { ItemA = "lamp", ItemB = "door", Action = "open_door", DeleteA = 1 },
  { ItemA = "rock", ItemB = "door", DeleteA = 1 },
  { ItemA = "chest", ItemB = "wall", DeleteB = 1, Action = "act_after" },
  { ItemA = "vase", ItemB = "key", OneWay = 1 },
}
)";

constexpr const char* kPrerequisites = R"(
Prerequisites = {
  { Item = "p_inventory", Inventory = "gem", FailTooltip = "NEED_GEM", FailAction = "fail_act", ReturnFail = 1 },
  { Item = "p_mouse", MouseItem = "key" },
  { Item = "p_keyword", Keyword = "k_open" },
  { Item = "p_visible", ItemVisible = "marker, absent" },
  { Item = "p_hidden", ItemHidden = "marker" },
  { Item = "p_state", ItemState = "marker" },
  { Item = "p_volume", ItemVolume = "absent" },
  { Item = "p_drag", BlockDrag = 1 },
}
)";

const char* const kActionSets[] = {"HIDE_ITEM", "open_door", "wrong_a", "wrong_b", "act_after", "fail_act",
                                   "pick_act"};

hom::HOMAction* MakeNote(hom::HOMItem* item, hom::ActionInfo* row, hom::HOMRoom* room)
{
    return new NoteAction(item, row, room);
}

// A null item is written as "-", so a release with the item door reads "released door" and one
// without an item "released -".
void Note(hom::HOMItem* item, const char* what)
{
    Events().push_back(std::string(what) + " " + (item ? item->name : "-"));
}

void RecordRecord(const char* what, hom::ItemInfo* record)
{
    Events().push_back(std::string(what) + " " + (record ? record->name : "-"));
}

} // namespace

// Built at the first call and shared by the whole program, so the entries of an earlier test
// remain until SetUp() clears them. The subscribed callbacks capture nothing and reach the journal
// through this function.
Journal& Events()
{
    static Journal journal;
    return journal;
}

void Services::PlayItemEvent(const hom::ItemInfo* record, int32_t event, bool /*generic*/)
{
    Events().push_back("sound " + std::to_string(event) + " " + (record ? record->name : "-"));
}

// The call is noted whichever answer the test has set in transitions, so a refused transition
// shows in the journal too. The item must not be null, as its name is read unchecked.
bool Links::StartItemTransition(const std::string& name, hom::HOMItem* item)
{
    Events().push_back("transition " + name + " " + item->name);
    return transitions;
}

bool Links::StartGoInventory(hom::HOMRoom*, const hom::ItemInfo* record)
{
    Events().push_back("go_inv " + record->name);
    return transitions;
}

void Links::SpawnEffect(hom::HOMRoom*, const std::string& effect, hom::HOMItem* item)
{
    Events().push_back("effect " + effect + " " + item->name);
}

void Links::AddJournalEntry(const std::string& entry) { Events().push_back("journal " + entry); }

// The name noted is that of the action set, as in "action open_door on door"; with no item the
// line ends in "room".
void NoteAction::Execute()
{
    Events().push_back("action " + row->Name + " on " + (item ? item->name : "room"));
    // The pick-up action hides its item, as the game's data does.
    if (item && row->Name == "HIDE_ITEM")
        item->Visible = false;
    // The action is finished within this one call and leaves nothing for a later tick.
    done = true;
}

void ClicksTest::SetUpTestSuite()
{
    homkit::ReadRows<hom::ItemData>(kItems);
    homkit::ReadRows<hom::CombinationData>(kCombinations);
    homkit::ReadRows<hom::PrerequisiteData>(kPrerequisites);
}

// The rows carry only a set name and the action type, so a set notes itself once and, HIDE_ITEM
// apart, changes nothing in the room.
ClicksTest::ClicksTest()
{
    for (const char* set : kActionSets)
        actions.rows.Add({set, "NOTE", "", -1.0f, "", "", ""});
}

void ClicksTest::SetUp()
{
    Events().clear();
    // The maker goes in before the store is made and comes out in TearDown() after the store is
    // gone, so this store never exists without it.
    hom::InstallInventoryMaker();
    store = std::make_unique<savedkit::PlayerStore>(folder.Path());
    hom::SetItemServices(&services);
    hom::ItemUseLinks::Install(&links);
    // The rooms and the combinations reach the drag item as the program hands it to them.
    hom::RoomCarriedItem::Install(&hom::HOMRoomCarriedItem::Get());
    hom::CarriedItemLinks::Install(&hom::HOMRoomCarriedItem::Get());
    hom::HOMActionFactory::Get().RegisterAction("NOTE", &MakeNote, true);
    hom::HOMItemRegistry& registry = hom::HOMItemRegistry::Get();
    const auto subscribe = [&](hom::HOMItemRegistry::Channel channel, num::NotifyEvent<hom::HOMItem>::Callback callback) {
        registry.Event(channel).Subscribe(this, callback, nullptr);
    };
    subscribe(hom::HOMItemRegistry::kPressed, [](hom::HOMItem* i, void*, void*) { Note(i, "pressed"); });
    subscribe(hom::HOMItemRegistry::kReleased, [](hom::HOMItem* i, void*, void*) { Note(i, "released"); });
    subscribe(hom::HOMItemRegistry::kCombined, [](hom::HOMItem* i, void*, void*) { Note(i, "combined"); });
    subscribe(hom::HOMItemRegistry::kCombinationRefused,
              [](hom::HOMItem* i, void*, void*) { Note(i, "refused"); });
    hom::HOMInventory& inventory = Inventory();
    inventory.combined.Subscribe(this, [](hom::ItemInfo* r, void*, void*) { RecordRecord("inv combined", r); },
                                 nullptr);
    inventory.refused.Subscribe(this, [](hom::ItemInfo* r, void*, void*) { RecordRecord("inv refused", r); },
                                nullptr);
}

void ClicksTest::TearDown()
{
    hom::RoomCarriedItem::Install(nullptr);
    hom::CarriedItemLinks::Install(nullptr);
    hom::HOMDragItem::Destroy();
    hom::TriggerItemQueue::Get().Clear();
    hom::HOMItemRegistry& registry = hom::HOMItemRegistry::Get();
    for (auto channel : {hom::HOMItemRegistry::kPressed, hom::HOMItemRegistry::kReleased,
                         hom::HOMItemRegistry::kCombined, hom::HOMItemRegistry::kCombinationRefused})
        registry.Event(channel).Unsubscribe(this);
    // These two events are reached through the current inventory, so they are let go while the
    // store still exists.
    Inventory().combined.Unsubscribe(this);
    Inventory().refused.Unsubscribe(this);
    hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
    hom::ItemUseLinks::Install(nullptr);
    hom::SetItemServices(nullptr);
    room.Clear();
    store.reset();
    hom::HOMProfileData::Get().Clear();
    hom::SubgameBlockMakers::Get().inventory = nullptr;
}

hom::HOMItem* ClicksTest::Add(const std::string& name, int32_t x, int32_t y, int32_t w, int32_t h, int32_t layer)
{
    hom::HOMItem* item = itemkit::AddTestItem(room, name, x, y, w, h, layer);
    item->hitClass = 0;
    return item;
}

hom::HOMInventory& ClicksTest::Inventory() { return hom::HOMInventory::Current(); }

void ClicksTest::Give(const std::string& name, int32_t count) { Inventory().AddItem(name, true, count); }

// The item is put in the inventory before the drag starts. Take() then drops the lines written on
// the way, so a test's journal begins with its own clicks.
void ClicksTest::Carry(const std::string& name)
{
    Give(name);
    hom::HOMDragItem::Get().Start(Record(name));
    Take();
}

const hom::ItemInfo* ClicksTest::Record(const std::string& name) { return hom::ItemData::Get().Find(name); }

void ClicksTest::ShowBar()
{
    bar = std::make_unique<ui::UIWidget>(nullptr, "GameUI");
    const auto add = [](ui::UIWidget* parent, const std::string& name, const math::Vec2& local) {
        auto* widget = new ui::UIWidget(nullptr, name);
        parent->AddChild(widget);
        widget->SetSize({0.05f, 0.05f});
        widget->SetLocalPos(local);
        return widget;
    };
    // CreateSlots() is handed the finished tree, so the four slots and their parts have to be in
    // it by then. Slot 1 has its centre at (0.125, 0.875); less half of its size of 0.05, its
    // corner is at (0.1, 0.85). The parts sit on that same corner, at local (0, 0).
    for (int32_t n = 1; n <= 4; ++n) {
        const std::string slot = "inv_slot" + std::to_string(n);
        ui::UIWidget* main = add(bar.get(), slot, SlotCentre(n) - math::Vec2(0.025f, 0.025f));
        for (const char* part : {"_quantity", "_icon", "_interact", "_fx1"})
            add(main, slot + part, {0.0f, 0.0f});
    }
    Inventory().CreateSlots(bar.get(), 4);
    Inventory().UpdateSlots(false, true);
}

// Slots count from 1. Their centres lie 0.1 apart and a slot is 0.05 wide, which leaves gaps: slot
// 2 spans x from 0.2 to 0.25, and x = 0.27 hits none.
math::Vec2 ClicksTest::SlotCentre(int32_t n) { return {0.1f * static_cast<float>(n) + 0.025f, 0.875f}; }

// Turns a point given in units of 1000 by 800 into fractions of the whole: (500, 200) becomes
// (0.5, 0.25).
math::Vec2 ClicksTest::At(int32_t x, int32_t y)
{
    return {static_cast<float>(x) / 1000.0f, static_cast<float>(y) / 800.0f};
}

// The flag is true for the press and false for the release. Both come at the same point with no
// tick between them, so nothing moves in mid-click.
void ClicksTest::Click(int32_t x, int32_t y)
{
    room.OnClick(0, At(x, y), true);
    room.OnClick(0, At(x, y), false);
}

Journal ClicksTest::Take()
{
    Journal taken;
    taken.swap(Events());
    return taken;
}

} // namespace clicks
