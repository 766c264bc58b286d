// The action animation: which entry's text an item event runs on which
// piece, the pieces and minigame it holds busy, and its answers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "hom/minigames/itemanim/recipes/hom_minigame_actionanim.h"
#include "hom/tables/itemanim/minigame_action_anim_data.h"
#include "tests/hom/minigames/itemanim/recipes/recipes_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using recipekit::Lines;

// Runs item events against a small table and reads the notes the texts leave, so each test sees
// which row was picked and on which piece it ran. A note reads text, room and piece, as in
// "swap@hall:cog", or ends after the room when there was no piece. Each read of the notes also
// empties them, so a check sees only what happened since the last one. The TIMED rows run until
// the test finishes them, which lets the blocking flags be watched.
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
  { Name = "every", OnStart = "NOTE[start]", OnEnd = "NOTE[end]", OnReveal = "NOTE[reveal]",
    OnRemove = "NOTE[remove]", OnMoveTo = "NOTE[move]", OnCorrect = "NOTE[correct]", OnWrong = "NOTE[wrong]",
    OnSwap = "NOTE[swap]", OnChangeImage = "NOTE[change]", OnToggleImage = "NOTE[toggle]",
    OnRotate = "NOTE[rotate]", OnConnect = "NOTE[connect]", OnDisconnect = "NOTE[disconnect]",
    OnReset = "NOTE[reset]" },
}
)";

class ActionAnimTest : public recipekit::AnimTest {
protected:
    ActionAnimTest() { homkit::ReadRows<hom::MinigameActionAnimData>(kActionAnims); }

    actionkit::Kit kit;
};

TEST_F(ActionAnimTest, OwnEntryDefaultEntryAndAnswers)
{
    // Two dial rows have no Item, and reading the table in the constructor is enough to log this,
    // before an animation exists. The first such row stays the default: the cog below notes
    // "default correct", not "second default".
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
    // The event is written as the second argument, so it has already run when the body reads the
    // notes.
    const auto check = [&](const Case& c, bool answer) {
        EXPECT_EQ(answer, c.answer) << c.what;
        EXPECT_EQ(Notes(), c.notes) << c.what;
    };
    // The knob's own row has only OnWrong. A piece with its own row does not fall back to the
    // default row for a text that row lacks, so nothing runs, and BlockAnim gives no true answer
    // either.
    check({"own entry without the text", false, {}}, anim->OnCorrect(knob, 0));
    // BlockAnim makes the answer true once a text has run. The default row has no BlockAnim, so
    // the cog's events below run their text and still answer false.
    check({"own entry", true, {"knob wrong@hall:knob"}}, anim->OnWrong(knob, 0));
    check({"default entry", false, {"default correct@hall:cog"}}, anim->OnCorrect(cog, 0));
    check({"no piece", false, {"default correct@hall"}}, anim->OnCorrect(nullptr, 0));
    // Both pieces fall to the default row, and its RunOnce lets the swap text run for the first
    // piece only.
    check({"swap of two default pieces runs once", false, {"swap@hall:cog"}},
          anim->OnSwap(cog, Piece("cog2"), false, false, {}, {}, 0, 0));
    // The condition asks for an item that the test never makes, so the row's text is held back and
    // its BlockAnim does not count.
    check({"a false condition", false, {}}, anim->OnCorrect(shut, 0));
    anim->OnDeselect(cog, 0);
    EXPECT_EQ(Notes(), Lines{"reset@hall:cog"});

    // The key in brackets picks the rows of that name in place of the minigame's own "dial" rows.
    auto other = Make("actionanim[other]");
    other->OnCorrect(knob, 0);
    other->OnCorrect(cog, 0);
    EXPECT_EQ(Notes(), Lines{"other@hall:knob"}) << "a set without a default ignores other pieces";
    EXPECT_TRUE(Make("actionanim[nothing]")->finished);
}

