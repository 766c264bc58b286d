// GEN_FX on a 1366 x 768 screen: the waveform its profile gives (sine or
// triangle, one- or two-sided, damped or growing per cycle), items moved
// and put back exactly, two motions on one item, the spinner that runs on
// until its angle passes 0, the sounds a profile asks for, an item that
// goes away, and the lines of bad rows.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/core/action_list.h"
#include "hom/tables/action_data.h"
#include "tests/hom/actions/kinds/kinds_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using kindskit::KindsTest;
using Lines = std::vector<std::string>;

constexpr const char* kProfiles = R"(
ActionEffects = {
  { Name = "damped", Magnitude = 0.1, Duration = 3, CycleCount = 3, DampingFactor = 0.5, IsLinear = true },
  { Name = "growing", Magnitude = 0.1, Duration = 3, CycleCount = 3, DampingFactor = 0.5, IsLinear = true,
    ReverseDamping = true },
  { Name = "hump", Magnitude = 0.1, Duration = 1, IsLinear = true, NonZeroSum = true },
  { Name = "sine", Magnitude = 0.1, Duration = 1 },
  { Name = "sway", Magnitude = 20, Duration = 1, CycleCount = 2 },
  { Name = "spin", Magnitude = 360, Duration = 1 },
  { Name = "spin_back", Magnitude = -360, Duration = 1 },
  { Name = "still", Magnitude = 0, Duration = 1 },
  { Name = "noisy", Duration = 0.5, TriggerCorrect = true, TriggerWrong = true },
}
)";

class GenFXTest : public KindsTest {
protected:
    void SetUp() override
    {
        KindsTest::SetUp();
        homkit::ReadRows<hom::ActionEffectData>(kProfiles);
        log.Clear();
    }

    // An item without a record, clickable.
    hom::HOMItem* Add(const std::string& name)
    {
        hom::HOMItem* item = AddItem(name);
        item->SetActive(true);
        return item;
    }

    testkit::LogCapture log;
};

TEST_F(GenFXTest, TheProfileShapesTheWaveAndDampsOrGrowsItCycleByCycle)
{
    struct Case {
        const char* profile;
        const char* engine;
        // Seconds from the start at which the offset is read, and the
        // offsets (screen widths for a wiggle, degrees for a jiggle).
        std::vector<float> at;
        std::vector<float> offsets;
    };
    const Case cases[] = {
        // Each cycle's peak a quarter through it: 1, 0.5, 0.25 of 0.1.
        {"damped", "wiggle_lr", {0.25f, 1.25f, 2.25f}, {0.1f, 0.05f, 0.025f}},
        // Starting at the damping, then growing by it: 0.5, 1, 1.5.
        {"growing", "wiggle_lr", {0.25f, 1.25f, 2.25f}, {0.05f, 0.1f, 0.15f}},
        // The triangle's trough three quarters through, negative.
        {"damped", "wiggle_lr", {0.75f}, {-0.1f}},
        // One-sided triangle: up to its peak at the middle and back.
        {"hump", "wiggle_lr", {0.25f, 0.5f, 0.75f}, {0.05f, 0.1f, 0.05f}},
        // The sine a quarter of its cycle in, and at its end (close to, not
        // at, 0).
        {"sine", "wiggle_lr", {0.25f, 1.0f}, {0.1f, 0.1f * std::sin(6.28318f)}},
        {"sway", "jiggle", {0.125f, 0.375f}, {20.0f, 340.0f}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + " " + c.engine);
        hom::HOMItem* bob = Add("bob");
        const math::Vec2 start = bob->pos;
        const std::string set = "move" + std::to_string(++n);
        Row(set, "GEN_FX", "bob", "", c.engine, c.profile);
        bob->RunAction(set);
        float now = 0.0f;
        for (size_t i = 0; i < c.at.size(); ++i) {
            Frames(bob, c.at[i] - now, 1);
            now = c.at[i];
            if (std::string(c.engine) == "jiggle")
                EXPECT_NEAR(bob->rotation, c.offsets[i], 1e-3f) << c.at[i];
            else
                EXPECT_NEAR(bob->pos.x - start.x, c.offsets[i], 1e-4f) << c.at[i];
            EXPECT_EQ(bob->pos.y, start.y);
        }
        room.RemoveItem(bob, true);
    }
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), Lines{});
}

