// Drag sessions driven by scripted pointer input through the mouse manager:
// clicks, holds and moves that start drags, click mode with its drop check,
// cancellation by popups, aborts and vanished items, refused pointer
// indices, the filter's half-second memory and the drawing offset.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/util/log.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/sys_opt/scene_links.h"
#include "hom/items/hom_item_links.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/input_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Set = hom::HOMDragSessionSet;

// The room cache's answers the sessions ask for, and its released event.
class Links : public hom::SceneLinks {
public:
    // Notifying this event tells the sessions that a room is gone; the tests raise it by hand.
    num::NotifyEvent<hom::HOMRoom>* RoomReleasedEvent() override { return &released; }
    // One answer for whichever room is asked about, so a test turns the room inactive by clearing
    // a flag.
    bool IsRoomActive(const hom::HOMRoom*, bool) override { return active; }
    num::NotifyEvent<hom::HOMRoom> released;
    bool active = true;
};

// One frame of the script: time passes, the button and the pointer move,
// the room's hover pass names the item under the pointer.
struct Step {
    // Keep sends no button event, so the button stays as the previous step left it. A held press
    // is therefore one Down followed by Keep steps.
    enum Button { Keep, Down, Up } button = Keep;
    float x = 0.15f;
    float y = 0.2f;
    // Written straight into the room's hover record, so a script names the item itself instead of
    // relying on the pointer's coordinates.
    const char* hovered = nullptr;
    // Ten steps of this default length make the half second after which a held press turns into a
    // drag.
    float seconds = 0.05f;
    // As the scripts use them: 0 nothing, 1 pressed and holding, 2 drag started, 3 dragging, 4
    // drag ended by a drop or a cancel, 5 clicked, 6 drop refused.
    int32_t code = 0;
    const char* item = nullptr; // the out item expected
};

// Tests begin a session, feed it frames through Frame or Run and end it again. The session set is
// a singleton, so it is subscribed and shut down around each test.
class DragSessionTest : public inputtest::InputTest {
protected:
    DragSessionTest()
    {
        // The item table is loaded before any item is added to the room.
        itemkit::LoadItemTable();
        // The links go in before the set subscribes and come out after it shuts down, so the
        // room's released event is there for as long as the set may listen to it.
        hom::SceneLinks::Install(&links);
        set.Subscribe();
        room.name = "hall";
        lamp = itemkit::AddTestItem(room, "lamp", 100, 100, 50, 50);
        vase = itemkit::AddTestItem(room, "vase", 400, 100, 50, 50);
        // Items without a record start inactive.
        lamp->SetActive(true);
        vase->SetActive(true);
    }
    ~DragSessionTest() override
    {
        // Ends the set's work while the room and its items still exist; they are members and are
        // destroyed after this body.
        set.Shutdown();
        hom::SceneLinks::Install(nullptr);
    }

    // Null stands for no item. Any name other than "lamp" gives the vase, so a script with a third
    // item needs this extended first.
    hom::HOMItem* Named(const char* name) const
    {
        if (!name)
            return nullptr;
        return std::string(name) == "lamp" ? lamp : vase;
    }

    // One frame of input, then the update; the answer and the out values.
    int32_t Frame(int32_t id, const Step& step, uint32_t flags = 0, Set::Filter filter = nullptr,
                  void* data = nullptr)
    {
        // The order makes up one frame: clock, pointer, button, hover, and the update last, so the
        // session sees time and input that belong together.
        Advance(step.seconds);
        input::Mouse& mouse = input::Mouse::Instance();
        mouse.Move({step.x, step.y});
        if (step.button == Step::Down)
            mouse.ButtonDown(0);
        else if (step.button == Step::Up)
            mouse.ButtonUp(0);
        // Index 0 is the mouse pointer's record, matching the pointer index passed to the update.
        room.hoveredItems[0] = Named(step.hovered);
        // The out values land in members, so a test can look at them after the call; the next
        // frame overwrites them.
        return set.UpdateSession(id, &outPosition, &outItem, flags, filter, data, 0);
    }

    // Runs the script; every step must give its code and item.
    void Run(int32_t id, const std::vector<Step>& script, uint32_t flags = 0)
    {
        // A wrong step does not stop the script. Since later steps build on the state of earlier
        // ones, the first failure reported is the one to look at.
        for (size_t i = 0; i < script.size(); ++i) {
            const int32_t code = Frame(id, script[i], flags);
            EXPECT_EQ(code, script[i].code) << "step " << i;
            EXPECT_EQ(outItem, Named(script[i].item)) << "step " << i;
        }
    }

