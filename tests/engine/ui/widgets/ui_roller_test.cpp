// The roller on the recording renderer: the steps to its target in a fixed
// direction or the shorter way, slowing down as it nears it; jumps; the
// limits of its keys; a roller without entries; the two entries drawn
// during a step; and its clone.
#include "engine/ui/widgets/ui_roller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

class RollerTest : public uitest::UITest {
protected:
    RollerTest()
    {
        for (int i = 0; i < 10; ++i)
            AddPicture(Digit(i), 20, 40);
        roller.Init("Digit", Px(100, 100), Px(20, 40));
        for (int i = 0; i < 10; ++i)
            roller.AddEntry(Digit(i));
    }
    ~RollerTest() override { Graphics::PixelSnap = false; }

    static std::string Digit(int i) { return "digit" + std::to_string(i) + ".png"; }

    // Ticks of 1 ms until the roll ends: each entry reached, with the time.
    std::vector<std::pair<int32_t, float>> Roll()
    {
        std::vector<std::pair<int32_t, float>> reached;
        float time = 0.0f;
        for (int i = 0; i < 100000 && roller.IsRolling(); ++i) {
            const int32_t before = roller.currentIndex;
            roller.Tick(0.001f);
            time += 0.001f;
            if (roller.currentIndex != before)
                reached.emplace_back(roller.currentIndex, time);
        }
        return reached;
    }

    ui::UIRollerWidget roller;
};

TEST_F(RollerTest, AForwardRollTakesEveryStepAndSlowsDownNearTheTarget)
{
    roller.RollTo(2, true);
    roller.RollTo(1, false);
    EXPECT_TRUE(roller.IsRolling());
    const auto reached = Roll();
    ASSERT_EQ(reached.size(), 9u);
    for (size_t i = 0; i < reached.size(); ++i)
        EXPECT_EQ(reached[i].first, static_cast<int32_t>((3 + i) % 10));
    // A step with n to go lasts 1/n of the duration: the first a ninth,
    // the last all of it.
    EXPECT_NEAR(reached[0].second, 1.0f / 9.0f, 0.003f);
    EXPECT_NEAR(reached[8].second - reached[7].second, 1.0f, 0.003f);
    EXPECT_FALSE(roller.IsRolling());
    EXPECT_EQ(roller.stepDir, 0);
}

TEST_F(RollerTest, WithoutAFixedDirectionTheShorterWayIsTaken)
{
    struct Case {
        int32_t from, to;
        std::vector<int32_t> path;
    };
    roller.fixedDir = 0;
    for (const Case& c : {Case{2, 1, {1}}, Case{0, 5, {1, 2, 3, 4, 5}}, Case{1, 8, {0, 9, 8}}}) {
        roller.RollTo(c.from, true);
        roller.RollTo(c.to, false);
        std::vector<int32_t> path;
        for (const auto& [index, time] : Roll())
            path.push_back(index);
        EXPECT_EQ(path, c.path) << c.from << " to " << c.to;
    }
}

TEST_F(RollerTest, JumpsAndNewTargetsDuringARoll)
{
    roller.RollTo(7, true);
    EXPECT_EQ(roller.currentIndex, 7);
    EXPECT_FALSE(roller.IsRolling());
    EXPECT_TRUE(roller.stepTimer.IsExpired());
    // The same entry again starts nothing; beyond the last is the last.
    roller.RollTo(7, false);
    EXPECT_FALSE(roller.IsRolling());
    roller.RollTo(42, false);
    EXPECT_EQ(roller.targetIndex, 9);
    // A new target during the roll: the step under way goes on.
    roller.Tick(0.01f);
    roller.RollTo(8, false);
    EXPECT_EQ(roller.stepDir, 1);
    const auto reached = Roll();
    ASSERT_EQ(reached.size(), 1u);
    EXPECT_EQ(reached[0].first, 8);
}

