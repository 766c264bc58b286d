// The video entry through the recording renderer on a 1000 x 500 screen:
// what its file makes (objects, IDs, path modes, the design mapping, the
// area), its clock (the 1/120-second step, forced ticks, the finish, the
// skip, seeking), its objects' keys and triggers, hit tests, trigger sounds
// with the recording audio backend, a written file against the text it was
// read from, and the game flow's view of videos. Videos come from a cache
// set over the program's kinds, as the program gets them.
#include "engine/cutscene/video/video.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/entry_editor.h"
#include "engine/cutscene/file_key_budget.h"
#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/cutscene/video/video_clip.h"
#include "engine/cutscene/video/video_vis_p2d.h"
#include "engine/cutscene/video/video_vis_sprite.h"
#include "engine/cutscene/video/video_vis_stream.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/util/log.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_audio.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using cutscene::VidObjBase;
using cutscene::Video;

using uitest::kScreenH;
using uitest::kScreenW;

// A sprite walking right over three keys (the middle one knocks), a mask
// and a sprite it cuts, dust from a particle system and an empty stream.
constexpr const char* kFilm = R"(
VideoSettings = { NativeWidth = 1000, NativeHeight = 500, CanSkip = true,
                  TotalMin = { 0.1, 0.2 }, TotalMax = { 0.9, 0.8 } }
VideoObjects = {
   { Type = "sprite", Name = "walker", ID = 0, Vis = "sprite", VisImage = "walker.png",
     Timeline = {
        { Frame = 0, Pos = { 0.2, 0.5 }, Image = "walker.png" },
        { Frame = 6, Pos = { 0.5, 0.5 }, Image = "walker.png", TriggerEvent = "knock", TriggerSound = "knock.wav" },
        { Frame = 12, Pos = { 0.8, 0.5 }, Image = "walker.png", TriggerEvent = "leave" },
     } },
   { Type = "sprite", Name = "hole", ID = 1, Vis = "sprite", VisImage = "hole.png", Mask = true,
     Timeline = { { Frame = 0, Pos = { 0.5, 0.5 }, Image = "hole.png" } } },
   { Type = "sprite", Name = "view", ID = 3, Vis = "sprite", VisImage = "view.png", CanMask = true,
     Timeline = { { Frame = 0, Pos = { 0.5, 0.5 }, Image = "view.png" } } },
   { Type = "partsys", Name = "dust", Vis = "p2d", VisImage = "effects/dust.p2d", UseSpline = 5,
     Timeline = { { Frame = 0, Pos = { 0.5, 0.9 } } } },
   { Type = "ogv", Name = "reel", ID = -1, Vis = "ogv", VisImage = "video/reel.ogv", UseSpline = -1,
     Pos = { 0.25, 0.25 }, Size = { 0.2, 0.1 } },
   { Type = "hologram", Name = "ghost" },
   "not an object",
}
)";

// Channels of these sounds last their seconds; every other one second.
class TimedAudio : public testkit::RecordingAudio {
public:
    float GetChannelLength(uint32_t channel) override
    {
        const ChannelRecord* record = Find(channel);
        const auto it = record ? lengths.find(record->name) : lengths.end();
        return it != lengths.end() ? it->second : RecordingAudio::GetChannelLength(channel);
    }
    std::map<std::string, float> lengths;
};

// Within a float's rounding of each other.
#define EXPECT_VEC2(got, want)                                                                                    \
    do {                                                                                                         \
        const math::Vec2 g = (got), w = (want);                                                                   \
        EXPECT_NEAR(g.x, w.x, 1e-6f) << #got;                                                                    \
        EXPECT_NEAR(g.y, w.y, 1e-6f) << #got;                                                                    \
    } while (false)

class VideoTest : public testing::Test {
public:
    VideoTest()
    {
        for (const char* image : {"walker.png", "hole.png", "view.png"})
            gfx.pictures[image] = testkit::SolidPicture(100, 50, 0xFFFFFFFFu);
        ui::SpriteRegistry::Install(&registry);
        files.Put("effects/dust.p2d", "Part2D = { { Image = \"walker.png\", MaxC = 10, GenRate = 0.1 } }\n");
        flow.SetBackends(&audio, nullptr);
    }
    ~VideoTest() override
    {
        set.Clear(false);
        flow.SetBackends(nullptr, nullptr);
        ui::SpriteRegistry::Install(nullptr);
    }

    Video* Load(const std::string& name, const std::string& text)
    {
        files.Put("cutscenes/" + name + ".lua", text);
        return dynamic_cast<Video*>(set.Acquire("Video", name));
    }

