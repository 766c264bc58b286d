/*
 * Builds a playable minigame from a table row and then steps it frame by frame. Open resolves the
 * row, takes a room, binds items by name and makes the minigame and its interface; Start wakes the
 * controls, Tick advances rounds and calls Finish, Stop stores state, and Unload gives everything
 * back. The room is either one acquired for this minigame or the parent room itself, and much of
 * the code turns on which of the two it is. Items belong to the room, so the pointers kept here
 * are dropped when the registry reports an item destroyed. Flags such as triggerPending,
 * closeRequested and finished carry decisions from one call or tick to the next.
 */
#include "hom/minigames/holder/hom_minigame_holder.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/mouse.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/sys_opt/play_view.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/engine_kinds/engine_kind_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/save_pace.h"
#include "hom/sys_opt/minigame_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_holder";
// A room text of this mode is a hover text: an empty one takes away the
// item's name under the pointer and leaves a message on screen alone.
constexpr int32_t kHoverTextMode = -1;

// Null for a missing room as well as for an empty name, so a row that names no trigger, exit or
// status item simply ends up without one.
HOMItem* FindRoomItem(HOMRoom* room, const std::string& name)
{
    return room && !name.empty() ? room->FindItem(name, false, nullptr) : nullptr;
}

// The names the state flags give the status item's parameters.
const char* StateName(int32_t flag)
{
    // One flag is expected, not a combination: UpdateStatusText picks the flag first. Any other
    // value gives an empty name.
    switch (flag) {
    case HOMMinigameBase::kFlagWin: return "win";
    case HOMMinigameBase::kFlagStuck: return "stuck";
    case HOMMinigameBase::kFlagWrong: return "wrong";
    default: return "";
    }
}

} // namespace

HOMMinigameHolder::HOMMinigameHolder(HOMRoom* parent) : parentRoom(parent)
{
    // The events call plain functions, so the holder passes itself as the subscriber and
    // RoomReleased and ItemDeleted cast it back before forwarding to the member functions.
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(this, &RoomReleased, nullptr);
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Subscribe(this, &ItemDeleted, nullptr);
}

HOMMinigameHolder::~HOMMinigameHolder()
{
    // Unsubscribing comes before Unload, so a room or item that goes away during the teardown no
    // longer calls back into a holder that is being destroyed.
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Unsubscribe(this);
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    if (HOMMinigameEventHub::Get().Stack().size() == 1)
        if (HOMGameRMS* store = HOMGameRMS::Get())
            store->CommitTemporaryKeywords(parentRoom);
    // Unload is virtual, but inside a destructor the call reaches this class's version, not that
    // of a derived class.
    Unload();
}

void HOMMinigameHolder::RoomReleased(HOMRoom* released, void* self, void*)
{
    static_cast<HOMMinigameHolder*>(self)->OnRoomReleased(released);
}

void HOMMinigameHolder::ItemDeleted(HOMItem* item, void* self, void*)
{
    static_cast<HOMMinigameHolder*>(self)->OnItemDeleted(item);
}

void HOMMinigameHolder::OnRoomReleased(HOMRoom* released)
{
    if (!released || released != parentRoom)
        return;
    // The released room is still read here for its own parent, which takes its place. With rooms A
    // over B over C, losing B leaves A as the parent, or null when B had none.
    parentRoom = released->parentRoom;
    if (room && room != released)
        room->SetParentRoom(parentRoom);
}

void HOMMinigameHolder::OnItemDeleted(HOMItem* item)
{
    if (!item)
        return;
    // The checks are not exclusive: one item may serve as trigger, status item and reset item at
    // once, and every pointer to it has to go.
    if (item == triggerItem)
        triggerItem = nullptr;
    if (item == exitItem)
        exitItem = nullptr;
    if (item == statusItem)
        statusItem = nullptr;
    // The holder owns the record but not the item, so the record leaves the list and is freed
    // while the item is left to whoever is destroying it.
    if (ResetItem* record = FindResetItem(item)) {
        std::erase(resetItems, record);
        delete record;
    }
    std::erase_if(roundItems, [item](const std::pair<HOMItem*, int32_t>& entry) { return entry.first == item; });
}

