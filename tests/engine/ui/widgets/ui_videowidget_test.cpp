// The video widget under the real UI manager, playing real video entries
// from the program's entry caches (as the program installs them): the clip
// that each mouse state shows, the idle set with its pause, hidden widgets,
// one-shot plays, clip names set by code, failed clips, clones, the reset
// after a display change and the keys written back.
#include "engine/ui/widgets/ui_videowidget.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/math/random.h"
#include "engine/script/write_lua.h"
#include "engine/ui/effect_entries.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_audio.h"

namespace {

// One tick of this length moves a clip on by about one frame, which is why the tests can count
// ticks where they mean clip frames or thirtieths of a second.
constexpr float kFrame = 1.0f / 30.0f;

// A clip of one dot keyed at frame 0 and at `last`: last + 1 frames long.
std::string Clip(int last)
{
    // The dot moves between its two keys, and the second key alone sets the length: `last` = 5
    // makes a clip of 6 frames.
    return "VideoSettings = { NativeWidth = 1000, NativeHeight = 500 }\n"
           "VideoObjects = { { Type = 'sprite', Name = 'dot', Vis = 'sprite', VisImage = 'dot.png', Timeline = {\n"
           "   { Frame = 0, Pos = { 0.1, 0.1 }, Image = 'dot.png' },\n"
           "   { Frame = " +
           std::to_string(last) + ", Pos = { 0.2, 0.1 }, Image = 'dot.png' } } } }\n";
}

// Where the widget's clip comes from ("idle" for cutscenes/idle.lua); empty
// without one.
std::string Playing(const ui::UIVideoWidget& widget)
{
    if (!widget.video)
        return "";
    // "cutscenes/idle.lua" becomes "idle.lua" and then "idle". A name without a slash or a dot
    // passes through whole, because `npos + 1` is 0 and a count of `npos` takes the rest.
    std::string name = widget.video->Name();
    name = name.substr(name.rfind('/') + 1);
    return name.substr(0, name.rfind('.'));
}

// Fixture that puts seven small clips among the test's files and joins the widgets to the real
// entry caches. The caches, the entry source, the flow manager and the random generator are shared
// by the whole program, so what is set up here is undone in the destructor.
class VideoWidgetTest : public uitest::ManagerTest {
protected:
    VideoWidgetTest()
    {
        AddPicture("dot.png", 10, 10);
        AddPicture("frame.png", 10, 10);
        for (const auto& [name, last] : std::map<std::string, int>{
                 {"idle", 11}, {"glow", 11}, {"push", 11}, {"once", 5}, {"a", 5}, {"b", 8}, {"c", 5}})
            files.Put("cutscenes/" + name + ".lua", Clip(last));
        // Video widgets get their entries through this source, so it has to be in place before the
        // first layout is loaded.
        ui::EffectEntrySource::Install(&cutscene::VFXEntrySource::Get());
        flow.SetBackends(&audio, nullptr);
        // A fixed seed makes the idle sets pick the same clips in every run.
        math::Random::Instance().Seed(20261218u);
    }
    ~VideoWidgetTest() override
    {
        Reset(); // the widgets give their entries back
        // Cleared after the reset, when the widgets have let go of their entries, and before the
        // source that hands entries out is taken away.
        cutscene::VFXEntryCacheSet::Get().Clear(false);
        ui::EffectEntrySource::Install(nullptr);
        flow.SetBackends(nullptr, nullptr);
        // Puts the generator back where it stood, so that tests running later in the same program
        // do not depend on this one.
        math::Random::Instance() = savedRandom;
    }