    // A video of one sprite with keys at the frames, each naming its frame
    // as its event.
    Video* Keys(const std::string& name, const std::vector<int>& frames, const std::string& settings = "")
    {
        std::string text = "VideoSettings = { NativeWidth = 1000, NativeHeight = 500, " + settings + " }\n" +
                           "VideoObjects = { { Type = 'sprite', Name = 'one', Vis = 'sprite', "
                           "VisImage = 'walker.png', Timeline = {\n";
        for (int frame : frames)
            text += "{ Frame = " + std::to_string(frame) + ", Image = 'walker.png', TriggerEvent = 'f" +
                    std::to_string(frame) + "' },\n";
        return Load(name, text + "} } }\n");
    }

    // Records every event of the video.
    void Listen(Video& video)
    {
        video.triggerCallback = [](VidObjBase* object, const cutscene::VidKeyframe* key, void* self) -> int32_t {
            static_cast<VideoTest*>(self)->events.push_back(object->name + ":" + key->triggerEvent);
            return 1;
        };
        video.triggerUser = this;
        video.finishEvent.Subscribe(this, [](Video*, void* self, void*) { ++static_cast<VideoTest*>(self)->finishes; },
                                    nullptr);
    }

    testkit::RecordingGraphics gfx{kScreenW, kScreenH};
    uitest::TestRegistry registry;
    testkit::MemoryScriptSource files;
    testkit::TempDir dir;
    testkit::WorkingFolder there{dir.Path()};
    TimedAudio audio;
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    testkit::LogCapture log;
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};
    std::vector<std::string> events;
    int finishes = 0;
};

TEST_F(VideoTest, TheFileMakesItsObjectsWithTheirVisualsIDsAndPathModes)
{
    Video* video = Load("film", kFilm);
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(log.Contains("unable to create physics object hologram", util::MSG_ERROR)) << log.All();
    EXPECT_TRUE(log.Contains("unable to open video stream video/reel.ogv", util::MSG_ERROR)) << log.All();
    ASSERT_EQ(video->Objects().size(), 5u) << "the unknown type and the entry that is no table are skipped";

    const VidObjBase* walker = video->FindObject("walker");
    const VidObjBase* dust = video->FindObject("dust");
    const VidObjBase* reel = video->FindObject("reel");
    ASSERT_TRUE(walker && dust && reel);
    EXPECT_EQ(video->FindObject("WALKER"), nullptr) << "names match with their case";
    EXPECT_NE(dynamic_cast<cutscene::VideoVisSprite*>(walker->visual), nullptr);
    EXPECT_NE(dynamic_cast<cutscene::VideoVisP2D*>(dust->visual), nullptr) << "partsys objects draw particles";
    EXPECT_NE(dynamic_cast<cutscene::VideoVisStream*>(reel->visual), nullptr);
    EXPECT_TRUE(video->FindObject("hole")->visual->mask);
    EXPECT_EQ(walker->type, "sprite");

    EXPECT_EQ(dust->id, 2) << "the first free ID among 0, 1 and 3";
    EXPECT_EQ(reel->id, 4) << "then the next one";
    EXPECT_EQ(dust->sequence.pathMode, 2) << "UseSpline 5 is held to 2";
    EXPECT_EQ(reel->sequence.pathMode, 0) << "UseSpline -1 is held to 0";
    EXPECT_FLOAT_EQ(walker->size.x, 0.1f) << "the sprite gives its size";
    EXPECT_FLOAT_EQ(reel->size.x, 0.2f);
    EXPECT_VEC2(video->totalMin, math::Vec2(0.1f, 0.2f));
    EXPECT_VEC2(video->maskMax, math::Vec2(0.9f, 0.8f));
    EXPECT_TRUE(video->canSkip);
    EXPECT_FALSE(video->looping);

    // Drawn in ID order: the objects were sorted once played.
    video->Tick(0.01f, false);
    std::vector<int32_t> ids;
    for (const auto& object : video->Objects())
        ids.push_back(object->id);
    EXPECT_EQ(ids, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(video->frameCount, 13) << "the last key's frame + 1";
    EXPECT_FALSE(reel->visible) << "an object without keys is never applied";
}

TEST_F(VideoTest, PositionsAuthoredForAnotherSizeShrinkAboutTheCentreAndABadAreaCoversTheScreen)
{
    struct Row {
        const char* settings;
        math::Vec2 pos;     // where Pos = { 0.2, 0.4 } lands
        math::Vec2 total[2]; // the area read
        math::Vec2 mask[2];
    };
    const Row rows[] = {
        {"NativeWidth = 500, NativeHeight = 500",
         {0.35f, 0.4f},
         {{0.0f, 0.0f}, {1.0f, 1.0f}},
         {{0.0f, 0.0f}, {1.0f, 1.0f}}},
        {"NativeWidth = 500, NativeHeight = 250, AbsoluteRes = true, TotalMin = { 0.5, 0 }, TotalMax = { 0.4, 1 }",
         {0.2f, 0.4f},
         {{0.0f, 0.0f}, {1.0f, 1.0f}},
         {{0.0f, 0.0f}, {1.0f, 1.0f}}},
        {"NativeWidth = 1000, NativeHeight = 250, TotalMin = { 0.25, 0 }, TotalMax = { 0.75, 1 }",
         {0.2f, 0.45f},
         {{0.25f, 0.0f}, {0.75f, 1.0f}},
         {{0.25f, 0.0f}, {0.75f, 1.0f}}},
        // The mask target is no larger than the screen.
        {"NativeWidth = 1000, NativeHeight = 500, TotalMin = { 0, 0 }, TotalMax = { 1, 1 }, MaskMin = { -2, 0.5 }, "
         "MaskMax = { 0.5, 1e30 }",
         {0.2f, 0.4f},
         {{0.0f, 0.0f}, {1.0f, 1.0f}},
         {{0.0f, 0.5f}, {0.5f, 1.0f}}},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.settings);
        Video* video = Load("map" + std::to_string(n++),
                            std::string("VideoSettings = { ") + row.settings +
                                " }\nVideoObjects = { { Type = 'ogv', Name = 'o', Pos = { 0.2, 0.4 } } }\n");
        ASSERT_NE(video, nullptr);
        const VidObjBase& object = *video->Objects().front();
        EXPECT_NEAR(object.position.x, row.pos.x, 1e-6f);
        EXPECT_NEAR(object.position.y, row.pos.y, 1e-6f);
        EXPECT_VEC2(video->totalMin, row.total[0]);
        EXPECT_VEC2(video->totalMax, row.total[1]);
        EXPECT_VEC2(video->maskMin, row.mask[0]);
        EXPECT_VEC2(video->maskMax, row.mask[1]);
    }
    EXPECT_TRUE(log.Contains("cutscenes/map3.lua row VideoSettings: MaskMin = -2 is out of range, 0 is used"))
        << log.All();
    EXPECT_TRUE(log.Contains("MaskMax = 1e+30 is out of range, 1 is used")) << log.All();
}