HOMMinigameHolder::ResetItem* HOMMinigameHolder::FindResetItem(const HOMItem* item)
{
    for (ResetItem* record : resetItems)
        if (record->item == item)
            return record;
    return nullptr;
}

bool HOMMinigameHolder::KeywordHolds(const std::string& expression)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    // An empty expression counts as not holding. A row without a CompletionKeyword is therefore
    // never taken as completed, neither here nor in Tick or Stop.
    return store && !expression.empty() && store->TestKeywordLogic(expression);
}

// --- Opening -----------------------------------------------------------------------------------

const MinigameInfo* HOMMinigameHolder::ResolveRow(const MinigameInfo* row, const std::string& name)
{
    if (openCompleted || !KeywordHolds(row->CompletionKeyword))
        return row;
    // Completed: the first uncompleted minigame along the chain opens instead.
    const MinigameData& table = MinigameData::Get();
    // The requested row is in the list from the start, so a chain that returns to it is caught
    // too. With A and B completed and A leading to B and B back to A, the walk stops at the second
    // A and nothing opens.
    std::vector<const MinigameInfo*> seen{row};
    const MinigameInfo* last = nullptr;
    // With A and B completed and C not, the walk goes from A past B and breaks with last at C,
    // which is returned. A NextGame name that is not in the table leaves last null and ends the
    // walk.
    for (const MinigameInfo* from = row; !from->NextGame.empty();) {
        last = table.Find(from->NextGame);
        if (!last || !KeywordHolds(last->CompletionKeyword))
            break;
        // A loop of completed rows has nothing left to open.
        if (!FirstVisit(seen, *from, last)) {
            last = nullptr;
            break;
        }
        from = last;
        // Cleared so that a chain ending on a completed row leaves null here; otherwise that
        // completed row would be returned as the one to open.
        last = nullptr;
    }
    if (last)
        return last;
    // The message is for a fresh request; with previousData set the row's message is left out and
    // the refusal is just logged.
    if (!previousData && parentRoom && !row->CompletedMessage.empty())
        parentRoom->ShowMessageKey(row->CompletedMessage, 4.0f, 0, 0);
    LOG_MSG(util::MSG_COMMENT, kLog) << "Not opening minigame " << name << " because it was already completed.";
    return nullptr;
}

bool HOMMinigameHolder::FirstVisit(std::vector<const MinigameInfo*>& seen, const MinigameInfo& from,
                                   const MinigameInfo* row)
{
    if (std::find(seen.begin(), seen.end(), row) == seen.end()) {
        seen.push_back(row);
        return true;
    }
    util::ReportDataProblem({MinigameData::kFile, from.Name}, "NextGame", from.NextGame,
                            "leads back into its own chain; the chain ends there");
    return false;
}

bool HOMMinigameHolder::Open(const std::string& request)
{
    if (request.empty())
        return false;
    // "letter[page2]" opens the row letter with the tag page2, which the
    // minigame keeps (a note tagged so closes when its item is used up).
    std::string name;
    std::string tag;
    util::SplitBrackets(request, name, tag, '[', ']');
    const MinigameInfo* row = MinigameData::Get().Find(name);
    if (!row) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find minigame data " << name << " !!!";
        return false;
    }
    if (HOMMinigameEventHub::Get().IsOpen(row)) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Minigame " << row->Name << " is already open!!!";
        return false;
    }
    // From here on the row may be another than the one asked for, so the code below uses the row's
    // own fields and no longer the name.
    row = ResolveRow(row, name);
    if (!row)
        return false;
    data = row;
    exitCursor = row->ExitCursor;
    // The row's exit cursor comes first, then the policy's. Without either it stays empty, and
    // UpdateCursor then shows no exit cursor.
    if (exitCursor.empty())
        if (HOMMinigamePolicy* policy = HOMMinigamePolicy::Get())
            exitCursor = policy->GetMinigameExitCursor();
    forceCursor = row->ForceCursor;
    // The room must be there before the item lookups below, which search in it. If a later step
    // fails the room stays held until Unload, which the destructor also runs.
    room = LoadRoom(row);
    if (!room)
        return false;
    // The parent room is spared, since a reset would wipe the scene the player is still in.
    if (row->DisableSaveData && room != parentRoom)
        room->Reset();
    triggerItem = FindTriggerItem(row);
    exitItem = FindExitItem(row);
    SetupResetItems(row);
    SetupStatusItem(row);
    SetupBackgroundRoundItems(row);
    minigame = CreateMinigame(row, room);
    if (!minigame)
        return false;
    minigame->text = tag;
    // Dropping the records keeps SetControlsActive from waking these items: SetupResetItems
    // switched them off, and nothing in the holder switches them on again.
    if (!minigame->SupportsReset())
        ClearResetItems();
    ui = CreateUI(row, minigame);
    // Sent last, so that listeners find the minigame with its room, tag and interface already
    // joined.
    HOMMinigameEventHub::Get().Opened.Notify(minigame, nullptr);
    return true;
}

