// The highlight kinds that move or replace the item's picture, through an
// item that records how it was asked to draw itself: the float's shadow,
// lift and late handover, the throb's untinted pulse and pixel snapping,
// where bobbing yields, the jiggle's steps and its restored rotation, the
// button's pressed picture and the names that postcat derives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/render/graphics.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/log.h"
#include "hom/items/glow/hom_item_glow_moves.h"
#include "hom/items/glow/hom_item_glow_pictures.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

// What one drawing call of the item saw.
struct Drawn {
    // True for the body pass and false for the highlight pass.
    bool body;
    math::Vec2 topLeft;
    math::Vec4 colour;
    float alpha, scale;
    bool snap;
};

// Stands in for a real item: both drawing passes only note the state they were called in, and the
// kind name is free to choose, so a test can pose as a sprite or as something else.
class DrawnItem : public hom::HOMItem {
public:
    DrawnItem(hom::HOMRoom* room, std::string kind) : HOMItem(room), kind_(std::move(kind)) {}
    void RenderBody(const math::Vec2& at, const math::Vec2&, float) override { Note(true, at); }
    void RenderHighlight(const math::Vec2& at, const math::Vec2&, float) override { Note(false, at); }
    std::string GetKindName() const override { return kind_; }
    std::string GetImagePath(bool& isName) override
    {
        // A name without a dot counts as the name of a sprite set, one with a dot as a picture
        // file.
        isName = image.find('.') == std::string::npos;
        return image;
    }

    std::vector<Drawn> drawn;

private:
    void Note(bool body, const math::Vec2& at)
    {
        // The values are copied at the moment of the call. Glows change the item's colour, alpha,
        // scale and pixel snapping around a draw and then put them back, so looking afterwards
        // would show nothing.
        drawn.push_back({body, at, colour, alpha, scale, Graphics::PixelSnap});
    }
    std::string kind_;
};

class GlowMovesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        kindskit::LoadTables();
        // The registry keeps a pointer to this fixture's set, so TearDown has to remove it before
        // the set is destroyed.
        ui::SpriteRegistry::Install(&set);
    }
    void TearDown() override
    {
        ui::SpriteRegistry::Install(nullptr);
        // The registry, the mouse and its buttons outlive a test. The mark is taken off while the
        // item still exists, and a button left down by a test that stopped early is released.
        hom::HOMItemRegistry::Get().SetHighlighted(item, false);
        input::Mouse& mouse = input::Mouse::Instance();
        if (mouse.pointers[0].buttons[0].down)
            mouse.ButtonUp(0);
    }

    // An item of 100 x 50 pixels at (100, 50) on a 1000 x 500 screen.
    DrawnItem* Make(const std::string& kind = "sprite", const std::string& image = "", const std::string& name = "box")
    {
        // Glow attaches to the item made last, so a test that makes a second item creates further
        // glows on that one.
        item = new DrawnItem(&room, kind);
        item->Init(name, image, 100, 50, 100, 50, 0, "");
        room.AddItem(item);
        return item;
    }

    template <typename Kind> std::unique_ptr<Kind> Glow(const std::string& spec)
    {
        // The same object changes hands from a pointer to the base to a pointer to its real kind;
        // releasing the first keeps it from being deleted twice.
        std::unique_ptr<hom::HOMItemGlow> made(hom::HOMItemGlowFactory::Get().Create(spec, item));
        auto* kind = dynamic_cast<Kind*>(made.get());
        EXPECT_NE(kind, nullptr) << spec;
        made.release();
        return std::unique_ptr<Kind>(kind);
    }

    itemkit::ScreenSize screen{1000, 500};
    testkit::RecordingGraphics gfx{1000, 500};
    ui::SpriteSet set;
    kindskit::KindServices services;
    hom::HOMRoom room;
    DrawnItem* item = nullptr;
};

