// The end effects a minigame plays after a win, made by the factory from
// the row's text: the plain wait and its timings, the particle grid set
// that loops or runs out, the video that plays to its end and goes back to
// its start, the video or biped of a room item that plays once, the
// factory's keys and fallback, and what a finished effect keeps telling.
#include <cmath>
#include <memory>

#include "engine/bones/biped.h"
#include "engine/bones/biped_animation_set.h"
#include "engine/gameflow/cutscene_videos.h"
#include "hom/items/engine_kinds/bones_kinds.h"
#include "hom/items/engine_kinds/engine_kinds.h"
#include "hom/items/video/hom_item_video.h"

#include "hom/minigames/enddelay/hom_minigame_end_kinds.h"
#include "hom/minigames/enddelay/hom_minigame_enddelay_factory.h"
#include "tests/hom/items/video/video_entry_kit.h"
#include "tests/hom/minigames/holder/holder_kit.h"
#include "tests/support/memory_script_source.h"

namespace {

using namespace holderkit;

// One path that the head travels in a second, without particles.
constexpr const char* kLooping = R"(
SFXGridData = { Looping = true }
SFXGrid = { { ParticleSystem = "", Delay = 0, Progress = 1, Lines = { { From = { 0.1, 0.2 }, To = { 0.3, 0.2 } } } } }
)";
// The same single path without the loop, so the set is over after about one second. The grid test
// ticks 0.5 and then 0.6 to land on either side of that end.
constexpr const char* kOnce = R"(
SFXGridData = { Looping = false }
SFXGrid = { { ParticleSystem = "", Delay = 0, Progress = 1, Lines = { { From = { 0.1, 0.2 }, To = { 0.3, 0.2 } } } } }
)";

// Videos of 10 frames of 0.1 s; only some can go back to their start.
class Videos : public gameflow::CutsceneVideos {
public:
    class Clip : public gameflow::CutsceneVideo {
    public:
        explicit Clip(bool rewinds) : rewinds(rewinds) {}
        int32_t FrameCount() const override { return 10; }
        float FrameTime() const override { return 0.1f; }
        // Rounds up, so 0.5 s is frame 5 and 1.0 s is frame 10. The 0.001 absorbs float error: a
        // sum that lands a hair above 0.5 would otherwise already count as frame 6. At 0 s the
        // result is still 0.
        int32_t CurrentFrame() const override { return static_cast<int32_t>(std::ceil(elapsed / 0.1f - 0.001f)); }
        void Advance(float dt) override { elapsed += dt; }
        void Render(const math::Vec2&) override {}
        // A clip that cannot rewind keeps its elapsed time and returns false, which is how the
        // reset test tells the two sorts apart.
        bool Restart() override
        {
            if (rewinds)
                elapsed = 0.0f;
            return rewinds;
        }
        bool rewinds;
        float elapsed = 0.0f;
    };
    gameflow::CutsceneVideo* GetVideo(const std::string& name) override
    {
        // Each request replaces the clip and frees the one before, so a pointer handed out earlier
        // is dead after the next call. The name must match in full, so video[stuck] has to be
        // asked for under this path.
        clip = std::make_unique<Clip>(name != "cutscenes/stuck.lua");
        return clip.get();
    }
    std::unique_ptr<Clip> clip;
};

class EndEffectTest : public HolderTest {
protected:
    // The paths must fit the names the tests write in brackets, such as graphfx[once]. Both events
    // share one handler and differ just in the counter passed along with it.
    EndEffectTest()
    {
        files.Put("effects/looping.lua", kLooping);
        files.Put("effects/once.lua", kOnce);
        hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
        hub.EndEffectStarted.Subscribe(this, &Count, &started);
        hub.EndEffectFinished.Subscribe(this, &Count, &finished);
    }
    // The effect was made with a pointer to the minigame, so it goes first. The hub outlives the
    // fixture, and a subscription left in it would point at counters that no longer exist.
    ~EndEffectTest() override
    {
        effect.reset();
        minigame.reset();
        hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
        hub.EndEffectStarted.Unsubscribe(this);
        hub.EndEffectFinished.Unsubscribe(this);
    }
    static void Count(hom::HOMMinigameBase*, void*, void* counter) { ++*static_cast<int*>(counter); }

