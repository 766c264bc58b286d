// Cutscene timelines: key tracks of every kind and their values at a frame,
// key edits, reading and writing track tables with Vec2 keys scaled for
// the file's native size, the typed accessors, cloning, and the editor
// view's key boxes, picking, dragging and nearest-key search.
#include "engine/cutscene/cutscene_timeline.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "platform/luaplus/lua_state.h"
#include "tests/support/fixed_font.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using cutscene::CutsceneTimeline;
using cutscene::TimelineAbstractBase;
using cutscene::TimelineFile;
using cutscene::TimelineFloatKey;
using cutscene::TimelineKeyDrag;
using cutscene::TimelineStringKey;
using cutscene::TimelineVec2Key;
using cutscene::TimelineVec4Key;
using cutscene::TimelineView;
using math::Vec2;
using math::Vec4;

// Passes -1 for both bounds, which leaves the range open. The frames come latest first whatever
// order the keys were set in, so expected lists in these tests are written in descending order.
template <typename Track> std::vector<int32_t> Frames(Track& track)
{
    std::vector<int32_t> frames;
    track.GetKeyFrames(-1, -1, frames);
    return frames;
}

// A float track with keys of value 1 on the frames, in that order.
std::unique_ptr<TimelineFloatKey> FloatTrack(const std::vector<int32_t>& frames)
{
    auto track = std::make_unique<TimelineFloatKey>();
    for (int32_t frame : frames)
        track->SetKey(frame, 1.0f);
    return track;
}

// --- Key tracks --------------------------------------------------------------------------------

TEST(TimelineKeyTest, SetKeyReplacesTheValueOfAnOccupiedFrame)
{
    // A frame holds at most one key: setting it again overwrites the value and leaves the count at
    // one.
    TimelineVec4Key track;
    EXPECT_TRUE(track.SetKey(4, Vec4(1, 2, 3, 4)));
    EXPECT_TRUE(track.SetKey(4, Vec4(5, 6, 7, 8)));
    ASSERT_EQ(track.GetKeyCount(), 1);
    EXPECT_FLOAT_EQ(track.GetValue(4).w, 8.0f);
    EXPECT_TRUE(track.HasKeyAt(4));
    EXPECT_FALSE(track.HasKeyAt(5));
}

TEST(TimelineKeyTest, MoveKeyRefusesAnOccupiedOrTheSameFrame)
{
    // The second key is there to block the move, and the value 0.5 marks the key of frame 5, so
    // that a refused move can be seen to have changed neither frames nor values.
    auto track = FloatTrack({5, 10});
    track->SetKey(5, 0.5f);
    EXPECT_FALSE(track->MoveKey(5, 10));
    EXPECT_FALSE(track->MoveKey(5, 5));
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{10, 5}));
    // Keys() gives storage order, where frame 5 comes first, unlike the descending list of Frames.
    EXPECT_FLOAT_EQ(track->Keys()[0].value, 0.5f);
    EXPECT_TRUE(track->MoveKey(5, 7));
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{10, 7}));
    EXPECT_TRUE(track->MoveKey(3, 4)) << "a frame without a key moves nothing, and says so";
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{10, 7}));
}

TEST(TimelineKeyTest, ShiftKeysMovesTheLatestFirstAndSkipsOccupiedFrames)
{
    struct Case {
        std::vector<int32_t> keys;
        int32_t delta;
        std::vector<int32_t> after; // descending
    };
    // Shifting 0, 1, 2 by -1 changes nothing: 2 finds 1 taken, 1 finds 0 taken, and 0 cannot go
    // below zero. Shifting 0, 5, 10 by -3 moves 10 to 7 and 5 to 2, while 0 stays.
    const Case cases[] = {
        {{0, 1, 2}, 3, {5, 4, 3}},
        {{0, 1, 2}, -1, {2, 1, 0}},
        {{0, 5, 10}, -3, {7, 2, 0}},
    };
    for (const Case& c : cases) {
        auto track = FloatTrack(c.keys);
        track->ShiftKeys(c.delta);
        EXPECT_EQ(Frames(*track), c.after) << "shift " << c.delta;
    }
}

TEST(TimelineKeyTest, RemovingKeys)
{
    // Set out of order on purpose. Removal by index works on storage order, which is still 3, 1, 2
    // here, so the last key is that of frame 2 and not the latest frame.
    auto track = FloatTrack({3, 1, 2});
    track->RemoveKeyAt(0);
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{3, 1})) << "index 0 takes the last key";
    track->SetKey(9, 1.0f); // storage 1, 3, 9 after the sort
    track->RemoveKeyAt(1);
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{9, 1}));
    // An index past the end also takes the last key, here frame 9.
    track->RemoveKeyAt(7);
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{1}));
    // By frame, not by index. It empties the track, and the removal by index that follows must
    // cope with having nothing to take.
    track->RemoveKey(1);
    track->RemoveKeyAt(0);
    EXPECT_TRUE(track->IsEmpty());
}

TEST(TimelineKeyTest, TextTrackShowsTheNextKeysValueBetweenKeys)
{
    // Text cannot be blended, so a frame between two keys takes the later one. Before the first
    // key the track's default is given, and after the last key its value stays.
    TimelineStringKey track;
    track.SetKey(20, "B");
    track.SetKey(10, "A");
    EXPECT_EQ(track.GetValue(5), "");
    EXPECT_EQ(track.GetValue(10), "A");
    for (int32_t frame = 11; frame <= 20; ++frame)
        EXPECT_EQ(track.GetValue(frame), "B") << frame;
    EXPECT_EQ(track.GetValue(30), "B");
    // The constructor's argument is the default, which a track without keys gives for any frame.
    EXPECT_EQ(TimelineStringKey("none").GetValue(3), "none");
}

