// The game's carousel jigsaw, paged round its ends by the "right" and
// "left" triggers with the old page's picture handed to the new one, and
// keeping the data's drag return; the game's timer puzzle with its
// reaction clips, warned about when missing or not videos, playing as the
// framework's timer puzzle without them.
#include <memory>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "game/minigames/wyr_minigame_maze_kinds.h"
#include "game/minigames/wyr_minigame_nodeinfect.h"
#include "game/minigames/wyr_minigame_tabbedjigsaw.h"
#include "game/minigames/wyr_minigame_timer.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/minigames/kinds/jigsaw/jigsaw_kit.h"
#include "tests/hom/minigames/kinds/selection/selection_kit.h"
#include "tests/support/log_capture.h"

namespace {

// Puts two of the game's own minigames to work on small tables written out as text, and checks
// which class the factory builds for a third. Both fixtures register the game's kinds and read
// their tables in the constructor, so a case only has to open a row by name, click or press, and
// read the game's public state. The jigsaw cases follow which page is visible and open. The timer
// cases set the hand's angle themselves, so the outcome of a stop does not hang on elapsed time.
constexpr const char* kPages = R"(
ItemList = {
  { Name = "pages", Item = "page_a", CustomData = "tab:a" },
  { Name = "pages", Item = "page_b", CustomData = "tab:b" },
  { Name = "pages", Item = "page_c", CustomData = "tab:c" },
  { Name = "pages", Item = "btn_right", CustomData = "trig:right" },
  { Name = "pages", Item = "btn_left", CustomData = "trig:Left" },
  { Name = "pages", Item = "btn_other", CustomData = "trig:b" },
  { Name = "pages", Item = "piece_1", CustomData = "p:a" },
  { Name = "pages", Item = "piece_2", CustomData = "p:b" },
  { Name = "pages", Item = "piece_3", CustomData = "p:c" },
}
)";

// The three pages are added with the same numbers and so lie on one spot: only their visibility
// tells which one the player sees, and that is what the cases read.
class CarouselJigsaw : public jigsawkit::JigsawTest {
protected:
    CarouselJigsaw()
    {
        RegisterWyrMazeAndTimerKinds();
        homkit::ReadRows<hom::ItemListData>(kPages);
        for (const char* name : {"page_a", "page_b", "page_c"})
            AddPiece(name, 500, 200, 300, 60);
        int32_t x = 500;
        for (const char* name : {"btn_right", "btn_left", "btn_other"}) {
            AddPiece(name, x, 650, 40, 5);
            x += 50;
        }
    }
    hom::HOMItem* Item(const std::string& name) const { return room.FindItem(name, false, nullptr); }
    // The shown page's name, and every other page hidden.
    static std::string Shown(const WyrMinigameTabbedJigsaw& game)
    {
        std::string shown;
        for (const auto* tab : game.carousel)
            if (tab->item->IsVisible()) {
                // Anything but one visible, open page gives "?", which matches no page name: with
                // a and b both visible, a is noted first and b then finds the name taken. With no
                // page visible the result is empty, which fails the comparisons too.
                if (!shown.empty() || !tab->open)
                    return "?";
                shown = tab->name;
            }
        return shown;
    }
};

TEST_F(CarouselJigsaw, TheTriggersPageRoundTheEndsAndAnyOtherShowsTheSamePage)
{
    auto game = Open<WyrMinigameTabbedJigsaw>(WyrMinigameTabbedJigsaw::kKey, "pages", "ShuffleWaypoints[1]");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->carousel.size(), 3u);
    EXPECT_EQ(Shown(*game), "a") << "the first page added starts shown";
    struct Case {
        const char* trigger;
        const char* shown;
    };
    // Each entry starts from the page the one before it left, so the order matters. From a, right
    // goes to b, c and round to a; left then goes round to c and back to b. btn_other, clicked
    // while b shows, leaves b, and two more lefts reach a and wrap to c again. The left trigger is
    // written "Left" in the rows, so this walk also needs the direction matched without regard to
    // case.
    const Case walk[] = {{"btn_right", "b"}, {"btn_right", "c"}, {"btn_right", "a"}, {"btn_left", "c"},
                         {"btn_left", "b"},  {"btn_other", "b"}, {"btn_left", "a"},  {"btn_left", "c"}};
    for (const Case& c : walk) {
        EXPECT_EQ(Click(*game, Item(c.trigger)), hom::HOMMinigameBase::kClickSwallowed);
        EXPECT_EQ(Shown(*game), c.shown) << c.trigger;
    }
    for (auto* tab : game->carousel)
        EXPECT_FALSE(game->IsTabMoving(tab)) << "pages show and hide, they never slide";
    game->Close();
}

TEST_F(CarouselJigsaw, TheNewPageStartsFromTheOldPagesPictureAndTheDragReturnIsTheDatas)
{
    auto game = Open<WyrMinigameTabbedJigsaw>(WyrMinigameTabbedJigsaw::kKey, "pages", "ShuffleWaypoints[1]",
                                              ", Layout = 'board', ItemAnim = 'test_record'");
    ASSERT_NE(game, nullptr);
    auto* anim = minikit::RecordingItemAnim::Of(*game);
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(game->enableDragReturn) << "the row asks for none and none is forced";
    Click(*game, Item("btn_right"));
    // The whole journal is compared, so a second picture request, or one for another page, fails
    // here as well.
    EXPECT_EQ(anim->Heard("image"), (minikit::Journal{"image page_b page_b"}));
    EXPECT_EQ(Item("page_b")->image, "page_b") << "the animation refused: the page's own picture at once";
    game->Close();
    // Gone before the next table read frees the row it points at.
    game.reset();

    // The same list with EnableDragReturn added to the parameters: together with the first opening
    // it shows that the flag follows the row both ways.
    auto kept = Open<WyrMinigameTabbedJigsaw>(WyrMinigameTabbedJigsaw::kKey, "pages", "ShuffleWaypoints[1],EnableDragReturn");
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->enableDragReturn);
    kept->Close();
}