    // The minigame of the row and its effect of the text.
    hom::HOMMinigameEndDelay* Make(const std::string& row, const std::string& text)
    {
        // The row still matters although the effect's text is passed separately: it supplies the
        // timings that set waits, instant and clicks apart.
        const hom::MinigameInfo* info = hom::MinigameData::Get().Find(row);
        minigame.reset(hom::HOMMinigameFactory::Instance().Create(info->Type, info, &room, nullptr));
        effect.reset(hom::HOMMinigameEndDelayFactory::Instance().Create(text, minigame.get()));
        // The fixture keeps ownership, so the next Make in the same test frees the effect this
        // pointer names.
        return effect.get();
    }

    testkit::MemoryScriptSource files;
    std::unique_ptr<hom::HOMMinigameBase> minigame;
    std::unique_ptr<hom::HOMMinigameEndDelay> effect;
    // Both counters add up over all effects of one test, so a test that makes a second effect
    // zeroes them or reckons with the earlier events.
    int started = 0;
    int finished = 0;
};

TEST_F(EndEffectTest, DefaultWaitsThePolicysTimeUnlessTheRowSaysOtherwise)
{
    hom::HOMMinigameEndDelay* wait = Make("waits", "default");
    wait->Start();
    EXPECT_EQ(started, 1);
    // The two ticks bracket the wait: 1.9 s is too short, and 1.9 + 0.2 = 2.1 s is past it.
    wait->Tick(1.9f);
    EXPECT_FALSE(wait->finished);
    EXPECT_FALSE(wait->Finish(false)) << "no click ends a wait that counts down";
    wait->Tick(0.2f);
    EXPECT_TRUE(wait->finished);
    EXPECT_TRUE(wait->active);
    EXPECT_EQ(finished, 1);
    wait->Tick(0.1f);
    EXPECT_EQ(finished, 1) << "the plain wait stops once finished";

    hom::HOMMinigameEndDelay* instant = Make("instant", "default");
    instant->Start();
    instant->Tick(0.0f);
    EXPECT_FALSE(instant->finished) << "0 left is not below 0";
    instant->Tick(0.01f);
    EXPECT_TRUE(instant->finished);
}

