// The dial on the recording renderer: its table of angles, values that
// come back for every arc, the turn the shorter way at its speed, the
// limits of its keys, the needle drawn turned about its pivot, and its
// clone and written keys.
#include "engine/ui/widgets/ui_dial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

class DialTest : public uitest::UITest {
protected:
    DialTest() { AddPicture("needle.png", 10, 40); }

    std::unique_ptr<ui::UIDialWidget> Make(const std::string& keys)
    {
        auto dial = std::make_unique<ui::UIDialWidget>();
        // The keys land inside the Lua table after Size, so they must be comma-separated fields
        // without a trailing brace.
        uitest::LayoutTable layout("Panel = { Name = 'Gauge', Pos = { 0.4, 0.4 }, Size = { 0.1, 0.2 }, " + keys +
                                   " }");
        EXPECT_TRUE(dial->Load(layout.table));
        return dial;
    }
};

TEST_F(DialTest, ValuesPointAlongTheArc)
{
    // The arc is centred on 0 degrees: value v stands at (v - 0.5) * MaxAngle, wrapped into 0 to
    // 360. With 300 degrees, value 0 gives -150, which is 210. Reversing swaps the two ends.
    struct Case {
        const char* keys;
        float value;
        float degrees;
    };
    const Case cases[] = {
        {"MaxAngle = 180", 0.0f, 270.0f},
        {"MaxAngle = 180", 0.5f, 0.0f},
        {"MaxAngle = 180", 1.0f, 90.0f},
        {"MaxAngle = 180, IsReversed = true", 0.0f, 90.0f},
        {"MaxAngle = 180, IsReversed = true", 1.0f, 270.0f},
        {"MaxAngle = 300", 0.0f, 210.0f},
        {"MaxAngle = 300", 1.0f, 150.0f},
        {"MaxAngle = 90", 2.0f, 45.0f}, // clamped to 1
    };
    for (const Case& c : cases) {
        auto dial = Make(c.keys + std::string(", DialPos = ") + std::to_string(c.value));
        EXPECT_NEAR(dial->needle.current, c.degrees, 1e-3f) << c.keys << " at " << c.value;
        // Loading places the needle at once, so current and target agree before the first tick.
        EXPECT_NEAR(dial->needle.target, c.degrees, 1e-3f) << c.keys << " at " << c.value;
    }
}

TEST_F(DialTest, AValueSetComesBackForEveryArc)
{
    ui::UIDialWidget dial;
    // The narrowest arc is the hardest for precision: at 1 degree, 0.25 stands at 359.75, where
    // neighbouring floats are about 0.00003 apart, and that error passes undivided into the value.
    // At 360 degrees both ends share one angle, so a value between them is used.
    for (int arc = 1; arc <= 360; ++arc) {
        dial.maxAngle = static_cast<float>(arc);
        for (bool reversed : {false, true}) {
            dial.reversed = reversed;
            dial.SetValue(0.25f, true);
            // True asks for the value the needle is heading to, false for the one it shows now.
            EXPECT_NEAR(dial.GetValue(true), 0.25f, 1e-4f) << arc;
            EXPECT_NEAR(dial.GetValue(false), 0.25f, 1e-4f) << arc;
        }
    }
}

TEST_F(DialTest, TheNeedleTurnsTheShorterWayAtItsSpeed)
{
    auto dial = Make("MaxAngle = 300, DialPos = 0, DialSpeed = 180");
    dial->SetValue(1.0f, false);
    EXPECT_NEAR(dial->GetValue(false), 0.0f, 1e-5f);
    EXPECT_NEAR(dial->GetValue(true), 1.0f, 1e-5f);
    // 210 to 150 degrees: 60 back through 180, a third of a second.
    float lowest = 360.0f;
    int steps = 0;
    // The long way round is 300 degrees, or 1.67 seconds, so a needle turning wrongly would hit
    // the cap of 1000 steps instead of looping on.
    while (std::fabs(dial->needle.current - 150.0f) > 1e-3f && steps < 1000) {
        dial->Tick(0.001f);
        lowest = std::min(lowest, dial->needle.current);
        ++steps;
    }
    EXPECT_NEAR(steps * 0.001f, 1.0f / 3.0f, 0.002f);
    EXPECT_GE(lowest, 150.0f - 1e-3f); // never through 0
    // A speed of zero is ignored and the earlier one stays, as the needle could not arrive with
    // it.
    dial->SetSpeed(0.0f);
    EXPECT_FLOAT_EQ(dial->needle.speed, 180.0f);
}