TEST_F(VideoTest, TheClockStepsByAtLeastAHundredAndTwentiethOfASecond)
{
    struct Tick {
        float dt;
        bool force;
        float time; // after the tick
    };
    struct Row {
        const char* what;
        std::vector<Tick> ticks;
    };
    const Row rows[] = {
        {"ticks of 0.004 s advance every third tick, by 0.012 s",
         {{0.004f, false, 0.0f}, {0.004f, false, 0.0f}, {0.004f, false, 0.012f}, {0.004f, false, 0.012f},
          {0.004f, false, 0.012f}, {0.004f, false, 0.024f}}},
        {"a step as long as the minimum plays at once", {{1.0f / 120.0f, false, 1.0f / 120.0f}}},
        {"dt 0 advances nothing, forced or not", {{0.1f, false, 0.1f}, {0.0f, false, 0.1f}, {0.0f, true, 0.1f}}},
        {"a broken frame time plays nothing", {{-1.0f, false, 0.0f}, {NAN, true, 0.0f}, {0.05f, false, 0.05f}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Video* video = Load("clock", kFilm);
        ASSERT_NE(video, nullptr);
        video->Tick(0.0f, false); // prepares
        ASSERT_TRUE(video->prepared);
        ASSERT_EQ(video->time, 0.0f);
        for (const Tick& tick : row.ticks) {
            video->Tick(tick.dt, tick.force);
            EXPECT_NEAR(video->time, tick.time, 1e-6f) << tick.dt;
        }
        set.Release(video);
    }
}

TEST_F(VideoTest, AForcedTickAppliesTheKeysAgainWithoutTime)
{
    Video* video = Keys("force", {0, 30});
    ASSERT_NE(video, nullptr);
    video->Tick(0.5f, false);
    VidObjBase& object = *video->Objects().front();
    const math::Vec2 placed = object.position;
    object.position = {0.9f, 0.9f};
    object.visible = 0;
    video->Tick(0.0f, false);
    EXPECT_VEC2(object.position, math::Vec2(0.9f, 0.9f));
    video->Tick(0.0f, true);
    EXPECT_VEC2(object.position, placed);
    EXPECT_EQ(video->time, 0.5f);
}

TEST_F(VideoTest, EventsFireAsKeysArePassedAndTheEndFiresOnEveryLaterAdvancingTick)
{
    Video* video = Keys("events", {0, 3, 12});
    ASSERT_NE(video, nullptr);
    Listen(*video);
    video->Tick(0.01f, false);
    EXPECT_TRUE(events.empty()) << "the first key fires only once the time has passed its frame";
    video->Tick(0.03f, false); // frame 1
    EXPECT_EQ(events, std::vector<std::string>{"one:f0"});
    video->Tick(0.07f, false); // frame 3
    EXPECT_EQ(events, (std::vector<std::string>{"one:f0", "one:f3"}));
    video->Tick(0.2f, false); // frame 9
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(finishes, 0);

    const float end = 13 * cutscene::kFrameDuration;
    video->Tick(0.2f, false);
    EXPECT_EQ(events.back(), "one:f12");
    EXPECT_EQ(finishes, 1);
    EXPECT_FLOAT_EQ(video->time, end) << "a video that does not loop stays at its end";
    EXPECT_TRUE(video->IsAtEnd());
    video->Tick(0.0f, false);
    video->Tick(0.004f, false);
    EXPECT_EQ(finishes, 1) << "ticks that do not advance do not end it again";
    video->Tick(0.01f, false);
    EXPECT_EQ(finishes, 2);
    EXPECT_FLOAT_EQ(video->time, end);
    EXPECT_EQ(events.size(), 3u) << "keys fire once";

    video->looping = 1;
    video->Tick(0.01f, false);
    EXPECT_EQ(finishes, 3);
    EXPECT_FLOAT_EQ(video->time, 0.0f) << "a looping video starts again";
    video->Tick(0.05f, false);
    EXPECT_EQ(events.back(), "one:f0") << "and plays its keys again";

    video->Stop();
    video->Tick(1.0f, false);
    EXPECT_EQ(finishes, 3) << "Stop drops the finish listeners";
    EXPECT_EQ(events.size(), 4u) << "and the trigger callback";
}

TEST_F(VideoTest, ASkipPlaysInFramesToTheNextKeyWithEventsAndWithoutSounds)
{
    audio.Init("", false);
    ASSERT_TRUE(dir.WriteFile("knock.wav", "RIFF"));
    Video* video = Load("skip", kFilm);
    ASSERT_NE(video, nullptr);
    Listen(*video);
    video->Tick(0.05f, false); // frame 1: past every first key
    EXPECT_TRUE(events.empty());
    video->RequestSkip();
    video->Tick(0.01f, false);
    EXPECT_EQ(events, std::vector<std::string>{"walker:knock"});
    EXPECT_EQ(cutscene::FrameOfTime(video->time), 6) << "stopped on the key's frame";
    EXPECT_NEAR(video->time, 0.06f + 5 * cutscene::kFrameDuration, 1e-5f) << "in steps of a frame after the tick's own";
    EXPECT_EQ(audio.Count("PlaySound"), 0) << audio.calls.size();
    EXPECT_TRUE(video->skipRequested) << "it goes on skipping";
    EXPECT_TRUE(video->maskDirty);

    video->Tick(0.01f, false);
    EXPECT_EQ(events.back(), "walker:leave");
    video->Tick(0.01f, false);
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(video->skipRequested) << "the end ends the skip";

    // Played again without skipping, the knock sounds.
    video->Restart();
    video->Tick(0.3f, false);
    EXPECT_EQ(audio.Count("PlaySound(knock.wav"), 1);
}

TEST_F(VideoTest, SeekingIsHeldToThirtySecondsOrTheVideosLength)
{
    struct Row {
        int lastFrame;
        bool played; // ticked once before seeking; else sought as an item restores it
        float asked, time;
    };
    const Row rows[] = {{299, true, -1.0f, 0.0f},  {299, true, 45.0f, 30.0f},  {1199, true, 45.0f, 40.0f},
                        {1199, true, 35.0f, 35.0f}, {1199, false, 35.0f, 35.0f}, {299, true, NAN, 0.0f}};
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.lastFrame << " " << row.asked << " " << row.played);
        Video* video = Keys("seek" + std::to_string(n++), {0, row.lastFrame});
        ASSERT_NE(video, nullptr);
        if (row.played)
            video->Tick(0.0f, false);
        video->SetTime(row.asked);
        EXPECT_NEAR(video->time, row.time, 1e-4f);
        EXPECT_EQ(video->Objects().front()->lastKeyTime, video->time) << "the keys are applied there";
        set.Release(video);
    }
}

