// The click penalty in the running game: ten clicks on nothing in the
// study's chest scene shade it and turn clicks away; a picture read back
// while the shade holds shows the scene at half its brightness over the
// scene's bounds. The scene searched through both its rounds without a
// penalty counts once towards the achievement counter of such scenes.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/rms/game_rms.h"
#include "game/rules/wyr_rule_click_penalty.h"
#include "game/data/wyr_game_rms.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_rules.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// Bare wood of the chest's hold, away from its finds (data/chest_inside).
constexpr float kWildX = 700.0f / kWidth;
constexpr float kWildY = 150.0f / kHeight;
// Where the brightness is compared: more bare wood.
constexpr float kPatchX = 950.0f / kWidth, kPatchY = 100.0f / kHeight;
// The patch spans 950 to 1110 across and 100 to 180 down in scene pixels, so the clicks at (700,
// 150) land to its left and the pointer resting there stays off the area that is measured.
constexpr float kPatchW = 160.0f / kWidth, kPatchH = 80.0f / kHeight;

class WyrClickPenaltyRunTest : public GameRunTest {
protected:
    // Null until the scene's holder has started and the screen has settled, so a step that waits
    // for a non-null result cannot act on a scene still opening.
    static hom::HOMMinigameBase* Scene()
    {
        hom::HOMMinigameBase* scene = hom::HOMMinigameEventHub::Get().FindByName("chest_search");
        return scene && scene->holder && scene->holder->started && Settled() ? scene : nullptr;
    }
    // Looks the rule up afresh on each call, because the scene that owns the rules can close
    // between steps. Null means no running scene, no rule set or no rule of this type, and a
    // non-null result implies that Scene() is non-null too.
    static WyrRuleClickPenalty* Penalty()
    {
        hom::HOMMinigameBase* scene = Scene();
        if (!scene || !scene->rules)
            return nullptr;
        for (hom::HOMMinigameRule* rule : scene->rules->rules)
            if (auto* penalty = dynamic_cast<WyrRuleClickPenalty*>(rule))
                return penalty;
        return nullptr;
    }
    // Adds the means of the first three channels. Only the ratio of two such sums matters: means
    // of 40, 35 and 25 give 100, and the same patch under a half-black shade gives about 50, a
    // ratio of 0.5. A shot with fewer than three channels counts as 0.
    static double Brightness(const Shot& shot)
    {
        const std::vector<double> mean = shot.Mean(kPatchX, kPatchY, kPatchW, kPatchH);
        return mean.size() >= 3 ? mean[0] + mean[1] + mean[2] : 0.0;
    }
};

