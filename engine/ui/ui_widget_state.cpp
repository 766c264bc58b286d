// The widget's interaction state: visibility and activity, hover and the
// mouse state with its state-image fade, the pointer operations whose
// behaviour is the base's own, the hit test and the state images.
#include <algorithm>

#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_host.h"

namespace ui {

// --- Visibility and activity ------------------------------------------------------

void UIWidget::SetVisible(bool visible)
{
    // Shown under the pointer, the widget's hover events may destroy it.
    EventDispatch scope;
    // The old value must be compared before it is overwritten; a call that changes nothing sends
    // no notices.
    const bool changed = visible != visible_;
    visible_ = visible;
    if (!changed)
        return;
    // Hover is worked out at once on showing, since the pointer may already rest on the widget
    // without moving.
    if (visible)
        UpdateMouseOver(false);
    else
        InvalidateCache(true);
    OnVisibilityChanged(this);
    if (parent_)
        parent_->OnChildVisibility(this);
}

// The argument stays the widget whose visibility changed while the call goes down the tree. Each
// descendant gives up the capture in its own name, so a slider being dragged lets go when a panel
// above it is hidden.
void UIWidget::OnVisibilityChanged(UIWidget* widget)
{
    if (widget && !widget->visible_)
        WidgetHost::Current().ReleaseCapture(this);
    VisitChildren(false, [&](UIWidget* child) {
        child->OnVisibilityChanged(widget);
        return false;
    });
}

void UIWidget::Show()
{
    if (!visible_)
        SetVisible(true);
}

void UIWidget::Hide()
{
    if (visible_)
        SetVisible(false);
}

// Only the hover state is cleared, with its mouse-off event; a pressed state stays as it is.
void UIWidget::SetActive(bool active)
{
    active_ = active;
    if (!active && mouseState_ == kMouseOver)
        SetHoverState(kMouseNone);
}

// One inactive or hidden ancestor is enough for false. IsVisibleInTree walks the same chain but
// ignores activity.
bool UIWidget::IsShown() const
{
    for (const UIWidget* w = this; w; w = w->parent_)
        if (!w->active_ || !w->visible_)
            return false;
    return true;
}

bool UIWidget::IsVisibleInTree() const
{
    for (const UIWidget* w = this; w; w = w->parent_)
        if (!w->visible_)
            return false;
    return true;
}

void UIWidget::SetSelected(bool on)
{
    selected = on;
    UpdateMouseOver(false);
}

// --- Hover and the mouse state --------------------------------------------------

int32_t UIWidget::StateToSpriteIndex(int32_t state) const
{
    // Disabled wins over selected, and selected over the mouse state. While loading is set, the
    // state alone decides, which SetImage and SetMaskMode use to reach a sprite whatever the
    // widget's condition.
    if (!loading) {
        if (!active_)
            return kSpriteDisabled;
        if (selected)
            return kSpriteOver;
    }
    if (state == kMouseOver)
        return kSpriteOver;
    if (state == kMousePressed)
        return kSpriteClick;
    return kSpriteOff;
}

// Changes the state and its fade without firing events. SetHoverState adds the hover events on
// top, while OnMouseMove calls this directly and leaves its result in the entered and left flags.
void UIWidget::SetMouseState(int32_t state)
{
    if (state == mouseState_)
        return;
    const int32_t old = mouseState_;
    prevMouseState_ = old;
    mouseState_ = state;
    const bool oldHasImage = old >= 0 && old < kStateSpriteCount && stateSprites[old].HasImage();
    // Only a change to none or over fades, and only from a state that has an image; a press shows
    // its image at once.
    if ((state == kMouseNone || state == kMouseOver) && stateFadeTime > 0.0f && oldHasImage) {
        // For a duration of 0.4 with 0.3 remaining, turning round leaves 0.1, so a pointer that
        // leaves early does not make the picture jump.
        if (stateFade.IsExpired())
            stateFade.Start(stateFadeTime);
        else // a fade under way turns round from where it stands
            stateFade.remaining = stateFade.duration - stateFade.remaining;
    } else {
        stateFade.remaining = -1.0f;
    }
}

// The event goes out after the state has changed, so a handler sees the new one, and an unchanged
// state fires nothing.
void UIWidget::SetHoverState(int32_t state)
{
    const int32_t old = mouseState_;
    SetMouseState(state);
    if (state == old)
        return;
    if (state == kMouseOver)
        FireEvent(kEventMouseOver);
    else if (state == kMouseNone)
        FireEvent(kEventMouseOff);
}

// Works out hover from the present pointer position, without a move, for this widget and its
// children. The result tells whether the pointer is over a widget in the tree that has blockAll
// set.
bool UIWidget::UpdateMouseOver(bool onlySelected)
{
    if (!visible_ || !active_)
        return false;
    EventDispatch scope; // the hover events may destroy the widget
    const bool inside = ContainsPoint(WidgetHost::Current().PointerPos());
    // With onlySelected, an unselected widget drops to none even under the pointer.
    SetHoverState(inside && (!onlySelected || selected) ? kMouseOver : kMouseNone);
    bool blocked = blockAll && inside;
    VisitChildren(false, [&](UIWidget* child) {
        // The child's call stands first in the expression so that it runs even when blocked is
        // already true; the other order would leave later children with a stale hover state.
        blocked = child->UpdateMouseOver(onlySelected) || blocked;
        return false;
    });
    return blocked;
}

bool UIWidget::OnMouseMove(const math::Vec2& oldPos, const math::Vec2& newPos)
{
    if (!active_ || !visible_)
        return false;
    // Both points are tested before the state changes, because a mask is chosen by the current
    // state.
    const bool wasIn = ContainsPoint(oldPos);
    const bool isIn = ContainsPoint(newPos);
    const int32_t before = mouseState_;
    // A pressed widget stays pressed while the pointer moves inside it, and falls back to none
    // once the pointer leaves.
    const int32_t after = !isIn ? kMouseNone : (before >= kMousePressed ? before : kMouseOver);
    SetMouseState(after);
    hoverTip = isIn;
    entered = left = false;
    // The state is compared as well as the positions. If the widget came under a resting pointer,
    // both points are inside, yet a change from none to over still counts as entering.
    if ((wasIn && !isIn) || (before == kMouseOver && after == kMouseNone))
        left = true;
    else if ((!wasIn && isIn) || (before == kMouseNone && after == kMouseOver))
        entered = true;
    // A child that answers true takes the move and ends the walk.
    if (VisitChildren(true, [&](UIWidget* child) { return child->OnMouseMove(oldPos, newPos); }))
        return true;
    return isIn && blockAll;
}

// --- Pointer operations ------------------------------------------------------------

bool UIWidget::OnDrop(const math::Vec2& startPos, const math::Vec2& pos, UIWidget* dragged)
{
    if (!active_ || !visible_)
        return false;
    if (VisitChildren(true, [&](UIWidget* child) { return child->OnDrop(startPos, pos, dragged); }))
        return true;
    return blockAll;
}

bool UIWidget::OnHover(const math::Vec2& pos)
{
    if (!active_ || !visible_ || !ContainsPoint(pos))
        return false;
    // The children's answers are dropped; the result depends on this widget's own tip and
    // blockAll.
    VisitChildren(false, [&](UIWidget* child) {
        child->OnHover(pos);
        return false;
    });
    if (tip.empty())
        return blockAll;
    hoverTip = true;
    return true;
}

bool UIWidget::OnWheel(int32_t delta, const math::Vec2& pos)
{
    if (!active_ || !visible_ || !ContainsPoint(pos))
        return false;
    VisitChildren(false, [&](UIWidget* child) {
        child->OnWheel(delta, pos);
        return false;
    });
    return blockAll;
}

// The command goes to every child of an active widget, hidden ones included, and is never reported
// as taken.
bool UIWidget::OnCommand(int32_t value)
{
    if (active_) {
        VisitChildren(false, [&](UIWidget* child) {
            child->OnCommand(value);
            return false;
        });
    }
    return false;
}

void UIWidget::ResetInput()
{
    VisitChildren(false, [](UIWidget* child) {
        child->ResetInput();
        return false;
    });
}

// Children are asked before the widget itself, so a hovered button is found rather than the
// clickable panel holding it.
UIWidget* UIWidget::FindHoveredClickable()
{
    if (!visible_)
        return nullptr;
    UIWidget* found = nullptr;
    VisitChildren(true, [&](UIWidget* child) {
        found = child->FindHoveredClickable();
        return found != nullptr;
    });
    if (found)
        return found;
    return mouseState_ > kMouseNone && IsClickable() ? this : nullptr;
}

bool UIWidget::IsClickable() const
{
    return blockAll || codeCallbacks[kEventLmbClick].IsSet() || !scriptEvents[kEventLmbClick].empty() ||
           codeCallbacks[kEventLmbRelease].IsSet() || !scriptEvents[kEventLmbRelease].empty() || text.editable ||
           !cursor.empty();
}

// The edges count as inside. With a position of 0.2, a size of 0.4 and cache limits of 0.25 and
// 0.75, the pointer is taken from 0.3 to 0.5.
bool UIWidget::ContainsPoint(const math::Vec2& point)
{
    // Drawn through its cache, only the visible part takes the pointer.
    const math::Vec2 low = renderToTexture ? pos_ + math::Vec2(size_.x * cacheMin.x, size_.y * cacheMin.y) : pos_;
    const math::Vec2 high =
        renderToTexture ? pos_ + math::Vec2(size_.x * cacheMax.x, size_.y * cacheMax.y) : pos_ + size_;
    const bool inside = point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
    if (!inside || !useMask)
        return inside;
    UISprite* sprite = &stateSprites[StateToSpriteIndex(mouseState_)];
    // A state without its own image or mask borrows the off image's mask, so the clickable shape
    // stays the same while hovered or pressed.
    if (!sprite->HasImage() || !sprite->mask) {
        if (mouseState_ == kMouseNone || !stateSprites[kSpriteOff].mask)
            return true; // no mask to ask: the rectangle stands
        sprite = &stateSprites[kSpriteOff];
    }
    // The mask is laid over the widget's own rectangle.
    sprite->pos = pos_;
    sprite->size = size_;
    return sprite->HitTest(point, false, 0.0f);
}

// --- State images ----------------------------------------------------------------------

bool UIWidget::HasStateImage(int32_t index) const
{
    return index >= 0 && index < kStateSpriteCount && stateSprites[index].HasImage();
}

// The off sprite is returned even when it has no image, so drawing code still has to ask HasImage.
UISprite& UIWidget::CurrentSprite()
{
    UISprite& sprite = stateSprites[StateToSpriteIndex(mouseState_)];
    return sprite.HasImage() ? sprite : stateSprites[kSpriteOff];
}

const std::string& UIWidget::GetSkinElementName() const
{
    static const std::string none;
    return skinElement ? skinElement->name : none;
}

bool UIWidget::HasBackground() const
{
    return skinElement || HasStateImage(StateToSpriteIndex(mouseState_)) || HasStateImage(kSpriteOff);
}

// Setting loading makes the mapping follow the state alone: an over image given to an inactive
// widget lands in the over slot, not the disabled one. The old value is put back because the call
// may come during a load.
void UIWidget::SetImage(int32_t state, const std::string& imageName)
{
    const bool wasLoading = loading;
    loading = true;
    SetStateImageAt(StateToSpriteIndex(state), imageName);
    loading = wasLoading;
}

// The slot keeps its additive setting, gets a mask if masks are in use, and any running fade ends
// so that the old picture is not blended with the new one.
void UIWidget::SetStateImageAt(int32_t index, const std::string& imageName)
{
    if (index < 0 || index >= kStateSpriteCount)
        return;
    UISprite& sprite = stateSprites[index];
    sprite.Create(imageName, uv1, uv2, sprite.additive);
    if (useMask)
        sprite.CreateMask();
    sprite.Tick(0.0f);
    stateFade.remaining = -1.0f;
}

void UIWidget::SetMaskMode()
{
    if (useMask)
        return;
    useMask = true;
    const bool wasLoading = loading;
    loading = true;
    for (int32_t state = kMouseNone; state <= kMousePressed; ++state) {
        UISprite& sprite = stateSprites[StateToSpriteIndex(state)];
        if (sprite.HasImage())
            sprite.CreateMask();
    }
    loading = wasLoading;
    OnMaskModeSet();
}

void UIWidget::SetAdditive(bool on)
{
    for (UISprite& sprite : stateSprites)
        sprite.additive = on;
}

// The first sprite with an image answers for all; a widget without images gives false even after
// SetAdditive(true).
bool UIWidget::IsAdditive() const
{
    for (const UISprite& sprite : stateSprites)
        if (sprite.HasImage())
            return sprite.additive;
    return false;
}

} // namespace ui
