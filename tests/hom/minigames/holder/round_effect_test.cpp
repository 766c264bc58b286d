// The effects of won rounds in a minigame the holder runs: a won round that
// is not the last plays the row's round effect and the holder moves on to
// the next round; the last one plays the win effect. The effects come from
// the program's end-effect factory through the holder's links. A
// hidden-object scene waits for its round effect before the next round.
#include <memory>
#include <string>

#include "hom/minigames/hom_minigame_enddelay.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

#include "tests/hom/minigames/holder/holder_kit.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"

namespace {

using namespace holderkit;

constexpr const char* kRoundRows = R"(
Minigames = {
  { Name = "round_fx", Type = "holder_kind", Rounds = 3, EndDelayFX = "default", WinRoundFX = "default" },
}
)";

class RoundEffectTest : public HolderTest {
protected:
    RoundEffectTest() { homkit::ReadRows<hom::MinigameData>(kRoundRows); }
};

TEST_F(RoundEffectTest, RoundsBeforeTheLastPlayTheRoundEffectAndTheLastTheWinEffect)
{
    auto overlay = std::make_unique<hom::HOMMinigameOverlay>(&room, false);
    ASSERT_TRUE(overlay->OpenMinigame("round_fx", false));
    overlay->Open("", "");
    hom::HOMMinigameHolder& holder = *overlay->holder;
    for (int32_t round = 0; round < 3; ++round) {
        ASSERT_EQ(holder.round, round);
        hom::HOMMinigameBase& game = *holder.minigame;
        const bool last = round == 2;
        game.Solve();
        game.StartEndEffect(false);
        EXPECT_EQ(game.winEndEffect != nullptr, last) << "round " << round;
        EXPECT_EQ(game.IsEndEffectActive(true), last) << "round " << round;
        EXPECT_EQ(game.roundEndEffect != nullptr, !last) << "round " << round;
        if (last)
            break;
        EXPECT_TRUE(game.roundEndEffect->active);
        // The holder starts the next round; the round effect plays out.
        for (int frame = 0; frame < 200 && game.roundEndEffect; ++frame)
            overlay->Tick(0.1f);
        EXPECT_EQ(game.roundEndEffect, nullptr) << "the round effect ended";
        EXPECT_EQ(Heard().back(), "round " + std::to_string(round + 1));
    }
}

// A hidden-object scene of two rounds over the study, with the round effect
// and the win effect both configured, as a data row would set them.
constexpr const char* kSceneRows = R"(
Minigames = {
  { Name = "ho_rounds", Type = "ho_normal", ItemList = "basic", ItemC = 1, Rounds = 2,
    EndDelayFX = "default", WinRoundFX = "default" },
}
)";

class SceneRoundEffectTest : public HolderTest {
protected:
    SceneRoundEffectTest()
    {
        homkit::ReadRows<hom::ItemData>(hokit::kItems);
        homkit::ReadRows<hom::ItemGroupData>(hokit::kGroups);
        homkit::ReadRows<hom::ItemListData>(hokit::kLists);
        homkit::ReadRows<hom::MinigameData>(kSceneRows);
        hokit::FillRoom(room, hokit::AllItems());
    }
    // Clicks every listed item the scene still waits for; the finds land.
    static void FindAll(hom::HOMMinigameHO& scene)
    {
        for (const auto& entry : scene.items)
            if (!entry.found && entry.item) {
                hom::HOMGameItem click(entry.item);
                scene.OnItemClick(&click);
            }
        hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
    }
};

TEST_F(SceneRoundEffectTest, TheRoundEffectPlaysOutAndTheSecondRoundFollows)
{
    ASSERT_TRUE(hom::OpenMinigameOverlay(&room, "ho_rounds", ""));
    ASSERT_TRUE(TickUntil([&] { return Open() && Open()->holder && Open()->holder->started; }));
    hom::HOMMinigameHolder& holder = *Open()->holder;
    auto* scene = dynamic_cast<hom::HOMMinigameHO*>(holder.minigame);
    ASSERT_NE(scene, nullptr);

    FindAll(*scene);
    ASSERT_TRUE(TickUntil([&] { return scene->roundEndEffect != nullptr; })) << "round 1 won: its effect starts";
    EXPECT_FALSE(scene->IsEndEffectActive(true)) << "not the win effect";
    bool cutShort = false;
    ASSERT_TRUE(TickUntil([&] {
        if (holder.round != 1)
            return false;
        cutShort = scene->roundEndEffect && !scene->roundEndEffect->finished;
        return true;
    })) << "round 2 follows the round effect";
    EXPECT_FALSE(cutShort) << "the round effect played to its end first";
    EXPECT_FALSE(scene->solved);

    // A click at once in the new round counts.
    FindAll(*scene);
    ASSERT_TRUE(TickUntil([&] { return scene->IsEndEffectActive(true); })) << "round 2 won: the win effect plays";
    EXPECT_TRUE(TickUntil([&] { return Open() == nullptr; })) << "and the scene closes after it";
}

} // namespace
