// Lightning: the shape of a bolt (main segments by length, branches), the
// flashes of a strike with their callbacks, and the batch of bands drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/vfx/env/lightning.h"
#include "tests/engine/vfx/seeded_fx.h"
#include "tests/support/recording_graphics.h"

namespace {

struct Call {
    int32_t flash;
    int32_t bolts; // in the effect when the call came
};

struct Recorder {
    vfx::Lightning* effect = nullptr;
    std::vector<Call> calls;
    math::Vec2 from, to;
};

void Record(const math::Vec2* from, const math::Vec2* to, int32_t flash, void* user)
{
    auto* recorder = static_cast<Recorder*>(user);
    recorder->calls.push_back({flash, static_cast<int32_t>(recorder->effect->Bolts().size())});
    recorder->from = *from;
    recorder->to = *to;
}

class LightningTest : public fx_test::SeededFx {
protected:
    testkit::RecordingGraphics graphics{800, 800};
};

bool Near(const math::Vec2& a, const math::Vec2& b)
{
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f;
}

TEST_F(LightningTest, TheMainPathHasEightToSixtyFourSegmentsByLength)
{
    struct Case {
        float length;
        size_t segments;
    };
    vfx::Lightning lightning;
    lightning.branchProbability = 0;
    for (const Case& c : {Case{0.05f, 8}, Case{0.15f, 16}, Case{0.3f, 32}, Case{0.4f, 64}, Case{0.9f, 64}}) {
        const math::Vec2 from(0.05f, 0.5f);
        const math::Vec2 to(0.05f + c.length, 0.5f);
        const vfx::LightningBolt* bolt = lightning.CreateBolt(from, to);
        const std::vector<vfx::LightningSegment>& segments = bolt->segments;
        ASSERT_EQ(segments.size(), c.segments) << "length " << c.length;
        EXPECT_TRUE(Near(segments.front().start, from));
        EXPECT_TRUE(Near(segments.back().end, to));
        for (size_t k = 1; k < segments.size(); ++k)
            EXPECT_TRUE(Near(segments[k].start, segments[k - 1].end)) << "one unbroken path";
        for (const vfx::LightningSegment& s : segments) {
            EXPECT_NEAR(std::hypot(s.normal.x, s.normal.y), 1.0f, 1e-5f);
            EXPECT_FLOAT_EQ(s.alpha, 1.0f);
        }
    }
}

TEST_F(LightningTest, BranchesFollowTheMainPathAndFade)
{
    vfx::Lightning lightning;
    lightning.branchProbability = 100;
    const vfx::LightningBolt* bolt = lightning.CreateBolt(math::Vec2(0.1f, 0.5f), math::Vec2(0.15f, 0.5f));
    // A branch at every split of every path: a path of depth d is two
    // halves and a branch, each of depth d - 1.
    auto segmentsOf = [](auto&& self, int depth) -> size_t {
        if (depth == 0)
            return 1;
        // Two halves and, from the split, a branch one level shallower.
        return 2 * self(self, depth - 1) + self(self, depth - 1);
    };
    ASSERT_EQ(bolt->segments.size(), segmentsOf(segmentsOf, 3));
    for (size_t k = 0; k < 8; ++k)
        EXPECT_FLOAT_EQ(bolt->segments[k].alpha, 1.0f) << "the main path comes first";
    EXPECT_FLOAT_EQ(bolt->segments[8].alpha, 0.3f);
    EXPECT_FLOAT_EQ(bolt->segments.back().alpha, 0.3f * 0.3f * 0.3f) << "a branch of a branch of a branch";
    EXPECT_TRUE(bolt->pendingBranches.empty());
}

TEST_F(LightningTest, AStrikeFlashesThreeTimesAndCallsBackAfterEachFlashOfItsFirstBolt)
{
    vfx::Lightning lightning;
    Recorder recorder;
    recorder.effect = &lightning;
    const math::Vec2 from(0.2f, 0.1f), to(0.3f, 0.9f);
    vfx::LightningBolt* second = lightning.AddStrike(from, to, &Record, &recorder);
    ASSERT_EQ(lightning.Bolts().size(), 2u);
    EXPECT_EQ(lightning.Bolts()[1], second);
    EXPECT_LT(lightning.Bolts()[0]->delay.remaining, 0.0f) << "the first bolt shows at once";
    EXPECT_FLOAT_EQ(second->delay.remaining, 0.05f);

    // Steps of 0.04 s: the record of (time, bolts) after every update.
    std::vector<std::pair<int, size_t>> bolts;
    const std::vector<vfx::LightningSegment> firstShape = lightning.Bolts()[0]->segments;
    bool reshaped = false;
    for (int step = 1; step <= 40 && !lightning.Bolts().empty(); ++step) {
        lightning.Update(0.04f);
        bolts.emplace_back(step, lightning.Bolts().size());
        if (!lightning.Bolts().empty() && lightning.Bolts()[0]->flashNumber == 1 &&
            !Near(lightning.Bolts()[0]->segments[3].end, firstShape[3].end))
            reshaped = true;
    }
    ASSERT_EQ(recorder.calls.size(), 3u);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(recorder.calls[static_cast<size_t>(i)].flash, i + 1);
    EXPECT_TRUE(Near(recorder.from, from) && Near(recorder.to, to));
    EXPECT_TRUE(reshaped) << "every flash takes a new shape";
    // A flash of 0.1 s runs out in the third step of 0.04; the next update
    // counts it. The first bolt: flashes end in steps 3, 7, 11 and are
    // counted in 4, 8, 12; it goes in 12. The second waits 0.05 s (two
    // steps) first and goes in 14.
    EXPECT_EQ(recorder.calls[0].bolts, 2);
    ASSERT_TRUE(lightning.Bolts().empty());
    EXPECT_EQ(bolts[10].second, 2u);
    EXPECT_EQ(bolts[11].second, 1u) << "the first bolt goes in the update that counts its last flash";
    EXPECT_EQ(bolts[12].second, 1u);
    EXPECT_EQ(bolts[13].second, 0u);
    EXPECT_EQ(bolts.size(), 14u);
}

TEST_F(LightningTest, RepeatCountsOfOneAndZeroGiveOneFlash)
{
    for (int32_t repeat : {1, 0}) {
        vfx::Lightning lightning;
        lightning.repeatCount = repeat;
        Recorder recorder;
        recorder.effect = &lightning;
        lightning.AddStrike(math::Vec2(0.1f, 0.1f), math::Vec2(0.2f, 0.2f), &Record, &recorder);
        lightning.Update(0.2f); // the flash runs out
        EXPECT_TRUE(recorder.calls.empty());
        lightning.Update(0.0f);
        ASSERT_EQ(recorder.calls.size(), 1u) << "repeat " << repeat;
        EXPECT_EQ(recorder.calls[0].flash, 1);
        EXPECT_EQ(recorder.calls[0].bolts, 2) << "the bolt is still there during the call";
        EXPECT_EQ(lightning.Bolts().size(), 1u) << "and deleted in the same update";
    }
}

TEST_F(LightningTest, BoltsAreDrawnAsOneBatchOfFadingBands)
{
    graphics.pictures["effects/lightning.png"] = {4, 4, std::vector<uint32_t>(16, 0xFFFFFFFFu)};
    vfx::Lightning lightning;
    lightning.branchProbability = 0;
    lightning.colour = math::Vec4(1.0f, 0.5f, 0.0f, 1.0f);
    lightning.AddStrike(math::Vec2(0.1f, 0.1f), math::Vec2(0.9f, 0.9f), nullptr, nullptr);
    lightning.Update(0.025f); // a quarter of the first flash
    graphics.ClearRecords();
    lightning.Render(math::Vec2(), 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u) << "the waiting bolt is not drawn";
    const auto& draw = graphics.draws[0];
    EXPECT_EQ(draw.count, 64u * 6u);
    EXPECT_NE(draw.textures[0], nullptr);
    EXPECT_EQ(draw.vertices[0].colour, 0xBFFF7F00u) << "alpha 0.75 x 255";

    // With more segments than the shared array holds, the batch is drawn
    // in parts.
    lightning.branchProbability = 100;
    for (int i = 0; i < 5; ++i)
        lightning.CreateBolt(math::Vec2(0.1f, 0.1f), math::Vec2(0.9f, 0.9f))->delay.remaining = -1.0f;
    graphics.ClearRecords();
    lightning.Render(math::Vec2(), 1.0f);
    uint32_t drawn = 0;
    for (const auto& part : graphics.draws) {
        EXPECT_LE(part.count, Graphics::kQuadVertexCapacity);
        drawn += part.count;
    }
    uint32_t segments = 0;
    for (const vfx::LightningBolt* bolt : lightning.Bolts())
        if (bolt->delay.remaining < 0.0f)
            segments += static_cast<uint32_t>(bolt->segments.size());
    EXPECT_GT(graphics.draws.size(), 1u);
    EXPECT_EQ(drawn, segments * 6u);
}

} // namespace
