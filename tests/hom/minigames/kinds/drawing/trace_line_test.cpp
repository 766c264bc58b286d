// The trace line through the program's path: segments from the item list,
// targets sampled from each segment's layout, strokes drawn by pointer
// frames, the parts, stroke limits and closing test, the pause between
// segments, winning by command and the one-number save record.
#include "tests/hom/minigames/kinds/drawing/drawing_kit.h"

namespace {

using drawkit::DrawTest;
using drawkit::Px;
using hom::HOMMinigameTraceLine;

class TraceLineTest : public DrawTest {
protected:
    TraceLineTest()
    {
        // A line of 100 targets from x = 100 (796 pixels: 99 spacings of 8
        // and a half, so 99 spacings of 8.04), a square of four 200-pixel
        // sides, and a short path.
        PutLayout("line", {{1, 100, 300}, {2, 896, 300}}, {{1, 2}});
        PutLayout("square", {{1, 400, 200}, {2, 600, 200}, {3, 600, 400}, {4, 400, 400}},
                  {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
        PutLayout("dash", {{1, 300, 600}, {2, 400, 600}}, {}, {{1, 2}});
        ReadLists(R"(
  { Name = "one", Item = "shape_a", CustomData = "line" },
  { Name = "square", Item = "shape_a", CustomData = "square" },
  { Name = "three", Item = "shape_a", CustomData = "dash" },
  { Name = "three", Item = "shape_b", CustomData = "line" },
  { Name = "three", Item = "shape_c", CustomData = "dash" },
  { Name = "broken", Item = "shape_a" },
  { Name = "broken", Item = "no_such_item", CustomData = "line" },
  { Name = "broken", Item = "shape_b", CustomData = "line" },
)");
        for (const char* name : {"shape_a", "shape_b", "shape_c"})
            AddPiece(name, 1200, 600, 40);
    }

    std::unique_ptr<HOMMinigameTraceLine> Trace(const std::string& list, const std::string& parameters)
    {
        return Open<HOMMinigameTraceLine>("traceline", parameters, ", ItemList = '" + list + "'");
    }
    static int32_t Hits(const HOMMinigameTraceLine& game)
    {
        int32_t n = 0;
        for (const auto& t : game.targets)
            n += t.hit;
        return n;
    }

    drawkit::SaveLinks saveLinks;
};

TEST_F(TraceLineTest, TargetsComeFromLinksOrPathsAndBadEntriesAreLeftOut)
{
    auto line = Trace("one", "");
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(line->targets.size(), 100u);
    EXPECT_NEAR(line->targets[0].x, Px(100, 300).x, 1e-6f);
    EXPECT_NEAR(line->targets[99].x, Px(896, 300).x, 1e-6f);
    EXPECT_NEAR(line->targets[1].x - line->targets[0].x, 796.0f / 99.0f / 1366.0f, 1e-5f);
    // Each row read replaces the table the games point into: one game at a time.
    line.reset();

    auto three = Trace("three", "");
    ASSERT_NE(three, nullptr);
    EXPECT_EQ(three->SegmentCount(), 3);
    EXPECT_EQ(three->segment, 0);
    EXPECT_EQ(three->GetRound(), 1);
    // A path of 100 pixels sampled every 8 pixels from its start: 13 targets.
    EXPECT_EQ(three->targets.size(), 13u);
    EXPECT_TRUE(Item("shape_b")->TempInvisible) << "only the first segment's item shows";
    EXPECT_FALSE(Item("shape_a")->TempInvisible);
    three.reset();

    auto broken = Trace("broken", "");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->SegmentCount(), 1);
    EXPECT_TRUE(log.Contains("Item shape_a requires layout in itemlist CustomData for minigame draw !!"));
    EXPECT_TRUE(log.Contains("Warning: Could not find item no_such_item in room for minigame draw !!"));
}

TEST_F(TraceLineTest, EveryPartOfTheShapeMustBeTraced)
{
    // Targets 0..99 at x = 100 + 8.04 i; a stroke covers the targets closer
    // than 16 pixels to its points. Parts of 40: 0..39, 40..79 and the last
    // 20, which count as a part because they are half of one.
    struct Case {
        const char* what;
        float from, to; // the stroke's ends in pixels
        bool complete;
    };
    const Case cases[] = {
        {"all of it", 100, 896, true},
        {"80 % overall but the last part untouched", 100, 720, false},
        {"the first 4 missed: every part still holds 75 %", 145, 896, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Trace("one", "CorrectRatio[0.75]");
        ASSERT_NE(game, nullptr);
        Stroke(*game, {{c.from, 300}, {c.to, 300}});
        EXPECT_EQ(game->finished, c.complete);
        EXPECT_FALSE(game->points.empty()) << "an incomplete drawing stays for more strokes";
        EXPECT_EQ(FramesUntil(
                      *game,
                      [&] {
                          game->IsRoundComplete();
                          return game->solved;
                      },
                      30),
                  c.complete);
    }
}

TEST_F(TraceLineTest, DrawCountFailsAtOnceWhileNoLimitWaitsForMoreStrokes)
{
    struct Case {
        const char* parameters;
        bool erased;
    };
    for (const Case& c : {Case{"DrawCount[1]", true}, Case{"", false}}) {
        SCOPED_TRACE(c.parameters);
        auto game = Trace("one", c.parameters);
        ASSERT_NE(game, nullptr);
        Stroke(*game, {{100, 300}, {400, 300}});
        EXPECT_FALSE(game->finished);
        EXPECT_EQ(game->points.empty(), c.erased);
        EXPECT_EQ(Hits(*game) == 0, c.erased) << "a failure clears the hits";
        // A second stroke finishes the line unless the first one failed.
        Stroke(*game, {{400, 300}, {896, 300}});
        EXPECT_EQ(game->finished, !c.erased);
    }
}

TEST_F(TraceLineTest, MustCloseWantsTheStrokeToCrossItsBeginning)
{
    // Around the square from the top edge; the closing stroke comes back
    // up the left side and crosses the top edge near where it began, the
    // open one stops at the corner.
    const std::vector<math::Vec2> around{{410, 200}, {600, 200}, {600, 400}, {400, 400}};
    std::vector<math::Vec2> closing = around;
    closing.insert(closing.end(), {{400, 230}, {450, 180}});
    std::vector<math::Vec2> open = around;
    open.push_back({400, 200});
    struct Case {
        const char* what;
        std::vector<math::Vec2> stroke;
        const char* parameters;
        bool complete;
    };
    const Case cases[] = {
        {"closed", closing, "MustClose", true},
        {"open", open, "MustClose", false},
        {"open without the option", open, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Trace("square", c.parameters);
        ASSERT_NE(game, nullptr);
        // Spacing is measured in screen widths: the 200-pixel sides across
        // give 26 targets, those down 45.
        ASSERT_EQ(game->targets.size(), 142u);
        Stroke(*game, c.stroke);
        EXPECT_EQ(game->finished, c.complete);
        EXPECT_EQ(game->points.empty(), !c.complete) << "a failure erases the drawing";
    }
}

TEST_F(TraceLineTest, SegmentsFollowAfterAPauseWithoutStrokes)
{
    auto game = Trace("three", "");
    ASSERT_NE(game, nullptr);
    Stroke(*game, {{300, 600}, {400, 600}});
    EXPECT_GE(game->pause.remaining, 0.0f) << "the pause runs";
    EXPECT_FALSE(game->finished);
    EXPECT_EQ(game->segment, 0);
    // No stroke starts during the pause.
    Frame(*game, Px(100, 300), Down);
    Frame(*game, Px(200, 300));
    EXPECT_FALSE(game->IsDrawing());
    Frame(*game, Px(200, 300), Up);
    ASSERT_TRUE(FramesUntil(*game, [&] { return game->segment == 1; }, 600));
    EXPECT_EQ(game->targets.size(), 100u) << "the next segment's layout replaced the targets";
    EXPECT_TRUE(game->points.empty());
    EXPECT_FALSE(Item("shape_b")->TempInvisible);
    EXPECT_TRUE(Item("shape_a")->TempInvisible);
    EXPECT_EQ(game->GetRound(), 2);

    // "Win Game": every target hit and the rest of the segments skipped.
    game->Complete();
    EXPECT_EQ(Hits(*game), 100);
    EXPECT_EQ(game->segment, 3);
    EXPECT_TRUE(FramesUntil(*game, [&] {
        game->IsRoundComplete();
        return game->solved;
    }));
}

TEST_F(TraceLineTest, TheSavedSegmentIsWhereTheGameComesBack)
{
    {
        auto game = Trace("three", "");
        ASSERT_NE(game, nullptr);
        game->segment = 2;
        game->StartSegment(2);
        ASSERT_TRUE(game->SaveState(game->data));
    }
    EXPECT_EQ(saveLinks.record->value, 2);
    auto back = Trace("three", "");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->freshStart);
    EXPECT_EQ(back->segment, 2);
    EXPECT_EQ(back->targets.size(), 13u);
    EXPECT_TRUE(back->points.empty());
    EXPECT_FALSE(Item("shape_c")->TempInvisible);
    back.reset();

    // A segment the list does not have starts afresh at segment 0.
    saveLinks.record->value = 99;
    saveLinks.record->empty = false;
    auto afresh = Trace("three", "");
    ASSERT_NE(afresh, nullptr);
    EXPECT_EQ(afresh->segment, 0);
    EXPECT_TRUE(log.Contains("saved segment 99 is outside its 3 segments"));
}

} // namespace
