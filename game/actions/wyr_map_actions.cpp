/*
 * Carries out the travel map's actions against the map state, the area table and the profile.
 * Going to the map is the one that can outlast its first frame: it hands the popup manager
 * callbacks holding a raw pointer to itself, and must take them back if it ends before an answer.
 * The other actions finish at once, and those that switch the map or an area update the play
 * screen's button after the change.
 */
#include "game/actions/wyr_map_actions.h"

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "game/actions/wyr_game_actions.h"
#include "game/data/wyr_map_areas.h"
#include "game/hud/wyr_game_ui.h"
#include "game/popups/map_unlock_popup.h"
#include "game/rules/wyr_start_rules.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/states/wyr_map_state.h"
#include "hom/items/hom_item.h"
#include "hom/map/hom_map.h"
#include "hom/map/hom_map_data.h"
#include "hom/tables/action_info.h"
#include "hom/transitions/hom_item_transition_manager.h"

using wyr_actions::Report;

namespace {

constexpr const char* kYesNoPopup = "yesno";

bool OnMap() { return util::EqualsNoCase(gameflow::GameFlowManager::Get().GetCurrentStateName(), WyrMapState::kName); }

// Names are compared without regard to case and the first match wins; null when no area has the
// name.
const hom::MapAreaInfo* AreaNamed(const std::string& name)
{
    for (const hom::MapAreaInfo* area : hom::HOMMapAreaData::Get().Areas())
        if (util::EqualsNoCase(area->Name, name))
            return area;
    return nullptr;
}

const hom::MapAreaInfo* AreaDrawnBy(const std::string& itemName)
{
    for (const hom::MapAreaInfo* area : hom::HOMMapAreaData::Get().Areas())
        if (util::EqualsNoCase(area->Item, itemName))
            return area;
    return nullptr;
}

// The variable that says whether the map is enabled in the current subgame.
int32_t MapEnabledVar() { return IsInBonusGame() ? WyrGameUI::kBonusMapVar : WyrGameUI::kMapVar; }

// Needs the enabled variable written first. Without a play screen it does nothing.
void RefreshMapButton()
{
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->UpdateMapButton(false);
}

} // namespace


// --- GO_MAP ---------------------------------------------------------------------------------------

WyrActionGoMap::~WyrActionGoMap() { Withdraw(); }

// Three ways out: already on the map or no question to ask finishes at once, while an open
// question leaves done false until OnYes, OnNo or a forced completion.
void WyrActionGoMap::Execute()
{
    if (OnMap()) {
        LOG_MSG(util::MSG_WARNING, wyr_actions::kLog) << "Cannot go map because we are already in map!!";
        done = true;
        return;
    }
    if (row->Var1.empty()) {
        WyrMapState::OpenMap(true);
        done = true;
        return;
    }
    // Both callbacks carry this action's address, so they are valid only while it lives; the
    // destructor calls Withdraw for that reason.
    const gameflow::UIPopupManager::Callback yes{this, &OnYes};
    const gameflow::UIPopupManager::Callback no{this, &OnNo};
    if (gameflow::UIPopupManager::Get().ShowYesNo(util::Utf8ToWide(row->Var1), yes, no, false, u"YES_TXT", u"NO_TXT",
                                                  true, true))
        promptOpen = true;
    else
        done = true; // no question could be asked: nothing waits for an answer
}

// The action is settled before the map is requested. Should that request end the action, Withdraw
// finds promptOpen false and leaves the popups alone, and the pointer is not used after the call.
void WyrActionGoMap::OnYes(void* self, int32_t, ui::UIWidget*)
{
    auto* action = static_cast<WyrActionGoMap*>(self);
    action->promptOpen = false;
    action->done = true;
    WyrMapState::RequestMap(true);
}

void WyrActionGoMap::OnNo(void* self, int32_t, ui::UIWidget*)
{
    auto* action = static_cast<WyrActionGoMap*>(self);
    action->promptOpen = false;
    action->done = true;
}

