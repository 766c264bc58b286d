// The jigsaw base on a 2 x 2 picture: the placement tolerance, drags
// through the program's drag session, the click that turns a piece back,
// the drag return, decoys, the initial placement, snap places, the
// scatter, reopening a half-solved jigsaw, hints and the skip.
#include <algorithm>
#include <cmath>
#include <set>

#include "hom/minigames/hom_minigame_automators.h"
#include "tests/hom/minigames/kinds/jigsaw/jigsaw_kit.h"

namespace {

using jigsawkit::JigsawTest;

// A jigsaw that writes down its reports.
class ReportingJigsaw : public hom::HOMMinigameJigsaw {
public:
    using HOMMinigameJigsaw::HOMMinigameJigsaw;
    // The report is written before the base runs, so a report the base sets off in turn lands
    // after this one in the list.
    void OnItemCorrectDefault(hom::HOMItem* item, bool playSound) override
    {
        reports.push_back("correct " + item->name);
        HOMMinigameJigsaw::OnItemCorrectDefault(item, playSound);
    }
    // The base's answer is handed back unchanged, so the recording does not alter how the game
    // treats a wrong move.
    int32_t OnItemWrong(hom::HOMItem* item) override
    {
        reports.push_back("wrong " + item->name);
        return HOMMinigameJigsaw::OnItemWrong(item);
    }
    // Entries are "correct " or "wrong " plus the item's name, in call order. Tests compare the
    // whole list, so a repeated or extra report fails them just as a missing one does.
    std::vector<std::string> reports;
};

// The object comes back as a bare pointer from new, so whoever asks for it has to take ownership.
hom::HOMMinigameBase* MakeReporting(hom::HOMRoom* room) { return new ReportingJigsaw(room); }

class JigsawBase : public JigsawTest {
protected:
    // Googletest builds a new fixture for every test, so the name is registered before each test
    // body runs and OpenReporting can rely on it.
    JigsawBase() { hom::HOMMinigameFactory::Instance().Register("test_jigsaw", &MakeReporting, true); }

    // An extra passed by the caller replaces the default as a whole, so it has to name the Layout
    // again if the test needs one.
    std::unique_ptr<ReportingJigsaw> OpenReporting(const std::string& list, const std::string& parameters,
                                                   const std::string& extra = ", Layout = 'board'")
    {
        return Open<ReportingJigsaw>("test_jigsaw", list, parameters, extra);
    }
};

TEST_F(JigsawBase, TheFactoryMakesTheJigsawOfFamilySixAndItScattersItsPiecesOverTheLayout)
{
    auto game = Open("jigsaw", "pieces", "");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->familyCode, 6);
    ASSERT_EQ(game->pieces.size(), 4u);
    // UIDs of the waypoints already matched to a piece. A second insert of the same UID returns
    // false in its second member, which is how two pieces on one waypoint show up.
    std::set<int32_t> used;
    for (hom::JigsawPiece* piece : game->pieces) {
        SCOPED_TRACE(piece->item->name);
        EXPECT_FALSE(piece->correct);
        EXPECT_TRUE(Near(piece->targetPos, piece->item->homePos));
        EXPECT_TRUE(Near(piece->startPos, piece->item->pos)) << "the scatter place is the start";
        hom::WaypointInfo* under = nullptr;
        // The test works backwards from the position: for every waypoint it computes the top-left
        // corner this piece would have when centred there, and looks for the one that agrees with
        // where the piece lies.
        for (uint32_t at = 0; at < game->layout->waypoints.Count(); ++at) {
            hom::WaypointInfo* waypoint = game->layout->waypoints[at];
            if (Near(hom::GetAlignedTopLeft(0, waypoint->GetPos(), piece->item->size), piece->item->pos))
                under = waypoint;
        }
        ASSERT_NE(under, nullptr) << "centred on a waypoint";
        EXPECT_TRUE(used.insert(under->UID).second) << "each waypoint takes one piece";
        EXPECT_TRUE(piece->item->Active);
    }
    EXPECT_EQ(log.Count("No valid waypoints"), 0) << log.All();
}

