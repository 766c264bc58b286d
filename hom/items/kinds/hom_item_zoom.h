#pragma once
// A magnifying lens standing in a room (kind "zoom"): it shows the part of
// the room around its centre enlarged by the scale of its row of the zoom
// table, optionally bent by a lens distortion and framed by a picture, and
// it decides which room items are seen only through the lens (the row's
// HiddenItems) and which only outside it (HideItems). Before the room draws
// itself, it is drawn into the lens effect's source picture with the
// lens-only items shown and the outside-only items and other lenses hidden
// (drawn then, the room's own drawing comes last, and the items' hit tests,
// which go by where they were last drawn, see the room). Without render
// targets there is no lens picture: a lens-only item then shows while the
// pointer is over it. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/signed_redraw.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"

class ImageCache;

namespace vfx {
class VFXZoom;
}

namespace hom {

struct ZoomInfo;

class HOMItemZoom : public HOMItem {
public:
    // The lens hears of its room's load and of items made and destroyed.
    explicit HOMItemZoom(HOMRoom* room);
    ~HOMItemZoom() override;

    // The row named by the parameter, else the name; the frame picture from
    // the item's image (in the room's folder), else the row's Image.
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    // No base tick: lens-only items are marked, and without render targets
    // shown while the pointer is over them.
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    std::string GetKindName() const override { return "zoom"; }
    void* GetKindData() override { return zoom; }
    bool CountsForRoomBounds() override { return false; }
    bool ChangesRenderState() override { return true; }
    // Draws the room magnified into the lens and redraws the lens picture.
    void CaptureRoom() override;

    // Centres the lens shape on the point of the lens picture.
    void CenterOn(const math::Vec2& point);

    vfx::VFXZoom* zoom = nullptr; // owned; none without a row
    bool capturing = false;
    // The renderer has render targets (asked once).
    bool renderTargets = false;
    ui::UISprite frame;
    const ZoomInfo* entry = nullptr;
    bool markPending = true;
    bool listsResolved = false;
    std::vector<HOMItem*> lensOnly;
    std::vector<HOMItem*> outsideOnly;
    std::vector<HOMItem*> otherLenses;
    // HiddenItems not in the room yet.
    std::vector<std::string> pending;
    bool useNoRender = false;
    // Ticked time the lens's grid has not been moved on by.
    float pendingTime = 0.0f;
    // The signature of the draws that last drew each picture.
    SignedPicture roomSigned;
    SignedPicture lensSigned;

private:
    static void OnRoomLoaded(HOMRoom* loaded, void* self, void* user);
    static void OnItemInitialised(HOMItem* item, void* self, void* user);
    static void OnItemDestroyed(HOMItem* item, void* self, void* user);

    void LoadFrame(const std::string& image);
    void ResolveLists();
    // inside: as the lens shows the room, else as the room shows itself.
    void ApplyView(bool inside);
    void DrawRoomInto(ImageCache& source);
    // Hidden from the room's drawing: by the no-render flag with
    // UseNoRender, else by temporary invisibility.
    void SetShown(HOMItem* item, bool shown);
};

} // namespace hom