    // The video widget "V" at pixels 100..300 x 50..150 of a full-screen
    // panel, with the keys given; its clip events go to the event log.
    ui::UIVideoWidget* LoadVideo(const std::string& keys, const std::string& children = "")
    {
        // `keys` is pasted between the size and the children, so it must hold at least one key and
        // no comma at its end. Without children the table is just empty.
        ui::UIWidget* panel =
            Load("ui/video.ui", "Panel = { Name = 'P', Pos = { 0, 0 }, Size = { 1, 1 }, Children = { { Type = 'Video', "
                                "Name = 'V', Pos = { 0.1, 0.1 }, Size = { 0.2, 0.2 }, " +
                                    keys + ", Children = { " + children + " } } } }");
        // Null if the panel did not load, if it has no "V", or if "V" came out as another type.
        // The test is then marked failed here, and the callers stop at their own assertion.
        auto* video = panel ? dynamic_cast<ui::UIVideoWidget*>(panel->FindChild("V")) : nullptr;
        EXPECT_NE(video, nullptr) << keys;
        // The callbacks are attached after loading, so a clip taken up while the layout loads is
        // not in the event log. The counts in the tests start from the first change after that.
        if (video)
            Listen(video);
        return video;
    }
    // Starts and ends go to one log, which keeps their order relative to each other.
    void Listen(ui::UIWidget* widget)
    {
        widget->SetEventCallback<&uitest::EventLog::On>(ui::kEventClipStarted, &events);
        widget->SetEventCallback<&uitest::EventLog::On>(ui::kEventClipEnded, &events);
    }
    int Count(int32_t event) const
    {
        int count = 0;
        for (const auto& [fired, name] : events.events)
            count += fired == event ? 1 : 0;
        return count;
    }
    // A frame as the program runs it: the pointer's held buttons, then the
    // interface.
    void Frame(float dt = kFrame)
    {
        // The mouse goes first so that the widgets tick with this frame's pointer state and not
        // the one before.
        input::Mouse::Instance().Update(dt);
        manager.Tick(dt);
    }

    testkit::RecordingAudio audio;
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    // Copied while the members are set up, before the constructor body seeds the generator, so it
    // holds the state from before the test.
    math::Random savedRandom = math::Random::Instance();
    uitest::EventLog events;
    // Captures the program's log messages; the widgets' events are in `events`.
    testkit::LogCapture log;
};

TEST_F(VideoWidgetTest, EachMouseStateShowsItsClipAndTheDefaultsKeepOneClipThroughHoverAndPress)
{
    // The clips expected on one round of the pointer: over the widget, pressed, released and away.
    // With all three clips given, glow, push and idle are taken up, 3 starts. Without a click clip
    // it is glow on the way in and idle at the press, and idle then simply plays on, 2 starts.
    struct Case {
        const char* keys;
        const char* over;    // the clip while the pointer is over it
        const char* pressed; // while it is pressed
        int starts;          // clips taken up on the way, back to the normal one included
    };
    const Case cases[] = {
        {"Video = 'idle'", "idle", "idle", 0},
        {"Video = 'idle', VideoMouseOver = 'glow', VideoMouseClick = 'push'", "glow", "push", 3},
        {"Video = 'idle', VideoMouseOver = 'glow'", "glow", "idle", 2}, // the click clip is the normal one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        events.events.clear();
        ui::UIVideoWidget* widget = LoadVideo(c.keys);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(Playing(*widget), "idle") << "the normal clip is up once loaded";
        // The address is kept because the name alone could not tell an entry that played on from a
        // fresh one of the same clip.
        const ui::EffectEntry* normal = widget->video;
        Frame();

        MoveTo(0.2f, 0.2f);
        Frame();
        EXPECT_EQ(widget->GetMouseState(), ui::UIWidget::kMouseOver);
        EXPECT_EQ(Playing(*widget), c.over);
        Press();
        Frame();
        EXPECT_EQ(widget->GetMouseState(), ui::UIWidget::kMousePressed);
        EXPECT_EQ(Playing(*widget), c.pressed);
        // Release and move fall into the same frame, so the hover clip is not taken up again on
        // the way out. Otherwise the second case would count 4 starts.
        Release();
        MoveTo(0.9f, 0.9f);
        Frame();
        EXPECT_EQ(Playing(*widget), "idle");
        EXPECT_EQ(Count(ui::kEventClipStarted), c.starts);
        if (c.starts == 0) {
            EXPECT_EQ(widget->video, normal) << "the same entry played on";
        }
        // Drops this case's widgets before the next layout is loaded.
        Reset();
    }
}

TEST_F(VideoWidgetTest, AnIdleSetPlaysItsClipsOnceEachWithTheDelayBetweenThem)
{
    // Looping in the file gives way to the set.
    ui::UIVideoWidget* widget = LoadVideo("Video = 'a', Looping = true, SetDelay = 2, AnimSet = { 'a', 7, 'b' }");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->animSet.names, (std::vector<std::string>{"a", "b"})) << "entries that are no text are skipped";
    // The file asked for looping, but a clip that loops would never end and the set would never
    // get its turn.
    EXPECT_FALSE(widget->IsLooping());
    ASSERT_NE(widget->video, nullptr);
    EXPECT_FALSE(widget->video->IsLooping());