TEST_F(JigsawBase, ADropCountsOnlyStrictlyInsideTheToleranceInDisplayPixels)
{
    struct Case {
        const char* parameters;
        float dx, dy;
        bool correct;
    };
    // With no parameter the limit is 10 pixels, and exactly 10 already fails. The axes are judged
    // separately: 9 across and 9 down is about 12.7 pixels in a straight line, yet it counts.
    // SnapSensitivity[2] doubles the limit, so 19 passes and 20 fails, while SnapSensitivity[0]
    // gives the same results as no parameter.
    const Case cases[] = {
        {"", 10.0f, 0.0f, false}, {"", 0.0f, 10.0f, false}, {"", -10.0f, 0.0f, false},
        {"", 9.0f, 0.0f, true},   {"", 0.0f, -9.0f, true},  {"", 9.0f, 9.0f, true},
        {"SnapSensitivity[2]", 19.0f, 0.0f, true}, {"SnapSensitivity[2]", 0.0f, 20.0f, false},
        {"SnapSensitivity[0]", 9.0f, 0.0f, true},  {"SnapSensitivity[0]", 10.0f, 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameters) + " " + std::to_string(c.dx) + "," + std::to_string(c.dy));
        auto game = Open("jigsaw", "pieces", c.parameters);
        ASSERT_NE(game, nullptr);
        hom::JigsawPiece* piece = Record(*game, 1);
        // Home at the origin keeps the distance exactly the pixels asked for.
        piece->targetPos = {0.0f, 0.0f};
        piece->item->SetPos(Pixels(c.dx, c.dy), false);
        game->DropPiece(piece, 0);
        // No frame runs between the drop and these checks, so DropPiece itself must set the
        // verdict and exactly one of the two pending flags.
        EXPECT_EQ(piece->correct, c.correct);
        EXPECT_EQ(piece->correctDropPending, c.correct);
        EXPECT_EQ(piece->wrongDropPending, !c.correct);
    }
}

TEST_F(JigsawBase, APieceDraggedHomeIsReportedLockedAndSnappedAndOneDroppedElsewhereStays)
{
    auto game = OpenReporting("pieces", "");
    ASSERT_NE(game, nullptr);
    hom::HOMItem* one = Piece(1);
    // Being 4 and 3 pixels off is inside the 10-pixel limit, so the drop counts while the piece is
    // not yet exactly home. That leaves the snap something to do.
    DragTo(*game, one, one->homePos + Pixels(4.0f, -3.0f));
    // A drop first leaves its outcome pending, so frames have to run before the lock, the snap and
    // the reports are checked.
    Settle(*game);
    hom::JigsawPiece* piece = Record(*game, 1);
    EXPECT_TRUE(piece->correct);
    EXPECT_FALSE(one->Active) << "locked";
    EXPECT_TRUE(Near(one->pos, one->homePos)) << "snapped exactly home";
    EXPECT_EQ(one->layer, game->highestLayer) << "a placed piece lies behind the loose ones";

    hom::HOMItem* two = Piece(2);
    const math::Vec2 away{0.3f, 0.3f};
    DragTo(*game, two, away);
    Settle(*game);
    EXPECT_FALSE(Record(*game, 2)->correct);
    EXPECT_TRUE(two->Active);
    EXPECT_TRUE(Near(two->pos, away)) << "no drag return asked for";
    // One report for each drop, in the order of the drops; the snap of the first piece must not
    // add a second "correct".
    EXPECT_EQ(game->reports, (std::vector<std::string>{"correct piece_1", "wrong piece_2"}));
    EXPECT_FALSE(game->AnySlotHolding());

    // A placed piece cannot be picked up again.
    int32_t flags = 0;
    // The flags are compared for equality, not tested for one bit, so a placed piece that still
    // carried the clickable flag would fail here.
    ASSERT_TRUE(game->GetItemState(one, flags));
    EXPECT_EQ(flags, hom::HOMMinigameBase::kItemDone);
}

