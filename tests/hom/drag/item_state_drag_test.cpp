// Items dragged, turned and shaken through their states, by scripted
// pointers as the program delivers them: the press and release reach the
// room first, then the room ticks its items (whose states poll their drag
// sessions) and runs its hover pass. Covered: bounds of a sideways drag, a
// press released in place as a click, turn limits and steps, one-way
// turning, full turns, shakes with their sound, drops over layout volumes,
// the drag sounds, a drag effect that lasts too long, and a drag that
// outlives another item's new state machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/window_handler_win32.h"
#include "engine/math/angles.h"
#include "engine/util/log.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/drag/hom_drag_session.h"
#include "hom/drag/hom_item_state_drag.h"
#include "hom/items/hom_item_registry.h"
#include "hom/services/hom_item_services.h"
#include "hom/items/hom_item_state.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/items/minigame_layout_links.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/effect_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/input_fixture.h"
#include "tests/support/log_capture.h"

namespace {

using Lines = std::vector<std::string>;
using Audio = hom::HOMAudioManager;

constexpr const char* kItems = R"(
Items = {
  { Name = "slider", IsVisible = 1, IsActive = 1, State = "slide" },
  { Name = "runner", IsVisible = 1, IsActive = 1, State = "slide_free" },
  { Name = "latch", IsVisible = 1, IsActive = 1, State = "latch_up" },
  { Name = "dial", IsVisible = 1, IsActive = 1, State = "dial" },
  { Name = "ratchet", IsVisible = 1, IsActive = 1, State = "ratchet" },
  { Name = "wheel", IsVisible = 1, IsActive = 1, State = "wheel" },
  { Name = "rattle", IsVisible = 1, IsActive = 1, State = "shaker" },
  { Name = "lid", IsVisible = 1, IsActive = 1, State = "lid" },
  { Name = "torch", IsVisible = 1, IsActive = 1, State = "torch" },
  { Name = "bellows", IsVisible = 1, IsActive = 1, State = "bellows" },
  { Name = "bead", IsVisible = 1, IsActive = 1, State = "bead" },
  { Name = "fuse", IsVisible = 1, IsActive = 1, State = "fuse" },
  { Name = "knob", IsVisible = 1, IsActive = 1, State = "knob" },
}
)";

constexpr const char* kStates = R"(
ItemStates = {
  { Name = "slide", CanDragX = 1, OnDragDone = "dropped" },
  { Name = "slide_free", CanDragX = 1, DragConstrains = "noscreen,noroom" },
  { Name = "latch_up", CanDragX = 1, LeftClick = "latch_down", OnLeftClick = "clicked", OnDragDone = "dropped" },
  { Name = "latch_down", Rotation = 0 },
  { Name = "dial", Rotation = 90, CanDragRotate = "min[90],max[180],steps[2],sound[tick]" },
  { Name = "ratchet", Rotation = 0, CanDragRotate = "dir[1]" },
  { Name = "wheel", Rotation = 0, CanDragRotate = "speed[1]", OnDragRotate = "turned" },
  { Name = "shaker", CanDragX = 1, CanDragY = 1, CanShake = "count[3],time[1],mag[0.02],sound[rattling],action[shaken]" },
  { Name = "lid", CanDragX = 1, CanDragY = 1, DragConstrains = "noroom", OnDragToVolumeDone = "2[open_lid],3[other]" },
  { Name = "torch", CanDragX = 1, DragParams = "effect[sparks]" },
  { Name = "bellows", CanDragX = 1, DragParams = "effect[puff],loop[wheeze]" },
  { Name = "bead", CanDragPath = "snap", UseMinigameLayout = 1, OnDragDone = "dropped" },
  { Name = "fuse", CanDragX = 1, TimerEvents = "time[0.3],loop,Actions['burnt']" },
  { Name = "knob", Rotation = 0, CanDragRotate = "min[0],max[360],steps[8]" },
}
)";

