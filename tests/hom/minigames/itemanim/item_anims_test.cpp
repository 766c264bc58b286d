// The item animations as minigames reach them: the factory's key syntax,
// the base contract's defaults, the render helper's callbacks, and the
// timelines of the simple, fly, wandering, icon-flight and combo kinds,
// stepped with a fixed frame time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/math/colour.h"
#include "engine/math/crt_rand.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/log.h"
#include "hom/actions/core/hom_action.h"
#include "hom/actions/kinds/item_fade_actions.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/minigames/itemanim/fly_anim_data.h"
#include "hom/minigames/itemanim/hom_item_render_helper.h"
#include "hom/minigames/itemanim/hom_minigame_flyanim.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_combo.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_iconmove.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_move.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_simple_move.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_sprites.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_picswapanim.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_splineanim.h"
#include "hom/minigames/itemanim/recipes/hom_minigame_effectsanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/presentation/presentation_data.h"
#include "hom/tables/minigames/recipe_data.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using hom::HOMMinigameItemAnim;

// Runs item animations without a real minigame: Make builds one from its text key, an event such
// as OnMove or OnSwap hands it a piece, and Run steps its clock by this fixed frame time. An event
// answers true when the animation has taken it and false when the minigame must act itself. While
// a copy is drawn or a flight waits, the real piece is hidden through TempInvisible. Many tests
// cast to the concrete kind to read its records. SetActive matters for several kinds: before it, a
// move places the piece at once.
constexpr float kStep = 0.05f;

class ItemAnimTest : public minikit::MinigameTest {
protected:
    // A fixed seed makes kinds that draw random numbers, such as the wanderers choosing a
    // waypoint, behave the same in every run.
    ItemAnimTest() { math::CrtSrand(7); }

    // The factory answers null for a key it cannot use, and that null is passed on. Otherwise the
    // animation is started here, so tests must not start it again. The caller owns the result, and
    // the owner may be null for kinds tested without a minigame.
    std::unique_ptr<HOMMinigameItemAnim> Make(const std::string& text, hom::HOMMinigameBase* owner = nullptr)
    {
        std::unique_ptr<HOMMinigameItemAnim> anim(hom::HOMMinigameItemAnimFactory::Instance().Create(text, owner));
        if (anim)
            anim->Start();
        return anim;
    }
    // An item of size (0.1, 0.1) at the screen point (placed after it is
    // made: items of one name share their saved place).
    itemkit::TestItem* Piece(const std::string& name, float x, float y)
    {
        itemkit::TestItem* item = itemkit::AddTestItem(room, name, 0, 0, 100, 100);
        item->SetPos({x, y}, true);
        return item;
    }
    // The number of steps is rounded, not cut: 0.15 / 0.05 in floats can land just below 3, and
    // cutting would lose a whole frame. Times should be multiples of kStep, as a remainder is not
    // stepped.
    static void Run(HOMMinigameItemAnim& anim, float seconds)
    {
        for (int steps = static_cast<int>(std::lround(seconds / kStep)); steps > 0; --steps)
            anim.Tick(kStep);
    }

    // Stands in for the screen at 1000 x 1000 pixels, so 100 pixels are 0.1. Its pictures map
    // supplies images by path, and its draws list holds what was drawn since the last
    // ClearRecords.
    testkit::RecordingGraphics gfx{1000, 1000};
};

// The tolerance of 0.002 is two pixels on the 1000-pixel screen, enough for rounding in the
// stepped timers.
void ExpectNear(const math::Vec2& got, const math::Vec2& want, const char* what)
{
    EXPECT_NEAR(got.x, want.x, 0.002f) << what;
    EXPECT_NEAR(got.y, want.y, 0.002f) << what;
}

TEST_F(ItemAnimTest, FactoryKeysAndParameters)
{
    struct Case {
        const char* text;
        bool made;
        const char* params;
    };
    // The key is read without regard to case and ends at the first bracket. The parameters run to
    // the closing bracket at the very end, so speed[1.5] keeps its inner pair and fly_top[a]b]
    // gives a]b. An empty key, a missing last bracket or an unknown kind gives no animation.
    for (const Case& c : {Case{"FADE", true, ""}, Case{"fade[]", true, ""}, Case{"rotscale[2]", true, "2"},
                          Case{"simple_move[speed[1.5]]", true, "speed[1.5]"}, Case{"[fade]", false, ""},
                          Case{"fade[0.5", false, ""}, Case{"no_such_kind", false, ""},
                          Case{"fly_top[a]b]", true, "a]b"}}) {
        auto anim = Make(c.text);
        EXPECT_EQ(anim != nullptr, c.made) << c.text;
        if (anim) {
            EXPECT_EQ(anim->params, c.params) << c.text;
        }
    }
}

TEST_F(ItemAnimTest, DisabledAnimationLeavesSwapsAndChangesToTheMinigame)
{
    auto* a = Piece("plain", 0.1f, 0.1f);
    auto* b = Piece("plain", 0.5f, 0.5f);
    auto anim = Make("scale");
    // The same animation is asked twice. Disabled, it refuses the swap and the change; enabled, it
    // takes both and puts the first piece at the first target without a tick. Toggles and waypoint
    // swaps are refused in both states by this kind.
    for (bool enabled : {false, true}) {
        anim->enabled = enabled;
        EXPECT_EQ(anim->OnSwap(a, b, false, false, {0.3f, 0.3f}, {0.6f, 0.6f}, 0, 0), enabled);
        EXPECT_EQ(anim->OnChange(a, "pic", 0, 0), enabled);
        EXPECT_FALSE(anim->OnToggle(a, "", false, 0, 0));
        EXPECT_FALSE(anim->OnSwapAtWaypoints(a, b, false, false, nullptr, nullptr, {}, {}, 0, 0));
    }
    ExpectNear(a->GetPos(true), {0.3f, 0.3f}, "only the enabled swap moved it");
}

// Counters reached through the untyped user pointer of the callbacks. The log is declared outside
// the loop, so it outlives both helpers and sums up their calls.
struct HelperLog {
    int draws = 0;
    int removals = 0;
};