TEST_F(VideoTest, ObjectsAreHitInsideTheirBoxEdgesIncludedAndClickableOnesCountAlone)
{
    Video* video = Load("hits", kFilm);
    ASSERT_NE(video, nullptr);
    VidObjBase& reel = *video->FindObject("reel"); // no stream: its box at (0.25, 0.25), 0.2 x 0.1
    reel.scale = {2.0f, 1.0f};
    video->objectScale = 3.0f; // the box uses the object's own scale
    struct Probe {
        math::Vec2 point;
        bool hit;
    };
    const Probe probes[] = {{{0.05f, 0.25f}, true},  {{0.45f, 0.3f}, true},   {{0.25f, 0.2f}, true},
                            {{0.049f, 0.25f}, false}, {{0.25f, 0.301f}, false}, {{0.451f, 0.25f}, false}};
    for (const Probe& probe : probes)
        EXPECT_EQ(reel.HitTest(probe.point), probe.hit) << probe.point.x << ", " << probe.point.y;
    EXPECT_TRUE(video->HitTest({0.05f, 0.25f}, true));
    EXPECT_FALSE(video->HitTest({0.05f, 0.25f}, false)) << "the reel cannot be clicked";
    reel.canClick = 1;
    EXPECT_TRUE(video->HitTest({0.05f, 0.25f}, false));
    std::vector<VidObjBase*> under;
    video->HitTestObjects({0.25f, 0.25f}, under);
    EXPECT_EQ(under, std::vector<VidObjBase*>{&reel});
}