TEST_F(JigsawBase, AClickWithoutADragTurnsThePieceOneStepBackAndLeavesItWhereItIs)
{
    struct Case {
        int32_t step;       // before the click
        bool atHome;
        int32_t after;
        const char* report;
    };
    // With four steps a click goes back by one and wraps below zero: 2 becomes 1, and 0 becomes 3,
    // shown as 270 degrees. Only the last case ends upright at home, so it alone is reported
    // correct; the first two lie away from home.
    const Case cases[] = {
        {2, false, 1, "wrong piece_1"},
        {0, false, 3, "wrong piece_1"},
        {1, true, 0, "correct piece_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The drag return is switched on deliberately: the wrong cases then show that a click
        // which turns a piece does not send it back to its scatter place.
        auto game = OpenReporting("pieces", "RotateAngles[4],EnableDragReturn");
        ASSERT_NE(game, nullptr);
        hom::JigsawPiece* piece = Record(*game, 1);
        // The step is written straight into the record, so the item's look has to be brought into
        // line by hand before the click.
        piece->currentStep = c.step;
        game->UpdatePieceLook(piece);
        const math::Vec2 at = c.atHome ? piece->targetPos : math::Vec2{0.3f, 0.3f};
        piece->item->SetPos(at, false);
        Tap(*game, piece->item);
        Settle(*game);
        EXPECT_EQ(piece->currentStep, c.after);
        // Four steps share the full circle, which makes each one 90 degrees.
        EXPECT_FLOAT_EQ(piece->item->rotation, 90.0f * static_cast<float>(c.after));
        EXPECT_TRUE(Near(piece->item->pos, at)) << "neither snapped nor returned";
        EXPECT_EQ(game->reports, std::vector<std::string>{c.report});
    }
}

TEST_F(JigsawBase, AWrongDropReturnsToTheScatterPlaceOrIntoTheNearestVolume)
{
    {
        auto game = Open("jigsaw", "pieces", "EnableDragReturn");
        ASSERT_NE(game, nullptr);
        hom::JigsawPiece* piece = Record(*game, 2);
        // Copied before anything moves, so the later comparison does not depend on what the drag
        // does to startPos.
        const math::Vec2 scatter = piece->startPos;
        // Moved once before: the return still goes to the scatter place.
        piece->item->SetPos({0.3f, 0.1f}, false);
        DragTo(*game, piece->item, {0.35f, 0.6f});
        Settle(*game);
        EXPECT_TRUE(Near(piece->item->pos, scatter));
        EXPECT_FALSE(piece->correct);
    }
    {
        auto game = Open("jigsaw", "pieces", "ConstrainDragReturn");
        ASSERT_NE(game, nullptr);
        EXPECT_TRUE(game->enableDragReturn) << "switched on by the constraint";
        hom::JigsawPiece* piece = Record(*game, 2);
        // A start just left of the upper volume (0.7 .. 0.95 across).
        piece->startPos = {0.6f, 0.1f};
        // The return aims for startPos but is held to the volumes. From 0.6 the nearest allowed x
        // is the volume's left edge, 0.7, while y is already within range and stays 0.1.
        DragTo(*game, piece->item, {0.35f, 0.6f});
        Settle(*game);
        EXPECT_NEAR(piece->item->pos.x, 0.7f, 1e-4f);
        EXPECT_NEAR(piece->item->pos.y, 0.1f, 1e-4f);
    }
}

TEST_F(JigsawBase, ADecoyIsNeverCorrectAnswersFourAloneAndDoesNotHoldUpTheWin)
{
    // Scattered on the left only, away from the homes.
    auto game = Open("jigsaw", "decoys", "ShuffleWaypoints[1]");
    ASSERT_NE(game, nullptr);
    hom::JigsawPiece* decoy = Record(*game, 4);
    ASSERT_TRUE(decoy->decoy);
    // The decoy is laid exactly on its own target, so position cannot be the reason it is refused.
    decoy->item->SetPos(decoy->targetPos, false);
    EXPECT_FALSE(game->IsPieceCorrect(decoy));
    int32_t flags = 0;
    ASSERT_TRUE(game->GetItemState(decoy->item, flags));
    // Equality again: the decoy flag must come alone, without the clickable flag that the loose
    // piece below answers with.
    EXPECT_EQ(flags, hom::HOMMinigameJigsaw::kItemDecoy);
    flags = 0;
    ASSERT_TRUE(game->GetItemState(Piece(1), flags));
    EXPECT_EQ(flags, hom::HOMMinigameBase::kItemClickable);
    // A null item is answered with false, not with flags.
    EXPECT_FALSE(game->GetItemState(nullptr, flags));

    // Pieces 1 to 3 are the real ones; piece 4, the decoy, is left loose while the game is
    // expected to finish.
    for (int32_t n = 1; n <= 3; ++n)
        DragTo(*game, Piece(n), Piece(n)->homePos);
    Settle(*game);
    // Either sign of the win is accepted, since the game may have gone on from the completed round
    // to done by the time it is asked.
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; })) << "solved with the decoy loose";
}

