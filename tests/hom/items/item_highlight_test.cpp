// The highlight state machine: hovering and forcing switch an item's
// default highlight, the registry's highlight list hands over to the
// selected one (at once when both agree, after the fade otherwise), and
// named highlights from SetGlowing take precedence while they exist.
#include <gtest/gtest.h>

#include "hom/items/hom_item_registry.h"
#include "tests/hom/items/item_kit.h"

namespace {

using itemkit::AsRecording;
using itemkit::TestItem;

class ItemHighlightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        itemkit::LoadItemTable();
        item = new TestItem(&room);
        item->Init("glowing", "", 0, 0, 10, 10, 0, "");
        room.AddItem(item);
        // Drops whatever was noted during the setup, so each test can compare the journal as a
        // whole.
        services.journal.clear();
    }

    // Only changes what the room reports; the item's highlight reacts at the next UpdateHighlight.
    void Hover(bool on) { room.hoveredItems[0] = on ? item : nullptr; }

    // Comes first so that it is destroyed last: the highlights write into this journal through a
    // pointer, and Shutdown notes a line too, so the journal has to outlive the room and its item.
    itemkit::HighlightServices services;
    hom::HOMRoom room;
    TestItem* item = nullptr;
};

TEST_F(ItemHighlightTest, InitMakesTheDefaultAndTheSelectedHighlightFromTheRecord)
{
    // The names come from GlowFX and SelectedFX of the "glowing" record, passed through
    // CreateHighlight of the services, which therefore have to be installed before Init.
    ASSERT_NE(item->defaultGlow, nullptr);
    ASSERT_NE(item->selectedGlow, nullptr);
    EXPECT_EQ(item->defaultGlow->GetName(), "soft");
    EXPECT_EQ(item->selectedGlow->GetName(), "picked");
    EXPECT_EQ(item->currentGlow, item->defaultGlow);
}

TEST_F(ItemHighlightTest, HoverTurnsTheDefaultOnAndLeavingTurnsItOff)
{
    Hover(true);
    item->UpdateHighlight(0.1f);
    EXPECT_TRUE(item->currentGlow->IsOn());
    item->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(item->highlights, 1) << "a hovered glowing item draws its highlight pass";
    Hover(false);
    item->UpdateHighlight(0.1f);
    EXPECT_FALSE(item->currentGlow->IsOn());
    EXPECT_EQ(services.journal, (std::vector<std::string>{"soft:on", "soft:off"}));

    item->Glow = false;
    Hover(true);
    item->UpdateHighlight(0.1f);
    EXPECT_FALSE(item->currentGlow->IsOn()) << "an item without Glow stays dark under the pointer";
}

TEST_F(ItemHighlightTest, TheSelectedHighlightTakesOverAtOnceWhenBothAgree)
{
    Hover(true);
    item->UpdateHighlight(0.1f);
    // The highlight list is kept by a shared registry, so each test that adds the item also
    // removes it before the item is destroyed with its room.
    hom::HOMItemRegistry::Get().SetHighlighted(item, true);
    item->UpdateHighlight(0.1f);
    EXPECT_EQ(item->currentGlow, item->selectedGlow);
    EXPECT_TRUE(item->selectedGlow->IsOn());
    EXPECT_FALSE(item->defaultGlow->IsOn());
    hom::HOMItemRegistry::Get().SetHighlighted(item, false);
    item->UpdateHighlight(0.1f);
    EXPECT_EQ(item->currentGlow, item->defaultGlow) << "and hands back";
    EXPECT_TRUE(item->defaultGlow->IsOn());
    // "now" marks TurnOffNow: in a handover the old highlight is cut without a fade and the new
    // one starts in the same update, in both directions.
    EXPECT_EQ(services.journal, (std::vector<std::string>{"soft:on", "soft:now", "picked:on", "picked:now", "soft:on"}));
}

TEST_F(ItemHighlightTest, WithoutHandoverTheSelectedHighlightWaitsForTheDefaultToFade)
{
    // Only the default refuses; the selected highlight would still accept, so one unwilling side
    // is enough to prevent the handover.
    AsRecording(item->defaultGlow)->handsOver = false;
    // From here TurnOff leaves the highlight on and fading until EndFade, which the test calls
    // itself because Tick does nothing in this class.
    AsRecording(item->defaultGlow)->fades = true;
    Hover(true);
    item->UpdateHighlight(0.1f);
    hom::HOMItemRegistry::Get().SetHighlighted(item, true);
    item->UpdateHighlight(0.1f);
    EXPECT_EQ(item->currentGlow, item->defaultGlow) << "the default fades out first";
    EXPECT_TRUE(item->defaultGlow->IsFading());
    item->UpdateHighlight(0.1f);
    EXPECT_EQ(item->currentGlow, item->defaultGlow);
    AsRecording(item->defaultGlow)->EndFade();
    item->UpdateHighlight(0.1f);
    EXPECT_EQ(item->currentGlow, item->selectedGlow) << "then the selected one starts";
    EXPECT_TRUE(item->selectedGlow->IsOn());
    // "soft:off" appears twice because the update during the fade asks again, so TurnOff has to
    // tolerate repeated calls.
    EXPECT_EQ(services.journal, (std::vector<std::string>{"soft:on", "soft:off", "soft:off", "picked:on"}));
    hom::HOMItemRegistry::Get().SetHighlighted(item, false);
}

TEST_F(ItemHighlightTest, NamedHighlightsComeAndGoThroughSetGlowing)
{
    item->SetGlowing(true, false, false, "colorize_y");
    hom::ItemHighlight* named = item->namedGlow;
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(item->currentGlow, named);
    // Names are compared without regard to case. The unchanged pointer proves that no second
    // highlight was made.
    item->SetGlowing(true, false, false, "COLORIZE_Y");
    EXPECT_EQ(item->namedGlow, named) << "the same name keeps the first one";
    item->UpdateHighlight(0.1f);
    EXPECT_TRUE(named->IsOn()) << "forced on";

    item->SetGlowing(false, false, false, "");
    EXPECT_EQ(item->namedGlow, nullptr);
    EXPECT_EQ(item->currentGlow, item->defaultGlow);
    EXPECT_FALSE(item->glowForced);

    // The services return null for "unknown". The second argument puts the item on the registry's
    // list, and that happens even though no named highlight came of it.
    item->SetGlowing(true, true, false, "unknown");
    EXPECT_EQ(item->currentGlow, item->defaultGlow) << "a name the factory does not know leaves the default";
    EXPECT_TRUE(hom::HOMItemRegistry::Get().IsHighlighted(item));
    // The second argument still asks for the list, but the first one being false overrides it.
    item->SetGlowing(false, true, false, "");
    EXPECT_FALSE(hom::HOMItemRegistry::Get().IsHighlighted(item)) << "not on is never highlighted";
}

} // namespace