// The range from Angle1 to Angle2 runs through zero, from 300 up to 360 and on to 60, so the
// cases' angle of 10 counts as a good stop although it is smaller than both numbers.
constexpr const char* kTimerLists = R"(
ItemList = {
  { Name = "dial", Item = "a", IsStatic = 1, Params = "UseTimer['ha']" },
  { Name = "dial", Item = "ha", Params = "Timer['rotate'],Angle1[300],Angle2[60]" },
}
)";
// The rows differ in name alone, because the clips are looked up as the row's name plus "_correct"
// and "_wrong". That makes clock, bare and odd stand for videos present, nothing there, and items
// of another class.
constexpr const char* kTimerRows = R"(
Minigames = {
  { Name = "clock", Type = "wytiming", ItemList = "dial", ItemC = 1, Rounds = 2 },
  { Name = "bare", Type = "wytiming", ItemList = "dial", ItemC = 1, Rounds = 2 },
  { Name = "odd", Type = "wytiming", ItemList = "dial", ItemC = 1, Rounds = 2 },
}
)";

class ReactionTimer : public selkit::SelectionTest {
protected:
    ReactionTimer()
    {
        RegisterWyrMazeAndTimerKinds();
        Tables(kTimerLists, kTimerRows);
        Items({"a", "ha", "odd_correct", "odd_wrong"});
        CountResults();
    }
    // Must be called before Make: the game is expected to hold its clips as soon as it is made.
    // The room is given the video, and the cases keep only a plain pointer to it.
    hom::HOMItemVideo* Clip(const std::string& name)
    {
        auto* video = new hom::HOMItemVideo(&room);
        video->Init(name, "", 10, 40, 8, 8, 0, "");
        room.AddItem(video);
        return video;
    }
    // As a member it exists before the constructor's body runs, so lines logged while the tables
    // are read are captured too.
    testkit::LogCapture log;
};

TEST_F(ReactionTimer, TheClipsAreTheRoomsVideosNamedAfterTheRowAndEachAnswersItsStop)
{
    hom::HOMItemVideo* good = Clip("clock_correct");
    hom::HOMItemVideo* bad = Clip("clock_wrong");
    auto* game = Make<WyrMinigameTimer>("clock");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->correctVideo, good);
    EXPECT_EQ(game->wrongVideo, bad);
    EXPECT_FALSE(good->IsVisible()) << "hidden until it answers";
    EXPECT_FALSE(bad->IsVisible());
    EXPECT_EQ(log.Count("Warning!!", util::MSG_WARNING), 0) << log.All();

    Find("ha")->rotation = 10.0f;
    EXPECT_EQ(Press(game, Find("a")), 1);
    EXPECT_EQ(corrects, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(good->IsVisible()) << "the good stop's clip shows";
    EXPECT_FALSE(bad->IsVisible());
    EXPECT_TRUE(game->playing);
    EXPECT_TRUE(game->IsBusy()) << "busy while a clip plays";
    // These clips have no video to play: they count as ended at the next tick.
    game->Tick(0.01f);
    EXPECT_FALSE(game->playing);
}

TEST_F(ReactionTimer, MissingOrOtherItemsAreWarnedAboutAndThePuzzlePlaysWithoutThem)
{
    struct Case {
        const char* row;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"bare", {"Warning!! Could not locate video 'bare_correct' !!", "Warning!! Could not locate video 'bare_wrong' !!"}},
        {"odd", {"Warning!! Item odd_correct is not a video!!", "Warning!! Item odd_wrong is not a video!!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Both passes share one fixture. Without clearing, the second would find two "a" entries
        // in corrects and the first row's lines still in the log.
        log.Clear();
        corrects.clear();
        auto* game = Make<WyrMinigameTimer>(c.row);
        ASSERT_NE(game, nullptr);
        for (const std::string& line : c.lines)
            EXPECT_EQ(log.Count(line, util::MSG_WARNING), 1) << log.All();
        EXPECT_EQ(game->correctVideo, nullptr);
        EXPECT_EQ(game->wrongVideo, nullptr);
        Find("ha")->rotation = 10.0f;
        EXPECT_EQ(Press(game, Find("a")), 1);
        EXPECT_EQ(corrects, (std::vector<std::string>{"a"}));
        // The good stop has already been counted above, so a missing clip costs the player only
        // the reaction, not the result.
        EXPECT_FALSE(game->playing) << "no clip, nothing to wait for";
    }
}

TEST(GameNodeInfect, TheGamesClassTakesTheFrameworksKey)
{
    RegisterWyrMazeAndTimerKinds();
    // Room and row are declared before the minigame made from them, so they are destroyed after it
    // and the pointers it was given stay valid for its whole life.
    hom::HOMRoom room;
    hom::MinigameInfo row;
    row.Name = "infect";
    row.Type = WyrMinigameNodeInfect::kKey;
    std::unique_ptr<hom::HOMMinigameBase> made(
        hom::HOMMinigameFactory::Instance().Create(row.Type, &row, &room, nullptr));
    // The cast tells the game's class from the framework's under the same key; it also gives null,
    // and fails, when the factory makes nothing.
    EXPECT_NE(dynamic_cast<WyrMinigameNodeInfect*>(made.get()), nullptr);
}

} // namespace
