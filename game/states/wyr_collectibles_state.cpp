/*
 * Shows the collectibles room and keeps its items and hint text in step with the player's
 * achievements. OpenCollectibles notes the state to return to and requests the room before it
 * changes state. Entering the state and GoToRoom both refresh the item list, which the tick then
 * tests against the pointer. GoBack uses the noted state, and for play also the subgame that
 * GoToRoom recorded.
 */
#include "game/states/wyr_collectibles_state.h"

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/input/mouse.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/scoped_restore.h"
#include "game/data/wyr_data.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/profile_data.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/sys_opt/save_level.h"

WyrCollectiblesState::WyrCollectiblesState(camera::FbCamera* camera, const std::string& file)
    : HOMGameState(kName, camera, file)
{
}

void WyrCollectiblesState::OnEnter()
{
    // The callback and the widget lookup are set up once, since the state object can be entered
    // again. The callback gets this object as a plain pointer and casts it back to the same type.
    if (firstEnter) {
        firstEnter = false;
        if (ui::UIWidget* back = FindWidget(kBackButton))
            back->SetEventCallback(ui::kEventLmbRelease, this,
                                   [](void* state, int32_t, ui::UIWidget*) {
                                       static_cast<WyrCollectiblesState*>(state)->GoBack();
                                   });
        hintText = FindWidget(kHintWidget);
        if (hintText)
            hintText->SetText("");
    }
    HOMGameState::OnEnter();
    RefreshCollectibles();
}

bool WyrCollectiblesState::GoToRoom(const std::string& name)
{
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    // Read on each call, before the room check, so opening the loaded room again from another
    // subgame still sends GoBack to the right saved room.
    subgame = profile && profile->currentSubgame ? profile->currentSubgame->name : std::string();
    // The room is loaded once and then kept; later calls ignore the name and only refresh the
    // items.
    if (!currentRoom) {
        if (!SwapRoom(name))
            return false;
        if (hom::GetSaveLevel() == 1)
            hom::GameStateScene::Current().Save();
    }
    RefreshCollectibles();
    return true;
}

bool WyrCollectiblesState::IsFound(const WyrCollectiblesInfo& info, hom::HOMItem& item)
{
    // Dereferenced without a check: the caller, RefreshCollectibles, has already made sure that
    // the application and its achievements exist.
    const Achievements& achievements = *GameApp::Get()->achievements;
    // A named achievement takes precedence, and the counter is not looked at then.
    if (!info.Achievement.empty())
        return achievements.IsTriggered(info.Achievement, 1);
    const int32_t value = achievements.GetCounter(info.AchievementCounter);
    // The count is not capped, so 15 against a target of 12 reads "15/12". Returning true keeps
    // the text visible even at 0.
    if (item.GetKindName() == kTextKind) {
        item.SetImage(std::to_string(value) + "/" + std::to_string(info.CounterValue));
        return true;
    }
    return value >= info.CounterValue;
}

void WyrCollectiblesState::RefreshCollectibles()
{
    const GameApp* app = GameApp::Get();
    if (!app || !app->achievements || !currentRoom)
        return;
    // The list is rebuilt from scratch, as a second refresh would otherwise add each item twice.
    // Clearing the hovered record makes the next tick set the hint anew, in case an item under the
    // pointer has been found meanwhile.
    items.clear();
    hoveredInfo = nullptr;
    for (const auto row : WyrCollectiblesData::Get().Records()) {
        const WyrCollectiblesInfo* info = row.value;
        hom::HOMItem* item = currentRoom->FindItem(info->Name, false, nullptr);
        // A table row without an item in the room is skipped, so the list can be shorter than the
        // table.
        if (!item)
            continue;
        item->SetVisible(IsFound(*info, *item));
        item->RefreshVisibility(true);
        items.push_back(item);
    }
}

void WyrCollectiblesState::OnTick(float /*dt*/, bool /*flag*/)
{
    if (IsRoomChangePending() || IsChangingState(true) || !currentRoom || items.empty())
        return;
    UpdateHint();
}

void WyrCollectiblesState::UpdateHint()
{
    const math::Vec2 pointer = input::Mouse::Instance().GetCursorPos(0);
    // Missing collectibles answer to the pointer too.
    const util::ScopedRestore<bool> anyActivity(hom::HitTestIncludesInactive, true);
    for (hom::HOMItem* item : items) {
        // The item is made visible just for the hit test, so a hidden one can be hit too. Its own
        // value is put back before anything else happens, and it also tells which of the two hints
        // applies.
        const bool found = item->Visible;
        item->Visible = true;
        const bool hit = item->HitTest(pointer);
        item->Visible = found;
        if (!hit)
            continue;
        const WyrCollectiblesInfo* info = WyrCollectiblesData::Get().Find(item->name);
        // The text is set only when the pointer reaches another collectible, not on each tick over
        // the same one.
        if (info && info != hoveredInfo) {
            ShowHint(found ? info->HintFound : info->Hint);
            hoveredInfo = info;
        }
        // The first hit in table order wins where items overlap.
        return;
    }
    ShowHint("");
    hoveredInfo = nullptr;
}

void WyrCollectiblesState::ShowHint(const std::string& key)
{
    if (hintText)
        hintText->SetText(key);
}

void WyrCollectiblesState::GoBack()
{
    // An unknown origin leads to the main menu, and a state other than play is simply entered
    // again. Play needs a room, so it is resumed at the recorded subgame's saved room, or given up
    // for the main menu when the profile, the subgame or the room is lacking.
    if (returnState.empty()) {
        SetNextState(WyrMainMenuState::kName, -1.0f, false);
        return;
    }
    if (returnState != WyrGameState::kName) {
        SetNextState(returnState, -1.0f, false);
        return;
    }
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    const hom::SubGameInfo* record = profile ? profile->subgames.Find(subgame) : nullptr;
    if (record && !record->currentRoom.empty())
        EnterPlay(record->currentRoom, false, this);
    else
        SetNextState(WyrMainMenuState::kName, -1.0f, false);
}

void OpenCollectibles()
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    auto* collectibles = dynamic_cast<WyrCollectiblesState*>(flow.Find(WyrCollectiblesState::kName));
    hom::HOMGameState* active = hom::HOMGameState::GetActive();
    if (!collectibles || !active)
        return;
    // Stored before the state change, while the active state is still the one to come back to.
    collectibles->returnState = active->stateName;
    collectibles->SetNextRoom(WyrCollectiblesState::kRoom, -1.0f, false);
    flow.ChangeState(WyrCollectiblesState::kTransition, WyrCollectiblesState::kName, "", {});
}
