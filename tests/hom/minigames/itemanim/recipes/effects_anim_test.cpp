// The effect animations: which effect an item event spawns on which piece,
// by table entry or by naming rule, and the effects drawn through linked
// pieces, rebuilt and removed as links come and go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hom/effects/hom_effect_manager.h"
#include "hom/items/kinds/hom_item_effect.h"
#include "hom/minigames/itemanim/recipes/hom_minigame_effectsanim.h"
#include "hom/tables/itemanim/effect_anim_data.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/hom/minigames/itemanim/recipes/recipes_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/support/effect_kit.h"
#include "tests/support/recording_graphics.h"

namespace {

using recipekit::Lines;

// Sends item events to the effect animations and reads from the effect journal which effects were
// made. One kind builds the effect's name from the piece or the minigame plus the event, another
// takes it from a table row, and the link kinds draw effects through the centres of linked pieces.
// Names missing from this table spawn nothing, which is how the naming rule is told apart from a
// plain spawn on every event.
constexpr const char* kEffects = R"(
Effects = {
  { Name = "gear1_OnCorrect", Type = "text" },
  { Name = "dial_OnReveal", Type = "text" },
  { Name = "spark", Type = "text" },
  { Name = "flash", Type = "text" },
  { Name = "beam", Type = "text", DefaultParams = "w[2]" },
}
)";

// The row leaves out OnToggle and OnWrong on purpose of the checks below: the first is answered by
// OnChange, the second spawns nothing.
constexpr const char* kItemAnimEffects = R"(
ItemAnimEffects = {
  { Name = "toggles", OnChange = "spark[big]", OnSwap = "flash", OnStart = "spark" },
}
)";

class EffectsAnimTest : public recipekit::AnimTest {
protected:
    EffectsAnimTest()
    {
        homkit::ReadRows<hom::EffectData>(kEffects);
        homkit::ReadRows<hom::EffectAnimData>(kItemAnimEffects);
    }
    // The spawned effect items go while the effects' journal still exists.
    ~EffectsAnimTest() override
    {
        room.Clear();
        // The manager is reached through Get() and outlives the fixture, so effects left in it
        // would turn up in the next test's list.
        hom::HOMEffectManager::Get().Clear();
    }

    // The effect items spawned in the room, by name and followed piece.
    Lines Spawned()
    {
        Lines spawned;
        // Keeps the journal lines that end in " made" and cuts those five characters, so
        // "spark[big] made" becomes "spark[big]". The length test comes first, as the compare
        // would otherwise start before the line's beginning.
        for (const std::string& line : effects.journal)
            if (line.size() > 5 && line.compare(line.size() - 5, 5, " made") == 0)
                spawned.push_back(line.substr(0, line.size() - 5));
        // Emptying the journal makes each call report only the effects made since the last one.
        effects.journal.clear();
        return spawned;
    }

    testkit::RecordingGraphics gfx{1000, 1000};
    effectkit::TestEffects effects;
};

TEST_F(EffectsAnimTest, EventsSpawnTheirEffectsByEntryOrName)
{
    auto* gear = Piece("gear1");
    auto* other = Piece("gear2");
    auto byItem = Make("effects_item");
    byItem->OnCorrect(gear, 0);
    EXPECT_EQ(Spawned(), Lines{}) << "before the minigame opened";
    // Events other than the start one spawn nothing until the animation is active, so the same
    // OnCorrect is sent again after this.
    byItem->SetActive(true);
    EXPECT_FALSE(byItem->OnCorrect(gear, 0));
    byItem->OnCorrect(other, 0);
    EXPECT_EQ(Spawned(), Lines{"gear1_OnCorrect"}) << "gear2_OnCorrect is no effect";

    // This kind puts the minigame's name, "dial", before the event where the other puts the
    // piece's. The piece is still needed: the second reveal, with null, adds no effect.
    auto byGame = Make("effects_game");
    byGame->SetActive(true);
    byGame->OnReveal(gear, 0);
    byGame->OnReveal(nullptr, 0);
    EXPECT_EQ(Spawned(), Lines{"dial_OnReveal"});

    auto byEntry = Make("effects_game[toggles]");
    byEntry->OnStart(gear, false, 0);
    EXPECT_EQ(Spawned(), Lines{"spark"}) << "the start event spawns before the minigame opened";
    byEntry->SetActive(true);
    byEntry->OnToggle(gear, "", true, 0, 0);
    EXPECT_EQ(Spawned(), Lines{"spark[big]"}) << "OnToggle falls back to OnChange";
    EXPECT_FALSE(byEntry->OnSwap(other, gear, false, false, {}, {}, 0, 0));
    EXPECT_EQ(Spawned(), (Lines{"flash", "flash"}));
    // The swap's two effect items are the last two in the room, so they are found by counting back
    // from the end.
    const size_t n = room.items.size();
    EXPECT_EQ(static_cast<hom::HOMItemEffect*>(room.items[n - 2])->target, other) << "A first";
    EXPECT_EQ(static_cast<hom::HOMItemEffect*>(room.items[n - 1])->target, gear) << "then B";
    byEntry->OnWrong(gear, 0);
    EXPECT_EQ(Spawned(), Lines{}) << "an empty text spawns nothing";
}