TEST_F(GlowMovesTest, FloatLiftsOverAShadowAndHandsOverOnlyOnceSunkBelowAFifth)
{
    Make();
    auto glow = Glow<hom::HOMItemFloat>("float");
    glow->TurnOn();
    glow->Tick(0.25f);
    ASSERT_FLOAT_EQ(glow->level, 1.0f);
    // True from RenderUnder means that the glow has taken over drawing the body. Here that call
    // draws the shadow and RenderOver the lifted picture, which is why the order of the two
    // records is fixed.
    EXPECT_TRUE(glow->RenderUnder(item->pos, {0, 0}, 1.0f));
    EXPECT_TRUE(glow->RenderOver(item->pos, {0, 0}, 1.0f));
    ASSERT_EQ(item->drawn.size(), 2u);
    const Drawn& shadow = item->drawn[0];
    // The three channels add up to 0 only when the shadow is black.
    EXPECT_EQ(shadow.colour.x + shadow.colour.y + shadow.colour.z, 0.0f);
    EXPECT_FLOAT_EQ(shadow.alpha, 0.75f);
    EXPECT_FLOAT_EQ(shadow.scale, 1.05f);
    const Drawn& lifted = item->drawn[1];
    // The lift is 5 pixels up and to the left. Positions are fractions of the screen, so it comes
    // to 0.005 across and 0.01 down.
    EXPECT_NEAR(lifted.topLeft.x, item->pos.x - 5.0f / 1000.0f, 1e-6f);
    EXPECT_NEAR(lifted.topLeft.y, item->pos.y - 5.0f / 500.0f, 1e-6f);
    EXPECT_FLOAT_EQ(item->scale, 1.0f) << "restored";
    EXPECT_FLOAT_EQ(item->alpha, 1.0f);
    EXPECT_EQ(item->colour.x, 1.0f);

    glow->TurnOff();
    int frames = 0;
    while (!glow->CanHandOverTo(nullptr) && frames < 100) {
        // As long as the handover is refused, the level must not have dropped below the resting
        // level.
        EXPECT_GE(glow->level, hom::HOMItemFloat::kRestLevel);
        glow->Tick(0.01f);
        ++frames;
    }
    // Each tick takes 0.08 off, so twelve ticks bring 1 down to 0.04, while eleven leave 0.12. The
    // tolerance is well below one step, so the tick of the handover is fixed.
    EXPECT_NEAR(glow->level, 0.04f, 0.011f) << "sinking at 8 per second";
    EXPECT_TRUE(glow->IsOn()) << "still sinking";
    EXPECT_TRUE(glow->AcceptsHandoverFrom(nullptr));
}

TEST_F(GlowMovesTest, ThrobOnAMarkedItemIsUntintedAndSnappingComesBackAfterEachDraw)
{
    Make();
    // Green at 0.2 makes it plain whether the draw used the item's colour or white.
    item->colour = math::Vec4(1.0f, 0.2f, 0.2f, 1.0f);
    auto glow = Glow<hom::HOMItemThrob>("throb");
    glow->TurnOn();
    hom::HOMItemRegistry::Get().SetHighlighted(item, true);
    // Both starting values are tried, since a glow that simply left snapping on or off would pass
    // with one of them.
    for (const bool snapBefore : {false, true}) {
        Graphics::PixelSnap = snapBefore;
        glow->RenderUnder(item->pos, {0, 0}, 1.0f);
        EXPECT_EQ(Graphics::PixelSnap, snapBefore);
    }
    glow->Tick(0.1f);
    glow->RenderUnder(item->pos, {0, 0}, 1.0f);
    // The loop left the switch on. It is global, so it is reset before the first ASSERT, which
    // could end the test early.
    Graphics::PixelSnap = false;
    ASSERT_EQ(item->drawn.size(), 3u);
    EXPECT_TRUE(item->drawn[0].snap) << "snapped at rest";
    // Snapping was on before this draw, so the glow itself turned it off while swollen, at a scale
    // of 1.03.
    EXPECT_FALSE(item->drawn[2].snap) << "not while swollen";
    EXPECT_FLOAT_EQ(item->drawn[2].scale, 1.0f + 0.1f * 0.3f);
    EXPECT_EQ(item->drawn[2].colour.y, 1.0f) << "white while marked";
    EXPECT_EQ(item->colour.y, 0.2f);
    EXPECT_FALSE(glow->CanHandOverTo(nullptr)) << "mid-pulse";
}