    // Frame numbers of each end and each start, over eight plays.
    std::vector<int> ends, starts;
    // The first clip started before the callbacks were attached, so it is entered by hand. With
    // the eight starts that follow the list holds nine names.
    std::vector<std::string> played{Playing(*widget)};
    // Eight rounds of a pause of about 60 frames and a clip of 6 or 9 take some 550 frames. The
    // limit of 5000 turns a set that stops playing into a failure and not an endless loop.
    for (int frame = 1; frame < 5000 && starts.size() < 8; ++frame) {
        // Marks where this frame's events begin, so that each event gets the number of the frame
        // it was fired in.
        const size_t before = events.events.size();
        Frame();
        for (size_t i = before; i < events.events.size(); ++i) {
            if (events.events[i].first == ui::kEventClipEnded) {
                ends.push_back(frame);
            } else {
                starts.push_back(frame);
                played.push_back(Playing(*widget));
                ASSERT_NE(widget->video, nullptr);
                EXPECT_FALSE(widget->video->IsLooping());
            }
        }
    }
    ASSERT_EQ(starts.size(), 8u);
    // Both lists are indexed up to 7 below, so a shorter one has to stop the test here.
    ASSERT_GE(ends.size(), 8u);
    // `ends[0]` is the end of the clip the widget was loaded with, and `starts[0]` is the first
    // pick of the set after it, so equal indexes form one pause.
    for (size_t i = 0; i < starts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(ends[i], starts[i]);
        // About two seconds of 30 frames each after the clip's end.
        EXPECT_NEAR(starts[i] - ends[i], 60, 2);
        // Every play after the first ends its own clip: a clip picked again
        // starts over.
        if (i + 1 < ends.size()) {
            EXPECT_GT(ends[i + 1], starts[i]);
        }
    }
    EXPECT_NE(std::count(played.begin(), played.end(), "a"), 0);
    EXPECT_NE(std::count(played.begin(), played.end(), "b"), 0);

    // Without a clip of its own the set begins after its pause.
    Reset();
    widget = LoadVideo("AnimSet = { 'c' }, SetDelay = 1");
    ASSERT_NE(widget, nullptr);
    int waited = 0;
    // The pause of 1 second comes to about 30 ticks. The limit ends the wait if no clip ever
    // comes.
    while (!widget->video && waited < 100) {
        Frame();
        ++waited;
    }
    EXPECT_EQ(Playing(*widget), "c");
    EXPECT_NEAR(waited, 30, 2);

