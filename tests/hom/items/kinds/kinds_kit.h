/*
 * Holds the two tables as script text, a loader that hands them to the row reader, and a services
 * object that installs itself for its own lifetime. The State of an item row and the targets of
 * transitions refer to the Name of a state row, so the two tables have to be changed together.
 * Fixtures call LoadTables before they make items, and declare their KindServices ahead of the
 * room so that it outlives the items in it.
 */
#pragma once
// What the item-kind tests share: the item and item-state tables they
// read, and item services that make highlights and state machines the way
// the program's services do, through the highlight factory and the state
// machine.
#include <string>

#include "hom/items/glow/hom_item_glow.h"
#include "hom/items/hom_item_links.h"
#include "hom/services/hom_item_services.h"
#include "hom/items/hom_item_state.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/support/design_rows.h"

namespace kindskit {

// A row with State gives its item a state machine from the start. The knob has none because it is
// only turned as a child, and the wheel of the state tests has no row here at all: it gets its
// states through SetState.
constexpr const char* kItems = R"(
Items = {
  { Name = "lamp", IsVisible = 1, IsActive = 1, IsGlowing = 1, GlowFX = "glow[0.5]" },
  { Name = "gem", IsVisible = 1, IsActive = 1, IsGlowing = 1, GlowFX = "highlight_f", SelectedFX = "colorize_y" },
  { Name = "ghost", IsVisible = 1, IsActive = 1, IsGlowing = 1, GlowFX = "spectral_r" },
  { Name = "orb", IsVisible = 1, IsActive = 1, IsGlowing = 1, GlowFX = "spec_glow" },
  { Name = "blank", IsVisible = 1, IsActive = 1, IsGlowing = 1, GlowFX = "none" },
  { Name = "chest", IsVisible = 1, IsActive = 1 },
  { Name = "stencil", IsVisible = 1, IsActive = 1, IsMask = 1 },
  { Name = "painted", IsVisible = 1, IsActive = 1, IsMask = 1, DisableInteraction = 1 },
  { Name = "window", IsVisible = 1, IsActive = 1, Properties = "PersistentUV" },
  { Name = "lever", IsVisible = 1, IsActive = 1, State = "up" },
  { Name = "drawer", IsVisible = 1, IsActive = 1, State = "shut" },
  { Name = "clock", IsVisible = 1, IsActive = 1, State = "tick" },
  { Name = "knob", IsVisible = 1, IsActive = 1 },
  { Name = "lantern", IsVisible = 1, IsActive = 1, State = "lantern_off" },
  { Name = "bell", IsVisible = 1, IsActive = 1, State = "bell_still" },
}
)";

// The state tests work out their expected values from these numbers. For a move, Duration is the
// whole time: open goes 20 pixels in 0.5 s. For a turn it is the time of 360 degrees, so down
// reaches 90 in 0.25 s. An Image starting with + is added to the default image, making drawer into
// drawer_open.
constexpr const char* kStates = R"(
ItemStates = {
  { Name = "up", Rotation = 0, LeftClick = "down", OnLeftClick = "clicked", RightClick = "up" },
  { Name = "down", Rotation = 90, Duration = 1, LeftClick = "up", OnChangeTo = "changed" },
  { Name = "shut", PassiveState = 1, Keywords = "drawer_open:open" },
  { Name = "open", OffsetY = 20, Duration = 0.5, OnChangeTo = "changed", Image = "+_open",
    LeftClick = "shut", SignalTransitions = "slam[shut]", SignalActions = "slam['slammed']" },
  { Name = "tick", TimerEvents = "time[4],random[8],ToState['tock'],Actions['ticked']" },
  { Name = "tock", TimerEvents = "time[2],loop,passive,Actions['ticked']", AnimationEnd = "tick", OnAnimEnd = "ended" },
  { Name = "spin", Rotation = 180, Duration = 2, LinkRotation = 1, LinkRotatePos = 1, Children = "knob",
    ChildRotation = "knob[0.5]" },
  { Name = "lantern_off", OffsetX = 10, OffsetY = 10, Duration = 2, OnChangeTo = "changed" },
  { Name = "lantern_lit", Image = "+_lit", OffsetY = 30, Duration = 0, OnChangeTo = "changed" },
  { Name = "lantern_dim", Duration = 1, OnChangeTo = "changed" },
  { Name = "bell_still", LeftClick = "bell_rung", TimerEvents = "time[1],ToState['bell_rung']",
    SignalTransitions = "ring[bell_rung]", Keywords = "bell_kw:bell_rung", AnimationEnd = "bell_rung" },
  { Name = "bell_rung", OnChangeTo = "changed" },
}
)";

// Reads both tables, unless the suite read them already.
inline void LoadTables()
{
    homkit::ReadRows<hom::ItemData>(kItems);
    homkit::ReadRows<hom::ItemStateData>(kStates);
}

// The program's item services (real states and highlights), installed
// while alive.
class KindServices : public hom::HOMItemServices {
public:
    KindServices() { hom::SetItemServices(this); }
    // Puts back null and not whatever was installed before, so only one of these should be alive
    // at a time.
    ~KindServices() override { hom::SetItemServices(nullptr); }
    // A copy would clear the installed services when it was destroyed, while the first object was
    // still in use.
    KindServices(const KindServices&) = delete;
    KindServices& operator=(const KindServices&) = delete;
};

} // namespace kindskit
