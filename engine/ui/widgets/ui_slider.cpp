/*
 * Turns presses, drags, held buttons, releases and wheel steps into a value from 0 to 1 and draws
 * the knob at the matching place on the axis. OnPress sets dragging and takes the mouse capture
 * without changing the value; OnDrop, OnButtonHeld and OnRelease then convert points through
 * SetFromInput, and OnRelease clears the flag and gives the capture back. ContainsPoint and
 * PostRender both use knobSize, so a change to how the knob is placed must be made in both. The
 * two kinds at the end supply the axis through IsVertical and share the rest.
 */
#include "engine/ui/widgets/ui_slider.h"

#include <algorithm>
#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/layout_numbers.h"
#include "engine/ui/widget_host.h"

namespace ui {

namespace {

constexpr int32_t kSliderKind = 3;
constexpr int32_t kVerSliderKind = 4;

} // namespace

UISliderBase::UISliderBase(UIWidget* parent, const std::string& name) : UIWidget(parent, name) {}

bool UISliderBase::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UISliderBase::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    LoadKnobImage(script::GetString(table, "SliderIcon", ""));
    followWhileDown = script::GetBool(table, "FollowWhileDown", true);
    useMouseWheel = script::GetBool(table, "UseMouseWheel", true);
    wheelSpeed = ReadFiniteFloat(table, "MouseWheelSpeed", kDefaultWheelSpeed);
    inputEnabled = script::GetBool(table, "EnableInput", true);
    SetValue(ReadFiniteFloat(table, "SliderValue", 0.0f));
    hideDisabled = script::GetBool(table, "HideDisabled", false);
    // LoadKnobImage returns early when SliderIcon is empty, so the size is taken here from
    // whatever image the knob sprite already holds.
    if (stateSprites[kKnobSprite].HasImage())
        knobSize = stateSprites[kKnobSprite].GetScaledSize(1.0f);
    return true;
}

void UISliderBase::LoadKnobImage(const std::string& imageName)
{
    if (imageName.empty())
        return;
    UISprite& knob = stateSprites[kKnobSprite];
    // The sprite's own additive flag is passed back in so that a new image keeps it. If the image
    // fails to load, knobSize keeps its former value.
    knob.Create(imageName, uv1, uv2, knob.additive);
    if (!knob.HasImage())
        return;
    knob.Tick(0.0f);
    knobSize = knob.GetScaledSize(1.0f);
}

void UISliderBase::SetValue(float newValue)
{
    // The finite test has to come first: std::clamp hands NaN back unchanged, and an infinity
    // would end up at an end of the range instead of 0.
    value = std::isfinite(newValue) ? std::clamp(newValue, 0.0f, 1.0f) : 0.0f;
}

float UISliderBase::AxisLength() const
{
    return IsVertical() ? GetSize().y : GetSize().x;
}

float UISliderBase::ValueAt(const math::Vec2& point) const
{
    const float length = AxisLength();
    // A slider without length has no place to convert, so the value stays as it is and the
    // division below never sees zero.
    if (length <= 0.0f)
        return value;
    const float along = IsVertical() ? point.y - GetPos().y : point.x - GetPos().x;
    // For a horizontal slider at x 100 and 200 wide, a point at x 150 gives 50 / 200 = 0.25, and
    // one at x 340 gives 1.7 before the clamp, hence 1.
    return std::clamp(along / length, 0.0f, 1.0f);
}

void UISliderBase::SetFromInput(const math::Vec2& point)
{
    value = ValueAt(point);
    // Fired even when the point gives the value already held; handlers must not take the event as
    // proof of a change.
    FireEvent(kEventSliderChange);
}

