// The asset check over a temporary tree of rooms, layout files and
// pictures: what each kind of finding needs, and the report it writes.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/lang/str_table_file.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "engine/vfs/vfs.h"
#include "hom/dev_tests/hom_asset_check.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/help_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/archive_builder.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Findings = std::vector<std::pair<std::string, std::string>>;

// HOMAssetCheck collects its findings while it is constructed, so a case first writes its files,
// sprites and rows and builds the check last. Whatever is written afterwards is not in its
// findings.
class AssetCheckTest : public ::testing::Test {
protected:
    // The tables whose names the check looks for start empty in each case.
    AssetCheckTest()
    {
        // The tables outlast a case, so rows left by an earlier one would add findings here. The
        // room table is not emptied in this place: each case reads its own rooms.
        homkit::ReadRows<hom::ItemData>("Items = {}");
        homkit::ReadRows<hom::InteractiveItemData>("InteractiveItems = {}");
        homkit::ReadRows<hom::ChapterData>("Chapters = {}");
        homkit::ReadRows<hom::GoalData>("Goals = {}");
        homkit::ReadRows<hom::JournalData>("Journal = {}");
        homkit::ReadRows<hom::HelpData>("Help = {}");
    }

    // A layout file whose layers name these images (an empty image: a layer
    // without one) and layer names.
    void WriteLayout(const std::string& path, const std::vector<std::pair<std::string, std::string>>& layers)
    {
        // Names and images go into the Lua text as they are, so they must hold no quote or
        // backslash.
        std::string text = "Info = { Width = 800, Height = 600 }\nLayers = {\n";
        for (const auto& [name, image] : layers)
            text += "  { Name = \"" + name + "\", Image = \"" + image + "\", ImageWidth = 10, ImageHeight = 10 },\n";
        // A failed ASSERT leaves this helper but not the case that called it, which then goes on
        // without the file. The same holds for the other helpers that assert.
        ASSERT_TRUE(dir_.WriteFile(path, text + "}\n"));
    }
    // The content is no real image. The check goes by the files' presence and names, as the tidy
    // room below passes with such a file.
    void WritePictures(const std::vector<std::string>& paths)
    {
        for (const std::string& path : paths)
            ASSERT_TRUE(dir_.WriteFile(path, "picture"));
    }
    // An empty string gives a table without rooms, for cases that look at the other tables.
    static void ReadRooms(const std::string& rows) { homkit::ReadRows<hom::RoomData>("Room = {\n" + rows + "\n}"); }

    // Turns the findings into pairs of room name and text, in the order the check holds them. A
    // finding that belongs to no room, such as one about the sprite table, gets an empty name.
    static Findings Of(const hom::HOMAssetCheck& check)
    {
        Findings findings;
        for (const hom::HOMAssetCheck::Error& error : check.Errors())
            findings.emplace_back(error.room ? error.room->name : "", error.text);
        return findings;
    }

    // A language file of the game, "localization/<name>.bin", with these keys.
    void WriteLanguage(const std::string& name, const std::vector<std::string>& keys)
    {
        std::vector<lang::StrRecord> records;
        // The same words serve for all keys, since the cases ask whether a key is there and not
        // what it says.
        for (const std::string& key : keys)
            records.push_back({util::Utf8ToWide(key), u"words"});
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(lang::WriteStringTable(records, bytes));
        // The table is binary and may hold zero bytes, so the string is built from the whole range
        // and not from a character pointer, which would stop at the first zero.
        ASSERT_TRUE(dir_.WriteFile("localization/" + name + ".bin", std::string(bytes.begin(), bytes.end())));
    }

    // A sprite of the sprite table, registered as the game registers its
    // table: its page is loaded when first shown.
    static void AddSprite(const std::string& name, const std::string& file)
    {
        ui::SpriteSet& sprites = ui::SpriteSet::Get();
        // With loading on demand a sprite can be registered although its picture does not exist,
        // which the pond case needs for its dark lamp. The flag stays set until the set is
        // cleared.
        sprites.loadOnDemand = true;
        ASSERT_NE(sprites.AddInstance(name, file, 1, 0, false, false, 0, 0, false, 0, false), nullptr) << name;
    }
    // For cases where several tables give findings and their order is not what is tested. Both the
    // expected and the actual list must go through it.
    static Findings Sorted(Findings findings)
    {
        std::sort(findings.begin(), findings.end());
        return findings;
    }