HOMRoom* HOMMinigameHolder::LoadRoom(const MinigameInfo* row)
{
    HOMRoomCache& cache = HOMRoomCache::Get();
    // A row without a room, or naming the parent's (case ignored), plays right in the parent room.
    // With no parent either, the result is null and Open fails.
    if (row->Room.empty() || (parentRoom && util::EqualsNoCase(parentRoom->GetName(), row->Room))) {
        // One more use of a stacked parent room, given back by ReleaseRoom.
        heldParentUse_ = parentRoom && cache.AddRoomUse(parentRoom) > 0;
        return parentRoom;
    }
    HOMRoom* made = cache.AcquireRoom(PlayView::Current().ViewState(), false);
    if (made) {
        // The parent is set before Load, so it is known while the room loads. On failure the link
        // is cut again before the room goes back to the cache.
        made->SetParentRoom(parentRoom);
        if (made->Load(row->Room))
            return made;
        made->SetParentRoom(nullptr);
        cache.ReleaseRoom(made);
    }
    LOG_MSG(util::MSG_BADDATA, kLog) << "Could not load room for minigame " << row->Name << " !!!";
    return nullptr;
}

HOMItem* HOMMinigameHolder::FindTriggerItem(const MinigameInfo* row)
{
    // Found but switched off: the item stays inactive until Start calls SetControlsActive, so it
    // cannot be used while the minigame is still being set up.
    HOMItem* item = FindRoomItem(room, row->TriggerItem);
    if (item)
        item->SetActive(false);
    return item;
}

HOMItem* HOMMinigameHolder::FindExitItem(const MinigameInfo* row)
{
    HOMItem* item = FindRoomItem(room, row->ExitItem);
    if (item)
        item->SetActive(false);
    return item;
}

void HOMMinigameHolder::SetupResetItems(const MinigameInfo* row)
{
    ClearResetItems();
    // An entry list such as "reset_a,reset_b" makes two records. Names not found in the room are
    // skipped without a log, so a record's item is never null when it is made.
    for (const std::string& entry : util::Tokenize(row->ResetItem, ",|;")) {
        std::string itemName;
        std::string params;
        util::SplitBrackets(entry, itemName, params, '[', ']');
        HOMItem* item = FindRoomItem(room, itemName);
        if (!item)
            continue;
        item->SetActive(false);
        if (!item->info)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Reset item doesn't have gamedata entry.";
        auto* record = new ResetItem;
        record->item = item;
        if (!params.empty()) {
            record->params.Parse(params, true);
            record->hasParams = true;
        }
        resetItems.push_back(record);
    }
}

void HOMMinigameHolder::ClearResetItems()
{
    DeleteOwned(resetItems);
}

void HOMMinigameHolder::SetupStatusItem(const MinigameInfo* row)
{
    if (row->StatusItem.empty())
        return;
    std::string itemName;
    std::string params;
    util::SplitBrackets(row->StatusItem, itemName, params, '[', ']');
    // The parameters hold the images for the states, so a status item without them would have
    // nothing to show and is not bound.
    if (params.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Status item '" << row->StatusItem
                                         << "' does not have any valid parameters!!";
        return;
    }
    if (HOMItem* item = FindRoomItem(room, itemName)) {
        statusItem = item;
        statusParams.Parse(params, true);
    }
}