TEST_F(EndEffectTest, ClickToContinueWaitsForFinish)
{
    hom::HOMMinigameEndDelay* wait = Make("clicks", "default");
    wait->Start();
    // However much time passes, this row's effect does not end by itself. After Finish a tick of
    // zero length is enough, so the end depends on the request and not on the clock.
    wait->Tick(100.0f);
    EXPECT_FALSE(wait->finished);
    EXPECT_TRUE(wait->Finish(false));
    wait->Tick(0.0f);
    EXPECT_TRUE(wait->finished);

    // Forced on an effect that never started: it ends at the next tick,
    // without a start.
    started = finished = 0;
    hom::HOMMinigameEndDelay* forced = Make("waits", "default");
    // The row waits refuses an unforced Finish while it counts down, as the test above shows; the
    // forced one is accepted at once.
    EXPECT_TRUE(forced->Finish(true));
    forced->Tick(0.0f);
    EXPECT_TRUE(forced->finished);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(EndEffectTest, GridSetEffectsLoopUntilClickedOrRunOut)
{
    // The part before the colon picks the script effects/looping.lua. The mixed case of the key
    // checks that the factory still finds the kind.
    hom::HOMMinigameEndDelay* looping = Make("waits", "GraphFX[looping:chime]");
    ASSERT_NE(dynamic_cast<hom::HOMMinigameEndGraphFX*>(looping), nullptr) << "keys ignore case";
    looping->Start();
    EXPECT_EQ(started, 0) << "no start event";
    // 40 ticks of 0.1 s make 4 s, four times the length of the path, so a set that did not loop
    // would have finished by now.
    for (int i = 0; i < 40; ++i)
        looping->Tick(0.1f);
    EXPECT_FALSE(looping->finished);
    EXPECT_TRUE(looping->Finish(false)) << "a click ends a looping set";
    looping->Tick(0.1f);
    EXPECT_TRUE(looping->finished);

    // The looping set has already raised the event, so the count starts again for the one-shot
    // set.
    finished = 0;
    hom::HOMMinigameEndDelay* once = Make("waits", "graphfx[once]");
    once->Start();
    EXPECT_FALSE(once->Finish(false)) << "a one-shot set plays to its end";
    once->Tick(0.5f);
    EXPECT_FALSE(once->finished);
    once->Tick(0.6f);
    EXPECT_TRUE(once->finished);
    once->Tick(0.1f);
    once->Tick(0.1f);
    // The tick that passes 1 s (0.5 + 0.6) tells once and the two ticks after it once each, which
    // makes 3. Listeners must therefore bear repeated events, unlike with the plain wait.
    EXPECT_EQ(finished, 3) << "a finished visual effect tells so every frame";
}

TEST_F(EndEffectTest, AVideoPlaysToItsEndAndAResetTakesItBack)
{
    Videos videos;
    gameflow::CutsceneVideos::Install(&videos);
    hom::HOMMinigameEndDelay* video = Make("waits", "video[intro]");
    video->Start();
    EXPECT_EQ(started, 1);
    // Half a second is frame 5 of 10. The second half brings the clip to frame 10, where the
    // effect ends.
    video->Tick(0.5f);
    EXPECT_FALSE(video->Finish(false)) << "a click never cuts the video short";
    video->Tick(0.5f);
    EXPECT_TRUE(video->finished);
    EXPECT_TRUE(video->Finish(false));

    video->Reset();
    EXPECT_FLOAT_EQ(videos.clip->elapsed, 0.0f);
    EXPECT_FALSE(video->finished);
    video->Start();
    // Had the reset kept the old time, the clip would stand at 1.5 s here and the effect would be
    // finished.
    video->Tick(0.5f);
    EXPECT_FALSE(video->finished) << "played again from its start";

    // A video that cannot go back says so and plays on from where it is.
    hom::HOMMinigameEndDelay* stuck = Make("waits", "video[stuck]");
    stuck->Start();
    stuck->Tick(0.5f);
    stuck->Reset();
    EXPECT_TRUE(log.Contains("Video of minigame waits cannot restart, it plays on from where it is !!"));
    EXPECT_FLOAT_EQ(videos.clip->elapsed, 0.5f);
    // The effect is freed while the local video source still exists. Left to the fixture's
    // destructor, it would outlive the source and its clip.
    effect.reset();
    gameflow::CutsceneVideos::Install(nullptr);
}

TEST_F(EndEffectTest, ABipedPlaysItsAnimationOnceAndHoldsTheLastFrame)
{
    // Twelve frames at 30 a second: 0.4 s.
    std::string frames;
    // The end at 12 / 30 = 0.4 s lies between the second tick of 0.15 (0.30 s) and the third (0.45
    // s), so neither check sits on the boundary.
    for (int i = 0; i < 12; ++i)
        frames += " { Pos = { 0, 0 } },";
    files.Put("anim/endfx_wave.sbp",
              "AnimationData = { { Name = 'Body', Height = 40, DefaultImg = 'doll.png', Frames = {" + frames + " } } }");
    bones::BipedAnimationSet& set = bones::BipedAnimationSet::Get();
    // The animation set is shared by the whole process, so a repeated run of this test finds the
    // animation there and does not read it again.
    if (!set.Has("endfx_wave")) {
        ASSERT_TRUE(set.ReadScript("anim/endfx_wave.sbp"));
    }
    hom::SetSceneKindMaker(&hom::BonesKindMaker::Get());
    auto* figure = new hom::HOMItemBiped(&room);
    figure->Init("figure", "", 300, 200, 100, 200, 5, "endfx_wave");
    room.AddItem(figure);
    auto* biped = static_cast<bones::Biped*>(figure->GetKindData());
    ASSERT_NE(biped, nullptr);
    // A time well away from 0 makes the rewind done by Start visible.
    biped->SetTime(7.0f);

    hom::HOMMinigameEndDelay* played = Make("waits", "animobj[figure]");
    played->Start();
    EXPECT_TRUE(played->active);
    EXPECT_FLOAT_EQ(biped->GetTime(), 0.0f) << "from the start";
    EXPECT_FALSE(biped->loop);
    played->Tick(0.15f);
    played->Tick(0.15f);
    EXPECT_FALSE(played->finished);
    EXPECT_FALSE(played->Finish(false));
    played->Tick(0.15f);
    EXPECT_TRUE(played->finished) << "past the last frame";
    EXPECT_EQ(finished, 1);
    played->Tick(0.15f);
    EXPECT_TRUE(played->finished) << "held at its end";
    // Like the grid set, a finished biped effect raises the event again with each further tick.
    EXPECT_EQ(finished, 2);

    played->Reset();
    EXPECT_FALSE(played->finished);
    EXPECT_FLOAT_EQ(biped->GetTime(), 0.0f);
    // The effect works on the biped, so it is let go before the scene kind maker is taken away.
    effect.reset();
    hom::SetSceneKindMaker(nullptr);
}

TEST_F(EndEffectTest, ARoomItemsVideoPlaysOnceFromItsStart)
{
    videokit::Source source;
    // One source serves both the screen item's entry and the cutscene videos. Both are uninstalled
    // at the end because it lives on this test's stack.
    ui::EffectEntrySource::Install(&source);
    gameflow::CutsceneVideos::Install(&source);
    auto* screen = new hom::HOMItemVideo(&room);
    screen->Init("screen", "", 0, 0, 64, 64, 0, "intro");
    room.AddItem(screen);
    // An update of zero length comes before the entry is read, so no play time passes before the
    // Seek below.
    screen->Update(0.0f, true);
    auto* entry = static_cast<videokit::Entry*>(screen->entry);
    ASSERT_NE(entry, nullptr);
    entry->Seek(5.0f);

    hom::HOMMinigameEndDelay* played = Make("waits", "animobj[screen]");
    played->Start();
    EXPECT_TRUE(played->active);
    EXPECT_FLOAT_EQ(entry->time, 0.0f) << "from its start";
    EXPECT_FALSE(entry->IsLooping());
    // 9.5 s is still inside the video and 9.5 + 0.6 = 10.1 s is past its end.
    played->Tick(9.5f);
    EXPECT_FALSE(played->finished);
    played->Tick(0.6f);
    EXPECT_TRUE(played->finished);
    played->Reset();
    EXPECT_FLOAT_EQ(entry->time, 0.0f);

    effect.reset();
    // The room belongs to the fixture and outlives the source, so the item leaves it before the
    // source is uninstalled.
    room.RemoveItem(screen, true);
    ui::EffectEntrySource::Install(nullptr);
    gameflow::CutsceneVideos::Install(nullptr);
}

TEST_F(EndEffectTest, FactoryFallsBackToTheDefaultKind)
{
    struct Case {
        const char* text;
        bool isDefault;
        const char* params;
    };
    // An unknown key, an empty text and brackets without a key all fall back, and the fallback
    // drops the params: sparkle[a:b] gives an empty string, not a:b.
    for (const Case& c : {Case{"sparkle[a:b]", true, ""}, Case{"", true, ""}, Case{"[x]", true, ""},
                          Case{"graphfx[once]", false, "once"}, Case{"Video[intro]", false, "intro"}}) {
        SCOPED_TRACE(c.text);
        auto* made = dynamic_cast<hom::HOMMinigameEndDelayKind*>(Make("waits", c.text));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(dynamic_cast<hom::HOMMinigameEndDefault*>(made) != nullptr, c.isDefault);
        EXPECT_EQ(made->params, c.params);
    }
    // Kinds without their params are done at once.
    hom::HOMMinigameEndDelay* bare = Make("waits", "graphfx");
    // No tick is needed here: Start alone finishes the effect and never makes it active, so a
    // broken row cannot hold up the end of the minigame.
    bare->Start();
    EXPECT_TRUE(bare->finished);
    EXPECT_FALSE(bare->active);
    EXPECT_TRUE(log.Contains("No graphfx file specified for minigame waits !!!"));
}

TEST_F(EndEffectTest, TheWinEffectStaysActiveAfterItEnds)
{
    // Make is called for the minigame it leaves in the fixture. StartEndEffect then fills
    // winEndEffect, which is the effect under test here.
    Make("waits", "default");
    minigame->StartEndEffect(false);
    ASSERT_NE(minigame->winEndEffect, nullptr);
    EXPECT_TRUE(minigame->IsEndEffectActive(true));
    EXPECT_FALSE(minigame->IsEndEffectDone());
    // 2.5 s is past the wait of this row, which ends between 1.9 and 2.1 s. The effect is then
    // done yet still active, so the room stays closed to input.
    minigame->Tick(2.5f);
    EXPECT_TRUE(minigame->IsEndEffectDone());
    EXPECT_TRUE(minigame->IsEndEffectActive(true));
    EXPECT_FALSE(minigame->RoomTakesInput());
}

} // namespace