TEST(TimelineKeyTest, CurveValuesSpreadTheKeysOverFrameOverLastFrame)
{
    // With one key there is nothing to blend: the value holds on every frame, also negative ones
    // and ones far past the key.
    TimelineFloatKey single;
    single.SetKey(0, 2.5f);
    for (int32_t frame : {-4, 0, 1, 50, 100000})
        EXPECT_FLOAT_EQ(single.GetValue(frame), 2.5f) << frame;

    // The place on the curve is frame / last frame, and the first key sits at its start, not at
    // its own frame. Frame 50 is 50 / 100 = 0.5 along, halfway between 0 and 1, although the key
    // of value 0 was set on that very frame.
    TimelineFloatKey ramp;
    ramp.SetKey(100, 1.0f);
    ramp.SetKey(50, 0.0f);
    EXPECT_FLOAT_EQ(ramp.GetValue(0), 0.0f);
    // The tolerance allows for reading a baked curve; the ends are compared as exact floats.
    EXPECT_NEAR(ramp.GetValue(50), 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(ramp.GetValue(100), 1.0f);
    EXPECT_FLOAT_EQ(ramp.GetValue(150), 1.0f);

    TimelineVec2Key path;
    path.SetKey(0, Vec2(0.0f, 1.0f));
    path.SetKey(64, Vec2(1.0f, 0.0f));
    // Frame 32 of 64 is halfway, and both components are blended at the same place.
    const Vec2 middle = path.GetValue(32);
    EXPECT_NEAR(middle.x, 0.5f, 0.01f);
    EXPECT_NEAR(middle.y, 0.5f, 0.01f);

    TimelineVec4Key none;
    EXPECT_FLOAT_EQ(none.GetValue(3).x, 0.0f) << "an empty track yields zeros";
    // Clearing must also drop the curve baked by the reads above, or the old 1.0 would still come
    // back.
    ramp.ClearKeys();
    EXPECT_FLOAT_EQ(ramp.GetValue(100), 0.0f) << "also once its keys are cleared";
}

TEST(TimelineKeyTest, CurvesAreBakedOnlyWhenKeysChanged)
{
    TimelineFloatKey track;
    track.SetKey(10, 1.0f);
    track.SetKey(0, 0.0f);
    // Changing keys only marks the track; the first GetValue bakes the curve and takes the mark
    // off.
    EXPECT_TRUE(track.IsDirty());
    track.GetValue(5);
    EXPECT_FALSE(track.IsDirty());
    EXPECT_EQ(track.GetFirstFrame(), 0);
    EXPECT_EQ(track.GetLastFrame(), 10);
    track.MoveKey(10, 20);
    EXPECT_TRUE(track.IsDirty());
    // With the last key on frame 20, frame 10 is 10 / 20 = 0.5 along. A curve left from before the
    // move would give 1.0 here, as frame 10 was then the end.
    EXPECT_NEAR(track.GetValue(10), 0.5f, 0.01f);
}

TEST(TimelineKeyTest, KeyFramesComeLatestFirstWithinTheBounds)
{
    auto track = FloatTrack({10, 0, 20});
    EXPECT_EQ(Frames(*track), (std::vector<int32_t>{20, 10, 0}));
    std::vector<int32_t> frames;
    // The three calls append to one list without clearing it: 10 from the first, 20 and 10 from
    // the second, 0 from the third. Both bounds belong to the range, and -1 leaves its side open.
    track->GetKeyFrames(5, 15, frames);
    track->GetKeyFrames(10, -1, frames);
    track->GetKeyFrames(-1, 0, frames);
    EXPECT_EQ(frames, (std::vector<int32_t>{10, 20, 10, 0}));
}

// --- Reading and writing -----------------------------------------------------------------------

// A timeline with one track of each kind, and the Lua it reads.
class TimelineFileTest : public ::testing::Test {
protected:
    // The screen size is shared by the whole process, so a copy is kept here and put back by the
    // destructor. 800 by 600 makes Vec2 keys read without scaling unless a test changes the size.
    TimelineFileTest() : savedScreen_(math::GetScreenMetrics())
    {
        math::SetScreenSize(800, 600);
        // One track per kind, made before any read, because reading fills tracks that exist and
        // adds none. The white default of Color differs from the zeros of the others.
        timeline.AddTimeline("Pos", new TimelineVec2Key(), 0xFFFFFF00u);
        timeline.AddTimeline("Color", new TimelineVec4Key(Vec4(1, 1, 1, 1)), 0xFF00FF00u);
        timeline.AddTimeline("Alpha", new TimelineFloatKey(), 0xFFFF0000u);
        timeline.AddTimeline("Sound", new TimelineStringKey(), 0xFF0000FFu);
    }
    ~TimelineFileTest() override { math::SetScreenSize(savedScreen_.width, savedScreen_.height); }

    // The global "Timeline" of the text.
    luaplus::Value Table(const std::string& text)
    {
        // The state is stored in the fixture because the returned value refers into it and must
        // not outlive it. Each call gets a new state, so the globals of one text cannot leak into
        // the next.
        states_.push_back(script::CreateState(false));
        luaplus::State& state = *states_.back();
        EXPECT_TRUE(script::DoScriptBuffer(state, {"cutscenes/test.lua", text})) << text;
        return script::GetGlobal(&state, "Timeline");
    }

    // Write puts out only the rows, so the table around them is opened and closed here, under the
    // name that Table looks for when the text is read back.
    static std::string Written(const CutsceneTimeline& from, const TimelineFile& file)
    {
        script::WriteLua writer;
        EXPECT_TRUE(writer.OpenMemory());
        writer.BeginTable("Timeline");
        from.Write(writer, file);
        writer.EndTable(false);
        util::MemoryFile* memory = writer.GetMemory();
        EXPECT_NE(memory, nullptr);
        // Built from pointer and size, so the buffer needs no closing zero, and copied because the
        // buffer belongs to the writer, which ends with this function.
        return memory ? std::string(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize()) : "";
    }

    // Fails the test unless Pos has a key on exactly this frame, since the getter is true only
    // then. The starting -1 makes a value that was never filled in stand out.
    Vec2 Pos(int32_t frame)
    {
        Vec2 value(-1.0f, -1.0f);
        EXPECT_TRUE(timeline.GetVec2(std::string("Pos"), frame, value));
        return value;
    }

    CutsceneTimeline timeline;

private:
    math::ScreenMetrics savedScreen_;
    std::vector<std::unique_ptr<luaplus::State>> states_;
};

TEST_F(TimelineFileTest, ReadFillsTheNamedTracksOnlyAndSetsTheRange)
{
    const TimelineFile file("cutscenes/test.lua");
    // The list mixes good rows with ones to pass over: the bare 4 among the values, the unknown
    // track and the text in place of a table. None of them stops the rows after it.
    timeline.Read(Table(R"(Timeline = {
        { Name = "alpha", Type = 3, Default = 7, Values = { { Frame = 30, Value = 0.5 }, { Value = 0.25 }, 4 } },
        { Name = "Unknown", Values = { { Frame = 2, Value = 1 } } },
        "not a table",
        { Name = "Sound", Values = { { Frame = 12, Value = "bell" }, { Frame = 5 } } },
    })"),
                  file);
    const TimelineAbstractBase* alpha = timeline.FindTimeline("Alpha");
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->GetName(), "alpha") << "the file's spelling";
    EXPECT_EQ(alpha->GetKeyCount(), 2);
    // The second row of "alpha" names no frame and so lands on 0, where 0.25 is read back exactly
    // as the curve's first key.
    float value = -1.0f;
    EXPECT_TRUE(timeline.GetFloat(std::string("ALPHA"), 0, value)) << "Frame defaults to 0";
    EXPECT_FLOAT_EQ(value, 0.25f);
    std::string sound = "x";
    EXPECT_TRUE(timeline.GetString(std::string("Sound"), 5, sound));
    EXPECT_EQ(sound, "") << "Value defaults to the track's Default";
    // False says that no key is on frame 6, yet the value is still filled in, here from the next
    // key on frame 12.
    EXPECT_FALSE(timeline.GetString(std::string("Sound"), 6, sound));
    EXPECT_EQ(sound, "bell");
    EXPECT_EQ(timeline.FindTimeline("Unknown"), nullptr) << "reading makes no track";
    EXPECT_EQ(timeline.GetFirstFrame(), 0);
    EXPECT_EQ(timeline.GetLastFrame(), 30);

    timeline.Read(Table(R"(Timeline = { { Name = "Alpha", Values = { { Frame = 40, Value = 1 } } } })"), file);
    EXPECT_EQ(alpha->GetKeyCount(), 3) << "keys already held stay";
    EXPECT_EQ(timeline.GetLastFrame(), 40);

    CutsceneTimeline empty;
    empty.AddTimeline("Pos", new TimelineVec2Key(), 0);
    // Nothing was read, so the range keeps the ends it starts from: the first frame at the limit
    // and the last at 0, ready to be narrowed by the first key that comes.
    empty.Read(Table("Timeline = 5"), file);
    EXPECT_EQ(empty.GetFirstFrame(), CutsceneTimeline::kFrameLimit);
    EXPECT_EQ(empty.GetLastFrame(), 0);
}

