/*
 * Finds the items in a hidden-object scene's room that are worth a hint because they open another
 * scene holding something the master still needs. CollectSlaveHintTargets gathers the activators
 * from the table and, on request, from the room's exits, then drops those whose item cannot be
 * used now. IsSlaveMinigameHintable judges each remaining scene from its tables, its room file and
 * the save data, so that scene need not be open.
 */
#include "hom/minigames/kinds/ho/slave_hints.h"

#include <algorithm>

#include "engine/util/string_utils.h"
#include "hom/checkpoint/hom_room_crawler.h"

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_loader.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/minigames/slave_activator_data.h"

namespace hom {

namespace {

// The name before any "[".
std::string BareName(const std::string& name) { return name.substr(0, name.find('[')); }

// The master's interface lists the record, or one of its groups.
bool ListedByMaster(HOMMinigameHO* master, const ItemInfo* info)
{
    // Without an interface there is no list to filter by, so every record passes.
    HOMMinigameUIBase* ui = master->GetUI();
    if (!ui || ui->ListsItem(info->name))
        return true;
    for (const std::string& group : info->groups)
        if (ui->ListsItem(group))
            return true;
    return false;
}

// Whether the item of the slave room may be found there now, or may still appear.
bool MayBeFound(const MinigameInfo& row, const RoomInfo& room, const std::string& name, const ItemInfo* info)
{
    // Any one of three grounds is enough: the item is available now, the row has a "FindHidden"
    // parameter (its value is not read), or the item's visibility keyword is still at level 0.
    if (HOMItem::IsItemAvailable(room.name, name, true, false, true))
        return true;
    if (row.params.Find("FindHidden"))
        return true;
    HOMGameRMS* store = HOMGameRMS::Get();
    return store && !info->keywordVisible.empty() && store->GetKeywordLevels(info->keywordVisible, true) == 0;
}

// The rooms the master's room leads to, each through an item no activator
// names yet, join the activators as slave scenes named by their room;
// the master's own room is not one of them.
void AddRoomExits(const MinigameInfo& masterRow, const RoomInfo& masterRoom, std::vector<SlaveActivator>& activators)
{
    HOMRoomCrawler crawler;
    crawler.logging = false;
    // Only the direct exits of the master's room are wanted.
    crawler.maxDepth = 1;
    if (!crawler.Build(masterRoom.name, true, false))
        return;
    std::vector<RoomStep> exits;
    crawler.GetExits(masterRoom.name, exits, false);
    for (const RoomStep& exit : exits) {
        if (!exit.first || !exit.second || util::EqualsNoCase(masterRow.Room, exit.first->name))
            continue;
        const std::string& item = exit.second->name;
        // Exits added by this loop are compared too, so two exits through the same item give one
        // activator.
        const bool named = std::any_of(activators.begin(), activators.end(), [&item](const SlaveActivator& a) {
            return util::EqualsNoCase(a.Item, item);
        });
        // The room's name stands in the minigame field. If no minigame row has that name,
        // IsSlaveMinigameHintable turns the activator down.
        if (!named)
            activators.push_back({item, exit.first->name, "", false, false});
    }
}

} // namespace

bool IsSlaveMinigameHintable(const std::string& minigame, HOMMinigameHO* master, bool ignoreItems, bool verify)
{
    const MinigameInfo* row = MinigameData::Get().Find(minigame);
    const RoomInfo* room = row && !row->Room.empty() ? RoomData::Get().Find(row->Room) : nullptr;
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!room || !store || !master)
        return false;
    // Either keyword marks the scene as completed. An empty one is passed over, not tested.
    if ((!row->CompletedKeyword.empty() && store->TestKeywords(row->CompletedKeyword, false, nullptr)) ||
        (!row->CompletionKeyword.empty() && store->TestKeywords(row->CompletionKeyword, false, nullptr)))
        return false;
    // Answered before the room file is loaded, so such an activator needs no readable scene.
    if (ignoreItems)
        return true;
    RoomScene scene;
    if (!LoadRoomScene(room->file, scene, false))
        return false;
    for (const RoomLayerRecord& layer : scene.layers) {
        // A layer called "key[x]" is looked up as "key". Layers without an item record are mere
        // scenery here.
        const std::string name = BareName(layer.name);
        const ItemInfo* info = ItemData::Get().Find(name);
        if (!info)
            continue;
        const ItemSave* saved = HOMItemSaveData::Current().FindRecord(room->name, name);
        if (saved && saved->killed)
            continue;
        if (verify && !MayBeFound(*row, *room, name, info))
            continue;
        if (!ListedByMaster(master, info))
            continue;
        // Being listed is not enough: the master's entry, single or in a group, must also still be
        // open.
        if (master->FindEntryForInfo(info, true, true, nullptr))
            return true;
    }
    return false;
}

bool CollectSlaveHintTargets(HOMMinigameHO* master, std::vector<SlaveHintTarget>& out, bool searchRooms)
{
    if (!master || !master->data || !master->room || !master->room->info)
        return false;
    const ActivatorSet* set = HOSlaveActivatorData::Get().Find(master->data->Name);
    // A copy, because AddRoomExits appends to it and the table's own set must stay unchanged.
    std::vector<SlaveActivator> activators;
    if (set)
        activators = set->activators;
    if (searchRooms)
        AddRoomExits(*master->data, *master->room->info, activators);
    if (activators.empty())
        return false;
    for (const SlaveActivator& activator : activators) {
        if (activator.Minigame.empty())
            continue;
        HOMItem* item = FindItemByName(master->room->items, activator.Item);
        // The item is checked first, so the slave scene's file is not loaded for an activator the
        // player cannot use yet.
        if (!item || !item->IsVisible() || !item->Active || !PrerequisiteData::CheckItem(item, nullptr, false, false))
            continue;
        if (IsSlaveMinigameHintable(activator.Minigame, master, activator.IgnoreItems, !activator.DisableVerify))
            out.push_back({item, activator.HintID, activator.Minigame});
    }
    // True says that there were activators, even if none of them gave a target.
    return true;
}

} // namespace hom
