#pragma once
// The game's item transitions: found items that fly to the map button, the
// locket or the journal, gems that shatter where they land, found items
// whose outline is traced by sparks once, collectibles that burst in the
// middle of the screen and rise away, and picked-up items whose picture
// fades into their icon, is outlined by sparks and flies to its slot.
// Registered with the transition factory by RegisterGameItemTransitions.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/transitions/hom_item_transition_kinds.h"

namespace hom {
class HOMEffect;
struct InventoryEntry;
} // namespace hom
namespace part2d {
class Part2DSystem;
}
namespace vfx {
class VFXShatterFXBase;
}

// The ten keys of the game, four of them in place of the framework's.
void RegisterGameItemTransitions();

// A HUD button's flight: the item goes at once, its icon waits where it
// was and then flies to the button, turning once.
class WyrItemTransitionGoButton : public hom::HOMItemTransitionGenSprite {
public:
    static constexpr float kHoldSeconds = 0.9f;
    static constexpr float kFlightSeconds = 0.33f;

    using HOMItemTransitionGenSprite::HOMItemTransitionGenSprite;
    void OnStart() override;
    int32_t GetSpinCount() override { return 1; }
    float GetPopScale() override { return 0.0f; }
    // The flight goes to the HUD, drawn over the room's view; the buttons
    // sit at the screen's edge, where the icon may go partly off it.
    bool UsesRoomView() override { return false; }
    bool KeepOnScreen() override { return false; }

protected:
    // The button's centre; false when the HUD has no such button.
    virtual bool FindButton(math::Vec2& centre) = 0;
    // Where the icon goes without the button.
    virtual math::Vec2 FallbackTarget() = 0;
};

// "go_map": to the map button, else (0.95, 0.95).
class WyrItemTransitionGoMap : public WyrItemTransitionGoButton {
public:
    using WyrItemTransitionGoButton::WyrItemTransitionGoButton;

protected:
    bool FindButton(math::Vec2& centre) override;
    math::Vec2 FallbackTarget() override { return {0.95f, 0.95f}; }
};

// "go_locket": to the locket button, else (0.5, 0.95).
class WyrItemTransitionGoLocket : public WyrItemTransitionGoButton {
public:
    using WyrItemTransitionGoButton::WyrItemTransitionGoButton;

protected:
    bool FindButton(math::Vec2& centre) override;
    math::Vec2 FallbackTarget() override { return {0.5f, 0.95f}; }
};

// "go_to_journal" (hides the item) and "add_to_journal" (leaves it): the
// icon flies to the journal button, else (0.5, 0.9), with "vfx_add_journal"
// along its way.
class WyrItemTransitionGoToJournal : public hom::HOMItemTransitionGenSprite {
public:
    static constexpr const char* kEffect = "vfx_add_journal";

    WyrItemTransitionGoToJournal(hom::HOMItem* item, hom::HOMRoom* room, bool hides);
    WyrItemTransitionGoToJournal(const hom::ItemInfo* info, hom::HOMRoom* room, bool hides);
    ~WyrItemTransitionGoToJournal() override;

    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    void OnStart() override;
    void OnComplete() override;
    int32_t GetSpinCount() override { return 1; }
    float GetPopScale() override { return 0.0f; }
    bool UsesRoomView() override { return false; }
    bool KeepOnScreen() override { return false; }

    bool hides = false;
    // Owned; null when the effect table lacks it.
    hom::HOMEffect* effect = nullptr;
};

// "found_item_ui": the framework's flight to the list entry, arcing up on
// the right half of the screen and down on the left, turning once.
class WyrItemTransitionFoundToUI : public hom::HOMItemTransitionFoundToUI {
public:
    static constexpr float kArc = 0.1f;

    using HOMItemTransitionFoundToUI::HOMItemTransitionFoundToUI;
    float GetArcHeight() override;
    int32_t GetSpinCount() override { return 1; }
};

// "found_gem": as "found_item_ui" with the arc always up; the gem shatters
// on the entry where it lands.
class WyrItemTransitionFoundGem : public WyrItemTransitionFoundToUI {
public:
    using WyrItemTransitionFoundToUI::WyrItemTransitionFoundToUI;
    float GetArcHeight() override { return kArc; }
    void OnComplete() override;
};

