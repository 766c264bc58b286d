// The game's store writes the same bytes for the same players, whatever is
// made faster underneath: the file of a fixture set of players (two
// profiles with keywords, strings and integer variables, one deleted after
// a save so that the next file is shorter than the blocks it is built in)
// is pinned by its size and a digest of every byte.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "game/data/wyr_game_rms.h"
#include "tests/support/temp_dir.h"

namespace {

// FNV-1a over the whole file: any changed, missing or extra byte shows.
uint64_t Digest(const std::string& bytes)
{
    uint64_t h = 1469598103934665603ull;
    for (const char c : bytes) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

struct Pinned {
    size_t size;
    uint64_t digest;
};

TEST(WyrSaveBytes, TheFixturePlayersSaveToTheSameBytesAfterAGrowingAndAShrinkingSave)
{
    testkit::TempDir dir;
    WyrGameRMS store(dir.Path() + "/", "save.dat");
    store.OnCreated();
    store.Load();
    const char* const names[] = {"Ada", "Bo"};
    for (int32_t p = 0; p < 2; ++p) {
        ASSERT_TRUE(store.AddProfile(names[p], "english", ""));
        store.SelectProfile(p);
        for (int32_t k = 0; k < 20; ++k)
            store.SetKeyword("fixture_keyword_" + std::to_string(k * (p + 1)), 0, nullptr);
        store.SetIntVar(WyrGameRMS::kDifficultyVariable, p + 1);
    }
    ASSERT_TRUE(store.Save());
    const std::string two = dir.ReadFile("save.dat");
    // A second save of the same players is built in a block the first one
    // gave back, and must not differ from it.
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(dir.ReadFile("save.dat"), two);
    EXPECT_EQ(dir.ReadFile("save.dat_"), two) << "the previous file is kept as it was";

    store.DeleteProfile(1);
    ASSERT_TRUE(store.Save());
    const std::string one = dir.ReadFile("save.dat");
    ASSERT_LT(one.size(), two.size());

    const Pinned pinned[] = {{94478, 3850580533098319938ull}, {47419, 2170210040014616200ull}};
    const std::string* files[] = {&two, &one};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "two players" : "one player");
        EXPECT_EQ(files[i]->size(), pinned[i].size);
        EXPECT_EQ(Digest(*files[i]), pinned[i].digest);
    }
    store.Shutdown();
}

} // namespace
