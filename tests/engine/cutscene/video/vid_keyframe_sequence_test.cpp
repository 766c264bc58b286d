// Keyframe sequences: reading keys in any order, easings by name, the
// curves between keys, the spline path modes, the rule by which an object
// learns which key it has moved into, the owner's colour and mirroring,
// editing keys, and a write-read round trip.
#include "engine/cutscene/video/vid_keyframe_sequence.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/math/colour.h"
#include "engine/math/easing.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/util/memory_file.h"
#include "platform/luaplus/lua_state.h"
#include "tests/support/log_capture.h"

namespace {

using cutscene::VidKeyframe;
using cutscene::VidKeyframeSequence;

constexpr float kFrame = cutscene::kFrameDuration;

// The sequence read from the table "Object" of the text.
class SequenceTest : public testing::Test {
protected:
    void Read(VidKeyframeSequence& sequence, const std::string& text)
    {
        state = script::CreateState(false);
        ASSERT_TRUE(state);
        ASSERT_TRUE(script::DoScriptBuffer(*state, {"object.lua", text})) << text;
        sequence.Read(script::GetGlobal(state.get(), "Object"));
    }

    static std::vector<int32_t> Frames(const VidKeyframeSequence& sequence)
    {
        std::vector<int32_t> frames;
        for (const auto& key : sequence.Keys())
            frames.push_back(key->frame);
        return frames;
    }

    // Curves are read from 256 samples: a point between keys is near.
    static void ExpectAt(const math::Vec2& actual, float x, float y, const std::string& where,
                         float tolerance = 1e-4f)
    {
        EXPECT_NEAR(actual.x, x, tolerance) << where;
        EXPECT_NEAR(actual.y, y, tolerance) << where;
    }

    std::unique_ptr<luaplus::State> state;
};

constexpr const char* kThreeKeys = R"(Object = { Timeline = {
    { Frame = 20, Pos = { 0.2, 0.0 }, TriggerEvent = "c" },
    { Frame = 0, Pos = { 0.0, 0.0 }, TriggerEvent = "a" },
    { Frame = 10, Pos = { 0.1, 0.5 }, TriggerEvent = "b" },
} })";

TEST_F(SequenceTest, KeysReadInAnyOrderPlayInFrameOrderWithTheReadDefaults)
{
    VidKeyframeSequence sequence;
    Read(sequence, kThreeKeys);
    EXPECT_EQ(Frames(sequence), (std::vector<int32_t>{0, 10, 20}));
    EXPECT_FLOAT_EQ(sequence.GetStartTime(), 0.0f);
    EXPECT_FLOAT_EQ(sequence.GetEndTime(), 20 * kFrame);
    ExpectAt(sequence.GetPosition(0.0f), 0.0f, 0.0f, "first key");
    ExpectAt(sequence.GetPosition(10 * kFrame), 0.1f, 0.5f, "second key");
    ExpectAt(sequence.GetPosition(20 * kFrame), 0.2f, 0.0f, "last key");
    ExpectAt(sequence.GetPosition(5 * kFrame), 0.05f, 0.25f, "linear between keys");

    const VidKeyframe& key = *sequence.Keys()[0];
    EXPECT_FLOAT_EQ(key.scale.x, 1.0f);
    EXPECT_FLOAT_EQ(key.colour.w, 1.0f);
    EXPECT_EQ(key.visible, 1);
    EXPECT_EQ(key.sort, 0);
    EXPECT_EQ(key.easing[0].kind, 0);
    const VidKeyframe fresh;
    EXPECT_FLOAT_EQ(fresh.scale.x, 0.0f) << "a new key differs from a read one";
    EXPECT_EQ(fresh.sort, 1);

    std::string played;
    float last = 0.0f;
    for (float t = 0.0f; t < 1.0f; t += 0.05f) {
        if (const VidKeyframe* entered = sequence.Update(last, t, nullptr, nullptr))
            played += entered->triggerEvent;
        last = t;
    }
    EXPECT_EQ(played, "aabc") << "the first key once more when the frame passes it";
}