TEST_F(GenFXTest, MovedItemsCannotBeClickedAndAreGivenBackExactlyAsTheyWere)
{
    hom::HOMItem* cart = Add("cart");
    hom::HOMItem* cup = Add("cup");
    hom::HOMItem* jug = Add("jug");
    cart->SetRotation(10.0f, false);
    jug->SetActive(false);
    const math::Vec2 cartAt = cart->pos;
    // Three names, one empty piece between them: all three move, nothing
    // is logged.
    Row("shake", "GEN_FX", "cart", "cart, cup;;jug", "wiggle_x2", "sine");
    Row("rock", "GEN_FX", "cart", "cart", "jiggle", "sway");
    cart->RunAction("shake");
    Frames(cart, 0.25f, 1);
    EXPECT_FALSE(cart->Active);
    EXPECT_FALSE(cup->Active);
    EXPECT_NE(cart->pos.x, cartAt.x);
    EXPECT_NEAR(cart->pos.x - cartAt.x, -(cart->pos.y - cartAt.y), 1e-6f) << "along (1, -1)";
    EXPECT_TRUE(cart->IsBusy());

    // A second motion on the cart takes its state from before the first.
    cart->RunAction("rock");
    Frames(cart, 0.25f, 2);
    EXPECT_NE(cart->rotation, 10.0f);
    // The shake ends first, the rock a little later.
    Frames(cart, 0.25f, 3);
    EXPECT_TRUE(cart->actions.Empty());
    EXPECT_EQ(cart->pos.x, cartAt.x);
    EXPECT_EQ(cart->pos.y, cartAt.y);
    EXPECT_EQ(cart->rotation, 10.0f);
    EXPECT_TRUE(cart->Active);
    EXPECT_TRUE(cup->Active);
    EXPECT_FALSE(jug->Active) << "its own flag from before";
    EXPECT_EQ(log.Messages(), Lines{}) << log.All();
}

TEST_F(GenFXTest, TheSpinnerRunsOnUntilItsAnglePassesNoughtAndAWaveOfNoughtEndsWithItsDuration)
{
    struct Case {
        const char* profile;
        float turnSign; // the spin's direction; 0 for none
    };
    for (const Case& c : {Case{"spin", 1.0f}, Case{"spin_back", -1.0f}, Case{"still", 0.0f}}) {
        SCOPED_TRACE(c.profile);
        hom::HOMItem* top = Add("top");
        top->SetRotation(30.0f, false);
        Row(c.profile, "GEN_FX", "top", "", "spinner", c.profile);
        top->RunAction(c.profile);
        float seconds = 0.0f;
        float turned = 0.0f;
        float last = top->rotation;
        while (!top->actions.Empty() && seconds < 30.0f) {
            Frames(top, 0.01f, 1);
            seconds += 0.01f;
            float step = top->rotation - last;
            step -= 360.0f * std::round(step / 360.0f);
            turned += step;
            last = top->rotation;
        }
        EXPECT_TRUE(top->actions.Empty());
        EXPECT_EQ(top->rotation, 30.0f) << "given back";
        EXPECT_TRUE(top->Active);
        if (c.turnSign == 0.0f) {
            EXPECT_NEAR(seconds, 1.0f, 0.02f) << "ends with its duration";
            EXPECT_EQ(turned, 0.0f);
        } else {
            // About 720 / pi degrees over the wave, then on, slowing, to a
            // whole turn after the duration.
            EXPECT_GT(seconds, 1.1f);
            EXPECT_NEAR(turned * c.turnSign, 360.0f, 1.0f) << "a whole turn, back to its angle";
        }
        room.RemoveItem(top, true);
    }
}

TEST_F(GenFXTest, AProfileCanSoundTheItemsRightOrWrongAndAnItemThatGoesIsForgotten)
{
    hom::HOMItem* a = Add("a");
    hom::HOMItem* b = Add("b");
    Row("buzz", "GEN_FX", "a", "a,b", "wiggle_ud", "noisy");
    a->RunAction("buzz");
    EXPECT_EQ(itemServices.journal, (Lines{"event:12", "event:13", "event:12", "event:13"}));

    // b goes while it moves: it is not touched again.
    room.RemoveItem(b, true);
    Frames(a, 0.25f, 3);
    EXPECT_TRUE(a->actions.Empty());
    EXPECT_TRUE(a->Active);
}

TEST_F(GenFXTest, BadRowsSayWhatIsMissingAndGiveTheirItemsBack)
{
    hom::HOMItem* lone = Add("lone");
    Row("no_engine", "GEN_FX", "lone", "", "", "sine");
    Row("no_profile", "GEN_FX", "lone", "lone", "jiggle", "nosuch");
    Row("bad_engine", "GEN_FX", "lone", "lone,ghost", "wobble", "sine");
    for (const char* set : {"no_engine", "no_profile", "bad_engine"}) {
        lone->RunAction(set);
        EXPECT_TRUE(lone->actions.Empty()) << set << " ends at once";
        EXPECT_TRUE(lone->Active) << set;
    }
    Row("roomless", "GEN_FX", "", "lone", "jiggle", "sine");
    hom::ActionList list;
    for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("roomless", nullptr, nullptr))
        list.Place(action, false);
    EXPECT_TRUE(list.Empty());
    Row("nothing", "GEN_FX", "", "", "jiggle", "sine");
    room.RunNamedActions("nothing", nullptr);

    EXPECT_EQ(log.Messages(util::MSG_BADDATA),
              (Lines{"no_engine GenFX action needs valid VAR2 and VAR3!!",
                     "no_profile could not find data 'nosuch' !!",
                     "bad_engine could not find item 'ghost' in room!!",
                     "bad_engine could not create effect type 'wobble' !!",
                     "roomless GenFX action requires a valid room!!",
                     "nothing GenFX action requires VAR1 or Item to be set!!"}))
        << log.All();
}

} // namespace
