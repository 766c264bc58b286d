// The pointer's particle trails, driven as the window cursor drives them:
// the pointer's place each frame and the left button through the mouse.
// Resting, moving and dragging pick their systems; press bursts count per
// group or fill it; a cursor change bursts the old effect out, lets it live
// until its particles die and bursts the new one in, once.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/mouse.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"
#include "engine/util/log.h"
#include "hom/cursor/hom_cursor_fx_manager.h"
#include "hom/cursor/hom_cursor_part2d.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/engine/part2d/part2d_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using hom::HOMCursorPart2D;
using part2d_test::OneGroup;

// The number in brackets after a part name is the size of its burst, so "pair[10]" asks for 10 in
// each group and plain "pair" asks for a full one. The last row asks for far more than the 40 a
// group of pair.p2d can hold.
constexpr const char* kRows = R"(
CursorFX = {
  { Name = "rest", IdlePart = "slow", DragPart = "held" },
  { Name = "trail", IdlePart = "slow", MovePart = "moved" },
  { Name = "counted", MouseDownPart = "pair[10]" },
  { Name = "filled", MouseDownPart = "pair" },
  { Name = "a", IdlePart = "slow", EndPart = "pair[3]" },
  { Name = "b", BeginPart = "pair[4]" },
  { Name = "huge", MouseDownPart = "pair[2000000000]" },
}
)";

// A long life, and two particles a frame of 0.1 s.
const std::string kSteady = OneGroup("MaxC = 200, GenRate = 0.05, Lifespan = { 10, 10 }");

class CursorFXTest : public part2d_test::Part2DTest {
protected:
    // The systems are read from these in-memory files when an effect is set, so the files must be
    // put in place before a case calls SetEffect.
    CursorFXTest()
    {
        files.Put("effects/slow.p2d", kSteady);
        files.Put("effects/held.p2d", kSteady);
        files.Put("effects/moved.p2d", kSteady);
        // Neither group has a GenRate, so its particles come from bursts. Two equal groups tell a
        // count per group from a shared one: "pair[10]" must give 10 and 10, not 5 and 5.
        const std::string group = "{ Image = \"fx/dot.png\", MaxC = 40, Lifespan = { 0.5, 0.5 } }";
        files.Put("effects/pair.p2d", "Part2D = { " + group + ", " + group + " }\n");
        Release();
    }
    ~CursorFXTest() override { Release(); }

    // The mouse is one instance for the whole process, so a button left down would reach the next
    // case. That is why this runs both before and after each case, and sends the button up only
    // when it is down.
    static void Release()
    {
        input::Mouse& mouse = input::Mouse::Instance();
        if (mouse.pointers[0].buttons[0].down)
            mouse.ButtonUp(0);
    }

    // One frame with the pointer there.
    void Frame(float x, float y)
    {
        manager.SetPosition(math::Vec2(x, y));
        manager.Tick(0.1f, true);
    }

    HOMCursorPart2D* Current() const { return static_cast<HOMCursorPart2D*>(manager.Current()); }
    // Gives -1 when the effect has no system in that slot, which keeps a left-out system apart
    // from one that has no particles. An effect must be current, since its pointer is used
    // unchecked.
    int32_t Live(HOMCursorPart2D::Slot slot, uint32_t group = 0) const
    {
        const part2d::Part2DSystem* system = Current()->System(slot);
        return system ? system->GetGroup(group)->LiveCount() : -1;
    }

    // The manager is built from the table and the cache, so it is declared after both. It is then
    // also destroyed first, while they still exist.
    const hom::CursorFXData& table = homkit::ReadRows<hom::CursorFXData>(kRows);
    part2d::Part2DCache cache;
    hom::HOMCursorFXManager manager{table, cache};
};

