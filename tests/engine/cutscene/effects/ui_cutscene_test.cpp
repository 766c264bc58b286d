// The interface cutscene under the real UI manager: the native size of its
// keys, frames and sounds as time passes, the values of the tracks, files
// written back, the pictures its elements share in the atlas and give
// back, the turned hit shape, the files it refuses, and a panel playing
// real entries as its intro and exit through the program's entry source.
#include "engine/cutscene/effects/ui_cutscene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/bass_audio.h"
#include "engine/cutscene/effects/ui_cutscene_holder.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/util/log.h"
#include "engine/dd/dd_man.h"
#include "engine/render/atlas_cache.h"
#include "engine/ui/ui_panel.h"
#include "platform/bass/bass.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/sound_fixtures.h"
#include "tests/support/temp_dir.h"

namespace {

using cutscene::UICutscene;
using cutscene::UICutsceneElement;

// A panel with a frame whose badge sticks out above and to the right of it:
// the frame covers (0.2, 0.1)-(0.6, 0.6), with its badge (0.2, 0.05)-(0.65, 0.6).
constexpr const char* kPanel = R"lua(Panel = { Name = "Box", Type = "Panel", Pos = { 0, 0 }, Size = { 1, 1 },
    Children = {
        { Name = "Frame", Pos = { 0.2, 0.1 }, Size = { 0.4, 0.5 }, MouseOff = "frame.png",
          Children = { { Name = "Badge", Pos = { 0.35, -0.05 }, Size = { 0.1, 0.1 }, MouseOff = "frame.png" } } },
    } })lua";

// Runs cutscenes end to end: a test puts Lua text for a panel and a cutscene into `files`, loads
// the cutscene through `set`, then ticks it and reads the fields of its elements. `files`, `gfx`
// and `manager` come from the base fixture, so the panel behind a cutscene belongs to a real
// manager. The pointers a test holds lead into entries kept by `set`, so they must not be used
// after the set is cleared. The atlas, the audio, the debug drawing and the effect source are
// shared by the whole program, which is why tests compare counts with a value taken earlier or put
// the state back at the end.
class UICutsceneTest : public uitest::ManagerTest {
protected:
    UICutsceneTest()
    {
        AddPicture("frame.png", 8, 8);
        files.Put("ui/box.ui", kPanel);
    }
    ~UICutsceneTest() override
    {
        // The entries hold pictures and widgets of the manager's panel, so they go first. Left to
        // the member's own destructor, they would outlive Reset(), because members are destroyed
        // after this body has run.
        set.Clear(false);
        Reset();
    }

    // A cutscene of the box panel with the elements given.
    UICutscene* Load(const std::string& name, const std::string& elements, int native_w = 1000, int native_h = 500)
    {
        // The name does double duty: it becomes the path cutscenes/<name>.lua here and the key for
        // Acquire below. The elements are pasted in as raw Lua, so a caller passes the inside of
        // the Elements table without its outer braces.
        files.Put("cutscenes/" + name + ".lua",
                  "UICutscene = { Settings = { UIFile = \"ui/box.ui\", NativeWidth = " + std::to_string(native_w) +
                      ", NativeHeight = " + std::to_string(native_h) + " }, Elements = { " + elements + " } }");
        // The cast is unchecked and holds because the kind "uianim" makes a UICutscene. A null
        // result stays null through it, so callers test the pointer before using it.
        return static_cast<UICutscene*>(set.Acquire("uianim", name));
    }
    static UICutsceneElement& Element(UICutscene& cutscene, size_t index)
    {
        // at() throws on a bad index instead of reading past the list. The reference is to the
        // element itself, not to its slot, so it stays good when other elements are removed and
        // the list closes up.
        return *cutscene.Elements().at(index);
    }

    // A set of the fixture's own over the program's factory. The panel test at the end goes
    // through the program-wide set instead and has to clear that one separately.
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};
};

