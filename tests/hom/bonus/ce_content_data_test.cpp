// The five bonus tables: the shared keys and each table's own, names found
// without regard to case, file order with repeated names, the order index of
// replays, currencies made known by Cost texts, and the cutscene unlock rule.
#include <gtest/gtest.h>

#include "hom/bonus/hom_ce_content_data.h"
#include "tests/hom/bonus/bonus_kit.h"

namespace bonustest {
namespace {

using ContentDataTest = BonusTest;

// Compares with case, so the name must be written as it was first registered. The null argument
// means that the balance is not wanted.
bool Known(const std::string& currency)
{
    hom::HOMCECurrencyManager& manager = hom::HOMCECurrencyManager::Get();
    for (int32_t i = 0; i < manager.GetCount(); ++i)
        if (manager.GetCurrency(i, nullptr)->name == currency)
            return true;
    return false;
}

TEST_F(ContentDataTest, SharedKeysAndRepeatedNamesAreReadIntoTheListedTables)
{
    // Five entries go in. The string and the nameless row are dropped, which leaves theme, THEME
    // and waltz in the list, but only two distinct names in the records.
    const hom::SoundtrackData& tracks = homkit::ReadRows<hom::SoundtrackData>(R"(Soundtrack = {
      { Name = "theme", Unlock = "k1", Purchase = "bought_theme", Cost = "sdgems[5]", IconPurchase = "i.png",
        CustomInfo = "speed[2],loop", ImageOff = "off.png", ImageOn = "on.png", ImageLocked = "l.png", Title = "T" },
      "not a row", { Title = "nameless" }, { Name = "THEME", Title = "again" }, { Name = "waltz" } })");
    ASSERT_EQ(tracks.Count(), 3) << "the repeat is listed, the nameless row dropped";
    EXPECT_EQ(tracks.Records().Count(), 2u);
    const hom::SoundtrackInfo* theme = tracks.Find("Theme");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->title, "T") << "look-ups keep the first";
    EXPECT_EQ(tracks.GetAt(1)->title, "again");
    EXPECT_EQ(tracks.GetAt(2)->name, "waltz");
    // Index 3 is one past the last of the three rows; an index out of range gives null at either
    // end.
    EXPECT_EQ(tracks.GetAt(3), nullptr);
    EXPECT_EQ(tracks.GetAt(-1), nullptr);
    EXPECT_EQ(theme->unlock, "k1");
    EXPECT_EQ(theme->purchase, "bought_theme");
    EXPECT_EQ(theme->iconPurchase, "i.png");
    // A number in brackets reads as an integer and a bare word as a flag. The fallbacks, 0 and
    // false, differ from the expected values, so they cannot pass for them.
    EXPECT_EQ(theme->customInfo.GetInt("speed", 0), 2);
    EXPECT_TRUE(theme->customInfo.GetFlag("loop", false));
    EXPECT_EQ((std::vector<std::string>{theme->imageOff, theme->imageOn, theme->imageLocked}),
              (std::vector<std::string>{"off.png", "on.png", "l.png"}));
    EXPECT_TRUE(log_.Contains("Duplicate named set entry: THEME"));
    // No other test in this file has a cost in sdgems, so none of them can have registered it
    // beforehand.
    EXPECT_TRUE(Known("sdgems")) << "reading the table registers the currencies of its costs";
}

TEST_F(ContentDataTest, WallpaperKeysCarryTheAspectTagAsASuffix)
{
    // Index 0 of each array holds the 4x3 picture and index 1 the 16x9 one. The last key needs the
    // bracket form because a Lua name cannot begin with a digit.
    const hom::WallpaperData& walls = homkit::ReadRows<hom::WallpaperData>(R"(Wallpapers = {
      { Name = "w01", Icon4x3 = "a.png", IconLocked4x3 = "b.png", Image4x3 = "c.png", Icon16x9 = "d.png",
        IconLocked16x9 = "e.png", ["16x9Image"] = "prefixed.png" } })");
    const hom::WallpaperInfo* wall = walls.Find("w01");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->icon[0], "a.png");
    EXPECT_EQ(wall->iconLocked[0], "b.png");
    EXPECT_EQ(wall->image[0], "c.png");
    EXPECT_EQ(wall->icon[1], "d.png");
    EXPECT_EQ(wall->iconLocked[1], "e.png");
    EXPECT_EQ(wall->image[1], "") << "the tag is appended, never prefixed";
    EXPECT_EQ(hom::WallpaperData::GetAspectTag(2), "unknown");
}