TEST_F(JigsawBase, InitialPlacementPlacesAllButItemCAndWarnsOfABadCount)
{
    struct Case {
        int32_t itemC;
        int32_t placed;
        bool warned;
    };
    // ItemC is the number of pieces left loose, and with four pieces it must lie between 1 and 4.
    // A value of 1 places 4 - 1 = 3 pieces, and 4 places none without complaint. Both 0 and 5 are
    // out of range: nothing is placed and the warning is logged.
    for (const Case& c : {Case{4, 0, false}, Case{0, 0, true}, Case{5, 0, true}, Case{1, 3, false}}) {
        SCOPED_TRACE(c.itemC);
        // The log is shared by all cases in the loop, so it is emptied first; otherwise the
        // warning of one case would be counted in the next.
        log.Clear();
        auto game = Open("jigsaw", "pieces", "InitialPlacementEnabled",
                         ", Layout = 'board', ItemC = " + std::to_string(c.itemC));
        ASSERT_NE(game, nullptr);
        int32_t placed = 0;
        for (hom::JigsawPiece* piece : game->pieces)
            if (piece->correct) {
                ++placed;
                EXPECT_TRUE(Near(piece->item->pos, piece->targetPos));
                EXPECT_FALSE(piece->item->Active);
            }
        EXPECT_EQ(placed, c.placed);
        EXPECT_EQ(log.Count("Warning! Minigame uses InitialPlacementEnabled but ItemC value " +
                            std::to_string(c.itemC) + " is incorrect!!!"),
                  c.warned ? 1 : 0)
            << log.All();
    }
}