// A key is a share of the file's native screen, and loading turns it into a share of the real one
// by native / actual size. On a 1024 wide screen 0.5 * 1366 = 683 pixels becomes 683 / 1024 =
// 0.667, and the width 0.3 becomes 0.4002. Both screens are 768 high like the native one, so y
// keeps its value.
TEST_F(UICutsceneTest, Vec2KeysAreScaledFromTheFilesNativeScreen)
{
    const std::string element = R"({ Name = "a", Widget = "Frame", Timeline = {
        { Name = "Pos", Values = { { Frame = 0, Value = { 0.5, 0.25 } } } },
        { Name = "Size", Values = { { Frame = 0, Value = { 0.3, 0.2 } } } } } })";
    const struct {
        uint32_t width, height;
        float xFactor;
    } screens[] = {{1366, 768, 1.0f}, {1024, 768, 1366.0f / 1024.0f}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.width);
        // The screen is sized before the load, since the positions are checked straight after it
        // without a tick in between.
        ASSERT_TRUE(gfx.SetSize(screen.width, screen.height));
        UICutscene* anim = Load("native", element, 1366, 768);
        ASSERT_NE(anim, nullptr);
        EXPECT_EQ(anim->nativeWidth, 1366);
        ASSERT_EQ(anim->Elements().size(), 1u);
        const UICutsceneElement& a = Element(*anim, 0);
        EXPECT_NEAR(a.position.x, 0.5f * screen.xFactor, 1e-5f);
        EXPECT_NEAR(a.position.y, 0.25f, 1e-5f);
        EXPECT_NEAR(a.size.x, 0.3f * screen.xFactor, 1e-5f);
        EXPECT_NEAR(a.size.y, 0.2f, 1e-5f);
        // Drops the entry so that the next pass loads the same name afresh under the other screen
        // size.
        set.Clear(false);
    }
}

// Follows one keyed element from load through ticks, a jump in time and a rewind, beside one
// without keys. The steps build on each other: time left over by one tick counts towards the next,
// so changing a tick length changes the frames expected after it.
TEST_F(UICutsceneTest, TracksSetPlaceSizeTurnAndColourAtTheFrame)
{
    UICutscene* anim = Load("tracks", R"(
        { Name = "plain", Widget = "Frame" },
        { Name = "keyed", Widget = "Frame", Additive = true, Timeline = {
            { Name = "Pos", Values = { { Frame = 0, Value = { 0.1, 0.2 } }, { Frame = 10, Value = { 0.6, 0.2 } } } },
            { Name = "Rotation", Values = { { Frame = 0, Value = 30 } } },
            { Name = "Color", Values = { { Frame = 0, Value = { 1, 0, 0, 0.5 } } } } } })");
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->Elements().size(), 2u);
    // The Pos track ends on frame 10 while Rotation and Color end on frame 0, so the longest track
    // decides.
    EXPECT_EQ(anim->frameCount, 10) << "the last key frame of every element";
    EXPECT_TRUE(anim->paused) << "loaded paused";

    // Without keys: on the picture's centre with its size, white, not turned.
    const UICutsceneElement& plain = Element(*anim, 0);
    // The frame starts at (0.2, 0.1) and measures (0.4, 0.5), so its centre is (0.2 + 0.2, 0.1 +
    // 0.25) = (0.4, 0.35). A position is thus a centre, not a top left corner.
    EXPECT_NEAR(plain.position.x, 0.4f, 1e-5f);
    EXPECT_NEAR(plain.position.y, 0.35f, 1e-5f);
    EXPECT_NEAR(plain.size.x, 0.4f, 1e-5f);
    EXPECT_NEAR(plain.size.y, 0.5f, 1e-5f);
    EXPECT_EQ(plain.colour, 0xFFFFFFFFu);

    const UICutsceneElement& keyed = Element(*anim, 1);
    EXPECT_TRUE(keyed.additive);
    EXPECT_NEAR(keyed.position.x, 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(keyed.rotation, 30.0f);
    // The colour is packed as alpha, red, green, blue. An alpha of 0.5 * 255 = 127.5 is cut to
    // 127, which is 0x7F and not 0x80.
    EXPECT_EQ(keyed.colour, 0x7FFF0000u) << "white with (1, 0, 0, 0.5) is half-transparent red";

    // Paused, time stands still; started, whole frames are applied.
    anim->Tick(0.5f, false);
    EXPECT_EQ(keyed.currentFrame, 0);
    anim->Start();
    // At 30 frames a second 0.05 s is one and a half frames: one is applied and the remaining
    // 0.0167 s waits in the accumulator.
    anim->Tick(0.05f, false);
    EXPECT_EQ(keyed.currentFrame, 1);
    EXPECT_NEAR(keyed.frameAccumulator, 0.05f - 1.0f / 30.0f, 1e-5f);
    // The place belongs to the whole frame 1: 0.1 + 0.5 * 1 / 10 = 0.15. Had the half frame been
    // blended in, it would be 0.175, far outside the tolerance.
    EXPECT_NEAR(keyed.position.x, 0.15f, 2e-3f) << "a tenth of the way";
    // With the 0.0167 s kept from before this makes 1.0167 s, or 30.5 frames, so 30 are added to
    // frame 1. The element runs on past its last key at frame 10 and holds that key's value.
    anim->Tick(1.0f, false);
    EXPECT_EQ(keyed.currentFrame, 31);
    EXPECT_NEAR(keyed.position.x, 0.6f, 1e-5f);
    EXPECT_GE(anim->GetCurrentFrame(), anim->frameCount);

    // The extra millisecond puts the time clearly inside frame 5, so rounding in 5 / 30 cannot
    // land it on frame 4. The jump drops that remainder, unlike a tick, which keeps it.
    anim->SetTime(5.0f / 30.0f + 0.001f);
    EXPECT_EQ(keyed.currentFrame, 5);
    EXPECT_FLOAT_EQ(keyed.frameAccumulator, 0.0f);
    anim->Rewind();
    EXPECT_EQ(keyed.currentFrame, 0);
    EXPECT_FLOAT_EQ(anim->time, 0.0f);

    // A step of any size is a bounded amount of work.
    anim->Tick(1e9f, false);
    EXPECT_EQ(keyed.currentFrame, cutscene::TimelineAbstractBase::kMaxFrame);
    // A NaN step must leave the frame where it was. Converting NaN to an integer is undefined in
    // C++, so it may not reach the frame count.
    anim->Tick(std::nanf(""), false);
    EXPECT_EQ(keyed.currentFrame, cutscene::TimelineAbstractBase::kMaxFrame);
}

