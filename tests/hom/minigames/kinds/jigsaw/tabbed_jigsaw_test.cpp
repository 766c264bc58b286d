// The tabbed jigsaws: pieces count only on their open, still tab and ride
// on it once placed; HidePieces; the scrolling kind's steps, ends and
// hidden triggers; the cube's direction words; duplicate tab names; trigger
// clicks after the end; the checks every click passes first; the hint
// that opens a tab; the skip.
#include <memory>
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/jigsaw/hom_minigame_tabbedjigsaw.h"
#include "tests/hom/minigames/kinds/click_checks.h"
#include "tests/hom/minigames/kinds/jigsaw/jigsaw_kit.h"

namespace {

// Three lists for three set-ups, tied together by CustomData: "tab:" makes a panel, "trig:" or
// "trigger:" a button, and "p:" names the tab a piece belongs to. In "tabs" the prefixes are
// spelled in different ways on purpose, "Tab:b" beside "tab:a" and "trigger:b" beside "trig:a",
// and the tests expect them to act alike. "trig:nowhere" matches no tab, and "dup" holds two tab
// names that differ only in case.
constexpr const char* kTabLists = R"(
ItemList = {
  { Name = "tabs", Item = "page_a", CustomData = "tab:a" },
  { Name = "tabs", Item = "page_b", CustomData = "Tab:b" },
  { Name = "tabs", Item = "page_c", CustomData = "tab:c" },
  { Name = "tabs", Item = "btn_a", CustomData = "trig:a" },
  { Name = "tabs", Item = "btn_b", CustomData = "trigger:b" },
  { Name = "tabs", Item = "btn_c", CustomData = "trig:c" },
  { Name = "tabs", Item = "btn_prev", CustomData = "trig:prev" },
  { Name = "tabs", Item = "btn_next", CustomData = "trig:next" },
  { Name = "tabs", Item = "btn_first", CustomData = "trig:first" },
  { Name = "tabs", Item = "btn_last", CustomData = "trig:last" },
  { Name = "tabs", Item = "btn_nowhere", CustomData = "trig:nowhere" },
  { Name = "tabs", Item = "piece_1", CustomData = "p:a" },
  { Name = "tabs", Item = "piece_2", CustomData = "p:b" },
  { Name = "tabs", Item = "piece_3", CustomData = "p:c" },
  { Name = "tabs", Item = "piece_4", CustomData = "p:a" },
  { Name = "dup", Item = "page_a", CustomData = "tab:Shelf" },
  { Name = "dup", Item = "page_b", CustomData = "tab:shelf" },
  { Name = "dup", Item = "btn_a", CustomData = "trig:shelf" },
  { Name = "dup", Item = "piece_1", CustomData = "p:shelf" },
  { Name = "cube", Item = "face_top", CustomData = "tab:top" },
  { Name = "cube", Item = "face_front", CustomData = "tab:front" },
  { Name = "cube", Item = "face_right", CustomData = "tab:right" },
  { Name = "cube", Item = "face_back", CustomData = "tab:back" },
  { Name = "cube", Item = "face_left", CustomData = "tab:left" },
  { Name = "cube", Item = "face_bottom", CustomData = "tab:bottom" },
  { Name = "cube", Item = "btn_up", CustomData = "trig:up" },
  { Name = "cube", Item = "btn_down", CustomData = "trig:down" },
  { Name = "cube", Item = "btn_left", CustomData = "trig:left" },
  { Name = "cube", Item = "btn_right", CustomData = "trig:right" },
  { Name = "cube", Item = "btn_top", CustomData = "trig:top" },
  { Name = "cube", Item = "piece_1", CustomData = "p:front" },
}
)";

// A kind of the game layer's sort: its tabs slide up out of sight to close.
class SlidingTabs : public hom::HOMMinigameTabbedJigsaw {
public:
    using HOMMinigameTabbedJigsaw::HOMMinigameTabbedJigsaw;
    // Left empty, so this kind adds nothing of its own when the tabs are updated; the slides the
    // tests watch come from the tabbed base.
    void UpdateTabs() override {}
    // Positions are fractions of the screen, so the closed place is half the screen height above
    // the open one. That distance keeps the tab in motion for some frames, which the tests need to
    // drop a piece during the slide.
    void OnTabSetAdded(JIGSAW_TABSET* tab) override { tab->closedPos = tab->openPos + math::Vec2{0.0f, -0.5f}; }
};

