// The data test's verifier: the checks of a loaded room's items, of the
// items' texts and of the items no room holds, and the sorted report in
// its golden form.
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/str_man.h"
#include "engine/lang/str_table_file.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/string_utils.h"
#include "hom/dev_tests/hom_verifier.h"
#include "hom/items/hom_item.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/hint_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/temp_dir.h"

namespace {

// A room item of the kind named.
class KindItem : public hom::HOMItem {
public:
    KindItem(const std::string& kind, const std::string& itemName, const std::string& itemImage)
        : hom::HOMItem(nullptr), kind_(kind)
    {
        name = itemName;
        image = itemImage;
    }
    std::string GetKindName() const override { return kind_; }
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}

private:
    std::string kind_;
};

std::string Fixture(const std::string& relative)
{
    // A fixture that cannot be opened gives an empty string, so it shows up as a failed comparison
    // with the report.
    std::ifstream in(std::string(QUILLFEN_TEST_DATA) + "/" + relative, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class VerifierTest : public ::testing::Test {
protected:
    // The verifier is one object shared by all tests, so it is emptied before a test as well as
    // after it. The members are built before this body runs, so cwd_ is already in place.
    VerifierTest()
    {
        Reset();
        std::vector<uint8_t> bytes;
        // The only texts the tests have; keys outside these four, such as DESC_ZETA or HINT_ROOM,
        // are the ones expected as missing.
        EXPECT_TRUE(lang::WriteStringTable({{u"DESC_KEY", u"A key"}, {u"TIP_KEY", u"Key"}, {u"HINT_SEEN", u"Look"},
                                            {u"key_hint_explicit", u"Right there"}},
                                           bytes));
        EXPECT_TRUE(dir_.WriteFile("localization/english.bin", std::string(bytes.begin(), bytes.end())));
        EXPECT_TRUE(dir_.WriteFile("pictures/icon.png", "png"));
        EXPECT_TRUE(dir_.WriteFile("hall/wall.png", "png"));
        EXPECT_TRUE(dir_.WriteFile("cutscenes/hall_intro.lua", "Cutscene = {}"));
        // The icons are named, not drawn: their pages load when first drawn.
        ui::SpriteSet& sprites = ui::SpriteSet::Get();
        sprites.loadOnDemand = true;
        // full gets a large and a small icon, half only the large one, which makes half the
        // missing-icons case.
        for (const char* name : {"icon_full_lg", "icon_full_sm", "icon_half_lg"})
            sprites.AddInstance(name, "pictures/icon.png", 1, 0, false, false, 0, 0, false, 0, false);
        // Comes after the table is written. The path names a file the folder does not hold;
        // english.bin is the one there, and its keys are the ones the tests find.
        lang::StrMan::Instance().SetLanguage("localization/other.bin", true, false);
    }
    ~VerifierTest() override
    {
        Reset();
        ui::SpriteSet::Get().Clear();
    }

    // Clearing visitedRooms matters between tests: several use a room named hall, and a room
    // remembered from an earlier test would add no findings.
    static void Reset()
    {
        hom::HOMRoomLoader& verifier = hom::HOMRoomLoader::Get();
        verifier.entries.clear();
        verifier.placedItems.clear();
        verifier.visitedRooms.clear();
        verifier.obtainableNames.clear();
        verifier.prefix.clear();
    }

    // The report as the data test writes it, line by line.
    static std::string Report()
    {
        std::string text;
        for (const std::string& line : hom::HOMRoomLoader::Get().ReportLines())
            text += line + "\n";
        return text;
    }

    static std::vector<std::string> Lines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // Sorted, so that a test compares which findings there are and does not depend on the order
    // the checks met them.
    static std::vector<std::string> EntriesOf(int32_t kind)
    {
        std::vector<std::string> texts;
        for (const auto& entry : hom::HOMRoomLoader::Get().entries)
            if (entry->kind == kind)
                texts.push_back(entry->text);
        std::sort(texts.begin(), texts.end());
        return texts;
    }

    // Declared before cwd_, which is built from its path; destruction runs the other way, so cwd_
    // goes first.
    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
};

TEST_F(VerifierTest, AReportWithoutFindingsHoldsOnlyItsFrame)
{
    const std::vector<std::string> lines = Lines(Report());
    // Plain lines: no line ends in a blank, and the spacers are empty.
    const std::string rule(65, '-');
    EXPECT_EQ(lines, (std::vector<std::string>{rule, "-----------------------Testing started---------------------------",
                                               rule, rule, "-----------------------Testing finished--------------------------",
                                               rule, "", ""}));
}

TEST_F(VerifierTest, OneFindingOfEachKindGivesTheGoldenReport)
{
    // The hall gets four of these below. loose_thread, zeta and alpha are in no room, and the last
    // two also name texts the string table lacks.
    homkit::ReadRows<hom::ItemData>(R"(Items = {
        { Name = "hall_wall" }, { Name = "hall_intro" }, { Name = "loose_video" }, { Name = "stray_wall" }, { Name = "loose_thread" },
        { Name = "half", IsInventory = 1 }, { Name = "zeta", Description = "DESC_ZETA" },
        { Name = "alpha", Tooltip = "TIP_ALPHA" } })");
    hom::HOMRoomLoader& verifier = hom::HOMRoomLoader::Get();
    verifier.prefix = " * ";
    hom::RoomInfo missing;
    missing.name = "cellar";
    missing.file = "cellar/cellar.lua";
    verifier.AddRoomLoadError(missing);
    hom::RoomInfo hall;
    hall.name = "hall";
    hall.file = "hall/hall.lua";
    // Carries its room's name, and the fixture wrote its image; stray_wall on the next line has
    // neither a matching name nor a file.
    KindItem wall("sprite", "hall_wall", "hall/wall.png");
    KindItem gone("sprite", "stray_wall", "gone.png");
    KindItem intro("cutscene", "hall_intro", "");
    KindItem video("Video", "loose_video", "");
    // Has to run before CheckUnplacedItems, which goes by the items placed here; otherwise
    // hall_wall and the others would count as held by no room.
    verifier.CheckRoomItems(&hall, {&wall, &gone, &intro, &video});
    hom::AppendNamedEntry("chest: no valid layout");
    verifier.CheckLocalization();
    verifier.CheckUnplacedItems();
    EXPECT_EQ(Report(), Fixture("room_test/one_of_each_kind.log"));
}

TEST_F(VerifierTest, ItemsGivenByAMinigameOrAPlacedItemAndInventoryIconsDecideTheUnplacedFindings)
{
    // hall_box is in the room, given comes from hall_box and reward from the minigame, so only
    // unused is left over. The two inventory items are judged by their icons instead.
    homkit::ReadRows<hom::ItemData>(R"(Items = {
        { Name = "hall_box", AddInventory = "given" }, { Name = "given" }, { Name = "reward" },
        { Name = "unused" }, { Name = "full", IsInventory = 1 }, { Name = "half", IsInventory = 1 } })");
    homkit::ReadRows<hom::MinigameData>(R"(Minigames = { { Name = "chest", Type = "test_kind", RewardItem = "reward" } })");
    hom::RoomInfo hall;
    hall.name = "hall";
    hall.file = "hall/hall.lua";
    KindItem box("marker", "hall_box", "");
    hom::HOMRoomLoader& verifier = hom::HOMRoomLoader::Get();
    // Placing hall_box is what makes its AddInventory count, so this too comes before the unplaced
    // check.
    verifier.CheckRoomItems(&hall, {&box});
    verifier.CheckUnplacedItems();
    EXPECT_EQ(EntriesOf(hom::HOMRoomLoader::kUnplacedItem), std::vector<std::string>{"unused"});
    EXPECT_EQ(EntriesOf(hom::HOMRoomLoader::kMissingIcons), std::vector<std::string>{"half"})
        << "both icons or a finding: half has only its large icon";
    EXPECT_TRUE(EntriesOf(hom::HOMRoomLoader::kItemNameNotRoom).empty()) << "only sprite items are named after rooms";
}

