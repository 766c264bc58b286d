// Where the minigame framework answers the scene: the scene links pass the
// hub's openings and closings on to the scene's listeners, and an item
// state that stands in the minigame's layout tests its volumes there.
#include <gtest/gtest.h>

#include "hom/game_state/hom_scene_links_impl.h"
#include "hom/services/hom_item_services.h"
#include "hom/items/hom_item_state.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_layouts.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/prerequisite_watcher.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/prerequisite_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/hom/rooms/trigger_kit.h"

namespace {

using minikit::Journal;
using Hub = hom::HOMMinigameEventHub;

// Compares the pointer and gives back words, so a failed journal comparison can be read, and a
// wrong holder shows up as "another holder".
std::string HolderName(const hom::HOMMinigameHolder* holder)
{
    return holder == minikit::Holder(1) ? "holder 1" : "another holder";
}

// Writes what the scene links pass on.
class SceneListener {
public:
    // The links are kept by reference and used again in the destructor, so they must outlive the
    // listener.
    explicit SceneListener(hom::SceneLinks& links) : links_(links)
    {
        links_.MinigameOpenedEvent()->SubscribeEx(this, &Opened, nullptr);
        // The last argument comes back to Closing as its what pointer, so one function can tell
        // the two closing events apart: index 0 is "stopped", index 1 is "gone". The const_cast is
        // needed because the pointer is passed as void*; Closing just reads it.
        links_.MinigameClosingEvent(0)->Subscribe(this, &Closing, const_cast<char*>("stopped"));
        links_.MinigameClosingEvent(1)->Subscribe(this, &Closing, const_cast<char*>("gone"));
    }
    ~SceneListener()
    {
        // The events hold this object's address, so each of the three subscriptions is ended
        // before the object goes.
        links_.MinigameOpenedEvent()->Unsubscribe(this);
        links_.MinigameClosingEvent(0)->Unsubscribe(this);
        links_.MinigameClosingEvent(1)->Unsubscribe(this);
    }
    // A copy would not be subscribed itself, as the events know the address of the first object
    // alone.
    SceneListener(const SceneListener&) = delete;
    SceneListener& operator=(const SceneListener&) = delete;

    Journal heard;

private:
    // A static function because the event calls it with plain pointers; self is the this that was
    // given when subscribing.
    static void Opened(hom::HOMRoom* room, hom::HOMMinigameHolder* holder, void* self, void*)
    {
        static_cast<SceneListener*>(self)->heard.push_back("opened in " + room->name + " by " + HolderName(holder));
    }
    static void Closing(hom::HOMMinigameHolder* holder, void* self, void* what)
    {
        static_cast<SceneListener*>(self)->heard.push_back(std::string(static_cast<const char*>(what)) + ", " +
                                                            HolderName(holder));
    }

    hom::SceneLinks& links_;
};

class MinigameSceneLinksTest : public minikit::MinigameTest {
protected:
    // The links are installed for the length of one test and taken out again, so other tests do
    // not find them in place.
    MinigameSceneLinksTest() { hom::SceneLinks::Install(&hom::HOMSceneLinks::Get()); }
    ~MinigameSceneLinksTest() override { hom::SceneLinks::Install(nullptr); }
};

TEST_F(MinigameSceneLinksTest, TheSceneHearsAMinigameOpenAndClose)
{
    // Listens before the minigame is made, so an opening announced too early, by Create itself,
    // would be heard and fail the check below.
    SceneListener listener(hom::SceneLinks::Current());
    std::unique_ptr<minikit::TestMinigame> game = Create("single", minikit::Holder(1));
    EXPECT_TRUE(listener.heard.empty()) << "made, not opened yet";
    // What the holder announces when it has opened and later stopped it.
    Hub::Get().Opened.Notify(game.get(), nullptr);
    // The hub's Stopped arrives at the listener as closing event 0, with the minigame's holder in
    // place of the minigame.
    Hub::Get().Stopped.Notify(game.get(), nullptr);
    // Nothing announces the end by hand here: destroying the minigame is what brings "gone", and
    // the listener is still told the right holder.
    game.reset();
    EXPECT_EQ(listener.heard, (Journal{"opened in hall by holder 1", "stopped, holder 1", "gone, holder 1"}));
}

TEST_F(MinigameSceneLinksTest, ThePrerequisiteWatcherTakesInTheRoomOfAMinigameThatOpens)
{
    // The row names the item "door", and an item of that name is put into the room next. Both are
    // needed for the room to have something to watch.
    homkit::ReadRows<hom::PrerequisiteData>(R"(Prerequisites = { { Item = "door", Keyword = "door_open" } })");
    itemkit::AddTestItem(room, "door", 0, 0, 10, 10);
    trigkit::State state;
    hom::PrerequisiteWatcher& watcher = hom::PrerequisiteWatcher::Get();
    watcher.Attach(&state, state.WatchesPrerequisites());
    // Attaching alone does not take in the room, though its door is already there. That makes the
    // count of 1 below the work of the opening.
    EXPECT_EQ(watcher.WatchedCount(&room), 0u);
    std::unique_ptr<minikit::TestMinigame> game = Create("single", minikit::Holder(1));
    Hub::Get().Opened.Notify(game.get(), nullptr);
    EXPECT_EQ(watcher.WatchedCount(&room), 1u) << "the door of the minigame's room is watched";
    // The state is a local object, so the watcher has to let go of it before the test returns.
    watcher.Detach(&state);
}

// The item's State names the row of the state table below, so the two texts must keep the same
// name.
constexpr const char* kPieceItems = R"(
Items = {
  { Name = "piece", IsVisible = 1, IsActive = 1, State = "loose" },
}
)";

