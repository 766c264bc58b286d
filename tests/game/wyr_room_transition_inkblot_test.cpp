// The game's inkblot room change made by the factory's "inkblot" key, its
// row from the inkblot table named after the two rooms: its length, its
// fade of the room left, its inkblots placed on the items of the room
// entered after their delays, and a change without a row of its own, which
// runs as the framework's with one line.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/vfx/splash/splash_primitive.h"
#include "game/data/wyr_data.h"
#include "game/transitions/wyr_room_transition_inkblot.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/room_transitions/hom_room_transition_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/pair_key.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Twenty ticks of this step make one second, so the tick counts in the cases below turn into
// times: 4 ticks are 0.2 s.
constexpr float kStep = 0.05f;

// The least state a transition can be made with: a room change is accepted but moves nothing, and
// a tick does nothing, so the cases drive the transition by hand.
class Play : public hom::HOMGameState {
public:
    Play() : HOMGameState("play", nullptr, "") {}
    bool GoToRoom(const std::string&) override { return true; }
    void OnTick(float, bool) override {}
};

// Each case writes its rows with Table first, then makes a change with Start and ticks the
// returned half itself.
class WyrInkblotProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The factory makes this kind only once its key is registered, so this comes before any
        // Start.
        WyrRoomTransitionInkblot::Register();
        // The entered room has the door only.
        door_ = itemkit::AddTestItem(entered_, "study_exit", 100, 176, 200, 400);
        play_.currentRoom = &entered_;
    }
    // The state only points at the fixture's room, so the pointer is cleared before the members
    // are destroyed.
    void TearDown() override { play_.currentRoom = nullptr; }

    // The program's table, read once a process (the suite runs each case in
    // a process of its own), with a row for each body: the change from room
    // "from_i" to room "to_i"; a body names everything but the row's name.
    void Table(const std::vector<std::string>& bodies)
    {
        std::string text = "InkblotTransition = {";
        // Body 0 becomes the row 'from_0_to_to_0', the two room names joined by "_to_", which is
        // the pair that Start(0) asks for.
        for (size_t i = 0; i < bodies.size(); ++i)
            text += " { Name = 'from_" + std::to_string(i) + "_to_to_" + std::to_string(i) + "', " + bodies[i] + " },";
        files_.Put(WyrInkblotTransitionData::kFile, text + " }");
        // The count reads the table, so the file must be in place by now. A failed ASSERT leaves
        // only this helper; the case itself runs on.
        ASSERT_EQ(WyrInkblotTransitionData::Get().Records().Count(), bodies.size())
            << "the table was read before this case";
    }

    // The incoming half of the change of row i, once the outgoing one has
    // gone: its splash made.
    WyrRoomTransitionInkblot* Start(size_t i = 0) { return Start("from_" + std::to_string(i), "to_" + std::to_string(i)); }
    WyrRoomTransitionInkblot* Start(const std::string& from, const std::string& to)
    {
        row_.key = hom::PairKey(from, to, "test");
        row_.CustomTransitionName = "inkblot";
        // A length unlike those of the inkblot rows, so a case can tell which of the two was used.
        row_.Duration = 1.2f;
        std::unique_ptr<hom::HOMRoomTransition> out;
        EXPECT_TRUE(hom::HOMRoomTransitionFactory::Get().Create(row_, from, to, &play_, out, in_));
        out.reset();
        // Null if the factory made another kind. The half stays owned by in_, so the pointer is
        // good only until the next Start replaces it.
        return dynamic_cast<WyrRoomTransitionInkblot*>(in_.get());
    }

    testkit::MemoryScriptSource files_;
    hom::HOMRoom entered_;
    hom::HOMItem* door_ = nullptr;
    Play play_;
    hom::RoomTransitionInfo row_;
    // Declared last, so it is destroyed first, while the room, the state and the row it was made
    // from still stand.
    std::unique_ptr<hom::HOMRoomTransition> in_;
};