TEST_F(TimelineFileTest, WriteLeavesEmptyTracksOutAndReadsBackTheSameKeys)
{
    const TimelineFile file("cutscenes/test.lua");
    timeline.SetVec2(std::string("Pos"), 0, Vec2(0.5f, 0.5f));
    timeline.SetVec2(std::string("Pos"), 10, Vec2(0.25f, 0.75f));
    timeline.SetVec4(std::string("Color"), 3, Vec4(0.1f, 0.2f, 0.3f, 0.4f));
    // The quotes inside the text must be escaped on writing, or the script would not parse when it
    // is read back.
    timeline.SetString(std::string("Sound"), 8, "say \"hi\"");
    const std::string text = Written(timeline, file);
    EXPECT_EQ(text.find("Alpha"), std::string::npos) << text;
    EXPECT_NE(text.find("Type = 6"), std::string::npos) << text;

    // The copy needs the same tracks beforehand. Alpha is among them to show that a track left out
    // of the text stays empty after reading.
    CutsceneTimeline copy;
    copy.AddTimeline("Pos", new TimelineVec2Key(), 0);
    copy.AddTimeline("Color", new TimelineVec4Key(Vec4(1, 1, 1, 1)), 0);
    copy.AddTimeline("Alpha", new TimelineFloatKey(), 0);
    copy.AddTimeline("Sound", new TimelineStringKey(), 0);
    copy.Read(Table(text), file);
    // Comparing the two texts checks all keys, names and values at once, and that writing a second
    // time loses nothing more in the number format.
    EXPECT_EQ(Written(copy, file), text);
    EXPECT_TRUE(copy.FindTimeline("Alpha")->IsEmpty());
}