// The program's item services, with the sounds they are asked for written down.
class HeardServices : public hom::HOMItemServices {
public:
    HeardServices() { hom::SetItemServices(this); }
    ~HeardServices() override { hom::SetItemServices(nullptr); }
    HeardServices(const HeardServices&) = delete;
    HeardServices& operator=(const HeardServices&) = delete;
    void PlayItemEvent(const hom::ItemInfo* record, int32_t event, bool) override
    {
        heard.push_back((record ? record->name : "-") + " " + std::to_string(event));
    }
    void PlaySound(const std::string& name) override { heard.push_back(name); }
    Lines heard;
};

// The open minigame's layout, as the minigame framework will answer it,
// noting which rooms asked.
class MinigameLayouts : public hom::MinigameLayoutLinks {
public:
    MinigameLayouts() { Install(this); }
    ~MinigameLayouts() override { Install(nullptr); }
    MinigameLayouts(const MinigameLayouts&) = delete;
    MinigameLayouts& operator=(const MinigameLayouts&) = delete;
    hom::HOMLayout* FindLayoutByOwner(const hom::HOMRoom* room) override
    {
        askedBy.push_back(room->name);
        return &layout;
    }
    hom::HOMLayout layout{nullptr, false};
    Lines askedBy;
};

class StateDragTest : public inputtest::InputTest {
protected:
    enum Button { Keep, Down, Up };

    StateDragTest()
    {
        homkit::ReadRows<hom::ItemData>(kItems);
        homkit::ReadRows<hom::ItemStateData>(kStates);
        hom::InstallItemStateDrag();
        sessions.Subscribe();
        actionkit::notes = &notes;
        hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
        for (const char* set : {"dropped", "clicked", "turned", "shaken", "open_lid", "other", "burnt"})
            kit.rows.Add({set, "NOTE", "", -1.0f, set, "", ""});
        room.name = "study";
    }
    ~StateDragTest() override
    {
        hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
        actionkit::notes = nullptr;
        room.Clear();
        sessions.Shutdown();
        hom::SetItemStateLinks(nullptr);
        input::Mouse::Instance().ButtonUp(0);
    }

    // The item of that record, w x h pixels at (x, y), in its first state.
    itemkit::TestItem* Add(const std::string& name, int32_t x, int32_t y, int32_t w = 100, int32_t h = 100)
    {
        itemkit::TestItem* item = itemkit::AddTestItem(room, name, x, y, w, h);
        item->Tick(0.0f);
        return item;
    }
    static hom::HOMItemState& State(hom::HOMItem* item) { return *static_cast<hom::HOMItemState*>(item->state); }
    // Each case starts from an item the save data knows nothing of.
    void ForgetSaved(const std::string& name)
    {
        hom::HOMItemSaveData& saved = hom::HOMItemSaveData::Current();
        saved.RemoveRecord(saved.MakeSaveKey(room.GetName(), name));
    }

    // One frame: the button's change reaches the room as the game state
    // routes it, then the room ticks and hovers.
    void Frame(const math::Vec2& at, Button button = Keep, float seconds = 0.05f)
    {
        Advance(seconds);
        input::Mouse& mouse = input::Mouse::Instance();
        mouse.Move(at);
        if (button == Down) {
            mouse.ButtonDown(0);
            room.OnPointerButton(1, at);
        } else if (button == Up) {
            mouse.ButtonUp(0);
            room.OnPointerButton(0, at);
        }
        room.Tick(seconds);
        room.HoverPass(true);
    }
    // Presses on the item's centre and drags it right in two moves.
    void DragRight(hom::HOMItem* item)
    {
        const math::Vec2 centre = item->GetCenter(true);
        PressAndMove({centre, centre + math::Vec2(0.05f, 0.0f), centre + math::Vec2(0.1f, 0.0f)});
        Release(centre + math::Vec2(0.1f, 0.0f));
    }
    // Hovers and presses at the first point, moves through the others. The
    // hover takes two frames: the room's items tick before its hover pass.
    void PressAndMove(const std::vector<math::Vec2>& path)
    {
        Frame(path.front());
        Frame(path.front());
        Frame(path.front(), Down);
        for (size_t i = 1; i < path.size(); ++i)
            Frame(path[i]);
    }
    void Release(const math::Vec2& at)
    {
        Frame(at, Up);
        Frame(at);
    }
    // The item sound events heard of those numbers, in order.
    Lines Heard(std::initializer_list<int> events) const
    {
        Lines out;
        for (const std::string& heard : services.heard) {
            const size_t space = heard.rfind(' ');
            const std::string number = space == std::string::npos ? "" : heard.substr(space + 1);
            for (int event : events)
                if (number == std::to_string(event))
                    out.push_back(heard);
        }
        return out;
    }
    // A point r screen heights from the centre in the direction of the angle.
    static math::Vec2 AtAngle(const math::Vec2& centre, float degrees, float r = 0.08f)
    {
        return centre + math::AngleToScreenDirectionH(degrees) * r;
    }

