// The indicator animation: indicator items hidden at start and faded in
// while pieces of their item set count as in place or a piece stands on
// one of their waypoints, one fade at a time, holding the minigame or the
// pieces while they fade.
#include <gtest/gtest.h>

#include <string>

#include "hom/actions/core/hom_action.h"
#include "hom/minigames/itemanim/recipes/hom_minigame_indicatoranim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/itemanim/indicator_anim_data.h"
#include "tests/hom/minigames/itemanim/recipes/recipes_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using recipekit::Lines;

// Drives the indicators through events, piece positions and ticks, and notes each fade that is
// started. The real fades are replaced by ones that stay running until the test ends them, so the
// waiting and the holding in between can be checked. The minigame's name picks the rows: "dial"
// for events and distance, "near" for covering, "quick" for durations and BlockAll. A test must
// end a fade and set the item's visibility before it can expect the opposite fade.
constexpr const char* kIndicators = R"(
IndicatorAnim = {
  { Name = "dial", Item = "lamp", ItemSet = "red|blue", WaypointSet = "slot", BlockItems = true },
  { Name = "dial", Item = "bulb", ItemSet = "green,late", ShowDuration = 9 },
  { Name = "dial", Item = "absent" },
  { Name = "quick", Item = "lamp", ShowDuration = 0.5, HideDuration = -2, BlockAll = true },
  { Name = "near", Item = "lamp", WaypointSet = "slot", ProximityOnly = true },
  { Name = "bare" },
}
)";

// A fade that notes its kind, its seconds as the action reads them and its
// item, and runs until the test finishes it.
class FadeNote : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    // Notes the start and does nothing more: the item's visibility is untouched and the action
    // goes on. Var1 is noted as the action holds it, "1.00", without the blank that FadeAction
    // writes before the number.
    void Execute() override { actionkit::notes->push_back(row->Action + "[" + row->Var1 + "]:" + item->name); }
};

class IndicatorAnimTest : public recipekit::AnimTest {
protected:
    IndicatorAnimTest()
    {
        homkit::ReadRows<hom::IndicatorAnimData>(kIndicators);
        // Takes the two fade names over in the shared factory, so the animation's own action texts
        // create FadeNote objects.
        for (const char* fade : {"show_item", "hide_item"})
            hom::HOMActionFactory::Get().RegisterAction(fade, &actionkit::Make<FadeNote>, true);
        lamp = Piece("lamp");
        bulb = Piece("bulb");
        red = Piece("red", 0.5f, 0.5f);
        red->SetActive(true); // a piece the player can click, so its hit test answers
        green = Piece("green");
        auto* slot = new hom::WaypointInfo(&layout);
        // The slot is a point, not a corner: a 0.1 piece is centred on it when its corner is at
        // (0.25, 0.25).
        slot->Pos = {0.3f, 0.3f};
        slot->SetTag("slot");
        layout.AddWaypoint(slot);
        game.layout = &layout;
    }
    ~IndicatorAnimTest() override
    {
        // Fades still running at the end of a test are finished here, as a FadeNote does not end
        // by itself.
        for (hom::HOMItem* item : room.items)
            item->FinishAllActions();
        for (const char* fade : {"show_item", "hide_item"})
            hom::HOMActionFactory::Get().RegisterAction(fade, nullptr, true);
        // The layout belongs to this fixture and is destroyed before the base's game, which must
        // not keep a pointer to it.
        game.layout = nullptr;
    }
    // The fade ends with the item shown or hidden.
    static void EndFade(hom::HOMItem* item, bool shown)
    {
        // Finishing a FadeNote leaves the item as it was, so the result of a real fade is set by
        // hand. The next refresh then finds the item shown or hidden.
        item->FinishAllActions();
        item->SetVisible(shown);
    }

    hom::HOMLayout layout{nullptr, false};
    itemkit::TestItem* lamp;
    itemkit::TestItem* bulb;
    itemkit::TestItem* red;
    itemkit::TestItem* green;
};

