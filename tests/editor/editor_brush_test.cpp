// The members every editor brush shares: its alpha stays within 0 and 1
// whatever it is moved by, and the editor's wheel reaches the brush.
#include "editor/editor_brush.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class WheelBrush : public editor::EditorBrush {
public:
    WheelBrush() : EditorBrush("Wheel", "[Wheel]: turn") {}
    void OnWheel(int32_t amount) override { heard.push_back(amount); }
    std::vector<int32_t> heard;
};

TEST(EditorBrushTest, AlphaStaysWithinZeroAndOne)
{
    editor::EditorBrush brush("Paint", "[LMB]: paint");
    const struct {
        float delta;
        float alpha;
    } steps[] = {{-0.25f, 0.75f}, {0.5f, 1.0f},    {-3.0f, 0.0f}, {0.4f, 0.4f},
                 {NAN, 0.4f},     {INFINITY, 1.0f}, {-INFINITY, 0.0f}};
    for (const auto& step : steps) {
        brush.AdjustAlpha(step.delta);
        EXPECT_FLOAT_EQ(brush.Alpha, step.alpha) << step.delta;
    }
    EXPECT_EQ(brush.name, "Paint");
    EXPECT_EQ(brush.helpText, "[LMB]: paint");
}

TEST(EditorBrushTest, TheEditorsWheelReachesTheBrushsOwnWheel)
{
    WheelBrush brush;
    editor::EditorBrush& base = brush;
    base.ForwardWheel(1);
    base.ForwardWheel(-2);
    EXPECT_EQ(brush.heard, (std::vector<int32_t>{1, -2}));
}

} // namespace
