// The companion's five tables: the animation groups and their two random
// picks, the pets' part categories, defaults and values that cannot be
// used, repeated and nameless rows, a missing file, and the demo's tables
// in data/ with everything they name.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/math/crt_rand.h"
#include "tests/engine/pet/pet_kit.h"
#include "tests/support/demo_files.h"

namespace {

using pettest::PetTables;
using pettest::MakePet;
using pettest::PetTest;
using pettest::Playing;
using pettest::PictureOn;

// Looks a row up as the creature would and gives null when the set cannot be found. PickRandom may
// choose among several rows, so tests that expect one fixed Anim either ask for a set with a
// single row or seed the generator first.
const pet::PetAnimationInfo* RowOf(const std::string& petName, const std::string& setName)
{
    return pet::PetAnimationInfoStore::Get().PickRandom(petName, setName);
}

TEST_F(PetTest, APickServesThePetsOwnGroupElseTheDefaultGroup)
{
    struct Case {
        const char* pet;
        const char* set;
        const char* anim; // "" for none
    };
    // The first column decides which group is searched, the second which set inside it. "tp" with
    // "stretch" finds nothing although "nobody" with "stretch" gets pt_wag, because the fallback
    // applies to a pet without a group and not to a group without the set.
    const Case cases[] = {
        {"tp", "default", "pt_sit"},
        {"tp", "HAPPY", "pt_wag"},       // set names ignore case
        {"stray", "default", "pt_nap"},  // no group of its own: the rows without PetName
        {"nobody", "stretch", "pt_wag"},
        {"tp", "stretch", ""},           // a pet's own group is not completed from "default"
        {"tp", "missing", ""},
    };
    for (const Case& c : cases) {
        const pet::PetAnimationInfo* row = RowOf(c.pet, c.set);
        // A null row is turned into an empty string, so that found and missing sets go through the
        // same comparison and a failed lookup is reported instead of crashing the test.
        EXPECT_EQ(row ? row->Anim : std::string(), c.anim) << c.pet << " / " << c.set;
    }

    // The creature retries under the pet "default" itself.
    const auto creature = MakePet();
    creature->PlayAnimationSet("stretch");
    EXPECT_EQ(Playing(*creature), "pt_wag");
    // The capture starts after the successful "stretch", so the error can only come from the
    // request for "missing", which fails in the pet's own group and again under "default".
    testkit::LogCapture log;
    creature->PlayAnimationSet("missing");
    EXPECT_TRUE(log.Contains("No valid default animations for pet!", util::MSG_ERROR)) << log.All();
    EXPECT_EQ(Playing(*creature), "pt_wag") << "the animation stays";
}

TEST_F(PetTest, AFollowerIsARowWhosePrevAnimNamesTheSetThatEnded)
{
    const pet::PetAnimationInfoStore& sets = pet::PetAnimationInfoStore::Get();
    const pet::PetInfo* tp = pet::PetInfoStore::Get().Find("tp");
    // The search goes from the row that ended: its Name is "eat", and the row found is the one
    // whose PrevAnim is "eat". The follower's own Name, "after_eat", plays no part in the match.
    const pet::PetAnimationInfo* follower = sets.PickFollower(tp, RowOf("tp", "eat"));
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(follower->Name, "after_eat");
    EXPECT_EQ(sets.PickFollower(tp, RowOf("tp", "happy")), nullptr);
    EXPECT_EQ(sets.PickFollower(tp, nullptr), nullptr);
    // PrevAnim is filled in on purpose. A lookup that wrongly compared the ended row's PrevAnim
    // would find after_eat here; only the empty Name may count, and it must not match rows whose
    // PrevAnim is empty too.
    pet::PetAnimationInfo nameless;
    nameless.PrevAnim = "eat";
    EXPECT_EQ(sets.PickFollower(tp, &nameless), nullptr) << "a row without a Name has no follower";
    // The pet argument chooses the group, not the row: the same "eat" row that has a follower for
    // tp has none when the pet is null.
    EXPECT_EQ(sets.PickFollower(nullptr, RowOf("tp", "eat")), nullptr) << "the default group has no follower of eat";
}

TEST(PetTablesTest, SeveralRowsOfOneSetArePickedByTheRuntimesRandomNumbers)
{
    PetTables tables;
    // None of these rows has a PetName, so they all belong to the group "default". "idle" and
    // "IDLE" are one set, although a "walk" row stands between them.
    tables.Put(pet::PetAnimationInfoStore::kFile, R"(pet_animation = {
       { Name = "idle", Anim = "a" }, { Name = "walk", Anim = "w" }, { Name = "IDLE", Anim = "b" },
       { Name = "idle", Anim = "c" }, { Anim = "nameless" },
    })");
    tables.Read();
    const pet::PetAnimationSetSet* group = pet::PetAnimationInfoStore::Get().Find("Default");
    ASSERT_NE(group, nullptr);
    // Sets keep the order in which their names first appear: idle is 0, walk is 1 and the nameless
    // one is 2. The assertion stops the test before the indexes below are used.
    ASSERT_EQ(group->sets.size(), 3u) << "idle, walk and the set without a name";
    // The rows keep file order too, a, b, c at 0, 1 and 2, and the sequence expected below depends
    // on it.
    EXPECT_EQ(group->sets[0]->rows.size(), 3u);
    EXPECT_EQ(group->sets[2]->name, "");

