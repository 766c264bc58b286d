// Room transitions drawn for real on an offscreen device of the design
// size (1366 x 768), their pixels read back at the start, the middle and
// the end of a half: the fade through black, the sweep's soft edge over
// the new room, and the cross-fade of the room being left, whose captured
// picture must reach the screen's right edge.
#include <gtest/gtest.h>

#include <memory>

#include "engine/dx9/dx9_graphics.h"
#include "engine/render/graphics.h"
#include "engine/input/mouse.h"
#include "engine/res/res_man.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/room_transitions/hom_room_transition_factory.h"
#include "hom/room_transitions/hom_room_transition_kinds.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/presentation/presentation_data.h"
#include "platform/d3d9/device.h"
#include "platform/d3d9/direct3d.h"
#include "tests/support/device_graphics.h"
#include "tests/support/offscreen_device.h"
#include "tests/hom/room_transitions/offscreen/transition_screen.h"
#include "tests/support/colours.h"

namespace {

using transition_test::kHeight;
using transition_test::kWidth;
using transition_test::Play;
using testkit::kRed;   // the room being left
using testkit::kBlue;  // what lies under the transition
using testkit::kBlack;

// A room that paints the whole screen red.
class RedRoom : public hom::HOMRoom {
public:
    void Render(const math::Vec2& offset, float) override
    {
        Graphics* graphics = Graphics::Get();
        ScreenVertex* v = Graphics::GetQuadVertices();
        graphics->SetTexture(0, nullptr);
        Graphics::BuildQuad(offset, {1.0f, 1.0f}, {0.0f, 0.0f}, {1.0f, 1.0f}, kRed, v);
        graphics->DrawArray(v, Graphics::kQuadVertexCount, kPrimTriangleList);
    }
};

// A blend of two colours: a's share is alpha.
uint32_t Mix(uint32_t a, uint32_t b, float alpha)
{
    uint32_t out = kBlack;
    for (int shift : {0, 8, 16}) {
        const float ca = static_cast<float>((a >> shift) & 0xFF);
        const float cb = static_cast<float>((b >> shift) & 0xFF);
        out |= static_cast<uint32_t>(ca * alpha + cb * (1.0f - alpha) + 0.5f) << shift;
    }
    return out;
}

class RoomTransitionPixelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev_.Ok()) << dev_.Error();
        g_ = testkit::AttachGraphics(dev_, kWidth, kHeight);
        ASSERT_NE(g_, nullptr);
        play.currentRoom = &room;
    }
    void TearDown() override
    {
        play.currentRoom = nullptr;
        if (!g_)
            return;
        res::ResMan::Get().ReleaseAll();
        Dx9Graphics::DestroyInstance();
    }

    std::unique_ptr<hom::RoomTransitionInfo> Row(const char* kind)
    {
        auto row = std::make_unique<hom::RoomTransitionInfo>();
        row->CustomTransitionName = kind;
        row->Duration = 1.0f;
        return row;
    }

    // The half drawn over the blue screen.
    testkit::Picture Frame(hom::HOMRoomTransition& half)
    {
        EXPECT_TRUE(g_->BeginScene());
        g_->SetDefaultStates();
        g_->Clear(kBlue, 1.0f, 0, true, false, false);
        half.Render();
        g_->EndScene();
        return dev_.Read();
    }

    // The half placed at progress p (0 to 1 in the outgoing half, 1 to 0
    // in the incoming one).
    static void At(hom::HOMRoomTransition& half, float p)
    {
        half.phaseOne.remaining = half.phaseOne.duration * (half.incoming ? p : 1.0f - p);
    }

    testkit::OffscreenDevice dev_{testkit::OffscreenDevice::Options{kWidth, kHeight, false}};
    Dx9Graphics* g_ = nullptr;
    RedRoom room;
    Play play;
};