// "found_edgefx": the framework's edge sparkle flying to the list, turning
// twice; the sparks trace the outline once, in order, where the item was.
// A find in a room without a hidden-object list stays where it was.
class WyrItemTransitionFoundEdgeFX : public hom::HOMItemTransitionFoundEdgeFXUI {
public:
    using HOMItemTransitionFoundEdgeFXUI::HOMItemTransitionFoundEdgeFXUI;
    void OnStart() override;
    bool GetUITarget(math::Vec2& target, float& flight) override;
    void EmitEdgeParticles(float dt) override;
    int32_t GetSpinCount() override { return 2; }
    float GetFlightTime() override { return 0.25f; }

    float rate = 0.0f;
    float accumulator = 0.0f;
    size_t nextPoint = 0;
};

// "collectible": the item's picture flies to the middle of the screen,
// bursts into pieces and sparks, becomes the collectible icon and rises off
// the top; then the parameter text runs as an action.
class WyrItemTransitionCollectible : public hom::HOMItemTransition {
public:
    static constexpr float kSeconds = 1.5f;
    static constexpr const char* kBurstFile = "effects/collectibles_burst.p2d";
    static constexpr const char* kShatterFile = "effects/collectibles_shatter.p2d";
    static constexpr const char* kIcon = "collectible_icon";

    WyrItemTransitionCollectible(hom::HOMItem* item, hom::HOMRoom* room);
    ~WyrItemTransitionCollectible() override;

    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    void OnStart() override;
    void OnComplete() override;

    // The phase (1 to 3) and the progress t within it for a progress of
    // the whole; the drawn scale and angle in degrees at that point.
    static int32_t PhaseAt(float progress, float& t);
    static void Pose(int32_t phase, float t, float& scale, float& angle);

    ui::UISprite sprite;
    part2d::Part2DSystem* burst = nullptr; // from the cache
    std::unique_ptr<vfx::VFXShatterFXBase> shatter;
    math::Vec2 from{0.0f, 0.0f};
    math::Vec2 to{0.0f, 0.0f};
    int32_t phase = 0;

private:
    void EnterPhase(int32_t next);
};

// "go_inv" and "default": the item's picture fades out as its inventory
// icon fades in, outlined by sparks; the icon flies to its slot turning
// twice and cross-fades into the slot's icon. An item the bar already
// holds in full is not added again; it flies to its slot.
class WyrItemTransitionGoInv : public hom::HOMItemTransition {
public:
    static constexpr float kHoldSeconds = 0.9f;
    static constexpr float kFlightSeconds = 0.33f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr const char* kSparksFile = "effects/fx_goinv1.p2d";
    static constexpr const char* kTrailFile = "effects/fx_goinv2.p2d";

    WyrItemTransitionGoInv(hom::HOMItem* item, hom::HOMRoom* room);
    WyrItemTransitionGoInv(const hom::ItemInfo* info, hom::HOMRoom* room);
    ~WyrItemTransitionGoInv() override;

    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float scale) override;
    void OnStart() override;
    void OnComplete() override;
    bool TargetsInventory() override { return true; }
    std::string GetSpriteName() override { return icon.name; }

    // A small icon is shown larger: diagonal d below 0.33 is scaled to
    // 0.33, at most twice.
    static float IconScaleFor(const math::Vec2& size);
    // The pointer brought into the middle of the screen: a coordinate
    // outside 0.25..0.75 becomes 0.5.
    static math::Vec2 PointerStart(const math::Vec2& pointer);

    ui::UISprite picture; // the item's own image
    ui::UISprite icon;    // the flying icon
    ui::UISprite slotIcon;
    part2d::Part2DSystem* sparks = nullptr; // from the cache
    part2d::Part2DSystem* trail = nullptr;
    math::Counter hold;
    math::Counter flight;
    std::string entryName;
    hom::InventoryEntry* entry = nullptr;
    float iconScale = 1.0f;
    float endScale = 1.0f;
    std::vector<math::Vec2> outline;
    math::Vec2 halfSize{0.0f, 0.0f};
    size_t nextPoint = 0;
};