TEST_F(ItemAnimTest, RenderHelperDrawsAndReportsItsRemovalOnce)
{
    HelperLog log;
    // The first round kills the helper, ticks it twice and then deletes it; the second deletes it
    // without a kill. Either way the removal is reported once, so two rounds make 2, not 3 or 4.
    for (bool killFirst : {true, false}) {
        // The test owns the helper. Neither Kill nor the ticks delete it, which is why it is still
        // deleted by hand below.
        auto* helper = new hom::HOMItemRenderHelper(&room);
        helper->InitInRect("layer", "", {0.0f, 0.0f}, {1.0f, 1.0f}, 3, "");
        helper->SetRenderCallback([](hom::HOMItemRenderHelper*, const math::Vec2&, float,
                                     void* user) { ++static_cast<HelperLog*>(user)->draws; },
                                  &log);
        helper->SetRemovedCallback([](hom::HOMItemRenderHelper*, void* user) { ++static_cast<HelperLog*>(user)->removals; },
                                   &log);
        helper->RenderBody({0.0f, 0.0f}, {0.0f, 0.0f}, 1.0f);
        if (killFirst) {
            helper->Kill();
            helper->Tick(kStep);
            helper->Tick(kStep);
        }
        delete helper;
    }
    EXPECT_EQ(log.draws, 2);
    EXPECT_EQ(log.removals, 2);
}

TEST_F(ItemAnimTest, ActionKindsComposeItemActions)
{
    hom::RegisterItemFadeActions();
    struct Case {
        const char* key;
        bool flag;
        const char* start;
        const char* end;
    };
    // The parameter is copied into the action's text as written, with 1.0 when there is none. For
    // fade_correct the flag decides the end: true gives a hide action without the |1 part, false
    // gives no action at all.
    for (const Case& c : {Case{"fade[0.5]", true, "SHOW_ITEM[0.5|1]", "HIDE_ITEM[0.5|1]"},
                          Case{"fade", true, "SHOW_ITEM[1.0|1]", "HIDE_ITEM[1.0|1]"},
                          Case{"fade_correct[0.5]", true, "SHOW_ITEM[0.5|1]", "HIDE_ITEM[0.5]"},
                          Case{"fade_correct[0.5]", false, "SHOW_ITEM[0.5|1]", ""},
                          Case{"scale[2]", true, "GROW_ITEM[2]", "SHRINK_ITEM[2]"}}) {
        auto* item = Piece("plain", 0.2f, 0.2f);
        auto anim = Make(c.key);
        std::vector<std::string> names;
        // Finishing the actions after noting their names empties the item's queue, so the names
        // from OnEnd are not mixed with those from OnStart.
        const auto take = [&] {
            for (const hom::HOMAction* action : item->actions.Actions())
                names.push_back(action->name);
            item->FinishAllActions();
        };
        EXPECT_TRUE(anim->OnStart(item, c.flag, 0));
        take();
        EXPECT_TRUE(anim->OnEnd(item, c.flag, 0));
        take();
        std::vector<std::string> want{c.start};
        if (*c.end)
            want.push_back(c.end);
        EXPECT_EQ(names, want) << c.key;
        // Answering true for a null item tells the minigame that there is nothing left to do for
        // it.
        EXPECT_TRUE(anim->OnStart(nullptr, false, 0)) << "a missing item is still taken";
    }
}

TEST_F(ItemAnimTest, RotScaleTurnsAndRestarts)
{
    // The parameter is a number of full turns per second of growth. Both 0 and text that is no
    // number fall back to one turn.
    for (auto [params, turns] : {std::pair{"3", 3}, {"0", 1}, {"x", 1}}) {
        auto* item = Piece("plain", 0.2f, 0.2f);
        auto anim = Make(std::string("rotscale[") + params + "]");
        anim->OnStart(item, false, 0);
        EXPECT_FLOAT_EQ(item->scale, 0.0f);
        Run(*anim, 0.25f);
        EXPECT_NEAR(item->scale, 0.25f, 0.001f);
        // A quarter of the way, 3 turns give 3 x 0.25 x 360 = 270 degrees and 1 turn gives 90. The
        // remainder keeps the expected angle below 360, as the item's own rotation is.
        EXPECT_NEAR(item->rotation, std::fmod(turns * 0.25f * 360.0f, 360.0f), 0.1f) << params;
        // The shrink does not go on from the 0.25 reached so far: half a second later the scale is
        // 0.5, half-way down from 1.
        anim->OnEnd(item, false, 0); // restarts shrinking for a full second
        Run(*anim, 0.5f);
        EXPECT_NEAR(item->scale, 0.5f, 0.001f);
        // Together with the half second before, this makes 1.05 s, one frame more than the shrink
        // takes, so both values have settled at 0.
        Run(*anim, 0.55f);
        EXPECT_FLOAT_EQ(item->scale, 0.0f);
        EXPECT_FLOAT_EQ(item->rotation, 0.0f);
    }
}

TEST_F(ItemAnimTest, SimpleMoveTimes)
{
    auto* item = Piece("plain", 0.1f, 0.1f);
    // A time is used as it stands. A speed is divided into the distance: from 0.1 to 0.45 is 0.35,
    // which at 0.35 per second takes 1 s. With no parameter this distance takes 0.5 s.
    for (auto [key, seconds] : {std::pair{"simple_move[time[0.5]]", 0.5f}, {"simple_move", 0.5f},
                                {"simple_move[speed[0.35]]", 1.0f}}) {
        item->SetPos({0.1f, 0.1f}, true);
        auto anim = Make(key);
        EXPECT_TRUE(anim->OnMove(item, {0.45f, 0.1f}, nullptr, nullptr));
        ExpectNear(item->GetPos(true), {0.45f, 0.1f}, "before the minigame opens it is placed at once");
        item->SetPos({0.1f, 0.1f}, true);
        // Until now the minigame counted as not open and the move jumped. From here the same call
        // starts a timed move, so the piece was first put back to its start.
        anim->SetActive(true);
        anim->OnMove(item, {0.45f, 0.1f}, nullptr, nullptr);
        // The check brackets the end by one frame on each side: still busy one step before the
        // full time, done one step after it. Exactly at the full time a timer has not yet run out.
        Run(*anim, seconds - kStep);
        EXPECT_TRUE(anim->IsBusy()) << key;
        Run(*anim, 2 * kStep);
        EXPECT_FALSE(anim->IsBusy()) << key;
        ExpectNear(item->GetPos(true), {0.45f, 0.1f}, key);
    }
}

