// The hints of a minigame that leaves them to the game state: the teleport
// hint that sends the player elsewhere, and the global hints for the
// minigame's room, given only while the hidden-object state is the game
// flow's current state.
#include <memory>

#include "engine/gameflow/game_flow_manager.h"
#include "tests/hom/game_state/game_state_kit.h"
#include "tests/hom/minigames/holder/holder_kit.h"

namespace {

using namespace holderkit;

// Both rows make the same kind, and the roomOnly flag alone separates a minigame that may use the
// game's hints from one that may not.
constexpr const char* kHintRows = R"(
Minigames = {
  { Name = "closeup", Type = "state_hint_kind" },
  { Name = "roomonly", Type = "state_hint_kind", Parameters = "roomOnly" },
}
)";

// Hints in the room, and through the game unless the row keeps it to the room.
class StateHintKind : public HolderKind {
public:
    using HolderKind::HolderKind;
    bool HintsThroughRoom() override { return true; }
    // A missing flag reads as false, so closeup answers true here and roomonly answers false.
    bool HintsThroughGame() override { return !data->params.GetFlag("roomOnly", false); }
};

hom::HOMMinigameBase* MakeStateHintKind(hom::HOMRoom* room) { return new StateHintKind(room); }

// A test can flip counts between two hints to change how the same travel is reported.
class TravelPolicy : public hom::HOMSysOpt {
public:
    bool UsesTeleportHint() override { return true; }
    bool TeleportHintCountsAsHint() override { return counts; }
    bool counts = false;
};

// Stands in for the scene's teleport side: an empty target means there is nowhere to travel, and a
// fired hint is noted and reported as successful.
class TeleportScene : public gstest::Scene {
public:
    using gstest::Scene::Scene;
    std::string TeleportTarget() override { return target; }
    bool FireTeleportHint(const std::string& to, hom::HOMGameState*) override
    {
        fired.push_back(to);
        return true;
    }
    std::string target;
    std::vector<std::string> fired;
};

class HolderGameHintTest : public HolderTest {
protected:
    HolderGameHintTest()
    {
        homkit::ReadRows<hom::MinigameData>(kHintRows);
        hom::HOMMinigameFactory::Instance().Register("state_hint_kind", &MakeStateHintKind, true);
        hom::GameStateRooms::Install(&rooms);
        hom::GameStateOverlays::Install(&overlays);
        hom::GameStateScene::Install(&scene);
        hom::GameStateHints::Install(&hints);
        // Adding the state does not enter it, and the first test relies on that. The state is
        // given the fixture's journal, so the flow has to be shut down before the journal is
        // destroyed.
        gameflow::GameFlowManager::Get().AddState("play", new gstest::PlayState(journal));
    }
    ~HolderGameHintTest() override
    {
        // The overlay goes while the flow and the links still stand. The links are then set to
        // null because they point at members that end with this fixture.
        overlay.reset();
        gameflow::GameFlowManager::Get().Shutdown();
        hom::GameStateRooms::Install(nullptr);
        hom::GameStateOverlays::Install(nullptr);
        hom::GameStateScene::Install(nullptr);
        hom::GameStateHints::Install(nullptr);
    }

    // Opens the row in a new overlay and asks it for one hint, so two calls with the same row do
    // not share a minigame. A row that does not open gives -1.
    int32_t HintOf(const std::string& row)
    {
        overlay = std::make_unique<hom::HOMMinigameOverlay>(&room, false);
        if (!overlay->OpenMinigame(row, false))
            return -1;
        overlay->Open("", "");
        return overlay->Hint(0);
    }
    void GlobalHint()
    {
        hom::GlobalHintView record;
        record.name = "lamp";
        record.activeHint = "hint_lamp";
        // Replaces the whole list, so a repeated call still leaves one record, and index 0 is
        // valid.
        hints.records = {record};
        hints.current = 0;
    }

    TravelPolicy travel;
    // The journal is declared ahead of the rooms, overlays and scene built on it, and so also
    // outlives them.
    gstest::Journal journal;
    gstest::Rooms rooms{journal};
    gstest::Overlays overlays{journal};
    TeleportScene scene{journal};
    gstest::Hints hints;
    std::unique_ptr<hom::HOMMinigameOverlay> overlay;
};

TEST_F(HolderGameHintTest, TheGameStateHintsOnlyWhileItIsTheCurrentState)
{
    // A travel target and a global hint are both ready, so the unavailable answer can only come
    // from the missing current state.
    scene.target = "hall";
    GlobalHint();
    EXPECT_EQ(HintOf("closeup"), hom::HOMMinigameHolder::kHintUnavailable) << "no state entered";
    EXPECT_TRUE(scene.fired.empty());

    gameflow::GameFlowManager::Get().JumpToState("play");
    EXPECT_EQ(HintOf("closeup"), hom::HOMMinigameHolder::kHintTravels);
    EXPECT_EQ(scene.fired, std::vector<std::string>{"hall"});
    travel.counts = true;
    EXPECT_EQ(HintOf("closeup"), hom::HOMMinigameHolder::kHintGiven) << "the policy counts the travel as a hint";
}

TEST_F(HolderGameHintTest, WithoutATravelTheGlobalHintsOfTheRoomAnswer)
{
    gameflow::GameFlowManager::Get().JumpToState("play");
    // Emptied after the state is entered, so that the lines checked below stem from the hint.
    journal.clear();
    scene.target = "hall";
    GlobalHint();
    EXPECT_EQ(HintOf("roomonly"), hom::HOMMinigameHolder::kHintGiven);
    EXPECT_TRUE(scene.fired.empty()) << "a room-only minigame sends nobody elsewhere";
    ASSERT_FALSE(journal.empty());
    // A search from position 0 that returns 0 means the line begins with this text. Whatever
    // follows the name is left open.
    EXPECT_EQ(journal.back().rfind("hint text hint_lamp", 0), 0u) << journal.back();

    // The target is still hall, so this answer also shows that the room-only row does not fall
    // back to travelling.
    hints.records.clear();
    EXPECT_EQ(HintOf("roomonly"), hom::HOMMinigameHolder::kHintUnavailable);
    scene.target.clear();
    EXPECT_EQ(HintOf("closeup"), hom::HOMMinigameHolder::kHintUnavailable);
}

} // namespace
