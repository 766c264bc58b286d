// The ink blots and the colour blot through the program's path: the blot
// item made over the "from" and "to" pictures of the item list (and the
// set-up's complaints about bad lists), the grid of sample points, blots
// stamped by pointer strokes, completion by CorrectRatio with and without
// the relief of a portrait full-screen display, the kinds that keep a
// stroke on one line, and the colour blot's picked colour, volumes and
// weighted hint, and the checks its click passes first.
#include <algorithm>
#include <cmath>

#include "engine/math/scrolling.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/vfx/splash/splash.h"
#include "engine/vfx/splash/splash_primitive.h"
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot.h"
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot_item.h"
#include "hom/rooms/hom_layout.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/drawing/drawing_kit.h"

namespace {

using drawkit::DrawTest;
using drawkit::Px;
using hom::HOMMinigameColorBlot;
using hom::HOMMinigameInkBlot;

// A display as the shell would report it.
class StubDisplay : public math::Scrolling::Display {
public:
    // The constructor installs the object as the display that the scrolling code asks, so it has
    // to be made before the game whose completion it is to influence.
    StubDisplay(bool full, bool portrait, bool extreme) : full_(full), portrait_(portrait), extreme_(extreme)
    {
        Install(this);
    }
    // Puts no display back, not the one that stood before, so two stubs must not overlap. The
    // tests below declare one in each pass of a loop, ahead of the game, which is then destroyed
    // first.
    ~StubDisplay() override { Install(nullptr); }
    bool IsFullScreen() const override { return full_; }
    bool IsPortraitDesktop() const override { return portrait_; }
    bool IsExtremeAspect() const override { return extreme_; }

private:
    bool full_, portrait_, extreme_;
};

// The constructor fills the room, the item list and the "boxes" layout, because a game looks its
// pictures, colours and volumes up while it is set up. A test then makes its row with Blot or
// Colour and draws on it with the kit's Stroke.
class InkBlotTest : public DrawTest {
protected:
    InkBlotTest()
    {
        // The rows of one Name form one list, and a game's ItemList column picks it. "TO" in
        // capitals is deliberate: the pane list has to work although its CustomData is not in
        // lower case. The lists "short" and "bad" each break the set-up in their own way.
        ReadLists(R"(
  { Name = "pane", Item = "ink", CustomData = "from" },
  { Name = "pane", Item = "view", CustomData = "TO" },
  { Name = "short", Item = "ink", CustomData = "from" },
  { Name = "bad", Item = "ink" },
  { Name = "bad", Item = "no_such_item", CustomData = "from" },
  { Name = "bad", Item = "view", CustomData = "over" },
  { Name = "colours", Item = "red", Params = "vol[1]" },
  { Name = "colours", Item = "blue", Params = "vol[2]" },
  { Name = "colours", Item = "ink", CustomData = "from" },
  { Name = "colours", Item = "view", CustomData = "to" },
  { Name = "red_only", Item = "red", Params = "vol[1]" },
  { Name = "red_only", Item = "ink", CustomData = "from" },
  { Name = "red_only", Item = "view", CustomData = "to" },
)");
        // Both pictures cover pixels 100 to 700 each way. They differ in layer, 20 against 30, so
        // that a test can tell whose place the blot item has taken. The colours stand at x = 1200,
        // clear of the pane.
        AddPicture("ink", 100, 100, 600, 20);
        AddPicture("view", 100, 100, 600, 30);
        AddPiece("red", 1200, 100, 40);
        AddPiece("blue", 1200, 200, 40);
        // Type 0 on the left of the pane, type 1 on its right.
        PutLayout("boxes", {}, {}, {}, {{120, 120, 380, 680, 0}, {420, 120, 680, 680, 1}});
    }

    // A picture item of the program's sprite kind, square, pixels.
    void AddPicture(const std::string& name, int32_t x, int32_t y, int32_t side, int32_t layer)
    {
        auto* item = new hom::HOMItemSprite(&room);
        item->Init(name, name, x, y, side, side, layer, "");
        room.AddItem(item);
    }