TEST_F(ItemAnimTest, TeleportFadesOutAndInAndRetargets)
{
    // The picture has to be known to the graphics before OnMove, since the teleport draws a copy
    // of the piece and takes its picture at that moment.
    gfx.pictures["pieces/pic.png"] = testkit::SolidPicture(100, 100, 0xFFFFFFFFu);
    auto* item = Piece("plain", 0.1f, 0.1f);
    item->image = "pieces/pic.png";
    auto anim = Make("teleport");
    ASSERT_TRUE(anim->OnMove(item, {0.5f, 0.5f}, nullptr, nullptr)) << "the piece's picture is on the sprite";
    EXPECT_TRUE(item->TempInvisible);
    ExpectNear(item->GetPos(true), {0.5f, 0.5f}, "the piece itself jumps at once");
    // The copy's left edge in screen fractions and its alpha (0-255) as
    // drawn now; an alpha of 0 when nothing is drawn.
    const auto drawn = [&]() -> std::pair<float, uint32_t> {
        gfx.ClearRecords();
        anim->RenderMain({0.0f, 0.0f}, 1.0f);
        if (gfx.draws.empty() || gfx.draws.back().vertices.empty())
            return {-1.0f, 0u};
        // Vertex 1 lies on the left edge of the quad. Adding 0.5 undoes the half-pixel shift that
        // Direct3D 9 screen quads carry, and the top byte of the ARGB colour is the alpha.
        const ScreenVertex& corner = gfx.draws.back().vertices[1];
        return {(corner.x + 0.5f) / 1000.0f, corner.colour >> 24};
    };
    // Fading out takes 0.25 s, so after 0.1 s the alpha is 1 - 0.1 / 0.25 = 0.6.
    Run(*anim, 0.1f);
    EXPECT_NEAR(drawn().first, 0.1f, 0.002f) << "fading out at the old place";
    EXPECT_NEAR(static_cast<float>(drawn().second), 0.6f * 255.0f, 1.5f);
    Run(*anim, 0.15f);
    EXPECT_EQ(drawn().second, 0u) << "alpha 0 at 0.25 s";

    // A second order during the first changes the running entry instead of adding one, so a single
    // copy is ever drawn for the piece. The fade keeps its place in time: it is at its turning
    // point, and goes on to fade in at the new destination.
    EXPECT_TRUE(anim->OnMove(item, {0.7f, 0.7f}, nullptr, nullptr)) << "a second teleport during the first";
    auto& teleport = static_cast<hom::HOMMinigameItemAnimTeleport&>(*anim);
    EXPECT_EQ(teleport.entries.size(), 1u);
    ExpectNear(item->GetPos(true), {0.7f, 0.7f}, "the piece goes to the new destination");
    // 0.1 s into the fade-in the alpha is 0.1 / 0.25 = 0.4. The copy no longer appears at 0.5, the
    // first destination.
    Run(*anim, 0.1f);
    EXPECT_NEAR(drawn().first, 0.7f, 0.002f) << "it reappears at the new destination";
    EXPECT_NEAR(static_cast<float>(drawn().second), 0.4f * 255.0f, 1.5f);
    EXPECT_TRUE(anim->IsAnimatingItem(item, 0));
    // The total is now 0.55 s against 0.5 s for both fades. The piece may only be shown again when
    // its copy is gone, or it would be seen twice.
    Run(*anim, 0.2f);
    EXPECT_FALSE(item->TempInvisible);
    EXPECT_FALSE(anim->IsBusy());
    ExpectNear(item->GetPos(true), {0.7f, 0.7f}, "it stays");
}

TEST_F(ItemAnimTest, FadeSwapDurations)
{
    auto* a = Piece("plain", 0.1f, 0.1f);
    auto* b = Piece("plain", 0.5f, 0.5f);
    // Two keys share one behaviour and differ in how long they last, a quarter of a second and a
    // full second.
    for (auto [key, seconds] : {std::pair{"fadeswap_f2", 0.25f}, {"fadeswap", 1.0f}}) {
        auto anim = Make(key);
        anim->enabled = true;
        EXPECT_TRUE(anim->OnSwap(a, b, false, false, {0.5f, 0.5f}, {0.1f, 0.1f}, 0, 0));
        EXPECT_TRUE(anim->IsAnimatingItem(b, 0));
        Run(*anim, seconds - kStep);
        EXPECT_TRUE(anim->IsBusy()) << key;
        Run(*anim, 2 * kStep);
        EXPECT_FALSE(anim->IsBusy()) << key;
        anim->enabled = false;
        // The false answer here does not mean that nothing happens: the minigame moves the pieces
        // itself while the animation still plays its copies over them. Callers must not read false
        // as idle.
        EXPECT_FALSE(anim->OnSwap(a, b, false, false, {0.5f, 0.5f}, {0.1f, 0.1f}, 0, 0));
        EXPECT_TRUE(anim->IsBusy()) << "the fading copies play while the minigame moves the pieces";
    }
}

