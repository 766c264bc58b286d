/*
 * Runs each glyph animation on a fixed-advance font and reads the moved quads back from a
 * recording device. The factory makes an animation from a key and a parameter text, Configure
 * reads that text, and the first draw makes one record for each glyph. Tick then advances the
 * records, and the next draw applies their state to the vertices. Tests therefore draw once before
 * they tick. The last tests use small animations of their own to check the base class's counter
 * and the calls a font makes to its animation.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/fonts/font.h"
#include "engine/render/fonts/glyph_animation.h"
#include "engine/render/screen_vertex.h"
#include "tests/support/fixed_font.h"
#include "tests/support/recording_graphics.h"

namespace {

// Glyphs are 10 x 20 pixels; text is drawn at (100, 100) on a 1000 x 500
// screen, so the unmoved quad of character n spans x 99.5 + 10n to
// 109.5 + 10n and y 99.5 to 119.5.
struct Quad {
    // Edges in screen pixels, with y growing downwards.
    float left, top, right, bottom;
    uint32_t colour;
};

std::unique_ptr<FontAnimGlyphBase> Make(const char* key, const std::string& params)
{
    FontAnimation* made = GetFontAnimationFactory().Create(key, params);
    auto* glyphAnimation = dynamic_cast<FontAnimGlyphBase*>(made);
    EXPECT_NE(glyphAnimation, nullptr) << key;
    // An animation of another type is freed here and the caller gets an empty pointer. For an
    // unknown key there is nothing to free, and deleting null does nothing.
    if (!glyphAnimation)
        delete made;
    return std::unique_ptr<FontAnimGlyphBase>(glyphAnimation);
}

// Holds one font, one animation and the text they share, so that a test can switch between drawing
// and ticking.
class GlyphAnimationTest : public ::testing::Test {
protected:
    // Creates, configures and attaches an animation for the text.
    FontAnimGlyphBase& Start(const char* key, const std::string& params, const std::u16string& text)
    {
        // Frees the animation of an earlier Start. The font points to the old one until it is set
        // below, so nothing may draw in between.
        animation_ = Make(key, params);
        animation_->kind = key;
        animation_->SetText(text);
        animation_->Configure();
        font_.animation = animation_.get();
        text_ = text;
        // The reference is good until the next Start replaces the animation.
        return *animation_;
    }

    std::vector<Quad> Draw()
    {
        // Drops the quads of earlier draws, so the result shows the current state alone.
        gfx_.ClearRecords();
        // 0.1 x 1000 and 0.2 x 500 put the text at pixel (100, 100).
        font_.DrawTextW(text_, {0.1f, 0.2f}, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);
        std::vector<Quad> quads;
        for (const auto& draw : gfx_.draws)
            for (size_t i = 0; i + 6 <= draw.vertices.size(); i += 6) {
                // Of a quad's six vertices, the second is the top-left corner, the third gives the
                // right edge and the first the bottom edge.
                const ScreenVertex* v = &draw.vertices[i];
                quads.push_back({v[1].x, v[1].y, v[2].x, v[0].y, v[0].colour});
            }
        return quads;
    }

    void Tick(float dt) { animation_->Tick(dt); }

    testkit::RecordingGraphics gfx_{1000, 500};
    testkit::FixedFont font_;
    // Owns the animation; the font has a bare pointer to the same object.
    std::unique_ptr<FontAnimGlyphBase> animation_;
    std::u16string text_;
};

TEST_F(GlyphAnimationTest, FactoryMakesEachKindWithItsParameters)
{
    FontAnimationFactory& factory = GetFontAnimationFactory();
    // The factory gives the animation to its caller, who has to delete it. Keys are matched in any
    // case.
    std::unique_ptr<FontAnimation> bounce(factory.Create("bounce", "time[1]"));
    EXPECT_NE(dynamic_cast<FontAnimBounce*>(bounce.get()), nullptr);
    EXPECT_EQ(bounce->params, "time[1]");
    std::unique_ptr<FontAnimation> drop(factory.Create("Drop", ""));
    EXPECT_NE(dynamic_cast<FontAnimDrop*>(drop.get()), nullptr);
    std::unique_ptr<FontAnimation> scale(factory.Create("scale", ""));
    EXPECT_NE(dynamic_cast<FontAnimScale*>(scale.get()), nullptr);
    std::unique_ptr<FontAnimation> flipH(factory.Create("flip_h", ""));
    std::unique_ptr<FontAnimation> flipV(factory.Create("FLIP_V", ""));
    ASSERT_NE(dynamic_cast<FontAnimFlip*>(flipH.get()), nullptr);
    ASSERT_NE(dynamic_cast<FontAnimFlip*>(flipV.get()), nullptr);
    // Both flip keys make the same class and differ in this flag.
    EXPECT_TRUE(dynamic_cast<FontAnimFlip*>(flipH.get())->horizontal);
    EXPECT_FALSE(dynamic_cast<FontAnimFlip*>(flipV.get())->horizontal);
    // An unknown key gives null, not a default animation.
    EXPECT_EQ(factory.Create("wobble", ""), nullptr);
}

TEST_F(GlyphAnimationTest, ConfigureReadsTheParameterText)
{
    struct Case {
        const char* key;
        const char* params;
        float time;
        float delay;
        bool repeat;
        bool reverse;
        bool invert;
        float startDelay; // remaining; -1 for none
        float repeatDelay;
    };
    // The rows without parameters show the defaults: bounce repeats, while drop and flip_h run
    // once. Keys count in any case, and commas, colons and bars all separate them. A start delay
    // of 0 is the same as none, but a repeat delay of 0 is kept as 0.
    const Case cases[] = {
        {"bounce", "", 0.33f, 0.4f, true, false, false, -1.0f, 1.0f},
        {"bounce", "time[1]", 1.0f, 0.4f, true, false, false, -1.0f, 1.0f}, // a whole number is a number
        {"bounce", "TIME[0.5], Delay[0.2] : norepeat | reverse | invert", 0.5f, 0.2f, false, true, true, -1.0f, 1.0f},
        {"scale", "norepeat", 0.33f, 0.4f, false, false, false, -1.0f, 1.0f},
        {"drop", "", 0.33f, 0.4f, false, false, false, -1.0f, 1.0f},
        {"drop", "repeat", 0.33f, 0.4f, true, false, false, -1.0f, 1.0f},
        {"flip_h", "", 0.33f, 0.4f, false, false, false, -1.0f, 1.0f},
        {"bounce", "startdelay[0.5],repeatdelay[2]", 0.33f, 0.4f, true, false, false, 0.5f, 2.0f},
        {"bounce", "startdelay[0],repeatdelay[0]", 0.33f, 0.4f, true, false, false, -1.0f, 0.0f},
        // Texts and vectors are no numbers; a key with a value is no flag.
        {"bounce", "time['1'],delay[(1;2)],reverse[1]", 0.33f, 0.4f, true, false, false, -1.0f, 1.0f},
        {"bounce", "time[2],time[3]", 2.0f, 0.4f, true, false, false, -1.0f, 1.0f}, // the first value counts
        {"bounce", "time[.5]", 0.0f, 0.4f, true, false, false, -1.0f, 1.0f},  // read as a whole number
    };
    for (const Case& c : cases) {
        FontAnimGlyphBase& a = Start(c.key, c.params, u"abc");
        const std::string what = std::string(c.key) + " '" + c.params + "'";
        EXPECT_FLOAT_EQ(a.glyphTime, c.time) << what;
        EXPECT_FLOAT_EQ(a.glyphDelay, c.delay) << what;
        EXPECT_EQ(a.repeat, c.repeat) << what;
        EXPECT_EQ(a.Repeats(), c.repeat) << what;
        EXPECT_EQ(a.reverse, c.reverse) << what;
        EXPECT_EQ(a.invert, c.invert) << what;
        EXPECT_FLOAT_EQ(a.startDelay.remaining, c.startDelay) << what;
        EXPECT_FLOAT_EQ(a.repeatPause.duration, c.repeatDelay) << what;
        // The pause has its length from Configure but is not running yet: a remaining time of -1
        // means stopped.
        EXPECT_FLOAT_EQ(a.repeatPause.remaining, -1.0f) << what;
        EXPECT_FALSE(a.IsActive());
    }

    // Height belongs to bounce and scale to the scale animation; both have a default when the text
    // does not name them.
    EXPECT_FLOAT_EQ(dynamic_cast<FontAnimBounce&>(Start("bounce", "", u"a")).height, 8.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<FontAnimBounce&>(Start("bounce", "height[12]", u"a")).height, 12.0f);
    EXPECT_FLOAT_EQ(dynamic_cast<FontAnimScale&>(Start("scale", "", u"a")).scale, 1.2f);
    EXPECT_FLOAT_EQ(dynamic_cast<FontAnimScale&>(Start("scale", "scale[2.5]", u"a")).scale, 2.5f);
}

TEST_F(GlyphAnimationTest, GlyphsStartOneAfterAnother)
{
    FontAnimGlyphBase& a = Start("bounce", "", u"abcde");
    Draw();
    ASSERT_EQ(a.order.size(), 5u);
    for (int n = 0; n < 5; ++n) {
        // The order list and the map by character index lead to the same record, as the pointer
        // comparison below shows.
        const FontAnimGlyphBase::GlyphAnim& record = *a.order[n];
        EXPECT_EQ(record.charIndex, n);
        EXPECT_EQ(record.orderIndex, n);
        EXPECT_EQ(a.glyphs.FindByKey(n), &record);
        // The delay is a share of the glyph time, not seconds: glyph 4 waits 0.4 x 0.33 x 4 =
        // 0.528.
        EXPECT_FLOAT_EQ(record.delay.duration, 0.4f * 0.33f * n);
        EXPECT_FLOAT_EQ(record.anim.duration, 0.33f);
    }
    EXPECT_FLOAT_EQ(a.order[4]->delay.duration, 0.528f);
    // Records keep the edges of the unmoved quad; glyph 1 starts at 99.5 + 10.
    EXPECT_FLOAT_EQ(a.order[1]->minX, 109.5f);
    EXPECT_FLOAT_EQ(a.order[1]->maxY, 119.5f);

    // Drawing again finds the records.
    Draw();
    EXPECT_EQ(a.order.size(), 5u);

    // Inverted, the first drawn glyph waits longest; glyphs beyond the
    // text's length start at once.
    FontAnimGlyphBase& inverted = Start("bounce", "invert,time[1],delay[1]", u"abcde");
    Draw();
    std::vector<float> waits;
    for (const auto* record : inverted.order)
        waits.push_back(record->delay.duration);
    // For five characters glyph n waits 4 - n seconds, since time and delay are both 1.
    EXPECT_EQ(waits, (std::vector<float>{4, 3, 2, 1, 0}));
    inverted.text = u"ab"; // as if the text had been set without a redraw
    // Both containers are emptied, as they refer to the same records; the next draw then makes new
    // ones from the shorter text.
    inverted.order.clear();
    inverted.glyphs.Clear();
    Draw();
    waits.clear();
    for (const auto* record : inverted.order)
        waits.push_back(record->delay.duration);
    // With a length of 2, glyph 0 waits 1 and glyph 1 waits 0. From glyph 2 on the result would be
    // negative and is held at 0.
    EXPECT_EQ(waits, (std::vector<float>{1, 0, 0, 0, 0}));
}

TEST_F(GlyphAnimationTest, BounceLiftsEachGlyphInTurnAndIgnoresReverse)
{
    FontAnimGlyphBase& a = Start("bounce", "time[1],delay[1],height[4],reverse", u"ab");
    Draw(); // makes the records; nothing moves while waiting
    // The flag was given in the parameters, but bounce does not carry it over to its records.
    EXPECT_FALSE(a.order[0]->reversed);
    // The tick that ends a glyph's wait does not move it, and its time is not carried over.
    // Progress starts with the next tick.
    Tick(0.25f); // glyph 0 starts
    Tick(0.5f);  // half way
    std::vector<Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 2u);
    // The lift is height x sin(progress x pi): half way the sine is 1, so the glyph is the full 4
    // pixels up.
    EXPECT_NEAR(quads[0].top, 99.5f - 4.0f, 1e-4);
    EXPECT_NEAR(quads[0].bottom, 119.5f - 4.0f, 1e-4);
    EXPECT_FLOAT_EQ(quads[0].left, 99.5f);
    // Glyph 1 waits a whole second and has not moved after 0.75.
    EXPECT_FLOAT_EQ(quads[1].top, 99.5f);

    Tick(0.25f); // three quarters: sin(0.75 pi) of the height
    quads = Draw();
    // The sine of 0.75 pi is about 0.707, so the glyph is still about 2.83 pixels up on its way
    // back.
    EXPECT_NEAR(quads[0].top, 99.5f - 4.0f * std::sin(0.75f * 3.14159f), 1e-4);
    EXPECT_EQ(quads[0].colour, 0xFFFFFFFFu);
}

TEST_F(GlyphAnimationTest, DropHidesWaitingGlyphsAndSlidesThemDown)
{
    int finishedCalls = 0;
    FontAnimGlyphBase& a = Start("drop", "time[1],delay[1]", u"ab");
    // The lambda captures nothing; the counter reaches it through userData and has to live as long
    // as the animation may finish.
    a.onFinished = [](FontAnimation*, void* user) { ++*static_cast<int*>(user); };
    a.userData = &finishedCalls;

    std::vector<Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 2u);
    // Colour 0 has no alpha, so a waiting glyph is in the batch but cannot be seen.
    EXPECT_EQ(quads[0].colour, 0u);
    EXPECT_EQ(quads[1].colour, 0u);

    Tick(0.5f); // glyph 0's turn
    Tick(0.5f);
    quads = Draw();
    // Both edges are multiplied by the progress. Half way, 99.5 to 119.5 becomes 49.75 to 59.75:
    // the glyph comes down from the top of the screen and reaches its full height on arrival.
    EXPECT_FLOAT_EQ(quads[0].top, 99.5f * 0.5f);
    EXPECT_FLOAT_EQ(quads[0].bottom, 119.5f * 0.5f);
    EXPECT_EQ(quads[0].colour, 0xFFFFFFFFu);
    EXPECT_EQ(quads[1].colour, 0u);

    // The limit of four ticks makes an animation that never finishes fail the test instead of
    // hanging it.
    for (int i = 0; i < 4 && !a.finished; ++i)
        Tick(1.0f);
    EXPECT_TRUE(a.finished);
    EXPECT_EQ(finishedCalls, 1);
    quads = Draw();
    EXPECT_FLOAT_EQ(quads[1].top, 99.5f); // in place
    EXPECT_EQ(quads[1].colour, 0xFFFFFFFFu);

    // Finished for good: Restart and ticking change nothing.
    a.Restart();
    Tick(1.0f);
    Tick(1.0f);
    EXPECT_EQ(finishedCalls, 1);
    // A negative remaining time means the wait is over; a restart would have set it to 0 or more.
    EXPECT_FALSE(a.order[0]->delay.remaining >= 0.0f);
}

TEST_F(GlyphAnimationTest, RepeatedDropShowsGlyphsInPlaceDuringThePause)
{
    // Drop runs once by default, so the repeat has to be asked for. With delay 0 both glyphs move
    // together.
    FontAnimGlyphBase& a = Start("drop", "time[1],delay[0],repeat,repeatdelay[2]", u"ab");
    Draw();
    Tick(0.1f);  // both start
    Tick(1.0f);  // both at the end
    Tick(0.1f);  // both run out
    Tick(0.1f);  // all done: the run restarts
    // A restart takes two ticks: this one only marks it, and the next resets the glyphs and starts
    // the pause.
    EXPECT_TRUE(a.restartPending);
    Tick(0.1f);  // glyphs reset, the pause begins
    EXPECT_FALSE(a.restartPending);
    EXPECT_FLOAT_EQ(a.repeatPause.remaining, 2.0f);

    std::vector<Quad> quads = Draw();
    ASSERT_EQ(quads.size(), 2u);
    // Waiting glyphs are hidden before a run but shown in place during the pause, so the text does
    // not vanish between runs.
    EXPECT_EQ(quads[0].colour, 0xFFFFFFFFu);
    EXPECT_FLOAT_EQ(quads[0].top, 99.5f);

    Tick(2.5f); // the pause ends: waiting glyphs hide again
    quads = Draw();
    EXPECT_EQ(quads[0].colour, 0u);
    // As in the first run, one tick ends the wait of 0 and the next one moves the glyph.
    Tick(0.1f);
    Tick(0.5f);
    quads = Draw();
    EXPECT_FLOAT_EQ(quads[0].top, 99.5f * 0.5f);
    EXPECT_FALSE(a.finished);
}

TEST_F(GlyphAnimationTest, ScaleGrowsOutOfTheGlyphCentre)
{
    struct Case {
        const char* params;
        float factor; // progress times scale
    };
    // A quarter of the way: 0.25 x 1.2, reversed 0.75 x 1.2.
    for (const Case& c : {Case{"time[1],delay[0]", 0.3f}, Case{"time[1],delay[0],reverse", 0.9f}}) {
        FontAnimGlyphBase& a = Start("scale", c.params, u"a");
        Draw();
        // Even a delay of 0 takes one tick to run out, so the quarter of progress comes from the
        // second tick alone.
        Tick(0.1f);
        Tick(0.25f);
        // With the factor 0.3 the quad shrinks to x 103 to 106 and y 106.5 to 112.5.
        const std::vector<Quad> quads = Draw();
        ASSERT_EQ(quads.size(), 1u);
        // Centre (104.5, 109.5); half size 5 x 10.
        EXPECT_NEAR(quads[0].left, 104.5f - 5.0f * c.factor, 1e-4) << c.params;
        EXPECT_NEAR(quads[0].right, 104.5f + 5.0f * c.factor, 1e-4) << c.params;
        EXPECT_NEAR(quads[0].top, 109.5f - 10.0f * c.factor, 1e-4) << c.params;
        EXPECT_NEAR(quads[0].bottom, 109.5f + 10.0f * c.factor, 1e-4) << c.params;
        // Unlike bounce, scale passes the reverse flag on to its records.
        EXPECT_EQ(a.order[0]->reversed, std::string(c.params).find("reverse") != std::string::npos);
    }
}

TEST_F(GlyphAnimationTest, FlipUnfoldsFromTheCentreLineOrTheBottomEdge)
{
    Start("flip_h", "time[1],delay[0]", u"a");
    Draw();
    Tick(0.1f);
    Tick(0.25f);
    std::vector<Quad> quads = Draw();
    // A quarter of the half width 5 is 1.25, so the glyph spans x 103.25 to 105.75 while its top
    // stays put.
    EXPECT_FLOAT_EQ(quads[0].left, 104.5f - 5.0f * 0.25f);
    EXPECT_FLOAT_EQ(quads[0].right, 104.5f + 5.0f * 0.25f);
    EXPECT_FLOAT_EQ(quads[0].top, 99.5f);

    Start("flip_v", "time[1],delay[0]", u"a");
    Draw();
    Tick(0.1f);
    Tick(0.25f);
    quads = Draw();
    // The bottom edge is fixed and a quarter of the height is 5 pixels, so the top is at 114.5.
    EXPECT_FLOAT_EQ(quads[0].top, 119.5f - 20.0f * 0.25f);
    EXPECT_FLOAT_EQ(quads[0].bottom, 119.5f);
    EXPECT_FLOAT_EQ(quads[0].left, 99.5f);
}

TEST_F(GlyphAnimationTest, StartDelayHoldsEverythingBack)
{
    FontAnimGlyphBase& a = Start("bounce", "time[1],delay[0],startdelay[0.5]", u"a");
    Draw();
    // Leaves 0.2 of the start delay; the next tick uses that up, and the 0.1 left over is not
    // given to the glyphs.
    Tick(0.3f);
    Tick(0.3f); // the start delay runs out; glyphs did not tick
    // Still the untouched delay of 0, which has not been ticked and so has not expired.
    EXPECT_FLOAT_EQ(a.order[0]->delay.remaining, 0.0f);
    Tick(0.1f);
    EXPECT_TRUE(a.order[0]->delay.IsExpired());
}

TEST_F(GlyphAnimationTest, NewTextRestartsTheRunButCaseDoesNot)
{
    FontAnimGlyphBase& a = Start("bounce", "", u"Hello");
    Draw();
    ASSERT_EQ(a.order.size(), 5u);
    // Text that differs in case alone is stored, but the records and their progress stay.
    a.SetText(u"HELLO");
    EXPECT_EQ(a.order.size(), 5u);
    EXPECT_EQ(a.text, u"HELLO");
    a.SetText(u"World");
    // Other text empties both containers; the next draw makes records for the new characters.
    EXPECT_TRUE(a.order.empty());
    EXPECT_EQ(a.glyphs.Count(), 0u);
    EXPECT_EQ(a.text, u"World");
}

TEST_F(GlyphAnimationTest, AnimationWhoseFontNeverDrawsNeverFinishes)
{
    FontAnimGlyphBase& a = Start("drop", "", u"abc");
    // Without a draw there are no records, and an empty list must not count as all glyphs done.
    for (int i = 0; i < 50; ++i)
        Tick(1.0f);
    EXPECT_FALSE(a.finished);
}

// A plain timed animation on the base counter.
class TimedAnimation : public FontAnimation {
public:
    // The parameter text is empty because the counter is started by the tests themselves.
    explicit TimedAnimation(bool repeats) : FontAnimation(""), repeats_(repeats) {}
    void Configure() override {}
    void OnFinish() override { ++finishes; }
    void OnRepeat() override { ++repeatsSeen; }
    bool Repeats() const override { return repeats_; }

    int finishes = 0;
    int repeatsSeen = 0;

private:
    bool repeats_;
};

TEST(FontAnimation, BaseCounterRepeatsOrFinishesOnce)
{
    TimedAnimation idle(false);
    // The counter was never started, so even a long tick does not finish the animation.
    idle.Tick(10.0f); // no duration: not active
    EXPECT_FALSE(idle.finished);

    TimedAnimation once(false);
    int callbacks = 0;
    once.onFinished = [](FontAnimation*, void* user) { ++*static_cast<int*>(user); };
    once.userData = &callbacks;
    once.counter.Start(1.0f);
    EXPECT_TRUE(once.IsActive());
    once.Tick(0.6f);
    EXPECT_FALSE(once.finished);
    // The ticks add up to 1.2 and pass the duration of 1, so this one finishes the animation.
    once.Tick(0.6f);
    once.Tick(0.6f);
    // Neither another tick nor a direct call finishes it again: OnFinish and the callback each ran
    // once.
    once.Finish();
    EXPECT_TRUE(once.finished);
    EXPECT_EQ(once.finishes, 1);
    EXPECT_EQ(callbacks, 1);

    TimedAnimation looping(true);
    looping.counter.Start(1.0f);
    looping.Tick(1.5f);
    EXPECT_EQ(looping.repeatsSeen, 1);
    // The counter starts over at its full length; the 0.5 by which the tick overshot is dropped.
    EXPECT_FLOAT_EQ(looping.counter.remaining, 1.0f);
    looping.Tick(0.25f);
    // Restart fills the counter from 0.75 back to 1 without counting as a repeat or a finish.
    looping.Restart();
    EXPECT_FLOAT_EQ(looping.counter.remaining, 1.0f);
    looping.SetText(u"x");
    EXPECT_EQ(looping.text, u"x");
    EXPECT_FALSE(looping.finished);
}

// Records what the font hands to an animation.
class HookRecorder : public FontAnimation {
public:
    HookRecorder() : FontAnimation("") {}
    void Configure() override {}
    void OnGlyph(Font&, const FontGlyph& glyph, TextLine*, int32_t lineIndex, int32_t charIndex, ScreenVertex* batch,
                 uint32_t& vertexCount) override
    {
        // The glyph's six vertices are already in the batch and counted, so count - 5 is its
        // second vertex, the top-left corner. For the first glyph that is index 1.
        glyphs.push_back({glyph.code, lineIndex, charIndex, vertexCount, batch[vertexCount - 5].x});
    }
    void OnBatch(Font&, const math::Vec2& boundsMin, const math::Vec2& boundsMax, ScreenVertex*,
                 uint32_t& vertexCount) override
    {
        batchMin = boundsMin;
        batchMax = boundsMax;
        // The count is passed by reference, so an animation can change how much of the batch is
        // drawn.
        vertexCount = keep;
    }

    struct Call {
        uint16_t code;
        int32_t line;
        int32_t index;
        uint32_t count;
        float left;
    };
    std::vector<Call> glyphs;
    math::Vec2 batchMin;
    math::Vec2 batchMax;
    // One quad, less than the text below fills, so that the change shows in the draw.
    uint32_t keep = 6;
};

TEST(FontAnimationHooks, FontHandsOverEveryGlyphAndBatch)
{
    testkit::RecordingGraphics gfx(1000, 500);
    testkit::FixedFont font;
    HookRecorder recorder;
    font.animation = &recorder;
    font.DrawTextW(u"ab\ncd", {0.1f, 0.2f}, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);

    ASSERT_EQ(recorder.glyphs.size(), 4u);
    const int32_t lines[] = {0, 0, 1, 1};
    // The line break takes index 2 but is not handed over, so the second line goes on at 3.
    const int32_t indices[] = {0, 1, 3, 4};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(recorder.glyphs[i].line, lines[i]);
        EXPECT_EQ(recorder.glyphs[i].index, indices[i]);
        // The count grows over both lines, because they share one batch.
        EXPECT_EQ(recorder.glyphs[i].count, 6u * (i + 1));
    }
    EXPECT_EQ(recorder.glyphs[2].code, u'c');
    EXPECT_FLOAT_EQ(recorder.glyphs[1].left, 109.5f);
    // The bounds are in pixels without the half-pixel shift of the vertices: two glyphs of 10 wide
    // and two lines of 20 high from (100, 100).
    EXPECT_FLOAT_EQ(recorder.batchMin.x, 100.0f);
    EXPECT_FLOAT_EQ(recorder.batchMin.y, 100.0f);
    EXPECT_FLOAT_EQ(recorder.batchMax.x, 120.0f);
    EXPECT_FLOAT_EQ(recorder.batchMax.y, 140.0f);
    // The batch is drawn with the count the animation left.
    ASSERT_EQ(gfx.draws.size(), 1u);
    // Four glyphs put 24 vertices into the batch, and the recorder cut them to 6.
    EXPECT_EQ(gfx.draws[0].count, 6u);
}

} // namespace
