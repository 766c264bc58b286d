/*
 * Decides what a menu button does from a snapshot of facts and returns a plan, without touching
 * the profile itself. The button functions first refuse with a message or pass on to MainStart or
 * BonusStart. Those two may run twice for one start: an unconfirmed call can answer with a video
 * or the difficulty question, and a confirmed one then yields the room to enter and the variable
 * changes.
 */
#include "game/rules/wyr_start_rules.h"

#include "engine/util/string_utils.h"
#include "hom/save/profile_data.h"

namespace wyr_start {

namespace {

Plan MessagePlan(const char* text)
{
    Plan plan;
    plan.outcome = Outcome::Message;
    plan.message = text;
    return plan;
}

Plan Of(Outcome outcome)
{
    Plan plan;
    plan.outcome = outcome;
    return plan;
}

} // namespace

Plan PlayButton(const Facts& facts)
{
    if (facts.mainFinished >= 1)
        return MessagePlan(kGameOverText);
    return MainStart(facts);
}

Plan EpilogueButton(const Facts& facts)
{
    if (facts.bonusFinished >= 1)
        return MessagePlan(kGameOverText);
    if (facts.mainFinished > 0)
        return BonusStart(facts);
    return MessagePlan(kFinishMainFirstText);
}

Plan MainStart(const Facts& facts)
{
    // A confirmed call skips both the menu check and the video, otherwise the end of the video
    // would ask for the video again.
    if (facts.started) {
        if (!facts.confirmed) {
            if (!facts.hasMenu)
                return Of(Outcome::Nothing);
            if (facts.videoStarts)
                return Of(Outcome::PlayVideo);
        }
        Plan plan = Of(Outcome::EnterSavedRoom);
        plan.startTimers = true;
        // The straight timer restarts only if the timers were never marked as started. With both
        // marks at 0, the changes are: set variable 28 to 1, add 1 to variable 0, set variable 25
        // to 1.
        plan.restartStraight = facts.timersStarted == 0;
        plan.changes.push_back({kTimersStarted, false, 1});
        // Continuing again in the same run counts the game once.
        if (facts.runCounted == 0) {
            plan.changes.push_back({kGamesStarted, true, 1});
            plan.changes.push_back({kRunCounted, false, 1});
        }
        return plan;
    }
    // A new game asks the difficulty first; the choice confirms the start.
    if (!facts.confirmed)
        return Of(Outcome::AskDifficulty);
    if (!facts.hasFirstRoom)
        return Of(Outcome::Nothing);
    Plan plan = Of(Outcome::EnterFirstRoom);
    plan.startTimers = true;
    plan.restartStraight = true;
    plan.tutorial = facts.tutorialStage == 0;
    plan.changes = {{kGamesStarted, true, 1}, {kRunCounted, false, 1}, {kTimersStarted, false, 1}};
    return plan;
}

Plan BonusStart(const Facts& facts)
{
    // The video needs a menu to play it. Without one, a new bonus game goes straight on to the
    // chapter, while a saved one that is unconfirmed starts nothing.
    const bool canWait = facts.hasMenu && facts.videoStarts;
    if (facts.started) {
        if (!facts.confirmed && !facts.hasMenu)
            return Of(Outcome::Nothing);
        if (!facts.confirmed && canWait)
            return Of(Outcome::PlayVideo);
        // Unlike the main game's plans, the bonus plans leave the timer fields false and variable
        // 28 alone.
        Plan plan = Of(Outcome::EnterSavedRoom);
        if (facts.bonusRunCounted == 0)
            plan.changes = {{kBonusGamesStarted, true, 1}, {kBonusRunCounted, false, 1}};
        return plan;
    }
    if (!facts.confirmed && canWait)
        return Of(Outcome::PlayVideo);
    if (!facts.hasChapter)
        return Of(Outcome::Nothing);
    Plan plan = Of(Outcome::EnterChapter);
    plan.changes = {{kBonusGamesStarted, true, 1}, {kBonusRunCounted, false, 1}};
    return plan;
}

} // namespace wyr_start

// False without a profile or a current subgame; the subgame's name is compared without regard to
// case.
bool IsInBonusGame()
{
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    return profile && profile->currentSubgame &&
           util::EqualsNoCase(profile->currentSubgame->name, wyr_start::kBonusSubgame);
}