// UseMinigameLayout is what sends the volume test to the minigame's layout while one is there.
constexpr const char* kPieceStates = R"(
ItemStates = {
  { Name = "loose", MinigameWrong = 1, CorrectVolume = 1, UseMinigameLayout = 1 },
}
)";

TEST_F(MinigameSceneLinksTest, AnItemStateTestsItsVolumeInTheOpenMinigamesLayout)
{
    homkit::ReadRows<hom::ItemData>(kPieceItems);
    homkit::ReadRows<hom::ItemStateData>(kPieceStates);
    // A local object that is installed by address. It has to be taken out again at the end of the
    // test, before it goes out of scope.
    hom::HOMItemServices services;
    hom::SetItemServices(&services);
    hom::MinigameLayoutLinks::Install(&hom::HOMMinigameLayouts::Get());

    hom::HOMItem* piece = itemkit::AddTestItem(room, "piece", 100, 100, 50, 50);
    piece->SetState("loose", true);
    const auto* state = dynamic_cast<const hom::HOMItemState*>(piece->state);
    ASSERT_NE(state, nullptr);
    room.layout = new hom::HOMLayout(&room, false);
    // It covers the whole range from 0 to 1, so a test made against it by mistake would say
    // "inside" for every position, and the cases expecting false would fail.
    room.layout->AddVolume({0.0f, 0.0f}, {1.0f, 1.0f}, 0); // the room's own, which the state must not use

    std::unique_ptr<minikit::TestMinigame> game = Create("single");
    game->layout = new hom::HOMLayout(&room, false);
    // The two points are opposite corners: the volume runs from 0.5 to 0.8 both ways.
    game->layout->AddVolume({0.5f, 0.5f}, {0.8f, 0.8f}, 0);
    struct Case {
        math::Vec2 pos;
        bool inside;
    };
    // The third position, 0.76, still lies left of the edge at 0.8 and yet counts as outside, so
    // the position's point alone does not decide.
    for (const Case& c : {Case{{0.1f, 0.1f}, false}, Case{{0.6f, 0.6f}, true}, Case{{0.76f, 0.6f}, false}}) {
        SCOPED_TRACE(testing::Message() << c.pos.x << "," << c.pos.y);
        piece->pos = c.pos;
        EXPECT_EQ(state->IsInCorrectVolume(false), c.inside);
        EXPECT_EQ(game->ArePiecesPlaced(false), c.inside) << "the minigame's only piece";
        EXPECT_EQ(game->trackedPieces, 1);
    }

    // With the minigame gone the state falls back to the room's layout. The position 0.1, 0.1 was
    // outside in the first case above and is now inside, by the room's large volume.
    game.reset();
    piece->pos = {0.1f, 0.1f};
    EXPECT_TRUE(state->IsInCorrectVolume(false)) << "without the minigame, the room's layout";

    // The test made this layout and deletes it itself. The pointer is cleared because the room
    // belongs to the fixture and lives on after the test body.
    delete room.layout;
    room.layout = nullptr;
    hom::MinigameLayoutLinks::Install(nullptr);
    hom::SetItemServices(nullptr);
}

} // namespace
