#pragma once
// An endlessly scrolling, tiled picture filling an item's rectangle (kind
// "scroll"): drifting clouds, flowing water, a moving belt. Its layer is set
// up from one row of the scroll table (the item's parameter names it),
// waits until started (START_SCROLL), then moves its tiles at the row's
// speed, runs the row's timed room actions as their times pass and, when
// the row gives a duration, stops once it has elapsed and runs its end
// actions. STOP_SCROLL ends it early, RESET_SCROLL rewinds it. A tile of no
// size neither moves nor draws. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "hom/items/hom_item.h"

namespace hom {

struct ScrollInfo;

class ScrollLayer {
public:
    explicit ScrollLayer(ItemRoom* room) : room_(room) {}
    virtual ~ScrollLayer() = default;
    ScrollLayer(const ScrollLayer&) = delete;
    ScrollLayer& operator=(const ScrollLayer&) = delete;

    // The tiles over the area, shifted by the scroll offset and cut to the
    // area, at the view's offset and scale.
    virtual void Render(const math::Vec2& position, const math::Vec2& offset, float scale);
    virtual void RenderHighlight(const math::Vec2&, const math::Vec2&, float) {}
    virtual bool HitTest(const math::Vec2&) { return false; }
    // Only while running.
    virtual void Tick(float dt);

    // The row of the name and its picture, rewound; false (reported) when
    // the table has no such row or its picture cannot be had. The running
    // flag stays as it was.
    bool Setup(const std::string& name);
    // The area the tiles fill; the scroll offset moves with its origin.
    void SetArea(const math::Vec2& origin, const math::Vec2& extent, float itemScale);
    void Start() { running_ = true; }
    // The timer, the timed actions and the offset back to their start.
    void Reset();
    // Stops and runs the end actions.
    void End();

    bool IsRunning() const { return running_; }
    const math::Vec2& Offset() const { return offset_; }
    const math::Vec2& Origin() const { return origin_; }
    const ScrollInfo* Record() const { return record_; }

private:
    struct TimedActions {
        float time = 0.0f;
        std::string actions;
        bool fired = false;
    };

    // The picture's own size; each side must be above 0 to wrap or draw.
    math::Vec2 TileSize() const;
    void RunActions(const std::string& listName);

    const ScrollInfo* record_ = nullptr;
    ItemRoom* room_;
    ui::UISprite tile_;
    math::Counter timer_;
    math::Vec2 offset_{0.0f, 0.0f};
    math::Vec2 origin_{0.0f, 0.0f};
    math::Vec2 area_{1.0f, 1.0f};
    float itemScale_ = 1.0f;
    bool running_ = false;
    std::vector<TimedActions> events_;
};

class HOMItemScroll : public HOMItem {
public:
    using HOMItem::HOMItem;

    // The layer named by the parameter, filling the item's rectangle; none
    // without a parameter or while the room test loads rooms without assets.
    void Init(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t w, int32_t h,
              int32_t layer, const std::string& param) override;
    // The layer's tick only.
    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    void RenderHighlight(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    bool HitTest(const math::Vec2& point) override;
    // Sets the layer up from the row of the name; a failed set-up leaves
    // the item without one.
    void SetImage(const std::string& name) override;
    std::string GetKindName() const override { return "scroll"; }
    void* GetKindData() override { return scroll.get(); }

    std::unique_ptr<ScrollLayer> scroll;
};

} // namespace hom