TEST_F(CursorFXTest, HoldingStillGeneratesTheDragSystemAndNotTheIdleOne)
{
    manager.Attach();
    manager.SetEffect("rest");
    ASSERT_NE(Current(), nullptr);
    // The button goes down before the first frame, so the idle system gets no frame to generate in
    // and must stay at 0.
    input::Mouse::Instance().ButtonDown(0);
    for (int i = 0; i < 5; ++i)
        Frame(0.5f, 0.5f);
    EXPECT_EQ(Live(HOMCursorPart2D::kIdle), 0);
    EXPECT_EQ(Live(HOMCursorPart2D::kDrag), 10) << "two a frame while held";

    // Moving with the button held: the move also runs the drag system's
    // generation, so it emits at twice its rate.
    for (int i = 1; i <= 5; ++i)
        Frame(0.5f + 0.01f * static_cast<float>(i), 0.5f);
    // The 10 from holding still live on, as their life is 10 s, and five moving frames add 4 each:
    // 10 + 5 * 4 = 30.
    EXPECT_EQ(Live(HOMCursorPart2D::kDrag), 30);

    Release();
    for (int i = 0; i < 5; ++i)
        Frame(0.6f, 0.5f);
    // Five frames at 2 each. The first of them jumps from 0.55 to 0.6, yet it counts too, as this
    // row names no move part that could take the idle system's place.
    EXPECT_EQ(Live(HOMCursorPart2D::kIdle), 10) << "the idle system again from the release on";
}

TEST_F(CursorFXTest, MovingWithTheButtonUpGeneratesTheMoveSystemAndSkipsIdle)
{
    manager.Attach();
    manager.SetEffect("trail");
    for (int i = 0; i < 5; ++i)
        Frame(0.1f + 0.02f * static_cast<float>(i), 0.3f);
    // All five frames count as moves, the first one included: 5 * 2 = 10.
    EXPECT_EQ(Live(HOMCursorPart2D::kMove), 10);
    EXPECT_EQ(Live(HOMCursorPart2D::kIdle), 0);

    // A move below the still distance counts as resting.
    Frame(0.181f, 0.3f);
    // The loop ended at 0.1 + 4 * 0.02 = 0.18, so this step is 0.001 where the earlier ones were
    // 0.02. The move system keeps its 10 and gets no more.
    EXPECT_GT(Live(HOMCursorPart2D::kIdle), 0);
    EXPECT_EQ(Live(HOMCursorPart2D::kMove), 10);
}

TEST_F(CursorFXTest, APressBurstsItsCountPerGroupOrFillsEveryGroup)
{
    struct Case {
        const char* row;
        int32_t perGroup;
    };
    for (const Case& c : {Case{"counted", 10}, Case{"filled", 40}}) {
        SCOPED_TRACE(c.row);
        manager.Attach();
        manager.SetEffect(c.row);
        // A frame at the same place before the press leaves the pointer at rest, so the press is
        // the one thing that changes.
        Frame(0.5f, 0.5f);
        input::Mouse::Instance().ButtonDown(0);
        manager.SetPosition(math::Vec2(0.5f, 0.5f));
        // A tick of zero seconds lets the manager see the press without ageing the burst, so the
        // count is the burst's own.
        manager.Tick(0.0f, true);
        EXPECT_EQ(Live(HOMCursorPart2D::kMouseDown, 0), c.perGroup);
        EXPECT_EQ(Live(HOMCursorPart2D::kMouseDown, 1), c.perGroup);
        // The button must be up again before the next row, or its ButtonDown would not be a new
        // press.
        Release();
    }
}

TEST_F(CursorFXTest, ACountAboveThePoolIsLoggedAndFillsIt)
{
    manager.Attach();
    manager.SetEffect("huge");
    // The message is there right after SetEffect, before any press. It names the row, the field
    // and the value used instead, which is the group's MaxC of 40, and it comes once although the
    // file has two groups.
    EXPECT_EQ(log.Count("infos/cursorfx.lua row huge: MouseDownPart = 2000000000 is out of range, 40 is used",
                        util::MSG_BADDATA),
              1)
        << log.All();
    Frame(0.5f, 0.5f);
    input::Mouse::Instance().ButtonDown(0);
    Frame(0.5f, 0.5f);
    EXPECT_EQ(Live(HOMCursorPart2D::kMouseDown, 0), 40);
    EXPECT_EQ(Live(HOMCursorPart2D::kMouseDown, 1), 40);
}