    // The extra text goes into the Lua row as it stands, so it has to begin with a comma, as in ",
    // Layout = 'boxes'".
    std::unique_ptr<HOMMinigameInkBlot> Blot(const std::string& type, const std::string& list,
                                             const std::string& parameters = "", const std::string& extra = "")
    {
        return Open<HOMMinigameInkBlot>(type, parameters, ", ItemList = '" + list + "'" + extra);
    }
    std::unique_ptr<HOMMinigameColorBlot> Colour(const std::string& list, const std::string& parameters = "")
    {
        return Open<HOMMinigameColorBlot>("colorblot", parameters, ", ItemList = '" + list + "', Layout = 'boxes'");
    }
    // Counts the stamped blots and gives 0 when set-up left no blot item or no splash, so it can
    // be called on a game that failed to set up.
    static size_t Blots(const HOMMinigameInkBlot& game)
    {
        return game.blotItem && game.blotItem->splash ? game.blotItem->splash->Primitives().size() : 0u;
    }
};

TEST_F(InkBlotTest, TheBlotItemTakesThePicturesPlaceAndTheGridCoversTheRoom)
{
    auto game = Blot("inkblot", "pane");
    ASSERT_NE(game, nullptr);
    hom::HOMMinigameInkBlotItem* item = game->blotItem;
    ASSERT_NE(item, nullptr);
    EXPECT_NE(std::find(room.items.begin(), room.items.end(), item), room.items.end());
    EXPECT_EQ(item->GetKindName(), "mg_inkblot_vx");
    EXPECT_EQ(item->name, "ink_splashfx");
    EXPECT_FALSE(item->RecordChanges) << "never stored with the room";
    // Positions and sizes are fractions of the screen: 100 pixels across is 100 / 1366, about
    // 0.073, and the side of 600 is about 0.439 of the width.
    EXPECT_NEAR(item->pos.x, Px(100, 100).x, 1e-6f);
    EXPECT_NEAR(item->size.x, Px(600, 600).x, 1e-3f);
    EXPECT_EQ(item->layer, 20);
    // The blot item draws in place of the "from" picture, which is therefore hidden. The "to"
    // picture keeps its own visibility.
    EXPECT_TRUE(Item("ink")->TempInvisible);
    EXPECT_FALSE(Item("view")->TempInvisible);
    // The kit's pictures are 40 pixels square: too small for the grid,
    // which falls back to 32-pixel cells over the whole room (43 x 43).
    EXPECT_TRUE(log.Contains("Warning!! Grid size too small -- please use a larger inkblot texture!!"));
    // The spacing between blots is twice the 32-pixel cell. Across the screen 1366 / 32 is 42.7,
    // rounded up to 43, and the same count is expected downwards.
    EXPECT_EQ(game->blotSpacing, 64.0f);
    EXPECT_EQ(game->initialGridCount, 43 * 43);
    EXPECT_EQ(game->gridPoints.size(), 43u * 43u);
}

TEST_F(InkBlotTest, BadListsAreNamedAndLeaveNothingToDrawOn)
{
    struct Case {
        const char* list;
        std::vector<const char*> lines;
    };
    // "short" has a single row and stops at the count. "bad" has three rows, enough to pass the
    // count; each row earns its own complaint, and the last line reports that no usable pair of
    // pictures came out of them.
    const Case cases[] = {
        {"short", {"Error: Inkblot minigame draw requires valid ItemList with at least 2 items to specify sprites!!"}},
        {"bad",
         {"Item in list ink does not have any CustomData for inkblot!!", "Could not find item no_such_item in room!!",
          "Unrecognized CustomData over, expecting either 'from' or 'to' !!",
          "Error: Could not find a complete FROM and/or TO image to use for inkblot game!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // The log outlives the loop's passes, so a line left by the case before could satisfy this
        // one.
        log.Clear();
        auto game = Blot("inkblot", c.list);
        ASSERT_NE(game, nullptr);
        for (const char* line : c.lines)
            EXPECT_TRUE(log.Contains(line, util::MSG_BADDATA)) << line;
        EXPECT_EQ(game->blotItem, nullptr);
        // The game object exists even after a failed set-up, so its drawing calls must cope with a
        // null blotItem: no spot accepts a point, the stroke leaves nothing behind and the drawing
        // does not count as complete.
        EXPECT_FALSE(game->CanDrawAt(Px(300, 300)));
        Stroke(*game, {{300, 300}, {500, 300}});
        EXPECT_TRUE(game->points.empty());
        EXPECT_FALSE(game->IsDrawingComplete());
    }
}

TEST_F(InkBlotTest, ParametersThatAreNotFiniteNumbersTakeTheirDefaults)
{
    // Written in Parameters, or as Lua numbers in the Param/Value pairs.
    struct Case {
        const char* parameters;
        const char* extra;
    };
    // The same three values arrive by two routes, as text in the Parameters string and as numbers
    // that Lua computes: 0/0 is not a number and 1e999 overflows to infinity. Both routes have to
    // end in the same defaults and messages.
    const Case cases[] = {
        {"MinTime[nan.0],MaxScale[-inf.0],ScaleVariance[inf.0]", ""},
        {"", ", Param1 = 'MinTime', Value1 = 0/0, Param2 = 'MaxScale', Value2 = -1e999, Param3 = 'ScaleVariance', "
             "Value3 = 1e999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameters);
        log.Clear();
        auto game = Blot("inkblot", "pane", c.parameters, c.extra);
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->minTime, 0.5f);
        EXPECT_EQ(game->maxScale, 2.0f);
        EXPECT_EQ(game->scaleVariance, 0.1f);
        EXPECT_EQ(log.Count("infos/minigames.lua, minigame draw: parameter ", util::MSG_BADDATA), 3) << log.All();
        // "MinTime = " is looked for apart from "nan" because 0/0 may be printed with a minus
        // sign. The defaults 0.5, 2.0 and 0.1 all differ, so each of the other lines can match one
        // parameter's message and must be found exactly once.
        for (const char* line : {"MinTime = ", "nan is not a finite number, 0.500000 is used", "MaxScale = -inf ",
                                 "inf is not a finite number, 2.000000 is used", "ScaleVariance = inf ",
                                 "inf is not a finite number, 0.100000 is used"})
            EXPECT_EQ(log.Count(line, util::MSG_BADDATA), 1) << line << "\n" << log.All();
        game->Close();
    }
}

TEST_F(InkBlotTest, ABlotPictureThatDoesNotLoadIsNamedAndTheGameRefusesToOpen)
{
    // The kit's pictures, less the blot picture "chalk".
    class NoChalk : public ui::SpriteRegistry {
    public:
        // Stands in front of the fixture's registry and passes on each name but "chalk", the
        // CustomData that the kit's Open writes into the row. The destructor puts the fixture's
        // registry back, so that one has to outlive this object.
        explicit NoChalk(minikit::AnySpriteRegistry& all) : all_(all) { Install(this); }
        ~NoChalk() override { Install(&all_); }
        ui::SpriteInstance* FindInstance(const std::string& name) override
        {
            return name == "chalk" ? nullptr : all_.FindInstance(name);
        }
        void LoadPage(ui::SpriteInstance& instance) override { all_.LoadPage(instance); }

    private:
        minikit::AnySpriteRegistry& all_;
    } pictures(sprites);
    // Declared after the registry, so the game is destroyed while the replacement is still
    // installed.
    auto game = Blot("inkblot", "pane");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(log.Count("infos/minigames.lua, minigame draw: the blot picture 'chalk' does not load; the minigame "
                        "does not open",
                        util::MSG_BADDATA),
              1)
        << log.All();
    EXPECT_TRUE(game->initFailed) << "without blots no stroke can be judged";
    EXPECT_EQ(game->blotItem, nullptr) << "nothing is set up in the room";
    EXPECT_TRUE(Item("ink")->IsVisible()) << "the picture to be covered stays as it was";
}

TEST_F(InkBlotTest, AStrokeStampsBlotsThatUncoverTheGridUnderIt)
{
    auto game = Blot("inkblot", "pane");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->blotItem, nullptr);
    // One press alone stamps a blot, and it stays.
    Stroke(*game, {{200, 600}});
    // This press stays in the list as points[0]; the stroke that follows therefore starts at
    // points[1].
    ASSERT_EQ(game->points.size(), 1u);
    EXPECT_EQ(Blots(*game), 1u);

    Stroke(*game, {{200, 300}, {600, 300}});
    ASSERT_GE(game->points.size(), 4u);
    ASSERT_EQ(Blots(*game), game->points.size()) << "one blot for every point";
    const auto& blots = game->blotItem->splash->Primitives();
    for (size_t i = 0; i < blots.size(); ++i) {
        // A blot's position is relative to the blot item's corner. The point at pixel (200, 300)
        // over an item at (100, 100) belongs at (100, 200) within it.
        const math::Vec2 expected = game->points[i].Pos() - game->blotItem->pos;
        EXPECT_NEAR(blots[i]->GetPosition().x, expected.x, 1e-6f);
        EXPECT_NEAR(blots[i]->GetPosition().y, expected.y, 1e-6f);
        // The scale varies by a tenth either way: the default MaxScale of 2.0 gives 1.8 to 2.2.
        // Each blot draws its own values, hence ranges here and not exact numbers.
        EXPECT_GE(blots[i]->ScaleTo, 1.8f);
        EXPECT_LE(blots[i]->ScaleTo, 2.2f);
        EXPECT_GE(blots[i]->ScaleFrom, 0.9f);
        EXPECT_LE(blots[i]->ScaleFrom, 1.1f);
        EXPECT_GE(blots[i]->Timer.duration, 0.5f);
        EXPECT_LE(blots[i]->Timer.duration, 1.0f);
    }
    // Along the stroke the points are more than a blot spacing apart.
    for (size_t i = 2; i < game->points.size(); ++i)
        EXPECT_GT((game->points[i].x - game->points[i - 1].x) * 1366.0f, 64.0f);

    // The blots grow to their full size; the grid points they cover go.
    for (int i = 0; i < 90; ++i)
        game->blotItem->Tick(1.0f / 60.0f);
    // The ticks above add up to 1.5 seconds, longer than the slowest growth of 1 second, so the
    // blots have their final size. The copy has to be taken before IsDrawingComplete, since that
    // call is what drops the covered points from gridPoints.
    const std::vector<math::Vec2> before = game->gridPoints;
    EXPECT_FALSE(game->IsDrawingComplete());
    ASSERT_LT(game->gridPoints.size(), before.size());
    for (const math::Vec2& p : before) {
        const bool kept = std::find_if(game->gridPoints.begin(), game->gridPoints.end(), [&p](const math::Vec2& q) {
                              return q.x == p.x && q.y == p.y;
                          }) != game->gridPoints.end();
        EXPECT_EQ(!kept, game->blotItem->HitTest(p));
        if (!kept) {
            float nearest = 1e9f;
            for (const auto& drawn : game->points)
                nearest = std::min(nearest, std::hypot((p.x - drawn.x) * 1366.0f, (p.y - drawn.y) * 768.0f));
            // The kit's blot picture is 40 pixels square, so it reaches 20 pixels from its middle,
            // and 44 at the largest scale of 2.2. The half pixel absorbs rounding.
            EXPECT_LE(nearest, 2.2f * 20.0f + 0.5f) << "only what lies under a blot";
        }
    }
    EXPECT_FALSE(game->CanDrawAt(game->points[1].Pos())) << "a covered spot takes no more blots";
}

TEST_F(InkBlotTest, CompleteOnceTheCorrectRatioIsUncoveredOrLessWithTheRelief)
{
    struct Case {
        const char* what;
        bool relieved;
        bool volumes;
        size_t left;
        bool complete;
    };
    // The default ratio lets a fifth of the grid stay covered: 100 of 500 passes and 101 does not.
    // The relief moves the limit to between 133 and 134 of 500, about 0.267. The last case repeats
    // 133 with a layout, where the stricter limit holds again.
    const Case cases[] = {
        {"101 of 500 left", false, false, 101, false},
        {"100 of 500 left", false, false, 100, true},
        {"134 left with the relief", true, false, 134, false},
        {"133 left with the relief", true, false, 133, true},
        {"with volumes there is no relief", true, true, 133, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StubDisplay display(c.relieved, c.relieved, false);
        auto game = Blot("inkblot", "pane", "", c.volumes ? ", Layout = 'boxes'" : "");
        ASSERT_NE(game, nullptr);
        ASSERT_NE(game->blotItem, nullptr);
        game->initialGridCount = 500;
        // Every remaining point is put at one spot outside the pane, where no blot lies, so
        // IsDrawingComplete removes none of them and judges exactly the count in the case.
        game->gridPoints.assign(c.left, Px(1300, 700));
        EXPECT_EQ(game->IsDrawingComplete(), c.complete);
        EXPECT_EQ(game->blotItem->finishing, c.complete) << "the rest fades in once complete";
    }
    // A wide full-screen display, or a window, is not relieved.
    for (const bool wide : {true, false}) {
        // Each pass misses the relief by one condition: the first display is full-screen and
        // portrait but of extreme aspect, the second is portrait and not extreme but in a window.
        StubDisplay display(wide, true, wide);
        auto game = Blot("inkblot", "pane");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->ReliefFactor(), 1.0f);
    }
}

TEST_F(InkBlotTest, TheFadeRevealsTheRestOverOneSecond)
{
    // A CorrectRatio of 0 asks for nothing to be uncovered, so a single press completes the
    // drawing and starts the fade.
    auto game = Blot("inkblot", "pane", "CorrectRatio[0]");
    ASSERT_NE(game, nullptr);
    ASSERT_NE(game->blotItem, nullptr);
    Stroke(*game, {{300, 300}});
    EXPECT_TRUE(game->blotItem->finishing);
    ASSERT_TRUE(FramesUntil(*game, [&game] { return game->IsRoundComplete() || game->done; }));
    // The blot item is ticked by hand here. The cover falls from 1 at a steady rate, so half a
    // second leaves 0.5; the next 0.6 passes the full second, and the cover must stop at exactly 0
    // and not go below it.
    game->blotItem->Tick(0.5f);
    EXPECT_NEAR(game->blotItem->splash->cover, 0.5f, 1e-4f);
    game->blotItem->Tick(0.6f);
    EXPECT_EQ(game->blotItem->splash->cover, 0.0f) << "the \"to\" picture everywhere";
}

TEST_F(InkBlotTest, TheLineKindsStampOnlyOnTheStartHeightOrColumn)
{
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical ? "inkblot_v" : "inkblot_h");
        auto game = Blot(vertical ? "inkblot_v" : "inkblot_h", "pane");
        ASSERT_NE(game, nullptr);
        EXPECT_EQ(game->GetBlotKind(), "sprite");
        // After the press the pointer does not come back to height 200 or to column 200, so three
        // or more points can exist only if its position is moved onto the line through the press.
        Stroke(*game, {{200, 200}, {600, 550}, {300, 650}});
        ASSERT_GE(game->points.size(), 3u);
        for (const auto& p : game->points) {
            if (vertical)
                EXPECT_EQ(p.x, Px(200, 200).x);
            else
                EXPECT_EQ(p.y, Px(200, 200).y);
        }
    }
}