// Plays a short tone from a key and listens to the rendered output after each tick, so it proves
// both that the sound starts on its frame and that later frames do not start it again.
TEST_F(UICutsceneTest, ASoundKeyPlaysOnceWhenItsFrameIsReached)
{
    // Switched on before the audio is initialised, so that what is played can be rendered on
    // request and read back as samples. It is a program-wide setting, hence the switch back at the
    // end.
    bass::SetCaptureDefault(true);
    testkit::TempDir dir;
    // The sound key names its file as plain "chime", which is found because the temporary folder
    // is made the working one. Declared after `dir`, this object is destroyed before the folder it
    // refers to.
    testkit::WorkingFolder folder(dir.Path());
    testkit::Tone tone;
    // Half as long as the stretch rendered after each tick, so a tone begun in one tick has died
    // away before the next one is measured.
    tone.seconds = 0.05;
    ASSERT_TRUE(dir.WriteFile("chime", testkit::SineWav(tone)));
    audio::BassAudio& audio = audio::BassAudio::Get();
    audio.Init("", false);
    ASSERT_TRUE(audio.IsEnabled());

    // The Pos keys keep the cutscene running to frame 10, well past the sound key on frame 1, so
    // there are later frames in which a repeat could be heard.
    UICutscene* anim = Load("sound", R"({ Name = "s", Widget = "Frame", Timeline = {
        { Name = "Sound", Values = { { Frame = 1, Value = "chime" } } },
        { Name = "Pos", Values = { { Frame = 0, Value = { 0.5, 0.5 } }, { Frame = 10, Value = { 0.5, 0.6 } } } } } })");
    ASSERT_NE(anim, nullptr);
    anim->Start();
    // Each tick, then what was heard since the last one.
    const struct {
        float dt;
        int32_t frame;
        // The running times 0.02, 0.05, 0.11 and 0.15 s are 0.6, 1.5, 3.3 and 4.5 frames, which
        // gives the frames 0, 1, 3 and 4. The third tick covers two frames at once.
        bool heard;
    } ticks[] = {{0.02f, 0, false}, {0.03f, 1, true}, {0.06f, 3, false}, {0.04f, 4, false}};
    for (const auto& tick : ticks) {
        SCOPED_TRACE(tick.frame);
        anim->Tick(tick.dt, false);
        EXPECT_EQ(Element(*anim, 0).currentFrame, tick.frame);
        // A tenth of a second at 44100 samples a second. Rendering has to come before the take,
        // which collects what was rendered.
        EXPECT_TRUE(bass::CaptureRender(44100 / 10));
        const std::vector<float> heard = bass::CaptureTake();
        if (tick.heard)
            EXPECT_GT(testkit::Peak(heard, 0), 0.05f);
        else
            EXPECT_EQ(testkit::Peak(heard, 0), 0.0f);
    }
    // The entry with the sound goes first, then the audio, then the capture setting, undoing the
    // setup in reverse order.
    set.Clear(false);
    audio.Shutdown();
    bass::SetCaptureDefault(false);
}

