// Eyes and their behaviours: the cursor behaviour's aim cadence, the glide
// of the pupils to a target scaled by the ranges, and the behaviour factory.
#include <gtest/gtest.h>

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