TEST_F(ContentDataTest, ReplayRowsTakeTheirOrderAndFallBackToTheirImage)
{
    // The order counts table rows, kept or not: intro 0, middle 1, the dropped row 2, finale 3.
    // The bare 7 is not a table and is not counted.
    const hom::CutsceneData& cutscenes = homkit::ReadRows<hom::CutsceneData>(R"(CutsceneList = {
      { Name = "intro", Image = "i.png", ce = true }, 7, { Name = "middle", ImageOn = "m_on.png" },
      { Title = "dropped" }, { Name = "finale[2]" } })");
    ASSERT_EQ(cutscenes.Count(), 3);
    EXPECT_EQ(cutscenes.Find("intro")->order, 0);
    EXPECT_EQ(cutscenes.Find("middle")->order, 1) << "a non-table entry takes no place";
    EXPECT_EQ(cutscenes.Find("finale[2]")->order, 3) << "the dropped row keeps its place";
    EXPECT_EQ(cutscenes.Find("intro")->imageOn, "i.png");
    EXPECT_EQ(cutscenes.Find("middle")->imageOn, "m_on.png");
    EXPECT_TRUE(cutscenes.Find("intro")->ce);
    EXPECT_FALSE(cutscenes.Find("middle")->ce);

    // Here the order counts stored records instead, so the dropped row leaves no gap and memory
    // gets 1, not 2. Code that relies on order must not treat the two tables alike.
    const hom::MinigameReplayData& replays = homkit::ReadRows<hom::MinigameReplayData>(R"(MinigameReplay = {
      { Name = "lock", Room = "study", Cost = "mrcoins[1]" }, { Title = "dropped" }, { Name = "memory" } })");
    EXPECT_EQ(replays.Find("lock")->room, "study");
    EXPECT_EQ(replays.Find("memory")->order, 1) << "counts the records stored before it";
    EXPECT_TRUE(Known("mrcoins"));
}

TEST_F(ContentDataTest, CutscenesUnlockByTheirExpressionOrByTheirNamesKeyword)
{
    // Without an Unlock text the keyword is the name up to the bracket plus "_unlocked", so
    // "finale[2]" waits for finale_unlocked. With one, only that expression counts, which is why
    // ending_unlocked does not open "ending".
    const hom::CutsceneData& cutscenes = homkit::ReadRows<hom::CutsceneData>(R"(CutsceneList = {
      { Name = "intro" }, { Name = "finale[2]" }, { Name = "ending", Unlock = "seen_end" } })");
    const hom::CutsceneInfo* intro = cutscenes.Find("intro");
    const hom::CutsceneInfo* finale = cutscenes.Find("finale[2]");
    const hom::CutsceneInfo* ending = cutscenes.Find("ending");
    EXPECT_FALSE(hom::CutsceneData::IsUnlocked(intro));
    EXPECT_FALSE(hom::CutsceneData::IsUnlocked(finale));
    SetKeyword("intro_unlocked,finale_unlocked,ending_unlocked");
    EXPECT_TRUE(hom::CutsceneData::IsUnlocked(intro));
    EXPECT_TRUE(hom::CutsceneData::IsUnlocked(finale)) << "the part before the bracket names the keyword";
    EXPECT_FALSE(hom::CutsceneData::IsUnlocked(ending)) << "its own expression decides";
    SetKeyword("seen_end");
    EXPECT_TRUE(hom::CutsceneData::IsUnlocked(ending));
    EXPECT_FALSE(hom::CutsceneData::IsUnlocked(nullptr));
    // The intro's keyword was set above, so the false that follows comes from the absent store
    // alone. The records belong to the table, so the pointers remain valid.
    store_.reset();
    EXPECT_FALSE(hom::CutsceneData::IsUnlocked(intro)) << "no save store";
}

} // namespace
} // namespace bonustest
