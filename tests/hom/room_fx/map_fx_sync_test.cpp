// Map zoom effects between two framings of a map's room.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hom/items/hom_item.h"
#include "hom/room_fx/hom_map_fx.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"

namespace {

// Steps a zoom by hand and checks the framing at its start, half-way and past its end. The host
// class hands the effect its room, and its ownView flag decides whether the framing is written to
// that room or to the host's own position.
class MapState : public hom::HOMMapFXHost {
public:
    hom::HOMRoom* MapRoom() override { return room; }
    bool UsesOwnView() override { return ownView; }
    hom::HOMRoom* room = nullptr;
    bool ownView = false;
};


TEST(MapFXTest, AZoomFramesItsRoomFromStartToEndAndReports)
{
    hom::HOMRoom room;
    MapState state;
    state.room = &room;
    std::unique_ptr<hom::HOMMapFX> zoom = hom::HOMMapFXFactory::Get().Create("no such effect", &state);
    ASSERT_NE(dynamic_cast<hom::HOMMapZoomFX*>(zoom.get()), nullptr) << "the default zoom";

    // Static because the callback captures nothing and so cannot reach a local variable.
    static int32_t reported = 0;
    room.position = {0.2f, 0.1f};
    room.scale = 0.0f;
    zoom->Start({1.0f, 1.0f}, 2.0f, [](hom::HOMMapFXHost*, int32_t user) { reported = user; }, 7);
    EXPECT_FLOAT_EQ(zoom->fromScale, 1.0f) << "a scale of 0 is 1";
    // The centre is position + 0.5 / scale: 0.2 + 0.5 = 0.7 across and 0.1 + 0.5 = 0.6 down.
    EXPECT_FLOAT_EQ(zoom->fromCentre.x, 0.7f) << "the room's middle";
    EXPECT_FLOAT_EQ(zoom->fromCentre.y, 0.6f);
    EXPECT_FLOAT_EQ(room.position.x, 0.2f) << "begun at the first framing";
    EXPECT_FLOAT_EQ(zoom->timer.duration, 0.33f);

    // Half of 0.33 s: scale 1.5, centre x (0.7 + 1.0) / 2 = 0.85.
    zoom->Tick(0.165f);
    EXPECT_FLOAT_EQ(room.scale, 1.5f);
    EXPECT_NEAR(room.position.x, 0.85f - 0.5f / 1.5f, 1e-5f);
    // Past the end, held at the target: 1.0 - 0.5 / 2 = 0.75.
    zoom->Tick(0.2f);
    EXPECT_FLOAT_EQ(room.scale, 2.0f);
    EXPECT_FLOAT_EQ(room.position.x, 0.75f);
    EXPECT_EQ(reported, 7);
    EXPECT_FALSE(zoom->IsRunning());

    // A map that scrolls its own view is framed there, its room left alone.
    state.ownView = true;
    // No callback this time; 0.5 - 0.5 / 1 = 0 lands in the state.
    zoom->Start({0.5f, 0.5f}, 1.0f, nullptr, 0, math::Vec2(0.5f, 0.5f), 1.0f);
    zoom->Tick(1.0f);
    EXPECT_FLOAT_EQ(state.position.x, 0.0f);
    EXPECT_FLOAT_EQ(room.position.x, 0.75f);
}

} // namespace
