// Cutscene-entry, video, video-switch and cutscene items, and the
// "roomitem" cutscene element, over recording doubles of the cutscene
// engine's entries, videos and actor cutscenes.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "engine/gameflow/cutscene_videos.h"
#include "engine/ui/effect_entries.h"
#include "engine/util/log.h"
#include "hom/actions/kinds/item_action_links.h"
#include "hom/services/hom_item_action_services.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/items/video/hom_item_cutscene.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/presentation/video_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/video/video_entry_kit.h"
#include "tests/hom/support/design_rows.h"
#include "platform/bass/bass.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"

namespace {

using videokit::Entry;
using videokit::Source;

// Tests pick a row by giving an item its name. "plain" has no properties and serves as the neutral
// case, "both" sets two properties that contradict each other, and "follower" needs an item called
// "lever" in the same room.
constexpr const char* kItems = R"(
Items = {
  { Name = "intro", IsVisible = 1, IsActive = 1, Properties = "Persistent" },
  { Name = "plain", IsVisible = 1, IsActive = 1 },
  { Name = "looped", IsVisible = 1, IsActive = 1, Properties = "ForceLoop" },
  { Name = "unlooped", IsVisible = 1, IsActive = 1, Properties = "ForceNoLoop" },
  { Name = "both", IsVisible = 1, IsActive = 1, Properties = "ForceLoop,ForceNoLoop" },
  { Name = "follower", IsVisible = 1, IsActive = 1, Properties = "SyncTo['lever']" },
  { Name = "lever", IsVisible = 1, IsActive = 1 },
}
)";

class VideoItemsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows are read before any item is made, since an item takes its properties from the
        // row of its name.
        homkit::ReadRows<hom::ItemData>(kItems);
        ui::EffectEntrySource::Install(&source);
        gameflow::CutsceneVideos::Install(&source);
        room.name = "study";
    }
    void TearDown() override
    {
        // The items go first, while the source that made their entries is still installed. The
        // copy keeps the loop valid if a destructor changes room.items.
        for (hom::HOMItem* item : std::vector<hom::HOMItem*>(room.items))
            delete item;
        room.items.clear();
        ui::EffectEntrySource::Install(nullptr);
        gameflow::CutsceneVideos::Install(nullptr);
    }

    // Makes an item the way a room holds it: initialised, added, then given one forced update of
    // no time, so that what starts on the first update has already happened when a test gets it.
    // The room's list keeps the item and TearDown deletes it, so a test must not delete it itself.
    template <typename Kind> Kind* Make(const char* name, const std::string& file)
    {
        auto* item = new Kind(&room);
        item->Init(name, "", 0, 0, 64, 64, 0, file);
        room.AddItem(item);
        item->Update(0.0f, true);
        return item;
    }
    // The cast holds because the installed source creates nothing but Entry objects. For the file
    // "missing" the result is null.
    static Entry* EntryOf(hom::HOMItemVFXEntry* item) { return static_cast<Entry*>(item->entry); }

    Source source;
    hom::HOMRoom room;
};