    // The order of these members matters: the working folder is built from the directory's path,
    // and it is destroyed before the directory is.
    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    // The sprite table is the process's: each case starts and ends with it
    // empty (which also switches loading on demand off again).
    struct EmptySprites {
        EmptySprites() { ui::SpriteSet::Get().Clear(); }
        ~EmptySprites() { ui::SpriteSet::Get().Clear(); }
    } sprites_;
};

TEST_F(AssetCheckTest, ARoomWithoutFileIsMissingItAndScansNothing)
{
    // Pictures named after the room would be orphans had the disk been scanned.
    WritePictures({"english/nofile_sign.png", "nofile/nofile_wall.png"});
    ReadRooms(R"({ Name = "nofile" })");
    const hom::HOMAssetCheck check;
    // The missing file ends the work on this room, so this is its one finding and neither picture
    // is mentioned.
    EXPECT_EQ(Of(check), (Findings{{"nofile", "Missing file"}}));
}

TEST_F(AssetCheckTest, OneNameAsPngAndJpgConflictsWhenUsedAndIsOrphanedWhenNot)
{
    WritePictures({"used/used_wall.png", "used/used_wall.jpg", "spare/spare_wall.png", "spare/spare_wall.jpg"});
    WriteLayout("used/used.lua", {{"used_wall", "used_wall.png"}});
    // The layer has no image, and its name is not that of the pictures either, so nothing uses
    // spare_wall.
    WriteLayout("spare/spare.lua", {{"spare_door", ""}});
    ReadRooms(R"({ Name = "used", File = "used/used.lua" }, { Name = "spare", File = "spare/spare.lua" })");
    const hom::HOMAssetCheck check;
    // The pair gives one finding per room, listing both files. Being unused takes the place of the
    // conflict: the spare room gets no second finding for having both kinds.
    EXPECT_EQ(Of(check), (Findings{{"used", "Conflicting assets = used/used_wall.png, used/used_wall.jpg"},
                                   {"spare", "Orphaned assets = spare/spare_wall.png, spare/spare_wall.jpg"}}));
}

TEST_F(AssetCheckTest, ImagesOutsideTheConventionAreUnconventionalOrMissing)
{
    // The file base stands for the room's name too ("den" lives in "lair.lua");
    // the language folder counts as the room's.
    // The caves' folder is shared, not the cave's own: there a picture's
    // name must begin with the room's.
    WritePictures({"caves/cave_rock.png", "caves/old_sign.png", "english/cave_label.png", "english/poster.png",
                   "den/lair_floor.jpg"});
    // The first two images exist and begin with "cave", so they pass. The next two exist, but
    // under names that do not begin with the room's. No file is called ghost, and the last layer
    // asks for a jpg where there is a png of that name.
    WriteLayout("caves/cave.lua", {{"cave_rock", "cave_rock.png"},
                                   {"cave_label", "cave_label.png"},
                                   {"sign", "old_sign.png"},
                                   {"poster", "poster.png"},
                                   {"ghost", "ghost.png"},
                                   {"wrong_kind", "cave_rock.jpg"}});
    // This room must give no finding: the picture begins with "lair", the base of the layout's
    // file name, though the room itself is called den.
    WriteLayout("den/lair.lua", {{"floor", "lair_floor.jpg"}});
    ReadRooms(R"({ Name = "cave", File = "caves/cave.lua" }, { Name = "den", File = "den/lair.lua" })");
    const hom::HOMAssetCheck check;
    // A missing image lists the files that have its name with another extension, which points to a
    // wrong extension in the layout. Here that is cave_rock.png, found for cave_rock.jpg.
    EXPECT_EQ(Of(check), (Findings{{"cave", "Unconventional name for Image = old_sign.png"},
                                   {"cave", "Unconventional name for Image = poster.png"},
                                   {"cave", "Missing asset for Image = ghost.png"},
                                   {"cave", "Missing asset for Image = cave_rock.jpg, Conflicts found = caves/cave_rock.png"}}));
}