// Saves a cutscene whose elements have no tracks and loads the result under another name, so the
// second load has to find the same place and size in the written keys.
TEST_F(UICutsceneTest, AnElementWithoutPosKeysIsWrittenOnThePicturesCentre)
{
    UICutscene* anim = Load("write", R"({ Name = "all", Widget = "Frame", WithChildren = true },
                                        { Name = "none" })");
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->Elements().size(), 2u);
    // With children the picture is the box around the frame and its badge: x runs from 0.2 to 0.65
    // and y from 0.05 to 0.6. That gives the centre (0.425, 0.325) and the size (0.45, 0.55).
    const UICutsceneElement& all = Element(*anim, 0);
    EXPECT_NEAR(all.position.x, 0.425f, 1e-5f) << "the centre of the frame with its badge";
    EXPECT_NEAR(all.position.y, 0.325f, 1e-5f);
    EXPECT_NEAR(all.size.x, 0.45f, 1e-5f);
    EXPECT_EQ(Element(*anim, 1).atlasEntry, nullptr) << "no widget name, no picture";
    EXPECT_EQ(Element(*anim, 1).widget, nullptr);

    testkit::TempDir out;
    ASSERT_TRUE(anim->Save(out.Join("write.lua")));
    const std::string text = out.ReadFile("write.lua");
    EXPECT_NE(text.find("UIFile = \"ui/box.ui\""), std::string::npos) << text;
    EXPECT_NE(text.find("NativeWidth = 1000"), std::string::npos) << text;
    // The saved text goes back in as a new script. A new name is used, so the entry that wrote it,
    // which is still in the set, cannot be handed out in its place.
    files.Put("cutscenes/again.lua", text);
    UICutscene* again = static_cast<UICutscene*>(set.Acquire("uianim", "again"));
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(again->Elements().size(), 2u) << text;
    const UICutsceneElement& read = Element(*again, 0);
    EXPECT_EQ(read.name, "all");
    EXPECT_EQ(read.widgetName, "Frame");
    EXPECT_TRUE(read.withChildren);
    // The first file had neither track. Saving gave each of them one key holding the centre and
    // size taken from the picture.
    EXPECT_EQ(read.timeline.FindTimeline("Pos")->GetKeyCount(), 1);
    EXPECT_EQ(read.timeline.FindTimeline("Size")->GetKeyCount(), 1);
    EXPECT_NEAR(read.position.x, 0.425f, 1e-5f);
    EXPECT_NEAR(read.position.y, 0.325f, 1e-5f);
    EXPECT_NEAR(read.size.x, 0.45f, 1e-5f);
    EXPECT_NEAR(read.size.y, 0.55f, 1e-5f);
}