    // Each name has the same chance, and the sequence follows the seed.
    ui::VideoAnimSet set;
    set.names = {"a", "b", "c"};
    std::map<std::string, int> picks;
    std::vector<std::string> first, again;
    // 3000 picks over three names should give about 1000 each. The first 20 are kept, and after
    // seeding with the same number again the next 20 must match them.
    math::Random::Instance().Seed(7u);
    for (int i = 0; i < 3000; ++i) {
        const std::string name = set.Pick();
        ++picks[name];
        if (i < 20)
            first.push_back(name);
    }
    for (const char* name : {"a", "b", "c"})
        EXPECT_NEAR(picks[name], 1000, 100) << name;
    math::Random::Instance().Seed(7u);
    for (int i = 0; i < 20; ++i)
        again.push_back(set.Pick());
    EXPECT_EQ(first, again);
}

TEST_F(VideoWidgetTest, AHiddenWidgetHoldsStillAndAOneShotPlayShowsItUntilTheClipEnds)
{
    ui::UIVideoWidget* widget = LoadVideo("Video = 'once', Visible = 0");
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(widget->video, nullptr);
    // Thirty frames are far more than the 6 of this clip, so a clip that ran while hidden would
    // show it.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(widget->video->Time(), 0.0f) << "a hidden widget does not advance its clip";
    // Shown under a hidden parent it holds still as well.
    widget->Show();
    // With the parent hidden the widget is ticked directly, so the check covers its own tick and
    // does not depend on whether the manager gets to it.
    widget->GetParent()->Hide();
    for (int i = 0; i < 30; ++i)
        widget->Tick(kFrame);
    EXPECT_EQ(widget->video->Time(), 0.0f);
    EXPECT_TRUE(events.events.empty());
    widget->GetParent()->Show();
    // Parent shown, widget hidden: if it becomes visible below, the one-shot play did it.
    widget->Hide();

    widget->PlayOnce(false);
    EXPECT_TRUE(widget->IsVisible());
    EXPECT_TRUE(widget->playingOnce);
    EXPECT_FALSE(widget->video->IsLooping()) << "a one-shot play does not loop";
    // Three of the clip's 6 frames, so there is a position in the middle that a restart would
    // lose.
    for (int i = 0; i < 3; ++i)
        Frame();
    const float halfway = widget->video->Time();
    EXPECT_GT(halfway, 0.0f);
    // The argument forces a restart. Without it a play under way keeps its time, and with it the
    // clip goes back to 0.
    widget->PlayOnce(false);
    EXPECT_EQ(widget->video->Time(), halfway) << "a play under way goes on unless forced";
    widget->PlayOnce(true);
    EXPECT_EQ(widget->video->Time(), 0.0f);

    int frames = 0;
    while (widget->IsVisible() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_FALSE(widget->IsVisible()) << "hidden once the clip ended";
    // Counted from the forced restart, so the whole clip of 6 frames runs, give or take one for
    // rounding.
    EXPECT_NEAR(frames, 6, 1);
    EXPECT_FALSE(widget->playingOnce);
    // The play that was cut short by the forced restart reports no end; this one is from the clip
    // that ran out.
    EXPECT_EQ(Count(ui::kEventClipEnded), 1);
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(Count(ui::kEventClipEnded), 1) << "nothing more fires once hidden";

    // Without a clip nothing plays and the widget stays hidden.
    widget->SetVideo("");
    // Even a forced play leaves the widget hidden when there is no clip, since no end would come
    // to hide it again.
    widget->PlayOnce(true);
    EXPECT_FALSE(widget->IsVisible());
}

TEST_F(VideoWidgetTest, NamesSetByCodeGuardTheStateAndIgnoreTheSameNameInOtherLetters)
{
    ui::UIVideoWidget* widget = LoadVideo("Video = 'idle'");
    ASSERT_NE(widget, nullptr);
    // Some time has to pass first, or a clip that restarted would look the same as one that played
    // on.
    for (int i = 0; i < 4; ++i)
        Frame();
    const ui::EffectEntry* entry = widget->video;
    const float time = entry->Time();
    ASSERT_GT(time, 0.0f);

    // The states run from 0 to 2. A number past them logs one fatal message, stores nothing and
    // lets the program go on.
    widget->SetVideoName("glow", 3);
    EXPECT_EQ(log.Count("--- PROGRAMMER ASSERT!!! ---", util::MSG_FATAL), 1) << log.All();
    EXPECT_TRUE(log.Contains("ui_videowidget")) << log.All();
    EXPECT_EQ(widget->GetVideoName(3), "");
    // Names are compared without regard to case, and the spelling already stored stays.
    widget->SetVideoName("IDLE", 0);
    EXPECT_EQ(widget->GetVideoName(0), "idle") << "the name is the same one";
    EXPECT_EQ(widget->video, entry);
    EXPECT_EQ(widget->video->Time(), time) << "the clip does not restart";
    EXPECT_TRUE(events.events.empty());

    // A name of a state that does not show waits for its state.
    widget->SetVideoName("glow", ui::UIWidget::kMouseOver);
    EXPECT_EQ(widget->video, entry);
    widget->SetVideo("push");
    EXPECT_EQ(Playing(*widget), "push");
    // The pressed state had no clip of its own and used the normal one, so it takes the new name
    // too.
    EXPECT_EQ(widget->GetVideoName(ui::UIWidget::kMousePressed), "push");
    // Of the calls so far only the last one changed the clip on show, so there is one start: the
    // refused state, the same name and the hover name fired nothing.
    EXPECT_EQ(Count(ui::kEventClipStarted), 1);

    // A name with its folder and extension plays on like a bare one.
    widget->SetVideo("cutscenes/glow.lua");
    const ui::EffectEntry* glow = widget->video;
    ASSERT_NE(glow, nullptr);
    for (int i = 0; i < 4; ++i)
        Frame();
    // If the stored path and the playing clip were taken for different names, the clip would be
    // taken up again on later frames. The same entry, a running time and just one more start rule
    // that out.
    EXPECT_EQ(widget->video, glow);
    EXPECT_GT(glow->Time(), 0.0f);
    EXPECT_EQ(Count(ui::kEventClipStarted), 2);

    widget->SkipToEnd();
    EXPECT_TRUE(widget->IsFinished());
    widget->Rewind();
    EXPECT_FALSE(widget->IsFinished());
    EXPECT_EQ(widget->video->Time(), 0.0f);
}

TEST_F(VideoWidgetTest, AMissingClipIsLoggedOnceAndTheWidgetShowsWithoutIt)
{
    ui::UIVideoWidget* widget = LoadVideo("Video = 'lost', MouseOff = 'frame.png'");
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->video, nullptr);
    // The mark belongs to one mouse state's clip, here the normal one.
    EXPECT_TRUE(widget->loadFailed[0]);
    EXPECT_EQ(log.Count("Unable to load video lost for widget V", util::MSG_ERROR), 1) << log.All();
    // One failed load may leave several messages that mention the name, so the number so far is
    // the base to compare with and not a fixed 1.
    const int tries = log.Count("lost");

    // The file turning up later changes nothing until the name is set again.
    files.Put("cutscenes/lost.lua", Clip(5));
    for (int i = 0; i < 10; ++i) {
        Frame();
        // A forced update of the sprites must respect the failure mark just as the tick does.
        widget->UpdateSprites(true);
    }
    EXPECT_EQ(widget->video, nullptr);
    EXPECT_EQ(log.Count("lost"), tries) << "not tried again";
    // Drawn empty: the frame image alone.
    gfx.ClearRecords();
    manager.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    // The panel has no picture and the clip is absent, so the widget's own image is the single
    // draw.
    ASSERT_EQ(gfx.draws.size(), 1u);
    EXPECT_EQ(gfx.draws[0].textures[0], widget->stateSprites[0].Texture());

    // A clone keeps the mark; a new name is tried.
    std::unique_ptr<ui::UIWidget> clone(widget->Clone());
    // A clone takes up its clip at its first tick, and the file exists by now, so a clone without
    // the mark would load it here.
    clone->Tick(kFrame);
    EXPECT_EQ(static_cast<ui::UIVideoWidget*>(clone.get())->video, nullptr);
    // Going through another name makes "lost" a changed name again. Its file is there by now, so
    // this time it loads.
    widget->SetVideo("idle");
    widget->SetVideo("lost");
    EXPECT_EQ(Playing(*widget), "lost");
}