TEST_F(VerifierTest, ExplicitHintsAreLookedUpOnlyWhenTheItemShowsThem)
{
    // HINT_SEEN is in the string table and HINT_ROOM is not, so this row gives one finding.
    homkit::ReadRows<hom::HintData>(R"(Hints = {
        { Name = "key_hint", Keyword1 = "k", Desc1 = "HINT_SEEN", Room1 = "hall", RoomDesc1 = "HINT_ROOM" } })");
    // coin_hint and ring_hint have no row in the hint table, and for them the id itself is looked
    // up as a text. coin also shows its explicit hint, so it gives two findings, coin_hint and
    // coin_hint_explicit; ring gives one.
    homkit::ReadRows<hom::ItemData>(R"(Items = {
        { Name = "key", HintID = "key_hint", ShowExplicitHint = 1, Description = "DESC_KEY", Tooltip = "TIP_KEY" },
        { Name = "coin", HintID = "coin_hint", ShowExplicitHint = 1 },
        { Name = "ring", HintID = "ring_hint" } })");
    hom::HOMRoomLoader::Get().CheckLocalization();
    EXPECT_EQ(EntriesOf(hom::HOMRoomLoader::kMissingText),
              (std::vector<std::string>{"Hint HINT_ROOM", "Hint coin_hint", "Hint coin_hint_explicit",
                                        "Hint ring_hint"}))
        << "key_hint_explicit is a text; ring's explicit hint is never looked up";
}

TEST_F(VerifierTest, ARoomExaminedBeforeAddsNoFindingsAgain)
{
    homkit::ReadRows<hom::ItemData>(R"(Items = { { Name = "stray_wall" } })");
    hom::RoomInfo hall;
    hall.name = "hall";
    hall.file = "hall/hall.lua";
    KindItem gone("sprite", "stray_wall", "gone.png");
    hom::HOMRoomLoader& verifier = hom::HOMRoomLoader::Get();
    verifier.CheckRoomItems(&hall, {&gone});
    const size_t first = verifier.entries.size();
    EXPECT_EQ(first, 2u) << "its sprite and its name";
    // The first call remembered the room; without that, a second visit would repeat both findings
    // and make 4.
    verifier.CheckRoomItems(&hall, {&gone});
    EXPECT_EQ(verifier.entries.size(), first);
}

TEST_F(VerifierTest, EntriesSortByKindThenTextByteByByte)
{
    // a and b set kind against text: by text b would come first, but kind 1 goes before kind 2. c
    // and a share a kind and differ only in case, where 'B' is 66 and 'b' is 98.
    const hom::HOMRoomLoader::Entry a{"b", 1}, b{"a", 2}, c{"B", 1};
    EXPECT_TRUE(hom::HOMRoomLoader::EntryLess(&a, &b));
    EXPECT_FALSE(hom::HOMRoomLoader::EntryLess(&b, &a));
    EXPECT_TRUE(hom::HOMRoomLoader::EntryLess(&c, &a)) << "capitals sort first";
}

} // namespace