TEST_F(AssetCheckTest, ARoomsOwnFolderHoldsItsPicturesWhateverTheirNames)
{
    // In the vault's own folder a picture named otherwise is the vault's;
    // one that no layer uses is an orphan only when named after the vault.
    WritePictures({"vault/door.png", "vault/vault_wall.png", "vault/spare_key.png", "vault/vault_dust.png",
                   "vault/door.jpg"});
    // The second layer uses door.png, which does not begin with "vault" and still passes because
    // the file lies in the folder called vault.
    WriteLayout("vault/vault.lua", {{"vault_wall", "vault_wall.png"}, {"vault_door", "door.png"}});
    ReadRooms(R"({ Name = "vault", File = "vault/vault.lua" })");
    const hom::HOMAssetCheck check;
    // The unused door.jpg shares its name with the used door.png, which makes a conflict. Of the
    // two other unused pictures, vault_dust.png begins with the room's name and is an orphan,
    // while spare_key.png does not and stays unmentioned.
    EXPECT_EQ(Of(check), (Findings{{"vault", "Conflicting assets = vault/door.png, vault/door.jpg"},
                                   {"vault", "Orphaned assets = vault/vault_dust.png"}}));
}

TEST_F(AssetCheckTest, PicturesAreLookedForInTheMountedArchivesAndLoose)
{
    // As the program ships it: the room's layout and most pictures packed,
    // one picture loose beside the archive, one nowhere.
    ASSERT_TRUE(testkit::WriteArchive(dir_.Join("rooms.arc"),
                                      {{"loft/loft.lua", "Info = { Width = 800, Height = 600 }\nLayers = {\n"
                                                         "  { Name = \"loft_beam\", Image = \"loft_beam.png\" },\n"
                                                         "  { Name = \"loft_lamp\", Image = \"lamp.png\" },\n"
                                                         "  { Name = \"loft_rug\", Image = \"loft_rug.png\" },\n"
                                                         "  { Name = \"loft_ghost\", Image = \"loft_ghost.png\" },\n"
                                                         "}\n"},
                                       {"loft/loft_beam.png", "picture"},
                                       {"loft/lamp.png", "picture"},
                                       {"loft/loft_cobweb.png", "picture"}}));
    // The rug is not in the archive. It must be found as a loose file in the same folder path that
    // the archive uses.
    WritePictures({"loft/loft_rug.png"});
    vfs::VFS& files = vfs::VFS::Instance();
    // The archive must be mounted before the check is built, because the room's layout is itself
    // packed in it.
    vfs::Archive* archive = files.Mount(dir_.Join("rooms.arc"), 1);
    ASSERT_NE(archive, nullptr);
    ReadRooms(R"({ Name = "loft", File = "loft/loft.lua" })");
    const hom::HOMAssetCheck check;
    // The file system is shared by the process, so the archive is taken out again as soon as the
    // check has its findings, and before an expectation can fail.
    files.Unmount(archive);
    // Beam and lamp are found packed and the rug loose. The ghost is in neither place, and the
    // cobweb is packed and named after the room but no layer uses it.
    EXPECT_EQ(Of(check), (Findings{{"loft", "Missing asset for Image = loft_ghost.png"},
                                   {"loft", "Orphaned assets = loft/loft_cobweb.png"}}));
}

