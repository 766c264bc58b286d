// The profile's variables in the running game: every start clears the
// run's counts (variables 25 to 28) in all seven profile slots and keeps
// the rest, and a player made on the menu starts with the map's first area
// open and visited, the others closed.
#include "tests/game/game_run.h"

#include "game/data/wyr_map_areas.h"
#include "hom/map/hom_map_data.h"

namespace gametest {
namespace {

// The store of an earlier run, in the game's file layout; it reads no
// table of the game, whose archives are not mounted yet.
class EarlierRun : public HOMGameRMS {
public:
    using HOMGameRMS::HOMGameRMS;
    bool UsesChunkedLayout() const override { return true; }
};

class WyrRunVariablesTest : public GameRunTest {};

TEST_F(WyrRunVariablesTest, AStartClearsTheRunsCountsInEverySlotAndKeepsTheRest)
{
    {
        // The save a previous run left: two players, every slot's counts set.
        std::filesystem::create_directories(dir_.Join(kSaveFolder));
        EarlierRun store(dir_.Join(kSaveFolder), "emberlorn3_quillfen.rms");
        store.Load();
        ASSERT_TRUE(store.AddProfile("Ada", "english", ""));
        ASSERT_TRUE(store.AddProfile("Bea", "english", ""));
        for (int32_t slot = 0; slot < GameRMS::kMaxProfiles; ++slot)
            for (int32_t variable = 24; variable <= 29; ++variable)
                store.GetProfile(slot)->SetIntVar(variable, 100 * slot + variable);
        ASSERT_TRUE(store.Save());
    }
    Player player;
    ThroughBootToMenu(player);
    player.Add("the run's counts are cleared, the rest kept", [] {
        const GameRMS* store = GameApp::GetRMS();
        EXPECT_EQ(store->GetProfileCount(), 2);
        for (int32_t slot = 0; slot < store->GetProfileCount(); ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(store->GetProfile(slot)->GetIntVar(24), 100 * slot + 24);
            for (int32_t variable = 25; variable <= 28; ++variable)
                EXPECT_EQ(store->GetProfile(slot)->GetIntVar(variable), 0) << variable;
            EXPECT_EQ(store->GetProfile(slot)->GetIntVar(29), 100 * slot + 29);
        }
        for (int32_t slot = 2; slot < GameRMS::kMaxProfiles; ++slot)
            for (int32_t variable = 25; variable <= 28; ++variable)
                EXPECT_EQ(store->GetProfile(slot)->GetIntVar(variable), 0) << "slot " << slot << ", " << variable;
        EXPECT_EQ(store->GetIntVar(3000), 0);
        EXPECT_EQ(store->GetIntVar(-1), 0);
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
}

TEST_F(WyrRunVariablesTest, ANewPlayerStartsWithTheFirstMapAreaOpenAndVisited)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ann");
    player.Add("the first area is open and visited, the next closed", [] {
        const hom::MapAreaInfo* first = hom::HOMMapAreaData::Get().FirstArea();
        const hom::MapAreaInfo* second = hom::HOMMapAreaData::Get().At(1);
        EXPECT_TRUE(first && second);
        if (!first || !second)
            return true;
        const GameRMS* store = GameApp::GetRMS();
        EXPECT_EQ(store->GetIntVar(WyrMapAreas::kFirstAreaVariable + first->index), WyrMapAreas::kVisited);
        EXPECT_TRUE(WyrMapAreas::IsAreaOpen(first->Name));
        EXPECT_FALSE(WyrMapAreas::IsAreaNew(first->Name));
        EXPECT_FALSE(WyrMapAreas::IsAreaOpen(second->Name));
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Play(player), 0);
}

} // namespace
} // namespace gametest
