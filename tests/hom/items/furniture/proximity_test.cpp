// The hot-and-cold gauge measuring how near a probe item is to its targets:
// the picture band and cross-fade for a distance, the farthest picture out
// of range, pictures that never change with one or two names, ties, the
// pulse with its sound and scale, and targets that leave the room.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/log.h"
#include "hom/items/furniture/hom_item_proximity_indicator.h"
#include "hom/items/hom_item_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using hom::HOMItemProximityIndicator;

// The range of 0.5 is the same in all four rows, so distances compare easily between tests. "two"
// has one picture name fewer than it takes for the gauge to change pictures, and separates its
// names with a bar instead of a comma. "lost" names a tracked item and a second target that the
// room does not hold.
constexpr const char* kIndicators = R"(
MinigameIndicators = {
  { Name = "three", Target = "probe", ItemSet = "near_target, far_target", SpriteSet = "near, middle, far",
    MaxDistance = 0.5, FadeIn = true, UsePointDistance = true },
  { Name = "two", Target = "probe", ItemSet = "near_target", SpriteSet = "near | far", MaxDistance = 0.5,
    UsePointDistance = true },
  { Name = "pulsing", Target = "probe", ItemSet = "near_target", SpriteSet = "near, middle, far", MaxDistance = 0.5,
    NearPulseRate = 4.0, FarPulseRate = 1.0, PulseSound = true, ScaleIn = "min[0.5],max[2.0]" },
  { Name = "lost", Target = "nobody", ItemSet = "near_target, ghost", SpriteSet = "near, middle, far",
    MaxDistance = 0.5, UsePointDistance = true },
}
)";

// Pulse rates far past anything a frame can show.
constexpr const char* kRacing = R"(
MinigameIndicators = {
  { Name = "racing", Target = "probe", ItemSet = "near_target", SpriteSet = "near, middle, far", MaxDistance = 0.5,
    NearPulseRate = 1e10, FarPulseRate = 1/0 },
}
)";

// Gauge() gives its items the name of this row, so they have an item record.
constexpr const char* kItems = R"(
Items = { { Name = "gauge", IsVisible = 1, IsActive = 1 } }
)";

// Item services that note the item sound events played.
class EventServices : public hom::ItemServices {
public:
    // The services are installed for as long as this object lives and cleared on destruction, so
    // one instance at a time may exist.
    EventServices() { hom::SetItemServices(this); }
    ~EventServices() override { hom::SetItemServices(nullptr); }
    EventServices(const EventServices&) = delete;
    EventServices& operator=(const EventServices&) = delete;
    void PlayItemEvent(const hom::ItemInfo*, int32_t event, bool) override { events.push_back(event); }
    std::vector<int32_t> events;
};

class ProximityTest : public ::testing::Test {
protected:
    ProximityTest()
    {
        homkit::ReadRows<hom::MinigameIndicatorData>(kIndicators);
        homkit::ReadRows<hom::ItemData>(kItems);
        ui::SpriteRegistry::Install(&set);
        // The names are those in the SpriteSet fields above. Each picture is 40 pixels square,
        // which on a screen 1000 pixels wide makes 0.04.
        for (const char* name : {"near", "middle", "far"}) {
            gfx.pictures[std::string(name) + ".png"] = testkit::SolidPicture(40, 40, 0xFF808080u);
            set.AddInstance(name, std::string(name) + ".png", 1, 0, false, false, 0, 0, true, 0, false);
        }
        // Targets with their centres at (0.5, 0.5) and (0.125, 0.5); the
        // probe is placed by its centre. Sizes and places are exact in
        // binary, so that equal distances are equal.
        nearTarget = Place(itemkit::AddTestItem(room, "near_target", 0, 0, 1, 1, 6), {0.5f, 0.5f});
        farTarget = Place(itemkit::AddTestItem(room, "far_target", 0, 0, 1, 1, 6), {0.125f, 0.5f});
        probe = Place(itemkit::AddTestItem(room, "probe", 0, 0, 1, 1, 6), {0.0f, 0.0f});
    }
    static itemkit::TestItem* Place(itemkit::TestItem* item, const math::Vec2& centre)
    {
        item->size = {0.0625f, 0.0625f};
        // An item's position is its upper left corner, so half the size is taken off the centre:
        // for a centre at 0.5 that is 0.5 - 0.03125 = 0.46875.
        item->pos = centre - item->size * 0.5f;
        return item;
    }
    ~ProximityTest() override
    {
        // The gauges go first, while the sprite registry still points at the set their pictures
        // come from.
        room.Clear();
        ui::SpriteRegistry::Install(nullptr);
    }