TEST_F(RollerTest, TheKeysAreKeptInRange)
{
    uitest::LayoutTable layout("Panel = { Name = 'Reel', Size = { 0.02, 0.08 }, Current = 12, Dir = -1, "
                               "Duration = 0.5, Entries = { 'digit0.png', 3, 'digit1.png', 'digit2.png' } }");
    ui::UIRollerWidget loaded;
    ASSERT_TRUE(loaded.Load(layout.table));
    EXPECT_EQ(loaded.Count(), 3);
    EXPECT_EQ(loaded.currentIndex, 2);
    EXPECT_EQ(loaded.fixedDir, -1);
    EXPECT_FLOAT_EQ(loaded.stepTimer.duration, 0.5f);
    uitest::LayoutTable back(uitest::SaveAsPanel(loaded));
    const luaplus::Value entries = script::GetField(back.table, "Entries");
    EXPECT_EQ(entries.Count(), 3);
    EXPECT_EQ(entries.Entry(3).ToString(), "digit2.png");
    EXPECT_EQ(script::GetInt(back.table, "Current", 0), 2);
}

TEST_F(RollerTest, ARollerWithoutEntriesDrawsNothingAndIgnoresRolls)
{
    ui::UIRollerWidget empty;
    empty.Init("Empty", Px(0, 0), Px(20, 40));
    empty.RollTo(3, false);
    EXPECT_EQ(empty.currentIndex, -1);
    EXPECT_FALSE(empty.IsRolling());
    empty.Tick(0.5f);
    EXPECT_FALSE(empty.Render(false));
    EXPECT_TRUE(gfx.draws.empty());
}

TEST_F(RollerTest, DuringAStepTwoEntriesSlideThroughTheWidgetUnsnapped)
{
    auto tops = [&] {
        std::vector<std::pair<const Image*, float>> drawn;
        for (const auto& draw : gfx.draws)
            drawn.emplace_back(draw.textures[0], draw.vertices[1].y + 0.5f);
        return drawn;
    };
    roller.Render(false);
    ASSERT_EQ(tops().size(), 1u);
    EXPECT_EQ(tops()[0].first, roller.entries[0]->sprite.Texture());

    Graphics::PixelSnap = true;
    roller.RollTo(1, false);
    roller.Tick(0.25f); // a quarter of the step
    gfx.ClearRecords();
    roller.Render(false);
    EXPECT_TRUE(Graphics::PixelSnap);
    const auto drawn = tops();
    ASSERT_EQ(drawn.size(), 2u);
    // Forward moves the entries down: entry 0 cut at the widget's bottom,
    // entry 1 coming in from its top (40 pixels high: 10 of 0 hidden).
    EXPECT_EQ(drawn[0].first, roller.entries[0]->sprite.Texture());
    EXPECT_NEAR(drawn[0].second, 110.0f, 1e-3f);
    EXPECT_EQ(drawn[1].first, roller.entries[1]->sprite.Texture());
    EXPECT_NEAR(drawn[1].second, 100.0f, 1e-3f);
    EXPECT_NEAR(gfx.draws[1].vertices[0].y + 0.5f, 110.0f, 1e-3f);
}

TEST_F(RollerTest, AClonedRollerShowsTheSameReelInTheSameState)
{
    roller.RollTo(4, true);
    roller.RollTo(6, false);
    std::unique_ptr<ui::UIWidget> clone(roller.Clone());
    auto* copy = dynamic_cast<ui::UIRollerWidget*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetKind(), ui::UIRollerWidget::kKind);
    EXPECT_EQ(copy->Count(), 10);
    EXPECT_EQ(copy->currentIndex, 4);
    EXPECT_EQ(copy->targetIndex, 6);
    EXPECT_EQ(copy->stepDir, 1);
    EXPECT_FLOAT_EQ(copy->stepTimer.remaining, roller.stepTimer.remaining);
}

} // namespace