void HOMMinigameHolder::SetupBackgroundRoundItems(const MinigameInfo* row)
{
    // Rounds below 2 never change, so there is nothing to switch. A list that is already filled is
    // kept as it is.
    if (!roundItems.empty() || row->BGItems.empty() || row->Rounds < 2 || !room)
        return;
    for (int32_t r = 1; r <= row->Rounds; ++r) {
        for (int32_t n = 1;; ++n) {
            char name[300];
            // Names count from 1 with three digits: BGItems "bg" with 2 rounds looks for
            // bg_001_001, bg_001_002 and so on, then bg_002_001. The first missing number ends the
            // round, so items after a gap are not found.
            std::snprintf(name, sizeof(name), "%s_%.3d_%.3d", row->BGItems.c_str(), r, n);
            HOMItem* found = nullptr;
            // Searched from the back: of two items with the same name, the later one in the room's
            // list is taken.
            for (auto it = room->items.rbegin(); it != room->items.rend() && !found; ++it)
                if (util::EqualsNoCase((*it)->name, name))
                    found = *it;
            if (!found)
                break;
            // Stored counting from 0 to match the round member, so bg_002_001 is kept with round
            // 1.
            roundItems.emplace_back(found, r - 1);
        }
    }
    SetupRoundItems(round, true);
}

void HOMMinigameHolder::SetupRoundItems(int32_t roundIndex, bool atOnce)
{
    for (const auto& [item, itemRound] : roundItems) {
        const bool show = itemRound == roundIndex;
        // Items already in the right state are left alone, so one that stays visible does not run
        // its show action again.
        if (show == item->IsVisible())
            continue;
        if (atOnce) {
            item->SetVisible(show);
            item->RefreshVisibility(true);
        } else {
            item->RunAction(show ? "show_item" : "hide_item");
        }
    }
}

HOMMinigameBase* HOMMinigameHolder::CreateMinigame(const MinigameInfo* row, HOMRoom* playRoom)
{
    HOMMinigameBase* made = HOMMinigameFactory::Instance().Create(row->Type, row, playRoom, this);
    if (!made) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not create minigame type " << row->Type << " !!!";
        return nullptr;
    }
    // A minigame may be constructed and still fail its setup; it is freed here, so callers need to
    // test for null alone.
    if (made->initFailed) {
        delete made;
        return nullptr;
    }
    return made;
}

HOMMinigameUIBase* HOMMinigameHolder::CreateUI(const MinigameInfo* row, HOMMinigameBase* made)
{
    std::string type = row->UIType;
    // The minigame's own choice of interface beats the row's. If both are empty there is none,
    // which is a normal case: the rest of the code checks ui for null.
    const std::string forced = made->GetForcedUIType();
    if (!forced.empty()) {
        type = forced;
        LOG_MSG(util::MSG_COMMENT, kLog) << "Minigame " << row->Name << " forcing UI type to " << type;
    }
    if (type.empty())
        return nullptr;
    ui::UIWidget* panel = nullptr;
    if (!row->UIPanel.empty()) {
        ui::UIManager& manager = ui::UIManager::Get();
        // A panel already loaded is used as it stands, while a new one is hidden after loading.
        // UIPanel "board" loads "ui/board.ui". If that fails the factory gets a null panel.
        panel = manager.FindPanel(row->UIPanel);
        if (!panel) {
            panel = manager.LoadPanel("ui/" + row->UIPanel + ".ui");
            if (panel)
                panel->Hide();
        }
    }
    HOMMinigameUIBase* made_ui = HOMMinigameUIFactory::Instance().Create(type, made->room, panel, false);
    if (made_ui) {
        // Holder and minigame are set before Init, which may thus rely on them; the link from the
        // minigame back to its interface follows after Init.
        made_ui->holder = this;
        made_ui->minigame = made;
        made_ui->Init();
        made->ui = made_ui;
    }
    return made_ui;
}