// Adds panels and buttons to the four pieces of the base fixture. The room and its items belong to
// the fixture and outlive each game, so a test that plays several games in a loop has to undo by
// hand what one game did to the items before the next one opens.
class TabbedJigsaw : public jigsawkit::JigsawTest {
protected:
    // The base constructor has already made the pieces at 550..750 by 250..450 pixels. The panels
    // start at 500, 200 and are 300 wide, so each piece's home lies over every panel, and only the
    // open tab decides whether a drop there counts.
    TabbedJigsaw()
    {
        homkit::ReadRows<hom::ItemListData>(kTabLists);
        // The panels lie behind the pieces' picture; the buttons along the bottom.
        for (const char* name : {"page_a", "page_b", "page_c", "face_top", "face_front", "face_right", "face_back",
                                 "face_left", "face_bottom"})
            AddPiece(name, 500, 200, 300, 60);
        // Thirteen buttons, 40 wide and 50 apart, run from 500 to 1140 with a gap of 10 between
        // neighbours, so no two overlap. They lie at 650, clear of the pieces' homes.
        int32_t x = 500;
        for (const char* name : {"btn_a", "btn_b", "btn_c", "btn_prev", "btn_next", "btn_first", "btn_last",
                                 "btn_nowhere", "btn_up", "btn_down", "btn_left", "btn_right", "btn_top"}) {
            AddPiece(name, x, 650, 40, 5);
            x += 50;
        }
    }

    template <typename Kind = hom::HOMMinigameGenTabbedJigsaw>
    std::unique_ptr<Kind> OpenTabs(const std::string& type, const std::string& list = "tabs",
                                   const std::string& parameters = "")
    {
        // Extra parameters follow a comma: "HidePieces" gives "ShuffleWaypoints[1],HidePieces".
        // The result is null when no game of the kind could be made, so callers assert on it
        // before use.
        return Open<Kind>(type, list, "ShuffleWaypoints[1]" + (parameters.empty() ? "" : "," + parameters));
    }
    hom::HOMItem* Item(const std::string& name) const { return room.FindItem(name, false, nullptr); }
    // Carried home and let settle.
    void DropHome(hom::HOMMinigameJigsaw& game, int32_t n)
    {
        hom::JigsawPiece* piece = Record(game, n);
        // A failed assert here leaves only this helper; the calling test runs on.
        ASSERT_NE(piece, nullptr);
        // As the room's tick does: the pieces in front of the panels.
        room.SortItems(true);
        // targetPos is the top-left corner of the home; DragTo adds half the piece's size to aim
        // the pointer at the centre.
        DragTo(game, piece->item, piece->targetPos);
        // The drop is reported in later frames, so the piece's correct flag may be read only after
        // this wait.
        Settle(game);
    }
    static std::string CurrentName(const hom::HOMMinigameGenTabbedJigsaw& game)
    {
        const auto* tab = game.CurrentTab();
        // With no current tab the answer is "-", which no tab in the lists is called, so a
        // comparison fails with a readable message instead of following a null pointer.
        return tab ? tab->name : std::string("-");
    }
    // Only the current tab's panel shows.
    void ExpectShown(const hom::HOMMinigameGenTabbedJigsaw& game, const std::string& name)
    {
        EXPECT_EQ(CurrentName(game), name);
        // Checks the open flag and the panel's own visibility for every tab, so a tab that was
        // closed but left showing, or a second open one, is caught as well.
        for (const hom::HOMMinigameTabbedJigsaw::JIGSAW_TABSET* tab : game.order) {
            EXPECT_EQ(tab->open, tab->name == name) << tab->name;
            EXPECT_EQ(tab->item->Visible, tab->name == name) << tab->name;
        }
    }
};