TEST_F(JigsawBase, TurnStepsAndSnapSensitivityAboveTheirBoundsAreKeptToThemWithALoggedLine)
{
    struct Case {
        const char* parameters;
        int32_t rotateAngles;
        float snapSensitivity;
        const char* logged; // null: nothing kept
    };
    // A value equal to the bound passes without a log line; only a larger one is cut and logged.
    // The parameter a case does not give keeps its default, -1 for rotateAngles and 1 for
    // snapSensitivity.
    const Case cases[] = {
        {"RotateAngles[100000]", 360, 1.0f, "RotateAngles 100000 kept to 360"},
        {"RotateAngles[360]", 360, 1.0f, nullptr},
        {"SnapSensitivity[1000]", -1, 100.0f, "SnapSensitivity 1000.000000 kept to 100.000000"},
        {"SnapSensitivity[100]", -1, 100.0f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        log.Clear();
        auto game = Open("jigsaw", "pieces", c.parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->rotateAngles, c.rotateAngles);
        EXPECT_EQ(game->snapSensitivity, c.snapSensitivity);
        // The first count takes in any line about a kept value and the check after it names the
        // expected one, so together they demand that line and no other.
        EXPECT_EQ(log.Count(" kept to ", util::MSG_BADDATA), c.logged ? 1 : 0) << log.All();
        if (c.logged)
            EXPECT_EQ(log.Count(c.logged, util::MSG_BADDATA), 1) << log.All();
    }
}

TEST_F(JigsawBase, SnapPlacesNeedAScatterTypeOfTheirOwnAndPullADroppedPieceHome)
{
    struct Case {
        const char* parameters;
        bool kept;
    };
    // Leaving ShuffleWaypoints out clashes just as naming the same type does. Only a scatter type
    // that is named and different keeps the snap places; otherwise snapType falls to 0 and the
    // list stays empty.
    for (const Case& c : {Case{"SnapWaypoints[3]", false}, Case{"SnapWaypoints[3],ShuffleWaypoints[3]", false},
                          Case{"SnapWaypoints[3],ShuffleWaypoints[1]", true}}) {
        SCOPED_TRACE(c.parameters);
        log.Clear();
        auto game = OpenReporting("pieces", c.parameters);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(log.Count("SnapWaypoints must not be the same as ShuffleWaypoints!!"), c.kept ? 0 : 1);
        EXPECT_EQ(game->snapType, c.kept ? 3 : 0);
        ASSERT_EQ(game->snapWaypoints.size(), c.kept ? 1u : 0u);
        // Dropped 30 pixels off home, over the snap place in its middle; the
        // hit test goes by where the piece was last drawn.
        hom::JigsawPiece* piece = Record(*game, 4);
        // At 30 and 20 pixels off, the drop is outside the 10-pixel limit and wrong in itself, so
        // a piece that ends up correct got there through the snap place.
        piece->item->SetPos(piece->targetPos + Pixels(30.0f, 20.0f), false);
        piece->item->PreRender({0.0f, 0.0f}, 1.0f);
        game->DropPiece(piece, 0);
        Settle(*game);
        EXPECT_EQ(piece->correct, c.kept);
        if (c.kept) {
            // The order matters: the drop is first reported wrong, and "correct" follows once the
            // snap place has taken the piece home.
            EXPECT_EQ(game->reports, (std::vector<std::string>{"wrong piece_4", "correct piece_4"}));
        }
    }
}

TEST_F(JigsawBase, ScatterHonoursTheWaypointUidAndTypeAndFallsBackToRandomPlaces)
{
    auto game = Open("jigsaw", "placed", "");
    ASSERT_NE(game, nullptr);
    // Gives the top-left corner an item has when centred on the waypoint of that UID, the form in
    // which item positions are stored. The UID must exist in the layout, as the result of the
    // lookup is used unchecked.
    const auto placeOf = [&](int32_t uid, const hom::HOMItem* item) {
        return hom::GetAlignedTopLeft(0, game->layout->FindWaypointByUID(uid)->GetPos(), item->size);
    };
    EXPECT_TRUE(Near(Piece(1)->pos, placeOf(5, Piece(1)))) << "Waypoint[5]";
    EXPECT_TRUE(Near(Piece(2)->pos, placeOf(6, Piece(2)))) << "WaypointType[3]: the only waypoint of Type 2";
    std::set<int32_t> rest;
    // Waypoints 5 and 6 are taken by the first two pieces, so the search covers 1 to 4. The set
    // reaches two entries only if both pieces are found there on different waypoints.
    for (int32_t n : {3, 4})
        for (int32_t uid = 1; uid <= 4; ++uid)
            if (Near(Piece(n)->pos, placeOf(uid, Piece(n))))
                rest.insert(uid);
    EXPECT_EQ(rest.size(), 2u) << "an unknown type or UID takes a free place at random";
}

TEST_F(JigsawBase, WithoutALayoutThePiecesStayHomeButMustBeDroppedToCount)
{
    // The empty last argument drops the default Layout, so there is nothing to scatter over.
    auto game = Open("jigsaw", "pieces", "", "");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(log.Count("Can't randomize jigsaw pieces if there is no valid layout!"), 1);
    for (hom::JigsawPiece* piece : game->pieces) {
        EXPECT_TRUE(Near(piece->item->pos, piece->targetPos));
        EXPECT_FALSE(piece->correct);
    }
    // All pieces lie on their targets here, so a completion check that went by position alone
    // would end the round at once.
    EXPECT_FALSE(game->IsRoundComplete());
}

TEST_F(JigsawBase, AHalfSolvedJigsawReopensAsItWasLeftUnlessAlwaysReshuffle)
{
    for (const char* parameters : {"", "AlwaysReshuffle"}) {
        SCOPED_TRACE(parameters);
        auto first = Open("jigsaw", "pieces", parameters);
        ASSERT_NE(first, nullptr);
        DragTo(*first, Piece(1), Piece(1)->homePos);
        Settle(*first);
        ASSERT_TRUE(Record(*first, 1)->correct);
        // Positions are noted before closing, because the items outlive the game and the second
        // opening may move them.
        std::vector<math::Vec2> left;
        for (hom::HOMItem* item : pieces)
            left.push_back(item->pos);
        first->Close();
        first.reset();

        auto again = Open("jigsaw", "pieces", parameters);
        ASSERT_NE(again, nullptr);
        const bool kept = std::string(parameters).empty();
        EXPECT_EQ(Record(*again, 1)->correct, kept);
        EXPECT_EQ(Piece(1)->Active, !kept);
        // Piece 1 was checked above, so the loop starts at the second. With AlwaysReshuffle every
        // remaining piece must lie somewhere other than where it was left; an equal place counts
        // as a failure.
        for (size_t i = 1; i < pieces.size(); ++i)
            EXPECT_EQ(Near(pieces[i]->pos, left[i]), kept) << pieces[i]->name;
        again->Close();
        again.reset();
        // The same items serve the next parameter, so they go back home to give it the same start.
        for (hom::HOMItem* item : pieces)
            item->SetPos(item->homePos, false);
    }
}

TEST_F(JigsawBase, AHintSlidesOnePieceHomeInItsSquaredDistanceAndTheSkipSlidesTheRestInOneAutomator)
{
    auto game = OpenReporting("pieces", "");
    ASSERT_NE(game, nullptr);
    // ShowHint answers 2 when it starts a hint and 0 when no piece is left for one, as the end of
    // this test shows.
    EXPECT_EQ(game->ShowHint(0), 2);
    ASSERT_NE(game->hintPiece, nullptr);
    hom::JigsawPiece* hinted = game->hintPiece;
    // Measured before the first frame, because the slide itself shortens the distance.
    const math::Vec2 way = hinted->targetPos - hinted->item->pos;
    // The time in seconds is the squared distance, held to at most 3. A way of 0.3 across and 0.4
    // down gives 0.09 + 0.16 = 0.25 seconds.
    const float seconds = std::min(way.x * way.x + way.y * way.y, 3.0f);
    int32_t frames = 0;
    // The pointer is parked in the corner while the slide runs, and the frame limit ends the loop
    // if the automator never finishes.
    while (!game->automators.empty() && frames < 1000) {
        Frame(*game, {0.99f, 0.99f});
        ++frames;
    }
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, seconds, 3.0f * kFrame);
    Settle(*game);
    EXPECT_TRUE(hinted->correct);
    EXPECT_TRUE(Near(hinted->item->pos, hinted->targetPos));
    EXPECT_EQ(game->reports, std::vector<std::string>{"correct " + hinted->item->name});

    game->Complete();
    // The three remaining pieces share one automator instead of getting one each.
    ASSERT_EQ(game->automators.size(), 1u);
    auto* slide = dynamic_cast<hom::HOMMinigameAutomateJigsaw*>(game->automators.front());
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->pieces.size(), 3u);
    Settle(*game);
    for (hom::JigsawPiece* piece : game->pieces) {
        EXPECT_TRUE(piece->correct);
        EXPECT_TRUE(Near(piece->item->pos, piece->targetPos));
    }
    EXPECT_TRUE(FramesUntil(*game, [&] { return game->IsRoundComplete() || game->done; }));
    EXPECT_EQ(game->ShowHint(0), 0) << "nothing left to hint";
}