TEST_F(InkBlotTest, AColourBlotDrawsOnlyAfterAColourIsPickedAndOnlyInItsVolumes)
{
    auto game = Colour("colours", "HideSelected");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->colourEntries.size(), 2u);
    // The list counts volumes from 1 and the layout counts types from 0: "vol[1]" becomes type 0,
    // the left box.
    EXPECT_EQ(game->colourEntries[0]->volumeType, 0);
    EXPECT_EQ(game->colourEntries[1]->volumeType, 1);
    ASSERT_NE(game->blotItem, nullptr) << "the other entries are the pictures";
    // The count for the ratio is taken after points outside the volumes are left out; otherwise
    // painting both boxes in full might still not reach the ratio.
    EXPECT_EQ(game->initialGridCount, static_cast<int32_t>(game->gridPoints.size()));
    // The type -1 accepts a volume of either type, where 0 or 1 would ask for that one box.
    for (const math::Vec2& p : game->gridPoints)
        EXPECT_TRUE(game->layout->IsInVolume(p, -1)) << "the grid lies in the volumes";

    Stroke(*game, {{200, 300}, {200, 500}});
    EXPECT_TRUE(game->points.empty()) << "no colour picked yet";

    EXPECT_EQ(Click(*game, Item("red")), 1);
    EXPECT_EQ(game->selected, game->colourEntries[0]);
    EXPECT_TRUE(Item("red")->TempInvisible);
    EXPECT_TRUE(game->cursorSprite.HasImage());
    // Column 550 lies in the right box, which spans 420 to 680 and has type 1, while red is tied
    // to type 0.
    Stroke(*game, {{550, 300}, {550, 500}});
    EXPECT_TRUE(game->points.empty()) << "red paints the left box only";
    Stroke(*game, {{200, 300}, {200, 500}});
    EXPECT_FALSE(game->points.empty());
    for (const auto& p : game->points)
        EXPECT_TRUE(game->layout->IsInVolume(p.Pos(), 0));

    EXPECT_EQ(Click(*game, Item("red")), 1) << "the picked colour again changes nothing";
    EXPECT_EQ(game->selected, game->colourEntries[0]);
    EXPECT_EQ(Click(*game, Item("view")), 0) << "not a colour";
    EXPECT_EQ(Click(*game, Item("blue")), 1);
    EXPECT_FALSE(Item("red")->TempInvisible);
    EXPECT_TRUE(Item("blue")->TempInvisible);
    // The red points stay in the list after the change of colour, so blue's stroke shows as growth
    // and not as a list that is no longer empty.
    const size_t drawn = game->points.size();
    Stroke(*game, {{550, 300}, {550, 500}});
    EXPECT_GT(game->points.size(), drawn);
}