// Walks the whole life of a shared picture: taken by two elements, kept while one is left, given
// back by stop and unload, taken again by reset, and dropped when the panel dies.
TEST_F(UICutsceneTest, ElementsOfOneWidgetShareOneAtlasEntryUntilTheLastGivesItBack)
{
    AtlasCache& atlas = AtlasCache::Get();
    // The atlas is shared by the program and may already hold entries, so later counts are
    // compared with this one.
    const uint32_t before = atlas.EntryCount();
    UICutscene* anim = Load("share", R"({ Name = "a", Widget = "Frame" }, { Name = "b", Widget = "frame" },
                                        { Name = "c", Widget = "Nowhere" },
                                        { Name = "d", Widget = "Frame", WithChildren = true })");
    ASSERT_NE(anim, nullptr);
    UICutsceneElement& a = Element(*anim, 0);
    UICutsceneElement& b = Element(*anim, 1);
    ASSERT_NE(a.atlasEntry, nullptr);
    EXPECT_EQ(a.atlasEntry, b.atlasEntry);
    // Elements a and b count here although one names "Frame" and the other "frame": widget names
    // match in any case. Element d asked for the children too and has an entry of its own.
    EXPECT_EQ(a.atlasEntry->refCount, 2u);
    EXPECT_EQ(a.atlasEntry->name, "FrameBox") << "the widget's name, then the panel's";
    EXPECT_EQ(a.widget, anim->GetHolder()->panel->FindChild("Frame"));
    EXPECT_EQ(Element(*anim, 2).atlasEntry, nullptr) << "a widget the panel does not hold";
    UICutsceneElement& d = Element(*anim, 3);
    ASSERT_NE(d.atlasEntry, nullptr);
    EXPECT_NE(d.atlasEntry, a.atlasEntry) << "a picture with children is another picture";
    // Four elements make two pictures: the frame alone for a and b, and the frame with its
    // children for d. The unknown widget of c adds none.
    EXPECT_EQ(atlas.EntryCount(), before + 2);
    // From here `d` refers to a removed element and must not be touched; the same goes for `a`
    // after its removal. `b` stays valid.
    anim->RemoveElement(&d);

    anim->RemoveElement(&a);
    EXPECT_EQ(atlas.EntryCount(), before + 1) << "the other element keeps the picture";
    EXPECT_EQ(b.atlasEntry->refCount, 1u);

    // Given back when stopped, taken again when reset, and after an unload
    // the panel is taken again too.
    anim->Stop();
    EXPECT_EQ(b.atlasEntry, nullptr);
    EXPECT_EQ(atlas.EntryCount(), before);
    anim->ResetState();
    ASSERT_NE(b.atlasEntry, nullptr);
    anim->Unload();
    EXPECT_EQ(anim->GetHolder(), nullptr);
    EXPECT_EQ(atlas.EntryCount(), before);
    anim->ResetState();
    ASSERT_NE(anim->GetHolder(), nullptr);
    EXPECT_NE(b.atlasEntry, nullptr);

    // The panel destroyed: no picture keeps pointing at its widgets.
    manager.ClearAll();
    EXPECT_EQ(anim->GetHolder()->panel, nullptr);
    EXPECT_EQ(b.atlasEntry, nullptr);
    EXPECT_EQ(b.widget, nullptr);
    EXPECT_EQ(atlas.EntryCount(), before);
    // No result is checked here: the cutscene has to survive a tick and a drawing with neither
    // panel nor pictures.
    anim->Tick(0.1f, true);
    anim->Render(math::Vec2(0.0f, 0.0f), 1.0f);
}

// Checks the hit shape in screen units against the corners that RenderDebug computes. Hits depend
// on that call, so a caller that never draws the debug outline finds no element under a point.
TEST_F(UICutsceneTest, TheTurnedCornersHitOnTheirEdgesAndNotBeyond)
{
    UICutscene* anim = Load("hit", R"({ Name = "turned", Widget = "Frame", Timeline = {
        { Name = "Rotation", Values = { { Frame = 0, Value = 30 } } } } })");
    ASSERT_NE(anim, nullptr);
    UICutsceneElement& turned = Element(*anim, 0);
    EXPECT_EQ(anim->FindElementAt(math::Vec2(0.4f, 0.35f)), nullptr) << "no corners before the first debug drawing";
    const math::Vec2 at(0.1f, 0.05f);
    dd::DdMan& dd = dd::DdMan::Instance();
    const int32_t lines = dd.QueuedCount(dd::DdMan::kLine);
    anim->RenderDebug(at, 2.0f);
    EXPECT_EQ(dd.QueuedCount(dd::DdMan::kLine), lines + 4) << "the turned outline";
    // The same mapping as the drawing uses: (position - at) * scale. The element's centre (0.4,
    // 0.35) lands on ((0.4 - 0.1) * 2, (0.35 - 0.05) * 2) = (0.6, 0.6).
    const math::Vec2 centre = (turned.position - at) * 2.0f;
    EXPECT_TRUE(turned.HitTest(centre));
    EXPECT_EQ(anim->FindElementAt(centre), &turned);
    EXPECT_EQ(anim->FindElementByName("TURNED"), &turned);
    for (int i = 0; i < 4; ++i) {
        const math::Vec2& corner = turned.corners[i];
        // The remainder closes the outline: after corner 3 comes corner 0.
        const math::Vec2& next = turned.corners[(i + 1) % 4];
        EXPECT_TRUE(turned.HitTest(corner)) << "corner " << i;
        // The middle of each edge, nudged in and out across it.
        const math::Vec2 middle = (corner + next) * 0.5f;
        // A thousandth of the way from the centre to the edge, which is small enough to catch a
        // shape that is slightly too large or too small, yet larger than float rounding.
        const math::Vec2 outward = (middle - centre) * 0.001f;
        EXPECT_TRUE(turned.HitTest(middle - outward)) << "edge " << i;
        EXPECT_FALSE(turned.HitTest(middle + outward)) << "edge " << i;
        EXPECT_FALSE(turned.HitTest(corner + (corner - centre) * 0.001f)) << "corner " << i;
    }
    // Turned by 30 degrees: the corners are no longer level with each other.
    EXPECT_GT(std::fabs(turned.corners[0].y - turned.corners[1].y), 0.1f);
    dd::DdMan::Instance().Render2D(); // nothing left queued
}