TEST_F(SequenceTest, EasingsAreReadByNameWithoutRegardToCase)
{
    const struct {
        const char* text;
        int32_t kind;
    } cases[] = {
        {"QUAD[INOUT]", math::EASE_QUAD | math::EASE_INOUT},
        {"back[out]", math::EASE_BACK | math::EASE_OUT},
        {"wobble[out]", 0},
        {"sine[sideways]", math::EASE_SINE},
        {"", 0},
        {"elastic", math::EASE_ELASTIC},
    };
    for (const auto& c : cases) {
        VidKeyframeSequence sequence;
        Read(sequence, std::string("Object = { Timeline = { { Easing2 = \"") + c.text +
                           "\", Easing2_Param1 = 1.5, Easing2_Param2 = 2 } } }");
        ASSERT_EQ(sequence.Keys().size(), 1u);
        const VidKeyframe& key = *sequence.Keys()[0];
        EXPECT_EQ(key.easing[1].kind, c.kind) << c.text;
        EXPECT_FLOAT_EQ(key.easing[1].param1, 1.5f);
        EXPECT_FLOAT_EQ(key.easing[1].param2, 2.0f);
        EXPECT_EQ(key.easing[0].kind, 0);
    }
}

TEST_F(SequenceTest, ASegmentFollowsTheEasingOfTheKeyItStartsAt)
{
    VidKeyframeSequence sequence;
    Read(sequence, R"(Object = { Timeline = {
        { Frame = 0, Pos = { 0, 0 }, Scale = 2, Rotation = 0, Color = { 0, 0, 0, 0 }, Easing1 = "quad[in]" },
        { Frame = 30, Pos = { 1, 1 }, Scale = { 4, 6 }, Rotation = 90, Color = { 1, 1, 1, 1 } },
    } })");
    const float half = 15 * kFrame;
    const float eased = math::Ease(math::EASE_QUAD | math::EASE_IN, 0.5f);
    EXPECT_NEAR(sequence.GetPosition(half).x, eased, 0.01f) << "position eased";
    EXPECT_NEAR(sequence.GetScale(half).x, 3.0f, 0.02f) << "scale linear";
    EXPECT_NEAR(sequence.GetScale(half).y, 4.0f, 0.04f);
    EXPECT_NEAR(sequence.GetRotation(half), 45.0f, 0.5f);
    ExpectAt(sequence.GetScale(0.0f), 2.0f, 2.0f, "a number scale is both axes");
    EXPECT_EQ(sequence.GetColour(1.0f), 0xFFFFFFFFu);
    EXPECT_EQ(sequence.GetColour(0.0f), 0u);
}

TEST_F(SequenceTest, SplinePathsRunThroughTheKeysEvenlyAndTwoKeysUseTheCurves)
{
    // A, B, C on frames 0, 2 and 30: the spline ignores the spacing.
    const std::string threeKeys = R"(Object = { Timeline = {
        { Frame = 0, Pos = { 0, 0 } }, { Frame = 2, Pos = { 1, 0 } }, { Frame = 30, Pos = { 1, 1 } } } })";
    const float end = 30 * kFrame;
    const struct {
        int32_t mode;
        float at; // share of the duration
        float x, y;
    } cases[] = {
        {2, 0.0f, 0.0f, 0.0f},       {2, 1.0f / 3.0f, 1.0f, 0.0f}, {2, 2.0f / 3.0f, 1.0f, 1.0f},
        {2, 1.0f, 0.0f, 0.0f},       {1, 0.0f, 0.0f, 0.0f},        {1, 1.0f / 3.0f, 1.0f, 0.0f},
        {1, 2.0f / 3.0f, 1.0f, 1.0f}, {1, 1.0f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        VidKeyframeSequence sequence;
        Read(sequence, threeKeys);
        sequence.pathMode = c.mode;
        ExpectAt(sequence.GetPosition(c.at * end), c.x, c.y,
                 "mode " + std::to_string(c.mode) + " at " + std::to_string(c.at));
    }
    VidKeyframeSequence clamped;
    Read(clamped, threeKeys);
    clamped.pathMode = 1;
    const math::Vec2 bulge = clamped.GetPosition(0.85f * end);
    EXPECT_GT(bulge.y, 1.0f) << "the last segment from C to C swings away from B";

    for (int32_t mode : {1, 2}) {
        VidKeyframeSequence two;
        Read(two, R"(Object = { Timeline = { { Frame = 0, Pos = { 0, 0 } }, { Frame = 30, Pos = { 1, 0.5 } } } })");
        two.pathMode = mode;
        ExpectAt(two.GetPosition(0.5f * end), 0.5f, 0.25f, "two keys: the curves, mode " + std::to_string(mode),
                 0.005f);
    }
}