TEST_F(DialTest, KeysOutsideTheirRangesAreLimited)
{
    auto dial = Make("MaxAngle = 0, AngleOffset = 500, DialSpeed = -5");
    // An arc of zero would put all values at one angle, with nothing to read them back from. The
    // arc and the offset go to their nearest limit, while a negative speed falls back to the
    // default.
    EXPECT_FLOAT_EQ(dial->maxAngle, 1.0f);
    EXPECT_FLOAT_EQ(dial->angleOffset, 360.0f);
    EXPECT_FLOAT_EQ(dial->needle.speed, ui::UIDialWidget::kDefaultSpeed);
}

TEST_F(DialTest, TheNeedleIsDrawnTurnedAboutItsPivotOverTheWidget)
{
    // Without a needle image only the common widget draws.
    auto plain = Make("MouseOff = 'needle.png'");
    plain->Render(false);
    EXPECT_EQ(gfx.draws.size(), 1u);

    // The pivot is the widget's centre (0.45, 0.5) plus DialOffset, so (0.46, 0.5). On the 1000 x
    // 500 screen the axis offset of 0.02 down is 10 pixels, which after the quarter turn is 0.01
    // across: the turn has to be worked out in pixels, not in screen fractions.
    auto dial = Make("DialImg = 'needle.png', DialPos = 1, AngleOffset = 0, DialOffset = { 0.01, 0 }, "
                     "DialAxis = { 0, 0.02 }");
    gfx.ClearRecords();
    ASSERT_TRUE(dial->Render(false));
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_EQ(gfx.draws[0].textures[0], dial->stateSprites[ui::UIDialWidget::kNeedleSprite].Texture());
    math::Vec2 centre;
    float degrees = 0.0f;
    dial->NeedlePlacement(centre, degrees);
    EXPECT_NEAR(degrees, 90.0f, 1e-3f);
    // The axis point 10 pixels below the image's centre turns a quarter to
    // 10 pixels right of it, so the centre sits 10 pixels left of the pivot.
    EXPECT_NEAR(centre.x, 0.46f - 0.01f, 1e-4f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-4f);
    // The drawn quad is centred there.
    float x = 0.0f, y = 0.0f;
    // Four of the six vertices serve as the quad's corners, and their mean is its centre. The
    // tolerance of 0.6 pixel leaves room for a half-pixel shift of the vertices.
    for (int i : {0, 1, 2, 5})
        x += gfx.draws[0].vertices[i].x / 4.0f, y += gfx.draws[0].vertices[i].y / 4.0f;
    EXPECT_NEAR(x, centre.x * uitest::kScreenW, 0.6f);
    EXPECT_NEAR(y, centre.y * uitest::kScreenH, 0.6f);
}

TEST_F(DialTest, ClonesAndWrittenLayoutsKeepTheDial)
{
    auto dial = Make("MaxAngle = 240, AngleOffset = -30, IsReversed = 1, DialPos = 0.75, DialSpeed = 90, "
                     "DialImg = 'needle.png'");
    // Leaves the needle at 0.75 with its target at 0.25, so the clone has to copy both angles and
    // not just one value.
    dial->SetValue(0.25f, false);
    std::unique_ptr<ui::UIWidget> clone(dial->Clone());
    auto* copy = dynamic_cast<ui::UIDialWidget*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetKind(), ui::UIDialWidget::kKind);
    EXPECT_NEAR(copy->GetValue(false), 0.75f, 1e-4f);
    EXPECT_NEAR(copy->GetValue(true), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(copy->needle.speed, 90.0f);
    EXPECT_TRUE(copy->reversed);

    uitest::LayoutTable back(uitest::SaveAsPanel(*dial));
    ui::UIDialWidget read;
    ASSERT_TRUE(read.Load(back.table));
    // The written position is the target, so a dial saved in the middle of a turn loads at the
    // value it was turning to.
    EXPECT_NEAR(read.GetValue(true), 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(read.maxAngle, 240.0f);
    EXPECT_FLOAT_EQ(read.angleOffset, -30.0f);
    EXPECT_EQ(script::GetString(back.table, "DialImg", ""), "needle.png");
}

} // namespace
