// Eyes and their behaviours: the cursor behaviour's aim cadence, the glide
// of the pupils to a target scaled by the ranges, where the pupils aim for
// each point and range, the glide time, the eyes drawn for the eye offsets,
// and the behaviour factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/vfx/eye_behavior.h"
#include "engine/vfx/eyes.h"
#include "tests/support/recording_graphics.h"

namespace {

class EyesTest : public ::testing::Test {
protected:
    EyesTest()
    {
        graphics.pictures["eye.png"] = {20, 20, std::vector<uint32_t>(400, 0xFFFFFFFFu)};
        graphics.pictures["pupil.png"] = {4, 4, std::vector<uint32_t>(16, 0xFF000000u)};
        eyes.Init("eye.png", "pupil.png", "", math::Vec2(0.5f, 0.5f), false, false);
    }
    ~EyesTest() override { Mouse() = saved_; }

    static math::Vec2& Mouse() { return input::Mouse::Instance().pointers[0].position; }

    testkit::RecordingGraphics graphics{1000, 500};
    vfx::VFXEyes eyes;

private:
    math::Vec2 saved_ = Mouse();
};

TEST_F(EyesTest, TheCursorIsFollowedEveryHalfSecondAndNeverWhileTheEyesStillTurn)
{
    struct Case {
        float glide;
        std::vector<int> aims; // the updates (of 1/8 s) in which the eyes aim anew
    };
    for (const Case& c : {Case{0.25f, {5, 10, 15, 20}}, Case{1.0f, {5, 14, 23}}}) {
        eyes.SetBehavior("follow_cursor");
        eyes.SetDuration(c.glide);
        std::vector<int> aims;
        for (int update = 1; update <= 24; ++update) {
            Mouse() = math::Vec2(0.1f + 0.01f * static_cast<float>(update), 0.4f); // always somewhere new
            const math::Vec2 before = eyes.Target();
            eyes.Update(0.125f);
            if (eyes.Target().x != before.x) {
                aims.push_back(update);
                EXPECT_EQ(eyes.Target().x, Mouse().x) << "at the pointer";
            }
        }
        EXPECT_EQ(aims, c.aims) << "glide " << c.glide;
        eyes.LookAt(eyes.Target(), true); // settle before the next case
    }
}

TEST_F(EyesTest, ThePupilsGlideToTheTargetScaledByTheirRanges)
{
    eyes.SetDuration(1.0f);
    eyes.SetRangeH(math::Vec2(1.0f, 0.0f)); // read as (0, 1): never left of the centre
    eyes.SetRangeV(math::Vec2(-0.5f, 2.0f));
    // The eye is 0.02 wide and 0.04 high; a pointer 0.1 right and 0.1 up
    // aims the pupil at 0.1 x 0.02 right (times H/W) and 0.5 x 0.002 up.
    eyes.LookAt(math::Vec2(0.6f, 0.4f), false);
    eyes.Update(0.5f);
    EXPECT_NEAR(eyes.PupilOffset().x, 0.5f * 0.002f * 0.5f, 1e-7f) << "half way";
    eyes.Update(0.6f);
    EXPECT_EQ(eyes.Glide().remaining < 0.0f, true);
    EXPECT_NEAR(eyes.PupilOffset().x, 0.001f, 1e-7f);
    EXPECT_NEAR(eyes.PupilOffset().y, -0.001f, 1e-7f);

    eyes.LookAt(math::Vec2(0.4f, 0.5f), true);
    EXPECT_EQ(eyes.PupilOffset().x, 0.0f) << "a range of 0 to the left";
    EXPECT_LT(eyes.Glide().remaining, 0.0f) << "snapped";
    eyes.LookAt(math::Vec2(0.5f, 0.5f), true);
    EXPECT_EQ(eyes.PupilOffset().x, 0.0f) << "at the centre";
}

// The eye is 0.02 wide (20 of 1000 pixels): a point 0.1 right of the
// centre aims the pupil 0.1 x 0.02 x H/W = 0.001 right, times the range's
// side.
TEST_F(EyesTest, WhereThePupilsAimForEachPointAndRange)
{
    struct Case {
        const char* what;
        math::Vec2 rangeH;
        float pointX;
        float pupilX;
    };
    const Case cases[] = {
        {"right, full range", {-1.0f, 1.0f}, 0.6f, 0.001f},
        {"left, full range", {-1.0f, 1.0f}, 0.4f, -0.001f},
        {"(0, 1) never looks left", {0.0f, 1.0f}, 0.4f, 0.0f},
        {"(0, 1) looks right", {0.0f, 1.0f}, 0.6f, 0.001f},
        {"(-0.5, 1) half as far left", {-0.5f, 1.0f}, 0.4f, -0.0005f},
        {"(-0.5, 1) right as far as ever", {-0.5f, 1.0f}, 0.6f, 0.001f},
        {"(1, 0) is read as (0, 1)", {1.0f, 0.0f}, 0.4f, 0.0f},
        {"(0.5, 2): the smaller bound becomes 0", {0.5f, 2.0f}, 0.4f, 0.0f},
        {"(-2, -1): the larger bound becomes 0", {-2.0f, -1.0f}, 0.6f, 0.0f},
        {"the centre", {-1.0f, 1.0f}, 0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        eyes.SetRangeH(c.rangeH);
        eyes.LookAt(math::Vec2(0.3f, 0.3f), true); // somewhere else first
        eyes.LookAt(math::Vec2(c.pointX, 0.5f), true);
        EXPECT_NEAR(eyes.PupilOffset().x, c.pupilX, 1e-7f) << c.what;
        EXPECT_EQ(eyes.PupilOffset().y, 0.0f) << c.what;
    }
}

TEST_F(EyesTest, TheSamePointDoesNotRestartTheGlideButSnapStillJumps)
{
    eyes.SetDuration(1.0f);
    eyes.LookAt(math::Vec2(0.6f, 0.5f), false);
    EXPECT_FLOAT_EQ(eyes.Glide().remaining, 1.0f) << "a new point starts a glide";
    eyes.Update(0.25f);
    const float halfway = eyes.PupilOffset().x;
    eyes.LookAt(math::Vec2(0.6f, 0.5f), false);
    EXPECT_FLOAT_EQ(eyes.Glide().remaining, 0.75f) << "the same point goes on gliding";
    EXPECT_EQ(eyes.PupilOffset().x, halfway);
    eyes.LookAt(math::Vec2(0.6f, 0.5f), true);
    EXPECT_LT(eyes.Glide().remaining, 0.0f) << "snapping stops the glide";
    EXPECT_NEAR(eyes.PupilOffset().x, 0.001f, 1e-7f) << "and puts the pupils at the target";

    eyes.MoveTo(math::Vec2(0.7f, 0.5f));
    EXPECT_FLOAT_EQ(eyes.Target().x, 0.8f) << "moving the eyes moves the point they watch";
}

TEST_F(EyesTest, AGlideTimeOfNoLengthKeepsTheOldOne)
{
    struct Case {
        float set;
        float kept;
    };
    for (const Case& c : {Case{2.0f, 2.0f}, Case{0.0f, 2.0f}, Case{-1.0f, 2.0f}, Case{0.5f, 0.5f}}) {
        eyes.SetDuration(c.set);
        EXPECT_LT(eyes.Glide().remaining, 0.0f) << c.set << ": an idle glide stays idle";
        eyes.LookAt(math::Vec2(0.1f * c.set + 0.2f, 0.2f), false);
        EXPECT_FLOAT_EQ(eyes.Glide().remaining, c.kept) << c.set;
        eyes.LookAt(eyes.Target(), true);
    }
}

// The left edges (in pixels) of the eye pictures drawn, the pupils' among
// them: eye pictures are 20 pixels wide, pupils 4.
std::vector<int> DrawnLefts(const testkit::RecordingGraphics& graphics)
{
    std::vector<int> lefts;
    for (const testkit::RecordingGraphics::Draw& draw : graphics.draws) {
        float left = 1e9f;
        for (const ScreenVertex& vertex : draw.vertices)
            left = std::min(left, vertex.x);
        lefts.push_back(static_cast<int>(std::lround(left + 0.5f)));
    }
    return lefts;
}

TEST_F(EyesTest, OneEyeAtTheCentreOrOneAtEachOffset)
{
    graphics.ClearRecords();
    eyes.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(DrawnLefts(graphics), (std::vector<int>{490, 498})) << "the eye, then its pupil";

    eyes.AddEyeOffset(math::Vec2(-0.1f, 0.0f));
    eyes.AddEyeOffset(math::Vec2(0.1f, 0.0f));
    graphics.ClearRecords();
    eyes.Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_EQ(DrawnLefts(graphics), (std::vector<int>{390, 398, 590, 598})) << "none at the bare centre";
    EXPECT_TRUE(eyes.HitTest(math::Vec2(0.395f, 0.5f)));
    EXPECT_FALSE(eyes.HitTest(math::Vec2(0.5f, 0.5f)));

    graphics.ClearRecords();
    eyes.Render(math::Vec2(0.1f, 0.0f), 2.0f);
    EXPECT_EQ(DrawnLefts(graphics), (std::vector<int>{580, 596, 980, 996})) << "the view's offset and scale";
}

// A behaviour that says when it is let go.
struct Watched : vfx::VFXEyeBehavior {
    explicit Watched(std::vector<std::string>* notes_) : notes(notes_) {}
    ~Watched() override { notes->push_back("deleted"); }
    void Detach() override { notes->push_back("detached"); }
    void Update(float) override { notes->push_back("update"); }
    std::vector<std::string>* notes;
};

std::vector<std::string>* g_notes = nullptr;

TEST_F(EyesTest, BehavioursComeByNameWithTheirParameters)
{
    vfx::VFXEyeBehaviorFactory& factory = vfx::VFXEyeBehaviorFactory::Get();
    EXPECT_EQ(factory.Create("stare"), nullptr);
    EXPECT_EQ(factory.Create(""), nullptr);
    std::unique_ptr<vfx::VFXEyeBehavior> lone(factory.Create("FOLLOW_CURSOR[fast, 2]"));
    ASSERT_NE(lone, nullptr);
    EXPECT_EQ(lone->Params, "fast, 2");
    lone->Update(5.0f); // given no eyes it does nothing
    EXPECT_FLOAT_EQ(lone->Timer.remaining, 0.5f);

    std::vector<std::string> notes;
    g_notes = &notes;
    factory.Register("watched", [] { return static_cast<vfx::VFXEyeBehavior*>(new Watched(g_notes)); });
    eyes.SetBehavior("watched");
    ASSERT_NE(eyes.Behavior(), nullptr);
    EXPECT_EQ(eyes.Behavior()->Eyes, &eyes);
    eyes.Update(0.1f);
    eyes.SetBehavior("follow_cursor");
    EXPECT_EQ(notes, (std::vector<std::string>{"update", "detached", "deleted"}));
    factory.Register("watched", nullptr);
    EXPECT_EQ(factory.Create("watched"), nullptr) << "a null creator removes the name";
    g_notes = nullptr;
}

} // namespace