bool HOMMinigameHolder::SwitchData(const std::string& name, bool start)
{
    const MinigameInfo* row = MinigameData::Get().Find(name);
    if (!row) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Warning!!! Could not change to data " << name
                                         << " because it doesn't exist!!!";
        return false;
    }
    // Switching to the row already running is a restart: all is taken down and opened anew.
    if (row == data) {
        Unload();
        HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(this, &RoomReleased, nullptr);
        return Open(name);
    }
    // Cursors carry over from the previous row when the new one names none, unlike in Open, where
    // an empty entry falls back to the policy or to nothing.
    if (!row->ExitCursor.empty())
        exitCursor = row->ExitCursor;
    if (!row->ForceCursor.empty())
        forceCursor = row->ForceCursor;
    // An empty Room here means staying in the current room, whereas LoadRoom takes it to mean the
    // parent room. The room changes when another is named or none is held.
    if (!room || (!row->Room.empty() && !util::EqualsNoCase(row->Room, room->GetName()))) {
        ReleaseRoom();
        room = LoadRoom(row);
    }
    HOMMinigameBase* made = room ? CreateMinigame(row, room) : nullptr;
    if (!made) {
        Unload();
        return false;
    }
    // The interface stays; it now serves the new minigame.
    if (ui) {
        ui->minigame = made;
        made->ui = ui;
        minigame->ui = nullptr;
    }
    delete minigame;
    minigame = made;
    data = row;
    // A close asked for by the previous minigame must not shut the new one.
    closeRequested = false;
    if (start)
        Start();
    return true;
}

void HOMMinigameHolder::ReleaseRoom()
{
    // A room of the minigame's own is always given back, the parent room just when LoadRoom added
    // a use for it; otherwise its use count would drop by one too many. Clearing both members
    // makes a second call harmless.
    if (room && (room != parentRoom || heldParentUse_))
        HOMRoomCache::Get().ReleaseRoom(room);
    heldParentUse_ = false;
    room = nullptr;
}

void HOMMinigameHolder::Unload()
{
    // Minigame and interface point at each other, so both links are cut before either is deleted
    // and neither destructor can reach a freed partner.
    if (ui)
        ui->minigame = nullptr;
    if (minigame)
        minigame->ui = nullptr;
    delete minigame;
    minigame = nullptr;
    delete ui;
    ui = nullptr;
    ClearResetItems();
    roundItems.clear();
    triggerItem = exitItem = statusItem = nullptr;
    // Worked out before ReleaseRoom, which sets room to null.
    const bool ownRoom = room && room != parentRoom;
    ReleaseRoom();
    // The minigame's own room took the ambient sound over as it loaded (and
    // faded it out when it has none): the room below, still played, gets its
    // own back.
    if (ownRoom && parentRoom && !parentRoom->embedded && !parentRoom->ambientStopped &&
        HOMRoomCache::Get().GetActiveRoom(PlayView::Current().ViewState()) == parentRoom)
        parentRoom->StartAmbient(false, true);
}

// --- Life cycle --------------------------------------------------------------------------------

void HOMMinigameHolder::CheckpointEvent(const char* kind, const MinigameInfo* row)
{
    if (row)
        HOMCheckpointManager::Get().PostEvent(kind, row->Name, nullptr, room, false);
}

void HOMMinigameHolder::TakeMouseItem(const MinigameInfo& row)
{
    HOMDragItem& drag = HOMDragItem::Get();
    // With LockMouseItem "key", a carried key stays and becomes sticky. A carried rope is
    // released, then the key is fetched from the inventory; if it is not there the cursor stays
    // empty and nothing is sticky.
    if (row.LockMouseItem.empty()) {
        if (row.ClearMouseItem && drag.GetItem())
            drag.Release(true, true);
        return;
    }
    const ItemInfo* carried = drag.GetItem();
    if (carried && util::EqualsNoCase(carried->name, row.LockMouseItem)) {
        drag.stickyInMinigame = true;
        return;
    }
    drag.stickyInMinigame = false;
    if (carried)
        drag.Release(true, true);
    InventoryEntry* entry = HOMInventory::HasCurrent() ? HOMInventory::Current().FindEntry(row.LockMouseItem) : nullptr;
    if (entry && entry->item) {
        drag.Start(entry->item);
        drag.stickyInMinigame = true;
    }
}

