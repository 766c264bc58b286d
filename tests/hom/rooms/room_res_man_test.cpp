// The room resource manager as the rooms drive it: every load of another
// room ages the rooms not in use, and the fourth flushes a room's pictures
// except those the new room uses too, and its videos through the program's
// caches.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/cutscene/vfx_entry_source.h"
#include "engine/cutscene/video/video_clip.h"
#include "hom/game_state/hom_state_rooms.h"
#include "hom/rooms/hom_resource_caches.h"
#include "hom/rooms/hom_room_res_man.h"
#include "tests/hom/rooms/room_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

double ResidentMb()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class RoomResManTest : public roomkit::RoomTest {
protected:
    RoomResManTest() { manager.SetLogging(true); }

    // Each room replaces the one before, as the game state changes rooms.
    void Visit(const std::vector<std::string>& rooms)
    {
        for (const std::string& name : rooms) {
            if (current)
                hom::HOMStateRooms::Get().Release(current, nullptr);
            current = hom::HOMStateRooms::Get().Acquire(name, nullptr);
            ASSERT_NE(current, nullptr) << name;
        }
    }

    hom::HOMRoomResMan& manager = hom::HOMRoomResMan::Get();
    hom::HOMRoom* current = nullptr;
};

TEST_F(RoomResManTest, ARoomIsFlushedWhenFourOtherRoomsHaveLoaded)
{
    Visit({"RoomA", "RoomB", "RoomC", "RoomD"});
    ASSERT_NE(manager.Find("RoomA"), nullptr);
    EXPECT_EQ(manager.Find("RoomA")->images.size(), 2u);
    Visit({"RoomE"});
    EXPECT_EQ(manager.Find("RoomA"), nullptr);
    EXPECT_NE(manager.Find("RoomB"), nullptr);
    EXPECT_EQ(log.Count("    *** Flushing Room: RoomA ***"), 1);
    EXPECT_EQ(log.Count("    -- Flush image 'rooms/a.png'"), 1);
    // The picture the new room uses as well stays.
    EXPECT_EQ(log.Count("Flush image 'rooms/shared.png'"), 0);
}

// What a left room freed must not stay resident: blocks freed between
// blocks still in use are kept by the allocator for reuse unless their pages
// are handed back.
TEST_F(RoomResManTest, ARoomLoadGivesFreedHeapPagesBack)
{
    constexpr size_t kBlock = 64 * 1024; // served from the heap, not mapped
    constexpr size_t kBlocks = 1024;     // 64 MB
    std::vector<std::unique_ptr<char[]>> blocks, kept;
    for (size_t i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(new char[kBlock]);
        std::memset(blocks.back().get(), 1, kBlock);
        kept.emplace_back(new char[64]);
    }
    const double inUse = ResidentMb();
    blocks.clear();
    const double freed = ResidentMb();
    ASSERT_GT(freed, inUse - 16.0) << "the allocator gave the blocks back at once";
    Visit({"RoomA"});
    EXPECT_LT(ResidentMb(), freed - 32.0);
}

TEST_F(RoomResManTest, LoadingARoomAgainResetsItsAge)
{
    Visit({"RoomA", "RoomB", "RoomC", "RoomD", "RoomA", "RoomE"});
    EXPECT_NE(manager.Find("RoomA"), nullptr);
    EXPECT_EQ(manager.Find("RoomB"), nullptr);
}

TEST_F(RoomResManTest, FlushingAllOtherRoomsSparesRoomsInUse)
{
    Visit({"RoomA", "RoomB"});
    hom::HOMRoom* above = hom::HOMStateRooms::Get().Acquire("RoomC", nullptr);
    ASSERT_NE(above, nullptr);
    manager.FlushAllOtherRooms(above);
    EXPECT_EQ(manager.Find("RoomA"), nullptr);
    // Still on the stack beneath.
    EXPECT_NE(manager.Find("RoomB"), nullptr);
    EXPECT_NE(manager.Find("RoomC"), nullptr);
}

TEST_F(RoomResManTest, UnmanagedRoomsAndUntrackedRunsRecordNothing)
{
    Visit({"Outside"});
    EXPECT_EQ(manager.Find("Outside"), nullptr);
    manager.SetTracking(false);
    Visit({"RoomA"});
    manager.SetTracking(true);
    EXPECT_EQ(manager.Find("RoomA"), nullptr);
}

