// The developer hotkeys a hidden-object state registers while it is
// entered, and what they run.
#include <string>

#include "hom/dev_tests/hom_cheat_hotkey.h"
#include "tests/hom/game_state/game_state_kit.h"

namespace {

using namespace gstest;

// Tests flip `developer` in place. Nothing hands the object to the state; the fixture relies on
// its being alive for its answer to count.
class DeveloperPolicy : public hom::HOMSysOpt {
public:
    bool IsDeveloperMode() override { return developer; }
    bool developer = true;
};

class CheatState : public PlayState {
public:
    using PlayState::PlayState;
    bool UsesCheatHotkeys() override { return cheats; }
    bool cheats = true;
};

class CheatHotkeysTest : public GameStateTest {
protected:
    CheatHotkeysTest()
    {
        // The raw pointer is taken before the move because `state` owns the object and gives no
        // access to `cheats`. It stays valid for as long as `state` holds this object.
        auto cheat = std::make_unique<CheatState>(journal);
        cheatState = cheat.get();
        state = std::move(cheat);
    }
    ~CheatHotkeysTest() override
    {
        // Leaves the state only if the test has not done so, so the exit is not run twice. The
        // policy member is still alive here, as members are destroyed after this body.
        if (state->phase != hom::HOMGameState::kPhaseExiting)
            state->OnExit();
    }
    static bool Registered(int32_t key)
    {
        return hom::HOMCheatHotkey::Get().Find(key, false, false, false, "play") >= 0;
    }

    DeveloperPolicy developerPolicy;
    CheatState* cheatState = nullptr;
};

TEST_F(CheatHotkeysTest, EnteringRegistersTheStatesHotkeysAndLeavingRemovesThem)
{
    EnterIn("hall");
    for (const int32_t key : {'K', 'T', '0', '9'})
        EXPECT_TRUE(Registered(key)) << char(key);
    // The same key looked up under another state name finds nothing, so a hotkey belongs to the
    // name it was registered with.
    EXPECT_EQ(hom::HOMCheatHotkey::Get().Find('K', false, false, false, "map"), -1) << "only in this state";
    EXPECT_TRUE(hom::HOMCheatHotkey::Get().Dispatch('3', false, false, false, "play"));
    EXPECT_EQ(journal, (Journal{"actions test_cheat3"}));
    state->OnExit();
    for (const int32_t key : {'K', 'T', '0', '9'})
        EXPECT_FALSE(Registered(key)) << char(key);
}

TEST_F(CheatHotkeysTest, NothingIsRegisteredWithoutDeveloperHooksOrTheStatesConsent)
{
    // Each round grants just one of the two permissions: first no developer mode but consent, then
    // developer mode without consent. A check of only one of them would register 'K' in one round.
    for (const bool developer : {false, true}) {
        developerPolicy.developer = developer;
        cheatState->cheats = !developer;
        EnterIn("hall");
        EXPECT_FALSE(Registered('K')) << developer;
        state->OnExit();
    }
}

} // namespace
