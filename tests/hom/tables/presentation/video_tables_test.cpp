// Video animations with sorted frames, video overlays and video sync sets.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/tables/presentation/video_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// The video tables are built from scripts in memory after the log capture, and their records are
// compared with the rows. Animations and overlays keep the first row of a name, while the sync
// table in the second test gathers all rows of a name into one set.
TEST(VideoTablesTest, AnimationsAndOverlays)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::VideoAnimData::kFile, R"(
VideoAnim = {
  { Name = "door", Video = "door.ogv", Frames = "30, 10 | 20, x,", IsBlocking = true },
  { Name = "plain", Frames = 5 },
  { Name = "DOOR", Video = "again" },
})");
    files.Put(hom::VideoOverlayData::kFile, R"(
VideoOverlay = {
  { Name = "intro", Type = "stream", EmbedLayer = 3, DisableSkip = 1, UIPanel = "skip" },
  { Name = "plain", EmbedLayer = "2" },
  { Name = "INTRO" },
  { Type = "nameless" },
})");
    testkit::LogCapture log;
    hom::VideoAnimData anims;
    const hom::VideoAnimInfo* door = anims.Find("door");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Video, "door.ogv");
    // The pieces are read as 30, 10, 20 and 0 for x, and the blank one after the last comma is
    // dropped. Sorting then puts them in rising order, whatever order the file has.
    EXPECT_EQ(door->frames, (std::vector<int32_t>{0, 10, 20, 30})) << "a piece that is no number is frame 0";
    EXPECT_TRUE(door->IsBlocking);
    EXPECT_FALSE(door->Start);
    // Frames is a number here, not a text to split, so it gives no frames, not even frame 5.
    EXPECT_TRUE(anims.Find("plain")->frames.empty());

    hom::VideoOverlayData overlays;
    EXPECT_EQ(log.Count("Duplicate named set entry: "), 2) << "DOOR and INTRO";
    EXPECT_EQ(overlays.Records().Count(), 2u);
    const hom::VideoOverlayInfo* intro = overlays.Find("intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->Type, "stream");
    EXPECT_EQ(intro->EmbedLayer, 3);
    EXPECT_TRUE(intro->DisableSkip);
    EXPECT_FALSE(intro->RenderOverUI);
    // The text "2" is not converted: the layer takes its default of -1.
    EXPECT_EQ(overlays.Find("plain")->EmbedLayer, -1);
    EXPECT_EQ(overlays.Find("plain")->Type, "");
}

// A row needs a Target to become an entry, but its name alone is enough to make the set.
TEST(VideoTablesTest, SyncSets)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::VideoSyncData::kFile, R"(
VideoSync = {
  { Name = "s", VideoObj = "v", Target = "t1", SyncPos = true, FrameFrom = 2, Parameters = "lag[0.1]",
    AlignSrcX = 0, AlignTargetY = 1 },
  { Name = "S", VideoObj = "v", Target = "t2" },
  { Name = "dropped", VideoObj = "v" },
  { VideoObj = "v", Target = "nameless" },
})");
    testkit::LogCapture log;
    hom::VideoSyncData syncs;
    // s and S are one set with two entries, in file order, so the repeated name is not reported.
    EXPECT_EQ(log.Count("Duplicate"), 0);
    const hom::VideoSyncSet* s = syncs.Find("s");
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->entries.size(), 2u);
    const hom::VideoSyncInfo& first = *s->entries[0];
    EXPECT_EQ(first.Target, "t1");
    EXPECT_TRUE(first.SyncPos);
    EXPECT_FALSE(first.SyncRot || first.SyncScale || first.SyncAlpha || first.used);
    EXPECT_EQ(first.FrameFrom, 2);
    // The row gives only FrameFrom. An end left out is -1.
    EXPECT_EQ(first.FrameTo, -1);
    EXPECT_FLOAT_EQ(first.params.GetFloat("lag", 0.0f), 0.1f);
    // Each alignment axis has its own default of 0.5: the row sets only x of the source and y of
    // the target, and the other two stay centred.
    EXPECT_FLOAT_EQ(first.alignSrc.x, 0.0f);
    EXPECT_FLOAT_EQ(first.alignSrc.y, 0.5f);
    EXPECT_FLOAT_EQ(first.alignTarget.y, 1.0f);
    const hom::VideoSyncInfo& second = *s->entries[1];
    EXPECT_FLOAT_EQ(second.alignSrc.x, 0.5f);
    EXPECT_FLOAT_EQ(second.alignTarget.x, 0.5f);
    const hom::VideoSyncSet* dropped = syncs.Find("dropped");
    ASSERT_NE(dropped, nullptr) << "a dropped row still makes its set";
    EXPECT_TRUE(dropped->entries.empty());
}

} // namespace