TEST_F(VideoWidgetTest, AClonePicksUpItsClipAtItsFirstTick)
{
    ui::UIVideoWidget* widget =
        LoadVideo("Video = 'idle', VideoMouseOver = 'glow', RenderAtPos = 1, SetDelay = 3, AnimSet = { 'a', 'b' }");
    ASSERT_NE(widget, nullptr);
    // Pinning takes the position the widget has at that moment, which is why the clone's pinned x
    // is the layout's 0.1.
    widget->SetPinned(true);
    // Half of the 3 seconds, so a delay copied while it runs can be told from one that was started
    // anew.
    widget->animSet.delay.remaining = 1.5f;
    std::unique_ptr<ui::UIWidget> made(widget->Clone());
    auto* clone = dynamic_cast<ui::UIVideoWidget*>(made.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetKind(), ui::UIVideoWidget::kKind);
    EXPECT_EQ(clone->GetVideoName(ui::UIWidget::kMouseOver), "glow");
    EXPECT_TRUE(clone->renderAtPos);
    EXPECT_TRUE(clone->pinned);
    EXPECT_FLOAT_EQ(clone->pinnedPos.x, 0.1f);
    EXPECT_EQ(clone->animSet.names, widget->animSet.names);
    EXPECT_FLOAT_EQ(clone->animSet.delay.duration, 3.0f);
    EXPECT_FLOAT_EQ(clone->animSet.delay.remaining, 1.5f);
    EXPECT_EQ(clone->video, nullptr) << "not before its first tick";
    EXPECT_TRUE(events.events.empty());

    clone->Tick(kFrame);
    EXPECT_EQ(Playing(*clone), "idle");
    // Both play "idle", so only the addresses show that the clone did not take over the original's
    // entry.
    EXPECT_NE(clone->video, widget->video) << "an entry of its own";
    // The clone was never passed to `Listen`: it got its callbacks from the original and reports
    // under its own name.
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0].first, ui::kEventClipStarted);
    EXPECT_EQ(events.events[0].second, clone->GetName());
}