// Values of an object that the video could not use: each is one bad-data
// line naming the file, the object, the field and the value, and a value
// the video can use stands in for it.
TEST_F(VideoTest, AnObjectsPlaceSizeOrKeyFrameThatIsNoNumberIsNamedOnceAndReplaced)
{
    struct Case {
        const char* what;
        std::string fields; // of the object
        std::string key;    // of its one key
        std::string line;
    };
    const Case cases[] = {
        {"a size of NaN and minus infinity", "Size = { 0/0, -1/0 }", "",
         "cutscenes/odd.lua row VideoObjects box: Size = nan, -inf is not finite, 0, 0 is used"},
        {"a place of infinity", "Pos = { 1/0, 0.5 }", "",
         "cutscenes/odd.lua row VideoObjects box: Pos = inf, 0.5 is not finite, 0, 0 is used"},
        {"a key on frame NaN", "", "Frame = 0/0",
         "cutscenes/odd.lua row Timeline[2]: Frame = nan is out of range, 0 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        set.Clear(false);
        Video* video = Load("odd", "VideoSettings = { NativeWidth = 1000, NativeHeight = 500 }\n"
                                   "VideoObjects = { { Type = 'sprite', Name = 'box', Vis = 'sprite', VisImage = "
                                   "'walker.png', " + c.fields + (c.fields.empty() ? "" : ", ") +
                                       "Timeline = { { Frame = 3, Image = 'walker.png' }, { " + c.key +
                                       (c.key.empty() ? "" : ", ") + "Image = 'walker.png' } } } }\n");
        ASSERT_NE(video, nullptr);
        EXPECT_EQ(log.Count(c.line, util::MSG_BADDATA), 1) << log.All();
        EXPECT_EQ(log.Count("", util::MSG_BADDATA), 1) << log.All();
        VidObjBase* box = video->FindObject("box");
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(std::isfinite(box->position.x) && std::isfinite(box->position.y));
        EXPECT_TRUE(std::isfinite(box->size.x) && std::isfinite(box->size.y));
        EXPECT_EQ(box->sequence.Keys().size(), 2u);
    }
}

TEST_F(VideoTest, LongTriggerSoundsStopWithTheVideoOnlyWhenItContainsItsAudio)
{
    audio.Init("", false);
    for (const char* sound : {"short.wav", "long.wav"})
        ASSERT_TRUE(dir.WriteFile(sound, "RIFF"));
    audio.lengths = {{"short.wav", 2.0f}, {"long.wav", 4.0f}};
    const auto text = [](bool contain) {
        return std::string("VideoSettings = { NativeWidth = 1000, NativeHeight = 500, ContainAudio = ") +
               (contain ? "true" : "false") +
               " }\nVideoObjects = { { Type = 'sprite', Name = 's', Vis = 'sprite', VisImage = 'walker.png', "
               "Timeline = { { Frame = 0, Image = 'walker.png' }, "
               "{ Frame = 2, Image = 'walker.png', TriggerSound = 'short.wav' }, "
               "{ Frame = 4, Image = 'walker.png', TriggerSound = 'long.wav' }, { Frame = 60 } } } }\n";
    };
    struct Row {
        const char* what;
        bool contain;
        void (*end)(Video&);
        bool longStops;
    };
    const Row rows[] = {
        {"not contained, Stop", false, [](Video& v) { v.Stop(); }, false},
        {"Stop", true, [](Video& v) { v.Stop(); }, true},
        {"Restart", true, [](Video& v) { v.Restart(); }, true},
        {"Clear", true, [](Video& v) { v.Clear(); }, true},
    };
    int n = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Video* video = Load("sounds" + std::to_string(n++), text(row.contain));
        ASSERT_NE(video, nullptr);
        audio.calls.clear();
        video->Tick(0.01f, false);
        video->Tick(0.06f, false); // frame 2
        video->Tick(0.07f, false); // frame 4
        ASSERT_EQ(audio.Count("PlaySound(short.wav"), 1);
        ASSERT_EQ(audio.Count("PlaySound(long.wav"), 1);
        const uint32_t longChannel = audio.LastChannel();
        const uint32_t shortChannel = longChannel - 1;
        EXPECT_EQ(video->sounds, row.contain ? std::vector<uint32_t>{longChannel} : std::vector<uint32_t>{});
        row.end(*video);
        EXPECT_EQ(audio.IsChannelActive(longChannel), !row.longStops);
        EXPECT_TRUE(audio.IsChannelActive(shortChannel)) << "short sounds play out";
        EXPECT_TRUE(video->sounds.empty());
        audio.StopChannel(longChannel);
        audio.StopChannel(shortChannel);
    }

    // A tracked sound that has ended is dropped at the next tick.
    Video* video = Load("ended", text(true));
    ASSERT_NE(video, nullptr);
    video->Tick(0.01f, false);
    video->Tick(0.06f, false);
    video->Tick(0.07f, false);
    ASSERT_EQ(video->sounds.size(), 1u);
    audio.End(video->sounds.front());
    video->Tick(0.0f, false);
    EXPECT_TRUE(video->sounds.empty());
}