TEST_F(ItemAnimTest, ToggleSpritePlaysTheTransitionOverTheToggledPiece)
{
    ui::SpriteSet set;
    // The registry points at a local sprite set, so it has to be cleared again before this test
    // returns.
    ui::SpriteRegistry::Install(&set);
    gfx.pictures["anim/lamp_to_off.png"] = testkit::SolidPicture(400, 100, 0xFFFFFFFFu);
    gfx.pictures["anim/lamp_to_on.png"] = testkit::SolidPicture(100, 100, 0xFFFFFFFFu);
    // Four frames at ten a second, and a still picture.
    set.AddInstance("lamp_to_off", "anim/lamp_to_off.png", 4, 10, false, false, 0, 0, true, 0, false);
    set.AddInstance("lamp_to_on", "anim/lamp_to_on.png", 1, 10, false, false, 0, 0, true, 0, false);
    auto* lamp = Piece("lamp", 0.2f, 0.3f);
    auto anim = Make("toggle_sprite");
    auto& toggles = static_cast<hom::HOMMinigameItemAnimToggleSprite&>(*anim);

    EXPECT_FALSE(anim->OnToggle(nullptr, "lamp_off", true, 0, 0));
    // The transition is chosen by the picture the piece changes to: lamp_off plays the sprite
    // lamp_to_off. A null piece was refused above, before a sprite was looked for.
    ASSERT_TRUE(anim->OnToggle(lamp, "lamp_off", true, 0, 0));
    EXPECT_EQ(lamp->image, "lamp_off") << "the piece changes at once, under the transition";
    ASSERT_EQ(toggles.entries.size(), 1u);
    EXPECT_EQ(toggles.entries[0].sprite.name, "lamp_to_off");
    EXPECT_TRUE(anim->IsAnimatingItem(lamp, 0));
    gfx.ClearRecords();
    anim->RenderMain({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_NEAR((gfx.draws[0].vertices[1].x + 0.5f) / 1000.0f, 0.2f, 0.002f) << "drawn over the piece";
    // Four frames at ten a second last 0.4 s. At 0.3 s the transition is still shown, and at 0.5 s
    // its entry has been dropped.
    Run(*anim, 0.3f);
    EXPECT_TRUE(anim->IsBusy()) << "the four frames take 0.4 s";
    Run(*anim, 0.2f);
    EXPECT_FALSE(anim->IsBusy()) << "dropped when the animation ends";

    // A toggle during a transition replaces it; a still picture says so.
    anim->OnToggle(lamp, "lamp_off", true, 0, 0);
    {
        testkit::LogCapture log;
        // A single-frame picture is still used as the transition; the log line is a comment and
        // not a refusal. The entry count stays 1 because the new toggle takes the place of the
        // running one.
        EXPECT_TRUE(anim->OnToggle(lamp, "lamp_on", false, 0, 0));
        EXPECT_EQ(log.Count("Sprite 'lamp_to_on' is not an animated sprite!!", util::MSG_COMMENT), 1);
    }
    ASSERT_EQ(toggles.entries.size(), 1u);
    EXPECT_EQ(toggles.entries[0].sprite.name, "lamp_to_on");
    EXPECT_EQ(lamp->image, "lamp_on");

    // Without a transition the piece still changes.
    auto* plain = Piece("plain", 0.5f, 0.5f);
    // No sprite exists for this change, so no entry is made, but the picture is still switched and
    // the answer is true. The minigame therefore need not do it again.
    EXPECT_TRUE(anim->OnToggle(plain, "other", false, 0, 0));
    EXPECT_EQ(plain->image, "other");
    EXPECT_FALSE(anim->IsAnimatingItem(plain, 0));
    // The animation is destroyed while the sprite set is still installed, because its entry may
    // still hold a sprite from that set.
    anim.reset();
    ui::SpriteRegistry::Install(nullptr);
}

TEST_F(ItemAnimTest, FlyTopStaggersAndBows)
{
    std::vector<itemkit::TestItem*> pieces;
    auto anim = Make("fly_top");
    for (int i = 0; i < 5; ++i) {
        pieces.push_back(Piece("plain", 0.1f + 0.15f * static_cast<float>(i), 0.5f));
        pieces.back()->SetRotation(30.0f, false);
        // A revealed piece is taken and hidden at once, so it is not seen at its home place before
        // it flies in. OnStart is refused below, as no row asks this kind to fly on start.
        EXPECT_TRUE(anim->OnReveal(pieces.back(), 0));
        EXPECT_TRUE(pieces.back()->TempInvisible);
    }
    EXPECT_FALSE(anim->OnStart(pieces[0], true, 0));
    auto& fly = static_cast<hom::HOMMinigameFlyAnim&>(*anim);
    // Each further piece waits 0.1 s longer than the one before, which gives delays of 0, 0.1,
    // 0.2, 0.3 and 0.4 s.
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(fly.entries[static_cast<size_t>(i)]->delay.duration, 0.1f * static_cast<float>(i), 1e-5f);
    // At 0.25 s the first piece is half-way, 0.1 right of its straight path;
    // the last still waits above the screen, unseen.
    Run(*anim, 0.25f);
    // The flight starts at y = -0.1, one piece height above the screen, and ends at 0.5, so
    // half-way is 0.2. The bow adds 0.1 to x at that moment, while the path itself keeps x at 0.1.
    ExpectNear(pieces[0]->GetPos(true), {0.1f + 0.1f, (-0.1f + 0.5f) / 2.0f}, "bow at t = 0.5");
    ExpectNear(pieces[4]->GetPos(true), {0.7f, -0.1f}, "waiting above");
    EXPECT_TRUE(pieces[4]->TempInvisible);
    anim->FinishAll();
    ExpectNear(pieces[0]->GetPos(true), {0.1f, 0.5f}, "finished at once");
    // The rotation the piece had when it was revealed is what it ends with, even when the flight
    // is cut short.
    EXPECT_FLOAT_EQ(pieces[0]->rotation, 30.0f);
    EXPECT_TRUE(anim->IsAnimatingItem(pieces[4], 0)) << "a piece waiting for its delay keeps waiting";
    // The last piece has 0.15 s of its 0.4 s delay left. A full flight of 0.5 s after that would
    // end at 0.9 s, but it is home by 0.75 s: FinishAll ended its flight in advance and left only
    // the delay.
    Run(*anim, 0.5f);
    EXPECT_FALSE(anim->IsBusy());
    ExpectNear(pieces[4]->GetPos(true), {0.7f, 0.5f}, "arrived");
    EXPECT_FALSE(pieces[4]->TempInvisible);
}

TEST_F(ItemAnimTest, FlyRowsChooseWhatFlies)
{
    // The row sets only PlayOnStart, so the flight out stays off and OnRemove is refused. The
    // bracket in the key below names this row.
    homkit::ReadRows<hom::FlyAnimData>("FlyAnim = { { Name = \"in_only\", PlayOnStart = true } }");
    auto* item = Piece("plain", 0.3f, 0.3f);
    auto anim = Make("fly_left[in_only]");
    EXPECT_FALSE(anim->OnRemove(item, 0)) << "no flight out: the minigame hides the piece";
    EXPECT_TRUE(anim->OnReveal(item, 0));
    Run(*anim, 0.25f);
    // From the left the start is x = -0.1, one piece width outside, and half-way to 0.3 is 0.1.
    // The bow is now across the other axis and lifts y from 0.3 to 0.2.
    ExpectNear(item->GetPos(true), {(-0.1f + 0.3f) / 2.0f, 0.3f - 0.1f}, "0.1 above the path at t = 0.5");
}

TEST_F(ItemAnimTest, FlyCentralGathersFromTheCentre)
{
    auto* a = itemkit::AddTestItem(room, "left", 200, 500, 200, 200);
    auto* b = itemkit::AddTestItem(room, "right", 600, 500, 200, 200);
    auto anim = Make("fly_central");
    EXPECT_TRUE(anim->OnStart(a, false, 0));
    EXPECT_TRUE(anim->OnStart(b, false, 0));
    EXPECT_FALSE(anim->OnRemove(a, 0)) << "without a row nothing flies out";
    // The centre can be worked out only when every piece has been announced, so it is read after
    // the first tick. That tick does not yet carry the pieces inward, as the position checked
    // below is still the far start.
    anim->Tick(kStep);
    auto& central = static_cast<hom::HOMMinigameFlyCentralAnim&>(*anim);
    // The pieces cover x from 0.2 to 0.8 and y from 0.5 to 0.7, and the centre is the middle of
    // that box, not the mean of the top-left corners.
    ExpectNear(central.centre, {0.5f, 0.6f}, "centre");
    // The direction runs from the centre (0.5, 0.6) to the piece's top-left corner (0.2, 0.5),
    // which is (-0.3, -0.1), and is brought to length 1. The start is thus one whole screen unit
    // away from home.
    const math::Vec2 away = {-0.3f / std::sqrt(0.09f + 0.01f), -0.1f / std::sqrt(0.09f + 0.01f)};
    ExpectNear(a->GetPos(true), math::Vec2{0.2f, 0.5f} + away, "one unit out");
    Run(*anim, 0.5f);
    EXPECT_FALSE(anim->IsBusy());
    ExpectNear(a->GetPos(true), {0.2f, 0.5f}, "home");
}

// A layout of type-0 waypoints owned by the test and lent to the room.
class MoveTest : public ItemAnimTest {
protected:
    MoveTest() : layout(nullptr, false), owner(Create("single")) {}
    // The room belongs to the base fixture and is destroyed after this class's layout. The pointer
    // is cleared so that the room does not reach a layout that is gone.
    ~MoveTest() override { room.layout = nullptr; }
    // The waypoint is handed over to the layout, so the test does not delete it and may use the
    // returned pointer while the layout lives. Type 0 is a place to wander to; the tests use type
    // 1 for slots.
    hom::WaypointInfo* AddWaypoint(float x, float y, int32_t type = 0)
    {
        auto* waypoint = new hom::WaypointInfo(&layout);
        waypoint->Pos = {x, y};
        waypoint->Type = type;
        layout.AddWaypoint(waypoint);
        return waypoint;
    }
    hom::HOMLayout layout;
    std::unique_ptr<minikit::TestMinigame> owner;
};

TEST_F(MoveTest, WanderersKeepApartAndMatchesMeet)
{
    AddWaypoint(0.2f, 0.2f);
    AddWaypoint(0.25f, 0.2f); // too near the first piece to be its goal
    AddWaypoint(0.8f, 0.8f);
    AddWaypoint(0.8f, 0.2f);
    // The layout is lent before Make, because the free waypoints are gathered when the animation
    // starts. All four are counted right after it.
    room.layout = &layout;
    auto* a = Piece("plain", 0.15f, 0.15f); // centred on (0.2, 0.2)
    auto* b = Piece("plain", 0.75f, 0.75f);
    auto anim = Make("move", owner.get());
    auto& move = static_cast<hom::HOMMinigameItemAnimMove&>(*anim);
    EXPECT_EQ(move.freeWaypoints.size(), 4u);
    EXPECT_TRUE(anim->OnStart(a, false, 0));
    EXPECT_TRUE(anim->OnStart(b, false, 0));
    for (int frame = 0; frame < 200; ++frame) {
        anim->Tick(kStep);
        const auto* held0 = move.tracks[0]->waypoint;
        const auto* held1 = move.tracks[1]->waypoint;
        ASSERT_TRUE(!held0 || held0 != held1) << "two pieces on one waypoint";
        if (frame == 0) {
            // At the first step piece a stands on (0.2, 0.2), so the waypoints at distance 0 and
            // 0.05 are too near. What remains are the two at x = 0.8, one of which may already
            // belong to the other piece.
            ASSERT_TRUE(held0 && held0->Pos.x > 0.5f) << "never a goal nearer than 0.158";
        }
        // A waypoint is either in the free list or held by one track. The sum stays 4 in every
        // frame; a smaller one would mean a waypoint was lost, a larger one that it was listed
        // twice.
        EXPECT_EQ(move.freeWaypoints.size() + (held0 ? 1 : 0) + (held1 ? 1 : 0), 4u);
    }
    EXPECT_FALSE(anim->OnMove(Piece("plain", 0.5f, 0.5f), {0.5f, 0.5f}, nullptr, nullptr))
        << "a piece without a track is the minigame's to move";
}

TEST_F(MoveTest, OrderedMovesTravelAtTheMoveSpeed)
{
    room.layout = &layout;
    auto* a = Piece("plain", 0.1f, 0.1f);
    auto anim = Make("move", owner.get());
    anim->OnStart(a, false, 0);
    auto* slot = AddWaypoint(0.75f, 0.15f, 1);
    // The target is a top-left corner and the slot a centre: (0.7, 0.1) plus half the piece's size
    // of 0.1 gives (0.75, 0.15), so the two describe the same place.
    EXPECT_TRUE(anim->OnMove(a, {0.7f, 0.1f}, nullptr, slot));
    EXPECT_TRUE(a->TempInvisible);
    Run(*anim, 0.9f);
    EXPECT_TRUE(anim->IsBusy()) << "0.6 screen at 0.6 per second takes a second";
    Run(*anim, 0.3f);
    EXPECT_FALSE(anim->IsBusy());
    EXPECT_NEAR(static_cast<hom::HOMMinigameItemAnimMove&>(*anim).tracks[0]->position.x, 0.7f, 0.01f);
}

TEST_F(MoveTest, AMatchMeetsHalfwayAndPlaysItsEffectOnceThere)
{
    // The effect is looked up by the minigame's type followed by _onmatch, so the row has to carry
    // this name for the owner made as single.
    homkit::ReadRows<hom::EffectData>(R"(Effects = { { Name = "single_onmatch", Type = "text" } })");
    hom::HOMEffectManager& effects = hom::HOMEffectManager::Get();
    room.layout = &layout;
    auto* slot = AddWaypoint(0.8f, 0.8f, 1);
    owner->familyCode = 4; // a collection minigame
    auto* a = Piece("plain", 0.1f, 0.1f);
    auto* b = Piece("plain", 0.5f, 0.1f);
    auto anim = Make("move", owner.get());
    anim->SetKindOption(true);
    anim->OnStart(a, false, 0);
    // The partner stands at 0.5, so the two meet at the middle, x = 0.3, and not at the target
    // passed in. Piece a then goes on to the slot by itself.
    EXPECT_TRUE(anim->OnMove(a, {0.5f, 0.1f}, b, slot));
    const auto matches = [&] {
        return std::count_if(effects.Effects().begin(), effects.Effects().end(),
                             [](const hom::HOMEffect* e) { return e->name == "single_onmatch"; });
    };
    float firstAt = -1.0f;
    for (int frame = 1; frame <= 100; ++frame) {
        anim->Tick(kStep);
        // The time of the first match is kept once, while the loop runs on to 5 s. That leaves
        // room for a second effect to show up in the final count if one were played.
        if (firstAt < 0.0f && matches() > 0) {
            firstAt = static_cast<float>(frame) * kStep;
            const hom::HOMEffect& effect = *effects.Effects().back();
            // The newest effect is compared by its centre. The meeting point (0.3, 0.1) is a
            // top-left corner, so half the piece's size is added.
            ExpectNear(effect.position + effect.size * 0.5f, math::Vec2{0.3f, 0.1f} + a->size * 0.5f,
                       "over the piece at the meeting point");
        }
    }
    EXPECT_NEAR(firstAt, 0.5f, 0.001f) << "after both arrived, half a second after the order";
    EXPECT_EQ(matches(), 1);
    EXPECT_FALSE(anim->IsBusy());
    EXPECT_TRUE(b->TempInvisible);
    EXPECT_FALSE(b->Visible) << "the other piece is gone for good";
    auto& move = static_cast<hom::HOMMinigameItemAnimMove&>(*anim);
    // The track stores a top-left corner: the slot's centre at 0.8 less half the size, 0.05, is
    // 0.75.
    ExpectNear(move.tracks[0]->position, {0.75f, 0.75f}, "the first piece rests at its slot");
    // The effect manager is shared by the whole program. Clearing it keeps these effects out of
    // the counts of later tests.
    effects.Clear();
}

TEST_F(MoveTest, AForgottenPieceLeavesEveryRecordOfIt)
{
    // Only the first record of the piece went: its onward leg, a second
    // swap or a path through it kept the deleted piece.
    homkit::ReadRows<hom::EffectData>(R"(Effects = { { Name = "wire", Type = "text" } })");
    room.layout = &layout;
    auto* slot = AddWaypoint(0.8f, 0.8f, 1);
    auto* a = Piece("plain", 0.1f, 0.1f);
    auto* b = Piece("plain", 0.5f, 0.1f);
    auto* c = Piece("plain", 0.5f, 0.5f);

    auto match = Make("match_move", owner.get());
    // With a partner and a slot, piece a has two legs, one to the meeting point and one onward to
    // the slot. Both must go when it is forgotten, which leaves the single leg of b.
    match->OnMove(a, {0.5f, 0.1f}, b, slot);
    match->ForgetItem(a, 0);
    const auto& legs = static_cast<hom::HOMMinigameItemAnimMatch&>(*match).records;
    EXPECT_EQ(std::count_if(legs.begin(), legs.end(), [a](const auto& r) { return r->item == a; }), 0);
    EXPECT_EQ(legs.size(), 1u) << "the partner's leg stays";

    auto swaps = Make("picswap", owner.get());
    swaps->SetActive(true);
    swaps->OnSwap(a, b, false, false, {0.5f, 0.1f}, {0.1f, 0.1f}, 0, 0);
    // Piece a is the first piece of one swap and the second of the other, so forgetting it has to
    // look at both sides of each record.
    swaps->OnSwap(c, a, false, false, {0.1f, 0.1f}, {0.5f, 0.5f}, 0, 0);
    swaps->ForgetItem(a, 0);
    EXPECT_FALSE(swaps->IsAnimatingItem(a, 0));

    auto path = Make("effect_pathmove[wire]", owner.get());
    // Two links that share b grow into one path through a, b and c. Taking b out closes the gap
    // and keeps a and c joined, and taking c out as well ends the path.
    path->OnLink(a, b);
    path->OnLink(b, c);
    path->ForgetItem(b, 0);
    // This is a reference to the live list, so the check after the second ForgetItem sees the
    // change without fetching it again.
    const auto& paths = static_cast<hom::HOMMinigameItemAnimEffectPath&>(*path).paths;
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(paths[0].items, (std::vector<hom::HOMItem*>{a, c}));
    path->ForgetItem(c, 0);
    EXPECT_TRUE(paths.empty()) << "a path of one piece ends";
    hom::HOMEffectManager::Get().Clear();
}

TEST_F(ItemAnimTest, IconFlightsCrossFadeThenFly)
{
    auto* item = Piece("plain", 0.1f, 0.1f);
    auto anim = Make("icon_move");
    EXPECT_FALSE(anim->MinigameHidesItems());
    EXPECT_TRUE(anim->OnMove(item, {0.5f, 0.5f}, nullptr, nullptr)) << "before opening: placed at once";
    EXPECT_FALSE(anim->IsBusy());
    item->SetPos({0.1f, 0.1f}, true);
    anim->SetActive(true);
    EXPECT_TRUE(anim->OnMove(item, {0.45f, 0.1f}, nullptr, nullptr));
    EXPECT_TRUE(item->TempInvisible);
    auto& icons = static_cast<hom::HOMMinigameItemAnimIconMove&>(*anim);
    // The flight's duration comes from distance and speed: 0.35 / 0.7 = 0.5 s. The checks at 0.45
    // s and 0.55 s stand one frame on either side of it.
    EXPECT_NEAR(icons.flights.front()->flight.duration, 0.5f, 1e-4f) << "0.35 screen at 0.7 per second";
    Run(*anim, 0.45f);
    EXPECT_TRUE(anim->IsBusy());
    Run(*anim, 0.1f);
    EXPECT_FALSE(anim->IsBusy()) << "no picture: no cross-fade";
    // The piece itself stays hidden after the flight, so the icon at the target is what the player
    // sees. A finished flight is therefore kept and no longer counts as busy.
    EXPECT_EQ(icons.flights.size(), 1u) << "the last flight stays shown";
}

TEST_F(ItemAnimTest, IconFlightsWithThePicturesCrossFadeFirst)
{
    homkit::ReadRows<hom::EffectData>(R"(Effects = {
  { Name = "single_onfollow", Type = "text" },
  { Name = "single_onmatch", Type = "text" },
})");
    hom::HOMEffectManager& effects = hom::HOMEffectManager::Get();
    const auto count = [&](const char* name) {
        return std::count_if(effects.Effects().begin(), effects.Effects().end(),
                             [name](const hom::HOMEffect* e) { return e->name == name; });
    };
    gfx.pictures["pieces/pic.png"] = testkit::SolidPicture(100, 100, 0xFFFFFFFFu);
    auto owner = Create("single");
    auto* a = Piece("plain", 0.1f, 0.1f);
    auto* b = Piece("plain", 0.8f, 0.1f);
    a->image = b->image = "pieces/pic.png";
    auto anim = Make("icon_move", owner.get());
    anim->SetActive(true);
    // A pair without a slot: both fly 0.35 screen to the midpoint.
    ASSERT_TRUE(anim->OnMove(a, {0.8f, 0.1f}, b, nullptr));
    auto& icons = static_cast<hom::HOMMinigameItemAnimIconMove&>(*anim);
    ASSERT_EQ(icons.flights.size(), 2u);
    // This refers to a flight owned by the list. It is good only until the flights end, so nothing
    // below reads it after the list has become empty.
    hom::HOMMinigameItemAnimIconMove::IconFlight& first = *icons.flights[0];
    ASSERT_TRUE(first.HasPicture()) << "the piece's picture is shown on the flight";
    const math::Vec2 start = first.start;
    EXPECT_NEAR(first.flight.duration, 0.5f, 1e-4f);

    // Half-way through the 0.3 s fade the picture gives way to the icon,
    // which has not moved yet.
    Run(*anim, 0.15f);
    const auto alpha = [](uint32_t argb) { return static_cast<float>(argb >> 24); };
    // Half-way through the fade the icon has a third of its alpha, about 85 of 255, and the
    // piece's picture two thirds, about 170. The two are not yet even at this point.
    EXPECT_NEAR(alpha(first.icon.colour), 255.0f / 3.0f, 1.5f);
    EXPECT_NEAR(alpha(first.piece.colour), 255.0f * 2.0f / 3.0f, 1.5f);
    ExpectNear(first.icon.pos, start, "the icon waits while the pictures fade");
    // The flight's own timer must not run during the fade, or the icon would later jump ahead on
    // its path.
    EXPECT_FLOAT_EQ(first.flight.remaining, first.flight.duration);
    EXPECT_EQ(count("single_onfollow"), 0);
    // A timer that reaches exactly 0 has not run out: the fade ends on the
    // step after its 0.3 s.
    Run(*anim, 0.15f);
    EXPECT_EQ(count("single_onfollow"), 0);
    Run(*anim, kStep);
    EXPECT_EQ(count("single_onfollow"), 2) << "each icon trails its effect once the fade is done";
    ExpectNear(first.icon.pos, start, "the flight starts after the fade");

    // Then the 0.5 s flight, the trail following the icon.
    Run(*anim, 0.25f);
    // Five steps have passed since the fade ended, yet the icon shows 0.2 s of the 0.5 s flight,
    // which is 0.4 of the way. What is seen runs one step behind the time stepped.
    ExpectNear(first.icon.pos, start + (first.end - start) * 0.4f, "two fifths of the way after 0.25 s");
    ASSERT_NE(first.trail, nullptr);
    // The icon's position is its centre and the trail's is its top-left corner, hence the half
    // size taken off.
    ExpectNear(first.trail->position, first.icon.pos - first.icon.size * 0.5f, "the trail goes along");
    Run(*anim, 0.2f);
    EXPECT_TRUE(anim->IsBusy()) << "0.3 s of fade and 0.5 s of flight";
    EXPECT_EQ(count("single_onmatch"), 0);
    // Run out, then ended on the next step.
    Run(*anim, 0.15f);
    EXPECT_FALSE(anim->IsBusy());
    EXPECT_TRUE(icons.flights.empty()) << "the meeting flights end there";
    // Two flights arrive together, but only the first piece's flight may play the effect, or a
    // match would be shown twice. With no slot given there is no onward flight, and both pieces
    // stay hidden.
    EXPECT_EQ(count("single_onmatch"), 1) << "the first piece's flight plays the match once";
    EXPECT_EQ(count("single_onfollow"), 0) << "the trails end with their flights";
    EXPECT_TRUE(a->TempInvisible);
    EXPECT_TRUE(b->TempInvisible);
    effects.Clear();
}

TEST_F(ItemAnimTest, IconMatchFliesBothToTheMeetingPointThenOn)
{
    auto* a = Piece("plain", 0.1f, 0.1f);
    auto* b = Piece("plain", 0.8f, 0.1f);
    auto anim = Make("icon_move");
    anim->SetActive(true);
    hom::HOMLayout layout(nullptr, false);
    auto* slot = new hom::WaypointInfo(&layout);
    slot->Pos = {0.45f, 0.85f};
    layout.AddWaypoint(slot);
    EXPECT_TRUE(anim->OnMove(a, {0.8f, 0.1f}, b, slot));
    EXPECT_TRUE(b->TempInvisible);
    auto& icons = static_cast<hom::HOMMinigameItemAnimIconMove&>(*anim);
    ASSERT_EQ(icons.flights.size(), 3u);
    // The third flight is the onward leg to the slot. It waits, inactive, until the first piece's
    // flight reaches the meeting point and starts it through next.
    EXPECT_FALSE(icons.flights[2]->active);
    EXPECT_EQ(icons.flights[0]->next, icons.flights[2].get());
    Run(*anim, 3.0f);
    // After 3 s both meeting flights are gone and the onward one has moved to index 0. Its icon
    // rests on the slot's own position, as icons are placed by their centre.
    EXPECT_EQ(icons.flights.size(), 1u);
    ExpectNear(icons.flights[0]->icon.pos, {0.45f, 0.85f}, "the first icon rests at the slot");
    EXPECT_TRUE(icons.flights[0]->active);
}

TEST_F(ItemAnimTest, ComboFiltersAndRenumbers)
{
    // Three rows of one name form one set, and the children keep the order of the rows. The white
    // and black lists decide which pieces a child hears about, here by the name plain.
    homkit::ReadRows<hom::ComboItemAnimData>(R"(ComboItemAnims = {
  { Name = "pair", ItemAnim = "fadeswap", WhiteList = "plain" },
  { Name = "pair", ItemAnim = "simple_move", WhiteList = "plain,user", SkipFlag = 1 },
  { Name = "pair", ItemAnim = "teleport", BlackList = "plain" },
})");
    auto owner = Create("single");
    // Without a set name the combo has no children. It is then never busy, lets the minigame hide
    // its pieces and refuses events, just as if no animation were there.
    auto empty = Make("combo", owner.get());
    EXPECT_FALSE(empty->IsBusy());
    EXPECT_TRUE(empty->MinigameHidesItems());
    EXPECT_FALSE(empty->OnCorrect(Piece("plain", 0, 0), 0));

    auto anim = Make("combo[pair]", owner.get());
    auto& combo = static_cast<hom::HOMMinigameComboItemAnim&>(*anim);
    ASSERT_EQ(combo.children.size(), 3u);
    EXPECT_EQ(combo.children[2].first->comboIndex, 2);
    auto* a = Piece("plain", 0.1f, 0.1f);
    auto* b = Piece("plain", 0.5f, 0.1f);
    // The skip-flagged row takes no events until the minigame is skipped.
    anim->SetActive(true);
    anim->OnSwap(a, b, false, false, {0.5f, 0.1f}, {0.1f, 0.1f}, 0, 0);
    EXPECT_FALSE(combo.children[1].first->IsBusy());
    EXPECT_TRUE(combo.children[0].first->IsBusy()) << "the white-listed fadeswap heard it";
    // The skip flag on the second row ties that child to a skipped minigame, so the same swap that
    // it ignored a moment ago now reaches it.
    owner->skipped = true;
    EXPECT_TRUE(anim->OnSwap(a, b, false, false, {0.5f, 0.1f}, {0.1f, 0.1f}, 0, 0));
    EXPECT_TRUE(combo.children[1].first->IsBusy());
    // A child that finishes is removed; the later ones move up.
    combo.children[0].first->finished = true;
    anim->Tick(kStep);
    ASSERT_EQ(combo.children.size(), 2u);
    EXPECT_EQ(combo.children[1].first->comboIndex, 1);
    EXPECT_EQ(combo.children[0].first->comboIndex, 0);

    // The plus sign lists kinds directly in the key, so no table row is needed for this combo.
    auto split = Make("combo[fade+scale]", owner.get());
    EXPECT_EQ(static_cast<hom::HOMMinigameComboItemAnim&>(*split).children.size(), 2u);
}