// An event of one piece runs its text on the piece; an event of two runs
// it for the second as well, the room's actions when there is none.
TEST_F(ActionAnimTest, EachEventRunsItsOwnTextOnItsPieces)
{
    auto* bolt = Piece("bolt");
    auto anim = Make("actionanim[every]");
    const math::Vec2 at{0.5f, 0.5f};
    struct Case {
        const char* text;
        // The second piece is passed as null in these events, so a second note without a piece is
        // expected.
        bool twoPieces;
        std::function<void()> event;
    };
    // Some events use a column of another name: OnMove runs OnMoveTo, OnLink runs OnConnect,
    // OnUnlink runs OnDisconnect and OnDeselect runs OnReset. Both kinds of swap share OnSwap. The
    // row has no RunOnce, so the events of two pieces note twice.
    const Case cases[] = {
        {"start", false, [&] { anim->OnStart(bolt, false, 0); }},
        {"end", false, [&] { anim->OnEnd(bolt, false, 0); }},
        {"reveal", false, [&] { anim->OnReveal(bolt, 0); }},
        {"remove", false, [&] { anim->OnRemove(bolt, 0); }},
        {"move", true, [&] { anim->OnMove(bolt, at, nullptr, nullptr); }},
        {"correct", false, [&] { anim->OnCorrect(bolt, 0); }},
        {"wrong", false, [&] { anim->OnWrong(bolt, 0); }},
        {"swap", true, [&] { anim->OnSwap(bolt, nullptr, false, false, at, at, 0, 0); }},
        {"swap", true, [&] { anim->OnSwapAtWaypoints(bolt, nullptr, false, false, nullptr, nullptr, at, at, 0, 0); }},
        {"change", false, [&] { anim->OnChange(bolt, "bolt_b.png", 0, 0); }},
        {"toggle", false, [&] { anim->OnToggle(bolt, "bolt_b.png", true, 0, 0); }},
        {"rotate", false, [&] { anim->OnRotate(bolt, 0.0f, 90.0f, 0, 0, 0, 0); }},
        {"connect", true, [&] { anim->OnLink(bolt, nullptr); }},
        {"disconnect", true, [&] { anim->OnUnlink(bolt, nullptr); }},
        {"reset", false, [&] { anim->OnDeselect(bolt, 0); }},
    };
    for (const Case& c : cases) {
        c.event();
        // For "swap" this gives "swap@hall:bolt" and then "swap@hall"; for "start" just
        // "start@hall:bolt". The order matters, as the first piece comes before the second.
        Lines expected{std::string(c.text) + "@hall:bolt"};
        if (c.twoPieces)
            expected.push_back(std::string(c.text) + "@hall");
        EXPECT_EQ(Notes(), expected) << c.text;
    }
}

TEST_F(ActionAnimTest, BlockingEntriesHoldTheirPieceOrTheMinigame)
{
    auto* gate = Piece("gate");
    auto* latch = Piece("latch");
    auto anim = Make("actionanim");
    EXPECT_TRUE(anim->OnCorrect(gate, 0));
    // BlockItem alone does not turn the answer true; the gate's true comes from its BlockAnim.
    EXPECT_FALSE(anim->OnCorrect(latch, 0));
    EXPECT_TRUE(anim->IsBusy());
    EXPECT_FALSE(anim->IsAnimatingItem(gate, 0)) << "BlockGame holds the minigame, not the piece";
    EXPECT_TRUE(anim->IsAnimatingItem(latch, 0));
    anim->Tick(0.1f);
    EXPECT_TRUE(anim->IsBusy()) << "while the action runs";
    // Both timed actions are ended by hand, and the next Tick leaves neither the minigame nor the
    // latch held.
    gate->FinishAllActions();
    latch->FinishAllActions();
    anim->Tick(0.1f);
    EXPECT_FALSE(anim->IsBusy());
    EXPECT_FALSE(anim->IsAnimatingItem(latch, 0));
    anim->OnCorrect(gate, 0);
    // The gate's new action has not been finished by the test at this point, so the hold is
    // dropped by Stop and not by the action's end.
    anim->Stop();
    EXPECT_FALSE(anim->IsBusy()) << "Stop clears the count at once";
    gate->FinishAllActions();
}

} // namespace