TEST_F(VideoTest, AWrittenVideoReadsBackToTheSameText)
{
    // Written out, a short file takes every default and the areas its
    // objects cover over the frames (each box from half a size before its
    // centre to one and a half after, as measured); the walker masks.
    const std::string written = R"(VideoSettings = { Looping = true }
VideoObjects = {
   { Type = "sprite", Name = "walker", ID = 0, Pos = { 0.5, 0.5 }, Size = { 0.2, 0.2 }, Vis = "sprite",
     VisImage = "walker.png", Mask = true, UseSpline = 1,
     Timeline = {
        { Frame = 0, Pos = { 0.25, 0.5 }, Image = "walker.png" },
        { Frame = 3, Pos = { 0.75, 0.5 }, Scale = { 2, 1 }, Image = "walker.png", TriggerEvent = "step",
          Easing1 = "QUAD[INOUT]" },
     } },
   { Type = "ogv", Name = "reel", ID = 4, CanClick = true, CanMask = false },
}
)";
    const std::string golden = R"(VideoSettings =
{
   Looping = true,
   CanSkip = false,
   DisableMask = false,
   NativeWidth = 1000,
   NativeHeight = 500,
   TotalMin = { 0.200000, 0.450000 },
   TotalMax = { 1.000000, 0.650000 },
   MaskMin = { 0.200000, 0.450000 },
   MaskMax = { 1.000000, 0.650000 },
   AbsoluteRes = false,
   ContainAudio = false,
}
VideoObjects =
{
   {
      Type = "sprite",
      Name = "walker",
      ID = 0,
      Pos = { 0.250000, 0.500000 },
      Size = { 0.100000, 0.100000 },
      CanClick = false,
      CanMask = true,
      Vis = "sprite",
      VisImage = "walker.png",
      Mask = true,
      Timeline =
      {
         {
            Frame = 0,
            Pos = { 0.250000, 0.500000 },
            Scale = { 1.000000, 1.000000 },
            Rotation = 0.000000,
            Color = { 1.000000, 1.000000, 1.000000, 1.000000 },
            IsVisible = true,
            IsAdditive = false,
            IsFlipped = false,
            TriggerEvent = "",
            TriggerSound = "",
            Image = "walker.png",
            Sort = 0,
         },
         {
            Frame = 3,
            Pos = { 0.750000, 0.500000 },
            Scale = { 2.000000, 1.000000 },
            Rotation = 0.000000,
            Color = { 1.000000, 1.000000, 1.000000, 1.000000 },
            IsVisible = true,
            IsAdditive = false,
            IsFlipped = false,
            TriggerEvent = "step",
            TriggerSound = "",
            Image = "walker.png",
            Sort = 0,
            Easing1 = "quad[inout]",
            Easing1_Param1 = 0.000000,
            Easing1_Param2 = 0.000000,
         },
      },
      UseSpline = 1,
   },
   {
      Type = "ogv",
      Name = "reel",
      ID = 4,
      Pos = { 0.000000, 0.000000 },
      Size = { 0.000000, 0.000000 },
      CanClick = true,
      CanMask = false,
      Timeline =
      {
      },
      UseSpline = 0,
   },
}
)";
    Video* video = Load("short", written);
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->Save(dir.Join("short.lua")));
    EXPECT_EQ(dir.ReadFile("short.lua"), golden);
    Video* again = Load("golden", golden);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->Save(dir.Join("golden.lua")));
    EXPECT_EQ(dir.ReadFile("golden.lua"), golden);
    EXPECT_FALSE(again->Save(dir.Join("no/such/folder/x.lua")));
}