TEST_F(ItemAnimTest, AComboRowLeadingBackIntoItsOwnSetMakesNothing)
{
    // A set naming itself, or a ring of sets, built combos in combos until
    // the stack overflowed.
    homkit::ReadRows<hom::ComboItemAnimData>(R"(ComboItemAnims = {
  { Name = "selfish", ItemAnim = "fade" },
  { Name = "selfish", ItemAnim = "combo[selfish]" },
  { Name = "ring_a", ItemAnim = "combo[ring_b]" },
  { Name = "ring_b", ItemAnim = "scale" },
  { Name = "ring_b", ItemAnim = "combo[ring_a]" },
})");
    auto owner = Create("single");
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"combo[selfish]", "row selfish: ItemAnim = combo[selfish] leads back into a set it is part of"},
        {"combo[ring_a]", "row ring_b: ItemAnim = combo[ring_a] leads back into a set it is part of"},
    };
    for (const auto& c : cases) {
        testkit::LogCapture log;
        auto anim = Make(c.text, owner.get());
        const auto& outer = static_cast<hom::HOMMinigameComboItemAnim&>(*anim);
        // The outer combo keeps one child for each row of its set, two for selfish and one for
        // ring_a. The line about the row that leads back is logged exactly once, so the building
        // stops at the first repeat.
        ASSERT_EQ(outer.children.size(), c.text == std::string("combo[selfish]") ? 2u : 1u) << c.text;
        EXPECT_EQ(log.Count(std::string("infos/combo_itemanims.lua ") + c.line, util::MSG_BADDATA), 1) << log.All();
    }
}