TEST_F(JigsawBase, APlacedPieceShowsItsCorrectImageAndIsNoLongerDimmed)
{
    auto game = Open("jigsaw", "sprites", "CustomCorrectSprite,DarkenIncorrect");
    ASSERT_NE(game, nullptr);
    // piece_2 has no second image to change to, which is logged once and does not keep the game
    // from opening.
    EXPECT_EQ(log.Count("Warning! Minigame uses CustomCorrectSprite but item piece_2 has empty CustomData!!!"), 1);
    hom::HOMItem* one = Piece(1);
    EXPECT_EQ(one->image, "piece_1");
    // Half brightness marks a piece that is not placed; at the end of the test only the placed one
    // is back at 1.
    EXPECT_FLOAT_EQ(one->colour.x, 0.5f);
    DragTo(*game, one, one->homePos);
    Settle(*game);
    ASSERT_TRUE(Record(*game, 1)->correct);
    EXPECT_EQ(one->image, "piece_1_ok");
    EXPECT_FLOAT_EQ(one->colour.x, 1.0f);
    EXPECT_FLOAT_EQ(Piece(2)->colour.x, 0.5f);
}

TEST_F(JigsawBase, AHintEndingWhileThePlayerHoldsAnotherPieceLeavesThatPieceInHand)
{
    auto game = Open("jigsaw", "pieces", "");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->ShowHint(0), 2);
    hom::JigsawPiece* hinted = game->hintPiece;
    // The hint chooses its own piece, so the one to carry is picked afterwards and must be a
    // different one.
    hom::JigsawPiece* other = hinted == Record(*game, 1) ? Record(*game, 2) : Record(*game, 1);
    const math::Vec2 from = CentreOf(other->item);
    // The button is up for one frame and then down, so the game sees a fresh press; the small move
    // that follows turns it into a drag.
    Frame(*game, from, Up);
    Frame(*game, from, Down);
    Frame(*game, from + math::Vec2{0.02f, 0.02f});
    ASSERT_EQ(game->slots[0].held, other);
    for (int32_t frame = 0; frame < 400 && !game->automators.empty(); ++frame)
        Frame(*game, from + math::Vec2{0.02f, 0.02f});
    // The loop can also end at its frame limit, so this makes sure the hint really finished while
    // the piece was in hand.
    ASSERT_TRUE(game->automators.empty());
    EXPECT_EQ(game->slots[0].held, other) << "still carried";
    EXPECT_FALSE(other->wrongDropPending) << "not dropped by the hint";
    Settle(*game);
    EXPECT_TRUE(hinted->correct);
}

TEST_F(JigsawBase, ClosingWhileAPieceIsHeldLeavesNothingGlowing)
{
    auto game = Open("jigsaw", "pieces", "");
    ASSERT_NE(game, nullptr);
    hom::HOMItem* one = Piece(1);
    const math::Vec2 from = CentreOf(one);
    Frame(*game, from, Up);
    Frame(*game, from, Down);
    Frame(*game, from + math::Vec2{0.05f, 0.05f});
    Frame(*game, from + math::Vec2{0.1f, 0.1f});
    // Without a piece in hand the checks after Close would pass without testing anything.
    ASSERT_TRUE(game->AnySlotHolding());
    EXPECT_FALSE(game->IsIdle());
    EXPECT_FALSE(game->IsRoundComplete());
    game->Close();
    // Every piece is checked, not just the held one, since a glow could also be left on a piece
    // the drag passed over.
    for (hom::HOMItem* item : pieces)
        EXPECT_FALSE(item->glowForced) << item->name;
}

} // namespace
