// The blackout kinds: the windows in which the room's visible items darken,
// in list order or the other way round, and the cutscene a half looks for,
// which lengthens it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/cutscene_videos.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/room_transitions/hom_room_transition_blackout.h"
#include "hom/room_transitions/hom_room_transition_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/hom/items/item_kit.h"

namespace {

// Creates both halves of a blackout between two rooms and reads the time windows given to the
// items and the cutscene names asked for. The game state holds the current room, and renaming that
// room from "hall" to "study" stands for the change of rooms that the incoming half waits for. A
// stub video provider records each request and answers from a short list of clips.
class Play : public hom::HOMGameState {
public:
    Play() : HOMGameState("play", nullptr, "") {}
    bool GoToRoom(const std::string&) override { return true; }
    void OnTick(float, bool) override {}
};

// A cutscene of a fixed number of frames at a thirtieth of a second.
class Clip : public gameflow::CutsceneVideo {
public:
    // The frame count is all that varies: length is frames / 30, so 150 frames last 5 seconds.
    explicit Clip(int32_t frames) : frames_(frames) {}
    int32_t FrameCount() const override { return frames_; }
    float FrameTime() const override { return 1.0f / 30.0f; }
    int32_t CurrentFrame() const override { return 0; }
    void Advance(float) override {}
    void Render(const math::Vec2&) override {}

private:
    int32_t frames_;
};

// The videos the halves ask for, and the ones there are.
class Videos : public gameflow::CutsceneVideos {
public:
    // Installs itself as the provider for its own lifetime; the destructor takes it out so that no
    // pointer to a dead object stays behind.
    Videos() { Install(this); }
    ~Videos() override { Install(nullptr); }
    gameflow::CutsceneVideo* GetVideo(const std::string& name) override
    {
        // Recorded before the search, so names that are not found show up as well.
        asked.push_back(name);
        for (auto& [known, clip] : clips)
            if (known == name)
                return clip.get();
        return nullptr;
    }
    std::vector<std::string> asked;
    std::vector<std::pair<std::string, std::unique_ptr<Clip>>> clips;
};

class BlackoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        itemkit::LoadItemTable();
        room.name = "hall";
        play.currentRoom = &room;
    }
    void TearDown() override
    {
        // The state points at the fixture's room without owning it, so the pointer is dropped
        // before the room is emptied.
        play.currentRoom = nullptr;
        room.Clear();
    }
    std::unique_ptr<hom::RoomTransitionInfo> Row(const char* kind, const char* cutscene = "")
    {
        auto row = std::make_unique<hom::RoomTransitionInfo>();
        row->CustomTransitionName = kind;
        row->IntermediateSprite = cutscene;
        return row;
    }
    using Halves = std::pair<std::unique_ptr<hom::HOMRoomTransition>, std::unique_ptr<hom::HOMRoomTransition>>;
    // Both halves come from one call, the outgoing first. Callers keep the row in a variable that
    // outlives them.
    Halves Make(const hom::RoomTransitionInfo& row)
    {
        Halves halves;
        EXPECT_TRUE(hom::HOMRoomTransitionFactory::Get().Create(row, "hall", "study", &play, halves.first,
                                                                halves.second));
        return halves;
    }
    // The cast is unchecked, so only halves of a blackout kind may be passed.
    static std::vector<std::pair<float, float>> Windows(const hom::HOMRoomTransition& half)
    {
        std::vector<std::pair<float, float>> out;
        for (const auto& entry : static_cast<const hom::HOMRoomTransitionBlackout&>(half).items)
            out.emplace_back(entry.start, entry.end);
        return out;
    }

    hom::HOMRoom room;
    Play play;
};

TEST_F(BlackoutTest, ItemsDarkenOneAfterAnotherInTheirOrder)
{
    using Windows_ = std::vector<std::pair<float, float>>;
    itemkit::AddTestItem(room, "plain", 10, 10, 10, 10, 4);
    {
        const auto row = Row("blackout");
        auto [out, in] = Make(*row);
        EXPECT_EQ(Windows(*out), (Windows_{{0.0f, 1.0f}})) << "a single item darkens over the whole half";
        EXPECT_FALSE(out->IsPlain());
        EXPECT_FALSE(out->RendersSceneUnder());
    }
    for (int i = 0; i < 3; ++i)
        itemkit::AddTestItem(room, "plain", 10, 10, 10, 10, 4);
    // A fifth item, hidden: it gets no window and does not shorten those of the others.
    itemkit::TestItem* hidden = itemkit::AddTestItem(room, "plain", 10, 10, 10, 10, 4);
    hidden->Visible = false;
    const auto forward = Row("blackout");
    auto [out, in] = Make(*forward);
    // Four visible items share the half equally, 1 / 4 = 0.25 each, and each window starts where
    // the one before ends.
    EXPECT_EQ(Windows(*out), (Windows_{{0.0f, 0.25f}, {0.25f, 0.5f}, {0.5f, 0.75f}, {0.75f, 1.0f}}));
    const auto reverse = Row("blackout_r");
    auto [outR, inR] = Make(*reverse);
    // The entries stay in list order and only their windows are swapped: the first item gets the
    // last quarter.
    EXPECT_EQ(Windows(*outR), (Windows_{{0.75f, 1.0f}, {0.5f, 0.75f}, {0.25f, 0.5f}, {0.0f, 0.25f}}));

    // The incoming half waits for the new room before it collects.
    outR.reset();
    inR->Tick(0.01f);
    EXPECT_TRUE(Windows(*inR).empty()) << "still the room left";
    // The same room object under the new name is enough for the half to collect its items.
    room.name = "study";
    inR->Tick(0.01f);
    EXPECT_EQ(Windows(*inR).size(), 4u);
}

TEST_F(BlackoutTest, EachHalfLooksForItsCutsceneWhichLengthensIt)
{
    Videos videos;
    // There is no clip for the "_to" name, so the incoming half has to fall back on the plain one.
    videos.clips.emplace_back("cutscenes/storm_from.lua", std::make_unique<Clip>(150));
    videos.clips.emplace_back("cutscenes/storm.lua", std::make_unique<Clip>(3));
    const auto row = Row("blackout", "storm");
    auto [out, in] = Make(*row);
    // The specific name was found, so the plain one is not asked for.
    EXPECT_EQ(videos.asked, (std::vector<std::string>{"cutscenes/storm_from.lua"}));
    EXPECT_FLOAT_EQ(out->phaseOne.duration, 5.0f) << "150 frames at 1/30 s";
    out.reset();
    for (int frame = 0; frame < 3; ++frame)
        in->Tick(0.01f);
    EXPECT_EQ(videos.asked, (std::vector<std::string>{"cutscenes/storm_from.lua"}))
        << "nothing is asked for while the room left is still there";
    room.name = "study";
    // Three ticks but a single round of requests: first "_to", which finds nothing, then the plain
    // name.
    for (int frame = 0; frame < 3; ++frame)
        in->Tick(0.01f);
    EXPECT_EQ(videos.asked, (std::vector<std::string>{"cutscenes/storm_from.lua", "cutscenes/storm_to.lua",
                                                      "cutscenes/storm.lua"}))
        << "asked for once, so that it plays from its start and is not restarted";
    // 3 frames at 1/30 s are 0.1 s, too short to lengthen the half.
    EXPECT_LT(in->phaseOne.duration, 1.0f) << "a shorter cutscene leaves the duration alone";
}

} // namespace
