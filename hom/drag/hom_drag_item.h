#pragma once
// The one object that carries an inventory item on the pointer: the player
// picks an item from the bar, its icon follows the pointer, the room or a
// minigame decides what happens to it, and the item is used, dropped, or
// flies back to its slot in a short animation. It also runs the room's hit
// tests for a pointer (rooms/hom_room_hit_test.h), because those tests take
// the carried icon's drawing offset into account. Made by the policy object
// on first use; main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/bones/biped.h"
#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/num/notify_event.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/rooms/hom_room_hit_test.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct InventoryEntry;
struct ItemInfo;

class HOMDragItem {
public:
    // The events, by position.
    enum Event : int32_t {
        kPicked = 0,
        kReturnedPrimary,
        kReturnedSecondary,
        kDroppedPrimary,
        kDroppedSecondary,
        kEventCount
    };

    // One fly-back animation; the kinds draw their own copy of the icon.
    struct RETURN_ITEM {
        virtual ~RETURN_ITEM() = default;
        // position: the top-left corner now.
        virtual void Render(const math::Vec2& position, const math::Vec2& viewOffset, float zoom, float rotation,
                            float scale, uint32_t colour) = 0;

        const ItemInfo* item = nullptr;
        math::Vec2 start{0.0f, 0.0f};
        math::Vec2 target{0.0f, 0.0f};
        math::Vec2 size{0.0f, 0.0f};
        int32_t turns = 0;
        float scaleFrom = 1.0f;
        float scaleTo = 1.0f;
        float alphaFrom = 1.0f;
        float alphaTo = 1.0f;
        math::Counter timer;
    };
    struct RETURN_ITEM_SPRITE : RETURN_ITEM {
        void Render(const math::Vec2& position, const math::Vec2& viewOffset, float zoom, float rotation, float scale,
                    uint32_t colour) override;
        ui::UISprite icon;
    };

    // The one drag item: made by the policy object's CreateDragItem on
    // first use (a plain one without a policy object or its answer), then
    // initialised.
    static HOMDragItem& Get();
    // Frees it; the next Get makes a new one.
    static void Destroy();
    // True once made and not destroyed (Get would not make one).
    static bool Exists();

    HOMDragItem() = default;
    HOMDragItem(const HOMDragItem&) = delete;
    HOMDragItem& operator=(const HOMDragItem&) = delete;

    // --- Virtual operations, in slot order -----------------------------------
    virtual ~HOMDragItem();
    virtual void Init();
    virtual void ClearReturnAnims();
    virtual void Tick(float dt);
    // The game state's scroll offset and zoom.
    virtual void Render(const math::Vec2& viewOffset, float zoom);
    virtual void Start(const ItemInfo* record);
    virtual void Release(bool toInventory, bool primary);
    virtual HOMItem* FindItemAt(const math::Vec2& point, HOMRoom* room, bool click);
    virtual HOMItem* RefineHit(const math::Vec2& point, HOMItem* item);
    virtual const ItemInfo* PickableEntryAt(const math::Vec2& point, InventoryEntry** outEntry);
    // When true the game state draws the carried item even over a popup or
    // cutscene bars.
    virtual bool IgnoresOverlays() { return false; }
    virtual void PositionForMode(math::Vec2& corner, const math::Vec2& point, const math::Vec2& iconSize,
                                 int32_t mode);
    virtual HOMAreaHitTesterDefault* CreateHitTester() { return new HOMAreaHitTesterDefault(this); }
    virtual void TickReturnAnims(float dt);
    virtual void TickReturnAnim(RETURN_ITEM* anim, float dt) { anim->timer.Advance(dt); }
    virtual void RenderReturnAnims(const math::Vec2& viewOffset, float zoom);
    virtual void RenderReturnAnim(RETURN_ITEM* anim, const math::Vec2& viewOffset, float zoom);
    virtual void StartReturn(bool primary);
    // The item's OnInventory sound and its entry's on-cursor mark cleared.
    virtual void OnReturnDone(RETURN_ITEM* anim);
    virtual float GetReturnDuration() { return 0.5f; }
    virtual float GetReturnSpin() { return 360.0f; }
    virtual void OnReturnStarted(RETURN_ITEM* /*anim*/, bool /*primary*/) {}
    virtual void OnStarted() {}

    // --- Queries -----------------------------------------------------------------
    const ItemInfo* GetItem() const { return item; }
    bool IsCarrying() const { return item != nullptr; }
    bool IsReturning(const ItemInfo* record) const;
    bool HasReturnAnims() const { return !returnAnims.empty(); }
    math::Vec2 GetDragOffset() const;
    // The record's (or the carried record's) icon offset in screen fractions.
    math::Vec2 GetIconOffset(const ItemInfo* record) const;
    math::Vec2 GetIconOffset() const { return GetIconOffset(item); }
    // FindItemAt with the drag offset switched as asked for the one test.
    HOMItem* HitTestAt(const math::Vec2& point, HOMRoom* room, bool click, bool applyOffset);
    HOMItem* FindItemInArea(const std::vector<math::Vec2>& points, HOMRoom* room, HOMItem* reference, bool click);

    num::NotifyEvent<ItemInfo>& GetEvent(Event event) { return events[event]; }

    // --- Fields ------------------------------------------------------------------
    const ItemInfo* item = nullptr;
    ui::UISprite sprite;
    bones::Biped biped; // the icon of an item whose icon is a biped animation
    std::unique_ptr<TheoraStream> videoIcon; // the icon of an item whose icon is a video
    math::Vec2 size{0.0f, 0.0f};
    int32_t dragMode = 0;
    float dragDistance = 0.0f;
    bool stickyInMinigame = false;
    bool applyDragOffset = false;
    bool tolerantRetry = true;
    num::NotifyEvent<ItemInfo> events[kEventCount];
    std::vector<std::unique_ptr<RETURN_ITEM>> returnAnims;
    std::unique_ptr<HOMAreaHitTesterDefault> hitTester;

private:
    void Fire(Event event, const ItemInfo* record) { events[event].Notify(const_cast<ItemInfo*>(record)); }
    HOMItem* FindTop(const math::Vec2& point, HOMRoom* room) const;
};

} // namespace hom
