/*
 * Drives the game through random rooms and minigames in small steps. Start splits the room table
 * into two lists; Tick calls Step every half second, and Step lets four handlers clear what stands
 * in the way before it picks the next destination, with minigameTurn switching between the two
 * kinds. Rooms are a pool drawn from again and again, while minigames are struck off as they are
 * dealt with, so the emptying of that list ends the walk. currentRoom and currentMinigame are
 * indices into the lists, -1 for none.
 */
#include "hom/dev_tests/hom_run_all_rooms_test.h"

#include <algorithm>

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/math/random.h"
#include "engine/util/log.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/overlays/minigame/hom_minigame_overlay.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_run_all_rooms";
constexpr int32_t kEscapeKey = 27;

} // namespace

HOMRunAllRoomsTest::HOMRunAllRoomsTest() { enabled = false; }

void HOMRunAllRoomsTest::Start(const std::string& /*argument*/)
{
    HOMGameState* state = HOMGameState::GetActive();
    if (!state || gameflow::GameFlowManager::Get().GetCurrentState() != state || !state->IsPlayState()) {
        LOG_MSG(util::MSG_WARNING, kLogTag) << "The room walk needs the play state; it ends at once";
        finished = true;
        return;
    }
    gameState = state;
    const MinigameData& minigameTable = MinigameData::Get();
    for (const RoomSubgameInfo* subgame : RoomData::Get().Subgames())
        for (const RoomInfo* room : subgame->rooms) {
            if (const MinigameInfo* row = minigameTable.Find(room->name))
                minigames.push_back(row);
            else
                rooms.push_back(room->name);
        }
    // The walk begins on a cleared profile, so what the current one held is given up; a negative
    // index means there is none to clear.
    if (HOMGameRMS* store = HOMGameRMS::Get(); store && store->GetCurrentProfileIndex() >= 0)
        store->ClearProfileData(store->GetCurrentProfileIndex());
    minigameTurn = false;
    stepTimer = -1.0f; // the first step comes on the first tick
    enabled = true;
    LOG_MSG(util::MSG_COMMENT, kLogTag) << "Room walk started: " << rooms.size() << " rooms, " << minigames.size()
                                        << " minigames";
}

void HOMRunAllRoomsTest::Stop()
{
    enabled = false;
    finished = true;
}

void HOMRunAllRoomsTest::OnStateChanging(gameflow::GameState* /*from*/, gameflow::GameState* /*to*/)
{
    finished = true;
}

void HOMRunAllRoomsTest::OnStateChanged(gameflow::GameState* /*now*/, gameflow::GameState* /*previous*/)
{
    finished = true;
}

void HOMRunAllRoomsTest::OnKeyDown(const input::KeyState& key)
{
    if (key.code == kEscapeKey)
        finished = true;
}

void HOMRunAllRoomsTest::Tick(float dt)
{
    if (finished)
        return;
    stepTimer -= dt;
    if (stepTimer >= 0.0f)
        return;
    // Set afresh, not added to, so a long frame is not caught up: a dt of 1.7 still gives a single
    // Step.
    stepTimer = kStepTime;
    Step();
}

void HOMRunAllRoomsTest::Step()
{
    // The first true ends the step. A pending room change comes before everything else, and the
    // turns below are reached when all four answer false.
    if (CloseForRoomChange() || SkipScenes() || HideEnginePopup() || DealWithOverlay())
        return;
    // A picked minigame whose overlay has gone (it closed itself before a
    // step saw it) has been dealt with all the same; waiting for it would
    // never end once it is the last one.
    if (currentMinigame >= 0 && !FindMinigameOverlay(static_cast<HOMRoom*>(nullptr)) &&
        !HOMPopupManager::Get().HasRequests())
        DropCurrentMinigame();
    // Checked after the drop above, so losing the last minigame ends the walk in this same step.
    if (minigames.empty()) {
        finished = true;
        enabled = false;
        LOG_MSG(util::MSG_COMMENT, kLogTag) << "Room walk done";
        ShowPrompt("", "Done!!", "OK_TXT", {}, false, true);
        return;
    }
    if (minigameTurn && HOMRoomCache::Get().GetActiveRoom(gameState))
        MinigameTurn();
    else
        RoomTurn();
}

bool HOMRunAllRoomsTest::CloseForRoomChange()
{
    if (!gameState->IsRoomChangePending())
        return false;
    HOMPopupManager& overlays = HOMPopupManager::Get();
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    if (overlays.HasEntries() || popups.GetTopPopup())
        overlays.CloseAll(false);
    if (popups.GetTopPopup())
        popups.HideAll(false, {});
    // True even with nothing left to close, which holds the walk still until the change is over.
    return true;
}