TEST_F(TabbedJigsaw, APieceCountsOnlyOnItsOpenTabAndThenShowsAndHidesWithIt)
{
    auto game = OpenTabs("tabbed_jigsaw");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->tabs.Count(), 3u);
    // btn_nowhere is counted too: a trigger is kept even when its word matches no tab.
    EXPECT_EQ(game->triggers.size(), 8u);
    EXPECT_EQ(game->pieces.size(), 4u) << "tabs and triggers make no pieces";
    ExpectShown(*game, "a");

    // Piece 2 belongs to tab b while a is open. It lands exactly on its home, so the closed tab is
    // the only reason for it not to count, and it gets no parent.
    DropHome(*game, 2);
    EXPECT_FALSE(Record(*game, 2)->correct) << "tab b is closed";
    EXPECT_EQ(Record(*game, 2)->item->parent, nullptr);

    DropHome(*game, 1);
    ASSERT_TRUE(Record(*game, 1)->correct);
    EXPECT_EQ(Record(*game, 1)->item->parent, Item("page_a"));
    // Becoming a child of the panel must not shift the piece.
    EXPECT_TRUE(Near(Record(*game, 1)->item->pos, Record(*game, 1)->targetPos));

    EXPECT_EQ(Click(*game, Item("btn_b")), hom::HOMMinigameBase::kClickSwallowed);
    ExpectShown(*game, "b");
    EXPECT_FALSE(Record(*game, 1)->item->IsVisible()) << "hidden with its tab";
    DropHome(*game, 2);
    EXPECT_TRUE(Record(*game, 2)->correct);
    EXPECT_EQ(Record(*game, 2)->item->parent, Item("page_b"));
}

TEST_F(TabbedJigsaw, OnASlidingTabAPieceCountsOnlyOnceTheOpenTabStandsStillAndThenRidesOnIt)
{
    homkit::ReadRows<hom::MinigameData>("Minigames = { { Name = 'slide', Type = 'tabbed_jigsaw', ItemList = 'tabs', "
                                        "Layout = 'board', Parameters = 'ShuffleWaypoints[1]' } }");
    // Built directly instead of through Open, because the type name in the row would give the
    // factory's own kind and not SlidingTabs. The row has to be set before the game is opened.
    auto game = std::make_unique<SlidingTabs>(&room);
    game->SetData(minikit::Row("slide"));
    game->Open();
    hom::HOMMinigameTabbedJigsaw::JIGSAW_TABSET* tab = game->FindTab("a");
    ASSERT_NE(tab, nullptr);
    EXPECT_TRUE(game->enableDragReturn) << "the tabbed base returns wrong drops";

    struct Step {
        const char* what;
        bool toggle;
        bool waitForStill;
        bool correct;
    };
    // The rows form one sequence: each starts from the state the row before left. The tab begins
    // open, the first toggle shuts it, the second row waits for rest, the second toggle opens it,
    // and the last row waits again. Reordering them changes what each one tests.
    const Step steps[] = {
        {"dropped while the tab slides shut", true, false, false},
        {"dropped on the shut tab", false, true, false},
        {"dropped while the tab slides open", true, false, false},
        {"dropped on the open tab at rest", false, true, true},
    };
    hom::JigsawPiece* piece = Record(*game, 1);
    for (const Step& step : steps) {
        room.SortItems(true);
        if (step.toggle) {
            EXPECT_EQ(Click(*game, Item("btn_a")), hom::HOMMinigameBase::kClickSwallowed) << step.what;
        }
        if (step.waitForStill) {
            EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsTabMoving(tab); })) << step.what;
        } else {
            // Checked before the drag begins. In the third row the drop must also come before the
            // slide ends, since a drop on the open tab at rest would count.
            EXPECT_TRUE(game->IsTabMoving(tab)) << step.what;
        }
        DragTo(*game, piece->item, piece->targetPos);
        Settle(*game);
        EXPECT_EQ(piece->correct, step.correct) << step.what;
    }
    ASSERT_EQ(piece->item->parent, tab->item);
    // Taken while the tab is open and at rest. If the piece did not ride along, closing would
    // change this offset by half a screen height, far beyond the 0.0001 that Near allows.
    const math::Vec2 offset = piece->item->pos - tab->item->pos;
    Click(*game, Item("btn_a"));
    EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsTabMoving(tab); }));
    EXPECT_TRUE(Near(tab->item->pos, tab->closedPos));
    EXPECT_TRUE(Near(piece->item->pos - tab->item->pos, offset)) << "the placed piece moves with its tab";
}

TEST_F(TabbedJigsaw, HidePiecesHidesThePlacedPiecesWhileTheirTabIsClosed)
{
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "HidePieces" : "without HidePieces");
        auto game = OpenTabs("tabbed_jigsaw", "tabs", hide ? "HidePieces" : "");
        ASSERT_NE(game, nullptr);
        // Read before the drop, because the piece has to be put back here for the second pass.
        const math::Vec2 scattered = Record(*game, 1)->startPos;
        DropHome(*game, 1);
        hom::HOMItem* placed = Record(*game, 1)->item;
        ASSERT_EQ(placed->parent, Item("page_a"));
        Click(*game, Item("btn_c"));
        // TempInvisible is set only with HidePieces. The piece is out of sight in both passes,
        // since IsVisible also follows the hidden panel it is a child of; the flag is what tells
        // the two cases apart.
        EXPECT_EQ(placed->TempInvisible, hide);
        EXPECT_FALSE(placed->IsVisible());
        Click(*game, Item("btn_a"));
        EXPECT_FALSE(placed->TempInvisible);
        EXPECT_TRUE(placed->IsVisible());
        game->Close();
        // The parent is still set after Close, so the piece is detached and returned to its
        // scatter place by hand. Otherwise the second pass would begin with a piece already
        // attached to page_a and lying at home.
        placed->parent->RemoveChild(placed);
        placed->SetPos(scattered, true);
    }
}