TEST_F(VideoWidgetTest, AfterADisplayChangeAShownClipGoesOnFromItsFrameAndAHiddenOneIsGivenBack)
{
    ui::UIVideoWidget* widget = LoadVideo("Video = 'idle'");
    ASSERT_NE(widget, nullptr);
    for (int i = 0; i < 5; ++i)
        Frame();
    const int32_t frame = widget->video->CurrentFrame();
    // A frame past 0 is needed, as a clip that began again would otherwise pass for one that went
    // on.
    ASSERT_GT(frame, 0);
    // Stands in for the display change. The shown clip is taken up again and put back to its
    // frame, which is why a start is reported although the picture goes on where it was.
    manager.ResetInput();
    ASSERT_NE(widget->video, nullptr);
    EXPECT_EQ(widget->video->CurrentFrame(), frame);
    EXPECT_EQ(Count(ui::kEventClipStarted), 1);

    widget->Hide();
    manager.ResetInput();
    // A hidden widget keeps no entry over the reset. It asks for one again at its first tick after
    // being shown.
    EXPECT_EQ(widget->video, nullptr);
    widget->Show();
    Frame();
    EXPECT_EQ(Playing(*widget), "idle") << "taken up again once shown";
}

TEST_F(VideoWidgetTest, TheKeysAreWrittenInTheirOrderAndReadBack)
{
    ui::UIVideoWidget* widget = LoadVideo("Video = 'idle', VideoMouseOver = 'glow', VideoMouseClick = 'push', "
                                          "Looping = false, SetDelay = 2.5, AnimSet = { 'a', 'b' }, RenderAtPos = 1");
    ASSERT_NE(widget, nullptr);
    script::WriteLua writer;
    ASSERT_TRUE(writer.OpenMemory());
    ASSERT_TRUE(widget->WriteProperties(writer));
    util::MemoryFile* memory = writer.GetMemory();
    ASSERT_NE(memory, nullptr);
    // Copied out while the writer is still open, so the text does not depend on the writer's
    // memory after it is closed.
    const std::string text(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
    // Switches are written as 0 or 1, decimals with six places and the set as a nested table. The
    // keys that other widgets have too, such as the name, are not part of this text.
    EXPECT_EQ(text, "Video = \"idle\",\n"
                    "VideoMouseOver = \"glow\",\n"
                    "VideoMouseClick = \"push\",\n"
                    "Looping = 0,\n"
                    "SetDelay = 2.500000,\n"
                    "AnimSet =\n"
                    "{\n"
                    "   \"a\",\n"
                    "   \"b\",\n"
                    "},\n"
                    "RenderAtPos = 1,\n");
    writer.Close();

    // Read back, the widget is the same; defaults write nothing.
    uitest::LayoutTable back(uitest::SaveAsPanel(*widget));
    Reset();
    // Loaded straight from the table without the manager, so what is compared below comes from the
    // saved keys alone.
    ui::UIVideoWidget read;
    ASSERT_TRUE(read.Load(back.table));
    EXPECT_EQ(read.GetVideoName(2), "push");
    EXPECT_FALSE(read.IsLooping());
    EXPECT_FLOAT_EQ(read.animSet.delay.duration, 2.5f);
    EXPECT_EQ(read.animSet.names.size(), 2u);
    EXPECT_TRUE(read.renderAtPos);
    ui::UIVideoWidget* plain = LoadVideo("Video = 'idle'");
    ASSERT_NE(plain, nullptr);
    const std::vector<std::string> keys = uitest::WrittenKeys(uitest::SaveAsPanel(*plain));
    // No click clip was given, yet its key is written with the name filled in. The four keys below
    // are left out while they hold their defaults.
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "VideoMouseClick"), 1) << "the defaults are written out";
    for (const char* key : {"Looping", "SetDelay", "AnimSet", "RenderAtPos"})
        EXPECT_EQ(std::count(keys.begin(), keys.end(), key), 0) << key;
}

