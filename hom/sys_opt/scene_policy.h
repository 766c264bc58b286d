#pragma once
// The policy object's answers about the scene: what a room item does once
// done, its hint priorities, layout, sprites and state pictures, the
// manipulator that turns items, and how rooms and the overlays over them
// draw and preload.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"

namespace hom {

class HOMItem;

class HOMScenePolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMScenePolicy* Get();

    // The item record's done keyword holds: MarkItemDone.
    virtual void OnItemDone(HOMItem* item);
    virtual int32_t GetHintPriorityHigh() { return 3; }
    virtual int32_t GetHintPriorityMedium() { return 2; }
    virtual int32_t GetHintPriorityLow() { return 1; }
    virtual bool HintsItemsWithoutHintID() { return true; }
    virtual bool ShowsHintDebugText() { return false; }
    virtual bool UsesLayoutScaling() { return true; }
    virtual bool UsesLayoutFit() { return true; }
    virtual bool UsesSpriteAnimations() { return true; }
    // A sprite entry named like an item's image replaces the image only when
    // the entry is localized.
    virtual bool PrefersLocalizedSpritesOnly() { return true; }
    virtual bool UsesOnStateImages() { return true; }
    virtual bool RendersItemStatesSeparately() { return false; }
    virtual math::Vec4 GetHighlightColour() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
    virtual bool UsesItemManipulator() { return false; }
    virtual bool RotatesOnClick() { return true; }
    // Null outputs are skipped.
    virtual bool GetRotateIcons(std::string* off, std::string* over, std::string* click);
    virtual bool UsesRoomPrecache() { return false; }
    virtual int32_t GetRenderTargetDepth() { return 32; }
    virtual bool UsesBackgroundBlur() { return true; }
    // A blur opened over a blur fades in from nothing over the one below
    // instead of taking its strength.
    virtual bool UsesOpaqueRoomBlur() { return true; }

protected:
    HOMScenePolicy() = default;
    virtual ~HOMScenePolicy();
};

// The base answer to a done item, for readers that run without a policy
// object: inactive, no hint, sparkle or glow (each change recorded), its
// highlight off.
void MarkItemDone(HOMItem* item);

} // namespace hom
