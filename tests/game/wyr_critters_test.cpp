// Critters in the real program, played by clicks through the window: in the
// study a cat walks along the old chest's lid and is drawn there; in the
// garden leaves blow downwind on its breeze, drawn by two environment items
// of one simulation, before and behind its signpost, and burn up on the
// bonfire right of the rope. Nothing on the way logs an error or a warning.
#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/environment/hom_env_critter.h"
#include "hom/environment/hom_environment.h"
#include "hom/environment/critters/hom_env_critter_item.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// Positions are fractions of the window, so pixel coordinates are divided by its size; the checks
// at the end multiply by kHeight to get pixels back.
constexpr float kWayBackX = 1300.0f / kWidth;
constexpr float kCrittersWayBackY = 630.0f / kHeight;

class WyrCrittersTest : public GameRunTest {
protected:
    // Looks the item up afresh on each call and gives null while no room is in play, so a step
    // that may run during a room change has to test the result first.
    static hom::HOMItem* Item(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        return room ? room->FindItem(name, false, nullptr) : nullptr;
    }
    // The cast also turns a missing item, or one of another type, into null.
    static hom::HOMEnvCritterItem* Leaves(const char* name)
    {
        return dynamic_cast<hom::HOMEnvCritterItem*>(Item(name));
    }
};

TEST_F(WyrCrittersTest, TheStudysCatWalksTheLidAndTheGardensLeavesBlowAndBurn)
{
    // The calls below only queue steps. PlayLogged runs them, so the locals they capture by
    // reference are filled only then and must outlive that call. A step that returns false runs
    // again later.
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("the chest is open", [] {
        HOMGameRMS* store = HOMGameRMS::Get();
        // The order matters: the keyword is set only once the hall is the room in play, and a
        // negative result makes the step try again.
        return RoomName() == "hall" && store && store->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    AddClick(player, "the hall's door clicked", kHallDoorX, kHallDoorY);

    // The cat: a shot with it and one with it hidden differ where it stands.
    Shot withCat, withoutCat;
    math::Vec2 catAt, catSize, catStart;
    player.Add("in the study, the cat on its way", [&player, &withCat, &catAt, &catSize, &catStart] {
        hom::HOMItem* cat = Item("study_cat");
        if (RoomName() != "study" || !cat || !Settled())
            return false;
        // An x of exactly 0 stands for "start not recorded yet".
        if (catStart.x == 0.0f)
            catStart = cat->pos;
        // The shot is asked for only after the cat has moved right by over a hundredth of the
        // window's width, which proves that it walks. Position and size are taken along with the
        // request, so that the later comparison looks at the right rectangle.
        if (withCat.pixels.empty() && cat->pos.x > catStart.x + 0.01f) {
            catAt = cat->pos;
            catSize = cat->size;
            player.RequestShot(&withCat);
        }
        return !withCat.pixels.empty();
    });
    player.Add("the cat hidden", [&player, &withoutCat] {
        hom::HOMItem* cat = Item("study_cat");
        // Hidden before the shot is requested, so that the picture can't still hold the cat.
        cat->TempInvisible = true;
        if (withoutCat.pixels.empty())
            player.RequestShot(&withoutCat);
        return !withoutCat.pixels.empty();
    });
    player.Add("the cat shown again", [] {
        Item("study_cat")->TempInvisible = false;
        return true;
    });

    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    AddChapterCardAway(player);
    bool shared = false;
    int front = 0, back = 0;
    float drift = 0.0f;
    player.Add("in the garden, leaves on both layers", [&shared, &front, &back] {
        hom::HOMEnvCritterItem* behind = Leaves("garden_leaves_back");
        hom::HOMEnvCritterItem* before = Leaves("garden_leaves_front");
        if (RoomName() != "garden" || !behind || !before || !behind->GetEnvironment())
            return false;
        // The step has already found the back layer's environment non-null, so equality also means
        // that the front layer has one.
        shared = behind->GetEnvironment() == before->GetEnvironment();
        front = static_cast<int>(before->Critters().size());
        back = static_cast<int>(behind->Critters().size());
        return front > 0 && back > 0;
    });
    // Shared pointers keep the chosen leaf and its starting x between repeated runs of the step.
    auto watched = std::make_shared<const hom::HOMEnvCritter*>(nullptr);
    auto from = std::make_shared<float>(0.0f);
    player.Add("a leaf blows downwind", [watched, from, &drift] {
        const hom::HOMEnvironment* leaves = Leaves("garden_leaves_back")->GetEnvironment();
        bool alive = false;
        // The remembered leaf may have gone since the last run, so its address is only compared
        // with the live ones and is not followed until a match is found.
        for (const auto& record : leaves->critters)
            alive = alive || record.critter.get() == *watched;
        // A vanished leaf is replaced by another and the measurement starts over, so the drift
        // always belongs to a single leaf: one picked at x 0.30 has to pass 0.40.
        if (!alive) {
            *watched = leaves->critters.back().critter.get();
            *from = (*watched)->position.x;
            return false;
        }
        drift = (*watched)->position.x - *from;
        return drift > 0.1f;
    });
    // Leaves seen over the bonfire that are gone a frame later burned there.
    auto over = std::make_shared<std::set<const hom::HOMEnvCritter*>>();
    player.Add("a leaf burns on the bonfire", [over] {
        const hom::HOMEnvironment* leaves = Leaves("garden_leaves_back")->GetEnvironment();
        const hom::HOMItem* fire = Item("garden_bonfire");
        std::set<const hom::HOMEnvCritter*> now;
        for (const auto& record : leaves->critters) {
            const math::Vec2 p = record.critter->position;
            if (p.x >= fire->pos.x && p.x <= fire->pos.x + fire->size.x && p.y >= fire->pos.y &&
                p.y <= fire->pos.y + fire->size.y)
                now.insert(record.critter.get());
        }
        bool burned = false;
        // The search covers all live leaves, not just those over the fire, so a leaf that merely
        // drifted past doesn't count as burned. On the first run the remembered set is empty, so
        // the step needs at least two runs.
        for (const hom::HOMEnvCritter* seen : *over) {
            bool alive = false;
            for (const auto& record : leaves->critters)
                alive = alive || record.critter.get() == seen;
            burned = burned || !alive;
        }
        *over = now;
        return burned;
    });
    AddClick(player, "the way back along the bottom clicked", kWayBackX, kCrittersWayBackY);
    player.Add("back in the study", [] { return RoomName() == "study"; });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the study or the garden";
    // Stops the test here unless both shots have the window's width, since the pixel comparison
    // below needs matching pictures.
    ASSERT_EQ(withCat.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(withoutCat.width, withCat.width);
    // y grows downward from the item's top edge. A cat 40 pixels high with its top at 375 ends at
    // 415 and passes both checks; with its top at 385 it ends at 425 and fails the second.
    EXPECT_GE(catAt.y * kHeight, 370.0f) << "below the lever";
    EXPECT_LE((catAt.y + catSize.y) * kHeight, 420.0f) << "on the lid";
    EXPECT_GT(Changed(withCat, withoutCat, catAt.x, catAt.y, catSize.x, catSize.y), 600)
        << "the cat is drawn where it stands";
    EXPECT_TRUE(shared) << "the garden's two leaf layers share one simulation";
    // Stricter than the step, which accepts one leaf on each layer: 1 and 2 let the play go on but
    // fail here, while 1 and 3 pass.
    EXPECT_GT(front + back, 3);
    EXPECT_GT(drift, 0.1f);
}

} // namespace