// Withdraw runs here and again in the destructor; the second call finds promptOpen false and
// returns.
bool WyrActionGoMap::OnComplete()
{
    Withdraw();
    return false;
}

void WyrActionGoMap::Withdraw()
{
    if (!promptOpen)
        return;
    // Cleared before the popup is hidden, so a repeated call has nothing left to do.
    promptOpen = false;
    // The answers must not reach an action that is gone.
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    // Only callbacks that point at this action are emptied; one that already belongs to another
    // object keeps its target.
    for (gameflow::UIPopupManager::Callback* answer : {&popups.yesCallback, &popups.noCallback})
        if (answer->object == this)
            *answer = gameflow::UIPopupManager::Callback();
    popups.HidePopup(kYesNoPopup, gameflow::FlowCallback(), false);
}

// --- GO_AREA --------------------------------------------------------------------------------------

void WyrActionGoArea::Execute()
{
    done = true;
    if (!item) {
        Report(util::MSG_WARNING, *row, "Cannot go area because we don't have a valid item!!");
        return;
    }
    // Both tests must hold: the current state carries the map's name, and it really is a map
    // object on which StartArea can be called.
    auto* map = dynamic_cast<hom::HOMMapObj*>(gameflow::GameFlowManager::Get().GetCurrentState());
    if (!OnMap() || !map) {
        Report(util::MSG_WARNING, *row, "Cannot go area because we are not in map!!");
        return;
    }
    // The item's own area is used only when Var1 is empty. A Var1 that matches no area does not
    // fall back to the item; it ends in the warning below.
    const hom::MapAreaInfo* area = row->Var1.empty() ? AreaDrawnBy(item->name) : AreaNamed(row->Var1);
    if (!area) {
        Report(util::MSG_WARNING, *row, "Cannot go area because item does not have any MapAreaInfo!!");
        return;
    }
    // Takes the name from the area table, not from Var1, whose letter case may differ. The visit
    // is recorded before the travel starts.
    WyrMapAreas::MarkAreaVisited(area->Name, true);
    map->StartArea(area, item);
}

// --- OPEN_AREA / CLOSE_AREA -------------------------------------------------------------------------

void WyrActionOpenArea::Execute()
{
    done = true;
    if (row->Var1.empty()) {
        Report(util::MSG_WARNING, *row, "Open/Close area action requires Var1 to be set!!");
        return;
    }
    // The state is set only for a name found in the area table.
    if (AreaNamed(row->Var1))
        WyrMapAreas::SetAreaState(row->Var1, open, false);
    // Closing an area shows no popup, even with Var2 set.
    if (open && !row->Var2.empty())
        MapUnlockPopup::Show(row->Var1, row->Var2);
    if (WyrGameUI* hud = WyrGameUI::Get())
        hud->UpdateMapButtonGlow();
}

// --- ENABLE_GAMEMAP / DISABLE_GAMEMAP -------------------------------------------------------------

void WyrActionEnableMap::Execute()
{
    done = true;
    // Chosen once, so the test and the write below use the same variable. The bonus chapter has
    // its own: enabling its map leaves the main game's setting alone.
    const int32_t var = MapEnabledVar();
    if (wyr_actions::Var(var) >= 1) {
        Report(util::MSG_COMMENT, *row, "Map already enabled, ignoring another Enable Map action");
        return;
    }
    // The item and room serve only the transition; without them the map is still enabled and its
    // button updated.
    if (!item)
        Report(util::MSG_WARNING, *row, "Enable map action requires a valid item!!");
    else if (!room)
        Report(util::MSG_WARNING, *row, "Enable map action requires a valid room!!");
    else
        hom::StartItemTransition(room, item, "go_map");
    wyr_actions::SetVar(var, 1);
    RefreshMapButton();
}

void WyrActionDisableMap::Execute()
{
    done = true;
    const int32_t var = MapEnabledVar();
    // Already off: nothing is written and the button is not refreshed.
    if (wyr_actions::Var(var) <= 0)
        return;
    wyr_actions::SetVar(var, 0);
    RefreshMapButton();
}