    // rand() modulo the rows, with the runtime's sequence after srand(1):
    // 41, 18467, 6334, 26500, 19169.
    math::CrtSrand(1);
    // 41, 18467 and 19169 leave 2 when divided by 3, which is c; 6334 and 26500 leave 1, which is
    // b. Each pick has to draw exactly one number, since an extra draw would shift every later
    // letter.
    std::string picked;
    for (int i = 0; i < 5; ++i)
        picked += RowOf("default", "idle")->Anim;
    EXPECT_EQ(picked, "ccbbc");
    // Puts the shared generator back to the start of its sequence, so that the five draws made
    // here do not carry over into whatever runs next.
    math::CrtSrand(1);
}

TEST(PetTablesTest, APetKeepsASuffixForEachKnownCategoryOnly)
{
    PetTables tables;
    // The known categories come from the parts' PostCat values: "Fur" and "fur" count as one, Eyes
    // is the second, and Paw adds none. The pet's PostCat fields below are measured against these.
    tables.Put(pet::PetPartInfoStore::kFile, R"(pet_parts = {
       { Name = "Body", PostCat = "Fur" }, { Name = "Tail", PostCat = "fur" }, { Name = "Eyes", PostCat = "Eyes" },
       { Name = "Paw" },
    })");
    tables.Put(pet::PetInfoStore::kFile, R"(pets = {
       { Name = "p", PostCatFur = "_grey.png", PostCatWings = "_blue.png", PostCatEyes = "" },
    })");
    testkit::LogCapture log;
    tables.Read();
    const pet::PetInfo* row = pet::PetInfoStore::Get().Find("p");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->postCats.Count(), 1u) << "Wings names no part's category, Eyes is empty";
    const pet::PetInfo::PetPartPostCat* fur = row->postCats.Find("FUR");
    ASSERT_NE(fur, nullptr);
    EXPECT_EQ(fur->suffix, "_grey.png");
    EXPECT_TRUE(log.Contains("PostCatWings names no category", util::MSG_WARNING)) << log.All();
    // Without a level the search covers messages of all levels, so a known category must not be
    // mentioned at all.
    EXPECT_FALSE(log.Contains("PostCatFur")) << log.All();
}

