// The eyes that glance between a minigame's items and the pointer, made by
// the eye behaviour factory as an eyes record names them: staring at the
// item under the pointer and checking again after exactly the rate; with
// the pointer far off, any item or the pointer with the same chance over
// many seeded draws and a wait of rate x distance; near an item, that item
// or the pointer; without items, the pointer every rate; "crazy_eyes_sel"
// without the items the minigame leaves out; parameters that cannot be
// used logged and replaced by their defaults.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/util/log.h"
#include "engine/vfx/eyes.h"
#include "game/minigames/wyr_crazy_eyes.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"

namespace {

constexpr const char* kItems = R"(
Items = {
  { Name = "a", IsVisible = 1, IsActive = 1 },
  { Name = "b", IsVisible = 1, IsActive = 1 },
  { Name = "c", IsVisible = 1, IsActive = 1 },
}
)";

// A minigame whose item states the test sets by name.
class StateGame : public minikit::TestMinigame {
public:
    using TestMinigame::TestMinigame;
    bool GetItemState(hom::HOMItem* item, int32_t& flags) override
    {
        const auto found = states.find(item->name);
        if (found == states.end())
            return false;
        flags |= found->second;
        return true;
    }
    std::map<std::string, int32_t> states;
};

class WyrCrazyEyesTest : public ::testing::Test {
protected:
    static constexpr int32_t kFindable = hom::HOMMinigameBase::kItemClickable;
    static constexpr int32_t kHidden = hom::HOMMinigameBase::kItemLeftOut;

    WyrCrazyEyesTest()
    {
        homkit::ReadRows<hom::ItemData>(kItems);
        RegisterCrazyEyes();
        math::CrtSrand(11);
        // Three items of 40 x 40 pixels in a row at the top of the screen.
        for (const char* name : {"a", "b", "c"}) {
            hom::HOMItem* item = itemkit::AddTestItem(room, name, 100 + 200 * static_cast<int32_t>(items.size()), 100,
                                                      40, 40);
            items.push_back(item);
            game.states[name] = kFindable;
        }
    }
    ~WyrCrazyEyesTest() override
    {
        Pointer() = saved_;
        room.Clear();
    }

    static math::Vec2& Pointer() { return input::Mouse::Instance().pointers[0].position; }

    // Eyes steered by the behaviour the text names, bound to the game.
    WyrCrazyEyes* Steer(const std::string& text)
    {
        eyes.SetBehavior(text);
        auto* behaviour = dynamic_cast<WyrCrazyEyes*>(eyes.Behavior());
        if (behaviour)
            behaviour->SetMinigame(&game);
        return behaviour;
    }
    // Ticks until the eyes choose again (at most a minute of frames); the
    // time it took.
    float UntilRetarget(WyrCrazyEyes& behaviour, float frame)
    {
        const float wait = behaviour.Timer.remaining;
        for (int i = 0; i < 3600; ++i) {
            const float before = behaviour.Timer.remaining;
            behaviour.Update(frame);
            if (behaviour.Timer.remaining > before)
                return wait;
        }
        return -1.0f;
    }
    // The index of the item whose centre the eyes look at; 3 for the
    // pointer, -1 for anything else.
    static bool Same(const math::Vec2& a, const math::Vec2& b) { return a.x == b.x && a.y == b.y; }
    int Looked() const
    {
        for (size_t i = 0; i < items.size(); ++i)
            if (Same(eyes.Target(), items[i]->GetCenter(true)))
                return static_cast<int>(i);
        return Same(eyes.Target(), Pointer()) ? 3 : -1;
    }

    itemkit::ScreenSize screen{1000, 1000};
    minikit::TestLinks links;
    hom::HOMRoom room;
    StateGame game{&room};
    vfx::VFXEyes eyes;
    std::vector<hom::HOMItem*> items;

private:
    math::Vec2 saved_ = Pointer();
};

TEST_F(WyrCrazyEyesTest, OverAnItemTheEyesStareAtItAndCheckAgainAfterExactlyTheRate)
{
    WyrCrazyEyes* behaviour = Steer("crazy_eyes[rate[0.5]]");
    ASSERT_NE(behaviour, nullptr);
    EXPECT_FLOAT_EQ(behaviour->Timer.duration, 0.5f);
    Pointer() = items[1]->GetPos(true) + math::Vec2(0.005f, 0.035f); // over b, off its centre
    behaviour->Update(0.25f);
    behaviour->Update(0.125f);
    EXPECT_EQ(Looked(), -1) << "nothing chosen before the rate is up";
    behaviour->Update(0.125f);
    EXPECT_EQ(Looked(), 1);
    EXPECT_FLOAT_EQ(behaviour->Timer.remaining, 0.5f);
    eyes.LookAt({0.0f, 0.0f}, true);
    behaviour->Update(0.5f);
    EXPECT_EQ(Looked(), 1) << "again after exactly the rate";
}

