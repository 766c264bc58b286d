// The puzzle item's sound on each release of the button, heard on the
// engine's audio layer: the wrong-item sound until the puzzle is solved,
// then the correct-item sound, each from the item's group row or else the
// generic rows; nothing while the item is hidden.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/mouse.h"
#include "hom/services/hom_item_services.h"
#include "hom/items/kinds/hom_item_puzzle.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/audio/audio_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

constexpr float kFrame = 0.02f;

constexpr const char* kItems = R"(
Items = {
  { Name = "board", IsVisible = 1, IsActive = 1, Group = "finds" },
  { Name = "plain_board", IsVisible = 1, IsActive = 1 },
}
)";

// A tile to drag into its place, from (0.3, 0.3) to (0.5, 0.5).
constexpr const char* kPuzzle = R"(
Volumes = { { ID = 0, Volumes = { { Min = { 0.45, 0.4 }, Max = { 0.55, 0.6 } } } } }
Paths = {}
Objects = {
  { Type = "pickup", Pos = { 0.3, 0.3 }, Vis = "sprite", idle = "tile.png", Volumes = { { ID = 0, Correct = 1 } } },
}
)";

// The program's item services, with the item sounds going to the test's
// audio manager instead of the program's.
class Sounds : public hom::HOMItemServices {
public:
    explicit Sounds(hom::HOMAudioManager& manager) : manager_(manager) { hom::SetItemServices(this); }
    ~Sounds() override { hom::SetItemServices(nullptr); }
    void PlayItemEvent(const hom::ItemInfo* record, int32_t event, bool genericFallback) override
    {
        manager_.PlayItemInfoEvent(record, event, !genericFallback);
    }

private:
    hom::HOMAudioManager& manager_;
};

class PuzzleItemSoundTest : public audiokit::AudioKitTest {
protected:
    PuzzleItemSoundTest()
    {
        homkit::ReadRows<hom::ItemData>(kItems);
        graphics_.pictures["tile.png"] = testkit::SolidPicture(64, 64, 0xFFFFFFFFu);
        EXPECT_TRUE(dir_.WriteFile("puzzle/tiles.lua", kPuzzle));
        InitBank();
        ResetMouse();
    }
    ~PuzzleItemSoundTest() override { ResetMouse(); }

    static void ResetMouse()
    {
        for (input::PointerState& p : input::Mouse::Instance().pointers)
            p = input::PointerState();
    }

    hom::HOMItemPuzzle* AddPuzzle(const std::string& name)
    {
        auto* item = new hom::HOMItemPuzzle(&room_);
        item->Init(name, "", 0, 0, 1366, 768, 10, "tiles");
        room_.AddItem(item);
        return item;
    }

    // A press and a release at each point, a frame apart.
    static void Click(hom::HOMItemPuzzle* item, const math::Vec2& press, const math::Vec2& release)
    {
        input::Mouse& mouse = input::Mouse::Instance();
        mouse.Move(press);
        mouse.ButtonDown(0);
        item->Tick(kFrame);
        mouse.Move(release);
        item->Tick(kFrame);
        mouse.ButtonUp(0);
        item->Tick(kFrame);
    }

    testkit::RecordingGraphics graphics_;
    Sounds sounds_{manager_};
    hom::HOMRoom room_;
};

TEST_F(PuzzleItemSoundTest, EveryReleaseSoundsWrongUntilThePuzzleIsSolvedThenCorrect)
{
    struct Case {
        const char* item;
        const char* wrong;
        const char* correct;
    };
    for (const Case& c : {Case{"board", "fail", "combine"}, Case{"plain_board", "step", "bird"}}) {
        SCOPED_TRACE(c.item);
        hom::HOMItemPuzzle* item = AddPuzzle(c.item);
        ASSERT_EQ(item->puzzle->objects.Count(), 1u);
        const auto heard = [&](const math::Vec2& press, const math::Vec2& release) {
            audio_.calls.clear();
            Click(item, press, release);
            const std::string what =
                std::string(Heard(c.wrong) == 1 ? "wrong" : "") + (Heard(c.correct) == 1 ? "correct" : "");
            // Played to their end, so that the next release may play them again.
            for (uint32_t channel = 1; channel <= audio_.LastChannel(); ++channel)
                audio_.End(channel);
            layer_.Tick(1.0f);
            return what;
        };
        // Released anywhere in the room, holding a piece or not.
        EXPECT_EQ(heard({0.9f, 0.9f}, {0.9f, 0.9f}), "wrong");
        EXPECT_EQ(heard({0.3f, 0.3f}, {0.35f, 0.3f}), "wrong");
        EXPECT_EQ(heard({0.35f, 0.3f}, {0.5f, 0.5f}), "correct");
        EXPECT_TRUE(item->IsSolved());
        EXPECT_EQ(heard({0.9f, 0.9f}, {0.9f, 0.9f}), "correct");
        // Hidden, it hears no release.
        item->Visible = false;
        EXPECT_EQ(heard({0.9f, 0.9f}, {0.9f, 0.9f}), "");
    }
}

} // namespace
