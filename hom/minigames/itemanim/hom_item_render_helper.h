#pragma once
// A room item that draws something else at its layer: an item animation
// placed between the room items below and above it. It ticks and draws
// through callbacks, reports its removal once (when the room's item is
// marked removed, or at the latest when it is destroyed), and is never
// saved.
#include <cstdint>
#include <string>

#include "hom/items/hom_item.h"

namespace hom {

class HOMItemRenderHelper : public HOMItem {
public:
    using TickCallback = void (*)(HOMItemRenderHelper* helper, float dt, void* user);
    using DrawCallback = void (*)(HOMItemRenderHelper* helper, const math::Vec2& offset, float scale, void* user);
    using RemovedCallback = void (*)(HOMItemRenderHelper* helper, void* user);

    explicit HOMItemRenderHelper(HOMRoom* room);
    ~HOMItemRenderHelper() override;

    void SetTickCallback(TickCallback callback, void* user);
    void SetRenderCallback(DrawCallback callback, void* user);
    void SetRemovedCallback(RemovedCallback callback, void* user);
    void ClearCallbacks();

    void Tick(float dt) override;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override;
    std::string GetKindName() const override { return "renderhelper"; }

private:
    void ReportRemoved();

    TickCallback tick_ = nullptr;
    void* tickUser_ = nullptr;
    DrawCallback draw_ = nullptr;
    void* drawUser_ = nullptr;
    RemovedCallback removed_ = nullptr;
    void* removedUser_ = nullptr;
    bool removalReported_ = false;
};

} // namespace hom