TEST_F(TabbedJigsaw, ScrollingTriggersStepWrapOrStopAtTheEnds)
{
    struct Case {
        const char* parameters;
        const char* from;
        const char* trigger;
        const char* to;
    };
    // Each case opens a tab with the first trigger and then clicks the second. The order is a, b,
    // c: from a, "prev" wraps round to c, but with DisableLoop it stays on a. "first", "last" and
    // a tab's own trigger jump straight there, and "nowhere" changes nothing.
    const Case cases[] = {
        {"", "btn_a", "btn_prev", "c"},           {"", "btn_c", "btn_next", "a"},
        {"", "btn_a", "btn_next", "b"},           {"", "btn_b", "btn_prev", "a"},
        {"DisableLoop", "btn_a", "btn_prev", "a"}, {"DisableLoop", "btn_c", "btn_next", "c"},
        {"DisableLoop", "btn_b", "btn_next", "c"}, {"", "btn_b", "btn_first", "a"},
        {"", "btn_a", "btn_last", "c"},            {"", "btn_c", "btn_b", "b"},
        {"", "btn_b", "btn_nowhere", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.parameters) + " " + c.from + " then " + c.trigger);
        auto game = OpenTabs<hom::HOMMinigameTabbedJigsawScroll>("scroll_jigsaw", "tabs", c.parameters);
        ASSERT_NE(game, nullptr);
        Click(*game, Item(c.from));
        Click(*game, Item(c.trigger));
        ExpectShown(*game, c.to);
        game->Close();
    }
}

TEST_F(TabbedJigsaw, HideTriggersHidesTheTriggersThatLeadNowhereOrToTheOpenTab)
{
    auto game = OpenTabs<hom::HOMMinigameTabbedJigsawScroll>("scroll_jigsaw", "tabs", "DisableLoop,HideTriggers");
    ASSERT_NE(game, nullptr);
    const auto shown = [this] {
        std::vector<std::string> names;
        // Names are gathered in this fixed order, so the expected lists below must keep to it.
        for (const char* name : {"btn_a", "btn_b", "btn_c", "btn_prev", "btn_next", "btn_first", "btn_last",
                                 "btn_nowhere"})
            if (Item(name)->Visible)
                names.push_back(name);
        return names;
    };
    // On tab a four buttons are hidden: btn_a leads to the open tab, btn_prev has nothing before
    // it without the loop, btn_first is already reached, and btn_nowhere has no target.
    EXPECT_EQ(shown(), (std::vector<std::string>{"btn_b", "btn_c", "btn_next", "btn_last"})) << "on the first tab";
    Click(*game, Item("btn_next"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"btn_a", "btn_c", "btn_prev", "btn_next", "btn_first", "btn_last"}));
    Click(*game, Item("btn_last"));
    EXPECT_EQ(shown(), (std::vector<std::string>{"btn_a", "btn_b", "btn_prev", "btn_first"})) << "on the last tab";

    game->Close();
    game.reset();
    // The first game ended on tab c with btn_c, btn_next, btn_last and btn_nowhere hidden. A count
    // of eight therefore also shows that those four are visible again in a later game over the
    // same items.
    auto plain = OpenTabs<hom::HOMMinigameTabbedJigsawScroll>("scroll_jigsaw", "tabs", "DisableLoop");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(shown().size(), 8u) << "without HideTriggers every trigger shows";
}

