// A room's layer pictures are decoded on the decode workers while the room
// loads; what it then draws on a real offscreen device must be each file's
// own picture, a damaged file must leave the rest of the room standing, and
// a room entered again after its pictures were let go has them built again
// by the end of its load, nothing decoded left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "engine/res/res_man.h"
#include "hom/game_state/hom_state_rooms.h"
#include "platform/d3dx9/decode_ahead.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/rooms/room_kit.h"
#include "tests/support/image_fixtures.h"

namespace room_pictures_test {

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlue = 0xFF0000FFu;

std::vector<uint8_t> Plain(uint32_t colour)
{
    testkit::Picture picture;
    picture.width = picture.height = 16;
    picture.argb.assign(16 * 16, colour);
    return testkit::MakePng(picture, testkit::PngOptions());
}

class RoomPicturesTest : public image_test::ImageEnv, public roomkit::RoomFixture {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        math::SetScreenSize(image_test::kScreen, image_test::kScreen);
    }

    std::vector<uint32_t> DrawRow(hom::HOMRoom* room, uint32_t y)
    {
        EXPECT_TRUE(Begin(0xFF000000u));
        hom::HOMStateRooms::Get().RenderUnderLayer(room, {0.0f, 0.0f}, 1.0f);
        End();
        return image_test::Opaque(Screen(0, y, image_test::kScreen, 1));
    }

    static std::vector<uint32_t> Row(uint32_t red, uint32_t blue, uint32_t redAgain)
    {
        std::vector<uint32_t> row(red, kRed);
        row.insert(row.end(), blue, kBlue);
        row.insert(row.end(), redAgain, kRed);
        return row;
    }
};

TEST_F(RoomPicturesTest, PicturesOfTheSameSizeKeepTheirOwnPixels)
{
    const std::vector<uint8_t> red = Plain(kRed), blue = Plain(kBlue);
    // Files only their bytes tell apart.
    ASSERT_EQ(red.size(), blue.size());
    Write("rooms/red.png", red);
    Write("rooms/blue.png", blue);
    hom::HOMRoom* room = hom::HOMStateRooms::Get().Acquire("Shown", nullptr);
    ASSERT_NE(room, nullptr) << log_.All();
    EXPECT_EQ(d3dx9::DecodeAhead::Instance().PendingCount(), 0u);
    EXPECT_EQ(DrawRow(room, 20), Row(16, 16, 32));
    EXPECT_EQ(DrawRow(room, 40), Row(64, 0, 0));
}

TEST_F(RoomPicturesTest, ADamagedPictureIsLoggedAndTheRoomStands)
{
    std::vector<uint8_t> blue = Plain(kBlue);
    blue.resize(blue.size() / 2);
    Write("rooms/red.png", Plain(kRed));
    Write("rooms/blue.png", blue);
    hom::HOMRoom* room = hom::HOMStateRooms::Get().Acquire("Shown", nullptr);
    ASSERT_NE(room, nullptr) << log_.All();
    EXPECT_TRUE(log_.Contains("rooms/blue.png")) << log_.All();
    EXPECT_EQ(roomkit::RoomTest::ItemNames(*room), (std::vector<std::string>{"wall", "box"}));
    EXPECT_EQ(d3dx9::DecodeAhead::Instance().PendingCount(), 0u);
    // The box is drawn without a texture, as a picture that failed always was.
    std::vector<uint32_t> row = Row(16, 16, 32);
    std::fill(row.begin() + 16, row.begin() + 32, 0xFFFFFFFFu);
    EXPECT_EQ(DrawRow(room, 20), row);
}

TEST_F(RoomPicturesTest, ARoomEnteredAgainHasItsReleasedPicturesBuiltByTheEndOfItsLoad)
{
    Write("rooms/red.png", Plain(kRed));
    Write("rooms/blue.png", Plain(kBlue));
    hom::HOMStateRooms& rooms = hom::HOMStateRooms::Get();
    hom::HOMRoom* room = rooms.Acquire("Shown", nullptr);
    ASSERT_NE(room, nullptr);
    rooms.Release(room, nullptr);
    res::ResMan::Get().ReleaseUnused(false);
    for (const char* name : {"rooms/red.png", "rooms/blue.png"}) {
        const res::MRWResourceFile* picture = res::ResMan::Get().FindResource(name);
        ASSERT_NE(picture, nullptr) << name;
        ASSERT_EQ(picture->state, res::kStateReleased) << name;
    }

    room = rooms.Acquire("Shown", nullptr);
    ASSERT_NE(room, nullptr);
    for (const char* name : {"rooms/red.png", "rooms/blue.png"})
        EXPECT_EQ(res::ResMan::Get().FindResource(name)->state, res::kStateReady) << name;
    EXPECT_EQ(d3dx9::DecodeAhead::Instance().PendingCount(), 0u);
    EXPECT_EQ(DrawRow(room, 20), Row(16, 16, 32));
}

} // namespace room_pictures_test
