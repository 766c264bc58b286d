/*
 * Gives the action kinds their common access to the profile's integer variables and a common form
 * for log messages, and registers a creator for each kind. The variable helpers check for the
 * store and the profile themselves, so the actions call them without checks of their own.
 */
#include "game/actions/wyr_game_actions.h"

#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"
#include "engine/util/log.h"
#include "game/actions/wyr_end_actions.h"
#include "game/actions/wyr_hud_actions.h"
#include "game/actions/wyr_locket_actions.h"
#include "game/actions/wyr_map_actions.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/tables/action_info.h"

namespace wyr_actions {

int32_t Var(int32_t index)
{
    GameRMS* store = GameApp::GetRMS();
    // A stored 0 and a missing profile look the same to the caller: a test for >= 1 fails and a
    // test for <= 0 holds.
    return store && store->GetCurrentProfile() ? store->GetIntVar(index) : 0;
}

void SetVar(int32_t index, int32_t value)
{
    // Without a profile the value is dropped silently, and Var goes on returning 0.
    if (GameRMS* store = GameApp::GetRMS(); store && store->GetCurrentProfile())
        store->SetIntVar(index, value);
}

void Report(int32_t level, const hom::ActionInfo& row, const char* message)
{
    LOG_MSG(level, kLog) << message << " (action row '" << row.Name << "')";
}

} // namespace wyr_actions

void RegisterGameActions()
{
    using hom::MakeKind;
    hom::HOMActionFactory& factory = hom::HOMActionFactory::Get();
    // Keys that share a class differ in the flag bound into the creator: OPEN_AREA and CLOSE_AREA
    // both make a WyrActionOpenArea, with open true or false.
    const struct {
        const char* key;
        hom::HOMActionFactory::CreateActionCB make;
    } kinds[] = {
        {"GO_MAP", &MakeKind<WyrActionGoMap>},
        {"GO_AREA", &MakeKind<WyrActionGoArea>},
        {"OPEN_AREA", &MakeKind<WyrActionOpenArea, true>},
        {"CLOSE_AREA", &MakeKind<WyrActionOpenArea, false>},
        {"ENABLE_GAMEMAP", &MakeKind<WyrActionEnableMap>},
        {"DISABLE_GAMEMAP", &MakeKind<WyrActionDisableMap>},
        {"ENABLE_LOCKET", &MakeKind<WyrActionEnableLocket>},
        {"DISABLE_LOCKET", &MakeKind<WyrActionDisableLocket>},
        {"COLLECTIBLE_FX", &MakeKind<WyrActionCollectibleFX>},
        {"START_LOCKET_FX", &MakeKind<WyrActionLocketFX, true>},
        {"STOP_LOCKET_FX", &MakeKind<WyrActionLocketFX, false>},
        {"END_GAME", &MakeKind<WyrActionEndGame>},
        {"NPC_HINT", &MakeKind<WyrActionNPCHint>},
        {"SET_HINT_STATE", &MakeKind<WyrActionHintState>},
        {"SET_ELSIN", &MakeKind<WyrActionSetElsin>},
        {"ELSIN_ACTION", &MakeKind<WyrActionElsinAction>},
        {"SET_LOCKET_STATE", &MakeKind<WyrActionLocketState>},
    };
    for (const auto& kind : kinds)
        factory.RegisterAction(kind.key, kind.make, true);
}