    itemkit::ScreenSize screen{1000, 500};
    HeardServices services;
    actionkit::Kit kit;
    Lines notes;
    hom::HOMDragSessionSet& sessions = hom::HOMDragSessionSet::Get();
    hom::HOMRoom room;
};

TEST_F(StateDragTest, ASidewaysDragStaysInTheVisibleRoomUnlessTheStateLetsItLeave)
{
    struct Case {
        const char* item;
        int32_t cropPixels; // cut off each side of the design area
        float x;            // where the item ends
    };
    const Case cases[] = {
        {"slider", 0, 0.9f},
        {"slider", 100, 0.8f},
        // The drag starts with the first move and the item keeps its distance to the pointer.
        {"runner", 100, 1.4f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " cropped by " + std::to_string(c.cropPixels));
        WindowHandlerWin32 window;
        window.designWidth = 1000;
        window.designHeight = 500;
        WindowHandler::offsetX = -c.cropPixels;
        ForgetSaved(c.item);
        itemkit::TestItem* item = Add(c.item, 100, 100);
        PressAndMove({{0.15f, 0.3f}, {0.3f, 0.3f}, {0.45f, 0.3f}, {1.6f, 0.5f}});
        Release({1.6f, 0.5f});
        WindowHandler::offsetX = 0;
        EXPECT_NEAR(item->pos.x, c.x, 1e-4f);
        EXPECT_FLOAT_EQ(item->pos.y, 0.2f) << "CanDragX alone never moves it up or down";
        room.RemoveItem(item, true);
    }
    EXPECT_EQ(notes, (Lines{"dropped@study:slider", "dropped@study:slider"}));
}