void HOMMinigameHolder::Start()
{
    HOMInteractionManager::Get().SetDefaultCursor(true, true);
    // The minigame takes the pointer from the room it opens over: the name
    // of that room's item under the pointer goes with its hover cursor,
    // rather than lingering over the minigame for the rest of its time.
    if (parentRoom)
        parentRoom->ShowText("", 0.0f, kHoverTextMode);
    if (data) {
        TakeMouseItem(*data);
        // Kept for the first tick in which time passes, as Tick runs the list in the room and not
        // while Start is still under way.
        if (!data->OnStart.empty())
            pendingOnStart = data->OnStart;
        CheckpointEvent("minigame_start", data);
    }
    if (minigame) {
        minigame->PlayMinigameEvent(HOMAudioManager::kOnActivate);
        minigame->Open();
        minigame->OnActivate();
        HOMMinigameEventHub::Get().Started.Notify(minigame, nullptr);
    }
    // Tick does no round or completion checks until this is set, so they begin after the minigame
    // has been opened and activated.
    started = true;
    SetControlsActive(true);
    UpdateStatusText(true);
    NoteReopen();
}

void HOMMinigameHolder::Stop()
{
    // Left by the player or ended: the room does not bring it back. Closed
    // with the screen it stands on (the game state left), it comes back.
    if (closeRequested || (minigame && minigame->closing))
        ForgetReopen();
    started = false;
    HOMInteractionManager::Get().SetDefaultCursor(true, true);
    // Done once per minigame: finished is set at the end, so a repeated Stop, or one after the
    // minigame was marked finished, neither runs the end actions nor saves again.
    if (!finished && data) {
        if (KeywordHolds(data->CompletionKeyword))
            EndActions(data, true);
        if (minigame && !RoomTestLoadsNoAssets)
            minigame->SaveState(data);
        finished = true;
    }
    // A use count of 2 or more means somebody else still has the room, such as the parent room
    // being played in; its state is then not stored here.
    if (room && HOMRoomCache::Get().GetRoomUseCount(room) < 2) {
        room->passesInputToParent = false;
        room->StoreState();
    }
    if (minigame) {
        minigame->PlayMinigameEvent(HOMAudioManager::kOnDeactivate);
        minigame->OnDeactivate();
        minigame->Close();
        // Listeners are told after Close but before any deletion, so the pointer they receive is
        // still valid.
        HOMMinigameEventHub::Get().Stopped.Notify(minigame, nullptr);
    }
    if (data && !data->LockMouseItem.empty()) {
        HOMDragItem& drag = HOMDragItem::Get();
        drag.stickyInMinigame = false;
        if (drag.GetItem())
            drag.Release(true, true);
    }
    // A room change asked for inside the minigame's own room is handed to the parent, which stays
    // in play and can carry it out.
    if (room && parentRoom && room != parentRoom && !room->pendingRoom.empty()) {
        parentRoom->pendingRoom = room->pendingRoom;
        room->pendingRoom.clear();
    }
    if (data && !data->OnClose.empty())
        RunInParent(data->OnClose);
    if (data && room)
        room->ShowText("", 4.0f, data->ClearTooltip);
}

void HOMMinigameHolder::SetControlsActive(bool active)
{
    if (triggerItem)
        triggerItem->SetActive(active);
    if (exitItem)
        exitItem->SetActive(active);
    for (ResetItem* record : resetItems)
        record->item->SetActive(active);
}

