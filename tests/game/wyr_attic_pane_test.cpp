// The attic's ink-covered pane in the real program, played through the
// window: up through the garden's hatch, the pane opens its close-up, and
// one stroke drawn across the glass by the pointer rubs the ink off under
// it: the pixels read back change along the stroke and nowhere well away
// from it, and while its blots grow only the glass around them is drawn
// again. Nothing on the way logs an error.
#include <algorithm>
#include <cstdint>
#include <memory>

#include <gtest/gtest.h>

#include "engine/dx9/dx9_graphics.h"
#include "engine/util/log.h"
#include "engine/vfx/splash/splash.h"
#include "engine/vfx/splash/splash_primitive.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot.h"
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot_item.h"
#include "platform/d3d9/device.h"
#include "tests/game/steps/attic_steps.h"

namespace {

using namespace gametest;

// The pane's middle in the attic (data/attic/attic.lua), at the design size.
constexpr float kPaneX = 400.0f / kWidth, kPaneY = 135.0f / kHeight;
// The stroke across the close-up, pixels: along y = 300 from x = 400 to 900.
constexpr float kStrokeY = 300.0f, kStrokeFrom = 400.0f, kStrokeTo = 900.0f;
// Where the pointer rests for the pictures, clear of everything compared.
const math::Vec2 kRest{1300.0f / kWidth, 700.0f / kHeight};

class WyrAtticPaneTest : public AtticRun {
protected:
    static Dx9Graphics* Renderer() { return static_cast<Dx9Graphics*>(Graphics::Get()); }
    static hom::HOMMinigameInkBlot* Pane()
    {
        return dynamic_cast<hom::HOMMinigameInkBlot*>(hom::HOMMinigameEventHub::Get().FindByName("attic_pane"));
    }
    // Every blot at its full size.
    static bool Grown()
    {
        const hom::HOMMinigameInkBlot* game = Pane();
        if (!game || !game->blotItem || !game->blotItem->splash)
            return false;
        for (const vfx::VFXSplashPrimitive* blot : game->blotItem->splash->Primitives())
            if (!blot->Timer.IsExpired())
                return false;
        return true;
    }
    // The pixels the last frame drew again, most of any frame so far;
    // frames with a kept picture counted.
    struct Redraws {
        void Sample()
        {
            const d3d9::Device* device = Renderer() ? Renderer()->Device() : nullptr;
            if (!device || !device->KeepsPicture())
                return;
            most = std::max(most, device->RedrawnPixels());
            ++frames;
        }
        uint64_t most = 0;
        int frames = 0;
    };
    // The pointer pressed at the stroke's start, moved along it a few
    // pixels a frame and released at its end.
    static void AddStroke(Player& player, Redraws& redraws)
    {
        auto x = std::make_shared<float>(kStrokeFrom);
        player.Add("a stroke across the glass", [x, &redraws] {
            // From the frame after the press: every one stamps or grows blots.
            if (*x > kStrokeFrom)
                redraws.Sample();
            const float px = *x / kWidth, py = kStrokeY / kHeight;
            MoveTo(px, py);
            if (*x == kStrokeFrom)
                Button(px, py, true);
            if (*x >= kStrokeTo) {
                Button(px, py, false);
                return true;
            }
            *x = std::min(kStrokeTo, *x + 8.0f);
            return false;
        });
    }
};

TEST_F(WyrAtticPaneTest, OneStrokeRubsTheInkOffUnderItOnly)
{
    Shot before, after;
    size_t blots = 0;
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    AddUpToTheAttic(player);
    AddClick(player, "the ink-covered pane clicked", kPaneX, kPaneY);
    AddWait(player, "its close-up open", [] {
        const hom::HOMMinigameInkBlot* game = Pane();
        return game && game->blotItem && Settled() && !game->closing;
    });
    AddShot(player, "the ink before the stroke", kRest, before);
    // While blots are stamped and grow, each frame draws again only around
    // them, not the whole glass.
    Redraws redraws;
    AddStroke(player, redraws);
    AddWait(player, "the stroke ended and its blots grown", [&blots, &redraws] {
        redraws.Sample();
        const hom::HOMMinigameInkBlot* game = Pane();
        if (!game || game->IsDrawing() || !Grown())
            return false;
        blots = game->blotItem->splash->Primitives().size();
        return true;
    });
    AddShot(player, "the glass after the stroke", kRest, after);
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL, util::MSG_BADDATA}), "");
    ASSERT_FALSE(before.pixels.empty());
    ASSERT_FALSE(after.pixels.empty());
    EXPECT_GE(blots, 1u) << "the press stamps a blot at least";
    EXPECT_GT(redraws.frames, 10) << "frames drawn while the blots were stamped and grew";
    EXPECT_LT(redraws.most, uint64_t(kWidth) * kHeight / 2) << "a frame of growing blots drew the glass again";

    // Around the press, where the first blot always falls.
    EXPECT_GT(Changed(before, after, (kStrokeFrom - 20.0f) / kWidth, (kStrokeY - 20.0f) / kHeight, 40.0f / kWidth,
                      40.0f / kHeight),
              1200)
        << "the ink is rubbed off where the stroke began";
    // Well above and below the stroke (further than a blot reaches) and
    // far to its right, nothing changes.
    EXPECT_EQ(Changed(before, after, 300.0f / kWidth, 60.0f / kHeight, 700.0f / kWidth, 80.0f / kHeight), 0);
    EXPECT_EQ(Changed(before, after, 300.0f / kWidth, 480.0f / kHeight, 700.0f / kWidth, 100.0f / kHeight), 0);
    EXPECT_EQ(Changed(before, after, 1100.0f / kWidth, 200.0f / kHeight, 200.0f / kWidth, 200.0f / kHeight), 0);
}

} // namespace