TEST_F(TimelineFileTest, BadRowsAreBoundedAndLogged)
{
    testkit::LogCapture log;
    // A frame below zero is raised to 0 and one that is too large is lowered to kMaxFrame; both
    // keys are kept. The message counts keys from 1.
    timeline.Read(Table(R"(Timeline = { { Name = "Alpha", Values = { { Frame = -5, Value = 1 }, { Frame = 1e9 } } } })"),
                  TimelineFile("cutscenes/bad.lua"));
    EXPECT_TRUE(log.Contains("cutscenes/bad.lua row Timeline Alpha key 1: Frame = -5")) << log.All();
    EXPECT_EQ(Frames(*timeline.FindTimeline("Alpha")),
              (std::vector<int32_t>{TimelineAbstractBase::kMaxFrame, 0}));

    log.Clear();
    // The keys are made by a loop inside the script, after the table exists. The track stops at
    // kMaxKeys, while the message names the full 5000 asked for.
    timeline.Read(Table(R"(Timeline = { { Name = "Sound", Values = {} } }
        for i = 1, 5000 do Timeline[1].Values[i] = { Frame = i, Value = "s" } end)"),
                  TimelineFile("cutscenes/many.lua"));
    EXPECT_EQ(timeline.FindTimeline("Sound")->GetKeyCount(), TimelineAbstractBase::kMaxKeys);
    EXPECT_TRUE(log.Contains("cutscenes/many.lua row Timeline Sound: keys = 5000")) << log.All();

    log.Clear();
    // A native width of 0 is replaced by 800, which over the 800 pixels of the fixture's screen
    // gives a scale of 1.
    const TimelineFile zero("cutscenes/ui.lua", 0.0f, 600.0f);
    EXPECT_TRUE(log.Contains("cutscenes/ui.lua row native size: NativeWidth = 0")) << log.All();
    EXPECT_FLOAT_EQ(zero.keyScale.x, 1.0f) << "the start-up width stands in";
}

TEST_F(TimelineFileTest, Vec2KeysAreScaledByTheNativeSizeTheirOwnerGives)
{
    // Vec2 keys are multiplied by native size / screen size. This screen is twice the 800 by 600
    // used when a file gives no native size, so such a file scales by 0.5.
    math::SetScreenSize(1600, 1200);
    const std::string pos = R"(Timeline = { { Name = "Pos", Values = { { Frame = 0, Value = { 0.5, 0.5 } } } } })";
    // A file authored for this very screen first, as an interface
    // cutscene with its own native size reads it: no later read sees it.
    CutsceneTimeline before;
    before.AddTimeline("Pos", new TimelineVec2Key(), 0);
    // Native size and screen are equal here, so the scale is 1 and 0.5 stays 0.5. The scale lives
    // in the TimelineFile passed in, not in shared state, so the read below is not affected.
    before.Read(Table(pos), TimelineFile("cutscenes/ui.lua", 1600.0f, 1200.0f));
    Vec2 value;
    before.GetVec2(std::string("Pos"), 0, value);
    EXPECT_FLOAT_EQ(value.x, 0.5f);

    const TimelineFile particles("cutscenes/particles.lua");
    // 0.5 * 800 / 1600 = 0.25 across, and 0.5 * 600 / 1200 = 0.25 down.
    timeline.Read(Table(pos), particles);
    EXPECT_FLOAT_EQ(Pos(0).x, 0.25f);
    EXPECT_FLOAT_EQ(Pos(0).y, 0.25f);

    // Written on this screen and read back, the value stays.
    const std::string text = Written(timeline, particles);
    // Writing undoes the scale, 0.25 / 0.5 = 0.5, so the file holds the number it was authored
    // with. Without that, each round of saving and loading would halve the positions.
    EXPECT_NE(text.find("{ 0.500000, 0.500000 }"), std::string::npos) << text;
    // Emptied first, so that the 0.25 below can only come from the text.
    timeline.FindTimeline("Pos")->ClearKeys();
    timeline.Read(Table(text), particles);
    EXPECT_FLOAT_EQ(Pos(0).x, 0.25f);

    TimelineVec4Key colour;
    // Read directly on a track, which takes the table of one track and not a list of them.
    colour.Read(Table(R"(Timeline = { Name = "Color", Values = { { Value = { 0.5, 0.5, 0.5, 0.5 } } } })"), particles);
    EXPECT_FLOAT_EQ(colour.GetValue(0).x, 0.5f) << "only Vec2 keys are scaled";
}

// --- The timeline's tracks ---------------------------------------------------------------------

