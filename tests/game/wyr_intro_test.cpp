// The real program from its start to the menu: the loading screen hands the
// intro to the menu, which plays it over itself before its panels come in.
// The default content has no "intro_video", so the loading screen breaks
// into falling pieces; a program folder of the test's own adds a video
// "intro_video" (a clip of our generator), which then plays to its last
// frame, eight times as fast once the player clicks.
#include <memory>

#include "engine/cutscene/vfx_entry.h"
#include "engine/util/frame_timer.h"
#include "game/states/wyr_load_transition.h"
#include "game/states/wyr_loading_state.h"
#include "tests/game/game_run.h"
#include "tests/game/program_folder.h"
#include "tools/clipgen/clip_encoder.h"

namespace {

using namespace gametest;

// The intro the menu plays, once the menu is the current state; null
// before and after.
const WyrLoadTransition* MenuIntro()
{
    const auto* menu = dynamic_cast<const WyrMainMenuState*>(Flow().GetCurrentState());
    return menu ? dynamic_cast<const WyrLoadTransition*>(menu->Intro()) : nullptr;
}

int MovingPieces(const WyrLoadTransition& intro)
{
    int moving = 0;
    for (const WyrLoadTransition::Piece& piece : intro.Pieces())
        moving += piece.moving && piece.onScreen ? 1 : 0;
    return moving;
}

class WyrIntroTest : public GameRunTest {};

// Steps that run one after another inside one step of the kit's (the one
// before the kit waits for the menu, which is while the intro plays).
std::function<bool()> InOrder(std::vector<std::function<bool()>> steps)
{
    auto next = std::make_shared<size_t>(0);
    return [steps = std::move(steps), next] {
        while (*next < steps.size() && steps[*next]())
            ++*next;
        return *next == steps.size();
    };
}

// A step that asks for a picture of the next frame and waits for it.
std::function<bool()> TakeShot(Player& player, Shot& shot)
{
    auto asked = std::make_shared<bool>(false);
    return [&player, &shot, asked] {
        if (!*asked) {
            player.RequestShot(&shot);
            *asked = true;
        }
        return !shot.pixels.empty();
    };
}

TEST_F(WyrIntroTest, FromAStartToTheMenuTheLoadingScreenBreaksUp)
{
    size_t pieces = 0;
    bool video = true;
    bool heldFirst = false;
    Shot held, breaking, menu;
    Player player;
    ThroughBootToMenu(player, InOrder({
        [&] {
            const WyrLoadTransition* intro = MenuIntro();
            if (!intro)
                return false;
            video = intro->PlaysVideo();
            pieces = intro->Pieces().size();
            heldFirst = !intro->MainTimer().IsExpired() && MovingPieces(*intro) == 0;
            return true;
        },
        TakeShot(player, held),
        [] {
            const WyrLoadTransition* intro = MenuIntro();
            return !intro || MovingPieces(*intro) > 0;
        },
        TakeShot(player, breaking),
    }));
    player.AddShotUntil("a frame of the menu", menu, [](const Shot&) { return true; });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    EXPECT_FALSE(video) << "the default content has no intro video";
    EXPECT_GT(pieces, 16u);
    EXPECT_TRUE(heldFirst) << "the pieces wait while the loading screen holds";
    ASSERT_FALSE(held.pixels.empty());
    ASSERT_FALSE(breaking.pixels.empty());
    ASSERT_FALSE(menu.pixels.empty());
    EXPECT_GT(Changed(held, breaking, 0.0f, 0.0f, 1.0f, 1.0f), 1000) << "the pieces move";
    EXPECT_GT(Changed(breaking, menu, 0.0f, 0.0f, 1.0f, 1.0f), 1000) << "the pieces cover the menu";
}

// The intro takes its render targets in a loading frame before the one that
// hands over, and the menu plays that same intro.
TEST_F(WyrIntroTest, TheIntroTakesItsTargetsBeforeTheHandOver)
{
    bool sawPhase4 = false;
    const WyrLoadTransition* prepared = nullptr;
    bool targetsAhead = false;
    const WyrLoadTransition* played = nullptr;
    Player player;
    ThroughBootToMenu(player, InOrder({
        [&] {
            const auto* loading = dynamic_cast<const WyrLoadingState*>(Flow().GetCurrentState());
            if (!loading || loading->phase != 4)
                return !loading || loading->phase > 4;
            sawPhase4 = true;
            prepared = loading->PreparedIntro();
            targetsAhead = prepared && prepared->HasCapture();
            return true;
        },
        [&] {
            played = MenuIntro();
            return played != nullptr;
        },
    }));
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    ASSERT_TRUE(sawPhase4) << "the loading screen stood in phase 4 after a frame";
    EXPECT_TRUE(targetsAhead) << "the intro's targets are taken in the hand-over's frame";
    EXPECT_EQ(played, prepared);
}

// A program folder of its own with a video "intro_video": six seconds of
// our generator's clip over the whole screen.
class WyrIntroVideoTest : public GameRunTest {
protected:
    static constexpr int kFrames = 180;