// A saved string is the file name with the frame in brackets. Missing or empty brackets mean no
// frame, reading stops at the first character that is not a digit ("12x" gives 12), and a number
// too large for the clip ends on its last frame, 100.
TEST_F(VideoItemsTest, SaveStringsRestoreTheFileAndTheFrame)
{
    struct Case {
        const char* saved;
        const char* file;
        int32_t frame; // the frame sought to when shown; -1: none
    } cases[] = {
        {"intro[35]", "intro", 35},
        {"intro", "intro", -1},
        {"intro[]", "intro", -1},
        {"intro[12x]", "intro", 12},
        {"intro[99999999999]", "intro", 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Starts from another file and from a row without "Persistent", so both the file and the
        // flag checked below can only come from the saved string.
        auto* item = Make<hom::HOMItemVideo>("plain", "other");
        item->SetCustomState(c.saved);
        EXPECT_TRUE(item->persistent);
        // Puts the entry back to its start by hand, so the frame checked below must come from the
        // seek made when the item is shown.
        EntryOf(item)->time = 0.0f;
        item->OnVisibleChanged();
        ASSERT_NE(item->entry, nullptr);
        EXPECT_EQ(EntryOf(item)->file, c.file);
        EXPECT_EQ(item->GetCurrentFrame(), std::max(c.frame, 0));
        const std::string again = item->GetCustomState();
        // Saving again writes the brackets even where the loaded string had none: "intro" comes
        // back as "intro[0]".
        EXPECT_EQ(again, std::string(c.file) + "[" + std::to_string(std::max(c.frame, 0)) + "]");
    }
}

TEST_F(VideoItemsTest, OnlyPersistentItemsSaveAndTheyRecordTheFrameWhenHiddenOrFinished)
{
    auto* plain = Make<hom::HOMItemVideo>("plain", "clip");
    EXPECT_EQ(plain->GetCustomState(), "");
    auto* intro = Make<hom::HOMItemVideo>("intro", "clip");
    EXPECT_TRUE(intro->persistent);
    // 1.2 seconds at a tenth of a second a frame is 12 frames. The entry rounds up after taking
    // off a thousandth of a frame, so a small float error does not turn 12 into 13.
    intro->Tick(1.2f);
    EXPECT_EQ(intro->GetCustomState(), "clip[12]");
    intro->Visible = false;
    intro->OnVisibleChanged();
    EXPECT_EQ(EntryOf(intro)->time, 0.0f) << "hidden, the entry is rewound";
    EXPECT_EQ(intro->GetCustomState(), "clip[0]");
}

TEST_F(VideoItemsTest, ForceLoopWinsOverForceNoLoop)
{
    struct Case {
        const char* item;
        bool loop;
    } cases[] = {{"plain", true}, {"looped", true}, {"unlooped", false}, {"both", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        auto* item = Make<hom::HOMItemVideo>(c.item, "clip");
        // Starts from the opposite of the expected value, so a ReadParams that did nothing would
        // be noticed. For "plain" that opposite must survive, because a row without either
        // property leaves the entry's own setting alone.
        EntryOf(item)->loop = !c.loop;
        item->ReadParams();
        EXPECT_EQ(EntryOf(item)->loop, c.item == std::string("plain") ? !c.loop : c.loop);
    }
}

// Half a second reaches frame 5. The five paused ticks would add 15 frames if they counted; after
// them 0.3 seconds more leads to frame 8, so the time spent paused is not caught up either.
TEST_F(VideoItemsTest, APausedItemKeepsItsFrame)
{
    auto* item = Make<hom::HOMItemVideo>("plain", "clip");
    item->Tick(0.5f);
    item->Paused = true;
    for (int i = 0; i < 5; ++i)
        item->Tick(0.3f);
    EXPECT_EQ(item->GetCurrentFrame(), 5);
    item->Paused = false;
    item->Tick(0.3f);
    EXPECT_EQ(item->GetCurrentFrame(), 8);
}

// The clip's sync sound, a two-second tone heard on the sound library's
// capture device, in a program folder of its own.
class VideoSyncSoundTest : public VideoItemsTest {
protected:
    // A sound table with the single entry "clip_sync" and nothing else, which is the name of the
    // file written in SetUp.
    class Sounds : public audio::AudioData {
    public:
        int32_t GetMusicCount() const override { return 0; }
        int32_t GetStingCount() const override { return 0; }
        int32_t GetSoundCount() const override { return 1; }
        int32_t GetLoopCount() const override { return 0; }
        std::string GetMusicName(int32_t) const override { return {}; }
        std::string GetStingName(int32_t) const override { return {}; }
        std::string GetSoundName(int32_t) const override { return "clip_sync"; }
        std::string GetLoopName(int32_t) const override { return {}; }
    };

    void SetUp() override
    {
        VideoItemsTest::SetUp();
        testkit::Tone tone;
        tone.seconds = 2.0;
        ASSERT_TRUE(dir.WriteFile("clip_sync", testkit::SineWav(tone)));
        // The capture device is chosen before Init, which starts the audio output, and the sound
        // file is already written by then.
        bass::SetCaptureDefault(true);
        ASSERT_TRUE(audio::AudioManager::Get().Init(new Sounds, true, false));
    }
    void TearDown() override
    {
        // Deletes the items while the audio engine still runs, then shuts the engine down, and
        // only then gives up the capture device.
        VideoItemsTest::TearDown();
        audio::AudioManager::Get().Clear();
        audio::BassAudio::Get().Shutdown();
        bass::SetCaptureDefault(false);
    }
    // The loudest sample of that long a mix.
    static float Heard(double seconds)
    {
        // Renders the next stretch of the mix at 44100 samples a second, so half a second is
        // 22050, and returns its peak. Rendering moves the sounds forward, so two calls hear two
        // successive stretches.
        EXPECT_TRUE(bass::CaptureRender(static_cast<uint32_t>(seconds * 44100)));
        return testkit::Peak(bass::CaptureTake(), 0);
    }

    // Declared before folder, which is built from its path. Members are destroyed in reverse
    // order, so the working folder is given up before the directory goes.
    testkit::TempDir dir;
    testkit::WorkingFolder folder{dir.Path()};
};

// The checks render 1.25 seconds in all, less than the two seconds of the tone. Silence while
// paused therefore cannot be the tone running out, and enough of it is left to be heard after the
// pause.
TEST_F(VideoSyncSoundTest, APausedItemKeepsItsSyncSoundSilent)
{
    auto* item = Make<hom::HOMItemVideo>("plain", "clip");
    item->Paused = true;
    EXPECT_GT(Heard(0.05), 0.05f) << "the forced first update started it";
    for (int i = 0; i < 3; ++i) {
        item->Tick(0.3f);
        EXPECT_EQ(Heard(0.3), 0.0f) << "tick " << i;
    }
    EXPECT_EQ(item->GetCurrentFrame(), 0);
    item->Paused = false;
    item->Tick(0.3f);
    EXPECT_GT(Heard(0.3), 0.05f) << "playing, it is heard";
}

TEST_F(VideoItemsTest, ASwitchRefusesTriggersWhilePlayingAndIsDoneOncePerPlay)
{
    auto* button = Make<hom::HOMItemVideoSwitch>("plain", "clip");
    EXPECT_EQ(button->GetKindName(), "videoswitch");
    // The source hands out entries that loop, so it is the switch that turned looping off. A
    // looping clip would not do for something that must report its end.
    EXPECT_FALSE(EntryOf(button)->loop);
    button->Tick(1.0f);
    EXPECT_EQ(button->GetCurrentFrame(), 0) << "idle, it stands on its frame";
    EXPECT_TRUE(button->Trigger());
    EXPECT_FALSE(button->Trigger()) << "playing";
    EXPECT_FALSE(button->IsTriggerDone());
    // Twelve seconds outrun the ten-second clip, so it has finished whatever the exact tick of its
    // end.
    for (int i = 0; i < 12; ++i)
        button->Tick(1.0f);
    // Asking uses up the answer: the first call after the clip's end gives true and the next gives
    // false, so a caller that polls acts once for each play.
    EXPECT_TRUE(button->IsTriggerDone());
    EXPECT_FALSE(button->IsTriggerDone());
    EXPECT_TRUE(button->Trigger()) << "idle again";
}

// The source returns null for this file. The item must still raise the animation signal, or
// whatever waits for the video's end would wait for ever, and raise it once only, however many
// ticks follow.
TEST_F(VideoItemsTest, AMissingVideoCountsAsFinishedOnce)
{
    int ends = 0;
    // Subscribed before the item is made, so an end raised during its first update is counted as
    // well. The address of the counter is both the subscriber's key and the value the callback
    // receives.
    hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kAnimationSignal).Subscribe(
        &ends, [](hom::HOMItem*, void* count, void*) { ++*static_cast<int*>(count); }, nullptr);
    auto* item = Make<hom::HOMItemVideo>("plain", "missing");
    EXPECT_TRUE(item->missingVideo);
    for (int i = 0; i < 3; ++i)
        item->Tick(0.1f);
    // The counter is a local variable, so the subscription has to go before the test returns.
    hom::HOMItemRegistry::Get().Event(hom::HOMItemRegistry::kAnimationSignal).Unsubscribe(&ends);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(item->HitTest({0.01f, 0.01f}));
}

TEST_F(VideoItemsTest, SyncToASwitchIsRefusedWithTheMessage)
{
    // The target is in the room before the follower's first update, so the message is about its
    // kind and not about a missing item. The log capture starts afterwards and holds what the
    // follower causes.
    Make<hom::HOMItemVideoSwitch>("lever", "clip");
    testkit::LogCapture log;
    auto* follower = Make<hom::HOMItemVideo>("follower", "clip");
    EXPECT_TRUE(log.Contains("Unabled to sync vfx item 'follower' with item 'lever' !!", util::MSG_BADDATA))
        << log.All();
    EXPECT_NE(follower->entry, nullptr) << "it plays on its own";
}

// The start frame is inside the window and the end frame outside it: 5 to 10 holds on 7 but not on
// 10. A value of -1 leaves that side open, and an end before the start, as in 5 to 3, does not
// close the window.
TEST_F(VideoItemsTest, SyncRowsHoldInTheirFrameWindows)
{
    struct Case {
        int32_t from, to, frame;
        bool active;
    } cases[] = {
        {-1, -1, 0, true}, {-1, 10, 9, true},  {-1, 10, 10, false}, {5, -1, 4, false},
        {5, -1, 50, true}, {5, 10, 7, true},   {5, 10, 10, false},  {5, 3, 99, true},
    };
    for (const Case& c : cases) {
        hom::VideoSyncInfo row;
        row.FrameFrom = c.from;
        row.FrameTo = c.to;
        EXPECT_EQ(hom::VideoItemSync::RowActive(row, c.frame), c.active) << c.from << ".." << c.to << " @" << c.frame;
    }
}

// The double moves its "hand" by 0.1 every ten frames, so two seconds (frame 20) put it at 0.2 and
// a third second (frame 30) at 0.3. Any other name is unknown to it and must come back as missing.
TEST_F(VideoItemsTest, SyncToVideoFollowsTheVideoItemsObject)
{
    auto* video = Make<hom::HOMItemVideo>("plain", "clip");
    hom::HOMItemActionServices& services = hom::HOMItemActionServices::Get();
    hom::VideoObjectSample sample;
    EXPECT_EQ(services.SampleVideoObject(video, "nobody", sample), hom::ItemActionServices::VideoObject::kMissing);
    video->Tick(2.0f);
    ASSERT_EQ(services.SampleVideoObject(video, "hand", sample), hom::ItemActionServices::VideoObject::kFound);
    EXPECT_FLOAT_EQ(sample.screenPos.x, 0.2f);
    video->Tick(1.0f);
    services.SampleVideoObject(video, "hand", sample);
    EXPECT_FLOAT_EQ(sample.screenPos.x, 0.3f) << "it follows the frames";
    EXPECT_FLOAT_EQ(sample.alpha, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(sample.scale, 2.0f);
    // The returned time is the clip's whole length, 100 frames of a tenth of a second, although
    // three seconds have been played. Looping goes off so that the clip can end.
    EXPECT_EQ(services.PlayVideoOnce(video), 10.0f);
    EXPECT_FALSE(EntryOf(video)->loop);
}

// --- Cutscene items and the room-item element ---------------------------------------------

class Cutscene : public ui::ActorCutscene {
public:
    // Records the path and reads nothing, so a cutscene item can be set up without a script and
    // loading cannot fail.
    bool Load(const std::string& file) override
    {
        path = file;
        return true;
    }
    // Adds up just the time that is handed on, which lets a test tell whether the item's tick
    // reached its cutscene.
    void Update(float dt) override { elapsed += dt; }
    void Render(const math::Vec2&, float) override {}
    // Fires a cue by hand, as a playing cutscene would. The owner must have set the handler first;
    // nothing checks it here.
    void Cue(const std::string& action, const std::string& target) { cueHandler(action, target, cueUser); }
    std::string path;
    float elapsed = 0.0f;
};

class Cutscenes : public ui::EffectEntrySource {
public:
    // The caller takes ownership of the new cutscene.
    ui::ActorCutscene* CreateCutscene() override { return new Cutscene; }
};

// A picture that takes every click.
class ClickablePicture : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    // Hits at every point, so the HitTest of an element bound to this picture is true, and false
    // means that no item is bound.
    bool HitTest(const math::Vec2&) override { return true; }
};

class CutsceneItemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        homkit::ReadRows<hom::ItemData>(kItems);
        ui::EffectEntrySource::Install(&cutscenes);
        room.name = "study";
        // Building the factory registers the "roomitem" element kind, which the tests below look
        // up.
        hom::HOMItemFactory::Get();
    }
    void TearDown() override
    {
        for (hom::HOMItem* item : std::vector<hom::HOMItem*>(room.items))
            delete item;
        room.items.clear();
        ui::EffectEntrySource::Install(nullptr);
    }
    ClickablePicture* AddPicture(const char* name)
    {
        auto* item = new ClickablePicture(&room);
        item->Init(name, "", 0, 0, 10, 10, 0, "");
        room.AddItem(item);
        return item;
    }

    Cutscenes cutscenes;
    hom::HOMRoom room;
};