TEST_F(UICutsceneTest, KeyedPositionsOfAnchoredWidgetsFollowTheLayout)
{
    // "Corner" is snapped to the right edge: laid out 0.7 right of where its
    // offset puts it. Its child moves with it; "Frame" is not anchored.
    files.Put("ui/box.ui", R"lua(Panel = { Name = "Box", Type = "Panel", Pos = { 0, 0 }, Size = { 1, 1 },
        Children = {
            { Name = "Frame", Pos = { 0.2, 0.1 }, Size = { 0.4, 0.5 } },
            { Name = "Corner", Pos = { 0.1, 0.1 }, Size = { 0.2, 0.2 }, SnapToHorz = "right",
              Children = { { Name = "Pin", Pos = { 0.05, 0.05 }, Size = { 0.05, 0.05 } } } },
        } })lua");
    const std::string keyed = R"(Timeline = { { Name = "Pos", Values = { { Frame = 0, Value = { 0.2, 0.2 } } } } })";
    UICutscene* anim = Load("anchored", "{ Widget = \"Corner\", " + keyed + " }, { Widget = \"Pin\", " + keyed +
                                            " }, { Widget = \"Frame\", " + keyed + " }, { Widget = \"Corner\" }");
    // Corner is 0.2 wide and snapped to the right of a panel of width 1, so it starts at 0.8
    // instead of at its offset 0.1. That is a shift of 0.7, and the key 0.2 becomes 0.9. The
    // fourth element has no Pos key: its picture's centre, 0.8 + 0.1 = 0.9, already contains the
    // layout, so its shift must stay 0 or it would be counted twice.
    ASSERT_NE(anim, nullptr);
    ASSERT_EQ(anim->Elements().size(), 4u);
    const struct {
        float offsetX, x;
    } expected[] = {{0.7f, 0.9f}, {0.7f, 0.9f}, {0.0f, 0.2f}, {0.0f, 0.9f}};
    for (size_t i = 0; i < 4; ++i) {
        const UICutsceneElement& element = Element(*anim, i);
        ASSERT_NE(element.widget, nullptr) << i;
        EXPECT_NEAR(element.anchorOffset.x, expected[i].offsetX, 1e-5f) << i;
        EXPECT_NEAR(element.position.x, expected[i].x, 1e-5f) << i << " (the last on its picture's centre)";
        EXPECT_NEAR(element.anchorOffset.y, 0.0f, 1e-5f) << i;
    }
    anim->Start();
    // Six frames pass. If each applied frame added the shift to the previous place, x would have
    // run far beyond 0.9.
    anim->Tick(0.2f, false);
    EXPECT_NEAR(Element(*anim, 0).position.x, 0.9f, 1e-5f) << "added once, not once a frame";
    EXPECT_NEAR(Element(*anim, 3).position.x, 0.9f, 1e-5f);
}