TEST_F(TabbedJigsaw, TheCubeLeadsUpToTheBackAndDownToTheFrontFromAnyFace)
{
    auto game = OpenTabs<hom::HOMMinigameTabbedJigsawCube>("cube_jigsaw", "cube");
    ASSERT_NE(game, nullptr);
    // The faces are known only after the first update, which shows the first tab.
    ExpectShown(*game, "top");
    struct Move {
        const char* trigger;
        const char* face;
    };
    // One walk, each move starting on the face the last one reached: top, front, back, back,
    // right, back and so on. "up" on the back stays there. The last trigger carries the name of an
    // existing face, top, yet leaves the front open: on the cube that word does not open the face.
    const Move moves[] = {
        {"btn_down", "front"}, {"btn_up", "back"},   {"btn_up", "back"},    {"btn_right", "right"}, {"btn_up", "back"},
        {"btn_left", "left"}, {"btn_down", "front"}, {"btn_left", "left"},   {"btn_down", "front"},
        {"btn_right", "right"}, {"btn_down", "front"}, {"btn_top", "front"},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(std::string("from ") + CurrentName(*game) + " by " + move.trigger);
        Click(*game, Item(move.trigger));
        ExpectShown(*game, move.face);
    }
}

TEST_F(TabbedJigsaw, ASecondTabOfTheSameNameInAnyCaseIsRefusedAndStaysAnOrdinaryItem)
{
    auto game = OpenTabs("tabbed_jigsaw", "dup");
    ASSERT_NE(game, nullptr);
    // The message carries the second tab's spelling, "shelf"; the first, "Shelf", is the one kept.
    EXPECT_TRUE(log.Contains("Duplicate tab name shelf already exists!!!"));
    ASSERT_EQ(game->order.size(), 1u);
    EXPECT_EQ(game->order[0]->item, Item("page_a"));
    // The refused panel does not become a jigsaw piece either, so a click on it is answered with
    // 0, as not handled.
    EXPECT_EQ(game->PieceOf(Item("page_b")), nullptr);
    EXPECT_TRUE(Item("page_b")->Visible) << "no tab hides it";
    EXPECT_EQ(Click(*game, Item("page_b")), 0);
}

TEST_F(TabbedJigsaw, ATriggerClickIsHandledOnlyUntilTheGameIsDone)
{
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "done" : "playing");
        auto game = OpenTabs("tabbed_jigsaw");
        ASSERT_NE(game, nullptr);
        if (finished) {
            game->Complete();
            // The answer is not used; the next line requires the game to be done by this point.
            game->IsRoundComplete();
            ASSERT_TRUE(game->done);
        }
        EXPECT_EQ(Click(*game, Item("btn_b")), finished ? 0 : hom::HOMMinigameBase::kClickSwallowed);
        EXPECT_EQ(CurrentName(*game), finished ? "a" : "b");
        game->Close();
        // Complete has made the pieces children of their pages, and the pages stay in the room
        // after the game, so the links are cut here.
        for (hom::HOMItem* page : {Item("page_a"), Item("page_b"), Item("page_c")})
            page->RemoveAllChildren();
    }
}

TEST_F(TabbedJigsaw, WithNothingToMoveOnTheOpenTabTheHintOpensAClosedTabThroughItsTrigger)
{
    auto game = OpenTabs("tabbed_jigsaw");
    ASSERT_NE(game, nullptr);
    DropHome(*game, 1);
    DropHome(*game, 4);
    ASSERT_TRUE(Record(*game, 1)->correct && Record(*game, 4)->correct);
    // Pieces 1 and 4 are all that tab a has, so the hint has to turn to another tab. The answer 2
    // goes with a hint that opened a tab and left hintPiece null; 0 below means there was nothing
    // to hint.
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(game->hintPiece, nullptr) << "no piece slides";
    const std::string opened = CurrentName(*game);
    // Either closed tab is accepted, so the steps below branch on the one that opened. With b
    // open, piece 2 is dropped first, then btn_c is clicked, then piece 3 is dropped; the click
    // must come between, as a drop on a closed tab does not count.
    EXPECT_TRUE(opened == "b" || opened == "c") << opened;

    // Both other tabs done: nothing is left to hint.
    DropHome(*game, opened == "b" ? 2 : 3);
    Click(*game, Item(opened == "b" ? "btn_c" : "btn_b"));
    DropHome(*game, opened == "b" ? 3 : 2);
    EXPECT_EQ(game->ShowHint(0), 0);
}

