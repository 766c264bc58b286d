// The study's magnifying lens and the garden's birds in the real program,
// played by clicks through the window: in the study the lens over the desk
// shows the ink pot, twice as large, where the pointer rests over it, while
// the room itself leaves the ink pot out; in the garden the birds fly from
// mark to mark, and one that sits takes off when the pointer comes near.
// Nothing on the way logs an error or a warning.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/engine_kinds/hom_animsprite_objects.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// In pixels: the middle of the ink in the lens (the ink pot at 730, 580,
// 40 x 40, seen twice as large about the lens's middle at 750, 604) and the
// front of the desk beside the lens.
constexpr float kInkX = 750.0f;
constexpr float kInkY = 616.0f;

std::vector<double> At(const Shot& shot, float x, float y, float w, float h)
{
    return shot.Mean(x / kWidth, y / kHeight, w / kWidth, h / kHeight);
}

class WyrLensAndBirdsTest : public GameRunTest {
protected:
    static hom::HOMItem* Item(const char* room, const char* name)
    {
        hom::HOMRoom* in = RoomInPlay();
        return in && in->GetName() == room ? hom::FindItemByName(in->items, name) : nullptr;
    }
    // The garden's birds, once the play state stands there.
    static std::vector<hom::HOMAnimSpriteObj*>* Birds()
    {
        hom::HOMItem* flock = Item("garden", "garden_birds");
        return flock ? static_cast<std::vector<hom::HOMAnimSpriteObj*>*>(flock->GetKindData()) : nullptr;
    }
};

TEST_F(WyrLensAndBirdsTest, TheLensShowsTheInkPotAndTheBirdsFlyAndFlee)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);

    // The pointer rests over the ink in the lens.
    Shot lens;
    bool inkLeftOut = false;
    auto frames = std::make_shared<int>(0);
    player.Add("the lens shot", [&player, &lens, &inkLeftOut, frames] {
        if (RoomName() != "study")
            return false;
        if (*frames == 0)
            MoveTo(kInkX / kWidth, kInkY / kHeight);
        if (++*frames == 10) {
            const hom::HOMItem* inkPot = Item("study", "study_ink_pot");
            inkLeftOut = inkPot && inkPot->TempInvisible;
            player.RequestShot(&lens);
        }
        return !lens.pixels.empty();
    });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    AddChapterCardAway(player);

    // The birds: where they sit first, then one of them flying elsewhere.
    std::vector<math::Vec2> first;
    bool flew = false;
    player.Add("the birds have settled", [&first] {
        std::vector<hom::HOMAnimSpriteObj*>* birds = RoomName() == "garden" ? Birds() : nullptr;
        if (!birds || birds->empty())
            return false;
        MoveTo(0.5f, 0.2f); // over the sky, away from the birds
        for (const hom::HOMAnimSpriteObj* bird : *birds)
            first.push_back(bird->position);
        return true;
    });
    player.Add("a bird has flown to another mark", [&first, &flew] {
        std::vector<hom::HOMAnimSpriteObj*>& birds = *Birds();
        for (size_t i = 0; i < birds.size() && i < first.size(); ++i)
            if (birds[i]->idleTimer > 0.0f && std::fabs(birds[i]->position.x - first[i].x) > 0.05f)
                flew = true;
        return flew;
    });

    // A bird sitting on the screen with a while left to sit; the pointer
    // comes near it and it takes off at once.
    auto chosen = std::make_shared<hom::HOMAnimSpriteObj*>(nullptr);
    auto waited = std::make_shared<int>(0);
    bool fled = false;
    player.Add("the pointer comes near a sitting bird", [chosen] {
        const hom::HOMRoom* room = RoomInPlay();
        for (hom::HOMAnimSpriteObj* bird : *Birds()) {
            const math::Vec2 on = (bird->position - room->position) * room->scale;
            if (bird->idleTimer > 1.5f && on.x > 0.05f && on.x < 0.95f) {
                *chosen = bird;
                MoveTo(on.x + 0.005f, on.y);
                return true;
            }
        }
        return false;
    });
    player.Add("the bird takes off", [chosen, waited, &fled] {
        fled = (*chosen)->idleTimer < 0.0f;
        return fled || ++*waited > 8;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall, the study or the garden";
    ASSERT_EQ(lens.width, static_cast<uint32_t>(kWidth));
    EXPECT_TRUE(inkLeftOut) << "the room itself leaves the ink pot out";
    // The back buffer's bytes are blue, green, red: the lens shows dark
    // blue ink where the desk's wood, red over blue, lies beside it.
    const std::vector<double> ink = At(lens, kInkX - 8.0f, kInkY - 8.0f, 16.0f, 16.0f);
    const std::vector<double> desk = At(lens, 655.0f, 632.0f, 20.0f, 12.0f);
    EXPECT_GT(ink[0], ink[2] + 40.0) << "ink: " << ink[0] << " " << ink[1] << " " << ink[2];
    EXPECT_GT(desk[2], desk[0] + 40.0) << "desk: " << desk[0] << " " << desk[1] << " " << desk[2];
    EXPECT_TRUE(flew) << "a bird flies to another mark by itself";
    EXPECT_TRUE(fled) << "the pointer near a sitting bird sends it off";
}

} // namespace
