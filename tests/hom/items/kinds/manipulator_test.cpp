// The manipulator on a piece, with the policy object's rotate icons from a
// sprite set, driven by the mouse as the room ticks it: the enter, leave
// and click events with the picture shown at each step (a press released
// elsewhere completes as a click back over the control), the hit test on
// the normal picture's opaque pixels, and a hidden control letting go of
// its piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/log.h"
#include "hom/items/kinds/hom_item_manipulator.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/support/input_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using Events = std::vector<int32_t>;
using hom::HOMItemManipulator;

class ManipulatorTest : public inputtest::InputTest {
protected:
    ManipulatorTest()
    {
        kindskit::LoadTables();
        ui::SpriteRegistry::Install(&set);
        // The normal icon is opaque on its left half only.
        testkit::Picture off = testkit::SolidPicture(40, 40, 0xFF808080u);
        for (uint32_t y = 0; y < off.height; ++y)
            for (uint32_t x = off.width / 2; x < off.width; ++x)
                off.argb[y * off.width + x] = 0x00000000u;
        gfx.pictures["ui/rotate_off.png"] = off;
        gfx.pictures["ui/rotate_over.png"] = testkit::SolidPicture(40, 40, 0xFFC0C0C0u);
        gfx.pictures["ui/rotate_click.png"] = testkit::SolidPicture(40, 40, 0xFF404040u);
        for (const char* icon : {"off", "over", "click"})
            set.AddInstance(std::string("icon_rotate_") + icon, std::string("ui/rotate_") + icon + ".png", 1, 0, false,
                            false, 0, 0, true, 0, false);
        piece = itemkit::AddTestItem(room, "chest", 400, 300, 40, 40, 5);
        control = new HOMItemManipulator(&room);
        control->Init("rotator", "", 0, 0, 0, 0, 0, "");
        room.AddItem(control);
        control->Attach(piece, &Heard, &events);
    }
    ~ManipulatorTest() override
    {
        room.Clear();
        ui::SpriteRegistry::Install(nullptr);
        input::Mouse::Instance().ButtonUp(0);
    }

    static void Heard(HOMItemManipulator*, int32_t event, void* events)
    {
        static_cast<Events*>(events)->push_back(event);
    }
    // A frame with the pointer there and the left button held or not.
    void Frame(const math::Vec2& at, bool held)
    {
        input::Mouse& mouse = input::Mouse::Instance();
        mouse.Move(at);
        if (held && !mouse.pointers[0].buttons[0].down)
            mouse.ButtonDown(0);
        else if (!held && mouse.pointers[0].buttons[0].down)
            mouse.ButtonUp(0);
        room.Tick(0.05f);
    }
    // A point over the piece, x pixels from its left edge.
    static math::Vec2 Over(float x) { return {(400.0f + x) / 800.0f, 320.0f / 600.0f}; }

    itemkit::ScreenSize screen{800, 600};
    testkit::RecordingGraphics gfx{800, 600};
    kindskit::KindServices services;
    hom::HOMSysOpt policy;
    ui::SpriteSet set;
    hom::HOMRoom room;
    itemkit::TestItem* piece = nullptr;
    HOMItemManipulator* control = nullptr;
    Events events;
};

TEST_F(ManipulatorTest, APressReleasedElsewhereClicksOnlyWhenThePointerComesBack)
{
    EXPECT_EQ(control->layer, 4) << "one layer in front of its piece";
    struct Step {
        const char* what;
        math::Vec2 at;
        bool held;
        Events events;
        const char* picture;
    };
    const math::Vec2 away{0.1f, 0.1f};
    const Step steps[] = {
        {"elsewhere", away, false, {}, "icon_rotate_off"},
        {"over the control", Over(10.0f), false, {1}, "icon_rotate_over"},
        {"pressed over it", Over(10.0f), true, {}, "icon_rotate_click"},
        {"moved off, still held", away, true, {2}, "icon_rotate_off"},
        {"released elsewhere", away, false, {}, "icon_rotate_off"},
        {"back over it, the button up", Over(12.0f), false, {1, 0}, "icon_rotate_over"},
        {"pressed and released over it", Over(12.0f), true, {}, "icon_rotate_click"},
        {"released over it", Over(12.0f), false, {0}, "icon_rotate_over"},
        {"over its transparent half", Over(30.0f), false, {2}, "icon_rotate_off"},
    };
    testkit::LogCapture log;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        events.clear();
        Frame(s.at, s.held);
        EXPECT_EQ(events, s.events);
        EXPECT_EQ(control->current->name, s.picture);
    }
    EXPECT_EQ(log.Count("mouseclick", util::MSG_COMMENT), 2);
    EXPECT_FLOAT_EQ(control->pos.x, piece->pos.x) << "on its piece";
}

TEST_F(ManipulatorTest, ItIsHitOnlyOnTheOpaquePixelsOfItsNormalPicture)
{
    room.Tick(0.05f);
    struct Case {
        float x;
        bool hit;
    };
    for (const Case& c : {Case{5.0f, true}, Case{18.0f, true}, Case{25.0f, false}, Case{38.0f, false}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(control->HitTest(Over(c.x)), c.hit);
    }
}

TEST_F(ManipulatorTest, AHiddenControlLetsGoOfItsPiece)
{
    control->Visible = false;
    Frame(Over(10.0f), false);
    EXPECT_EQ(control->target, nullptr);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(control->HitTest(Over(10.0f)));
}

} // namespace
