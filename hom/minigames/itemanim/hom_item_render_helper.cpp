#include "hom/minigames/itemanim/hom_item_render_helper.h"

namespace hom {

HOMItemRenderHelper::HOMItemRenderHelper(HOMRoom* room) : HOMItem(room)
{
    RecordChanges = false;
    RestoreFromSave = false;
}

HOMItemRenderHelper::~HOMItemRenderHelper() { ReportRemoved(); }

void HOMItemRenderHelper::SetTickCallback(TickCallback callback, void* user)
{
    tick_ = callback;
    tickUser_ = user;
}

void HOMItemRenderHelper::SetRenderCallback(DrawCallback callback, void* user)
{
    draw_ = callback;
    drawUser_ = user;
}

void HOMItemRenderHelper::SetRemovedCallback(RemovedCallback callback, void* user)
{
    removed_ = callback;
    removedUser_ = user;
}

void HOMItemRenderHelper::ClearCallbacks()
{
    SetTickCallback(nullptr, nullptr);
    SetRenderCallback(nullptr, nullptr);
    SetRemovedCallback(nullptr, nullptr);
}

void HOMItemRenderHelper::Tick(float dt)
{
    HOMItem::Tick(dt);
    if (!removalReported_ && tick_)
        tick_(this, dt, tickUser_);
    if (Killed)
        ReportRemoved();
}

void HOMItemRenderHelper::RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale)
{
    if (!draw_)
        return;
    const math::Vec2 own = pos;
    pos = topLeft;
    draw_(this, offset, scale, drawUser_);
    pos = own;
}

void HOMItemRenderHelper::ReportRemoved()
{
    if (removalReported_)
        return;
    removalReported_ = true;
    if (removed_)
        removed_(this, removedUser_);
}

} // namespace hom