TEST_F(SequenceTest, AnObjectLearnsOfAKeyOnceWhenItsFrameIsReached)
{
    VidKeyframeSequence sequence;
    Read(sequence, kThreeKeys);
    EXPECT_EQ(cutscene::FrameOfTime(1.0f), 29) << "a frame index truncates";
    const struct {
        float last, now;
        const char* key; // its trigger event, "" for none
        bool entered;
    } steps[] = {
        {0.0f, 0.0f, "a", false},  // after reading: the key in force at once
        {0.0f, 0.0f, "", false},   // no time passed
        {0.0f, 0.1f, "a", true},   // the first key once more as its frame passes
        {0.1f, 0.2f, "", true},    //
        {0.2f, 0.34f, "b", true},  // frame 10
        {0.34f, 0.4f, "", true},   //
        {0.4f, 0.9f, "c", true},   // jumps to the key in force
        {0.9f, 1.0f, "", true},    // frame 29, still the last key
        {1.0f, 0.05f, "a", true},  // back before the second key
    };
    for (const auto& step : steps) {
        bool entered = !step.entered;
        cutscene::VidObjectState object;
        const VidKeyframe* key = sequence.Update(step.last, step.now, &object, &entered);
        EXPECT_EQ(key ? key->triggerEvent : std::string(), step.key) << step.last << " -> " << step.now;
        EXPECT_EQ(entered, step.entered) << step.last << " -> " << step.now;
        ExpectAt(object.position, sequence.GetPosition(step.now).x, sequence.GetPosition(step.now).y, "written");
    }
    sequence.force = 1;
    ASSERT_NE(sequence.Update(0.4f, 0.4f, nullptr, nullptr), nullptr) << "a reset object gets the key in force";
    VidKeyframeSequence empty;
    EXPECT_EQ(empty.Update(0.0f, 1.0f, nullptr, nullptr), nullptr);
}

TEST_F(SequenceTest, OneKeyOrKeysOnOneFrameHoldTheirValuesAtEveryTime)
{
    const struct {
        const char* text;
        float x;
    } cases[] = {
        {R"(Object = { Timeline = { { Frame = 7, Pos = { 0.3, 0.6 } } } })", 0.3f},
        {R"(Object = { Timeline = { { Frame = 7, Pos = { 0.9, 0.6 } }, { Frame = 7, Pos = { 0.1, 0.6 } },
                                      { Frame = 7, Pos = { 0.3, 0.6 } } } })", 0.3f},
    };
    for (const auto& c : cases) {
        VidKeyframeSequence sequence;
        Read(sequence, c.text);
        sequence.pathMode = 2;
        EXPECT_FLOAT_EQ(sequence.GetDuration(), 1.0f);
        for (float t : {-1.0f, 0.0f, 7 * kFrame, 3.0f, 100.0f})
            ExpectAt(sequence.GetPosition(t), c.x, 0.6f, c.text);
    }
}