TEST_F(TabbedJigsaw, TheSkipPlacesThePiecesOfClosedTabsAndClosesThoseTabsAgain)
{
    auto game = OpenTabs("tabbed_jigsaw");
    ASSERT_NE(game, nullptr);
    game->Complete();
    for (int32_t n = 1; n <= 4; ++n) {
        hom::JigsawPiece* piece = Record(*game, n);
        EXPECT_TRUE(piece->correct) << n;
        EXPECT_TRUE(Near(piece->item->pos, piece->targetPos)) << n;
        // Holds for the closed tabs too: pieces 2 and 3 end up attached to b and c although
        // neither tab was opened by a click.
        EXPECT_EQ(piece->item->parent, game->TabOf(piece)->item) << n;
    }
    ExpectShown(*game, "a");
    EXPECT_FALSE(Record(*game, 2)->item->IsVisible()) << "placed on the closed tab b";
}

TEST_F(TabbedJigsaw, OnTheTabbedBaseSlaveTriggersRideOnTheirTabsAndExclusiveTriggersLeaveTheTabsAlone)
{
    struct Case {
        const char* parameters;
        bool slave;
        // What a click on the panel itself should return: swallowed when it works the tab, 0 when
        // ExclusiveTriggers leaves that to the buttons.
        int32_t tabClick;
    };
    for (const Case& c : {Case{"", false, hom::HOMMinigameBase::kClickSwallowed}, Case{"SlaveTriggers", true, hom::HOMMinigameBase::kClickSwallowed},
                          Case{"ExclusiveTriggers", false, 0}}) {
        SCOPED_TRACE(c.parameters);
        homkit::ReadRows<hom::MinigameData>(std::string("Minigames = { { Name = 'slide', Type = 'tabbed_jigsaw', "
                                                        "ItemList = 'tabs', Layout = 'board', Parameters = '") +
                                            c.parameters + "' } }");
        // Clears what an earlier case left, so Active further down shows what opening this game
        // set.
        for (hom::HOMItem* item : room.items)
            item->SetActive(false);
        auto game = std::make_unique<SlidingTabs>(&room);
        game->SetData(minikit::Row("slide"));
        game->Open();
        hom::HOMItem* page = Item("page_a");
        EXPECT_EQ(Item("btn_a")->parent == page, c.slave);
        EXPECT_EQ(page->Active, std::string(c.parameters) != "ExclusiveTriggers") << "a tab is clickable unless exclusive";
        const math::Vec2 offset = Item("btn_a")->pos - page->pos;
        // A click on the open tab closes it through its trigger, unless only triggers count.
        EXPECT_EQ(Click(*game, page), c.tabClick);
        hom::HOMMinigameTabbedJigsaw::JIGSAW_TABSET* tab = game->FindTab("a");
        EXPECT_EQ(tab->open, c.tabClick == 0);
        EXPECT_TRUE(FramesUntil(*game, [&] { return !game->IsTabMoving(tab); }));
        // Three cases, two reasons. With SlaveTriggers the button moves up with the page; with
        // ExclusiveTriggers the page never moved. Only in the plain case does the page slide away
        // from its button, so that the offset changes.
        EXPECT_EQ(Near(Item("btn_a")->pos - page->pos, offset), c.slave || c.tabClick == 0);
        game->Close();
        game.reset();
        // In the first two cases the page ends half a screen up. Children are detached first, then
        // every item goes back to its home, so the next case opens on the same layout.
        page->RemoveAllChildren();
        for (hom::HOMItem* item : room.items)
            item->SetPos(item->homePos, true);
    }
}


// Before a tabbed jigsaw looks at a click, the row's rules may refuse it or
// take it, and locked item input or a click on no item opens no tab; the
// trigger's click otherwise opens its tab and is swallowed.
TEST_F(TabbedJigsaw, EveryClickFirstPassesTheRulesTheLockAndTheItem)
{
    for (const clickkit::Check& c : clickkit::kChecks) {
        SCOPED_TRACE(c.what);
        auto game = Open<hom::HOMMinigameGenTabbedJigsaw>("tabbed_jigsaw", "tabs", "ShuffleWaypoints[1]",
                                                          ", Layout = 'board'" + c.RulesColumn());
        ASSERT_NE(game, nullptr);
        // A click that gets through to the game is swallowed by the trigger; for the others the
        // table of checks gives the expected answer.
        const int32_t answer = c.Played() ? hom::HOMMinigameBase::kClickSwallowed : c.answer;
        // Null stands for a click that hit no item.
        EXPECT_EQ(clickkit::Answer(c, [&] { return Click(*game, c.onItem ? Item("btn_b") : nullptr); }), answer);
        // The answer alone would not show whether the tab changed, so the open tab is compared
        // too: b after a played click, otherwise still a.
        EXPECT_EQ(CurrentName(*game), c.Played() ? "b" : "a");
    }
}

} // namespace