// The names "a" and "A" differ in case alone, to show which element a search or a reordering picks
// when two could match.
TEST_F(UICutsceneTest, TheEditorsListOperationsFindOrderAndRemoveElements)
{
    UICutscene* anim = Load("list", R"({ Name = "a" }, { Name = "b" }, { Name = "A" }, { Name = "c" })");
    ASSERT_NE(anim, nullptr);
    const auto names = [&] {
        std::string out;
        for (const auto& element : anim->Elements())
            out += element->name;
        return out;
    };
    ASSERT_EQ(names(), "abAc");
    UICutsceneElement* c = anim->FindElementByName("C");
    ASSERT_NE(c, nullptr);
    // The track is recognised by its address, so the caller must pass the element's own timeline
    // and not a copy.
    EXPECT_EQ(anim->FindElementByTimeline(&c->timeline), c);
    EXPECT_EQ(anim->FindElementByName("d"), nullptr);
    // Five names give three elements: c moves to the front, "missing" finds nothing, the repeated
    // "a" adds no duplicate, and b is dropped because it is not listed.
    anim->OrderElements({"c", "a", "missing", "a", "A"});
    EXPECT_EQ(names(), "caA") << "each name keeps its first element once; the unnamed ones go";
    anim->RemoveElement(anim->FindElementByName("c"));
    EXPECT_EQ(names(), "aA");
}