bool HOMRunAllRoomsTest::SkipScenes()
{
    HOMCutsceneBars& bars = HOMCutsceneBars::Get();
    if (!bars.HasRequests())
        return false;
    bars.SkipVideos(true);
    return true;
}

bool HOMRunAllRoomsTest::HideEnginePopup()
{
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    gameflow::UIPopup* top = popups.GetTopPopup();
    if (!top || popups.IsRootMoving(top))
        return false;
    HOMPopupManager::Get().HideUIPopup(top->GetName(), false);
    return true;
}

bool HOMRunAllRoomsTest::DealWithOverlay()
{
    HOMOverlay* overlay = HOMPopupManager::Get().TopOpened();
    if (!overlay || overlay->animState != HOMOverlay::kIdle || overlay->closeRequested || overlay->IsBusy())
        return false;
    HOMMinigameHolder* holder = overlay->MinigameHolder();
    if (!holder) {
        overlay->CloseNow();
        return true;
    }
    // An idle minigame takes two visits: the first completes it, sets done and falls through to
    // the drop below; a later one finds done set and marks it closing, its place in the list
    // already gone. A close-up view is finished through its completion keyword where it has one.
    if (HOMMinigameBase* minigame = holder->minigame) {
        if (minigame->IsCloseUpView()) {
            const MinigameInfo* row = holder->data;
            HOMGameRMS* store = HOMGameRMS::Get();
            if (row && !row->CompletionKeyword.empty() && store)
                store->SetKeywords(row->CompletionKeyword, false, nullptr, true);
            else if (minigame->RequestClose(true))
                minigame->closing = true;
        } else if (minigame->IsIdle()) {
            if (!minigame->done) {
                minigame->CompleteNow();
                minigame->done = true;
            } else {
                minigame->closing = true;
            }
        } else if (minigame->RequestClose(true)) {
            minigame->closing = true;
        } else {
            return true;
        }
    }
    if (currentMinigame >= 0)
        DropCurrentMinigame();
    return true;
}

void HOMRunAllRoomsTest::MinigameTurn()
{
    // Cleared first so that the next turn goes to a room; the failure path sets it again to try
    // another minigame.
    minigameTurn = false;
    if (currentMinigame >= 0 && minigames.size() == 1)
        return;
    currentMinigame = Draw(static_cast<int32_t>(minigames.size()), currentMinigame);
    const MinigameInfo* row = minigames[currentMinigame];
    // Handed to the popup manager once the minigame opens; otherwise it is still this method's to
    // delete.
    auto* overlay = new HOMMinigameOverlay(HOMRoomCache::Get().GetActiveRoom(gameState), false);
    if (overlay->OpenMinigame(row->Name, false)) {
        HOMPopupManager::Get().PushOverlay(overlay, true, "", "", "");
        LOG_MSG(util::MSG_COMMENT, kLogTag) << "Room walk opens the minigame " << row->Name;
        return;
    }
    delete overlay;
    LOG_MSG(util::MSG_WARNING, kLogTag) << "Room walk cannot open the minigame " << row->Name;
    DropCurrentMinigame();
    minigameTurn = true;
}

void HOMRunAllRoomsTest::RoomTurn()
{
    // Set before the early return, so a game with a single room still moves on to its minigames.
    minigameTurn = true;
    // A room was chosen but none is active, so the choice failed. It is struck off, or Draw could
    // pick it again.
    if (currentRoom >= 0 && !HOMRoomCache::Get().GetActiveRoom(gameState)) {
        LOG_MSG(util::MSG_WARNING, kLogTag) << "Room walk drops the room " << rooms[currentRoom];
        rooms.erase(rooms.begin() + currentRoom);
        currentRoom = -1;
    }
    if (rooms.empty() || (currentRoom >= 0 && rooms.size() == 1))
        return;
    currentRoom = Draw(static_cast<int32_t>(rooms.size()), currentRoom);
    LOG_MSG(util::MSG_COMMENT, kLogTag) << "Room walk goes to the room " << rooms[currentRoom];
    gameState->SetNextRoom(rooms[currentRoom], -1.0f, true);
}

void HOMRunAllRoomsTest::DropCurrentMinigame()
{
    minigames.erase(minigames.begin() + currentMinigame);
    // Erasing moves the later entries down by one, so the old index would name another minigame.
    // Callers must come with a valid index, as erasing at -1 is undefined.
    currentMinigame = -1;
}

int32_t HOMRunAllRoomsTest::Draw(int32_t count, int32_t previous)
{
    // An empty list gives 0 too, so callers must rule it out before they use the index.
    if (count <= 1)
        return 0;
    // Starting from previous makes the loop draw at least once: count 3 and previous 1 give 0 or
    // 2. A previous of -1 matches no draw and excludes nothing.
    int32_t index = previous;
    while (index == previous)
        index = math::Random::Instance().RangeInt(0, count - 1);
    return index;
}

} // namespace hom
