// The action animation: which entry's text an item event runs on which
// piece, the pieces and minigame it holds busy, and its answers.
#include <gtest/gtest.h>

#include <string>

#include "hom/minigames/itemanim/recipes/hom_minigame_actionanim.h"
#include "hom/tables/itemanim/minigame_action_anim_data.h"
#include "tests/hom/minigames/itemanim/recipes/recipes_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using recipekit::Lines;

constexpr const char* kActionAnims = R"(
MinigameActionAnim = {
  { Name = "dial", Item = "knob", OnWrong = "NOTE[knob wrong]", BlockAnim = true },
  { Name = "dial", OnCorrect = "NOTE[default correct]", OnWrong = "NOTE[default wrong]", OnSwap = "NOTE[swap]",
    OnReset = "NOTE[reset]", RunOnce = true },
  { Name = "dial", OnCorrect = "NOTE[second default]" },
  { Name = "dial", Item = "gate", OnCorrect = "TIMED", BlockGame = true, BlockAnim = true },
  { Name = "dial", Item = "latch", OnCorrect = "TIMED", BlockItem = true },
  { Name = "dial", Item = "shut", OnCorrect = "NOTE[never]", Condition = "exist[nowhere]", BlockAnim = true },
  { Name = "other", Item = "knob", OnCorrect = "NOTE[other]" },
}
)";

class ActionAnimTest : public recipekit::AnimTest {
protected:
    ActionAnimTest() { homkit::ReadRows<hom::MinigameActionAnimData>(kActionAnims); }

    actionkit::Kit kit;
};

TEST_F(ActionAnimTest, OwnEntryDefaultEntryAndAnswers)
{
    EXPECT_TRUE(log.Contains("Minigame action anim 'dial' has more than one default entry!!"));
    auto* knob = Piece("knob");
    auto* cog = Piece("cog");
    auto* shut = Piece("shut");
    auto anim = Make("actionanim");
    struct Case {
        const char* what;
        bool answer;
        Lines notes;
    };
    const auto check = [&](const Case& c, bool answer) {
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(Notes(), c.notes) << c.what;
    };
    check({"own entry without the text", false, {}}, anim->OnCorrect(knob, 0));
    check({"own entry", true, {"knob wrong@hall:knob"}}, anim->OnWrong(knob, 0));
    check({"default entry", false, {"default correct@hall:cog"}}, anim->OnCorrect(cog, 0));
    check({"no piece", false, {"default correct@hall"}}, anim->OnCorrect(nullptr, 0));
    check({"swap of two default pieces runs once", false, {"swap@hall:cog"}},
          anim->OnSwap(cog, Piece("cog2"), false, false, {}, {}, 0, 0));
    check({"a false condition", false, {}}, anim->OnCorrect(shut, 0));
    anim->OnDeselect(cog, 0);
    EXPECT_EQ(Notes(), Lines{"reset@hall:cog"});

    auto other = Make("actionanim[other]");
    other->OnCorrect(knob, 0);
    other->OnCorrect(cog, 0);
    EXPECT_EQ(Notes(), Lines{"other@hall:knob"}) << "a set without a default ignores other pieces";
    EXPECT_TRUE(Make("actionanim[nothing]")->finished);
}

TEST_F(ActionAnimTest, BlockingEntriesHoldTheirPieceOrTheMinigame)
{
    auto* gate = Piece("gate");
    auto* latch = Piece("latch");
    auto anim = Make("actionanim");
    EXPECT_TRUE(anim->OnCorrect(gate, 0));
    EXPECT_FALSE(anim->OnCorrect(latch, 0));
    EXPECT_TRUE(anim->IsBusy());
    EXPECT_FALSE(anim->IsAnimatingItem(gate, 0)) << "BlockGame holds the minigame, not the piece";
    EXPECT_TRUE(anim->IsAnimatingItem(latch, 0));
    anim->Tick(0.1f);
    EXPECT_TRUE(anim->IsBusy()) << "while the action runs";
    gate->FinishAllActions();
    latch->FinishAllActions();
    anim->Tick(0.1f);
    EXPECT_FALSE(anim->IsBusy());
    EXPECT_FALSE(anim->IsAnimatingItem(latch, 0));
    anim->OnCorrect(gate, 0);
    anim->Stop();
    EXPECT_FALSE(anim->IsBusy()) << "Stop clears the count at once";
    gate->FinishAllActions();
}

} // namespace
