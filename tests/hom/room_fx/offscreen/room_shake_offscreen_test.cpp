// The shake drawn for real on an offscreen device of the design size
// (1366 x 768): its picture of the room's items, whole or at half size
// where the renderer asks for half-size captures, covers the items' box
// and nothing else; at half size an opaque copy stands in for the items.
#include <gtest/gtest.h>

#include <memory>

#include "engine/dx9/dx9_graphics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/res/res_man.h"
#include "hom/room_fx/hom_room_fx_kinds.h"
#include "hom/rooms/hom_room.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/device_graphics.h"
#include "tests/support/offscreen_device.h"

namespace {

constexpr uint32_t kWidth = 1366;
constexpr uint32_t kHeight = 768;
constexpr uint32_t kRed = 0xFFFF0000u;  // the room's items
constexpr uint32_t kBlue = 0xFF0000FFu; // the frame under them

// Its one item, from (0.25, 0.25) to (0.75, 0.75) of the screen, in red.
class BoxRoom : public hom::HOMRoom {
public:
    void Render(const math::Vec2& offset, float viewScale) override
    {
        const float s = scale * viewScale;
        Graphics* graphics = Graphics::Get();
        ScreenVertex* v = Graphics::GetQuadVertices();
        graphics->SetTexture(0, nullptr);
        Graphics::BuildQuad((math::Vec2(0.25f, 0.25f) - offset - position) * s, math::Vec2(0.5f, 0.5f) * s,
                            {0.0f, 0.0f}, {1.0f, 1.0f}, kRed, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
    }
};

class RoomShakeOffscreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        g_ = testkit::AttachGraphics(dev_, kWidth, kHeight);
        ASSERT_NE(g_, nullptr);
        itemkit::LoadItemTable();
        itemkit::AddTestItem(room, "plain", 341, 192, 683, 384);
    }
    void TearDown() override
    {
        if (!g_)
            return;
        res::ResMan::Get().ReleaseAll();
        Dx9Graphics::DestroyInstance();
    }

    testkit::Picture Frame(hom::HOMRoomShake& shake)
    {
        EXPECT_TRUE(g_->BeginScene());
        g_->SetDefaultStates();
        g_->Clear(kBlue, 1.0f, 0, true, false, false);
        shake.Render(room.position, 1.0f);
        g_->EndScene();
        return dev_.Read();
    }

    testkit::OffscreenDevice dev_{testkit::OffscreenDevice::Options{kWidth, kHeight, false}};
    Dx9Graphics* g_ = nullptr;
    BoxRoom room;
};

TEST_F(RoomShakeOffscreenTest, ThePictureCoversTheItemsBoxWholeOrAtHalfSize)
{
    struct Case {
        bool halfSize;
        float pixels;          // of the picture across the box
        bool itemsShown;       // by the room under a nearly opaque picture
    };
    for (const Case& c : {Case{false, 683.0f, true}, Case{true, 342.0f, false}}) {
        SCOPED_TRACE(c.halfSize ? "half size" : "whole");
        g_->shakeFlag = c.halfSize;
        hom::HOMRoomShake shake(&room);
        shake.OnStart();
        ASSERT_FALSE(shake.finished);
        ASSERT_NE(shake.picture.picture, nullptr);
        EXPECT_NEAR(shake.picture.extent.x * static_cast<float>(shake.picture.picture->width), c.pixels, 0.5f);
        shake.Tick(0.0f); // held: the picture stays in place
        EXPECT_TRUE(shake.paused);
        EXPECT_EQ(shake.ShowsRoomItems(), c.itemsShown);
        shake.strength = 0.5f;
        const testkit::Picture picture = Frame(shake);
        ASSERT_EQ(picture.width, kWidth);
        // Inside the box, up to its far corner, red: at half strength over
        // the blue frame, or over the opaque half-size copy.
        const uint32_t inside = c.halfSize ? kRed : 0xFF800080u;
        for (const auto& [x, y] : {std::pair{345u, 196u}, std::pair{683u, 384u}, std::pair{1020u, 572u}}) {
            const uint32_t seen = picture.At(x, y) | 0xFF000000u;
            EXPECT_TRUE(testkit::NearColour(seen, inside, 4)) << x << ", " << y << ": " << std::hex << seen;
        }
        for (const auto& [x, y] : {std::pair{330u, 384u}, std::pair{1035u, 384u}, std::pair{683u, 585u}}) {
            const uint32_t seen = picture.At(x, y) | 0xFF000000u;
            EXPECT_TRUE(testkit::NearColour(seen, kBlue, 4)) << x << ", " << y << ": " << std::hex << seen;
        }
    }
    g_->shakeFlag = false;
}

TEST_F(RoomShakeOffscreenTest, ASoundLoopsWithTheShake)
{
    hom::HOMRoomShake quiet(&room);
    quiet.OnStart();
    EXPECT_EQ(quiet.sound, nullptr);
    hom::HOMRoomShake loud(&room);
    loud.params = "time[1],sound['rumble']";
    loud.OnStart();
    ASSERT_NE(loud.sound, nullptr);
    EXPECT_EQ(loud.sound->GetName(), "rumble");
    EXPECT_TRUE(loud.sound->IsLooped());
}

} // namespace