bool UISliderBase::ContainsPoint(const math::Vec2& point)
{
    if (UIWidget::ContainsPoint(point))
        return true;
    // With a mask the base's answer is final and the knob's overhang does not count.
    if (useMask)
        return false;
    // Only the axis is lengthened. A horizontal slider at x 100, 200 wide with a knob 20 wide,
    // accepts x from 90 to 310, edges included, while its y range stays the widget's own.
    math::Vec2 low = GetPos();
    math::Vec2 extent = GetSize();
    if (IsVertical()) {
        low.y -= knobSize.y * 0.5f;
        extent.y += knobSize.y;
    } else {
        low.x -= knobSize.x * 0.5f;
        extent.x += knobSize.x;
    }
    math::Vec2 high = low + extent;
    if (renderToTexture) {
        // cacheMin and cacheMax act as fractions of the lengthened rectangle. Both corners are
        // measured from the old low corner, which is saved first because low is overwritten.
        const math::Vec2 from = low;
        low = from + math::Vec2(extent.x * cacheMin.x, extent.y * cacheMin.y);
        high = from + math::Vec2(extent.x * cacheMax.x, extent.y * cacheMax.y);
    }
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

bool UISliderBase::Tick(float dt)
{
    stateSprites[kKnobSprite].Tick(dt);
    const bool ticked = UIWidget::Tick(dt);
    if (inputEnabled && followWhileDown && dragging) {
        const math::Vec2 pointer = WidgetHost::Current().PointerPos();
        // Only a pointer outside the slider is handled here, by passing its present position to
        // OnButtonHeld as a held left button.
        if (!ContainsPoint(pointer))
            OnButtonHeld(pointer, kLeftButton);
    }
    return ticked;
}

bool UISliderBase::OnPress(const math::Vec2& pos, int32_t button)
{
    if (!IsActive() || !IsVisible())
        return false;
    // Children come first: a press that one of them takes starts no drag.
    if (VisitChildren(true, [&](UIWidget* child) { return child->OnPress(pos, button); }))
        return true;
    if (!ContainsPoint(pos))
        return false;
    if (inputEnabled && AxisLength() > 0.0f) {
        dragging = true;
        WidgetHost::Current().SetCapture(this);
        return true;
    }
    return blockAll;
}

bool UISliderBase::OnDrop(const math::Vec2& startPos, const math::Vec2& pos, UIWidget* /*dragged*/)
{
    if (!IsActive() || !IsVisible())
        return false;
    // Without followWhileDown the test is made on startPos, while the value is taken from pos.
    if (dragging && inputEnabled && (followWhileDown || ContainsPoint(startPos)))
        SetFromInput(pos);
    if (VisitChildren(true, [&](UIWidget* child) { return child->OnDragMove(startPos, pos); }))
        return true;
    // A running drag counts as handled even when the value was not moved.
    return blockAll || (dragging && inputEnabled);
}

bool UISliderBase::OnButtonHeld(const math::Vec2& pos, int32_t button)
{
    if (!IsActive() || !IsVisible())
        return false;
    if (inputEnabled && dragging && (followWhileDown || ContainsPoint(pos))) {
        SetFromInput(pos);
        // Unless blockAll is set, the children get the held button as well, after the value has
        // moved.
        if (blockAll)
            return true;
    }
    return VisitChildren(true, [&](UIWidget* child) { return child->OnButtonHeld(pos, button); });
}

bool UISliderBase::OnRelease(const math::Vec2& pos, int32_t button)
{
    // Done ahead of the early return, so a slider hidden or deactivated during a drag still gives
    // up the capture.
    WidgetHost::Current().ReleaseCapture(this);
    if (!IsActive() || !IsVisible())
        return false;
    // Remembered before the flag is cleared, so handlers of the events below already see the drag
    // as over. A drag whose axis has lost its length is treated as a plain release.
    const bool dragged = dragging && AxisLength() > 0.0f;
    dragging = false;
    if (dragged) {
        // The value settles first and the release event follows, so its handler reads the final
        // value. A click without movement also sets the value here. The children do not see a
        // release that ends a drag.
        SetFromInput(pos);
    } else {
        if (VisitChildren(true, [&](UIWidget* child) { return child->OnRelease(pos, button); }))
            return true;
        if (!ContainsPoint(pos))
            return false;
    }
    const bool handled = FireEvent(button == kLeftButton ? kEventLmbRelease : kEventRmbRelease);
    return dragged || handled || (blockAll && ContainsPoint(pos));
}

bool UISliderBase::OnWheel(int32_t delta, const math::Vec2& pos)
{
    if (!IsActive() || !IsVisible() || !ContainsPoint(pos))
        return false;
    if (inputEnabled && useMouseWheel) {
        const UIWidget* held = WidgetHost::Current().DraggedWidget();
        // While another widget is being dragged, the wheel leaves this slider alone.
        if (held && held != this)
            return false;
        // The clamp in SetValue stops the wheel at the ends: 0.98 plus one step of 0.05 is 1.03
        // and becomes 1. The event fires there too.
        SetValue(value + wheelSpeed * static_cast<float>(delta));
        FireEvent(kEventSliderChange);
    }
    return UIWidget::OnWheel(delta, pos);
}

void UISliderBase::PostRender()
{
    if (!IsActive() && hideDisabled)
        return;
    UISprite& knob = stateSprites[kKnobSprite];
    if (!knob.HasImage())
        return;
    const math::Vec2& at = GetPos();
    const math::Vec2& extent = GetSize();
    // The corner is set so that the knob's centre lies at the value. At x 100, 200 wide, with
    // value 0.25 and a knob 20 wide, it is 100 + 50 - 10 = 140, putting the centre at 150. Across
    // the axis the knob is centred on the widget.
    const math::Vec2 corner = IsVertical() ? math::Vec2(at.x + (extent.x - knobSize.x) * 0.5f,
                                                        at.y + value * extent.y - knobSize.y * 0.5f)
                                           : math::Vec2(at.x + value * extent.x - knobSize.x * 0.5f,
                                                        at.y + (extent.y - knobSize.y) * 0.5f);
    DrawStateSprite(knob, color, corner, knobSize);
}

bool UISliderBase::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    writer.WriteFloat("SliderValue", value);
    writer.WriteVec2("SliderSize", knobSize);
    writer.WriteFloat("MouseWheelSpeed", wheelSpeed);
    writer.WriteInt("UseMouseWheel", useMouseWheel ? 1 : 0);
    // This key and the conditional ones below are written only when they differ from the default
    // that Load uses for them.
    if (!inputEnabled)
        writer.WriteInt("EnableInput", 0);
    // A knob image that could not be loaded keeps its name.
    const UISprite& knob = stateSprites[kKnobSprite];
    if (!knob.name.empty())
        writer.WriteString("SliderIcon", knob.name);
    if (hideDisabled)
        writer.WriteInt("HideDisabled", 1);
    if (!followWhileDown)
        writer.WriteInt("FollowWhileDown", 0);
    return true;
}

void UISliderBase::CopySliderState(UISliderBase& target) const
{
    // The base state goes first, then the slider's own. dragging is not copied, so a clone made
    // during a drag does not start in one.
    CopyState(target);
    target.value = value;
    target.knobSize = knobSize;
    target.inputEnabled = inputEnabled;
    target.hideDisabled = hideDisabled;
}

UISlider::UISlider(UIWidget* parent, const std::string& name) : UISliderBase(parent, name)
{
    kind = kSliderKind;
}

UIWidget* UISlider::Clone()
{
    auto* clone = new UISlider(nullptr, NextCloneName());
    CopySliderState(*clone);
    return clone;
}

UIVerSlider::UIVerSlider(UIWidget* parent, const std::string& name) : UISliderBase(parent, name)
{
    kind = kVerSliderKind;
}

UIWidget* UIVerSlider::Clone()
{
    auto* clone = new UIVerSlider(nullptr, NextCloneName());
    CopySliderState(*clone);
    return clone;
}

} // namespace ui