TEST_F(TimelineFileTest, TypedAccessorsAnswerOnlyForATrackOfTheirKindWithKeys)
{
    const util::HashedName alpha("Alpha");
    float value = -1.0f;
    // Separate from a wrong kind or a missing name: the track is there and is a float track, but
    // has nothing to answer with.
    EXPECT_FALSE(timeline.GetFloat(alpha, 0, value)) << "no keys";
    EXPECT_TRUE(timeline.SetFloat(alpha, 10, 2.0f));
    EXPECT_FALSE(timeline.SetFloat(std::string("Pos"), 10, 2.0f)) << "another kind";
    EXPECT_FALSE(timeline.SetFloat(std::string("Missing"), 10, 2.0f));
    EXPECT_TRUE(timeline.GetFloat(alpha, 10, value));
    EXPECT_FLOAT_EQ(value, 2.0f);
    // Set back to a value the track does not hold, so that the 2.0 seen next is known to be
    // written by the call that returned false.
    value = -1.0f;
    EXPECT_FALSE(timeline.GetFloat(alpha, 12, value)) << "no key on the frame";
    EXPECT_FLOAT_EQ(value, 2.0f) << "but the value is given";
    Vec2 pos(-1.0f, -1.0f);
    // With a track of another kind there is no value to give, so unlike above the caller's
    // variable is not touched.
    EXPECT_FALSE(timeline.GetVec2(alpha, 10, pos));
    EXPECT_FLOAT_EQ(pos.x, -1.0f) << "left alone";
    EXPECT_EQ(timeline.FindTimeline(util::HashedName("ALPHA")), timeline.FindTimeline("alpha"));
    EXPECT_EQ(timeline.FindTimeline(util::HashedName("")), nullptr);
}