TEST_F(GlowMovesTest, BobbingYieldsOnlyAtTheTopBottomOrMiddleOfACycle)
{
    Make();
    auto glow = Glow<hom::HOMItemBobbing>("bobbing[4,2]");
    glow->TurnOn();
    EXPECT_FLOAT_EQ(glow->amplitude, 4.0f);
    EXPECT_FLOAT_EQ(glow->speed, 2.0f);
    struct Step {
        float dt;
        bool atRest;
    };
    // Phases 0.2, 0.5, 0.7 and past a wrap.
    for (const Step& s : {Step{0.1f, false}, Step{0.15f, true}, Step{0.1f, false}, Step{0.2f, true}}) {
        // The phase grows by the time times the speed of 2: 0.2, then 0.5, then 0.7, then 1.1,
        // which goes past 1 and wraps.
        glow->Tick(s.dt);
        EXPECT_EQ(glow->CanHandOverTo(nullptr), s.atRest) << glow->phase;
    }
    // At a quarter of the cycle the offset is at its full height, so the whole amplitude of 4
    // pixels shows as 4/500 = 0.008.
    glow->phase = 0.25f;
    // The position passed in is deliberately far off, to show that the glow starts from the item's
    // own.
    glow->RenderUnder({0.9f, 0.9f}, {0, 0}, 1.0f);
    ASSERT_EQ(item->drawn.size(), 1u);
    EXPECT_FLOAT_EQ(item->drawn[0].topLeft.x, item->pos.x) << "from the item's own place";
    EXPECT_NEAR(item->drawn[0].topLeft.y, item->pos.y + 4.0f / 500.0f, 1e-6f);
}

TEST_F(GlowMovesTest, BobbingSpeedsOutsideNoneToTenCyclesAreHeldAndLogged)
{
    // Billions of cycles, or infinitely many, stalled the wrap of the phase
    // for good; a speed below 0 ran the phase away below 0.
    Make("sprite", "", "lamp");
    testkit::LogCapture log;
    // Each row holds a speed outside 0 to 10 and the limit it is moved to: too large and infinite
    // become 10, negative becomes 0.
    const struct {
        const char* spec;
        float speed;
        const char* line;
    } cases[] = {
        {"bobbing[4,1e10]", 10.0f, "speed = 1e+10 is out of range, 10 is used"},
        {"bobbing[4,inf]", 10.0f, "speed = inf is out of range, 10 is used"},
        {"bobbing[4,-2]", 0.0f, "speed = -2 is out of range, 0 is used"},
    };
    for (const auto& c : cases) {
        // Cleared for each row, so the count below covers this glow alone.
        log.Clear();
        auto glow = Glow<hom::HOMItemBobbing>(c.spec);
        glow->TurnOn();
        EXPECT_FLOAT_EQ(glow->speed, c.speed) << c.spec;
        // At 10 cycles per second, half a second covers five whole cycles in one tick, so the wrap
        // has to deal with more than one at a time.
        for (int frame = 0; frame < 50; ++frame) {
            glow->Tick(0.5f);
            ASSERT_GE(glow->phase, 0.0f) << c.spec;
            ASSERT_LE(glow->phase, 1.0f) << c.spec;
        }
        const std::string line = std::string("infos/items.lua row lamp: ") + c.spec + " " + c.line;
        // Exactly one line after fifty ticks: the range is reported once for the glow and not
        // again on each update.
        EXPECT_EQ(log.Count(line, util::MSG_BADDATA), 1) << line << "\n" << log.All();
    }
}