void HOMMinigameHolder::UpdateStatusText(bool now)
{
    if (!now) {
        statusRefreshPending = true;
        return;
    }
    statusRefreshPending = false;
    if (!statusItem || !minigame)
        return;
    // Several flags may be set at once: win goes before stuck, and stuck before wrong.
    int32_t flags = 0;
    minigame->GetStateFlags(flags);
    const int32_t shown = (flags & HOMMinigameBase::kFlagWin)     ? HOMMinigameBase::kFlagWin
                          : (flags & HOMMinigameBase::kFlagStuck) ? HOMMinigameBase::kFlagStuck
                          : (flags & HOMMinigameBase::kFlagWrong) ? HOMMinigameBase::kFlagWrong
                                                                  : 0;
    std::string text = shown ? statusParams.GetString(StateName(shown), "") : std::string();
    // The fallbacks are the "default" parameter, then the item's own default image. With stuck and
    // wrong both set and no "stuck" parameter, "default" is used, not "wrong".
    if (text.empty())
        text = statusParams.GetString("default", "");
    if (text.empty())
        text = statusItem->defaultImage;
    // Setting the image is skipped when it is already shown or when no name was found at all.
    if (!text.empty() && !util::EqualsNoCase(text, statusItem->image))
        statusItem->SetImage(text);
}

bool HOMMinigameHolder::IsOnLastRound()
{
    // Rounds count from 0 here: with 3 rounds, round 2 is the last, as 2 + 1 reaches 3. No data,
    // or a row of a single round, also counts as the last.
    if (!data || data->Rounds <= 1 || round + 1 >= data->Rounds)
        return true;
    return minigame && minigame->GetRound() >= data->Rounds;
}

void HOMMinigameHolder::Tick(float dt)
{
    if (dt > 0.0f && !pendingOnStart.empty()) {
        // Copied and cleared before it runs, so the list runs once even if its actions lead back
        // into the holder or set a new one.
        const std::string list = pendingOnStart;
        pendingOnStart.clear();
        if (room)
            room->RunNamedActions(list, nullptr);
    }
    if (room) {
        // Reset on each tick; UpdateCursor sets it again further down if the mouse is outside a
        // minigame that lets clicks through.
        room->passesInputToParent = false;
        room->Tick(dt);
    }
    if (!minigame)
        return;
    // While paused, or with no time passing, the interface still ticks, so it can end a pause of
    // its own. Rounds, cursor and closing wait.
    if (dt <= 0.0f || (ui && ui->PausesMinigame())) {
        if (ui)
            ui->Tick(dt);
        minigame->TickPaused();
        return;
    }
    minigame->Tick(dt);
    if (minigame->IsEditing())
        return;
    if (recordPending_ && AtRest()) {
        recordPending_ = false;
        RequestProgressSave();
    }
    if (statusRefreshPending)
        UpdateStatusText(true);
    UpdateCursor();
    // A pending room change closes the minigame, but not before it agrees to close; until then the
    // question is put again on the next tick.
    if (room && !room->pendingRoom.empty() && minigame->RequestClose(false)) {
        if (ui)
            ui->OnClose();
        minigame->closing = true;
        closeRequested = true;
        return;
    }
    if ((room && room->ActionsBusy()) || (ui && ui->BlocksInput()))
        return;
    HOMMinigameEventHub& hub = HOMMinigameEventHub::Get();
    // With another minigame on top, a close is still passed on, but rounds go on only if the one
    // directly above is the topmost and lets outside clicks through.
    if (hub.Top() != minigame) {
        if (!closeRequested && minigame->closing) {
            SetControlsActive(false);
            closeRequested = true;
            return;
        }
        HOMMinigameBase* above = hub.Above(minigame);
        if (!above || above != hub.Top() || !above->PassesOutsideClicks())
            return;
    }
    if (!started)
        return;
    // Read before the checks below, so that an end effect they start can be told from one already
    // running; the controls are then switched off once.
    const bool winEffectWasActive = minigame->IsEndEffectActive(true);
    if (ui && ui->IsBusy())
        return;
    bool roundsChecked = false;
    // Without a trigger item the pieces are checked on every tick. With one, the check waits until
    // the trigger was used or the minigame skipped.
    if (!triggerItem || triggerPending || minigame->skipped) {
        roundsChecked = true;
        if (minigame->ArePiecesPlaced(true) && minigame->IsRoundComplete()) {
            const int32_t rounds = data ? data->Rounds : 1;
            // With 3 rounds, completing round 0 gives 1 and starts the next; completing round 2
            // gives 3 and ends the minigame. A skip jumps straight to 3. StartRound answering
            // false also ends it early.
            round = minigame->skipped ? rounds : round + 1;
            if (round < rounds && minigame->StartRound(round)) {
                hub.NextRound.Notify(minigame, nullptr);
                triggerPending = false;
                SetupRoundItems(round, false);
                SetControlsActive(true);
                return;
            }
            SetControlsActive(false);
            if (!pendingNextName.empty())
                Finish(true, MinigameData::Get().Find(pendingNextName));
            else
                Finish(false, nullptr);
        }
    }
    // The completion keyword can come to hold through something other than the pieces, such as a
    // room action. A minigame opened although completed is exempt, or it would end at once.
    if (!finished && !openCompleted && data && KeywordHolds(data->CompletionKeyword)) {
        SetControlsActive(false);
        Finish(true, nullptr);
        roundsChecked = true;
    }
    // Tested again because Finish may have taken the minigame away.
    if (!minigame)
        return;
    // The trigger was used but the minigame is not solved and no end effect runs, so it is told of
    // the failed try. Clearing the flag makes that one answer per use.
    if (roundsChecked && triggerItem && triggerPending && !minigame->solved && !minigame->IsEndEffectActive(false)) {
        minigame->OnTriggerFailed(triggerItem);
        triggerPending = false;
    }
    if (!closeRequested) {
        if (minigame->closing) {
            SetControlsActive(false);
            closeRequested = true;
        } else if (!winEffectWasActive && minigame->IsEndEffectActive(false)) {
            SetControlsActive(false);
        }
    }
}

