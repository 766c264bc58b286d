/*
 * Runs one minigame again without touching the player's progress. Entering saves and replaces the
 * guard values, then the base class takes over and the pending room name reaches Start, which
 * loads the room and pushes the overlay. The tick watches the popup manager and asks for the
 * previous state once nothing is left there. Leaving undoes this: the base exit, the room, the
 * guards, then the bonus menu. The saved array links the two ends, so entering and leaving must
 * stay paired.
 */
#include "hom/bonus/hom_ce_minigame_state.h"

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/util/log.h"
#include "hom/bonus/bonus_replay.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/game_state/hom_game_ui.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/save/item_save_data.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/minigames/save/hom_minigame_save_data.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kOpenAnimation = "none";
constexpr const char* kCloseAnimation = "gameend";

Achievements* AppAchievements()
{
    GameApp* app = GameApp::Get();
    return app ? app->achievements.get() : nullptr;
}

} // namespace

void HOMCEMinigameState::OnEnter()
{
    done = false;
    // Worked out before the base class enters, and the guards are raised before it too, so
    // whatever the base entry sets off already runs as a replay.
    returnState = ReplayReturnState(this);
    SaveGuards();
    if (HOMGameUI* hud = HOMGameUI::Get())
        hud->replay = 1;
    HOMGameState::OnEnter();
}

void HOMCEMinigameState::SaveGuards()
{
    // Cleared first because the store and the achievements may be absent. Their slots then keep
    // -1, which RestoreGuards skips, while 0 remains a real saved value.
    for (int32_t& value : saved)
        value = kNotSaved;
    if (HOMGameRMS* store = HOMGameRMS::Get()) {
        saved[kKeywordMode] = store->GetKeywordMode();
        // Keywords pending from before stay the player's: they are written
        // first, unless they already wait under the replay's mode.
        store->SetKeywordMode(HOMGameRMS::kReplayKeywordMode, saved[kKeywordMode] != HOMGameRMS::kReplayKeywordMode);
    }
    HOMItemSaveData& items = HOMItemSaveData::Current();
    // The old value has to be read before the new one is set, here and for the other guards;
    // otherwise leaving would restore the replay's own setting.
    saved[kItemSaveMode] = items.GetMode();
    items.SetMode(HOMItemSaveData::kSuspended);
    saved[kInventoryLock] = HOMInventory::s_locked ? 1 : 0;
    HOMInventory::s_locked = true;
    saved[kInventoryCounts] = HOMInventory::s_countShown ? 1 : 0;
    HOMInventory::Current().SetCountShown(false);
    if (Achievements* achievements = AppAchievements()) {
        saved[kAchievementsSuspended] = achievements->suspended ? 1 : 0;
        achievements->suspended = true;
    }
    HOMMinigameSaveData& minigameSaves = HOMMinigameSaveData::Instance();
    saved[kMinigameSavesDisabled] = minigameSaves.disabled ? 1 : 0;
    minigameSaves.disabled = true;
}

void HOMCEMinigameState::RestoreGuards()
{
    // Passing false changes the mode without writing what is pending, so the replay's keywords are
    // still temporary when the next call drops them.
    if (HOMGameRMS* store = HOMGameRMS::Get()) {
        if (saved[kKeywordMode] != kNotSaved)
            store->SetKeywordMode(saved[kKeywordMode], false);
        // Whatever the replay set is dropped, never written.
        store->ClearTemporaryKeywords(nullptr, true, true, false);
    }
    if (saved[kItemSaveMode] != kNotSaved)
        HOMItemSaveData::Current().SetMode(saved[kItemSaveMode]);
    if (saved[kInventoryLock] != kNotSaved)
        HOMInventory::s_locked = saved[kInventoryLock] != 0;
    if (saved[kInventoryCounts] != kNotSaved)
        HOMInventory::Current().SetCountShown(saved[kInventoryCounts] != 0);
    Achievements* achievements = AppAchievements();
    if (achievements && saved[kAchievementsSuspended] != kNotSaved)
        achievements->suspended = saved[kAchievementsSuspended] != 0;
    if (saved[kMinigameSavesDisabled] != kNotSaved)
        HOMMinigameSaveData::Instance().disabled = saved[kMinigameSavesDisabled] != 0;
    // Back to unsaved, so a second call could not put old values over settings changed since.
    for (int32_t& value : saved)
        value = kNotSaved;
}