TEST_F(IndicatorAnimTest, IndicatorsFadeInAndOutWithTheirPieces)
{
    auto anim = Make("indicatoranim");
    EXPECT_FALSE(lamp->Visible) << "hidden at start";
    EXPECT_TRUE(log.Contains("Could not find item 'absent' for indicator anim 'dial' !!"));
    anim->Tick(0.0f);
    EXPECT_EQ(Notes(), Lines{}) << "the first refresh waits for a frame with time";
    anim->Tick(0.1f);
    EXPECT_TRUE(log.Contains("Could not find item 'late' for indicator anim 'dial' !!"));
    anim->OnCorrect(red, 0);
    // A tick without time is enough here, because only the first refresh has to wait for one with
    // time.
    anim->Tick(0.0f);
    EXPECT_EQ(Notes(), Lines{"show_item[1.00]:lamp"}) << "the default second";
    EXPECT_TRUE(anim->IsAnimatingItem(red, 0)) << "BlockItems holds the piece while its indicator fades";
    // Green belongs to the bulb's item set, and the bulb is not fading.
    EXPECT_FALSE(anim->IsAnimatingItem(green, 0));
    EXPECT_FALSE(anim->IsBusy());
    // Red no longer counts while the lamp's show is still running, so the wish to hide has to
    // outlast that fade.
    anim->OnWrong(red, 0);
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{}) << "the hide waits for the show to end";
    EndFade(lamp, true);
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"hide_item[1.00]:lamp"});
    EndFade(lamp, false);
    anim->OnCorrect(green, 0);
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"show_item[1.00]:bulb"});
    // The bulb's row asks for 9 seconds, yet its show took 1.00: the durations come from the first
    // dial row, which sets none. The number is padded to five places, hence the blank.
    EXPECT_EQ(static_cast<hom::HOMMinigameIndicatorAnim&>(*anim).FadeAction(true), "show_item[ 1.00]")
        << "the default second; a later row's duration is ignored";
}

TEST_F(IndicatorAnimTest, APieceOnAWaypointTurnsItsIndicatorOn)
{
    struct Case {
        const char* what;
        const char* minigame;
        math::Vec2 corner;
        bool on;
    };
    // The waypoint centres a 0.1 piece at (0.25, 0.25).
    for (const Case& c : {Case{"exactly there", "dial", {0.25f, 0.25f}, true},
                          Case{"0.0009 squared away", "dial", {0.28f, 0.25f}, true},
                          Case{"0.0016 squared away", "dial", {0.29f, 0.25f}, false},
                          Case{"proximity: the piece covers the point", "near", {0.22f, 0.28f}, true},
                          Case{"proximity: it does not", "near", {0.31f, 0.25f}, false}}) {
        // Picks the rule to be tested: the "dial" row goes by distance, the "near" row by whether
        // the piece covers the point. A corner at (0.22, 0.28) spans 0.22 to 0.32 and 0.28 to
        // 0.38, which holds (0.3, 0.3), though it is 0.0018 squared away and would fail by
        // distance.
        info.Name = c.minigame;
        // The lamp starts each case shown and is hidden again when the animation is made. If it
        // were not, the cases that expect no note would get a hide.
        lamp->SetVisible(true);
        red->SetPos(c.corner, true);
        game.states = {{red, hom::HOMMinigameBase::kItemClickable}};
        auto anim = Make("indicatoranim");
        anim->Tick(0.1f);
        // A second tick starts no second fade, since the first FadeNote is still running.
        anim->Tick(0.1f);
        EXPECT_EQ(Notes(), c.on ? Lines{"show_item[1.00]:lamp"} : Lines{}) << c.what;
        // Ends the fade of this case, so that the next one starts with an idle lamp.
        lamp->FinishAllActions();
    }
}

TEST_F(IndicatorAnimTest, DurationsAndBlockAll)
{
    info.Name = "quick";
    auto anim = Make("indicatoranim");
    auto& indicators = static_cast<hom::HOMMinigameIndicatorAnim&>(*anim);
    EXPECT_EQ(indicators.FadeAction(true), "show_item[ 0.50]");
    // The row's HideDuration of -2 is not used; a duration below zero gives the default second.
    EXPECT_EQ(indicators.FadeAction(false), "hide_item[ 1.00]");
    // Making the animation hid the lamp, so it is shown again to give the refresh something to
    // hide.
    lamp->SetVisible(true);
    anim->Tick(0.1f);
    EXPECT_EQ(Notes(), Lines{"hide_item[1.00]:lamp"}) << "nothing wants it shown";
    EXPECT_TRUE(anim->IsBusy()) << "BlockAll holds the minigame while it fades";
    // Green is in no item set of this row, but BlockAll holds it like any other piece.
    EXPECT_TRUE(anim->IsAnimatingItem(green, 0));
    EndFade(lamp, false);
    // No tick lies between the end of the fade and this check, so the hold ends with the fade
    // itself.
    EXPECT_FALSE(anim->IsBusy());
}

TEST_F(IndicatorAnimTest, AnEntryWithoutIndicatorsFinishes)
{
    // "bare" has a row that names no indicator, "nothing" has no row at all; both finish at once.
    // The log calls the second one 'unknown', not by the minigame's name.
    for (const char* name : {"bare", "nothing"}) {
        info.Name = name;
        EXPECT_TRUE(Make("indicatoranim")->finished) << name;
    }
    EXPECT_TRUE(log.Contains("Indicator anim data for minigame 'bare' does not exist!!"));
    EXPECT_TRUE(log.Contains("Indicator anim data for minigame 'unknown' does not exist!!"));
}

} // namespace