TEST(PetTablesTest, DefaultsAndValuesThatCannotBeUsed)
{
    PetTables tables;
    // 1e300 is a valid Lua number but far beyond the range of a float, and 0/0 is not a number.
    // Both have to be caught on reading, before they can reach the creature's needs.
    tables.Put(pet::PetInfoStore::kFile, R"(pets = {
       { Name = "plain" },
       { Name = "odd", Class = 7, Happy = 1e300, Food = -0.5, Loyal = "much", Smart = 0/0 },
    })");
    tables.Put(pet::PetActionInfoStore::kFile, R"(pet_actions = {
       { Name = "still" },
       { Name = "wild", Happy = -1e300, Type = "wear" },
    })");
    testkit::LogCapture log;
    tables.Read();
    const pet::PetInfo* plain = pet::PetInfoStore::Get().Find("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->Class, "");
    EXPECT_EQ(plain->Happy, 1.0f);
    EXPECT_EQ(plain->Smart, 1.0f);
    const pet::PetInfo* odd = pet::PetInfoStore::Get().Find("odd");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->Class, "") << "a number is no class key";
    EXPECT_EQ(odd->Happy, 1.0f);
    // A negative value is a usable number and is kept as written; reading the table does not clamp
    // it.
    EXPECT_EQ(odd->Food, -0.5f);
    EXPECT_EQ(odd->Loyal, 1.0f);
    EXPECT_EQ(odd->Smart, 1.0f);
    // The three are Happy and Smart of "odd" and Happy of "wild". The text in Loyal falls back to
    // its default without this message, or the count would be 4.
    EXPECT_EQ(log.Count("is not a usable number", util::MSG_BADDATA), 3) << log.All();

    const pet::PetActionInfo* still = pet::PetActionInfoStore::Get().Find("still");
    ASSERT_NE(still, nullptr);
    // The defaults differ by table: 1 for a pet's needs, but 0 for an action's, where the number
    // is a proportional change and 0 leaves the need as it is.
    EXPECT_EQ(still->Happy, 0.0f);
    EXPECT_EQ(still->Smart, 0.0f);
    EXPECT_EQ(pet::PetActionInfoStore::Get().Find("wild")->Happy, 0.0f);
}

TEST(PetTablesTest, RepeatedNamesKeepTheFirstAndNamelessRowsAreDropped)
{
    PetTables tables;
    // Of five entries one survives. The second and the last have no usable name, "SIT" equals
    // "sit" when case is ignored, and 5 is not a row at all.
    tables.Put(pet::PetActionInfoStore::kFile, R"(pet_actions = {
       { Name = "sit", PlayAnimation = "first" }, { PlayAnimation = "nameless" },
       { Name = "SIT", PlayAnimation = "second" }, 5, { Name = "" },
    })");
    tables.Put(pet::PetClothingInfoStore::kFile, R"(pet_clothing = { { Name = "cap", Bone = "Head" }, { Bone = "Tail" } })");
    testkit::LogCapture log;
    tables.Read();
    EXPECT_EQ(pet::PetActionInfoStore::Get().Records().Count(), 1u);
    EXPECT_EQ(pet::PetActionInfoStore::Get().Find("sit")->PlayAnimation, "first");
    // The message carries the name as the dropped row spells it. A count of 1 also shows that the
    // two nameless rows are not reported as duplicates of each other.
    EXPECT_EQ(log.Count("Duplicate named set entry: SIT", util::MSG_BADDATA), 1) << log.All();
    EXPECT_EQ(pet::PetClothingInfoStore::Get().Records().Count(), 1u);
}

TEST(PetTablesTest, AMissingOrBrokenFileLeavesItsTableEmpty)
{
    PetTables tables;
    // Three failures are set up: this file breaks off inside a row, the next one runs but gives
    // its table a number, and the pets file is never put in place.
    tables.Put(pet::PetClothingInfoStore::kFile, "pet_clothing = { { Name = ");
    tables.Put(pet::PetActionInfoStore::kFile, "pet_actions = 5");
    testkit::LogCapture log;
    tables.Read();
    EXPECT_EQ(pet::PetInfoStore::Get().Records().Count(), 0u);
    EXPECT_EQ(pet::PetClothingInfoStore::Get().Records().Count(), 0u);
    EXPECT_EQ(pet::PetActionInfoStore::Get().Records().Count(), 0u);
    EXPECT_TRUE(log.Contains(pet::PetInfoStore::kFile, util::MSG_ERROR)) << log.All();
    EXPECT_TRUE(log.Contains(pet::PetClothingInfoStore::kFile, util::MSG_ERROR)) << log.All();
    // A file that runs but yields no table is bad data, whereas one that is missing or does not
    // parse is an error, hence the different levels.
    EXPECT_TRUE(log.Contains("infos/pet_actions.lua has no table pet_actions", util::MSG_BADDATA)) << log.All();
}

