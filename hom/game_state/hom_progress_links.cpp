/*
 * Assigns functions to the two hook tables, SaveHooks and ProgressHooks, through which the save
 * store and the checkpoint code call into rooms, inventory and overlays. The hooks look up the
 * active game state or room when they are called, so they stay valid while states come and go, and
 * they cope with there being none. News flows the other way through event subscriptions, each
 * keyed by a subscriber address that RemoveProgressLinks must pass again to end it. The save
 * prompt's closing callback waits in a function static between the showing and the closing of the
 * popup.
 */
#include "hom/game_state/hom_progress_links.h"

#include <functional>
#include <utility>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/hom_checkpoint_hint.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/game_state/hom_teleport_hint_ui.h"
#include "hom/overlays/story/hom_chapter_overlay.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/save_events.h"
#include "hom/save/save_hooks.h"
#include "hom/tables/story/hint_data.h"

namespace hom {

namespace {

// The subscriber pointer is both the key of the subscription and the object called, so this may
// only be subscribed with a HOMCheckpointManager; the cast from void* checks nothing.
void OnRoomReleased(HOMRoom* room, void* subscriber, void*)
{
    static_cast<HOMCheckpointManager*>(subscriber)->OnRoomReleased(room);
}

void OnItemDestroyed(HOMItem* item, void* subscriber, void*)
{
    static_cast<HOMCheckpointManager*>(subscriber)->OnItemDestroyed(item);
}

// The active game state may be null and so may the room that comes back; callers test the result
// before they use it.
HOMRoom* ActiveRoom() { return HOMRoomCache::Get().GetActiveRoom(HOMGameState::GetActive()); }

// Builds a new list on each call, in table order: row 0 comes from record 0, row 1 from record 1.
// No record is filtered out, so a row's place equals its index in the table.
std::vector<GlobalHintRow> GlobalHintRows()
{
    const GlobalHintData& table = GlobalHintData::Get();
    std::vector<GlobalHintRow> rows;
    for (int32_t i = 0; i < table.Count(); ++i) {
        const GlobalHintInfo* info = table.At(i);
        rows.push_back({info->Name, info->Version, info->Chapter, info->IncludeKeywords, info->ExcludeKeywords});
    }
    return rows;
}

// What runs when the save store's prompt closes.
std::function<void()>& PromptClosed()
{
    static std::function<void()> closed;
    return closed;
}

// The popup takes a plain function pointer, which cannot carry the caller's closure, so the
// closure is fetched from PromptClosed here.
void OnPromptClosed(void*, int32_t, ui::UIWidget*)
{
    // The slot is emptied before the closure runs. If the closure shows a further prompt, that
    // prompt's own closure goes into the free slot and is still there afterwards; clearing after
    // the call would wipe it.
    const std::function<void()> closed = std::exchange(PromptClosed(), nullptr);
    if (closed)
        closed();
}

void ShowSavePrompt(const std::string& title, const std::string& message, const std::string& button,
                    std::function<void()> closed)
{
    gameflow::UIPopupManager::Callback done;
    done.function = &OnPromptClosed;
    // The closure is stored only when the prompt was really shown. On a refusal it is dropped
    // without being run, and a closure already waiting stays in place.
    if (hom::ShowPrompt(title, message, button, done, false, true))
        PromptClosed() = std::move(closed);
}

// The chapter's card opened (its cutscene may start) and closed (the start is over).
void OnChapterCard(HOMChapterOverlay*, ChapterInfo*, void*, void* which)
{
    // Only whether the user value is null matters: the opened channel is subscribed with null and
    // the closed channel with the chapter manager's address, which serves as a plain non-null
    // mark.
    if (which)
        HOMChapterManager::Get().OnOverlayClosing(true);
    else
        HOMChapterManager::Get().OnOverlayOpened(true);
}

// The new overlay goes straight to the popup manager and no pointer to it is kept here. Its
// opening and closing come back through OnChapterCard.
void ShowChapterCard(const ChapterInfo& chapter)
{
    HOMPopupManager::Get().PushOverlay(new HOMChapterOverlay(chapter.Name), true, "", "", "");
}

} // namespace

// The global hints' subscription to the store's news.
char globalHintsSubscriber;

// A missing room on either side gives false, so two nulls never count as a match and the cache is
// asked only about real rooms.
bool IsKeywordRoomActive(HOMRoom* room)
{
    HOMRoom* active = ActiveRoom();
    return room && active && HOMRoomCache::Get().IsAtOrAbove(room, active, true);
}

// Fills the hooks first and subscribes to the events after that. Most hooks are captureless
// lambdas, so they hold no pointer to a state, room or item that could go stale.
void InstallProgressLinks()
{
    SaveHooks& save = SaveHooks::Get();
    save.saveLevel = &GetSaveLevel;
    // The cast gives null both for a null state and for a state of another kind, so the answer is
    // then false. A hidden-object state also needs a tutorial trigger that has entries.
    save.tutorialTriggerArmed = [](const gameflow::GameState* state) {
        const auto* played = dynamic_cast<const HOMGameState*>(state);
        return played && played->tutorialTrigger && played->tutorialTrigger->HasEntries();
    };
    save.isRoomActive = &IsKeywordRoomActive;
    // Open minigames are recorded first and in every case, even with no active room. Delayed
    // actions and running scripts are recorded only for an active room that is not embedded.
    save.recordLiveState = [] {
        HOMMinigameHolder::RecordOpenMinigames();
        HOMRoom* room = ActiveRoom();
        if (!room || room->embedded)
            return;
        room->SaveDelayedActions();
        HOMActionScriptManager::Get().RecordRoom(room);
    };
    save.showPrompt = &ShowSavePrompt;
    // An expression that comes without a room is evaluated for the active room, which may itself
    // be null.
    save.evaluateComplexLogic = [](const std::string& expression, HOMRoom* room) {
        return HOMActionComplexLogic::Evaluate(expression, room ? room : ActiveRoom());
    };
    // Not answered yet: the action buffer.

    ProgressHooks& progress = ProgressHooks::Get();
    progress.runItemActions = [](HOMItem* item, const std::string& actions) { item->RunAction(actions); };
    progress.runRoomActions = [](HOMRoom* room, const std::string& actions) {
        room->RunNamedActions(actions, false, "", false);
    };
    progress.itemRoom = [](HOMItem* item) { return item->room; };
    progress.activeRoom = &ActiveRoom;
    progress.roomName = [](HOMRoom* room) { return room ? room->GetName() : std::string(); };
    progress.hasGameState = [] { return HOMGameState::GetActive() != nullptr; };
    // This reads the game state's own currentRoom field, whereas activeRoom asks the room cache,
    // so the two hooks need not name the same room.
    progress.currentRoom = [] {
        HOMGameState* state = HOMGameState::GetActive();
        return state ? state->currentRoom : nullptr;
    };
    progress.loadRoomNow = [](const std::string& room) {
        if (HOMGameState* state = HOMGameState::GetActive())
            state->GoToRoom(room);
    };
    progress.setNextRoom = [](const std::string& room, float delay, bool closeOverlays) {
        if (HOMGameState* state = HOMGameState::GetActive())
            state->SetNextRoom(room, delay, closeOverlays);
    };
    // A room change that is still pending counts as busy as well as one under way. Without a game
    // state nothing is busy and the answer is false.
    progress.gameStateBusy = [] {
        HOMGameState* state = HOMGameState::GetActive();
        return state && (state->IsRoomChangePending() || state->IsBusyChanging(false));
    };
    progress.closeMinigameOver = &CloseMinigameOver;
    progress.isItemUsable = [](const std::string& room, const std::string& item) {
        return IsSceneItemUsable(room, item, true, true, true);
    };
    progress.hasInventory = &HOMInventory::HasCurrent;
    progress.inventoryCount = [](const std::string& item) { return HOMInventory::Current().GetCount(item, false); };
    // The chapter's top-up: no flight into the bar.
    progress.inventoryAdd = [](const std::string& item, int32_t count) {
        HOMInventory::Current().AddItem(item, true, count);
    };
    progress.inventoryRemove = [](const std::string& item) { HOMInventory::Current().UseItem(item, true, true); };
    progress.pickGlobalHint = [] {
        if (HOMGameState* state = HOMGameState::GetActive())
            state->PickGlobalHint();
    };
    progress.globalHints = &GlobalHintRows;
    progress.setGlobalHintPosition = [](int32_t position) { GlobalHintData::Get().SetCurrentIndex(position); };
    progress.registerCheckpointHint = [](checkpoint::CheckpointInfo* info) { HOMCheckpointHint::Get().Register(info); };
    progress.showTeleportPopup = &HOMTeleportHintUI::ShowFor;
    progress.showChapterOverlay = &ShowChapterCard;
    HOMChapterManager& chapters = HOMChapterManager::Get();
    // Both channels share one handler and one subscriber; the last argument alone tells them
    // apart, null for opened and non-null for closed.
    chapters.overlayEvents[HOMChapterOverlay::kOpened].SubscribeEx(&chapters, &OnChapterCard, nullptr);
    chapters.overlayEvents[HOMChapterOverlay::kClosed].SubscribeEx(&chapters, &OnChapterCard, &chapters);
    // Not answered yet: the story overlays, the tutorial and the minigame
    // holders.

    HOMCheckpointManager& checkpoints = HOMCheckpointManager::Get();
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(&checkpoints, &OnRoomReleased, nullptr);
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Subscribe(&checkpoints, &OnItemDestroyed, nullptr);
    // Another profile, or an emptied slot, starts the global hints afresh.
    ProfileSlotChangedEvent().Subscribe(
        &globalHintsSubscriber, [](HOMGameRMS*, void*, void*) { GlobalHintData::Get().SetCurrentIndex(0); }, nullptr);
}

// The events are unsubscribed with the same addresses InstallProgressLinks used: the chapter
// manager, the checkpoint manager and globalHintsSubscriber. A subscriber changed in one function
// must be changed in the other.
void RemoveProgressLinks()
{
    SaveHooks& save = SaveHooks::Get();
    save.saveLevel = nullptr;
    save.tutorialTriggerArmed = nullptr;
    save.isRoomActive = nullptr;
    save.recordLiveState = nullptr;
    save.showPrompt = nullptr;
    save.evaluateComplexLogic = nullptr;
    // Drops a closure that still waits for its prompt. If that prompt closes later, OnPromptClosed
    // finds the slot empty and runs nothing.
    PromptClosed() = nullptr;
    ProgressHooks& progress = ProgressHooks::Get();
    progress.runItemActions = nullptr;
    progress.runRoomActions = nullptr;
    progress.itemRoom = nullptr;
    progress.loadRoomNow = nullptr;
    progress.isItemUsable = nullptr;
    progress.hasInventory = nullptr;
    progress.inventoryCount = nullptr;
    progress.inventoryAdd = nullptr;
    progress.inventoryRemove = nullptr;
    progress.hasGameState = nullptr;
    progress.activeRoom = nullptr;
    progress.roomName = nullptr;
    progress.currentRoom = nullptr;
    progress.setNextRoom = nullptr;
    progress.gameStateBusy = nullptr;
    progress.pickGlobalHint = nullptr;
    progress.globalHints = nullptr;
    progress.setGlobalHintPosition = nullptr;
    progress.registerCheckpointHint = nullptr;
    progress.showTeleportPopup = nullptr;
    progress.showChapterOverlay = nullptr;
    HOMChapterManager& chapters = HOMChapterManager::Get();
    chapters.overlayEvents[HOMChapterOverlay::kOpened].Unsubscribe(&chapters);
    chapters.overlayEvents[HOMChapterOverlay::kClosed].Unsubscribe(&chapters);
    HOMCheckpointManager& checkpoints = HOMCheckpointManager::Get();
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Unsubscribe(&checkpoints);
    HOMItemRegistry::Get().Event(HOMItemRegistry::kDestroyed).Unsubscribe(&checkpoints);
    // Only the address of globalHintsSubscriber serves as the key; its value is never read.
    ProfileSlotChangedEvent().Unsubscribe(&globalHintsSubscriber);
}

} // namespace hom
