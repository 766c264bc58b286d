// The drawing base's line drawn for real on the offscreen device (64 x 64
// pixels) and read back: a stroke of two segments shows as a white band 8
// pixels wide along its points, filled across the mitred joint, and the
// gap between two strokes stays empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/graphics.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/drawing/hom_minigame_drawbase.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/colours.h"

namespace {

using testkit::kBlack;
using testkit::kWhite;

// Points are put straight into a bare subclass of the drawing base, drawn once between Begin and
// End, and compared pixel by pixel. The fixture writes a white 16 x 16 chalk image, registers the
// subclass with the factory, reads a row naming both, then creates and opens the game from it.
// That order matters, because each step looks up what an earlier one put in place.
class Chalk : public hom::HOMMinigameDrawBase {
public:
    using HOMMinigameDrawBase::HOMMinigameDrawBase;
    void Setup() override {}
    bool IsDrawingComplete() override { return false; }
};

hom::HOMMinigameBase* MakeChalk(hom::HOMRoom* room) { return new Chalk(room); }

class DrawLineOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        // A failed ASSERT leaves just the base's SetUp, so without this check the rest would run
        // on a half-built environment.
        if (HasFatalFailure())
            return;
        testkit::Picture picture;
        picture.width = picture.height = 16;
        picture.argb.assign(16 * 16, kWhite);
        Write("chalk.png", testkit::MakePng(picture, testkit::PngOptions()));
        hom::HOMMinigameFactory::Instance().Register("test_chalk", &MakeChalk, true);
        homkit::ReadRows<hom::MinigameData>(
            "Minigames = { { Name = 'chalk', Type = 'test_chalk', CustomData = 'chalk.png' } }");
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("chalk");
        ASSERT_NE(row, nullptr);
        room = std::make_unique<hom::HOMRoom>();
        // The cast gives null for a game of another type, which the next ASSERT catches.
        game.reset(dynamic_cast<Chalk*>(hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr)));
        ASSERT_NE(game, nullptr);
        game->Open();
    }
    void TearDown() override
    {
        // The game was built on the room's raw pointer, so it goes first.
        game.reset();
        room.reset();
        ImageEnv::TearDown();
    }
    void Add(float x, float y, int32_t stroke)
    {
        // Points are stored as fractions of the screen: pixel 8 of 64 becomes 0.125.
        game->points.push_back({x / image_test::kScreen, y / image_test::kScreen, stroke, 0});
    }
    // The bits of kBlack are forced on, so they cannot make a comparison fail.
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<Chalk> game;
};

TEST_F(DrawLineOffscreenTest, TheStrokesShowAsBandsAlongTheirPointsWithAGapBetweenThem)
{
    ASSERT_TRUE(game->lineTexture.HasImage());
    // Stroke 0 right along y = 16 and down along x = 40; stroke 1 down
    // along x = 12 from y = 32.
    Add(8, 16, 0);
    Add(40, 16, 0);
    Add(40, 56, 0);
    Add(12, 32, 1);
    Add(12, 60, 1);
    ASSERT_TRUE(Begin(kBlack));
    Graphics::Get()->SetDefaultStates();
    game->RenderMain({0.0f, 0.0f}, 1.0f);
    End();
    struct Case {
        const char* what;
        uint32_t x, y, colour;
    };
    // With a half width of 4 the first band covers y 12 to 20: 13 is inside, 22 outside. Pixel 42,
    // 14 lies past the end of one segment and above the start of the other, so the mitre alone
    // fills it. Pixel 26, 44 is the midpoint from 40, 56 to 12, 32, where a line wrongly joining
    // the strokes would pass.
    const Case cases[] = {
        {"on the first segment", 24, 16, kWhite},     {"inside its half width", 24, 13, kWhite},
        {"beyond its half width", 24, 22, kBlack},    {"on the second segment", 40, 40, kWhite},
        {"inside its half width", 43, 40, kWhite},    {"beyond its half width", 46, 40, kBlack},
        {"on the joint", 40, 16, kWhite},             {"the joint's outer corner", 42, 14, kWhite},
        {"on the second stroke", 12, 48, kWhite},     {"where a joining segment would run", 26, 44, kBlack},
        {"before the first point", 3, 16, kBlack},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pixel(c.x, c.y), c.colour) << c.what << " at " << c.x << ", " << c.y << ": " << std::hex
                                             << Pixel(c.x, c.y);
}

} // namespace