TEST_F(TimelineFileTest, ADuplicateTrackIsLoggedAndDropped)
{
    testkit::LogCapture log;
    // Names that differ only in letter case count as the same. The new track is refused, and the
    // type, count and colour checked below show that the first ones are kept.
    EXPECT_EQ(timeline.AddTimeline("POS", new TimelineFloatKey(), 0), nullptr);
    EXPECT_TRUE(log.Contains("Timeline POS already exists!", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(timeline.FindTimeline("Pos")->GetType(), TimelineAbstractBase::kVec2Type);
    EXPECT_EQ(timeline.Tracks().size(), 4u);
    EXPECT_EQ(timeline.FindTimeline("Color")->colour, 0xFF00FF00u);
}

TEST_F(TimelineFileTest, CloneCopiesTheKeysOfAnIdenticalTrackOnly)
{
    // The source is a track of its own, outside any timeline. Its lower case name still counts as
    // identical to "Alpha".
    TimelineFloatKey source;
    source.SetName("alpha");
    source.SetKey(50, 0.0f);
    source.SetKey(100, 1.0f);
    // A key that the source lacks: it is gone after cloning, so the source's keys replace the old
    // ones and are not merged with them.
    timeline.SetFloat(std::string("Alpha"), 7, 3.0f);
    timeline.CloneTimeline("Alpha", &source);
    auto* alpha = static_cast<TimelineFloatKey*>(timeline.FindTimeline("Alpha"));
    EXPECT_EQ(Frames(*alpha), (std::vector<int32_t>{100, 50}));
    // Frames 0 and 75 have no key, so this compares the curves as well as the keys. It also shows
    // that the target's curve is baked again after cloning.
    for (int32_t frame : {0, 50, 75, 100})
        EXPECT_FLOAT_EQ(alpha->GetValue(frame), source.GetValue(frame)) << "the same picture at " << frame;

    testkit::LogCapture log;
    // One source differs from the target only in kind and the other only in name; either is enough
    // to be refused with a message.
    TimelineVec2Key otherKind;
    otherKind.SetName("Alpha");
    otherKind.SetKey(1, Vec2());
    TimelineFloatKey otherName;
    otherName.SetName("Beta");
    otherName.SetKey(1, 1.0f);
    timeline.CloneTimeline("Alpha", &otherKind);
    timeline.CloneTimeline("Alpha", &otherName);
    EXPECT_EQ(log.Count("Can only clone timelines that are identical", util::MSG_ERROR), 2) << log.All();
    EXPECT_EQ(alpha->GetKeyCount(), 2);
    // No source and no target are both passed over and leave the existing tracks as they were.
    timeline.CloneTimeline("Alpha", nullptr);
    timeline.CloneTimeline("Missing", &source);
    EXPECT_EQ(alpha->GetKeyCount(), 2);
}

// --- The editor view ---------------------------------------------------------------------------

// Four tracks of which the ones given keys get rows; a view of the whole
// screen with 8 visible frames from frame 0: cells an eighth of the width
// wide and a quarter of the height high, all exact in binary.
class TimelineViewTest : public ::testing::Test {
protected:
    TimelineViewTest()
    {
        // Dragging reads the modifier keys from SDL's process-wide state, so it is cleared before
        // and after each test; a Control key left down would turn a plain move into a shift of the
        // whole track.
        SDL_SetModState(KMOD_NONE);
        a = Add("A");
        b = Add("B");
        Add("C");
        Add("D");
        view.width = 1.0f;
        view.height = 1.0f;
        view.visibleFrameSpan = 8;
        view.emptyHeight = 0.05f;
        // Drawing empties the queue of debug boxes, so that Boxes() counts from zero in each test.
        dd::DdMan::Instance().Render2D();
    }
    ~TimelineViewTest() override
    {
        SDL_SetModState(KMOD_NONE);
        dd::DdMan::Instance().Render2D();
    }

    // The cast holds because the track added is a float track. A name used twice would give null.
    // The timeline keeps the track, and a and b only point at it.
    TimelineFloatKey* Add(const char* name)
    {
        return static_cast<TimelineFloatKey*>(timeline.AddTimeline(name, new TimelineFloatKey(), 0xFF102030u));
    }
    // The row a track has (rows count from 1), -1 for none.
    int32_t RowOf(const TimelineAbstractBase* track)
    {
        // Rows are a quarter of the view high, so dividing the top edge by 0.25 gives the row.
        // This needs the origin at the top of the screen and a view that is not collapsed.
        Vec2 min, max;
        if (!timeline.GetTimelineKeyRect(0, track, view, min, max))
            return -1;
        return static_cast<int32_t>(min.y / 0.25f);
    }
    // A point in the middle of the cell of the frame on the track's row.
    Vec2 Cell(int32_t frame, const TimelineAbstractBase* track)
    {
        // Boxes are centred on their frame, so with the fixture's view the middle of frame 4 lies
        // at x = 4 / 8. The track needs a key to have a row, but not one on this frame.
        Vec2 min, max;
        EXPECT_TRUE(timeline.GetTimelineKeyRect(frame, track, view, min, max));
        return (min + max) * 0.5f;
    }
    // Counts the boxes queued since the last Render2D, so a test that compares several steps has
    // to draw in between.
    static int32_t Boxes() { return dd::DdMan::Instance().QueuedCount(dd::DdMan::kBox); }

    testkit::RecordingGraphics graphics{800, 600};
    CutsceneTimeline timeline;
    TimelineView view;
    TimelineFloatKey* a;
    TimelineFloatKey* b;
};

TEST_F(TimelineViewTest, KeyRectanglesCollapsedAndNot)
{
    // An origin and a first frame other than zero, to show that both enter the sum: (6 - 2) / 8 =
    // 0.5 from the left edge, plus and minus half a cell of 0.0625.
    view.origin = Vec2(0.25f, 0.125f);
    view.firstVisibleFrame = 2;
    struct Case {
        bool collapsed;
        Vec2 min, max;
    };
    // Frame 6 on row 2: four cells on from the first visible frame, less half a cell.
    const Case cases[] = {
        {false, Vec2(0.25f + 0.5f - 0.0625f, 0.125f + 0.5f), Vec2(0.25f + 0.5f + 0.0625f, 0.125f + 0.75f)},
        {true, Vec2(0.25f + 0.5f - 0.0625f, 0.125f), Vec2(0.25f + 0.5f + 0.0625f, 1.125f)},
    };
    for (const Case& c : cases) {
        view.collapsed = c.collapsed;
        Vec2 min, max;
        // Takes the row as a number and so needs no keys. Collapsed, the box keeps its width but
        // spans the full height of the view whatever the row.
        timeline.GetKeyRect(6, 2, view, min, max);
        EXPECT_FLOAT_EQ(min.x, c.min.x) << c.collapsed;
        EXPECT_FLOAT_EQ(min.y, c.min.y) << c.collapsed;
        EXPECT_FLOAT_EQ(max.x, c.max.x) << c.collapsed;
        EXPECT_FLOAT_EQ(max.y, c.max.y) << c.collapsed;
    }
    Vec2 min, max;
    EXPECT_FALSE(timeline.GetTimelineKeyRect(6, a, view, min, max)) << "an empty track has no row";
}

TEST_F(TimelineViewTest, HitTestIncludesTheEdgesAndTakesTheLatestKeyOfARow)
{
    // Neighbouring frames whose boxes touch: frame 2 covers x from 0.1875 to 0.3125 and frame 3
    // from 0.3125 to 0.4375, both in row 1, with y from 0.25 to 0.5.
    a->SetKey(2, 1.0f);
    a->SetKey(3, 1.0f);
    const int32_t row = RowOf(a);
    ASSERT_EQ(row, 1) << "the only track with keys";
    const float top = 0.25f;
    struct Case {
        Vec2 point;
        int32_t frame; // -1: no hit
    };
    const Case cases[] = {
        {Vec2(0.1875f, top), 2},           // the first box's top-left corner
        {Vec2(0.3125f, top + 0.25f), 3},   // shared edge: the later key
        {Vec2(0.4375f, top + 0.25f), 3},   // the second box's bottom-right corner
        {Vec2(0.18f, top + 0.1f), -1},
        {Vec2(0.44f, top + 0.1f), -1},
        {Vec2(0.25f, top + 0.26f), -1},
    };
    for (const Case& c : cases) {
        const cutscene::TimelineKeyHit hit = timeline.HitTestKey(c.point, view);
        // A miss is told by the null track. The frame is 0 then, which is also a valid frame and
        // says nothing alone.
        EXPECT_EQ(hit.frame, c.frame == -1 ? 0 : c.frame) << c.point.x << "," << c.point.y;
        EXPECT_EQ(hit.track, c.frame == -1 ? nullptr : a) << c.point.x << "," << c.point.y;
    }

    b->SetKey(2, 1.0f);
    // The rows are asked for rather than assumed, since the order of tracks need not be the order
    // of adding. It has to be done before collapsing, when boxes no longer tell their row.
    const TimelineAbstractBase* firstRow = RowOf(a) < RowOf(b) ? a : b;
    // Collapsed, the boxes of A and B on frame 2 cover the same area, so the point lies in both
    // and the order of rows decides.
    view.collapsed = true;
    EXPECT_EQ(timeline.HitTestKey(Vec2(0.25f, 0.5f), view).track, firstRow) << "collapsed, the first row wins";
}

// The default font while it lives, keeping the labels it is asked to draw.
struct LabelFont : testkit::FixedFont {
    struct Label {
        std::string text;
        Vec2 at;
        uint32_t flags;
        uint32_t colour;
    };

    // The font in use is remembered before this one takes its place, and the destructor puts it
    // back, so the object must not outlive the test that needs it.
    LabelFont() : FixedFont("timeline_labels"), before(FontManager::Get().GetDefaultFont())
    {
        FontManager::Get().SetDefaultFont(this);
    }
    ~LabelFont() override { FontManager::Get().SetDefaultFont(before); }
    void DrawText(const std::string& text, const Vec2& position, const Vec2&, uint32_t flags, uint32_t colour,
                  uint32_t) override
    {
        labels.push_back({text, position, flags, colour});
    }

    Font* before;
    std::vector<Label> labels;
};

TEST_F(TimelineViewTest, RenderDrawsVisibleKeysAndLabelsAndSetsTheBounds)
{
    {
        // Taken away for one call only and put back before the checks. The bounds start as nines,
        // which no rendering of this view would give, so it shows if they are touched.
        Font* const before = FontManager::Get().GetDefaultFont();
        FontManager::Get().SetDefaultFont(nullptr);
        a->SetKey(1, 1.0f);
        view.bounds = Vec4(9, 9, 9, 9);
        timeline.Render(view);
        FontManager::Get().SetDefaultFont(before);
        EXPECT_EQ(Boxes(), 0) << "nothing without the default font";
        EXPECT_FLOAT_EQ(view.bounds.x, 9.0f);
        a->ClearKeys();
    }
    LabelFont font;
    // A shifted and halved view: the right edge is 0.125 + 0.5 = 0.625, and a cell is 0.0625 wide.
    view.origin = Vec2(0.125f, 0.0f);
    view.width = 0.5f;
    view.labelOrigin = Vec2(0.0f, 0.5f);
    timeline.Render(view);
    EXPECT_FLOAT_EQ(view.bounds.x, 0.125f);
    EXPECT_FLOAT_EQ(view.bounds.y, 0.0f);
    EXPECT_FLOAT_EQ(view.bounds.z, 0.625f) << "no key: the view's width";
    EXPECT_FLOAT_EQ(view.bounds.w, 0.05f) << "and its empty height";
    EXPECT_TRUE(font.labels.empty()) << "no rows";

    a->SetKey(1, 1.0f);
    a->SetKey(3, 1.0f);
    // With 8 frames from frame 0 the view still shows frame 8, at its right edge. So the keys on
    // 1, 3 and 8 are drawn and only this one is not, which makes three boxes.
    a->SetKey(9, 1.0f); // past the visible frames
    b->SetKey(8, 1.0f);
    timeline.Render(view);
    EXPECT_EQ(Boxes(), 3);
    const float cell = 0.5f / 8.0f;
    // The bounds close around the drawn boxes and not the view: from half a cell left of frame 1,
    // 0.15625, to half a cell right of frame 8, 0.65625, and over rows 1 and 2.
    EXPECT_FLOAT_EQ(view.bounds.x, 0.125f + cell - cell / 2.0f);
    EXPECT_FLOAT_EQ(view.bounds.z, 0.125f + 8.0f * cell + cell / 2.0f);
    EXPECT_FLOAT_EQ(view.bounds.y, 0.25f);
    EXPECT_FLOAT_EQ(view.bounds.w, 0.75f);
    ASSERT_EQ(font.labels.size(), 2u);
    // Checked by name, so the order in which the tracks are listed does not matter. Each label
    // sits half a row above its row's top: in row 1 at 0.5 + 0.25 - 0.125 = 0.625.
    for (const LabelFont::Label& label : font.labels) {
        const TimelineAbstractBase* track = label.text == "A" ? a : b;
        EXPECT_FLOAT_EQ(label.at.x, 0.0f);
        EXPECT_FLOAT_EQ(label.at.y, 0.5f + 0.25f * static_cast<float>(RowOf(track)) - 0.125f) << label.text;
        EXPECT_EQ(label.flags, 64u);
        EXPECT_EQ(label.colour, 0xFFFFFFFFu);
    }

    font.labels.clear();
    view.filter = {util::HashedName("b")};
    view.collapsed = true;
    // Empties the queue of the three boxes drawn above, so that the next count is that of the
    // filtered view alone.
    dd::DdMan::Instance().Render2D();
    timeline.Render(view);
    EXPECT_EQ(Boxes(), 1) << "the filter leaves A out";
    EXPECT_TRUE(font.labels.empty()) << "collapsed rows have no names";
}

TEST_F(TimelineViewTest, DragWithoutControlMovesTheKeyLive)
{
    // Different values, so that the dragged key can be told from the one it passes.
    a->SetKey(2, 0.5f);
    a->SetKey(6, 1.0f);
    TimelineKeyDrag drag;
    // A drag must be started by a successful pick. Frame 4 has a row but no key, so the pick fails
    // too and the drag stays idle.
    EXPECT_FALSE(timeline.DragKey(Cell(4, a), view, drag)) << "no drag yet";
    EXPECT_FALSE(timeline.PickKey(Cell(4, a), view, drag));
    ASSERT_TRUE(timeline.PickKey(Cell(2, a), view, drag));
    EXPECT_EQ(drag.track, a);
    EXPECT_EQ(drag.startFrame, 2);

    // x * 8 = 4.6 is cut to 4. The key moves at once, and the start frame follows it, so that the
    // next step moves the key from where it now is.
    EXPECT_TRUE(timeline.DragKey(Vec2(4.6f / 8.0f, 0.3f), view, drag));
    EXPECT_EQ(drag.currentFrame, 4) << "cut to whole frames";
    EXPECT_EQ(Frames(*a), (std::vector<int32_t>{6, 4}));
    EXPECT_EQ(drag.startFrame, 4);
    EXPECT_EQ(Boxes(), 1) << "the outline";

    timeline.DragKey(Vec2(6.0f / 8.0f, 0.3f), view, drag);
    EXPECT_EQ(Frames(*a), (std::vector<int32_t>{6, 4})) << "an occupied frame stops it";
    // x = 2.0 would be frame 16, so it is held to 8, the last visible one. That frame is free, and
    // the key jumps past the one on 6 that stopped it before.
    EXPECT_TRUE(timeline.DropKey(Vec2(2.0f, 0.3f), view, drag));
    EXPECT_EQ(Frames(*a), (std::vector<int32_t>{8, 6})) << "kept to the visible frames";
    // Frame 8 is the last frame, so the curve gives the last key's own value: 0.5 is the dragged
    // key, while the other holds 1.0.
    EXPECT_FLOAT_EQ(a->GetValue(8), 0.5f) << "the dragged key";
    EXPECT_FALSE(drag.active);
    EXPECT_EQ(drag.track, nullptr);
}

TEST_F(TimelineViewTest, DropWithControlShiftsEveryKeyOfTheTrack)
{
    struct Case {
        int32_t to;                 // the frame the picked key 4 is dropped on
        std::vector<int32_t> after; // descending
    };
    // The picked key sets the distance for all: 4 to 7 adds 3 to each. Dropped on 0 the distance
    // would be -4, but the key on 2 can only go down by 2, so all three move by -2 and keep their
    // spacing.
    const Case cases[] = {
        {7, {9, 7, 5}},
        {3, {5, 3, 1}},
        {0, {4, 2, 0}}, // frame 0 stops the block
    };
    view.visibleFrameSpan = 16; // every drop target on screen
    for (const Case& c : cases) {
        a->ClearKeys();
        a->SetKey(2, 1.0f);
        a->SetKey(4, 1.0f);
        a->SetKey(6, 1.0f);
        TimelineKeyDrag drag;
        ASSERT_TRUE(timeline.PickKey(Cell(4, a), view, drag));
        // Pressed after the pick and held through drag and drop, as the mode is taken from the
        // keyboard while dragging and not stored by the pick.
        SDL_SetModState(KMOD_LCTRL);
        dd::DdMan::Instance().Render2D();
        // Half a frame is added so that the point lies well inside the span that is cut to the
        // wanted frame, away from its border.
        const Vec2 at((static_cast<float>(c.to) + 0.5f) / 16.0f, 0.3f);
        EXPECT_TRUE(timeline.DragKey(at, view, drag));
        EXPECT_EQ(Frames(*a), (std::vector<int32_t>{6, 4, 2})) << "nothing moves while dragging";
        // One box for the dragged key and one for each of the three keys' new places.
        EXPECT_EQ(Boxes(), 4) << "the key and where each key will go";
        EXPECT_TRUE(timeline.DropKey(at, view, drag));
        EXPECT_EQ(Frames(*a), c.after) << "to " << c.to;
        EXPECT_FALSE(drag.active);
        // Released for the next case, whose pick starts without Control; the destructor does the
        // same should a failed check leave the loop early.
        SDL_SetModState(KMOD_NONE);
    }
}

TEST_F(TimelineViewTest, NearestKeyFrameBothWays)
{
    a->SetKey(10, 1.0f);
    a->SetKey(30, 1.0f);
    b->SetKey(18, 1.0f);
    b->SetKey(24, 1.0f);
    // An empty filter admits every track. The table below keeps pointers to these two lists, so
    // they have to exist as long as it is used.
    const std::vector<util::HashedName> all;
    const std::vector<util::HashedName> onlyA = {util::HashedName("a")};
    struct Case {
        int32_t frame, direction;
        const std::vector<util::HashedName>* filter;
        int32_t nearest;
    };
    // The frame itself never counts: from 30 forwards and from 10 backwards there is no key left
    // and the answer is -1. The start need not be a valid frame, as -5 finds 10, and a direction
    // of 0 searches backwards, so 24 gives 18.
    const Case cases[] = {
        {20, 1, &all, 24},   {20, -1, &all, 18}, {20, 1, &onlyA, 30}, {20, -1, &onlyA, 10},
        {30, 1, &all, -1},   {10, -1, &all, -1}, {0, -1, &all, -1},   {-5, 1, &all, 10},
        {24, 0, &all, 18},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeline.FindNearestKeyFrame(c.frame, c.direction, *c.filter), c.nearest)
            << c.frame << " " << c.direction;
}

} // namespace