void HOMMinigameHolder::UpdateCursor()
{
    if (!room)
        return;
    const math::Vec2 mouse = input::Mouse::Instance().GetCursorPos(0);
    if (ui::UIManager::Get().IsOverUI(mouse))
        return;
    // HitTest gets the mouse in view coordinates, while the UI test above uses screen coordinates.
    // A fullscreen minigame has no outside.
    const bool inside = minigame->IsFullscreen() || minigame->HitTest(PlayView::ScreenToView(mouse));
    const bool passes = minigame->PassesOutsideClicks();
    // The room below takes the clicks and the hover that this minigame lets through.
    if (!inside && passes)
        room->passesInputToParent = true;
    HOMInteractionManager& cursors = HOMInteractionManager::Get();
    if (cursors.IsLocked(HOMInteractionManager::kLockItemUse))
        return;
    if (inside) {
        // The exit cursor promises that a click leaves, so it appears just when the minigame
        // agrees to close, items are not locked and nothing is carried on the cursor.
        if (!forceCursor.empty())
            cursors.SetCursor(forceCursor, true, false);
    } else if (!passes && !exitCursor.empty() && minigame->RequestClose(false) &&
               !cursors.IsLocked(HOMInteractionManager::kLockItems) && !HOMDragItem::Get().GetItem()) {
        cursors.SetCursor(exitCursor, true, false);
    }
}

void HOMMinigameHolder::Render(const math::Vec2& offset, float scale, bool withRoom, bool colourOnly)
{
    if (!minigame)
        return;
    // The three layers share one position, worked out once: offset (100, 50) with drawOffset (10,
    // 0) draws at (90, 50). The room lies between the minigame's back and main layers.
    const math::Vec2 at = offset - minigame->drawOffset;
    minigame->colourOnlyPass = colourOnly;
    minigame->RenderBack(at, scale);
    if (withRoom && room)
        room->Render(at, scale);
    minigame->RenderMain(at, scale);
    // Cleared after drawing, so the flag does not stay set beyond this pass.
    minigame->colourOnlyPass = false;
}

void HOMMinigameHolder::RenderRoomDebug(const math::Vec2& offset, float scale)
{
    if (room)
        room->RenderEditInfo(offset, scale);
}

} // namespace hom
