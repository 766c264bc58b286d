// The intro from the loading screen into the menu on a renderer without
// render targets: done at once, drawing nothing (the loading state then
// keeps it from the menu).
#include <gtest/gtest.h>

#include "engine/gameflow/ui_state.h"
#include "game/states/wyr_load_transition.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

class Screen : public gameflow::UIState {
public:
    Screen() : UIState(nullptr, "", "", "") {}
    void RenderLayers(const math::Vec2&, float, bool, bool) override { ++drawn; }
    int drawn = 0;
};

TEST(WyrLoadTransitionBareTest, WithoutARenderTargetItIsDoneAtOnceAndDrawsNothing)
{
    testkit::TempDir dir;
    testkit::WorkingFolder cwd(dir.Path());
    testkit::RecordingGraphics graphics;
    Screen screen;
    WyrLoadTransition intro;
    EXPECT_FALSE(intro.Setup(screen));
    EXPECT_TRUE(intro.IsDone());
    EXPECT_FALSE(intro.PlaysVideo());
    EXPECT_FALSE(intro.HasCapture());
    graphics.ClearRecords();
    intro.Tick(1.0f / 60.0f);
    intro.Render();
    EXPECT_TRUE(graphics.draws.empty());
    EXPECT_TRUE(intro.IsDone());
}

} // namespace
