// The pointer's sparks in the real game: in the hall the pointer moves and
// clicks over the wall without leaving a spark; over the study's charms it
// becomes the wand, whose click bursts sparks out beyond the charm, and the
// orb's motes stay on its round face, never on the transparent corners of
// its picture.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/window_cursor.h"
#include "engine/part2d/part2d_system.h"
#include "hom/cursor/hom_cursor_fx_manager.h"
#include "hom/cursor/hom_cursor_part2d.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

constexpr float kPx = 1.0f / kWidth;
constexpr float kPy = 1.0f / kHeight;
// The study's orb (x 252-308, y 28-84) and the wall strip above the knob
// and the orb, which only sparks can change.
constexpr float kOrbX = 280.0f * kPx, kOrbY = 56.0f * kPy;

hom::HOMCursorFXManager* Sparks()
{
    return dynamic_cast<hom::HOMCursorFXManager*>(WindowCursor::Get().GetEffect());
}

// The current effect's row name, and whether any of its systems has a live particle.
std::string EffectName()
{
    hom::HOMCursorFXManager* manager = Sparks();
    return manager && manager->Current() ? manager->Current()->info.Name : std::string();
}

bool AnySpark()
{
    hom::HOMCursorFXManager* manager = Sparks();
    auto* effect = manager ? dynamic_cast<hom::HOMCursorPart2D*>(manager->Current()) : nullptr;
    if (manager && manager->RetiredCount() > 0)
        return true;
    if (!effect)
        return false;
    for (part2d::Part2DSystem* system : effect->systems)
        if (system && system->HasParticles())
            return true;
    return false;
}

int WallAboveOrbChanged(const Shot& a, const Shot& b) { return Changed(a, b, 186 * kPx, 0.0f, 130 * kPx, 20 * kPy); }

// The orb's four transparent corners, 5 x 5 pixels each. A mote is a few
// pixels wide, so one born at the rim of the round face reaches a little
// past it: the squares keep 4 pixels clear of the rim.
int OrbCornersChanged(const Shot& a, const Shot& b)
{
    int changed = 0;
    for (const float x : {252.0f, 303.0f})
        for (const float y : {28.0f, 79.0f})
            changed += Changed(a, b, x * kPx, y * kPy, 5 * kPx, 5 * kPy);
    return changed;
}

class WyrCursorFXTest : public GameRunTest {};

TEST_F(WyrCursorFXTest, TheStudysWandTrailsSparksAndTheHallsPointerNone)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);

    // The hall: the pointer rests on the wall, then sweeps and clicks there.
    Shot hallBefore, hallAfter;
    auto frames = std::make_shared<int>(0);
    bool hallSparks = false, installed = false;
    std::string hallEffect;
    player.Add("resting on the hall's wall", [&, frames] {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (RoomName() != "hall" || !state || state->roomTransition || !NoGoalBanner())
            return false;
        if (++*frames == 1)
            MoveTo(0.05f, 0.40f);
        if (*frames == 10)
            player.RequestShot(&hallBefore);
        return !hallBefore.pixels.empty();
    });
    auto sweep = std::make_shared<int>(0);
    player.Add("sweeping and clicking over the hall's wall", [&, sweep] {
        const int i = ++*sweep;
        if (i <= 12)
            MoveTo(0.04f + 0.006f * static_cast<float>(i), 0.40f);
        if (i == 6)
            Button(0.076f, 0.40f, true);
        if (i == 7)
            Button(0.082f, 0.40f, false);
        hallSparks = hallSparks || AnySpark();
        if (i == 12) {
            installed = Sparks() != nullptr;
            hallEffect = EffectName();
            player.RequestShot(&hallAfter);
        }
        return i > 12 && !hallAfter.pixels.empty();
    });

    // Into the study.
    player.Add("the hall's chest is open, as its key would open it", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    player.Add("the door to the study clicked", [&player] {
        player.Click(kHallDoorX, kHallDoorY);
        return true;
    });
    // The study changes while its pan runs and its lamp lights: the
    // picture to compare with is taken once both are over.
    Shot studyBefore;
    AddStudyAtRest(player);
    auto rest = std::make_shared<int>(0);
    player.Add("resting on the study's wall", [&, rest] {
        if (++*rest == 1)
            MoveTo(0.6f, 0.05f);
        if (*rest == 10)
            player.RequestShot(&studyBefore);
        return !studyBefore.pixels.empty();
    });

    // The orb: the wand shows; once the move's sparks have died, the motes.
    std::string studyEffect;
    Shot motes;
    auto hover = std::make_shared<int>(0);
    player.Add("the pointer on the orb, its sparks died", [&, hover] {
        if (++*hover == 1)
            MoveTo(kOrbX, kOrbY);
        if (*hover < 5 || AnySpark())
            return false;
        studyEffect = EffectName();
        return true;
    });
    player.AddShotUntil("a shot of the orb's motes", motes, [&](const Shot& shot) {
        return Changed(studyBefore, shot, 268 * kPx, 44 * kPy, 24 * kPx, 24 * kPy) > 0;
    });

    // Clicks on the orb burst sparks out over the wall above it.
    Shot burst;
    auto clicks = std::make_shared<int>(0);
    bool studySparks = false;
    player.Add("sparks over the wall above the orb", [&, clicks] {
        const int i = (*clicks)++;
        // The sparks the picture shows are those alive now: a short-lived
        // burst may last only the frame that drew it.
        studySparks = studySparks || AnySpark();
        if (!burst.pixels.empty() && WallAboveOrbChanged(studyBefore, burst) > 0)
            return true;
        if (i % 20 == 0)
            Button(kOrbX, kOrbY, true);
        if (i % 20 == 1)
            Button(kOrbX, kOrbY, false);
        player.RequestShot(&burst);
        return false;
    });
    player.AddQuit();
    Play(player);

    ASSERT_TRUE(installed) << "the policy object gave the window cursor its sparks";
    EXPECT_EQ(hallEffect, "arrow");
    EXPECT_FALSE(hallSparks) << "the hall's pointer leaves no spark";
    ASSERT_EQ(hallAfter.width, static_cast<uint32_t>(kWidth));
    EXPECT_EQ(Changed(hallBefore, hallAfter, 0.02f, 0.36f, 0.1f, 0.08f), 0) << "nothing drawn over the hall's wall";

    EXPECT_EQ(studyEffect, "wand");
    EXPECT_TRUE(studySparks);
    ASSERT_EQ(motes.width, static_cast<uint32_t>(kWidth));
    EXPECT_EQ(OrbCornersChanged(studyBefore, motes), 0) << "no mote over the orb's transparent corners";
}

} // namespace