    Links links;
    // A reference to the one shared set, so the tests act on the same object that a callback
    // reaches through Set::Get().
    Set& set = Set::Get();
    hom::HOMRoom room;
    hom::HOMItem* lamp = nullptr;
    hom::HOMItem* vase = nullptr;
    math::Vec2 outPosition;
    hom::HOMItem* outItem = nullptr;
};

constexpr Step::Button D = Step::Down;
constexpr Step::Button U = Step::Up;
constexpr Step::Button K = Step::Keep;

// Hover the lamp, press it and move away with it: the drag starts.
const std::vector<Step> kStartDrag = {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
                                      {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"},
                                      {K, 0.3f, 0.3f, nullptr, 0.05f, 2, "lamp"}};

TEST_F(DragSessionTest, PressAndDragScripts)
{
    struct Case {
        const char* what;
        std::vector<Step> script;
    };
    // Holding still gives 1 at 0.3 seconds and 2 at 0.6, past the half second. Moving by 0.002
    // remains a click, while 0.01 is already a drag. In the fourth script 0.6 seconds over the
    // lamp do nothing, because the button went down before the pointer got there.
    const Case cases[] = {
        {"a quick press and release is a click, never a drag",
         {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
          {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"},
          {K, 0.152f, 0.2f, "lamp", 0.2f, 1, "lamp"},
          {U, 0.152f, 0.2f, "lamp", 0.05f, 5, "lamp"}}},
        {"holding still past half a second starts a drag",
         {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
          {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"},
          {K, 0.15f, 0.2f, "lamp", 0.3f, 1, "lamp"},
          {K, 0.15f, 0.2f, "lamp", 0.3f, 2, "lamp"},
          {K, 0.3f, 0.4f, nullptr, 0.05f, 3, "lamp"},
          {U, 0.3f, 0.4f, nullptr, 0.05f, 4, "lamp"},
          {K, 0.3f, 0.4f, nullptr, 0.05f, 0, nullptr}}},
        {"moving more than four pixels starts a drag at once",
         {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
          {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"},
          {K, 0.16f, 0.2f, "lamp", 0.05f, 2, "lamp"},
          {K, 0.17f, 0.2f, "lamp", 0.05f, 3, "lamp"},
          {U, 0.17f, 0.2f, "lamp", 0.05f, 4, "lamp"}}},
        {"an item met under a held button waits for a fresh press",
         {{D, 0.9f, 0.9f, nullptr, 0.05f, 0, nullptr},
          {K, 0.15f, 0.2f, "lamp", 0.05f, 0, nullptr},
          {K, 0.15f, 0.2f, "lamp", 0.6f, 0, nullptr},
          {U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
          {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"}}},
        {"releasing over another item is no click",
         {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
          {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"},
          {U, 0.15f, 0.2f, "vase", 0.05f, 0, "vase"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh session for each script, so no candidate or press is carried over from the one
        // before.
        const int32_t id = set.BeginRoomSession(&room, 0);
        Run(id, c.script);
        set.EndSession(id);
        // The script with the fresh press ends with the button down; left so, the next one would
        // start under a held button.
        input::Mouse::Instance().ButtonUp(0);
    }
}

TEST_F(DragSessionTest, ADragIsDrawnWhereThePointerHoldsIt)
{
    const int32_t id = set.BeginRoomSession(&room, 0);
    Run(id, {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"}, {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"}});
    ASSERT_EQ(Frame(id, {K, 0.25f, 0.3f, "lamp", 0.05f}), Set::kDragStarted);
    // The distance from the press point to the lamp's position is kept through the drag, so the
    // lamp does not jump to the pointer. Pressed at (0.15, 0.2) and moved to (0.25, 0.3), it
    // shifts by 0.1 on both axes.
    const math::Vec2 grab = lamp->pos - math::Vec2(0.15f, 0.2f);
    EXPECT_NEAR(outPosition.x, 0.25f + grab.x, 1e-5f);
    EXPECT_NEAR(outPosition.y, 0.3f + grab.y, 1e-5f);
    EXPECT_TRUE(set.IsPointerBusy(0));
    EXPECT_TRUE(set.IsAnyPointerBusy());
    // Being busy is a matter of the single pointer; only the mouse, index 0, holds something.
    EXPECT_FALSE(set.IsPointerBusy(1));

    ASSERT_EQ(Frame(id, {K, 0.35f, 0.3f, "lamp", 0.05f}, Set::kOutWorldPointer), Set::kDragging);
    EXPECT_NEAR(outPosition.x, 0.35f, 1e-5f) << "flag 1 answers the pointer itself";

    // Between updates the item follows the pointer.
    input::Mouse::Instance().Move({0.4f, 0.35f});
    // The last update saw the pointer at (0.35, 0.3) and it now stands at (0.4, 0.35), so the item
    // must be drawn 0.05 further on both axes without waiting for the next update.
    math::Vec2 offset;
    ASSERT_TRUE(set.GetDragRenderOffset(lamp, offset));
    EXPECT_NEAR(offset.x, 0.05f, 1e-5f);
    EXPECT_NEAR(offset.y, 0.05f, 1e-5f);
    // An item that is not being dragged gets no offset, and the false answer tells the caller so.
    EXPECT_FALSE(set.GetDragRenderOffset(vase, offset));
    set.EndSession(id);
}

TEST_F(DragSessionTest, ClickModePicksWithOneClickAndDropsWithAnother)
{
    const int32_t id = set.BeginRoomSession(&room, 0);
    // In this mode the release counts, not the press: the first release picks the lamp up, the
    // next press changes nothing, and the release after it drops the lamp.
    Run(id,
        {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
         {D, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
         {U, 0.15f, 0.2f, "lamp", 0.05f, 2, "lamp"},
         {K, 0.5f, 0.5f, nullptr, 0.05f, 3, "lamp"},
         {D, 0.5f, 0.5f, nullptr, 0.05f, 3, "lamp"},
         {U, 0.5f, 0.5f, nullptr, 0.05f, 4, "lamp"},
         {K, 0.5f, 0.5f, nullptr, 0.05f, 0, nullptr}},
        Set::kClickMode);

    // The drop check keeps the item on the pointer; flag 16 reports it.
    hom::HOMDragSession* session = set.ResetSession(id);
    ASSERT_NE(session, nullptr);
    int refusals = 0;
    // Returning false from the drop check refuses the drop. The counter shows how often the
    // session asked.
    session->callbacks[hom::HOMDragSession::kDropCheck] = {
        [](int32_t which, hom::HOMItem*, void* user) {
            ++*static_cast<int*>(user);
            return which != hom::HOMDragSession::kDropCheck;
        },
        &refusals};
    // Ends with the button down over an empty spot, so the next script can begin with the release
    // that tries to drop.
    const std::vector<Step> pick = {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
                                    {D, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
                                    {U, 0.15f, 0.2f, "lamp", 0.05f, 2, "lamp"},
                                    {D, 0.5f, 0.5f, nullptr, 0.05f, 3, "lamp"}};
    Run(id, pick, Set::kClickMode);
    // Without the report flag a refused drop looks like any other dragging frame, code 3, and the
    // lamp stays on the pointer.
    Run(id, {{U, 0.5f, 0.5f, nullptr, 0.05f, 3, "lamp"}}, Set::kClickMode);
    // The same refusal with the flag set gives 6 on the release; the press before it still gives
    // 3.
    Run(id, {{D, 0.5f, 0.5f, nullptr, 0.05f, 3, "lamp"}, {U, 0.5f, 0.5f, nullptr, 0.05f, 6, "lamp"}},
        Set::kClickMode | Set::kReportRefusedDrop);
    // Two releases, two questions: neither the presses nor the moves ask the drop check.
    EXPECT_EQ(refusals, 2);
    set.EndSession(id);
}

TEST_F(DragSessionTest, ClickModeWithoutACandidateWaitsForTheNextRelease)
{
    const int32_t id = set.BeginRoomSession(&room, 0);
    // The button went down over nothing, so letting go above the lamp must not pick it up. That
    // release only clears the way: the lamp becomes the candidate a frame later, and the second
    // release gives 2.
    Run(id,
        {{D, 0.9f, 0.9f, nullptr, 0.05f, 0, nullptr},
         {U, 0.15f, 0.2f, "lamp", 0.05f, 0, nullptr},
         {D, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
         {U, 0.15f, 0.2f, "lamp", 0.05f, 2, "lamp"}},
        Set::kClickMode);
    set.EndSession(id);
}

TEST_F(DragSessionTest, PointerIndicesOutsideTheRecordsAreRefusedWithALogLine)
{
    const int32_t id = set.BeginRoomSession(&room, 0);
    testkit::LogCapture log;
    // One index below the range and two above it; each must be refused before it can reach a
    // pointer record.
    for (int32_t pointer : {-1, 11, 1000}) {
        EXPECT_EQ(set.UpdateSession(id, &outPosition, &outItem, 0, nullptr, nullptr, pointer), Set::kNothing);
        EXPECT_TRUE(log.Contains("no pointer " + std::to_string(pointer), util::MSG_ERROR)) << log.All();
    }
    log.Clear();
    // Index 1 has a record, so it is no error and leaves no log line. It simply answers nothing
    // while multi-touch is off.
    EXPECT_EQ(set.UpdateSession(id, &outPosition, &outItem, 0, nullptr, nullptr, 1), Set::kNothing)
        << "touch pointers count only in multi-touch mode";
    EXPECT_TRUE(log.All().empty());
    // An unknown id has an answer of its own, so a caller can tell a session that is gone from one
    // with nothing to report.
    EXPECT_EQ(set.UpdateSession(id + 1000, &outPosition, &outItem, 0, nullptr, nullptr, 0), Set::kNoSession);
    EXPECT_FALSE(set.IsPointerBusy(11));
    set.EndSession(id);
}

TEST_F(DragSessionTest, APopupEndsARunningDragOnTheNextUpdate)
{
    const int32_t id = set.BeginRoomSession(&room, 0);
    Run(id, kStartDrag);
    // The popup only marks the drag as cancelled. The caller learns of it from the next update,
    // which answers 4 with the lamp.
    gameflow::UIPopupManager::Get().shown.Notify(nullptr);
    EXPECT_TRUE(set.IsSessionCancelling(id));
    // After the 4 the button is still held, yet no new drag begins. The lamp becomes a candidate
    // again only once the button is up.
    Run(id, {{K, 0.3f, 0.3f, nullptr, 0.05f, 4, "lamp"},
             {K, 0.3f, 0.3f, nullptr, 0.05f, 0, nullptr},
             {U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"}});
    EXPECT_FALSE(set.IsAnyPointerBusy());
    set.EndSession(id);
}

TEST_F(DragSessionTest, TheAbortCheckAndAVanishingItemCancelTheDrag)
{
    const int32_t id = set.BeginRoomSession(&room, 0);
    hom::HOMDragSession* session = set.ResetSession(id);
    bool abort = false;
    // The check reads the flag through the user pointer, so the test can turn it on in mid-drag.
    // True cancels.
    session->callbacks[hom::HOMDragSession::kAbortCheck] = {
        [](int32_t, hom::HOMItem*, void* user) { return *static_cast<bool*>(user); }, &abort};
    Run(id, kStartDrag);
    abort = true;
    // The end is reported once, with the item; the release that follows is no click and no second
    // drop.
    Run(id, {{K, 0.3f, 0.3f, nullptr, 0.05f, 4, "lamp"}, {U, 0.3f, 0.3f, nullptr, 0.05f, 0, nullptr}});
    abort = false;

    Run(id, kStartDrag);
    lamp->SetVisible(false);
    // A hidden item ends its drag just as the abort check does, and is still named in that last
    // answer.
    Run(id, {{K, 0.3f, 0.3f, nullptr, 0.05f, 4, "lamp"}});
    lamp->SetVisible(true);
    // The hidden-item script leaves the button down, and the next one opens with a Keep step that
    // needs it up.
    input::Mouse::Instance().ButtonUp(0);

    // Flag 2: the drag ends when the pointer leaves the dragged item.
    Run(id, {{K, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
             {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"},
             {K, 0.16f, 0.2f, "lamp", 0.05f, 2, "lamp"}},
        Set::kCancelOffItem);
    // The pointer is at (0.9, 0.9) with nothing hovered. Without the flag such a step would simply
    // go on dragging.
    Run(id, {{K, 0.9f, 0.9f, nullptr, 0.05f, 4, "lamp"}}, Set::kCancelOffItem);
    set.EndSession(id);
}

TEST_F(DragSessionTest, AnInactiveRoomCancelsTheDrag)
{
    const int32_t id = set.BeginRoomSession(&room, 0);
    Run(id, kStartDrag);
    links.active = false;
    // Cancelling takes two updates here: the first in the inactive room answers nothing and names
    // no item, the second reports the end with the lamp.
    Run(id, {{K, 0.3f, 0.3f, nullptr, 0.05f, 0, nullptr}, {K, 0.3f, 0.3f, nullptr, 0.05f, 4, "lamp"}});
    links.active = true;
    set.EndSession(id);
}

TEST_F(DragSessionTest, SessionsEndWithTheirItemOrRoom)
{
    // A separate item, because this test deletes it while the fixture still keeps pointers to the
    // lamp and the vase.
    hom::HOMItem* box = itemkit::AddTestItem(room, "box", 600, 400, 50, 50);
    box->SetActive(true);
    const int32_t itemSession = set.BeginItemSession(box, 0);
    const int32_t roomSession = set.BeginRoomSession(&room, 0);
    EXPECT_NE(itemSession, 0);
    EXPECT_GT(roomSession, itemSession) << "ids count up";
    // Beginning without an item or room gives 0, which is not the id of a session.
    EXPECT_EQ(set.BeginItemSession(nullptr, 0), 0);
    EXPECT_EQ(set.BeginRoomSession(nullptr, 0), 0);

    // The room must forget the box before it is deleted, or its item list would keep a dangling
    // pointer.
    room.items.erase(std::find(room.items.begin(), room.items.end(), box));
    delete box;
    EXPECT_EQ(set.UpdateSession(itemSession, &outPosition, &outItem, 0, nullptr, nullptr, 0), Set::kNoSession);
    // Losing one item ends the session on that item, not the session on its room.
    EXPECT_NE(set.FindSession(roomSession), nullptr);

    links.released.Notify(&room);
    EXPECT_EQ(set.UpdateSession(roomSession, &outPosition, &outItem, 0, nullptr, nullptr, 0), Set::kNoSession);
}

TEST_F(DragSessionTest, ANewSessionTakesThePointersOfOthersButNotOfItemSessionsOfItsRoom)
{
    hom::HOMRoom other;
    // Four sessions begin in turn: one in another room, one on the lamp, and two on the lamp's
    // room. The last two take pointers from the first, but the lamp's session keeps its own.
    const int32_t elsewhere = set.BeginRoomSession(&other, 0);
    const int32_t mine = set.BeginItemSession(lamp, 0);
    const int32_t first = set.BeginRoomSession(&room, 0);
    Run(first, {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"}, {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"}});
    const int32_t second = set.BeginRoomSession(&room, 0);
    // Marked as cancelled although it was idle: taking over a pointer does not depend on its being
    // pressed.
    EXPECT_TRUE(set.FindSession(elsewhere)->pointers[0].cancelled);
    EXPECT_FALSE(set.FindSession(mine)->pointers[0].cancelled);
    // This question needs both a press and a cancel; the pressed button in the script above is
    // there for that.
    EXPECT_TRUE(set.IsSessionCancelling(first)) << "pressed and cancelled";
    EXPECT_FALSE(set.IsSessionCancelling(second));
    // The room called other is a local, so its session has to end before the test returns.
    for (int32_t id : {elsewhere, mine, first, second})
        set.EndSession(id);
}

TEST_F(DragSessionTest, ARefusedItemIsAskedAboutAgainOnlyEveryHalfSecond)
{
    const int32_t id = set.BeginRoomSession(&room, 0);
    int asked = 0;
    // Counts the questions and refuses every time. The button stays up throughout, so hovering
    // alone makes the session ask.
    const Set::Filter refuse = [](hom::HOMItem*, void* data) {
        ++*static_cast<int*>(data);
        return false;
    };
    for (int frame = 0; frame < 5; ++frame)
        EXPECT_EQ(Frame(id, {U, 0.15f, 0.2f, "lamp", 0.05f}, 0, refuse, &asked), Set::kNothing);
    // Five frames of 0.05 seconds stay inside the half second, so the first refusal is remembered
    // for the other four.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(outItem, nullptr);
    // Ten frames of 0.1 seconds bring the last one to 1.2 seconds after the first question.
    // Repeats fall due past 0.5 and 1.0, the next not before 1.5, which makes three in all.
    for (int frame = 0; frame < 10; ++frame)
        Frame(id, {U, 0.15f, 0.2f, "lamp", 0.1f}, 0, refuse, &asked);
    EXPECT_EQ(asked, 3) << "one second later: asked twice more";
    set.EndSession(id);
}

TEST_F(DragSessionTest, EndingFromInsideAWalkWaitsForItsEnd)
{
    const int32_t a = set.BeginRoomSession(&room, 0);
    const int32_t b = set.BeginRoomSession(&room, 0);
    // EndSession during the walk must leave the session findable, since the walk is still standing
    // on it; both are gone once ForEach returns. The callback captures nothing, hence the call to
    // Set::Get().
    set.ForEach([](hom::HOMDragSession* session, void*) {
        Set::Get().EndSession(session->id);
        EXPECT_NE(Set::Get().FindSession(session->id), nullptr);
    }, nullptr);
    EXPECT_EQ(set.FindSession(a), nullptr);
    EXPECT_EQ(set.FindSession(b), nullptr);
}

TEST_F(DragSessionTest, DragsAndClicksPlayTheItemsSoundsUnlessSilenced)
{
    struct Sounds : hom::ItemServices {
        // Keeps the event numbers in order and ignores item and flag, so the test compares which
        // sounds were asked for and when.
        void PlayItemEvent(const hom::ItemInfo*, int32_t event, bool) override { events.push_back(event); }
        std::vector<int32_t> events;
    } sounds;
    hom::SetItemServices(&sounds);
    const int32_t id = set.BeginRoomSession(&room, 0);
    // One complete click, a hover step with the button still up, then one complete drag.
    const std::vector<Step> clickThenDrag = {{U, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
                                             {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"},
                                             {U, 0.15f, 0.2f, "lamp", 0.05f, 5, "lamp"},
                                             {K, 0.15f, 0.2f, "lamp", 0.05f, 0, "lamp"},
                                             {D, 0.15f, 0.2f, "lamp", 0.05f, 1, "lamp"},
                                             {K, 0.3f, 0.3f, nullptr, 0.05f, 2, "lamp"},
                                             {U, 0.3f, 0.3f, nullptr, 0.05f, 4, "lamp"}};
    Run(id, clickThenDrag);
    // The click asks for one sound, the drag for two, at its start and at its release. Hovering
    // and pressing ask for none.
    EXPECT_EQ(sounds.events, (std::vector<int32_t>{Set::kEventDragClick, Set::kEventDragStart,
                                                   Set::kEventDragRelease}));
    sounds.events.clear();
    // Run checks the codes again, so silence must change the sounds and nothing in how the session
    // answers.
    Run(id, clickThenDrag, Set::kSilent);
    EXPECT_TRUE(sounds.events.empty());
    // The recorder is a local, so it must not stay installed after the test.
    hom::SetItemServices(nullptr);
    set.EndSession(id);
}

// Touch pointers have no feed of their own: the test writes their records
// as a touch driver would, and names the item the room saw pressed.
TEST_F(DragSessionTest, MultiTouchPointersEachHaveTheirOwnRecord)
{
    // The policy is created before the session, whose pointer count is then expected to cover all
    // the records.
    struct Touch : hom::HOMSysOpt {
        bool UsesMultiTouch() override { return true; }
    } policy;
    const int32_t id = set.BeginRoomSession(&room, 0);
    EXPECT_EQ(set.FindSession(id)->pointerCount, hom::HOMDragSession::kPointerCount);
    // Record 3 belongs to the shared mouse. Writing position and button here takes the place of
    // the move and button calls the other tests make.
    input::PointerState& finger = input::Mouse::Instance().pointers[3];
    finger.position = {0.15f, 0.2f};
    const auto touch = [&](bool down, const char* pressed) {
        Advance(0.05f);
        finger.buttons[0].down = down;
        // A finger has no hover before it touches, so the item comes from the room's pressed
        // record and not from its hover record.
        room.pressedItems[3] = Named(pressed);
        return set.UpdateSession(id, &outPosition, &outItem, 0, nullptr, nullptr, 3);
    };
    EXPECT_EQ(touch(false, nullptr), Set::kNothing);
    // With the mouse, hovering names the candidate before the press. A finger does both at once,
    // so its first frame down answers nothing and holding begins a frame later.
    EXPECT_EQ(touch(true, "lamp"), Set::kNothing) << "the first touch names the candidate";
    EXPECT_EQ(outItem, lamp);
    EXPECT_EQ(touch(true, "lamp"), Set::kHolding);
    EXPECT_TRUE(set.IsPointerBusy(3));
    // The touch keeps its own state, and the mouse pointer stays free meanwhile.
    EXPECT_FALSE(set.IsPointerBusy(0));
    EXPECT_EQ(touch(false, "lamp"), Set::kClicked);
    EXPECT_EQ(touch(false, nullptr), Set::kNothing);
    EXPECT_EQ(outItem, nullptr) << "a lifted finger reports nothing";
    set.EndSession(id);
}

} // namespace
