// The asset check over a temporary tree of rooms, layout files and
// pictures: what each kind of finding needs, and the report it writes.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/dev_tests/hom_asset_check.h"
#include "hom/tables/room_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Findings = std::vector<std::pair<std::string, std::string>>;

class AssetCheckTest : public ::testing::Test {
protected:
    // A layout file whose layers name these images (an empty image: a layer
    // without one) and layer names.
    void WriteLayout(const std::string& path, const std::vector<std::pair<std::string, std::string>>& layers)
    {
        std::string text = "Info = { Width = 800, Height = 600 }\nLayers = {\n";
        for (const auto& [name, image] : layers)
            text += "  { Name = \"" + name + "\", Image = \"" + image + "\", ImageWidth = 10, ImageHeight = 10 },\n";
        ASSERT_TRUE(dir_.WriteFile(path, text + "}\n"));
    }
    void WritePictures(const std::vector<std::string>& paths)
    {
        for (const std::string& path : paths)
            ASSERT_TRUE(dir_.WriteFile(path, "picture"));
    }
    static void ReadRooms(const std::string& rows) { homkit::ReadRows<hom::RoomData>("Room = {\n" + rows + "\n}"); }

    static Findings Of(const hom::HOMAssetCheck& check)
    {
        Findings findings;
        for (const hom::HOMAssetCheck::Error& error : check.Errors())
            findings.emplace_back(error.room ? error.room->name : "", error.text);
        return findings;
    }

    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
};

TEST_F(AssetCheckTest, ARoomWithoutFileIsMissingItAndScansNothing)
{
    // Pictures named after the room would be orphans had the disk been scanned.
    WritePictures({"english/nofile_sign.png", "nofile/nofile_wall.png"});
    ReadRooms(R"({ Name = "nofile" })");
    const hom::HOMAssetCheck check;
    EXPECT_EQ(Of(check), (Findings{{"nofile", "Missing file"}}));
}

TEST_F(AssetCheckTest, OneNameAsPngAndJpgConflictsWhenUsedAndIsOrphanedWhenNot)
{
    WritePictures({"used/used_wall.png", "used/used_wall.jpg", "spare/spare_wall.png", "spare/spare_wall.jpg"});
    WriteLayout("used/used.lua", {{"used_wall", "used_wall.png"}});
    WriteLayout("spare/spare.lua", {{"spare_door", ""}});
    ReadRooms(R"({ Name = "used", File = "used/used.lua" }, { Name = "spare", File = "spare/spare.lua" })");
    const hom::HOMAssetCheck check;
    EXPECT_EQ(Of(check), (Findings{{"used", "Conflicting assets = used/used_wall.png, used/used_wall.jpg"},
                                   {"spare", "Orphaned assets = spare/spare_wall.png, spare/spare_wall.jpg"}}));
}

TEST_F(AssetCheckTest, ImagesOutsideTheConventionAreUnconventionalOrMissing)
{
    // The file base stands for the room's name too ("den" lives in "lair.lua");
    // the language folder counts as the room's.
    WritePictures({"cave/cave_rock.png", "cave/old_sign.png", "english/cave_label.png", "english/poster.png",
                   "den/lair_floor.jpg"});
    WriteLayout("cave/cave.lua", {{"cave_rock", "cave_rock.png"},
                                  {"cave_label", "cave_label.png"},
                                  {"sign", "old_sign.png"},
                                  {"poster", "poster.png"},
                                  {"ghost", "ghost.png"},
                                  {"wrong_kind", "cave_rock.jpg"}});
    WriteLayout("den/lair.lua", {{"floor", "lair_floor.jpg"}});
    ReadRooms(R"({ Name = "cave", File = "cave/cave.lua" }, { Name = "den", File = "den/lair.lua" })");
    const hom::HOMAssetCheck check;
    EXPECT_EQ(Of(check), (Findings{{"cave", "Unconventional name for Image = old_sign.png"},
                                   {"cave", "Unconventional name for Image = poster.png"},
                                   {"cave", "Missing asset for Image = ghost.png"},
                                   {"cave", "Missing asset for Image = cave_rock.jpg, Conflicts found = cave/cave_rock.png"}}));
}

TEST_F(AssetCheckTest, ALayerNamedAfterAnAssetWithABracketUsesIt)
{
    WritePictures({"loft/loft_beam.png", "loft/loft_beam.jpg", "loft/loft_dust.png"});
    WriteLayout("loft/loft.lua", {{"loft_beam[1]", ""}, {"loft_dust[glow]", ""}});
    ReadRooms(R"({ Name = "loft", File = "loft/loft.lua" })");
    const hom::HOMAssetCheck check;
    EXPECT_EQ(Of(check), (Findings{{"loft", "Conflicting assets = loft/loft_beam.png, loft/loft_beam.jpg"}}));
}

TEST_F(AssetCheckTest, AnUnreadableLayoutIsReportedAndTheRoomStillScanned)
{
    WritePictures({"broken/broken_wall.png"});
    ASSERT_TRUE(dir_.WriteFile("broken/broken.lua", "Layers = {"));
    ReadRooms(R"({ Name = "broken", File = "broken/broken.lua" })");
    const hom::HOMAssetCheck check;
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
        testkit::LogCapture log;
        EXPECT_EQ(check.ReportErrors(true), 0);
        EXPECT_TRUE(log.Lines().empty()) << log.All();
    }
    ReadRooms(R"({ Name = "bare" }, { Name = "tidy", File = "tidy/tidy.lua" })");
    hom::HOMAssetCheck check;
    testkit::LogCapture log;
    EXPECT_EQ(check.ReportErrors(false), 1);
    EXPECT_EQ(log.Messages(util::MSG_WARNING),
              (std::vector<std::string>{"Room asset errors were detected !!", "bare :: Missing file"}));
    EXPECT_TRUE(check.Errors().empty());
    EXPECT_EQ(check.ReportErrors(true), 0);
}

} // namespace
