/*
 * Runs the common widget behaviour first, then hands the tick or the drawing to an optional plain
 * function pointer, whose answer becomes the widget's own.
 */
#include "engine/ui/widgets/ui_flex_effect.h"

#include "engine/ui/widget_host.h"

namespace ui {

UIFlexEffect::UIFlexEffect(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    kind = kKind;
}

bool UIFlexEffect::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UIFlexEffect::Load(const luaplus::Value& table)
{
    UIWidget::Load(table);
    return true;
}

bool UIFlexEffect::Tick(float dt)
{
    UIWidget::Tick(dt);
    return tickHook ? tickHook(dt) : true;
}

bool UIFlexEffect::Render(bool force)
{
    UIWidget::Render(force);
    // The base's answer is dropped above, so the hidden and dragged cases are tested here before
    // the hook may draw; force skips both tests.
    if (!force && (!IsVisible() || WidgetHost::Current().DraggedWidget() == this))
        return false;
    return renderHook ? renderHook(force) : true;
}

UIWidget* UIFlexEffect::Clone()
{
    auto* clone = new UIFlexEffect(nullptr, NextCloneName());
    CopyState(*clone);
    clone->tickHook = tickHook;
    clone->renderHook = renderHook;
    return clone;
}

} // namespace ui