// A file built in a loop: every object with the most keys an object may
// have, more than a video plays in all. The keys are read to the file's
// budget, named once; an hour-long video of many objects is still saved
// with the area its objects cover from the first frame to the last.
TEST_F(VideoTest, AFileOfMoreKeysThanAnyVideoPlaysIsReadToItsBudgetAndSavedWhole)
{
    Video* crowd = Load("crowd", R"(
local keys = {}
for i = 1, 4096 do keys[i] = { Frame = i, Pos = { 0.5, 0.5 }, Image = "walker.png" } end
VideoSettings = { NativeWidth = 1000, NativeHeight = 500 }
VideoObjects = {}
for i = 1, 3 do VideoObjects[i] = { Type = "sprite", Name = "o" .. i, Vis = "sprite", Timeline = keys } end
)");
    ASSERT_NE(crowd, nullptr);
    size_t keys = 0;
    for (const auto& object : crowd->Objects())
        keys += object->sequence.Keys().size();
    EXPECT_EQ(crowd->Objects().size(), 3u);
    EXPECT_EQ(keys, static_cast<size_t>(cutscene::FileKeyBudget::kMaxFileKeys));
    EXPECT_EQ(log.Count("cutscenes/crowd.lua row Timeline: entries = 4096 pass the file's 4096 timed entries, 0 are "
                        "read and every later one is left out",
                        util::MSG_BADDATA),
              1)
        << log.All();
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 1) << log.All();

    // 64 objects from one corner to the other over an hour.
    Video* hour = Load("hour", R"(
VideoSettings = { NativeWidth = 1000, NativeHeight = 500 }
VideoObjects = {}
for i = 1, 64 do
  VideoObjects[i] = { Type = "sprite", Name = "o" .. i, Vis = "sprite", Size = { 0.02, 0.02 },
                      Timeline = { { Frame = 0, Pos = { 0.1, 0.2 } }, { Frame = 108000, Pos = { 0.9, 0.8 } } } }
end
)");
    ASSERT_NE(hour, nullptr);
    ASSERT_TRUE(hour->Save(dir.Join("hour.lua")));
    Video* saved = Load("hour_saved", dir.ReadFile("hour.lua"));
    ASSERT_NE(saved, nullptr);
    EXPECT_NEAR(saved->totalMin.x, 0.09f, 1e-3f);
    EXPECT_NEAR(saved->totalMin.y, 0.19f, 1e-3f);
    EXPECT_NEAR(saved->totalMax.x, 0.93f, 1e-3f) << "the last frame counts";
    EXPECT_NEAR(saved->totalMax.y, 0.83f, 1e-3f);
}

TEST_F(VideoTest, TheGameFlowGetsOneVideoPerNameAndTheClipOfAnEntry)
{
    files.Put("cutscenes/walk.lua", kFilm);
    cutscene::VideoClips clips(set);
    gameflow::CutsceneVideo* first = clips.GetVideo("walk");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FrameCount(), 300) << "not yet played";
    first->Advance(0.1f);
    EXPECT_EQ(first->FrameCount(), 13);
    EXPECT_EQ(first->CurrentFrame(), 3);
    EXPECT_EQ(clips.GetVideo("cutscenes/WALK.lua"), first) << "the same file, restarted";
    EXPECT_EQ(first->CurrentFrame(), 0);
    EXPECT_EQ(clips.GetVideo("nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Error loading VFX system video file from cutscenes/nowhere.lua", util::MSG_ERROR));

    // An item's entry: events name action lists, the end is passed on, the
    // objects are found by name.
    auto* entry = dynamic_cast<Video*>(set.Acquire("video", "walk"));
    ASSERT_NE(entry, nullptr);
    gameflow::CutsceneVideo* clip = clips.VideoOfEntry(entry);
    ASSERT_EQ(clip, &entry->Clip());
    EXPECT_NE(clip, first) << "an item's entry is its own";
    EXPECT_EQ(clips.VideoOfEntry(nullptr), nullptr);
    clip->SetEventHandler([](const std::string& list, void* self) { static_cast<VideoTest*>(self)->events.push_back(list); },
                          this);
    clip->finished.Subscribe(
        this, [](gameflow::CutsceneVideo*, void* self, void*) { ++static_cast<VideoTest*>(self)->finishes; }, nullptr);
    EXPECT_TRUE(clip->IsPlaying());
    clip->Advance(0.3f);
    gameflow::VideoObjectState walker;
    ASSERT_TRUE(clip->FindObject("walker", walker));
    EXPECT_GT(walker.pos.x, 0.5f);
    EXPECT_FLOAT_EQ(walker.size.x, 0.1f);
    EXPECT_EQ(walker.alpha, 255);
    EXPECT_FALSE(clip->FindObject("nobody", walker));
    // Hidden and shown again, an item stops the sounds: the handlers stay.
    entry->StopSounds();
    clip->Advance(0.3f);
    EXPECT_EQ(events, (std::vector<std::string>{"knock", "leave"}));
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(clip->IsPlaying());
    EXPECT_TRUE(clip->Restart());
    EXPECT_TRUE(clip->IsPlaying());
    set.Release(entry);

    // Videos the cache deleted are not handed out again.
    set.Clear(false);
    gameflow::CutsceneVideo* again = clips.GetVideo("walk");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->CurrentFrame(), 0);
    clips.ReleaseAll();
    ASSERT_NE(set.FindCache("video"), nullptr);
    EXPECT_TRUE(set.FindCache("video")->inUse.empty());
}