TEST_F(InkBlotTest, TheHintGoesToAVolumeWithUncoveredPointsAndNoneWhenAllAreCovered)
{
    // Only the left box (type 0) has a colour: a hint for the right one
    // finds none.
    auto game = Colour("red_only");
    ASSERT_NE(game, nullptr);
    std::vector<math::Vec2> left, right;
    // The grid lies within the two boxes, so a point that is not in type 0 belongs to the right
    // one. Both halves must hold points, or the answers below would prove nothing.
    for (const math::Vec2& p : game->gridPoints)
        (game->layout->IsInVolume(p, 0) ? left : right).push_back(p);
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());

    game->gridPoints = right;
    // The volume is picked by chance, weighted by its uncovered points. Twenty tries make it
    // unlikely that a wrong pick goes unseen: a box without points must not come up even once.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(game->ShowHint(0), 0) << "only the right box has points left";
    game->gridPoints = left;
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(game->ShowHint(0), 2) << "only the left box has points left";
    // With no points left there is no weight to choose by, and the hint has to answer 0 instead of
    // picking a box.
    game->gridPoints.clear();
    EXPECT_EQ(game->ShowHint(0), 0);
}


// Before the colour blot looks at a click, the row's rules may refuse it or
// take it, and locked item input or a click on no item picks no colour.
TEST_F(InkBlotTest, AColourBlotsClickFirstPassesTheRulesTheLockAndTheItem)
{
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        auto game = Open<HOMMinigameColorBlot>("colorblot", "",
                                               ", ItemList = 'colours', Layout = 'boxes'" + c.RulesColumn());
        ASSERT_NE(game, nullptr);
        // A check without an item clicks on nothing. The answer alone does not tell whether the
        // colour blot handled the click, so the selection is compared with Played() as well.
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? Item("red") : nullptr); }), c.answer);
        EXPECT_EQ(game->selected != nullptr, c.Played());
    }
}

} // namespace
