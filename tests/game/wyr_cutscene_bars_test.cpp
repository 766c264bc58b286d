// The cutscene bars as the game sets them up at start-up: a scene opens
// them in a tenth of a second, and a tenth after the last scene ends they
// close in half that.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "hom/items/hom_item.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// A room item asking for the bars.
class Scene : public hom::HOMItem {
public:
    Scene() : HOMItem(nullptr) {}
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
};

class WyrCutsceneBarsTest : public GameRunTest {
protected:
    static void Heard(hom::HOMCutsceneBars*, void* flag, void*) { *static_cast<bool*>(flag) = true; }

    // Seconds of 0.01-second bar updates until the channel is heard; -1 after 10 s.
    static float SecondsUntil(hom::HOMCutsceneBars& bars, num::NotifyEvent<hom::HOMCutsceneBars>& channel)
    {
        bool heard = false;
        channel.Subscribe(&heard, &Heard, nullptr);
        float seconds = -1.0f;
        for (int32_t step = 1; step <= 1000 && seconds < 0.0f; ++step) {
            bars.Update(0.01f);
            if (heard)
                seconds = 0.01f * static_cast<float>(step);
        }
        channel.Unsubscribe(&heard);
        return seconds;
    }
};

TEST_F(WyrCutsceneBarsTest, TheGamesSettingsOpenTheBarsInATenthAndCloseThemInAHalfTenthATenthAfterTheEnd)
{
    Player player;
    player.Add("the main menu", [] { return OnMenu(); });
    float opens = -1.0f;
    float closes = -1.0f;
    player.Add("a scene timed on the game's bars", [&] {
        hom::HOMCutsceneBars& bars = hom::HOMCutsceneBars::Get();
        Scene scene;
        bars.Add(&scene, nullptr);
        opens = SecondsUntil(bars, bars.Opened);
        bars.Remove(&scene);
        closes = SecondsUntil(bars, bars.Closed);
        return true;
    });
    player.AddQuit();
    Play(player);
    EXPECT_NEAR(opens, 0.1f, 0.011f);
    EXPECT_NEAR(closes, 0.15f, 0.011f);
}

} // namespace
