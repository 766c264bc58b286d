// Difficulty weights and the item selection by class quotas, drawn with the
// seeded C-runtime generator.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/crt_rand.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/difficulty_set.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/memory_script_source.h"

namespace {

// These tests load difficulty weights from in-memory Lua text and check how picking turns them
// into a number of items per class. Each set is built after its text is put under kFile, then
// Weight reads the normalised shares and PickRandomItems turns them into quotas over a candidate
// list. The fixture supplies that list, and Classes reduces a result to counts, so most checks do
// not depend on which items the generator happens to draw. Tests that draw items seed the shared
// generator first, which keeps their runs repeatable.
const char* const kWeights = R"(
Difficulty = {
  { Difficulty = "EASY", easy = 2, medium = 1, hard = 1 },
  { Difficulty = "medium", easy = 0, medium = 0, hard = 0 },
  { Difficulty = "hard", easy = 0.2, medium = 0.3, hard = 0.5 },
  { Difficulty = "insane", easy = -4, medium = 1, hard = "much" },
  { easy = 9 },
  { Difficulty = "weird", easy = 1, medium = 1 },
})";

// Reseeds the shared generator and puts its start back afterwards.
struct SeededRand {
    explicit SeededRand(uint32_t seed) { math::CrtSrand(seed); }
    // 1 is the seed the C runtime starts from when srand was never called, so later tests see the
    // generator as if untouched.
    ~SeededRand() { math::CrtSrand(1); }
};

// items_ owns the records and candidates_ points into them. The records are allocated one by one,
// so their addresses stay valid while items_ grows. Each test gets a new fixture and so starts
// with both lists empty.
class DifficultySetTest : public testing::Test {
protected:
    // count items of each class, visible, named by class and number.
    void AddItems(int32_t itemClass, int32_t count, bool visible = true)
    {
        for (int32_t i = 0; i < count; ++i) {
            auto item = std::make_unique<hom::ItemInfo>();
            item->name = std::to_string(itemClass) + "_" + std::to_string(i);
            item->difficulty = itemClass;
            item->isVisible = visible;
            // The raw pointer has to be taken before the move below, which leaves item null.
            candidates_.push_back(item.get());
            items_.push_back(std::move(item));
        }
    }

    // The number chosen of each class.
    static std::map<int32_t, int32_t> Classes(const std::vector<const hom::ItemInfo*>& chosen)
    {
        std::map<int32_t, int32_t> classes;
        // Classes outside 0..2 are counted at the nearest end, so the items of class 5 used
        // further down are counted as 2.
        for (const hom::ItemInfo* item : chosen)
            ++classes[std::clamp(item->difficulty, 0, 2)];
        // A class with nothing chosen has no key at all, so expected maps leave it out instead of
        // listing it with 0.
        return classes;
    }

    std::vector<std::unique_ptr<hom::ItemInfo>> items_;
    std::vector<const hom::ItemInfo*> candidates_;
};

TEST_F(DifficultySetTest, WeightsAreNormalised)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HOMDifficultySet::kFile, kWeights);
    const hom::HOMDifficultySet set;
    // Levels run easy, medium, hard, insane from 0. The medium row sums to 0 and falls back to
    // equal thirds. In the insane row -4 and the text "much" both count as 0, which leaves medium
    // with 1 of 1.
    const struct {
        int32_t level;
        float easy, medium, hard;
    } rows[] = {
        {0, 0.5f, 0.5f, 0.0f}, // "weird" overwrote the easy row
        {1, 1.0f / 3, 1.0f / 3, 1.0f / 3},
        {2, 0.2f, 0.3f, 0.5f},
        {3, 0.0f, 1.0f, 0.0f},
    };
    for (const auto& r : rows) {
        EXPECT_FLOAT_EQ(set.Weight(r.level, 0), r.easy) << r.level;
        EXPECT_FLOAT_EQ(set.Weight(r.level, 1), r.medium) << r.level;
        EXPECT_FLOAT_EQ(set.Weight(r.level, 2), r.hard) << r.level;
    }

    // Without the "weird" row the easy weights survive: 2, 1 and 1 over their sum of 4.
    files.Put(hom::HOMDifficultySet::kFile, R"(Difficulty = { { Difficulty = "easy", easy = 2, medium = 1, hard = 1 } })");
    const hom::HOMDifficultySet easy;
    EXPECT_FLOAT_EQ(easy.Weight(0, 0), 0.5f);
    EXPECT_FLOAT_EQ(easy.Weight(0, 1), 0.25f);
    EXPECT_FLOAT_EQ(easy.Weight(0, 2), 0.25f);
    EXPECT_FLOAT_EQ(easy.Weight(3, 2), 1.0f / 3) << "rows the file leaves out share equally";

    // A value that is no table leaves every level at equal shares, just like a row that is left
    // out.
    files.Put(hom::HOMDifficultySet::kFile, "Difficulty = 5");
    const hom::HOMDifficultySet missing;
    EXPECT_FLOAT_EQ(missing.Weight(2, 1), 1.0f / 3);

    EXPECT_EQ(hom::HOMDifficultySet::ParseLevel("Insane"), 3);
    // An unknown word gives level 0, which is why the "weird" row lands on easy.
    EXPECT_EQ(hom::HOMDifficultySet::ParseLevel("silly"), 0);
    EXPECT_EQ(hom::HOMDifficultySet::LevelToString(7), "easy");
    EXPECT_EQ(hom::HOMDifficultySet::ClassKey(2), "hard");
    EXPECT_EQ(hom::HOMDifficultySet::ClassKey(3), "easy");
}

