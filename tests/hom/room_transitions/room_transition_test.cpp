// Room transition pairs from the factory and the timing and placement of
// the kinds, driven through their ticks as the game state drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/gameflow/transitions/game_transition.h"
#include "engine/input/mouse.h"
#include "hom/room_transitions/hom_room_transition_book.h"
#include "hom/room_transitions/hom_room_transition_factory.h"
#include "hom/room_transitions/hom_room_transition_kinds.h"
#include "hom/room_transitions/hom_room_transition_pair.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/support/memory_script_source.h"

namespace {

using hom::HOMRoomTransition;
using hom::HOMRoomTransitionFactory;
using Halves = std::pair<std::unique_ptr<HOMRoomTransition>, std::unique_ptr<HOMRoomTransition>>;

// Rows hold a parameter set, which does not copy.
std::unique_ptr<hom::RoomTransitionInfo> Row(const std::string& kind, float duration = -1.0f, float speedUp = -1.0f)
{
    // The key is the same for all rows made here and plays no part in the lookup by kind. A
    // duration or speed-up left at -1 stands for a row that sets none.
    auto row = std::make_unique<hom::RoomTransitionInfo>();
    row->key = "ab";
    row->CustomTransitionName = kind;
    row->Duration = duration;
    row->SpeedUp = speedUp;
    return row;
}

// Makes both halves with no game state behind them, the outgoing one first in the pair. The room
// names are always a and b, whatever the row says. A failure is reported with EXPECT because
// ASSERT cannot be used in a function that returns a value.
Halves Make(const hom::RoomTransitionInfo& row)
{
    Halves halves;
    EXPECT_TRUE(HOMRoomTransitionFactory::Get().Create(row, "a", "b", nullptr, halves.first, halves.second))
        << row.CustomTransitionName;
    return halves;
}

// A button release as the mouse delivers it: only to enabled listeners.
void Click(HOMRoomTransition& half)
{
    // The listener is called directly, so the enabled flag has to be tested here; without that
    // test a second click would reach a half that has already switched itself off.
    const input::ButtonState button;
    const input::PointerState pointer;
    if (half.enabled)
        half.OnRelease(button, pointer);
}

TEST(RoomTransitionFactoryTest, PairsCarryTheirFlagsAndMixedPairsDiffer)
{
    // The types are kept as typeid names so that one table can hold them; typeid of the
    // dereferenced half gives the class really made, not the base.
    struct Case {
        const char* kind;
        const char* outgoing;
        const char* incoming;
        bool same;
    };
    // PAN_LEFT is in capitals on purpose: the kind is found whatever its case. In the two mixed
    // kinds the scaling half is the outgoing one for fadescalein and the incoming one for
    // fadescaleout, and sameKind is false on both sides.
    const Case cases[] = {
        {"fade", typeid(hom::HOMGameTransitionFade).name(), typeid(hom::HOMGameTransitionFade).name(), true},
        {"PAN_LEFT", typeid(hom::HOMGameTransitionPan).name(), typeid(hom::HOMGameTransitionPan).name(), true},
        {"fadescalein", typeid(hom::HOMGameTransitionFadeScale).name(), typeid(hom::HOMGameTransitionFade).name(),
         false},
        {"fadescaleout", typeid(hom::HOMGameTransitionFade).name(), typeid(hom::HOMGameTransitionFadeScale).name(),
         false},
        {"natural_pand", typeid(hom::HOMGameTransitionNaturalPan).name(),
         typeid(hom::HOMGameTransitionNaturalPan).name(), true},
    };
    for (const Case& c : cases) {
        const auto row = Row(c.kind);
        auto [out, in] = Make(*row);
        ASSERT_TRUE(out && in) << c.kind;
        EXPECT_STREQ(typeid(*out).name(), c.outgoing) << c.kind;
        EXPECT_STREQ(typeid(*in).name(), c.incoming) << c.kind;
        EXPECT_EQ(out->sameKind, c.same) << c.kind;
        EXPECT_EQ(in->sameKind, c.same) << c.kind;
        EXPECT_FALSE(out->incoming) << c.kind;
        EXPECT_TRUE(in->incoming) << c.kind;
        // The halves point at each other without owning each other, so the end of the outgoing one
        // has to clear the link in the incoming one or it would dangle.
        EXPECT_EQ(in->previous, out.get());
        EXPECT_EQ(out->next, in.get());
        EXPECT_EQ(out->roomName, "a");
        EXPECT_EQ(in->roomName, "b");
        out.reset();
        EXPECT_EQ(in->previous, nullptr) << "the outgoing half's end starts the incoming one";
    }
}

TEST(RoomTransitionFactoryTest, UnknownKindsAndHalvesThatCannotBeMadeGiveNoPair)
{
    // The factory is shared by the whole process, so keys registered here remain for the tests
    // that run later; the test_ prefix keeps them apart from the real kinds.
    HOMRoomTransitionFactory& factory = HOMRoomTransitionFactory::Get();
    std::unique_ptr<HOMRoomTransition> out, in;
    EXPECT_FALSE(factory.Create(*Row("wipe_up"), "a", "b", nullptr, out, in));
    // An empty key is refused, and null comes back in place of an entry.
    EXPECT_EQ(factory.Register("", nullptr, nullptr, false), nullptr);

    // Neither lambda captures anything, so both convert to the plain function pointers that the
    // factory stores and that can be compared below.
    auto none = [](const hom::RoomTransitionInfo&, const std::string&, hom::PlayView*) -> HOMRoomTransition* {
        return nullptr;
    };
    auto fade = [](const hom::RoomTransitionInfo& row, const std::string& room,
                   hom::PlayView* state) -> HOMRoomTransition* {
        return new hom::HOMGameTransitionFade(row, room, state);
    };
    factory.Register("test_lone_in", fade, none, false);
    factory.Register("test_lone_out", none, fade, false);
    // One kind lacks its incoming half and the other its outgoing half. In both cases the half
    // that could be made is dropped too, so a caller never holds one without the other.
    for (const char* kind : {"test_lone_in", "test_lone_out"}) {
        EXPECT_FALSE(factory.Create(*Row(kind), "a", "b", nullptr, out, in)) << kind;
        EXPECT_FALSE(out || in) << kind;
    }
    // The game state's path: no pair, so it asks the engine for its fade.
    EXPECT_EQ(hom::RoomTransitionPair::Make(*Row("test_lone_in"), "a", "b", nullptr), nullptr);

    // An existing key keeps its creators unless replaced.
    factory.Register("test_lone_in", none, none, false);
    EXPECT_EQ(factory.Find("test_lone_in")->outgoing, static_cast<HOMRoomTransitionFactory::Creator>(fade));
    // With replacement allowed the incoming creator is no longer none, so the kind that failed
    // above now gives a pair.
    factory.Register("test_lone_in", fade, fade, true);
    const auto row = Row("test_lone_in");
    EXPECT_TRUE(factory.Create(*row, "a", "b", nullptr, out, in));
}

TEST(RoomTransitionFactoryTest, DurationAndSpeedUpFromTheRow)
{
    // A row whose duration is zero or negative gets the engine's default, scaled by its time
    // factor.
    const float engineDefault = gameflow::GameTransition::kDefaultDuration * gameflow::GameTransition::GetTimeFactor();
    struct Case {
        float duration, speedUp;
        float expectedDuration;
        bool armed;
        float speedAfterClick;
    };
    // Speed-ups of -1 and 0 leave the half unarmed, so a click changes nothing. A speed-up of 1
    // does arm it, though the speed then stays at 1.
    const Case cases[] = {
        {0.0f, -1.0f, engineDefault, false, 1.0f}, {-2.0f, 0.0f, engineDefault, false, 1.0f},
        {2.0f, 1.0f, 2.0f, true, 1.0f},            {2.0f, 3.0f, 2.0f, true, 3.0f},
    };
    for (const Case& c : cases) {
        const auto row = Row("fade", c.duration, c.speedUp);
        auto [out, in] = Make(*row);
        EXPECT_FLOAT_EQ(out->phaseOne.duration, c.expectedDuration) << c.duration;
        EXPECT_FLOAT_EQ(in->phaseOne.duration, c.expectedDuration) << c.duration;
        EXPECT_EQ(out->enabled, c.armed) << c.speedUp;
        EXPECT_FALSE(in->enabled) << "armed only when it starts";
        Click(*out);
        EXPECT_FLOAT_EQ(out->speed, c.speedAfterClick) << c.speedUp;
        EXPECT_FALSE(out->enabled) << "one speed-up per half";
        // The incoming half listens for clicks from this moment on; before it, a click could not
        // have reached it.
        out.reset();
        EXPECT_EQ(in->enabled, c.armed) << c.speedUp;
        // The second click finds the listener off: with a speed-up of 3 the speed stays at 3 and
        // is not raised again.
        Click(*in);
        Click(*in);
        EXPECT_FLOAT_EQ(in->speed, c.speedAfterClick) << c.speedUp;
    }
}

TEST(RoomTransitionFactoryTest, TwoWayRowsServeBothDirections)
{
    // The table reads its file while it is constructed, so the text must be in place before that.
    testkit::MemoryScriptSource files;
    files.Put(hom::RoomTransitionData::kFile, R"(
Transitions = {
  { RoomFrom = "study", RoomTo = "garden", CustomTransitionName = "crossfade", IsTwoWay = true },
  { RoomFrom = "hall", RoomTo = "study", CustomTransitionName = "pan_left" },
})");
    const hom::RoomTransitionData table;
    struct Case {
        const char* from;
        const char* to;
        const char* kind;
    };
    // Study to garden is two-way, so the same row answers for garden to study. Hall to study is
    // not, so the way back finds no row.
    const Case cases[] = {{"study", "garden", "crossfade"}, {"garden", "study", "crossfade"},
                          {"hall", "study", "pan_left"}, {"study", "hall", nullptr}};
    for (const Case& c : cases) {
        const hom::RoomTransitionInfo* row = table.Find(c.from, c.to);
        if (!c.kind) {
            EXPECT_EQ(row, nullptr) << c.from << " to " << c.to << ": a one-way row";
            continue;
        }
        ASSERT_NE(row, nullptr) << c.from << " to " << c.to;
        EXPECT_EQ(row->CustomTransitionName, c.kind);
        auto [out, in] = Make(*row);
        // The name comes from the arguments of Create, not from the row's RoomFrom.
        EXPECT_EQ(out->roomName, "a");
    }
}

// Runs a half to its end with steps of dt; the seconds it took.
float RunOut(HOMRoomTransition& half, float dt)
{
    // The limit of 100 seconds keeps a half that never finishes from hanging the test. A half that
    // is already finished gives 0, and the result is otherwise a whole number of steps.
    float seconds = 0.0f;
    while (!half.IsFinished() && seconds < 100.0f) {
        half.Tick(dt);
        seconds += dt;
    }
    return seconds;
}

TEST(RoomTransitionKindsTest, CrossFadeLastsThreeSecondsUnlessClicked)
{
    // Both rows ask for 9 seconds. The second one also arms the speed-up, which must change
    // nothing as long as no click comes.
    for (float speedUp : {-1.0f, 3.0f}) {
        const auto row = Row("crossfade", 9.0f, speedUp);
        auto [out, in] = Make(*row);
        EXPECT_FLOAT_EQ(out->phaseOne.duration, 0.1f) << "the row's duration is not used";
        // The half runs for about twice the length of its first phase, so phaseOne's duration
        // alone does not tell when it ends.
        EXPECT_NEAR(RunOut(*out, 0.01f), 0.2f, 0.02f);
        out.reset();
        // Without a renderer nothing can be captured: the half ends at once.
        EXPECT_TRUE(in->IsFinished());
    }
}

TEST(RoomTransitionKindsTest, PansPlaceTheRoomsAndTheirPicture)
{
    const auto row = Row("pan_left", 1.0f);
    auto [out, in] = Make(*row);
    out->Tick(0.01f);
    EXPECT_TRUE(out->IsFinished()) << "the outgoing half of a pan ends at once";
    out.reset();
    auto* pan = static_cast<hom::HOMGameTransitionPan*>(in.get());
    // The gap is a share of the screen's width and lies between the two rooms, so at the start the
    // new room stands at 1 + 0.2 = 1.2.
    pan->gap = {0.2f, 0.0f};
    math::Vec2 oldAt, spriteAt, newAt;
    pan->Place(oldAt, spriteAt, newAt);
    EXPECT_FLOAT_EQ(oldAt.x, 0.0f);
    EXPECT_FLOAT_EQ(newAt.x, 1.2f);
    // A step can overshoot the end, and the rooms must then stand at their final places, not
    // beyond them. The old room at -1.2 reaches to -0.2, the picture fills the gap from there to
    // 0, and the new room begins at 0.
    pan->phaseOne.remaining = -0.01f;
    pan->Place(oldAt, spriteAt, newAt);
    EXPECT_FLOAT_EQ(oldAt.x, -1.2f);
    EXPECT_FLOAT_EQ(spriteAt.x, -0.2f);
    EXPECT_NEAR(newAt.x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(newAt.y, 0.0f);

    const auto natural = Row("natural_panr", 1.0f);
    auto [out2, in2] = Make(*natural);
    // Half of the second is left. The incoming half's progress falls from 1 to 0, so it is turned
    // round here to compare it with the share already done.
    in2->phaseOne.remaining = 0.5f;
    EXPECT_NEAR(1.0f - in2->GetProgress(), 0.62f, 0.01f) << "eased, not 0.5";
    out2->phaseOne.remaining = 0.5f;
    // sin(0.25 * 1.570795) is about 0.383, which gives 0.617: the same point of the curve as the
    // 0.62 of the incoming half.
    EXPECT_NEAR(out2->GetProgress(), 1.0f - std::sin(0.25f * 1.570795f), 1e-5f);
}

TEST(RoomTransitionKindsTest, FadeScaleTakesItsScaleFromTheOutgoingRow)
{
    const auto row = Row("fadescale", 1.0f);
    // The parameter sits in the one row that both halves are made from, yet the incoming half
    // keeps 1.15.
    row->params.Parse("scale[1.5]", true);
    auto [out, in] = Make(*row);
    EXPECT_FLOAT_EQ(static_cast<hom::HOMGameTransitionFadeScale&>(*out).scale, 1.5f);
    EXPECT_FLOAT_EQ(static_cast<hom::HOMGameTransitionFadeScale&>(*in).scale, 1.15f);
}

TEST(RoomTransitionKindsTest, TheBookTurnsItsPageInASecondWhateverTheRow)
{
    for (const char* kind : {"book_forward", "book_reverse"}) {
        // A duration of 9 and a speed-up of 3 are values that the book must ignore: both halves
        // last one second and neither listens for clicks.
        const auto row = Row(kind, 9.0f, 3.0f);
        auto [out, in] = Make(*row);
        EXPECT_FLOAT_EQ(out->phaseOne.duration, 1.0f) << kind;
        EXPECT_FLOAT_EQ(in->phaseOne.duration, 1.0f) << kind;
        EXPECT_FALSE(out->enabled) << kind << ": a click does not speed it up";
        EXPECT_EQ(static_cast<hom::HOMGameTransitionBook&>(*in).forward, std::string(kind) == "book_forward");
        out->Tick(0.01f);
        EXPECT_TRUE(out->IsFinished()) << kind << ": the outgoing half ends at once";
        // Freeing the outgoing half starts the incoming one, even without a renderer, so started
        // is set before its first tick.
        out.reset();
        EXPECT_TRUE(static_cast<hom::HOMGameTransitionBook&>(*in).started);
        EXPECT_FALSE(in->RendersSceneUnder()) << "the room left covers the change until the turn begins";
        EXPECT_FALSE(in->enabled);
    }
}

} // namespace