TEST_F(VideoWidgetTest, WildDelaysAndLongSetsInAScreenFileAreBounded)
{
    std::string many;
    for (int i = 0; i < 70; ++i)
        many += "'a', ";
    // In a layout 0/0 is not a number. It compares false with any limit, so a plain range check
    // would let it through; it has to end up as 0.
    ui::UIVideoWidget* widget = LoadVideo("SetDelay = 0/0, AnimSet = { " + many + " }");
    ASSERT_NE(widget, nullptr);
    // The 70 entries are the same name. Repeated names are kept, so it is the limit that cuts the
    // set to 64.
    EXPECT_EQ(widget->animSet.names.size(), ui::VideoAnimSet::kMaxNames);
    EXPECT_FLOAT_EQ(widget->animSet.delay.duration, 0.0f);
    EXPECT_TRUE(log.Contains("ui/video.ui row V: SetDelay = nan is out of range, 0 is used", util::MSG_BADDATA))
        << log.All();
    EXPECT_TRUE(log.Contains("ui/video.ui row V: AnimSet = 70 clips is out of range, 64 is used", util::MSG_BADDATA))
        << log.All();
    Reset();
    // Too large for a number, so it is read as infinity. Unlike the case above it has an order and
    // is cut to the longest delay allowed.
    widget = LoadVideo("SetDelay = 1e999");
    ASSERT_NE(widget, nullptr);
    EXPECT_FLOAT_EQ(widget->animSet.delay.duration, ui::VideoAnimSet::kMaxDelay);
}

} // namespace