TEST_F(CursorFXTest, ASwitchedCursorBurstsOutAndLivesUntilItsParticlesDie)
{
    manager.Attach();
    manager.SetEffect("a");
    Frame(0.5f, 0.5f);
    // The pointer is kept past the switch because a retired effect stays with the manager. It may
    // be used as long as RetiredCount says the effect is still held, so not after the loop below.
    HOMCursorPart2D* a = Current();
    manager.SetEffect("b");
    EXPECT_NE(Current(), a);
    EXPECT_EQ(manager.RetiredCount(), 1u);
    // Both bursts are there straight from SetEffect, without a frame in between.
    EXPECT_EQ(a->System(HOMCursorPart2D::kEnd)->GetGroup(0)->LiveCount(), 3) << "A's end burst";
    EXPECT_EQ(Live(HOMCursorPart2D::kBegin), 4) << "B's begin burst";

    // One frame ran with "a" current, so about 2 idle particles are alive. They live for 10 s,
    // while the end burst is gone after 0.5 s, so the idle ones decide how long "a" stays.
    const int32_t idleBefore = a->System(HOMCursorPart2D::kIdle)->GetGroup(0)->LiveCount();
    Frame(0.5f, 0.5f);
    EXPECT_EQ(manager.RetiredCount(), 1u) << "A stays while its particles live";
    EXPECT_EQ(a->System(HOMCursorPart2D::kIdle)->GetGroup(0)->LiveCount(), idleBefore) << "and generates no more";
    // At most 200 * 0.1 = 20 s pass, twice the idle particles' life. The bound ends the loop even
    // if the effect is never dropped, and the check after it then fails.
    for (int i = 0; i < 200 && manager.RetiredCount() > 0; ++i)
        Frame(0.5f, 0.5f);
    EXPECT_EQ(manager.RetiredCount(), 0u);
    // The begin burst of "b" has died as well by now, but running out of particles ends a retired
    // effect, not the current one.
    EXPECT_EQ(manager.Current()->info.Name, "b");
}

TEST_F(CursorFXTest, TheSameNameTwiceBurstsInOnceAndAnUnknownNameKeepsTheEffect)
{
    manager.SetEffect("b");
    HOMCursorPart2D* b = Current();
    // Effect names are compared without regard to case, so "B" is the effect already running and
    // nothing is retired.
    manager.SetEffect("B");
    manager.SetEffect("no such cursor");
    EXPECT_EQ(Current(), b);
    EXPECT_EQ(manager.RetiredCount(), 0u);
    EXPECT_EQ(Live(HOMCursorPart2D::kBegin), 4) << "one begin burst";
    // The name last asked for is stored even when no row has it, while the effect that was running
    // goes on.
    EXPECT_EQ(manager.effectName, "no such cursor");
}

TEST_F(CursorFXTest, MissingFilesLeaveTheirSystemsOutAndDetachDropsEverything)
{
    files.Put(hom::CursorFXData::kFile, "");
    manager.SetEffect("b");
    manager.SetEffect("a");
    // Row "a" names neither a move part nor a begin part, so these slots hold no system at all.
    EXPECT_EQ(Current()->System(HOMCursorPart2D::kMove), nullptr);
    EXPECT_EQ(Current()->System(HOMCursorPart2D::kBegin), nullptr);
    // At this point "b" is retired with its begin burst still alive. Detach does not wait for
    // those particles and drops both effects at once.
    manager.Detach();
    EXPECT_EQ(manager.Current(), nullptr);
    EXPECT_EQ(manager.RetiredCount(), 0u);
    const part2d::Part2DCache::PART_CACHE* pool = cache.Find("effects/pair.p2d");
    ASSERT_NE(pool, nullptr);
    // One system comes from the begin part of "b" and one from the end part of "a". Both were made
    // from pair.p2d, so both return to the same free list.
    EXPECT_EQ(pool->free.size(), 2u) << "both effects gave their systems back";
}

} // namespace