TEST_F(WyrCrazyEyesTest, FarFromEveryItemEachItemAndThePointerHaveTheSameChance)
{
    WyrCrazyEyes* behaviour = Steer("crazy_eyes[rate[1]]");
    ASSERT_NE(behaviour, nullptr);
    Pointer() = {0.5f, 0.9f};
    // The nearest centre is c's, about 0.78 away: beyond threshold 0.1 + 0.02.
    const math::Vec2 c = items[2]->GetCenter(true);
    const float distance = std::sqrt((0.5f - c.x) * (0.5f - c.x) + (0.9f - c.y) * (0.9f - c.y));
    std::map<int, int> counts;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i) {
        behaviour->Timer.remaining = 0.0f;
        behaviour->Update(0.0f);
        ++counts[Looked()];
        ASSERT_NEAR(behaviour->Timer.remaining, distance, 1e-5f) << "rate x distance";
    }
    EXPECT_EQ(counts.count(-1), 0u);
    for (int target = 0; target < 4; ++target)
        EXPECT_NEAR(counts[target], kDraws / 4, kDraws / 4 / 10) << "target " << target;
}

TEST_F(WyrCrazyEyesTest, NearAnItemTheEyesTakeThatItemOrThePointer)
{
    WyrCrazyEyes* behaviour = Steer("crazy_eyes[rate[2],threshold[0.05]]");
    ASSERT_NE(behaviour, nullptr);
    // 0.05 right of c's centre: off the item, within 0.05 + 0.02.
    Pointer() = items[2]->GetCenter(true) + math::Vec2(0.05f, 0.0f);
    std::map<int, int> counts;
    for (int i = 0; i < 400; ++i) {
        behaviour->Timer.remaining = 0.0f;
        behaviour->Update(0.0f);
        ++counts[Looked()];
        ASSERT_NEAR(behaviour->Timer.remaining, 2.0f * 0.05f, 1e-5f);
    }
    EXPECT_EQ(counts[0] + counts[1], 0) << "never a farther item";
    EXPECT_GT(counts[2], 100);
    EXPECT_GT(counts[3], 100);
}

TEST_F(WyrCrazyEyesTest, WithoutVisibleFindableItemsTheEyesFollowThePointerEveryRate)
{
    WyrCrazyEyes* behaviour = Steer("crazy_eyes[rate[0.3]]");
    ASSERT_NE(behaviour, nullptr);
    game.states["a"] = hom::HOMMinigameBase::kItemDone;
    game.states.erase("b");
    items[2]->SetVisible(false);
    for (const math::Vec2 at : {math::Vec2(0.2f, 0.7f), math::Vec2(0.8f, 0.3f)}) {
        Pointer() = at;
        EXPECT_NEAR(UntilRetarget(*behaviour, 0.1f), 0.3f, 1e-4f);
        EXPECT_EQ(Looked(), 3);
    }

    behaviour->SetMinigame(nullptr);
    eyes.LookAt({0.0f, 0.0f}, true);
    behaviour->Update(10.0f);
    EXPECT_EQ(Looked(), -1) << "without a minigame the eyes stay still";
}

TEST_F(WyrCrazyEyesTest, TheSelectionKeyLeavesOutHiddenItems)
{
    struct Case {
        const char* key;
        bool bSeen;
    };
    for (const Case& c : {Case{"crazy_eyes", true}, Case{"crazy_eyes_sel", false}}) {
        SCOPED_TRACE(c.key);
        WyrCrazyEyes* behaviour = Steer(c.key);
        ASSERT_NE(behaviour, nullptr);
        game.states["b"] = kFindable | kHidden;
        Pointer() = items[1]->GetCenter(true) + math::Vec2(0.005f, 0.005f);
        behaviour->Timer.remaining = 0.0f;
        behaviour->Update(0.0f);
        EXPECT_EQ(Looked() == 1, c.bSeen) << "the pointer rests on b, off its centre";
    }
}

TEST_F(WyrCrazyEyesTest, ParametersThatCannotBeUsedAreLoggedAndKeepTheirDefaults)
{
    struct Case {
        const char* text;
        float rate;
        float threshold;
        bool logged;
    };
    const Case cases[] = {
        {"crazy_eyes", 2.0f, 0.1f, false},
        {"crazy_eyes[rate[0.75],threshold[0.3]]", 0.75f, 0.3f, false},
        {"crazy_eyes[rate[0.000001]]", 2.0f, 0.1f, true},
        {"crazy_eyes[rate[-1]]", 2.0f, 0.1f, true},
        {"crazy_eyes[rate['fast']]", 2.0f, 0.1f, true},
        {"crazy_eyes[rate[99999]]", 2.0f, 0.1f, true},
        {"crazy_eyes[threshold[(1;2)]]", 2.0f, 0.1f, true},
        {"crazy_eyes_sel[rate[3],threshold]", 3.0f, 0.1f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        testkit::LogCapture log;
        WyrCrazyEyes* behaviour = Steer(c.text);
        ASSERT_NE(behaviour, nullptr);
        EXPECT_FLOAT_EQ(behaviour->rate, c.rate);
        EXPECT_FLOAT_EQ(behaviour->threshold, c.threshold);
        EXPECT_FLOAT_EQ(behaviour->Timer.duration, c.rate);
        EXPECT_FLOAT_EQ(behaviour->Timer.remaining, c.rate);
        EXPECT_EQ(log.Contains("cannot be used", util::MSG_BADDATA), c.logged);
    }
}

} // namespace