TEST_F(StateDragTest, APressReleasedInPlaceIsAClickOnTheStateAndADragIsNot)
{
    struct Case {
        const char* item;
        float releaseX;
        float x; // where the item ends
        const char* state; // after the release
        Lines notes;
        Lines sounds; // the click sound and the drag sounds
    };
    // A click that changes the state ends the drag session before the
    // session reports its click.
    const Case cases[] = {
        {"slider", 0.15f, 0.1f, "slide", {}, {"slider 2", "slider 17"}},
        {"latch", 0.15f, 0.1f, "latch_down", {"clicked@study:latch"}, {"latch 2"}},
        // The drag starts at the first move; from there the item keeps its distance to the pointer.
        {"latch", 0.3f, 0.2f, "latch_up", {"dropped@study:latch"}, {"latch 15", "latch 16"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " released at " + std::to_string(c.releaseX));
        ForgetSaved(c.item);
        itemkit::TestItem* item = Add(c.item, 100, 100);
        notes.clear();
        services.heard.clear();
        const math::Vec2 at{0.15f, 0.3f};
        PressAndMove({at});
        EXPECT_TRUE(State(item).IsDragging()) << "the press makes it its pointer's item";
        EXPECT_FALSE(hom::HOMItemState::IsDragActive(&room, 0)) << "not moved yet: the room still hears the pointer";
        if (c.releaseX != at.x) {
            Frame({0.2f, at.y});
            Frame({c.releaseX, at.y});
        }
        Release({c.releaseX, at.y});
        EXPECT_EQ(item->state->GetStateName(), c.state);
        EXPECT_EQ(notes, c.notes);
        EXPECT_NEAR(item->pos.x, c.x, 1e-4f);
        EXPECT_EQ(Heard({2, 15, 16, 17}), c.sounds);
        EXPECT_FALSE(State(item).IsDragging());
        room.RemoveItem(item, true);
    }
}

TEST_F(StateDragTest, ALimitedDialTurnsInStepsAndSnapsFromBeyondItsRange)
{
    itemkit::TestItem* dial = Add("dial", 400, 100, 200, 200);
    ASSERT_FLOAT_EQ(dial->rotation, 90.0f);
    const math::Vec2 centre = dial->GetCenter(true);
    // Pressed where the pointer's angle is the dial's and pulled outwards
    // until the drag starts: pointer and dial turn alike from there.
    PressAndMove({AtAngle(centre, 90.0f), AtAngle(centre, 90.0f, 0.12f)});
    ASSERT_TRUE(State(dial).IsDragging());
    struct Case {
        float pointer;
        float rotation;
    };
    const Case cases[] = {{100.0f, 90.0f}, {120.0f, 135.0f}, {170.0f, 180.0f}, {140.0f, 135.0f},
                          {300.0f, 180.0f}, {330.0f, 90.0f}, {20.0f, 90.0f}, {160.0f, 180.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE("pointer at " + std::to_string(c.pointer));
        Frame(AtAngle(centre, c.pointer));
        EXPECT_NEAR(dial->rotation, c.rotation, 1e-3f);
    }
    Release(AtAngle(centre, 160.0f));
    EXPECT_NEAR(dial->rotation, 180.0f, 1e-3f);
    EXPECT_EQ(std::count(services.heard.begin(), services.heard.end(), "tick"), 6) << "a tick per new step";
}

TEST_F(StateDragTest, StepsOnAnArcOfNoLengthHoldTheItemAtMin)
{
    // max[360] wraps to 0, min's own angle: steps of no size turned the knob
    // to NaN.
    testkit::LogCapture log;
    itemkit::TestItem* knob = Add("knob", 400, 100, 200, 200);
    const math::Vec2 centre = knob->GetCenter(true);
    PressAndMove({AtAngle(centre, 0.0f), AtAngle(centre, 0.0f, 0.12f)});
    ASSERT_TRUE(State(knob).IsDragging());
    for (const float pointer : {30.0f, 100.0f, 250.0f}) {
        Frame(AtAngle(centre, pointer));
        EXPECT_EQ(knob->rotation, 0.0f) << "pointer at " << pointer;
    }
    Release(AtAngle(centre, 250.0f));
    EXPECT_EQ(knob->rotation, 0.0f);
    EXPECT_GE(log.Count("infos/itemstates.lua row knob: CanDragRotate = min[0],max[360],steps[8] gives steps on an "
                        "arc of no length; the item stays at min",
                        util::MSG_BADDATA),
              1)
        << log.All();
}

TEST_F(StateDragTest, AOneWayRatchetRefusesToTurnBackButFollowsForwardAgain)
{
    itemkit::TestItem* ratchet = Add("ratchet", 400, 100, 200, 200);
    const math::Vec2 centre = ratchet->GetCenter(true);
    PressAndMove({AtAngle(centre, 0.0f), AtAngle(centre, 0.0f, 0.12f)});
    const float cases[][2] = {{30.0f, 30.0f}, {10.0f, 30.0f}, {5.0f, 30.0f}, {20.0f, 45.0f}, {60.0f, 85.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE("pointer at " + std::to_string(c[0]));
        Frame(AtAngle(centre, c[0]));
        EXPECT_NEAR(ratchet->rotation, c[1], 0.05f);
    }
    EXPECT_EQ(State(ratchet).GetRotationDirection(), 1);
    Release(AtAngle(centre, 60.0f));
}

TEST_F(StateDragTest, OnDragRotateRunsOncePerFullTurn)
{
    itemkit::TestItem* wheel = Add("wheel", 400, 100, 200, 200);
    const math::Vec2 centre = wheel->GetCenter(true);
    std::vector<math::Vec2> path = {AtAngle(centre, 0.0f, 0.05f)};
    for (float angle = 0.0f; angle <= 2.5f * 360.0f; angle += 30.0f)
        path.push_back(AtAngle(centre, angle));
    PressAndMove(path);
    Release(path.back());
    EXPECT_EQ(notes, (Lines{"turned@study:wheel", "turned@study:wheel"})) << "two and a half turns";
    EXPECT_EQ(State(wheel).drag.fullTurns, 2);

    notes.clear();
    PressAndMove({AtAngle(centre, 180.0f), AtAngle(centre, 200.0f), AtAngle(centre, 300.0f)});
    Release(AtAngle(centre, 300.0f));
    EXPECT_TRUE(notes.empty()) << "the count starts again with every drag";
}

TEST_F(StateDragTest, ShakingTheItemRattlesAtEachTurnAndRunsItsAction)
{
    Add("rattle", 400, 100);
    // Three turns of direction, in strokes of eight small moves.
    std::vector<math::Vec2> path = {{0.45f, 0.3f}};
    for (int stroke = 0; stroke < 4; ++stroke)
        for (int step = 1; step <= 8; ++step)
            path.push_back({stroke % 2 ? 0.61f - 0.02f * step : 0.45f + 0.02f * step, 0.3f});
    PressAndMove(path);
    Release(path.back());
    EXPECT_EQ(std::count(services.heard.begin(), services.heard.end(), "rattling"), 3) << "three reversals";
    EXPECT_EQ(std::count(notes.begin(), notes.end(), "shaken@study:rattle"), 1);
}

TEST_F(StateDragTest, ALidDroppedOverVolumesRunsTheActionOfEachTypeOnce)
{
    room.layout = new hom::HOMLayout(&room, false);
    room.layout->AddVolume({0.5f, 0.5f}, {0.8f, 0.9f}, 2);
    room.layout->AddVolume({0.6f, 0.6f}, {0.9f, 0.9f}, 2);
    room.layout->AddVolume({0.0f, 0.0f}, {0.05f, 0.05f}, 3);
    itemkit::TestItem* lid = Add("lid", 100, 100);
    PressAndMove({{0.15f, 0.3f}, {0.3f, 0.4f}, {0.75f, 0.85f}});
    Release({0.75f, 0.85f});
    EXPECT_EQ(notes, (Lines{"open_lid@study:lid"})) << "over two volumes of type 2 and none of type 3";
    EXPECT_GT(lid->pos.x, 0.5f);
}

TEST_F(StateDragTest, ABeadSlidesAlongItsMinigamesPathAndSettlesOnAWaypoint)
{
    MinigameLayouts minigame;
    hom::HOMLayout& layout = minigame.layout;
    hom::PathInfo* path = layout.CreatePath(layout.CreateWaypoint({0.2f, 0.5f}, 0, 0.0f, -1, -1));
    path->Linear = true;
    for (float x : {0.5f, 0.8f})
        layout.AddPathPoint(path, layout.CreateWaypoint({x, 0.5f}, 0, 0.0f, -1, -1));
    layout.RebuildSpline(path);
    // A room layout the bead must not use.
    room.layout = new hom::HOMLayout(&room, false);

    itemkit::TestItem* bead = Add("bead", 180, 240, 40, 20); // centred on the path's first point
    // The drag starts with a move along the path, then the pointer zigzags
    // across it; it slides a short step a frame, so the pointer waits at the end.
    std::vector<math::Vec2> moves = {bead->GetCenter(true), {0.22f, 0.5f}};
    for (int step = 1; step <= 12; ++step)
        moves.push_back({0.22f + 0.03f * step, 0.5f + (step % 2 ? 0.1f : -0.1f)});
    moves.insert(moves.end(), 10, math::Vec2(0.58f, 0.5f));
    PressAndMove(moves);
    const math::Vec2 centre = bead->GetCenter(true);
    EXPECT_NEAR(centre.y, 0.5f, 1e-3f) << "the pointer's zigzag leaves the bead on its path";
    EXPECT_NEAR(centre.x, 0.56f, 0.01f) << "under the pointer";
    Release(moves.back());
    EXPECT_NEAR(bead->GetCenter(true).x, 0.5f, 1e-4f) << "dropped, it settles on the nearest waypoint";
    EXPECT_NEAR(bead->GetCenter(true).y, 0.5f, 1e-4f);
    EXPECT_EQ(notes, (Lines{"dropped@study:bead"}));
    EXPECT_FALSE(minigame.askedBy.empty());
    EXPECT_EQ(minigame.askedBy.front(), "study");
}

TEST_F(StateDragTest, ADragEffectThatEndsByItselfIsRefusedOncePerStateEntry)
{
    effectkit::TestEffects effects;
    effects.seconds["sparks"] = 2.0f;
    testkit::LogCapture log;
    itemkit::TestItem* torch = Add("torch", 100, 100);
    DragRight(torch);
    DragRight(torch);
    EXPECT_EQ(log.Count("Only effects without limited duration can be used as drag effects!"), 1);
    EXPECT_EQ(effects.journal, (Lines{"sparks made", "sparks stop", "sparks deleted"})) << "never started";

    torch->SetState("slide", true);
    torch->SetState("torch", true);
    DragRight(torch);
    EXPECT_EQ(log.Count("Only effects without limited duration can be used as drag effects!"), 2)
        << "entering the state again tries again";
    EXPECT_NEAR(torch->pos.x, 0.25f, 1e-4f) << "it drags on without an effect";
}

TEST_F(StateDragTest, AnEffectAndALoopLastAsLongAsTheDrag)
{
    effectkit::TestEffects effects;
    itemkit::TestItem* bellows = Add("bellows", 100, 100);
    Audio& audio = Audio::Get();
    const math::Vec2 centre = bellows->GetCenter(true);
    PressAndMove({centre, centre + math::Vec2(0.05f, 0.0f), centre + math::Vec2(0.1f, 0.0f)});
    EXPECT_EQ(audio.GetLoopOwnerCount("wheeze"), 1);
    ASSERT_NE(effects.last, nullptr);
    EXPECT_GT(effects.last->ticks, 0);
    bellows->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(effects.last->draws, 1);
    Release(centre + math::Vec2(0.1f, 0.0f));
    EXPECT_EQ(audio.GetLoopOwnerCount("wheeze"), 0);
    EXPECT_EQ(effects.journal, (Lines{"puff made", "puff start", "puff expire"}));

    DragRight(bellows);
    EXPECT_EQ(effects.journal, (Lines{"puff made", "puff start", "puff expire", "puff expire", "puff restart",
                                      "puff expire"}))
        << "the press tells the old one to go, the drag starts it again";
    room.RemoveItem(bellows, true);
    EXPECT_EQ(effects.journal.back(), "puff deleted");
    EXPECT_EQ(audio.GetLoopOwnerCount("wheeze"), 0) << "the item's end lets go of the loop";
}

TEST_F(StateDragTest, AStatesTimerWaitsWhileItsItemIsDragged)
{
    itemkit::TestItem* fuse = Add("fuse", 100, 100);
    const math::Vec2 centre = fuse->GetCenter(true);
    std::vector<math::Vec2> path = {centre};
    for (int frame = 1; frame <= 20; ++frame)
        path.push_back(centre + math::Vec2(0.01f * static_cast<float>(frame), 0.0f));
    PressAndMove(path);
    EXPECT_TRUE(notes.empty()) << "a second held and dragged, and the 0.3 second timer never ran out";
    Release(path.back());
    for (int frame = 0; frame < 6; ++frame)
        Frame(path.back());
    EXPECT_EQ(notes, (Lines{"burnt@study:fuse"})) << "it runs on once dropped";
}

TEST_F(StateDragTest, ANewStateMachineLeavesAnotherItemsDragAlone)
{
    itemkit::TestItem* slider = Add("slider", 100, 100);
    PressAndMove({{0.15f, 0.3f}, {0.3f, 0.3f}});
    ASSERT_TRUE(State(slider).IsDragging());
    itemkit::TestItem* latch = Add("latch", 600, 300);
    ASSERT_NE(latch->state, nullptr);
    EXPECT_TRUE(State(slider).IsDragging());
    EXPECT_EQ(hom::HOMItemState::GetDraggedItem(true, &room, 0), slider);
    Frame({0.4f, 0.3f});
    Release({0.4f, 0.3f});
    EXPECT_EQ(notes, (Lines{"dropped@study:slider"})) << "its drop is handled as any other";
    EXPECT_FALSE(slider->glowForced) << "and its highlight let go";
}

} // namespace