TEST_F(RoomTransitionPixelsTest, FadeSweepAndCrossFadeAtTheStartMiddleAndEnd)
{
    struct Probe {
        uint32_t x;
        float redShare; // of the room left over the blue
        bool black;     // the fade's black share instead
    };
    struct Case {
        const char* kind;
        bool incoming;
        float progress;
        Probe probes[3];
    };
    const Case cases[] = {
        // The outgoing fade: black over what is drawn, by its progress.
        {"fade", false, 0.0f, {{10, 0.0f, true}, {683, 0.0f, true}, {1365, 0.0f, true}}},
        {"fade", false, 0.5f, {{10, 0.5f, true}, {683, 0.5f, true}, {1365, 0.5f, true}}},
        {"fade", false, 1.0f, {{10, 1.0f, true}, {683, 1.0f, true}, {1365, 1.0f, true}}},
        // The sweep's incoming half: the old room whole at its start, its
        // soft edge at the middle half-way, gone at the end.
        {"sweep_left", true, 1.0f, {{10, 1.0f, false}, {683, 1.0f, false}, {1365, 1.0f, false}}},
        {"sweep_left", true, 0.5f, {{341, 0.75f, false}, {683, 0.5f, false}, {1024, 0.25f, false}}},
        {"sweep_left", true, 0.0f, {{341, 0.0f, false}, {683, 0.0f, false}, {1365, 0.0f, false}}},
        // The cross-fade's incoming half: the room left fades out, across
        // the whole width.
        {"crossfade", true, 1.0f, {{10, 1.0f, false}, {1100, 1.0f, false}, {1365, 1.0f, false}}},
        {"crossfade", true, 0.5f, {{10, 0.5f, false}, {1100, 0.5f, false}, {1365, 0.5f, false}}},
        {"crossfade", true, 0.0f, {{10, 0.0f, false}, {1100, 0.0f, false}, {1365, 0.0f, false}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.progress));
        const auto row = Row(c.kind);
        std::unique_ptr<hom::HOMRoomTransition> out, in;
        ASSERT_TRUE(hom::HOMRoomTransitionFactory::Get().Create(*row, "a", "b", &play, out, in));
        // The room change comes between the halves: the outgoing half's
        // end makes the incoming half capture the room left.
        if (c.incoming)
            out.reset();
        hom::HOMRoomTransition& half = c.incoming ? *in : *out;
        At(half, c.progress);
        const testkit::Picture picture = Frame(half);
        ASSERT_EQ(picture.width, kWidth);
        for (const Probe& probe : c.probes) {
            const uint32_t expected =
                probe.black ? Mix(kBlack, kBlue, probe.redShare) : Mix(kRed, kBlue, probe.redShare);
            const uint32_t seen = picture.At(probe.x, 384) | kBlack;
            EXPECT_TRUE(testkit::NearColour(seen, expected, 4))
                << "x " << probe.x << ": " << std::hex << seen << " not " << expected;
        }
        in.reset();
        out.reset();
    }
    uint32_t used = 0, free = 0, usedBytes = 0, freeBytes = 0;
    Graphics::GetCacheStats(used, free, usedBytes, freeBytes);
    EXPECT_EQ(used, 0u) << "every captured picture went back to the pool";
}

TEST_F(RoomTransitionPixelsTest, TheCrossFadeLastsThreeSecondsUnlessAClickSpeedsItUp)
{
    struct Case {
        float speedUp;
        bool click;
        float seconds;
    };
    for (const Case& c : {Case{-1.0f, false, 3.1f}, Case{3.0f, false, 3.1f}, Case{3.0f, true, 3.1f / 3.0f}}) {
        auto row = Row("crossfade");
        row->SpeedUp = c.speedUp;
        row->Duration = 9.0f;
        std::unique_ptr<hom::HOMRoomTransition> out, in;
        ASSERT_TRUE(hom::HOMRoomTransitionFactory::Get().Create(*row, "a", "b", &play, out, in));
        out.reset();
        ASSERT_FALSE(in->IsFinished()) << "the room left was captured";
        EXPECT_FLOAT_EQ(in->phaseOne.duration, 3.0f);
        if (c.click && in->enabled) {
            const input::ButtonState button;
            const input::PointerState pointer;
            in->OnRelease(button, pointer);
        }
        float seconds = 0.0f;
        while (!in->IsFinished() && seconds < 10.0f) {
            in->Tick(0.01f);
            seconds += 0.01f;
        }
        EXPECT_NEAR(seconds, c.seconds, 0.03f) << c.speedUp << (c.click ? " clicked" : "");
    }
}

} // namespace