TEST_F(WyrInkblotProcessTest, TheChangeLastsItsDurationOrItsLongestInkblotOrDelay)
{
    struct Case {
        const char* row;
        float length;
    };
    // The length is the greatest of the row's Duration, FadeDelay, VideoBgDelay and each inkblot's
    // Delay plus Time, held to ten seconds. The first row gives max(1, 0.5 + 2) = 2.5, the last
    // 250 + 3 = 253, cut to 10.
    const Case cases[] = {
        {"Duration = 1, Inkblots = { { Item = 'study_exit', Delay = 0.5, Time = 2 } }", 2.5f},
        {"Duration = 3, Inkblots = { { Item = 'study_exit', Time = 1 } }", 3.0f},
        {"FadeDelay = 4, Inkblots = { { Item = 'study_exit' } }", 4.0f},
        {"VideoBgDelay = 1.5, Inkblots = { { Item = 'study_exit', Time = 0.2 } }", 1.5f},
        // No row holds the game longer than ten seconds.
        {"FadeDelay = 1e30, Inkblots = { { Item = 'study_exit' } }", 10.0f},
        {"Inkblots = { { Item = 'study_exit', Delay = 250, Time = 3 } }", 10.0f},
    };
    std::vector<std::string> rows;
    for (const Case& c : cases)
        rows.push_back(c.row);
    Table(rows);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Case& c = cases[i];
        // A fresh capture for each row, set before Start, so the count below holds this row's
        // lines alone.
        testkit::LogCapture log;
        WyrRoomTransitionInkblot* inkblot = Start(i);
        ASSERT_NE(inkblot, nullptr);
        ASSERT_NE(inkblot->Record(), nullptr) << c.row;
        EXPECT_FLOAT_EQ(inkblot->phaseOne.duration, c.length) << c.row;
        const std::string line = std::string(WyrInkblotTransitionData::kFile) + " row 'from_" + std::to_string(i) +
                                 "_to_to_" + std::to_string(i) + "': the change of room would last";
        // Only the rows cut to ten seconds are reported, once each; the others must stay silent.
        EXPECT_EQ(log.Count(line, util::MSG_BADDATA), c.length == 10.0f ? 1 : 0) << c.row << "\n" << log.All();
    }
}

TEST_F(WyrInkblotProcessTest, TheRoomLeftFadesOutFromTheFadeDelayToTheEnd)
{
    Table({"FadeDelay = 1, Duration = 2, Inkblots = { { Item = 'study_exit' } }"});
    WyrRoomTransitionInkblot* inkblot = Start();
    ASSERT_NE(inkblot, nullptr);
    struct Sample {
        float at;
        float alpha;
    };
    // The fade runs from 1 s to 2 s, so alpha is 1 - (t - 1): at 1.25 s it is 0.75. Before the
    // delay it stays at 1.
    const Sample samples[] = {{0.5f, 1.0f}, {0.95f, 1.0f}, {1.25f, 0.75f}, {1.5f, 0.5f}, {1.75f, 0.25f}};
    float t = 0.0f;
    for (const Sample& sample : samples) {
        // Half a step of slack keeps rounding in the summed t from adding a tick: 0.5 s takes ten
        // ticks, even if the sum comes out just under 0.5.
        while (t + kStep / 2 < sample.at) {
            inkblot->Tick(kStep);
            t += kStep;
        }
        // One tick changes alpha by 0.05 during the fade, so this tolerance still catches a fade
        // that is a tick off.
        EXPECT_NEAR(inkblot->Alpha(), sample.alpha, 0.02f) << "at " << sample.at;
        EXPECT_EQ(inkblot->RendersSceneUnder(), sample.alpha < 1.0f) << "at " << sample.at;
    }
}