TEST_F(SequenceTest, TheOwnersColourTintsAndItsMirroringFlips)
{
    cutscene::VFXSnowLayer owner;
    VidKeyframeSequence sequence(&owner);
    Read(sequence, R"(Object = { Timeline = { { Pos = { 0.25, 0.5 }, Color = { 1, 0.5, 1, 1 } } } })");
    owner.colour = math::Vec4(0.5f, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(sequence.GetColour(0.0f), math::MakeARGB(0.5f, 0.5f, 0.0f, 1.0f));
    owner.mirrored = 1;
    ExpectAt(sequence.GetPosition(0.0f), 0.75f, 0.5f, "mirrored");
}

TEST_F(SequenceTest, KeysAreFoundAddedAndRemovedByFrame)
{
    VidKeyframeSequence sequence;
    Read(sequence, kThreeKeys);
    const struct {
        int32_t frame;
        int32_t key, next; // -1 for none
        int32_t byFrame;
        bool past;
    } cases[] = {
        {-3, -1, 0, 0, false}, {0, 0, 10, 0, false}, {5, 0, 10, 0, true},
        {10, 10, 20, 10, true}, {25, 20, -1, 20, true},
    };
    for (const auto& c : cases) {
        const VidKeyframe* key = sequence.FindKey(c.frame);
        const VidKeyframe* next = sequence.FindNextKey(c.frame);
        EXPECT_EQ(key ? key->frame : -1, c.key) << c.frame;
        EXPECT_EQ(next ? next->frame : -1, c.next) << c.frame;
        bool past = !c.past;
        EXPECT_EQ(sequence.FindKeyByFrame(c.frame, &past)->frame, c.byFrame) << c.frame;
        EXPECT_EQ(past, c.past) << c.frame;
    }
    auto added = std::make_unique<VidKeyframe>();
    added->frame = 5;
    added->position = math::Vec2(1.0f, 1.0f);
    const VidKeyframe* kept = added.get();
    sequence.AddKey(std::move(added));
    EXPECT_EQ(Frames(sequence), (std::vector<int32_t>{0, 5, 10, 20}));
    ExpectAt(sequence.GetPosition(5 * kFrame), 1.0f, 1.0f, "rebuilt");
    EXPECT_TRUE(sequence.RemoveKey(kept));
    EXPECT_FALSE(sequence.RemoveKey(kept));
    EXPECT_EQ(Frames(sequence), (std::vector<int32_t>{0, 10, 20}));
}

TEST_F(SequenceTest, FramesAndKeyCountsFromDataAreBounded)
{
    testkit::LogCapture log;
    VidKeyframeSequence sequence;
    Read(sequence, R"(Object = { Timeline = { { Frame = -4 }, { Frame = 1e12 } } })");
    EXPECT_EQ(Frames(sequence), (std::vector<int32_t>{0, VidKeyframeSequence::kMaxFrame}));
    EXPECT_TRUE(log.Contains("Timeline[1]: Frame = -4")) << log.All();
    EXPECT_TRUE(log.Contains("Timeline[2]: Frame")) << log.All();

    Read(sequence, "Object = { Timeline = {} } for i = 1, 5000 do Object.Timeline[i] = { Frame = i } end");
    EXPECT_EQ(sequence.Keys().size(), static_cast<size_t>(VidKeyframeSequence::kMaxKeys));
    EXPECT_TRUE(log.Contains("keys = 5000")) << log.All();
}

TEST_F(SequenceTest, AWrittenTimelineReadsBackTheSame)
{
    VidKeyframeSequence sequence;
    Read(sequence, R"(Object = { Timeline = {
        { Frame = 3, Pos = { 0.1, 0.2 }, Scale = { 2, 3 }, Rotation = 45, Color = { 0.5, 0.25, 1, 0.75 },
          IsVisible = false, IsFlipped = true, IsAdditive = true, TriggerEvent = "go", TriggerSound = "bell",
          Image = "hand.png", Sort = 4, Easing1 = "back[out]", Easing1_Param1 = 2.5, Easing4 = "bounce[outin]" },
        { Frame = 9 },
    } })");
    script::WriteLua writer;
    ASSERT_TRUE(writer.OpenMemory());
    writer.BeginTable("Object");
    sequence.Write(writer);
    writer.EndTable(false);
    util::MemoryFile* memory = writer.GetMemory();
    ASSERT_NE(memory, nullptr);
    const std::string text(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
    EXPECT_NE(text.find("Easing1 = \"back[out]\""), std::string::npos) << text;
    EXPECT_EQ(text.find("Easing2"), std::string::npos) << "linear-in easings are not written\n" << text;

    VidKeyframeSequence again;
    Read(again, text);
    ASSERT_EQ(again.Keys().size(), 2u) << text;
    const VidKeyframe& a = *sequence.Keys()[0];
    const VidKeyframe& b = *again.Keys()[0];
    EXPECT_EQ(b.frame, 3);
    EXPECT_FLOAT_EQ(b.position.y, a.position.y);
    EXPECT_FLOAT_EQ(b.scale.y, 3.0f);
    EXPECT_FLOAT_EQ(b.rotation, 45.0f);
    EXPECT_FLOAT_EQ(b.colour.w, 0.75f);
    EXPECT_EQ(b.visible, 0);
    EXPECT_EQ(b.flipped, 1);
    EXPECT_EQ(b.additive, 1);
    EXPECT_EQ(b.triggerEvent, "go");
    EXPECT_EQ(b.triggerSound, "bell");
    EXPECT_EQ(b.image, "hand.png");
    EXPECT_EQ(b.sort, 4);
    EXPECT_EQ(b.easing[0].kind, math::EASE_BACK | math::EASE_OUT);
    EXPECT_FLOAT_EQ(b.easing[0].param1, 2.5f);
    EXPECT_EQ(b.easing[3].kind, math::EASE_BOUNCE | math::EASE_OUTIN);
    EXPECT_EQ(again.Keys()[1]->visible, 1);
}

} // namespace