TEST_F(AssetCheckTest, SpriteLayersNeedTheirSpriteAndTextLayersTheirTextInEveryLanguage)
{
    WriteLanguage("english", {"SIGN_POND", "SIGN_BOTH"});
    // SIGN_POND is left out of the German file on purpose, while SIGN_BOTH is in both files and
    // must give no finding.
    WriteLanguage("german", {"SIGN_BOTH"});
    WritePictures({"pond/lamp_lit.png"});
    // Both lamp sprites are registered, but only the picture of the first was written.
    AddSprite("pond_lamp_on", "pond/lamp_lit.png");
    AddSprite("pond_lamp_off", "pond/lamp_dark.png");
    // A [text:...] or [font:...] tag in the name makes a text layer, whose image is then a text
    // key. The other layers' images have no extension and are looked up as sprite names.
    WriteLayout("pond/pond.lua", {{"pond_sign[text:smallfont]", "SIGN_POND"},
                                  {"pond_board[font:smallfont]", "SIGN_BOTH"},
                                  {"pond_count[text:smallfont]", "1 2"},
                                  {"pond_lamp", "pond_lamp_on"},
                                  {"pond_lamp_2", "pond_lamp_off"},
                                  {"pond_lamp_3", "pond_lamp_gone"}});
    ReadRooms(R"({ Name = "pond", File = "pond/pond.lua" })");
    const hom::HOMAssetCheck check;
    // The finding names the layer without its bracket. The dark lamp is reported twice, once for
    // the room's layer that shows it and once, without a room, for the sprite table;
    // pond_lamp_gone is in no table and so appears once.
    EXPECT_EQ(Of(check), (Findings{{"pond", "Missing text SIGN_POND in german for layer pond_sign"},
                                   {"pond", "Missing asset for Image = pond_lamp_off, Sprite file = pond/lamp_dark.png"},
                                   {"pond", "Missing sprite for Image = pond_lamp_gone"},
                                   {"", "Missing asset for Sprite = pond_lamp_off, File = pond/lamp_dark.png"}}))
        << "the words of a text layer are no key and need no text; the sprite's own picture is the room's";
}

TEST_F(AssetCheckTest, WhatTheTablesNameIsThereInEveryLanguage)
{
    // The two lists differ on purpose, and each key that one of them lacks must come back as a
    // finding for that language alone.
    WriteLanguage("english", {"ITEM_LAMP", "TIP_LAMP", "FOUND_ALL_lamp", "ITEM_COIN", "FIND_MORE_coin", "chapter1",
                              "CHAPTER1_DESC", "hall", "open_chest_longdesc", "NOTE_TITLE", "NOTE_PAGE", "HELP_LOCK",
                              "HELP_LOCK_1"});
    // Against the English list this one lacks FOUND_ALL_lamp, CHAPTER1_DESC and HELP_LOCK_1, and
    // it has FOUND_PARTIAL_coin, which the English one lacks. FOUND_ALL_coin is in neither.
    WriteLanguage("german", {"ITEM_LAMP", "TIP_LAMP", "ITEM_COIN", "FIND_MORE_coin", "FOUND_PARTIAL_coin",
                             "chapter1", "hall", "open_chest_longdesc", "NOTE_TITLE", "NOTE_PAGE", "HELP_LOCK"});
    // The icon is registered under its plain name alone, so its "_on" sprite must be found
    // missing.
    AddSprite("icon_lamp_use", "icons/lamp_use.png");
    WritePictures({"icons/lamp_use.png"});
    // Clears the rooms of earlier cases, so that the findings come from the tables read below.
    ReadRooms("");
    // The lamp's find message needs its FOUND_ALL_ text. The coin can be found up to three times
    // and needs a FOUND_PARTIAL_ text as well. The wall names no text and must give no finding.
    homkit::ReadRows<hom::ItemData>(R"(Items = {
        { Name = "lamp", Description = "ITEM_LAMP", Tooltip = "TIP_LAMP", IsInventory = true, ShowFindMessage = true },
        { Name = "coin", Description = "ITEM_COIN", IsInventory = true, MaxQuantity = 3, ShowFindMessage = true },
        { Name = "wall" },
    })");
    homkit::ReadRows<hom::InteractiveItemData>(R"(InteractiveItems = {
        { Name = "lamp", Type = "use", Icon = "icon_lamp_use", Action = "light" },
    })");
    homkit::ReadRows<hom::ChapterData>(R"(Chapters = { { Name = "chapter1", Desc = "CHAPTER1_DESC" } })");
    // A goal names no text key in its row. Its texts go by its names, here "hall" for the group
    // and "open_chest_longdesc" for the goal, and both languages have them.
    homkit::ReadRows<hom::GoalData>(R"(Goals = { { GroupName = "hall", Name = "open_chest" } })");
    homkit::ReadRows<hom::JournalData>(
        R"(Journal = { { ID = "note", Type = "note", Title = "NOTE_TITLE", Body = "NOTE_PAGE" } })");
    homkit::ReadRows<hom::HelpData>(R"(Help = { { Title = "HELP_LOCK", Text = "HELP_LOCK_1" } })");
    const hom::HOMAssetCheck check;
    // A text missing in both languages gives one finding for each, as FOUND_ALL_coin does.
    EXPECT_EQ(Sorted(Of(check)), Sorted({{"", "Missing sprite = icon_lamp_use_on for the use button of lamp"},
                                         {"", "Missing text FOUND_ALL_lamp in german for item lamp"},
                                         {"", "Missing text FOUND_ALL_coin in english for item coin"},
                                         {"", "Missing text FOUND_ALL_coin in german for item coin"},
                                         {"", "Missing text FOUND_PARTIAL_coin in english for item coin"},
                                         {"", "Missing text CHAPTER1_DESC in german for chapter chapter1"},
                                         {"", "Missing text HELP_LOCK_1 in german for help topic HELP_LOCK"}}));
    // The check must not take anything but the two files written above for a language.
    for (const hom::HOMAssetCheck::Language& language : check.Languages())
        EXPECT_TRUE(language.name == "english" || language.name == "german") << language.name;
}

