/*
 * Lets the edge generator work on widgets and sprites through small adapters that forward its
 * inside test, origin and size to the object behind them. Each build prepares mask testing first,
 * because Build then asks the adapter which points are inside.
 */
#include "engine/ui/sprites/widget_outline.h"

#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"

namespace ui {

bool UIObjEdgeWidget::Contains(const math::Vec2& point) const
{
    return widget_->ContainsPoint(point);
}

math::Vec2 UIObjEdgeWidget::GetOrigin() const
{
    return widget_->GetPos();
}

math::Vec2 UIObjEdgeWidget::GetSize() const
{
    return widget_->GetSize();
}

bool UIObjEdgeSprite::Contains(const math::Vec2& point) const
{
    // Not centred, to agree with GetOrigin, which gives pos as the corner.
    return sprite_->HitTest(point, false, 0.0f);
}

math::Vec2 UIObjEdgeSprite::GetOrigin() const
{
    return sprite_->pos;
}

math::Vec2 UIObjEdgeSprite::GetSize() const
{
    return sprite_->size;
}

void UIObjectEdge::BuildFromSprite(UISprite& sprite, float granularity, float offset, bool interpolate, int kind)
{
    if (sprite.mask)
        sprite.RefreshMask();
    else
        sprite.CreateMask();
    Build(UIObjEdgeSprite(&sprite), granularity, offset, interpolate, kind);
}

void UIObjectEdge::BuildFromWidget(UIWidget& widget, float granularity, float offset, bool interpolate, int kind)
{
    if (!widget.useMask)
        widget.SetMaskMode();
    Build(UIObjEdgeWidget(&widget), granularity, offset, interpolate, kind);
}

} // namespace ui