void HOMCEMinigameState::ReleaseReplayRoom()
{
    // The pointer is cleared after the release, so a later Start or OnExit does not release the
    // same room twice.
    if (currentRoom)
        GameStateRooms::Current().Release(currentRoom, this);
    currentRoom = nullptr;
}

bool HOMCEMinigameState::Start(const std::string& name)
{
    // A second Start first gives up the room of the one before it.
    ReleaseReplayRoom();
    replayEntry = MinigameReplayData::Get().Find(name);
    if (!replayEntry) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to replay minigame '" << name << "', it has no replay entry";
        return false;
    }
    const MinigameInfo* row = MinigameData::Get().Find(name);
    if (!row) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to replay minigame '" << name << "', "
                                         << MinigameData::kFile << " has no row of that name";
        return false;
    }
    // The entry's own Room wins: with "attic" there and "cellar" in the minigame's row, "attic" is
    // loaded. An empty Room falls back to "cellar".
    const std::string roomName = !replayEntry->room.empty() ? replayEntry->room : row->Room;
    if (roomName.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to replay minigame '" << name << "', there is no valid room!!";
        return false;
    }
    // The room cache logs a room it cannot give or load.
    currentRoom = GameStateRooms::Current().Acquire(roomName, this);
    if (!currentRoom)
        return false;
    // The overlay belongs to this method until it is pushed, so a minigame that does not open must
    // have it deleted here. The room stays held in that case, until OnExit or the next Start
    // releases it.
    auto* overlay = new HOMMinigameOverlay(currentRoom, true);
    const bool opened = overlay->OpenMinigame(name, false);
    if (opened) {
        if (HOMMinigameHolder* holder = overlay->MinigameHolder()) {
            holder->SetOpenAnim(kOpenAnimation);
            holder->SetCloseAnim(kCloseAnimation);
            // Finishing only sounds and reports "minigame_end": no
            // completion keyword, rewards, actions, save or next game.
            holder->silentFinish = true;
        }
        HOMPopupManager::Get().PushOverlay(overlay, true, "", "", "");
    } else {
        delete overlay;
    }
    HOMInventory::Current().Tick(0.0f);
    return opened;
}

void HOMCEMinigameState::CheckDone()
{
    if (done)
        return;
    // Requests count as well as open entries, so a popup still waiting to show keeps the replay
    // alive. After a failed Start both can be empty at once, which is how the state finds its way
    // back.
    const HOMPopupManager& overlays = HOMPopupManager::Get();
    if (overlays.HasEntries() || overlays.HasRequests())
        return;
    done = true;
    ReturnToPrevious();
}

void HOMCEMinigameState::ReturnToPrevious()
{
    // A second attempt for the case where no way back was known on entering.
    if (returnState.empty())
        returnState = ReplayReturnState(this);
    if (!returnState.empty())
        SetNextState(returnState, -1.0f, false);
}

void HOMCEMinigameState::OnExit()
{
    if (HOMGameUI* hud = HOMGameUI::Get())
        hud->replay = 0;
    // The guards outlast the base exit and the room release, so anything those set off is still
    // kept from the player's progress. The bonus menu comes after them, when the player's own
    // settings are back.
    HOMGameState::OnExit();
    ReleaseReplayRoom();
    RestoreGuards();
    if (ReturnsToBonusMenu())
        ReturnToBonusMenu();
}

} // namespace hom