TEST_F(ItemAnimTest, EveryKindLeavesAForgottenPieceAlone)
{
    // The minigame forgets a piece before it deletes it: a kind that went on
    // moving it used the deleted piece on its next tick.
    // Place, rotation, scale and whether it is hidden or shown.
    using Look = std::tuple<float, float, float, float, bool, bool>;
    const auto look = [](hom::HOMItem* item) {
        const math::Vec2 at = item->GetPos(true);
        return Look{at.x, at.y, item->rotation, item->scale, item->TempInvisible, item->Visible};
    };
    auto owner = Create("single");
    int kinds = 0;
    // Goes through every registered kind, so a newly added one is covered without touching this
    // test. Keys are used without parameters.
    for (const auto entry : hom::HOMMinigameItemAnimFactory::Instance()) {
        const std::string& key = entry.value->key;
        auto anim = Make(key, owner.get());
        ASSERT_NE(anim, nullptr) << key;
        ++kinds;
        anim->SetActive(true);
        auto* a = Piece("plain", 0.1f, 0.1f);
        auto* b = Piece("plain", 0.5f, 0.5f);
        // A kind takes only some of these events, so the answers are ignored. Between them they
        // give each kind a chance to hold on to the pieces, and the tick sets it in motion.
        anim->OnStart(a, false, 0);
        anim->OnMove(a, {0.6f, 0.2f}, nullptr, nullptr);
        anim->OnSwap(a, b, false, false, {0.5f, 0.5f}, {0.1f, 0.1f}, 0, 0);
        anim->OnRotate(a, 0.0f, 90.0f, 150, 150, 0, 0);
        anim->OnLink(a, b);
        anim->Tick(kStep);
        anim->ForgetItem(a, 0);
        anim->ForgetItem(b, 0);
        // The look is taken after ForgetItem, which may itself change the piece, for example by
        // showing it again. From here on not even a rounding step is allowed, so the values are
        // compared exactly.
        const Look before[] = {look(a), look(b)};
        Run(*anim, 2.0f);
        EXPECT_TRUE(look(a) == before[0]) << key << " moved the forgotten piece";
        EXPECT_TRUE(look(b) == before[1]) << key << " moved the forgotten piece";
        EXPECT_FALSE(anim->IsAnimatingItem(a, 1)) << key;
        anim->Stop();
        // The animation is gone before its pieces are removed from the room, so nothing in it can
        // point to a deleted item.
        anim.reset();
        room.RemoveItem(a, true);
        room.RemoveItem(b, true);
    }
    // Guards the loop itself: with an empty or nearly empty factory all the checks above would
    // pass without testing anything.
    EXPECT_GT(kinds, 50);
}

