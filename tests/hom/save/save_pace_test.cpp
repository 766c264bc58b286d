// The pace of progress saves: at the paranoid save level every keyword
// change asks for a save; the changes of one frame make one save, and a
// burst of changes makes at most one save a second after the first. A save
// made for another reason answers what was asked before it.
#include <string>

#include <gtest/gtest.h>

#include "hom/game_state/hom_game_state.h"
#include "hom/sys_opt/save_level.h"
#include "hom/save/save_hooks.h"
#include "hom/save/save_pace.h"
#include "tests/hom/save/save_kit.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace hostest {
namespace {

class CountingStore : public HOStore {
public:
    using HOStore::HOStore;
    bool Save() override
    {
        ++saves;
        return HOStore::Save();
    }
    int saves = 0;
};

class SavePaceTest : public ::testing::Test {
protected:
    SavePaceTest()
    {
        // As the game state's links and the game's policy object set them.
        hom::SaveHooks::Get().saveLevel = &hom::GetSaveLevel;
        hom::SetSaveLevel(hom::kParanoidSaveLevel);
        store.AddProfiles({"Ann"});
        store.saves = 0;
    }
    ~SavePaceTest() override
    {
        hom::SetSaveLevel(hom::kDefaultSaveLevel);
        hom::SaveHooks::Get().saveLevel = nullptr;
    }
    // One frame: the clock moves on, then the game state's tick.
    void Frame(double seconds)
    {
        clock.Advance(seconds);
        hom::SaveRequestedProgress();
    }

    testkit::TestClock clock;
    testkit::ScopedProcessClock scoped{clock};
    testkit::TempDir dir;
    CountingStore store{dir.Path()};
};

TEST_F(SavePaceTest, TheChangesOfAFrameMakeOneSave)
{
    for (const char* keyword : {"act1", "act2", "own_key"})
        store.SetKeywords(keyword, 0, nullptr);
    EXPECT_EQ(store.saves, 0) << "nothing is written while the frame runs";
    EXPECT_TRUE(hom::HasProgressSaveRequest());
    Frame(0.02);
    EXPECT_EQ(store.saves, 1);
    EXPECT_FALSE(hom::HasProgressSaveRequest());
    Frame(0.02);
    EXPECT_EQ(store.saves, 1) << "no change, no save";

    // Read back: the three changes are in the file.
    CountingStore again(dir.Path());
    again.SelectProfile(0);
    EXPECT_EQ(again.GetKeywordLevel("own_key"), 1);
}

TEST_F(SavePaceTest, ABurstSavesAtMostOnceASecond)
{
    store.SetKeywords("act1", 0, nullptr);
    Frame(0.02);
    ASSERT_EQ(store.saves, 1) << "the first change of a burst is saved at once";
    for (int frame = 0; frame < 45; ++frame) {
        store.SetKeywords(frame % 2 ? "act2" : "own_key", 0, nullptr);
        Frame(0.02);
    }
    EXPECT_EQ(store.saves, 1) << "0.9 s after the first save";
    for (int frame = 0; frame < 10; ++frame)
        Frame(0.02);
    EXPECT_EQ(store.saves, 2) << "a second after the first save, the rest of the burst";
    EXPECT_FALSE(hom::HasProgressSaveRequest());
    for (int frame = 0; frame < 100; ++frame)
        Frame(0.02);
    EXPECT_EQ(store.saves, 2);
}

TEST_F(SavePaceTest, ASaveForAnotherReasonAnswersTheRequest)
{
    store.SetKeywords("act1", 0, nullptr);
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(hom::HasProgressSaveRequest());
    Frame(2.0);
    EXPECT_EQ(store.saves, 1);
    // Below the paranoid level keyword changes ask for nothing.
    hom::SetSaveLevel(4);
    store.SetKeywords("act2", 0, nullptr);
    EXPECT_FALSE(hom::HasProgressSaveRequest());
}

} // namespace
} // namespace hostest