// A room whose one item plays a video of one picture, over the program's
// entry caches and the caches the policy object installs.
class RoomVideoFlushTest : public RoomResManTest {
protected:
    RoomVideoFlushTest()
    {
        gfx.pictures["film.png"] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
        files.Put("rooms/cinema.lua", R"(Layers = { { Name = "film[video:film]", Width = 8, Height = 8 } })");
        files.Put("cutscenes/film.lua", R"(
VideoSettings = { NativeWidth = 800, NativeHeight = 600 }
VideoObjects = {
   { Type = "sprite", Name = "reel", Vis = "sprite", VisImage = "film.png",
     Timeline = { { Frame = 0, Pos = { 0.5, 0.5 }, Image = "film.png" } } },
}
)");
        ui::EffectEntrySource::Install(&cutscene::VFXEntrySource::Get());
        gameflow::CutsceneVideos::Install(&cutscene::VideoClips::Get());
        hom::RoomResourceCaches::Install(&hom::HOMResourceCaches::Get());
    }
    ~RoomVideoFlushTest() override
    {
        // The rooms give their videos back before the caches go.
        hom::HOMRoomCache::Get().Shutdown();
        hom::RoomResourceCaches::Install(nullptr);
        gameflow::CutsceneVideos::Install(nullptr);
        ui::EffectEntrySource::Install(nullptr);
        cutscene::VideoClips::Get().ReleaseAll();
        cutscene::VFXEntryCacheSet::Get().Clear(false);
    }

    // Each room replaces the one before and plays a frame, as the game
    // state's rooms do.
    void Play(const std::vector<std::string>& rooms)
    {
        for (const std::string& name : rooms) {
            Visit({name});
            current->Tick(1.0f / 30.0f);
        }
    }
    int FilmReads() const
    {
        return static_cast<int>(std::count(gfx.imagesRequested.begin(), gfx.imagesRequested.end(), "film.png"));
    }
    static size_t FreeFilms()
    {
        const cutscene::VFXEntryCache* videos = cutscene::VFXEntryCacheSet::Get().FindCache("video");
        return videos ? videos->freeList.size() : 0u;
    }

    testkit::RecordingGraphics gfx{800, 600};
};

TEST_F(RoomVideoFlushTest, ARoomLeftFourLoadsAgoFreesItsReleasedVideosPictures)
{
    Play({"Cinema"});
    ASSERT_EQ(FilmReads(), 1) << log.All();
    const hom::HOMRoomResMan::ROOM_DATA* cinema = manager.Find("Cinema");
    ASSERT_NE(cinema, nullptr);
    ASSERT_EQ(cinema->images.size(), 1u) << "the video its item plays, asked for after the room loaded";
    EXPECT_EQ(cinema->images[0].name, "cutscenes/film.lua");
    EXPECT_EQ(cinema->images[0].kind, hom::HOMRoomResMan::kVideo);

    Play({"RoomA", "RoomB", "RoomC"});
    EXPECT_EQ(FreeFilms(), 1u) << "the room gave its video back when it was left";
    EXPECT_EQ(FilmReads(), 1) << "three loads later it is still whole";
    Play({"RoomD"});
    EXPECT_EQ(log.Count("    -- Flush video 'cutscenes/film.lua'"), 1) << log.All();
    EXPECT_EQ(FilmReads(), 2) << "its picture was let go, to be read again when next drawn";
    EXPECT_EQ(FreeFilms(), 1u) << "the video stays for its room's return";

    // Back in the room, the same video plays again.
    Play({"Cinema"});
    EXPECT_EQ(FreeFilms(), 0u);
}

TEST(RoomResManKinds, KindNamesMapBothWays)
{
    EXPECT_EQ(hom::HOMRoomResMan::KindFromName("BGScene"), hom::HOMRoomResMan::kBGScene);
    EXPECT_EQ(hom::HOMRoomResMan::KindFromName("character"), hom::HOMRoomResMan::kCharacter);
    EXPECT_EQ(hom::HOMRoomResMan::KindFromName(""), hom::HOMRoomResMan::kSprite);
    EXPECT_EQ(hom::HOMRoomResMan::KindFromName("mesh"), hom::HOMRoomResMan::kSprite);
    EXPECT_EQ(hom::HOMRoomResMan::KindName(2), "video");
    EXPECT_EQ(hom::HOMRoomResMan::KindName(7), "sprite");
}

} // namespace