TEST_F(WyrClickPenaltyRunTest, TenWildClicksShadeTheSceneAtHalfOverItsBounds)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    // The limit is the difficulty's: ten on medium.
    IntoTheStudy(player, "DIFF_NORMAL");
    auto frames = std::make_shared<int>(0);
    player.Add("standing in the study a while", [frames] { return RoomName() == "study" && ++*frames > 10; });
    AddChestUnlocked(player);
    AddClick(player, "the chest's front clicked", kChestFrontX, kChestFrontY);
    player.Add("the chest's scene runs with its penalty rule", [] { return Penalty() != nullptr; });
    Shot before;
    // Taken before the first wild click, since this picture is the divisor of the ratio worked out
    // later.
    AddShot(player, "the scene before the clicks", {kWildX, kWildY}, before);
    int limit = 0;
    player.Add("the rule's limit read", [&limit] {
        limit = Penalty()->misclickLimit;
        return true;
    });
    // Each click waits until the rule has counted it before the next is sent, so none is lost or
    // merged. A running penalty is accepted as well, so the last wait does not depend on what the
    // counter holds once the shade has begun.
    for (int i = 1; i <= 10; ++i) {
        AddClick(player, "wild click " + std::to_string(i), kWildX, kWildY);
        player.Add("wild click " + std::to_string(i) + " counted", [i] {
            const WyrRuleClickPenalty* rule = Penalty();
            return rule && (rule->misclickCount >= i || rule->IsPenaltyRunning());
        });
    }
    bool running = false;
    int given = 0;
    player.Add("the penalty runs", [&] {
        running = Penalty()->IsPenaltyRunning();
        given = Penalty()->penaltiesGiven;
        return true;
    });
    Shot shaded;
    double ratio = 0.0;
    math::Vec2 boundsMin{-1.0f, -1.0f}, boundsMax{-1.0f, -1.0f};
    // Pictures are turned down until the shade has reached its full alpha, as one taken during the
    // fade would give a ratio nearer 1. The 0.56 bound matches the upper edge of the 0.5 ± 0.06
    // checked after the run.
    player.AddShotUntil("a picture while the shade holds", shaded, [&](const Shot& shot) {
        const WyrRuleClickPenalty* rule = Penalty();
        if (!rule || !rule->IsPenaltyRunning() || rule->ShadeAlpha() < WyrRuleClickPenalty::kShadeAlpha)
            return false;
        ratio = Brightness(shot) / Brightness(before);
        boundsMin = Scene()->boundsMin;
        boundsMax = Scene()->boundsMax;
        return ratio < 0.56;
    });
    // Penalty() must still be non-null, so a closed scene does not pass for a penalty that has
    // ended.
    player.Add("the penalty over", [] { return Penalty() && !Penalty()->IsPenaltyRunning(); });
    player.AddQuit();
    PlayLogged(player);
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(limit, 10) << "HO_MAX_MISCLICK_COUNT on the medium difficulty";
    EXPECT_TRUE(running) << "the tenth wild click starts the penalty";
    EXPECT_EQ(given, 1);
    EXPECT_GT(Brightness(before), 30.0) << "the wood is bright enough to tell";
    EXPECT_NEAR(ratio, 0.5, 0.06) << "black at alpha 0.5 halves the scene";
    EXPECT_LE(boundsMin.x, kPatchX);
    EXPECT_LE(boundsMin.y, kPatchY);
    EXPECT_GE(boundsMax.x, kPatchX + kPatchW) << "the patch lies in the scene's bounds";
    EXPECT_GE(boundsMax.y, kPatchY + kPatchH);
}

TEST_F(WyrClickPenaltyRunTest, TheSearchFinishedWithoutAPenaltyCountsOnce)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    auto frames = std::make_shared<int>(0);
    player.Add("standing in the study a while", [frames] { return RoomName() == "study" && ++*frames > 10; });
    AddChestUnlocked(player);
    AddClick(player, "the chest's front clicked", kChestFrontX, kChestFrontY);
    player.Add("the chest's scene runs with its penalty rule", [] { return Penalty() != nullptr; });
    auto rounds = std::make_shared<int>(0);
    auto found = std::make_shared<int>(0);
    // Starts at -1, so the 0 expected below also proves that the rule was read during the search.
    int given = -1;
    AddFindListed(player, "every listed item found", [&given](const hom::HOMMinigameHO& scene) {
        // Sampled while the search goes on, because the rule can no longer be reached once the
        // scene has closed; the last value read is kept.
        if (const WyrRuleClickPenalty* rule = Penalty())
            given = rule->penaltiesGiven;
        return LastRoundOver(scene);
    }, rounds, found);
    ChestSearchEnd end;
    AddChestSearchEffect(player, end);
    AddChestSearchReward(player, end);
    int32_t counted = -1;
    player.Add("back in the study, the search counted", [&counted] {
        // The counter is read only after the scene has gone and the study is at rest, when the
        // search is completely over.
        if (!Gone("chest_search") || RoomName() != "study" || !Settled())
            return false;
        Achievements* achievements = GameApp::Get()->achievements.get();
        counted = achievements ? achievements->GetCounter(WyrRuleClickPenalty::kWithoutPenaltyCounter) : -1;
        return true;
    });
    player.AddQuit();
    PlayLogged(player);
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(*rounds, 2);
    EXPECT_EQ(given, 0) << "no penalty on the way";
    // Counting per round would give 2 here.
    EXPECT_EQ(counted, 1) << "one scene, counted once over its two rounds";
}

} // namespace