TEST_F(ItemAnimTest, TheShippedComboSetBuildsItsWanderers)
{
    // Both tables come from the demo data, the set and the motion settings its rows refer to. The
    // test thus fails when the data and the code drift apart.
    homkit::ReadRows<hom::ComboItemAnimData>(testkit::ReadDemoFile("infos/combo_itemanims.lua"));
    homkit::ReadRows<hom::ItemAnimData>(testkit::ReadDemoFile("infos/itemanim.lua"));
    auto owner = Create("single");
    auto anim = Make("combo[chest_combine]", owner.get());
    auto& combo = static_cast<hom::HOMMinigameComboItemAnim&>(*anim);
    ASSERT_EQ(combo.children.size(), 3u) << "every row names an animation the factory makes";
    const float speeds[] = {0.5f, 0.0f, 0.25f}; // float, spin (it does not wander), drift
    for (size_t i = 0; i < 3; ++i) {
        // The checked cast makes sure that each row built a wandering kind. The unchecked casts at
        // the end of the test rely on it.
        auto* move = dynamic_cast<hom::HOMMinigameItemAnimMove*>(combo.children[i].first);
        ASSERT_NE(move, nullptr) << i;
        EXPECT_NE(move->settings, nullptr) << "row " << i << " finds its motion settings";
        EXPECT_FLOAT_EQ(move->wanderSpeed, speeds[i]) << i;
        EXPECT_EQ(move->comboIndex, static_cast<int32_t>(i));
    }
    // Coins reach the floating child only: the drifting one refuses them.
    auto* coin = Piece("study_chest_coin", 0.2f, 0.2f);
    // One child taking the piece is enough for the combo to answer true. The track counts then
    // show which child it was.
    EXPECT_TRUE(anim->OnStart(coin, false, 0));
    EXPECT_EQ(static_cast<hom::HOMMinigameItemAnimMove*>(combo.children[0].first)->tracks.size(), 1u);
    EXPECT_TRUE(static_cast<hom::HOMMinigameItemAnimMove*>(combo.children[2].first)->tracks.empty());
}

} // namespace