// Keys an element could not use: each is one bad-data line naming the
// file, the element and track, the key and the value; a zero or frame 0
// stands in for it.
TEST_F(UICutsceneTest, AKeyValueOrFrameThatIsNoNumberIsNamedOnceAndReplaced)
{
    testkit::LogCapture log;
    struct Case {
        const char* what;
        std::string key;
        std::string line;
    };
    // In Lua 0/0 is NaN and 1/0 is infinity, so a script can produce these values without a parse
    // error. The first two cases name the key by its frame; in the third the frame itself is bad,
    // so the key is named by its place in the list, counted from 1.
    const Case cases[] = {
        {"a size of NaN and minus infinity", "Name = 'Size', Type = 1, Values = { { Frame = 4, Value = { 0/0, -1/0 } } }",
         "cutscenes/odd.lua row Elements a Size: Frame 4 = nan, -inf is out of range, 0 is used"},
        {"a turn of infinity", "Name = 'Rotation', Type = 0, Values = { { Frame = 2, Value = 1/0 } }",
         "cutscenes/odd.lua row Elements a Rotation: Frame 2 = inf is out of range, 0 is used"},
        {"a key on frame NaN", "Name = 'Rotation', Type = 0, Values = { { Frame = 0/0, Value = 10 } }",
         "cutscenes/odd.lua row Timeline Rotation key 1: Frame = nan is out of range, 0 is used"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        // All cases use the name "odd", so the previous entry has to go before the new text can be
        // loaded under it.
        set.Clear(false);
        UICutscene* anim = Load("odd", "{ Name = 'a', Widget = 'Frame', Timeline = { { " + c.key + " } } }");
        ASSERT_NE(anim, nullptr);
        ASSERT_EQ(anim->Elements().size(), 1u);
        EXPECT_EQ(log.Count(c.line, util::MSG_BADDATA), 1) << log.All();
        EXPECT_EQ(log.Count("", util::MSG_BADDATA), 1) << log.All();
        UICutsceneElement& element = Element(*anim, 0);
        // These frames lie before, on and after the keys of the cases, since a bad value in one
        // key could also spread to the frames interpolated from it.
        for (int32_t frame : {0, 2, 4, 8}) {
            element.ApplyFrame(frame);
            EXPECT_TRUE(std::isfinite(element.size.x) && std::isfinite(element.size.y) &&
                        std::isfinite(element.rotation))
                << frame;
        }
    }
}

// Refusal never shows as a null entry in these cases: the load returns a usable cutscene with no
// elements, or with the bad numbers bounded, and the reason goes to the log.
TEST_F(UICutsceneTest, FilesItCannotPlayAreRefusedWithALogLine)
{
    testkit::LogCapture log;
    files.Put("cutscenes/other.lua", "Other = {}");
    UICutscene* other = static_cast<UICutscene*>(set.Acquire("uianim", "other"));
    ASSERT_NE(other, nullptr);
    EXPECT_TRUE(other->Elements().empty());
    EXPECT_EQ(other->frameCount, 0) << "over at once";
    EXPECT_TRUE(log.Contains("No UICutscene table found", util::MSG_BADDATA)) << log.All();

    // The switch covers this one load and is put back before the checks, because the load that
    // follows needs render targets again.
    gfx.renderTargetsDisabled = true;
    UICutscene* flat = Load("flat", R"({ Name = "a", Widget = "Frame" })");
    gfx.renderTargetsDisabled = false;
    ASSERT_NE(flat, nullptr);
    EXPECT_TRUE(flat->Elements().empty());
    EXPECT_EQ(flat->GetHolder(), nullptr);
    EXPECT_TRUE(log.Contains("This device doesn't support render-targets. UIAnim disabled", util::MSG_ERROR))
        << log.All();

    std::string many;
    // Empty tables still count as elements, so four more than the limit is enough to see the list
    // cut.
    for (int i = 0; i < UICutscene::kMaxElements + 4; ++i)
        many += "{},";
    // Native sizes of -3 and 0 are impossible screens; both have to come out as at least 1.
    UICutscene* crowded = Load("crowded", many, -3, 0);
    ASSERT_NE(crowded, nullptr);
    EXPECT_EQ(crowded->Elements().size(), static_cast<size_t>(UICutscene::kMaxElements));
    EXPECT_TRUE(log.Contains("cutscenes/crowded.lua row UICutscene: Elements")) << log.All();
    EXPECT_TRUE(log.Contains("cutscenes/crowded.lua row Settings: NativeWidth")) << log.All();
    EXPECT_GE(crowded->nativeWidth, 1);
    EXPECT_GE(crowded->nativeHeight, 1);
}

// Drives the whole chain: the panel names its effects in its file, Show and Hide start them
// through the installed source, and the manager's ticks carry them to their end.
TEST_F(UICutsceneTest, APanelFliesInAndOutWithRealEntries)
{
    ui::EffectEntrySource::Install(&cutscene::VFXEntrySource::Get());
    const std::string fly = R"({ Name = "fly", Widget = "Frame", WithChildren = true, Timeline = {
        { Name = "Pos", Values = { { Frame = 0, Value = { 0.4, -0.5 } }, { Frame = 6, Value = { 0.4, 0.35 } } } } } })";
    const std::string file = "UICutscene = { Settings = { UIFile = \"ui/box.ui\" }, Elements = { " + fly + " } }";
    files.Put("cutscenes/box_in.lua", file);
    files.Put("cutscenes/box_out.lua", file);
    // Inserts the two effect names in front of the first "Type" in the text, which is the panel's
    // own and not one of a child.
    files.Put("ui/box.ui", std::string(kPanel).replace(std::string(kPanel).find("Type"), 4,
                                                       "IntroAnim = \"box_in\", ExitAnim = \"box_out\", Type"));
    auto* panel = static_cast<ui::UIPanelWidget*>(manager.LoadPanel("ui/box.ui"));
    ASSERT_NE(panel, nullptr);
    // Starts hidden, so that Show has something to do.
    panel->SetVisible(false);

    struct Step {
        void (ui::UIWidget::*start)();
        bool visibleAfter;
    };
    // The order matters: the exit needs the panel that the intro left visible. The member pointers
    // let one body check both.
    for (const Step& step : {Step{&ui::UIWidget::Show, true}, Step{&ui::UIWidget::Hide, false}}) {
        SCOPED_TRACE(step.visibleAfter ? "intro" : "exit");
        (panel->*step.start)();
        ASSERT_NE(panel->anim, nullptr);
        // Holds for the exit as well: the panel stays visible while it flies out and is hidden
        // when the effect is over.
        EXPECT_TRUE(panel->IsVisible());
        EXPECT_EQ(panel->anim->FrameCount(), 6);
        int ticks = 0;
        // The limit of 100 turns an effect that never ends into a failed check instead of a hang.
        while (panel->anim && ticks < 100) {
            manager.Tick(1.0f / 30.0f);
            manager.Render(math::Vec2(0.0f, 0.0f), 1.0f);
            ++ticks;
        }
        EXPECT_EQ(panel->anim, nullptr) << "the effect ends";
        // The last key is on frame 6 and a tick is one frame, so about six ticks are due. The
        // range leaves room for rounding in the summed time and for the tick that notices the end.
        EXPECT_GE(ticks, 5);
        EXPECT_LE(ticks, 8);
        EXPECT_EQ(panel->IsVisible(), step.visibleAfter);
    }
    // The entries came through the program's source and not from the fixture's `set`, so the
    // program-wide set is emptied here before the source is taken out. Later tests would otherwise
    // find both still in place.
    cutscene::VFXEntryCacheSet::Get().Clear(false);
    ui::EffectEntrySource::Install(nullptr);
}

} // namespace