    void MakeProgramFolder()
    {
        namespace fs = std::filesystem;
        const fs::path program = folder_.Join("program");
        fs::create_directories(program);
        LinkTree(QUILLFEN_BIN_DIR, program, {});
        clipgen::ClipSpec spec;
        spec.width = 160;
        spec.height = 96;
        spec.frames = kFrames;
        spec.fps = 30;
        std::vector<uint8_t> clip;
        std::string error;
        ASSERT_TRUE(clipgen::EncodeClip(spec, &clip, &error)) << error;
        ASSERT_TRUE(folder_.WriteFile("program/video/intro_video.ogv", std::string(clip.begin(), clip.end())));
        ASSERT_TRUE(folder_.WriteFile("program/cutscenes/intro_video.lua", R"(
VideoSettings = { AbsoluteRes = true }
VideoObjects = {
   { Type = "ogv", Name = "intro", ID = 0, Vis = "ogv", VisImage = "video/intro_video.ogv",
     Pos = { 0.5, 0.5 }, Size = { 1, 1 },
     Timeline = { { Frame = 0, Pos = { 0.5, 0.5 } }, { Frame = 179, Pos = { 0.5, 0.5 } } } },
}
)"));
    }

    testkit::TempDir folder_;
};

TEST_F(WyrIntroVideoTest, TheIntroVideoPlaysToItsLastFrameEightTimesAsFastAfterAClick)
{
    MakeProgramFolder();
    testkit::WorkingFolder inProgram(folder_.Join("program"));
    bool video = false;
    int frameCount = 0, lastFrame = -1;
    float clickedAt = -1.0f, lastTime = 0.0f, gameTime = 0.0f, speed = 0.0f;
    float beforeVideo = 0.0f, beforeGame = 0.0f;
    float startTime = -1.0f;
    Player player;
    ThroughBootToMenu(player, [&] {
        const WyrLoadTransition* intro = MenuIntro();
        if (!intro)
            return clickedAt >= 0.0f;
        video = intro->PlaysVideo();
        if (!video)
            return true;
        const cutscene::VFXEntry* clip = intro->Video();
        frameCount = clip->FrameCount();
        lastFrame = clip->CurrentFrame();
        if (startTime < 0.0f) {
            startTime = clip->Time();
        } else if (clickedAt < 0.0f) {
            beforeGame += util::FrameTimer::Instance().SmoothedDelta();
        }
        // Played unhurried for a second, then a click.
        if (clickedAt < 0.0f && clip->Time() >= 1.0f) {
            beforeVideo = clip->Time() - startTime;
            clickedAt = clip->Time();
            lastTime = clickedAt;
            player.Click(0.5f, 0.5f);
            return false;
        }
        if (clickedAt < 0.0f)
            return false;
        // The rest of the video, measured from the first frame the click
        // has sped up.
        if (speed == 8.0f)
            gameTime += util::FrameTimer::Instance().SmoothedDelta();
        else
            clickedAt = clip->Time();
        lastTime = clip->Time();
        lastFrame = clip->CurrentFrame();
        speed = intro->Speed();
        return false;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
    ASSERT_TRUE(video) << "the program folder's intro video plays";
    EXPECT_EQ(frameCount, kFrames);
    EXPECT_GT(lastFrame, 30) << "it ran on past the click";
    EXPECT_EQ(speed, 8.0f);
    // Before the click the video kept the game's time, after it eight times that.
    ASSERT_GT(beforeGame, 0.0f);
    EXPECT_NEAR(beforeVideo / beforeGame, 1.0f, 0.25f);
    ASSERT_GT(gameTime, 0.0f);
    EXPECT_NEAR((lastTime - clickedAt) / gameTime, 8.0f, 2.0f);
}

} // namespace