TEST_F(DifficultySetTest, QuotasPerClass)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HOMDifficultySet::kFile, kWeights);
    hom::HOMDifficultySet set;
    AddItems(0, 10);
    AddItems(1, 10);
    AddItems(2, 10);
    // Hidden items bring the hard candidates to 15, of which only 10 are visible.
    AddItems(2, 5, false);
    SeededRand seed(77);
    std::vector<const hom::ItemInfo*> chosen;
    // The shares of 5 are 1, 1.5 and 2.5. Adding 0.5 and dropping the fraction gives 1, 2 and 3,
    // one too many, so hard gets just the 2 that are left.
    EXPECT_EQ(set.PickRandomItems(chosen, candidates_, 5, 2), 5);
    EXPECT_EQ(Classes(chosen), (std::map<int32_t, int32_t>{{0, 1}, {1, 2}, {2, 2}})) << "1.5 rounds to 1, 1.5 + 0.5 to 2";
    for (const hom::ItemInfo* item : chosen)
        EXPECT_TRUE(item->isVisible) << item->name;

    // The list starts with one entry, so its size becomes 2 while the return value counts only the
    // item added.
    chosen.assign(1, nullptr);
    EXPECT_EQ(set.PickRandomItems(chosen, candidates_, 1, 0), 1) << "quotas of 1 and 1 still choose one";
    EXPECT_EQ(chosen.size(), 2u) << "appends to what the list holds";

    chosen.clear();
    const hom::HOMDifficultySet::ItemFilter hardOnly = [](const hom::ItemInfo& item) { return item.difficulty == 2; };
    // Easy and medium have no accepted candidates here, so their quotas of 10 each pass on to
    // hard, whose own weight is 0. All 15 hard items are taken, the 5 hidden ones included.
    EXPECT_EQ(set.PickRandomItems(chosen, candidates_, 20, 0, &hardOnly), 15) << "the filter replaces visibility";
    // A level past 3, a count of 0 and an empty candidate list each choose nothing.
    EXPECT_EQ(set.PickRandomItems(chosen, candidates_, 5, 4), 0);
    EXPECT_EQ(set.PickRandomItems(chosen, candidates_, 0, 1), 0);
    EXPECT_EQ(set.PickRandomItems(chosen, {}, 3, 1), 0);
}

TEST_F(DifficultySetTest, ShortClassesPassTheirQuotaOn)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HOMDifficultySet::kFile, kWeights);
    hom::HOMDifficultySet set;
    AddItems(0, 1);
    AddItems(1, 6);
    AddItems(5, 3); // classes above hard count as hard
    // In the last row the quotas are 4, 6 and 10 against 1, 6 and 3 candidates, so the whole list
    // is chosen and the result stays below the count asked for.
    const struct {
        int32_t count, level;
        std::map<int32_t, int32_t> classes;
    } cases[] = {
        // insane: everything medium; six medium, the two short ones move on to hard
        {8, 3, {{1, 6}, {2, 2}}},
        // easy (0.5, 0.5, 0): the easy quota of 2 falls short by 1, medium takes 3
        {4, 0, {{0, 1}, {1, 3}}},
        {20, 2, {{0, 1}, {1, 6}, {2, 3}}},
    };
    for (const auto& c : cases) {
        // The seed decides which items are drawn, but the class counts follow from the quotas and
        // the candidates alone.
        SeededRand seed(static_cast<uint32_t>(c.count));
        std::vector<const hom::ItemInfo*> chosen;
        const int32_t picked = set.PickRandomItems(chosen, candidates_, c.count, c.level);
        EXPECT_EQ(picked, static_cast<int32_t>(chosen.size()));
        EXPECT_EQ(Classes(chosen), c.classes) << c.count << " at " << c.level;
    }

    // No hard candidates: the hard quota is filled from easy, then medium.
    candidates_.resize(7);
    files.Put(hom::HOMDifficultySet::kFile, R"(Difficulty = { { Difficulty = "hard", easy = 0, medium = 0.2, hard = 0.8 } })");
    hom::HOMDifficultySet hard;
    SeededRand seed(3);
    std::vector<const hom::ItemInfo*> chosen;
    // Quotas are 0, 1 and 4. Medium supplies its one, then the 4 missing hard items come as 1 easy
    // and 3 more medium, making 4 medium in all.
    EXPECT_EQ(hard.PickRandomItems(chosen, candidates_, 5, 2), 5);
    ASSERT_EQ(chosen.size(), 5u);
    EXPECT_EQ(chosen[0]->difficulty, 1) << "the medium quota of one first";
    EXPECT_EQ(chosen[1]->difficulty, 0) << "then the single easy item";
    EXPECT_EQ(Classes(chosen), (std::map<int32_t, int32_t>{{0, 1}, {1, 4}}));
}