// Of the three half-second ticks only the first counts: the second finds the item hidden, the
// third visible but paused. The total therefore stays at 0.5.
TEST_F(CutsceneItemTest, AHiddenCutsceneItemDoesNotAdvance)
{
    auto* item = new hom::HOMItemCutscene(&room);
    item->Init("plain", "", 0, 0, 10, 10, 0, "dance");
    room.AddItem(item);
    auto* cutscene = static_cast<Cutscene*>(item->cutscene.get());
    EXPECT_EQ(cutscene->path, "cutscenes/dance.lua");
    item->Tick(0.5f);
    item->Visible = false;
    item->Tick(0.5f);
    item->Paused = true;
    item->Visible = true;
    item->Tick(0.5f);
    EXPECT_FLOAT_EQ(cutscene->elapsed, 0.5f);
}

// An empty target means the cutscene item itself. The room's name is matched without regard to
// case, another item's name sends the cue to that item, and an unknown name runs nothing at all.
TEST_F(CutsceneItemTest, CuesReachTheItemTheRoomOrANamedItem)
{
    actionkit::Kit kit;
    hom::HOMActionFactory::Get().RegisterAction("NOTE", &actionkit::Make<actionkit::NoteAction>, true);
    std::vector<std::string> notes;
    actionkit::notes = &notes;
    kit.rows.Add({"wave", "NOTE", "", 0.0f, "wave", "", ""});
    auto* item = new hom::HOMItemCutscene(&room);
    item->Init("plain", "", 0, 0, 10, 10, 0, "dance");
    room.AddItem(item);
    AddPicture("lever");
    auto* cutscene = static_cast<Cutscene*>(item->cutscene.get());
    const struct {
        const char* target;
        std::vector<std::string> heard;
    } cases[] = {
        {"", {"wave@study:plain"}},
        {"STUDY", {"wave@study"}},
        {"lever", {"wave@study:lever"}},
        {"nobody", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        notes.clear();
        cutscene->Cue("wave", c.target);
        // A cue only starts the action list; the note is written when its receiver is ticked. Room
        // and items are all ticked, so a cue that went to the wrong place would show up in the
        // notes.
        room.TickActions(0.0f);
        for (hom::HOMItem* each : room.items)
            each->TickActions(0.0f);
        EXPECT_EQ(notes, c.heard);
    }
    // The list of notes is local to this test, so the action and the pointer to it are withdrawn
    // before it goes.
    hom::HOMActionFactory::Get().RegisterAction("NOTE", nullptr, true);
    actionkit::notes = nullptr;
}

TEST_F(CutsceneItemTest, TheRoomItemElementForgetsItsItemAndRoom)
{
    // Looked up here as "RoomItem" and further down as "roomitem": the kind is found in either
    // spelling.
    ui::CutsceneElementKinds::Create create = ui::CutsceneElementKinds::Get().Find("RoomItem");
    ASSERT_NE(create, nullptr) << "the item factory registers it";
    ClickablePicture* lever = AddPicture("lever");
    // Declared before the element made for it, so the element is destroyed first and never
    // outlives its cutscene.
    Cutscene owner;
    std::unique_ptr<ui::CutsceneElement> element(create(&owner));
    EXPECT_TRUE(element->IsSelfUpdating());
    auto* bound = static_cast<hom::HOMCutsceneItem*>(element.get());
    // No cutscene item owns this cutscene, so the test gives the element its room directly.
    // Targets are looked up there.
    bound->room = &room;
    element->SetTarget("nobody");
    EXPECT_FALSE(element->HitTest({0.0f, 0.0f}));
    // Without an item bound this has to do nothing, not reach through a null pointer.
    element->SetAnimation("ignored");
    element->SetTarget("lever");
    EXPECT_TRUE(element->HitTest({0.0f, 0.0f}));
    element->SetAnimation("lever_down");
    EXPECT_EQ(lever->image, "lever_down");

    // The item leaves: a later cue must not reach it (the address sanitizer
    // sees any use of the deleted item).
    const struct {
        const char* how;
        bool killedFirst;
    } departures[] = {{"killed, taken out by the room, then deleted", true}, {"deleted in the room", false}};
    for (const auto& d : departures) {
        SCOPED_TRACE(d.how);
        // The first pass uses the lever bound above; the second finds it gone and binds a new one
        // of the same name.
        if (!bound->item) {
            lever = AddPicture("lever");
            element->SetTarget("lever");
            ASSERT_EQ(bound->item, lever);
        }
        if (d.killedFirst) {
            lever->Killed = true;
            // Moves the killed item from the room's list to killedItems without deleting it. The
            // element must let go at this point already, before the memory is freed.
            room.CollectRemovedItems(true);
            EXPECT_EQ(bound->item, nullptr) << "forgotten once out of the room";
            // The test deletes the item itself, so the room must not keep a pointer to it.
            room.killedItems.clear();
        } else {
            // Taken off the list by hand, so TearDown does not delete it a second time. Here it is
            // the item's destructor that makes the element forget it.
            std::erase(room.items, lever);
        }
        delete lever;
        EXPECT_EQ(bound->item, nullptr);
        EXPECT_FALSE(element->HitTest({0.0f, 0.0f}));
        element->SetAnimation("lever_up");
        element->SetTarget("nobody");
    }

    // Its room released, it forgets the room too.
    AddPicture("lever");
    element->SetTarget("lever");
    ASSERT_NE(bound->item, nullptr);
    // Sends the release notice by hand; the room itself lives on in the fixture, and so does its
    // lever, which TearDown deletes.
    hom::HOMRoomCache::Get().Event(hom::HOMRoomCache::kReleased).Notify(&room);
    EXPECT_EQ(bound->room, nullptr);
    EXPECT_EQ(bound->item, nullptr);
}

TEST_F(CutsceneItemTest, TheCutsceneItemDeletesItsRoomItemElements)
{
    auto* item = new hom::HOMItemCutscene(&room);
    item->Init("plain", "", 0, 0, 10, 10, 0, "dance");
    room.AddItem(item);
    // The test keeps no ownership of the element: it belongs to the cutscene, and deleting the
    // cutscene item below must delete it too.
    ui::CutsceneElement* element = ui::CutsceneElementKinds::Get().Find("roomitem")(item->cutscene.get());
    EXPECT_EQ(hom::HOMCutsceneItem::OfCutscene(item->cutscene.get()).size(), 1u);
    // Clears the list first, since the item is deleted here and TearDown would otherwise delete it
    // again.
    room.items.clear();
    delete item;
    EXPECT_TRUE(hom::HOMCutsceneItem::OfCutscene(nullptr).empty());
    // The element left the room notifier with its cutscene: notifying is safe.
    hom::HOMRoomCache::Get().Event(hom::HOMRoomCache::kReleased).Notify(&room);
    (void)element;
}

} // namespace