TEST_F(AssetCheckTest, ALayerNamedAfterAnAssetWithABracketUsesIt)
{
    WritePictures({"loft/loft_beam.png", "loft/loft_beam.jpg", "loft/loft_dust.png"});
    // Neither layer has an image, so the layer's name up to the bracket is what uses the picture.
    WriteLayout("loft/loft.lua", {{"loft_beam[1]", ""}, {"loft_dust[glow]", ""}});
    ReadRooms(R"({ Name = "loft", File = "loft/loft.lua" })");
    const hom::HOMAssetCheck check;
    // The beam counts as used, which makes its two files a conflict and not orphans. The dust is
    // used too and has one file, so it gives no finding.
    EXPECT_EQ(Of(check), (Findings{{"loft", "Conflicting assets = loft/loft_beam.png, loft/loft_beam.jpg"}}));
}

TEST_F(AssetCheckTest, AnUnreadableLayoutIsReportedAndTheRoomStillScanned)
{
    WritePictures({"broken/broken_wall.png"});
    // The table is never closed, so the file exists but cannot be read as a layout.
    ASSERT_TRUE(dir_.WriteFile("broken/broken.lua", "Layers = {"));
    ReadRooms(R"({ Name = "broken", File = "broken/broken.lua" })");
    const hom::HOMAssetCheck check;
    // Without a readable layout no layer uses a picture, so the wall is an orphan. A room without
    // a File, by contrast, ends at its first finding.
    EXPECT_EQ(Of(check), (Findings{{"broken", "Failed to load file"},
                                   {"broken", "Orphaned assets = broken/broken_wall.png"}}));
}

TEST_F(AssetCheckTest, TheReportWritesEachFindingOnceAndNothingWithoutFindings)
{
    WritePictures({"tidy/tidy_wall.png"});
    WriteLayout("tidy/tidy.lua", {{"tidy_wall", "tidy_wall.png"}});
    ReadRooms(R"({ Name = "tidy", File = "tidy/tidy.lua" })");
    {
        hom::HOMAssetCheck check;
        // The capture starts after the check is built, so it holds what the report writes and
        // nothing from the scan.
        testkit::LogCapture log;
        EXPECT_EQ(check.ReportErrors(true), 0);
        EXPECT_TRUE(log.Lines().empty()) << log.All();
    }
    // The bare room has no File and gives the one finding. The tidy room stays in the table to
    // show that it adds none.
    ReadRooms(R"({ Name = "bare" }, { Name = "tidy", File = "tidy/tidy.lua" })");
    hom::HOMAssetCheck check;
    testkit::LogCapture log;
    EXPECT_EQ(check.ReportErrors(false), 1);
    // The report writes a heading and one line per finding, while the returned count leaves the
    // heading out: two lines, but 1.
    EXPECT_EQ(log.Messages(util::MSG_WARNING),
              (std::vector<std::string>{"Room asset errors were detected !!", "bare :: Missing file"}));
    // Reporting empties the list, so a second report has nothing left to write and returns 0.
    EXPECT_TRUE(check.Errors().empty());
    EXPECT_EQ(check.ReportErrors(true), 0);
}

} // namespace