TEST_F(DifficultySetTest, EachMemberOfABucketIsDrawn)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HOMDifficultySet::kFile, R"(Difficulty = { { Difficulty = "easy", easy = 1 } })");
    hom::HOMDifficultySet set;
    AddItems(0, 4);
    // Seeded once for the whole loop: seeding inside it would repeat the same draw 4000 times.
    SeededRand seed(2024);
    std::map<std::string, int> first;
    for (int i = 0; i < 4000; ++i) {
        std::vector<const hom::ItemInfo*> chosen;
        ASSERT_EQ(set.PickRandomItems(chosen, candidates_, 1, 0), 1);
        ++first[chosen[0]->name];
    }
    // An item that was never drawn has no entry, so the loop below would not notice it.
    ASSERT_EQ(first.size(), 4u);
    // An even draw gives about 1000 each with a standard deviation near 27, so the bounds lie more
    // than five deviations away.
    for (const auto& [name, count] : first) {
        EXPECT_GT(count, 850) << name;
        EXPECT_LT(count, 1150) << name;
    }
}

} // namespace

namespace {

// The room-item form draws by the items' records: two items of one record
// are two candidates, items without a record or refused by the filter take
// no part.
TEST_F(DifficultySetTest, RoomItemsAreDrawnByTheirRecordsClasses)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::HOMDifficultySet::kFile, kWeights);
    hom::HOMDifficultySet set;
    AddItems(0, 2);
    AddItems(2, 2);
    hom::HOMRoom room;
    std::vector<hom::HOMItem*> candidates;
    for (const hom::ItemInfo* record : candidates_)
        for (int copy = 0; copy < 2; ++copy) {
            auto* item = new itemkit::TestItem(&room);
            item->name = record->name + "_" + std::to_string(copy);
            item->info = record;
            room.AddItem(item);
            candidates.push_back(item);
        }
    // The filter used below accepts this item, so only its lack of a record can keep it out.
    auto* bare = new itemkit::TestItem(&room);
    room.AddItem(bare);
    candidates.push_back(bare);
    SeededRand seed(5);
    const hom::HOMDifficultySet::RoomItemFilter any = [](hom::HOMItem&) { return true; };
    std::vector<hom::HOMItem*> chosen;
    // Hard: 0.2, 0.3 and 0.5 of 4 is 1 easy, 1 medium (none: passed on) and 2 hard.
    EXPECT_EQ(set.PickRandomItems(chosen, candidates, 4, 2, any), 4);
    std::map<int32_t, int32_t> classes;
    for (hom::HOMItem* item : chosen) {
        ASSERT_NE(item->info, nullptr) << "an item without a record is never drawn";
        ++classes[item->info->difficulty];
    }
    EXPECT_EQ(classes, (std::map<int32_t, int32_t>{{0, 1}, {2, 3}}));
    // The list still holds the four from the first call, yet all eight are chosen again: an item
    // is unique within one call, not against what the list already contains.
    EXPECT_EQ(set.PickRandomItems(chosen, candidates, 20, 0, any), 8) << "each item at most once, copies too";

    chosen.clear();
    const hom::HOMDifficultySet::RoomItemFilter none = [](hom::HOMItem&) { return false; };
    EXPECT_EQ(set.PickRandomItems(chosen, candidates, 3, 0, none), 0);
    EXPECT_EQ(set.PickRandomItems(chosen, candidates, 3, 7, any), 0) << "a level outside 0..3";
}

} // namespace
