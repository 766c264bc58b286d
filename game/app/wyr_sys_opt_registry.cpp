// The policy object's registrations of the game's own kinds, made once
// loading is done, family by family in the order the framework's factories
// expect them. Every key is registered with replacement, so a game kind of
// a framework key takes its place. A family whose game kinds are not part
// of the program yet registers nothing and the framework's kinds serve.
#include "game/actions/wyr_game_actions.h"
#include "game/animations/wyr_monkey_timer_anim.h"
#include "game/animations/wyr_multi_swap_anim.h"
#include "game/animations/wyr_orbit3d_anim.h"
#include "game/flex/wyr_flex_hint_msg_module.h"
#include "game/flex/wyr_flex_ho_modules.h"
#include "game/flex/wyr_flex_instruction_module.h"
#include "game/flex/wyr_flex_skip_time_module.h"
#include "game/rules/wyr_rule_click_penalty.h"
#include "game/flex/wyr_close_up_zoom_ui.h"
#include "game/flex/wyr_flex_skip_module.h"
#include "game/flex/wyr_flex_ui.h"
#include "game/transitions/wyr_room_transition_inkblot.h"
#include "game/minigames/wyr_minigame_maze_kinds.h"
#include "game/minigames/wyr_minigame_swaps.h"
#include "game/minigames/wyr_crazy_eyes.h"
#include "game/minigames/wyr_minigame_ho_variants.h"
#include "game/app/wyr_sys_opt.h"
#include "game/popups/lose_focus_popup.h"
#include "game/popups/wyr_collectibles_ui.h"
#include "game/popups/wyr_difficulty_ui.h"
#include "game/popups/wyr_pause_ui.h"
#include "hom/overlays/hom_popup_container.h"
#include "game/rooms/wyr_drag_item.h"
#include "game/rooms/wyr_inventory.h"
#include "game/rooms/wyr_room.h"
#include "game/transitions/wyr_item_transitions.h"

// Actions, item transitions and the following-eyes effect.
void WyrSysOpt::RegisterActionKinds()
{
    RegisterGameItemTransitions();
    RegisterGameActions();
    RegisterCrazyEyes();
}

// The pause, difficulty and collectibles popups, held by the popup
// container, and the engine's lose-focus notice; the bonus popup of the
// collector's edition is the application's.
void WyrSysOpt::CreatePopups()
{
    hom::HOMPopupContainer& popups = hom::HOMPopupContainer::Get();
    popups.Register(new WyrPauseUI);
    popups.Register(new WyrDifficultyUI);
    popups.Register(new WyrCollectiblesUI);
    LoseFocusPopup::Get();
}

void WyrSysOpt::RegisterMinigameKinds()
{
    RegisterWyrSwapMinigames();
    RegisterWyrMazeAndTimerKinds();
    RegisterWyrHOVariants();
}

void WyrSysOpt::RegisterFlexModules()
{
    WyrFlexUISkipModule::Register();
    WyrFlexUISkipTimeModule::Register();
    WyrFlexUIHintMsgModule::Register();
    WyrFlexUIInstructionModule::Register();
    RegisterWyrFlexHOModules();
}

void WyrSysOpt::RegisterMinigameScreens()
{
    WyrFlexUI::Register();
    WyrCloseUpZoomUI::Register();
}

// The click penalty of the hidden-object scenes.
void WyrSysOpt::RegisterMinigameRules() { WyrRuleClickPenalty::Register(); }

void WyrSysOpt::RegisterItemAnimations()
{
    WyrMonkeyTimerAnim::Register();
    WyrMultiSwapAnim::Register();
    WyrOrbit3DAnim::Register();
}

void WyrSysOpt::RegisterRoomTransitions() { WyrRoomTransitionInkblot::Register(); }

// The game's room, inventory and carried item.
hom::HOMRoom* WyrSysOpt::CreateRoom() { return new WyrRoom; }

hom::HOMInventory* WyrSysOpt::CreateInventory() { return new WyrInventory(UsesInventoryTextForm(), nullptr); }

hom::HOMDragItem* WyrSysOpt::CreateDragItem() { return new WyrDragItem; }
