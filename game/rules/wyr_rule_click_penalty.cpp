/*
 * Counts wrong clicks in a hidden-object scene and, at the limit, runs a timed penalty that shades
 * the scene, refuses clicks and closing, and changes the cursor. OnOpen picks the limit and the
 * length, so it has to run before the first click is counted. Misses and wrong items feed one
 * counter, which a correct find clears. Tick advances the penalty's timer, while Render and the
 * Allow methods only ask whether it still runs. A scene finished with no penalty given raises an
 * achievement counter.
 */
#include "game/rules/wyr_rule_click_penalty.h"

#include <cmath>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/gameflow/cutscene_videos.h"
#include "engine/gameflow/transitions/screen_quads.h"
#include "engine/util/log.h"
#include "game/data/wyr_tunables.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_interaction_manager.h"

namespace {

constexpr const char* kLog = "wyr_rule_clickpenalty";
// The penalty's parts: fade-in to 0.15 of its length, hold to 0.75, fade-out.
constexpr float kFadeInEnd = 0.15f;
constexpr float kHoldEnd = 0.75f;
// A penalty longer than this is a mistake of the data.
constexpr float kLongestPenalty = 60.0f;
constexpr float kDefaultPenalty = 4.0f;
constexpr int32_t kDefaultLimit = 10;

hom::HOMMinigameRule* MakeRule(const std::string& name, const std::string& args, hom::HOMMinigameBase* minigame)
{
    return new WyrRuleClickPenalty(name, args, minigame);
}

// Without a store or a current profile the change is dropped silently.
void AddToVariable(int32_t index, int32_t delta)
{
    if (HOMGameRMS* store = HOMGameRMS::Get(); store && store->GetCurrentProfile())
        store->AddIntVar(index, delta);
}

} // namespace

void WyrRuleClickPenalty::Register() { hom::HOMMinigameRuleFactory::Instance().Register(kKey, &MakeRule, true); }

WyrRuleClickPenalty::WyrRuleClickPenalty(const std::string& ruleName, const std::string& ruleArgs,
                                         hom::HOMMinigameBase* owner)
    : HOMMinigameRule(ruleName, ruleArgs, owner)
{
    // Start gives the counter its length, and the -1 then marks it as expired, so no penalty runs
    // before the first misses.
    penalty.Start(length);
    penalty.remaining = -1.0f;
}

void WyrRuleClickPenalty::OnOpen()
{
    misclickCount = 0;
    penaltiesGiven = 0;
    misclickLimit = WyrTunables::GetHOMaxMisclickCount();
    // With a limit of 0 the first miss would start a penalty, but its count of 1 would never equal
    // the limit in CountMisclick, so the penalty would not be counted.
    if (misclickLimit < 1) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "infos/constants.lua: HO_MAX_MISCLICK_COUNT" << WyrTunables::DifficultySuffix()
                                         << " = " << misclickLimit << " is below 1; " << kDefaultLimit << " is used";
        misclickLimit = kDefaultLimit;
    }
    // The flag, not the pointer, records the lookup, so a missing clip is also looked for only
    // once per rule object.
    if (!videoFetched_) {
        videoFetched_ = true;
        video = gameflow::CutsceneVideos::Current().GetVideo(kVideo);
    }
    float seconds = 0.0f;
    if (video) {
        video->Restart();
        seconds = static_cast<float>(video->FrameCount()) * video->FrameTime();
    }
    // The negated test also catches a NaN, which a plain "<= 0" would let through. An empty clip
    // gives 0 and falls back to the tunable as well.
    if (!(seconds > 0.0f)) {
        seconds = WyrTunables::GetHOPenalty();
        if (!(seconds > 0.0f) || seconds > kLongestPenalty) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "infos/constants.lua: HO_PENALTY" << WyrTunables::DifficultySuffix()
                                             << " = " << seconds << " is no penalty length; " << kDefaultPenalty
                                             << " is used";
            seconds = kDefaultPenalty;
        }
    }
    // This cap matters for clips only, since a tunable above the limit was already replaced.
    length = std::fmin(seconds, kLongestPenalty);
    penalty.Start(length);
    penalty.remaining = -1.0f;
}