// --- The demo's companion --------------------------------------------------------

// The names of data/images.txt.
std::set<std::string> DemoPictures()
{
    std::set<std::string> names;
    std::istringstream lines(testkit::ReadDemoFile("images.txt"));
    // The name is the text before the first space. A line without a space is taken whole, because
    // find then returns npos and substr runs to the end.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#')
            names.insert(line.substr(0, line.find(' ')));
    return names;
}

bool DemoFileExists(const std::string& path)
{
    // The path is taken from the test data directory, two levels up and into data/. Opening the
    // file is the test, so one that exists but cannot be read counts as missing.
    return std::ifstream(std::string(QUILLFEN_TEST_DATA) + "/../../data/" + path).good();
}

TEST(PetTablesTest, TheDemosTablesReadCleanlyAndNameWhatTheDemoHas)
{
    PetTables tables;
    for (const char* file : {pet::PetPartInfoStore::kFile, pet::PetInfoStore::kFile, pet::PetClothingInfoStore::kFile,
                             pet::PetAnimationInfoStore::kFile, pet::PetActionInfoStore::kFile})
        tables.Put(file, testkit::ReadDemoFile(file));
    testkit::LogCapture log;
    tables.Read();
    // Only these four levels have to be silent; messages of other levels may appear while the
    // tables are read.
    for (int32_t level : {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING})
        EXPECT_TRUE(log.Messages(level).empty()) << log.All();

    const pet::PetInfo* elsin = pet::PetInfoStore::Get().Find("elsin");
    ASSERT_NE(elsin, nullptr);
    EXPECT_EQ(elsin->Class, "elsin");
    EXPECT_EQ(elsin->postCats.Count(), 2u) << "fur and eyes";
    const std::set<std::string> pictures = DemoPictures();

    // Every set the actions play is the companion's, every animation is a
    // file of data/anim, every part picture and piece of clothing is made
    // by data/images.txt.
    for (const auto& action : pet::PetActionInfoStore::Get().Records()) {
        const pet::PetActionInfo& row = *action.value;
        // Asking for one random row is enough here, since the answer is null only when the set is
        // missing. The rows themselves are walked one by one below.
        EXPECT_NE(RowOf("elsin", row.PlayAnimation), nullptr) << row.Name << " plays " << row.PlayAnimation;
        // For a "wear" action CustomInfo holds the name of a piece of clothing, so it has to lead
        // to a row in the clothing table.
        if (row.Type == "wear") {
            EXPECT_NE(pet::PetClothingInfoStore::Get().Find(row.CustomInfo), nullptr) << row.Name;
        }
    }
    const pet::PetAnimationSetSet* group = pet::PetAnimationInfoStore::Get().Find("elsin");
    // Having its own group matters for the lookups above as well: without one, RowOf would answer
    // from the default rows and hide a set missing from the companion.
    ASSERT_NE(group, nullptr);
    for (const auto& set : group->sets)
        for (const auto& row : set->rows) {
            EXPECT_TRUE(DemoFileExists("anim/" + row->Anim + ".sbp")) << row->Anim;
            // An empty NextAnim is allowed and names no successor; any other value must be a set
            // that can be played for this pet.
            EXPECT_TRUE(row->NextAnim.empty() || RowOf("elsin", row->NextAnim)) << row->NextAnim;
        }
    for (const auto& clothing : pet::PetClothingInfoStore::Get().Records())
        EXPECT_EQ(pictures.count(clothing.value->Sprite), 1u) << clothing.value->Sprite;
    // A part's picture name is built from the part and the pet's suffix for its category. Body,
    // head and tail share the Fur suffix, while the eyes use their own.
    for (const char* part : {"body", "head", "tail"})
        EXPECT_EQ(pictures.count(std::string("bones/pet_") + part + elsin->postCats.Find("Fur")->suffix), 1u) << part;
    EXPECT_EQ(pictures.count("bones/pet_eyes" + elsin->postCats.Find("Eyes")->suffix), 1u);
}

} // namespace