TEST_F(WyrInkblotProcessTest, InkblotsWaitForTheirDelaysAndOnesWithoutTheirItemAreDropped)
{
    // The delays 0.3, 0.1 and 0.6 fall between the moments checked, 0.2, 0.4 and 0.7 s, so
    // rounding cannot shift an inkblot across a check. The rows are not in order of delay.
    Table({"Duration = 2, Inkblots = {"
           "  { Item = 'study_exit', Inkblot = 'study/inkblot_wide.png', Scale = { 0.5, 3 }, Time = 1, Delay = 0.3 },"
           "  { Item = 'nowhere', Delay = 0.1 },"
           "  { Item = 'study_exit', Type = 'circle', Delay = 0.6 } }"});
    testkit::LogCapture log;
    WyrRoomTransitionInkblot* inkblot = Start();
    ASSERT_NE(inkblot, nullptr);
    ASSERT_NE(inkblot->splash, nullptr);
    // The inkblot with no such item waits like the others; it is dropped only when its delay is
    // over.
    EXPECT_EQ(inkblot->Pending().size(), 3u);
    EXPECT_TRUE(inkblot->splash->Primitives().empty()) << "no framework blots beside the row's";
    for (int i = 0; i < 4; ++i) // 0.2 s
        inkblot->Tick(kStep);
    EXPECT_EQ(inkblot->Pending().size(), 2u) << "the missing item's is gone";
    EXPECT_TRUE(inkblot->splash->Primitives().empty());
    for (int i = 0; i < 4; ++i) // 0.4 s
        inkblot->Tick(kStep);
    ASSERT_EQ(inkblot->splash->Primitives().size(), 1u);
    const vfx::VFXSplashPrimitive* first = inkblot->splash->Primitives().front();
    EXPECT_NEAR(first->GetPosition().x, door_->GetCenter(true).x, 1e-5f) << "at the item's centre";
    EXPECT_NEAR(first->GetPosition().y, door_->GetCenter(true).y, 1e-5f);
    // Guards the two checks above, which would also pass if both centres were zero.
    EXPECT_GT(first->GetPosition().x, 0.0f);
    EXPECT_NEAR(first->ScaleFrom, 0.5f, 1e-6f);
    EXPECT_NEAR(first->ScaleTo, 3.0f, 1e-6f);
    for (int i = 0; i < 6; ++i) // 0.7 s
        inkblot->Tick(kStep);
    EXPECT_TRUE(inkblot->Pending().empty());
    EXPECT_EQ(inkblot->splash->Primitives().size(), 2u);
    EXPECT_EQ(log.Count("", util::MSG_BADDATA), 0) << "dropped without a line\n" << log.All();
}

TEST_F(WyrInkblotProcessTest, AChangeWithoutARowRunsAsTheFrameworksWithOneLine)
{
    Table({"Inkblots = { { Item = 'study_exit' } }"});
    testkit::LogCapture log;
    // The rooms are swapped against the table's only row, 'from_0_to_to_0', so this also shows
    // that a row serves one direction only.
    WyrRoomTransitionInkblot* inkblot = Start("to_0", "from_0");
    ASSERT_NE(inkblot, nullptr);
    EXPECT_EQ(inkblot->Record(), nullptr);
    EXPECT_EQ(log.Count("Error!! Wyr inkblot transition 'to_0_to_from_0' does not have valid inkblot data!!",
                        util::MSG_BADDATA),
              1)
        << log.All();
    ASSERT_NE(inkblot->splash, nullptr);
    EXPECT_EQ(inkblot->splash->Primitives().size(), 3u) << "the framework's three blots";
    EXPECT_FLOAT_EQ(inkblot->phaseOne.duration, 1.2f) << "the row's own length";
    // One second of the 1.2 passes, and without a record the room left does not fade.
    for (int i = 0; i < 20; ++i)
        inkblot->Tick(kStep);
    EXPECT_FLOAT_EQ(inkblot->Alpha(), 1.0f);
}

} // namespace