TEST_F(EffectsAnimTest, StaticEffectsStayWhereThePieceWas)
{
    auto* gear = Piece("gear1", 0.3f, 0.4f);
    auto anim = Make("effects_game_static[toggles]");
    anim->OnStart(gear, false, 0);
    // An assertion that stops the test, because the next line reads the last effect made.
    ASSERT_EQ(Spawned(), Lines{"spark"});
    // The effect sits at the piece's x as given, 0.3, and not at its centre.
    EXPECT_FLOAT_EQ(effects.last->position.x, 0.3f);
}

TEST_F(EffectsAnimTest, PathEffectsFollowTheLinks)
{
    hom::HOMEffectManager& manager = hom::HOMEffectManager::Get();
    auto* a = Piece("a", 0.2f, 0.45f);
    auto* b = Piece("b", 0.7f, 0.45f);
    auto* c = Piece("c", 0.7f, 0.85f);
    // Lists the parameter text of every effect the manager holds, so its size is also the number
    // of living effects.
    const auto params = [&] {
        Lines texts;
        for (const hom::HOMEffect* effect : manager.Effects())
            texts.push_back(effect->params);
        return texts;
    };
    auto path = Make("effect_pathmove[beam]");
    EXPECT_FALSE(path->OnLink(a, b));
    // The points are the centres of the pieces: a 0.1 piece at (0.2, 0.45) gives (0.25, 0.50).
    // They are written with five decimals after the row's DefaultParams.
    EXPECT_EQ(params(), Lines{"w[2]|x0[0.25000]|y0[0.50000]|x1[0.75000]|y1[0.50000]"});
    path->OnLink(b, c);
    // The second link shares b with the first, so the path grows by one point, (0.75, 0.90), and
    // there is still one effect.
    EXPECT_EQ(params(), Lines{"w[2]|x0[0.25000]|y0[0.50000]|x1[0.75000]|y1[0.50000]|x2[0.75000]|y2[0.90000]"});
    path->OnUnlink(b, c);
    EXPECT_EQ(params().size(), 1u) << "two pieces left: the effect stays as it was";
    EXPECT_EQ(params(), Lines{"w[2]|x0[0.25000]|y0[0.50000]|x1[0.75000]|y1[0.50000]|x2[0.75000]|y2[0.90000]"});
    path->OnUnlink(a, b);
    EXPECT_EQ(params(), Lines{}) << "the path and its effect are gone";

    // This kind makes one effect for each link, where the path kind joins linked pieces into one.
    // Unlinking b and c therefore removes a whole effect and leaves the other's two points as they
    // were.
    auto lines = Make("effect_lines[beam]");
    lines->OnLink(a, b);
    lines->OnLink(b, c);
    EXPECT_EQ(params().size(), 2u);
    lines->OnUnlink(b, c);
    EXPECT_EQ(params(), Lines{"w[2]|x0[0.25000]|y0[0.50000]|x1[0.75000]|y1[0.50000]"}) << "only the second went";
    lines->Stop();
    EXPECT_EQ(params(), Lines{});
}

} // namespace