TEST_F(VideoTest, ObjectsRecordKeysAndMoveInTheDrawingOrder)
{
    Video* video = Load("edit", kFilm);
    ASSERT_NE(video, nullptr);
    video->Tick(0.01f, false);
    VidObjBase& walker = *video->FindObject("walker");
    video->colour = math::Vec4(1.0f, 1.0f, 1.0f, 0.5f);
    walker.colour = 0x80FF0000u;
    walker.position = {0.3f, 0.7f};
    walker.StoreKey(6);
    walker.StoreKey(20);
    const auto& keys = walker.sequence.Keys();
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_VEC2(keys[1]->position, math::Vec2(0.3f, 0.7f));
    EXPECT_EQ(keys[1]->triggerEvent, "knock") << "and keeps its triggers";
    EXPECT_EQ(keys[3]->frame, 20);
    EXPECT_EQ(keys[3]->image, "walker.png");
    EXPECT_NEAR(keys[3]->colour.x, 1.0f, 1e-6f);
    EXPECT_NEAR(keys[3]->colour.w, 0.5f * 128.0f / 255.0f, 1e-6f) << "times the video's colour";
    video->SetTime(6 * cutscene::kFrameDuration - 0.001f);
    EXPECT_EQ(walker.GetKeyAtCurrentFrame(), keys[1].get());

    VidObjBase* hole = video->FindObject("hole");
    video->MoveObjectForward(&walker);
    EXPECT_EQ(walker.id, 1);
    EXPECT_EQ(hole->id, 0);
    EXPECT_EQ(video->Objects().front().get(), hole) << "sorted again";
    video->MoveObjectBackward(hole);
    EXPECT_EQ(hole->id, 0) << "nothing comes before the first";

    walker.dead = 1;
    video->Tick(0.01f, false);
    EXPECT_EQ(video->FindObject("walker"), nullptr) << "dead objects go at the end of the tick";
}

// Stands in for the developer tools' editor: counts what reaches it.
class CountingEditor : public cutscene::EntryEditor {
public:
    explicit CountingEditor(std::vector<std::string>& seen) : seen(seen) {}
    void Tick(float) override { seen.push_back("tick"); }
    void Render(const math::Vec2&, float) override { seen.push_back("render"); }
    bool OnKeyDown(int32_t key) override
    {
        seen.push_back("key " + std::to_string(key));
        return true;
    }
    void OnKeyHeld(int32_t) override {}
    void OnMouseMove(const math::Vec2&, const math::Vec2&) override {}
    void OnMouseDown(int32_t, const math::Vec2&) override { seen.push_back("down"); }
    void OnMouseUp(int32_t, const math::Vec2&) override {}
    void OnClick(int32_t, const math::Vec2&) override {}
    void OnWheel(int32_t) override {}
    bool TakesScreen() const override { return false; }
    std::vector<std::string>& seen;
};

class CountingEditors : public cutscene::EntryEditorMaker {
public:
    std::unique_ptr<cutscene::EntryEditor> Create(cutscene::VFXEntry&) override
    {
        return std::make_unique<CountingEditor>(seen);
    }
    std::vector<std::string> seen;
};

TEST_F(VideoTest, KeysPauseReplayAndHalveTheViewAndAnOpenEditorTakesThemAndHoldsTheVideo)
{
    Video* video = Keys("keys", {0, 3, 12});
    ASSERT_NE(video, nullptr);
    Listen(*video);
    video->Tick(0.15f, false);
    ASSERT_EQ(events, std::vector<std::string>{"one:f3"});

    video->OnKeyDown('P');
    video->Tick(0.1f, false);
    EXPECT_NEAR(video->time, 0.15f, 1e-6f) << "paused";
    video->OnKeyDown('P');
    video->Tick(0.1f, false);
    EXPECT_NEAR(video->time, 0.25f, 1e-6f);
    video->OnKeyDown('R');
    EXPECT_EQ(video->time, 0.0f);
    video->OnKeyDown('Z');
    EXPECT_TRUE(video->editorOverview);

    CountingEditors editors;
    cutscene::EntryEditorMaker::Install(&editors);
    video->ToggleEditor();
    cutscene::EntryEditorMaker::Install(nullptr);
    ASSERT_TRUE(video->IsEditing());
    EXPECT_EQ(video->triggerCallback, nullptr) << "opening the editor stops the video";
    video->Tick(0.1f, false);
    EXPECT_TRUE(video->paused);
    EXPECT_EQ(video->time, 0.0f) << "held while the editor is open";
    video->OnKeyDown('P');
    video->OnMouseDown(1, {0.5f, 0.5f});
    video->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(video->renderScale, 0.5f) << "the design frame at half size";
    video->selectedObject = video->Objects().front().get();
    video->RenderDebug({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(editors.seen, (std::vector<std::string>{"tick", "key 80", "down", "render"}));
    video->ToggleEditor();
    EXPECT_FALSE(video->IsEditing());
    EXPECT_EQ(video->time, 0.0f);
    video->Tick(0.1f, false);
    EXPECT_NEAR(video->time, 0.1f, 1e-6f) << "closed, the editor lets it play";
}

} // namespace