    HOMItemProximityIndicator* Gauge(const std::string& record, const std::string& picture = "far.png")
    {
        auto* gauge = new HOMItemProximityIndicator(&room);
        gauge->Init("gauge", picture, 20, 20, 40, 40, 5, record);
        room.AddItem(gauge);
        return gauge;
    }
    // The probe's centre at the point, then a tick of the gauge.
    void ProbeAt(HOMItemProximityIndicator* gauge, const math::Vec2& centre, float dt = 0.01f)
    {
        // The probe is moved before the tick because the gauge measures its distances during the
        // tick.
        Place(probe, centre);
        gauge->Tick(dt);
    }

    itemkit::ScreenSize screen{1000, 1000};
    testkit::RecordingGraphics gfx{1000, 1000};
    ui::SpriteSet set;
    // Declared before the room, so the room and its items are destroyed while the services are
    // still installed.
    EventServices services;
    hom::HOMRoom room;
    itemkit::TestItem* nearTarget = nullptr;
    itemkit::TestItem* farTarget = nullptr;
    itemkit::TestItem* probe = nullptr;
};

TEST_F(ProximityTest, TheDistanceChoosesThePicturesAndTheirCrossFade)
{
    HOMItemProximityIndicator* gauge = Gauge("three");
    EXPECT_EQ(gauge->GetKindName(), "indicatordist");
    EXPECT_FLOAT_EQ(gauge->size.x, 0.04f) << "the item takes its picture's size";
    struct Case {
        const char* what;
        math::Vec2 probe;
        int32_t nearest;
        const char* front;
        const char* back;
        float alpha;
    };
    // The band is the distance divided by the range of 0.5, times the two steps between three
    // pictures. At 0.3 it is 1.2: the whole part picks picture 1 in front and 2 behind, and the
    // fraction leaves an alpha of 0.8. Between the targets both distances are 0.1875, so the band
    // is 0.75 and alpha 0.25; the tie goes to the target listed first. Out of range no target
    // counts as nearest, and the last picture stands on both sides.
    const Case cases[] = {
        {"0.1 from the near target: band 0.4", {0.6f, 0.5f}, 0, "near", "middle", 0.6f},
        {"0.3 away: band 1.2", {0.5f, 0.8f}, 0, "middle", "far", 0.8f},
        {"beyond range: the last picture", {0.5f, 1.5f}, -1, "far", "far", 1.0f},
        {"halfway between the targets: the first listed", {0.3125f, 0.5f}, 0, "near", "middle", 0.25f},
        {"nearer the far target", {0.2f, 0.5f}, 1, "near", "middle", 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProbeAt(gauge, c.probe);
        EXPECT_EQ(gauge->nearest, c.nearest);
        EXPECT_EQ(gauge->front.name, c.front);
        EXPECT_EQ(gauge->back.name, c.back);
        EXPECT_NEAR(gauge->alpha, c.alpha, 1e-4f);
    }
}

TEST_F(ProximityTest, OneOrTwoPicturesNeverChange)
{
    // The gauge starts with "middle", a picture its own sprite list does not name, so any choice
    // made from that list would show up as a change.
    HOMItemProximityIndicator* gauge = Gauge("two", "middle.png");
    // The three points lie on the target, 0.1 away from it and 1.0 away, which is beyond the
    // range.
    for (const math::Vec2& at : {math::Vec2(0.5f, 0.5f), math::Vec2(0.6f, 0.5f), math::Vec2(0.5f, 1.5f)}) {
        ProbeAt(gauge, at);
        EXPECT_EQ(gauge->front.name, "middle");
    }
    EXPECT_FLOAT_EQ(gauge->alpha, 1.0f) << "no cross-fade asked for";
}

TEST_F(ProximityTest, ThePulseQuickensNearTheTargetAndSoundsOncePerBeat)
{
    HOMItemProximityIndicator* gauge = Gauge("pulsing");
    ProbeAt(gauge, {0.5f, 0.5f}, 0.25f);
    EXPECT_NEAR(gauge->phase, 1.0f, 1e-4f) << "4 radians a second on the target";
    EXPECT_NEAR(gauge->pulse, std::sin(1.0f), 1e-4f);
    EXPECT_FLOAT_EQ(gauge->scale, 2.0f) << "the largest scale on the target";
    EXPECT_TRUE(services.events.empty());
    // The phase goes from 1 to 2 radians and passes the peak of the sine at about 1.57, and the
    // beat's one sound falls within this step. The next tick, from 2 to 3, must add none.
    ProbeAt(gauge, {0.5f, 0.5f}, 0.25f);
    EXPECT_EQ(services.events, (std::vector<int32_t>{HOMItemProximityIndicator::kPulseEvent}));
    ProbeAt(gauge, {0.5f, 0.5f}, 0.25f);
    EXPECT_EQ(services.events.size(), 1u) << "one sound per beat";
    EXPECT_NEAR(gauge->phase, 3.0f, 1e-4f);
    ProbeAt(gauge, {0.5f, 0.5f}, 0.25f);
    // The phase starts over after pi, not after a full circle: four steps of one radian make 4,
    // which leaves about 0.86.
    EXPECT_NEAR(gauge->phase, 4.0f - 3.14159f, 1e-4f) << "the phase comes round";
    // A tick of zero seconds leaves the phase alone, so the scale changes through the distance and
    // nothing else.
    ProbeAt(gauge, {0.5f, 1.5f}, 0.0f);
    EXPECT_FLOAT_EQ(gauge->scale, 0.5f) << "the smallest out of range";
}

TEST_F(ProximityTest, APulseRateAboveAHundredIsHeldThereAndLogged)
{
    testkit::LogCapture log;
    // These rows are read after the fixture's own, so the gauge must be created after this line to
    // find "racing". In the script 1/0 yields infinity, and that has to be held to the limit as
    // well.
    homkit::ReadRows<hom::MinigameIndicatorData>(kRacing);
    for (const char* line : {"racing: NearPulseRate = 1e+10 is out of range, 100 is used",
                             "racing: FarPulseRate = inf is out of range, 100 is used"})
        EXPECT_EQ(log.Count(std::string("infos/minigame_indicators.lua row ") + line, util::MSG_BADDATA), 1)
            << line << "\n"
            << log.All();
    // A phase of billions no longer shrank when pi was taken from it: the
    // tick never ended.
    HOMItemProximityIndicator* gauge = Gauge("racing");
    // At the held rate of 100 a tick of 0.25 seconds adds 25 radians, so pi has to come off
    // several times within one tick: 25 less seven times pi is about 3.01. The tick of 3 seconds
    // adds 300.
    for (const float dt : {0.25f, 0.25f, 3.0f}) {
        ProbeAt(gauge, {0.5f, 0.5f}, dt);
        EXPECT_GE(gauge->phase, 0.0f);
        EXPECT_LE(gauge->phase, 3.14159f);
        EXPECT_TRUE(std::isfinite(gauge->pulse));
    }
}

TEST_F(ProximityTest, ATargetLeavingTheRoomIsDropped)
{
    HOMItemProximityIndicator* gauge = Gauge("three");
    ProbeAt(gauge, {0.6f, 0.5f});
    ASSERT_EQ(gauge->nearest, 0);
    room.RemoveItem(nearTarget, true);
    nearTarget = nullptr;
    // The number is an index into the target list, so it is reset as soon as an entry goes. After
    // that the far target moves from index 1 to 0, which is what the next tick reports.
    EXPECT_EQ(gauge->nearest, -1);
    EXPECT_EQ(gauge->targets.size(), 1u);
    ProbeAt(gauge, {0.2f, 0.5f});
    EXPECT_EQ(gauge->nearest, 0) << "the far target is the only one now";
    room.RemoveItem(probe, true);
    probe = nullptr;
    EXPECT_EQ(gauge->tracked, nullptr) << "a tracked item that goes falls back to the pointer";
    // This last tick has to work with the probe already deleted.
    gauge->Tick(0.01f);
}

TEST_F(ProximityTest, MissingDataAndItemsAreLoggedAndTheRestCounts)
{
    testkit::LogCapture log;
    HOMItemProximityIndicator* none = Gauge("unknown");
    EXPECT_TRUE(log.Contains("Cannot find data for proximity indicator gauge", util::MSG_BADDATA)) << log.All();
    // A gauge without a record has no targets to measure, and its tick must cope with that.
    none->Tick(0.01f);
    EXPECT_TRUE(none->targets.empty());

    HOMItemProximityIndicator* lost = Gauge("lost");
    lost->Tick(0.01f);
    EXPECT_TRUE(log.Contains("Could not find item 'ghost' in room!!", util::MSG_BADDATA));
    EXPECT_TRUE(log.Contains("Could not find item 'nobody' in room!!", util::MSG_BADDATA));
    // "ghost" is left out and "near_target" stays, so one missing name does not cost the gauge its
    // other targets.
    EXPECT_EQ(lost->targets.size(), 1u);
    EXPECT_EQ(lost->tracked, nullptr);

    lost->Disable();
    // Disabling chooses the first picture of the list and removes the one behind it, so there is
    // nothing left to fade to. A tick while disabled must not choose again.
    EXPECT_EQ(lost->front.name, "near") << "frozen on the first picture";
    EXPECT_FALSE(lost->back.HasImage());
    ProbeAt(lost, {0.5f, 1.5f});
    EXPECT_EQ(lost->front.name, "near");
    lost->Enable();
    // Null entries are dropped from the list given, so code that goes through the targets meets
    // items and no gaps.
    lost->SetTargets({nullptr, farTarget});
    EXPECT_EQ(lost->targets, (std::vector<hom::HOMItem*>{farTarget}));
}

} // namespace