TEST_F(GlowMovesTest, JiggleStepsItsAnglesAndRestoresTheRotationOfSpriteItemsOnly)
{
    Make();
    // Not 0, so that going back to the saved rotation can be told from a reset.
    item->rotation = 5.0f;
    auto glow = Glow<hom::HOMItemJiggle>("jiggle_click[2]");
    glow->TurnOn();
    std::vector<float> seen;
    float last = item->rotation;
    for (int i = 0; i < 80 && glow->IsOn(); ++i) {
        glow->Tick(0.01f);
        // Only changes are kept, so the list holds one entry for each angle however many ticks it
        // lasts.
        if (item->rotation != last)
            seen.push_back(item->rotation);
        last = item->rotation;
        // A click in the middle of the run must be ignored; starting again would save a jiggled
        // angle as the one to restore.
        if (i == 20)
            glow->OnClick(); // no restart
    }
    ASSERT_GE(seen.size(), 5u);
    // The parameter multiplies the angle, and the result replaces the item's rotation of 5 instead
    // of being added to it.
    EXPECT_NEAR(seen[0], -8.289704f * 2.0f, 1e-4f);
    EXPECT_NEAR(seen[1], 8.859032f * 2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(seen.back(), 5.0f) << "the saved rotation is back";
    EXPECT_FALSE(glow->IsOn());

    DrawnItem* other = Make("test", "", "statue");
    auto still = Glow<hom::HOMItemJiggle>("jiggle_click");
    // The glow runs its time on an item of another kind too, but leaves the rotation alone.
    still->TurnOn();
    EXPECT_TRUE(still->IsOn());
    for (int i = 0; i < 80; ++i)
        still->Tick(0.01f);
    EXPECT_EQ(other->rotation, 0.0f) << "a kind other than sprite never moves";
    EXPECT_FALSE(still->RenderUnder(other->pos, {0, 0}, 1.0f));
}

TEST_F(GlowMovesTest, JiggleAppliesEachAngleAFifteenthOfASecondApart)
{
    Make();
    auto glow = Glow<hom::HOMItemJiggle>("jiggle_click");
    glow->TurnOn();
    std::vector<int> changedAt;
    float last = item->rotation;
    // 75 ticks make 0.75 s, just enough to see the end at 0.7 s.
    for (int tick = 1; tick <= 75; ++tick) {
        glow->Tick(0.01f);
        if (item->rotation != last)
            changedAt.push_back(tick);
        last = item->rotation;
    }
    ASSERT_GE(changedAt.size(), 3u);
    // With ticks of 0.01 s, 15 ticks are 0.15 s between angles. One tick of slack allows for
    // rounding in the summed time.
    EXPECT_NEAR(changedAt[0], 15, 1);
    EXPECT_NEAR(changedAt[1] - changedAt[0], 15, 1);
    EXPECT_NEAR(changedAt.back(), 71, 1) << "restored just after 0.7 s";
}

TEST_F(GlowMovesTest, ButtonShowsThePressedPictureOnlyWhileTheButtonIsHeld)
{
    gfx.pictures["a.png"] = testkit::SolidPicture(4, 4, 0xFFFF0000u);
    gfx.pictures["b.png"] = testkit::SolidPicture(4, 4, 0xFF00FF00u);
    Make();
    // The first parameter is the picture at rest, the second the one shown while the button is
    // down.
    auto glow = Glow<hom::HOMItemButton>("button[a.png,b.png]");
    EXPECT_EQ(glow->GetImage(), "a.png");
    input::Mouse::Instance().ButtonDown(0);
    EXPECT_EQ(glow->GetImage(), "b.png");
    input::Mouse::Instance().ButtonUp(0);
    EXPECT_EQ(glow->GetImage(), "a.png");
    EXPECT_TRUE(glow->RenderUnder(item->pos, {0, 0}, 1.0f)) << "the item's own body stays hidden";
}

TEST_F(GlowMovesTest, PostcatPutsItsSuffixBeforeTheExtensionOrAfterASetName)
{
    gfx.pictures["lamp_on.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
    gfx.pictures["ui/sheet.png"] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
    // The second case has no extension, so its result is looked up as a sprite set and needs one
    // under the derived name.
    ASSERT_NE(set.AddInstance("lamp_on", "ui/sheet.png", 1, 0, false, false, 0, 0, true, 0, false), nullptr);
    struct Case {
        const char* image;
        const char* expected;
    };
    for (const Case& c : {Case{"lamp.png", "lamp_on.png"}, Case{"lamp", "lamp_on"}}) {
        SCOPED_TRACE(c.image);
        // The item name is built from the expected result, so the two cases make items with
        // different names.
        Make("sprite", c.image, std::string("lamp_") + c.expected);
        auto glow = Glow<hom::HOMItemSelectionSpritePostcat>("postcat[_on]");
        EXPECT_EQ(glow->picture.name, c.expected);
    }
    // Starts capturing only here, so the message found belongs to the glow without a parameter.
    testkit::LogCapture log;
    Make("sprite", "lamp.png");
    auto bare = Glow<hom::HOMItemSelectionSpritePostcat>("postcat");
    EXPECT_TRUE(log.Contains("Error! Glowfx 'postcat' has empty param for item box !!"));
    EXPECT_EQ(bare->picture.name, "lamp.png") << "the item's own image";
}

} // namespace
