// The rooms' saved state goes through a save and a load in both layouts of
// the store: per profile in the per-profile layout, every profile in the
// global part of the single-block layout.
#include <string>

#include <gtest/gtest.h>

#include "hom/save/room_save_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/save/save_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace hostest {
namespace {

int32_t Entered(const std::string& room)
{
    int32_t entered = 0;
    hom::HOMRoomSaveData::Get().IsRoomNew(hom::RoomData::Get().Find(room), &entered);
    return entered;
}

TEST(RoomSaveLayoutTest, EachLayoutBringsTheRoomsOfEveryProfileBack)
{
    for (const bool chunked : {true, false}) {
        SCOPED_TRACE(chunked ? "per-profile layout" : "single-block layout");
        testkit::TempDir dir;
        testkit::LogCapture log;
        hom::HOMRoomSaveData& rooms = hom::HOMRoomSaveData::Get();
        const hom::RoomInfo* hall = hom::RoomData::Get().Find("Hall");
        const hom::RoomInfo* attic = hom::RoomData::Get().Find("Attic");
        HOStore store(dir.Path(), chunked);
        store.AddProfiles({"Ann", "Bob"});
        rooms.OnRoomEntered(hall);
        rooms.OnRoomEntered(hall);
        rooms.SetAmbient(hall, "rain");
        store.SelectProfile(1);
        rooms.OnRoomEntered(attic);
        const Bytes saved = store.Serialized();

        rooms.Reset();
        ASSERT_TRUE(store.Parsed(saved)) << log.All();
        store.SelectProfile(0);
        EXPECT_EQ(Entered("Hall"), 2);
        EXPECT_EQ(rooms.GetAmbient(hall, "none"), "rain");
        EXPECT_TRUE(rooms.IsRoomNew(attic));
        store.SelectProfile(1);
        EXPECT_EQ(Entered("Attic"), 1);
        EXPECT_TRUE(rooms.IsRoomNew(hall));
        rooms.Reset();
    }
}

} // namespace
} // namespace hostest