void WyrRuleClickPenalty::CountMisclick()
{
    ++misclickCount;
    if (misclickCount < misclickLimit)
        return;
    if (!IsPenaltyRunning()) {
        penalty.Start(length);
        if (video)
            video->Restart();
    }
    // Equality counts each penalty once: with a limit of 10 the tenth miss adds 1 here, while an
    // eleventh during the same penalty neither adds nor restarts the timer.
    if (misclickCount == misclickLimit) {
        AddToVariable(kPenaltiesVariable, 1);
        ++penaltiesGiven;
    }
}

void WyrRuleClickPenalty::OnWrongItem(hom::HOMItem* /*item*/) { CountMisclick(); }

void WyrRuleClickPenalty::OnMisclick() { CountMisclick(); }

void WyrRuleClickPenalty::EndPenalty()
{
    // The miss count must go back to 0 with the timer. Left at the limit, the very next miss would
    // start another penalty, and one that the equality test in CountMisclick does not count.
    penalty.remaining = -1.0f;
    misclickCount = 0;
    hom::HOMInteractionManager::Get().SetDefaultCursor(true, false);
}

void WyrRuleClickPenalty::OnCorrect(hom::HOMItem* /*item*/)
{
    // Cleared even when no penalty runs, so only misses since the last find add up: nine misses, a
    // find and nine more stay below a limit of 10.
    misclickCount = 0;
    if (IsPenaltyRunning())
        EndPenalty();
}

bool WyrRuleClickPenalty::AllowItemClick(hom::HOMItem* /*item*/) { return !IsPenaltyRunning(); }

bool WyrRuleClickPenalty::AllowClose() { return !IsPenaltyRunning(); }

// The clip waits on its first frame between penalties; it plays only while
// one runs.
void WyrRuleClickPenalty::Tick(float dt)
{
    if (!IsPenaltyRunning())
        return;
    penalty.Advance(dt);
    // The penalty cursor is set again on each tick that leaves the penalty running; the tick that
    // ends it restores the default cursor instead.
    if (penalty.IsExpired())
        EndPenalty();
    else
        hom::HOMInteractionManager::Get().SetCursor(kCursor, true, false);
    if (video)
        video->Advance(dt);
}

float WyrRuleClickPenalty::ShadeAlpha() const
{
    if (!IsPenaltyRunning())
        return 0.0f;
    // With a peak of 0.5, progress 0.075 is halfway through the fade-in and gives 0.25; progress
    // 0.875 is halfway through the fade-out and gives 0.25 again.
    const float p = penalty.GetProgress();
    if (p < kFadeInEnd)
        return kShadeAlpha * p / kFadeInEnd;
    if (p < kHoldEnd)
        return kShadeAlpha;
    return kShadeAlpha * (1.0f - (p - kHoldEnd) / (1.0f - kHoldEnd));
}

void WyrRuleClickPenalty::Render(const math::Vec2& origin, float scale)
{
    if (!IsPenaltyRunning() || !minigame)
        return;
    const math::Vec2 min = (minigame->boundsMin - origin) * scale;
    const math::Vec2 max = (minigame->boundsMax - origin) * scale;
    // The held shade of 0.5 becomes 127.5, rounded to 128, and is shifted into the top byte; the
    // colour bits below stay zero.
    const auto alpha = static_cast<uint32_t>(std::lround(ShadeAlpha() * 255.0f));
    gameflow::quads::Add(min, max - min, alpha << 24);
    gameflow::quads::Flush();
    if (video)
        video->Render(origin * -scale);
}

// The framework tells the rules of a win by play through OnSolved and of a
// completion that ends the scene at once through OnComplete; a scene gets
// one or the other.
void WyrRuleClickPenalty::OnSolved() { CountIfWithoutPenalty(); }

void WyrRuleClickPenalty::OnComplete() { CountIfWithoutPenalty(); }

void WyrRuleClickPenalty::CountIfWithoutPenalty()
{
    // Ending a penalty early does not lower this number, so a single penalty rules the scene out
    // until OnOpen clears it.
    if (penaltiesGiven != 0)
        return;
    GameApp* app = GameApp::Get();
    if (Achievements* achievements = app ? app->achievements.get() : nullptr)
        achievements->IncCounter(kWithoutPenaltyCounter);
}
