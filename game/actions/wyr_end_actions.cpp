/*
 * Sends an item off on its collectible transition, and closes a playthrough. The ending reads the
 * ended variable of the current subgame before writing it, so the row's action list and the
 * achievement keywords belong to the first ending only. The end scene starts on later endings too,
 * as long as Var1 names its room.
 */
#include "game/actions/wyr_end_actions.h"

#include "engine/app/game_application.h"
#include "engine/util/log.h"
#include "game/actions/wyr_game_actions.h"
#include "game/data/wyr_achievements.h"
#include "game/data/wyr_game_rms.h"
#include "game/hud/wyr_game_ui.h"
#include "game/rules/wyr_start_rules.h"
#include "game/states/wyr_end_scene_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/states/wyr_game_state.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/action_info.h"
#include "hom/transitions/hom_item_transition_manager.h"

using wyr_actions::Report;
using wyr_actions::Var;

namespace {

constexpr int32_t kStraightVar = 0;
constexpr int32_t kPlayTimeVar = 3;
constexpr int32_t kEndedVar = 14;
constexpr int32_t kBonusEndedVar = 24;
// 21600: the play time variable counts seconds.
constexpr int32_t kSixHours = 6 * 60 * 60;

// The keywords of a first finish outside the bonus chapter, as the
// profile's variables allow them.
void SetFinishKeywords(Achievements& achievements)
{
    achievements.SetKeyword("achiev_endgame");
    if (Var(WyrGameRMS::kDifficultyVariable) == WyrGameRMS::kHardDifficulty)
        achievements.SetKeyword("achiev_finish_hardcore");
    if (Var(WyrGameUI::kChapterHintsVar) == 0)
        achievements.SetKeyword("achiev_nohint_chapter");
    if (Var(WyrGameUI::kTotalHintsVar) == 0)
        achievements.SetKeyword("achiev_nohint_all");
    if (Var(kStraightVar) == 1)
        achievements.SetKeyword("achiev_all_straight");
    // Strictly less: 21599 seconds sets the keyword, 21600 does not.
    if (Var(kPlayTimeVar) < kSixHours)
        achievements.SetKeyword("achiev_finish_6hours");
}

} // namespace

void WyrActionCollectibleFX::Execute()
{
    done = true;
    if (!item) {
        Report(util::MSG_WARNING, *row, "Collectible fx action requires a valid item!!");
        return;
    }
    if (!room) {
        Report(util::MSG_WARNING, *row, "Collectible fx action requires a valid room!!");
        return;
    }
    // An empty Var1 is only reported; the transition below still starts, with an empty text as its
    // parameter.
    if (row->Var1.empty())
        Report(util::MSG_WARNING, *row,
               "Collectible fx action should have the actual achievement action declared in VAR1");
    hom::StartItemTransition(room, item, hom::WithParameters("collectible", row->Var1));
}

void WyrActionEndGame::Execute()
{
    done = true;
    if (row->Var1.empty()) {
        Report(util::MSG_WARNING, *row, "End game action requires Var1 to be set!!");
        return;
    }
    const bool bonus = IsInBonusGame();
    // The two subgames have separate variables, so finishing the main game leaves the bonus
    // chapter's first ending still to come.
    const int32_t endedVar = bonus ? kBonusEndedVar : kEndedVar;
    const bool firstEnd = Var(endedVar) < 1;
    // Comes before SetFinishKeywords, which tests the play time; added afterwards, the latest
    // stretch would be missing from that test.
    AddPlayTimeSinceEnter();
    if (firstEnd) {
        if (room && !row->Var2.empty())
            room->RunNamedActions(row->Var2, false, "", false);
        GameApp* app = GameApp::Get();
        // A missing application and an achievement system of another type both give null here;
        // that costs the achievements and logs an error, but the end scene still starts.
        if (auto* achievements = app ? dynamic_cast<WyrAchievements*>(app->achievements.get()) : nullptr) {
            achievements->gameFinished = true;
            if (!bonus)
                SetFinishKeywords(*achievements);
        } else {
            LOG_MSG(util::MSG_ERROR, wyr_actions::kLog) << "Failed to get achievement system on End Game action!!";
        }
    }
    wyr_actions::SetVar(endedVar, 1);
    StartEndScene(row->Var1);
}
