/*
 * Keeps one boolean and draws the image that matches it. Both kinds of release run through Toggle,
 * which offers the event to the children first and only then flips the flag, plays the sound and
 * fires the event. Loading, ticking, cloning and writing go through the base widget first, then
 * add the flag and the two images. Those images sit in the base's state sprite array.
 */
#include "engine/ui/widgets/ui_check_box.h"

#include "engine/audio/bass_audio.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/widget_host.h"

namespace ui {

namespace {

// The toggle's sound, whatever the widget's own click sound is.
const char* const kToggleSound = "button_press";

} // namespace

UICheckBox::UICheckBox(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    // Searches by kind rely on this number: FindCheckBox casts whatever carries it to UICheckBox.
    kind = kKind;
}

bool UICheckBox::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UICheckBox::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    checked = script::GetBool(table, "IsChecked", false);
    // Each over the whole of its image.
    const struct {
        int32_t index;
        const char* key;
    } images[] = {{kSpriteChecked, "CheckedImg"}, {kSpriteUnchecked, "UncheckedImg"}};
    for (const auto& image : images) {
        UISprite& sprite = stateSprites[image.index];
        // The sprite's current additive flag is handed back in, so replacing the image does not
        // alter it.
        sprite.Create(script::GetString(table, image.key, ""), math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f),
                      sprite.additive);
    }
    return true;
}

bool UICheckBox::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    writer.WriteInt("IsChecked", checked ? 1 : 0);
    writer.WriteString("UncheckedImg", stateSprites[kSpriteUnchecked].name);
    writer.WriteString("CheckedImg", stateSprites[kSpriteChecked].name);
    return true;
}

UIWidget* UICheckBox::Clone()
{
    auto* clone = new UICheckBox(nullptr, NextCloneName());
    CopyState(*clone);
    // CopyState is the base's work; the flag belongs to this class and has to be carried over by
    // hand.
    clone->checked = checked;
    return clone;
}

bool UICheckBox::Tick(float dt)
{
    // Both images advance even when the base answers false, so neither animation depends on which
    // one is on display.
    const bool shown = UIWidget::Tick(dt);
    stateSprites[kSpriteChecked].Tick(dt);
    stateSprites[kSpriteUnchecked].Tick(dt);
    return shown;
}

bool UICheckBox::Render(bool force)
{
    WidgetHost& host = WidgetHost::Current();
    // A forced draw ignores both tests; force is also passed on, so the children are drawn under
    // the same rule.
    if (!force && (!IsVisible() || host.DraggedWidget() == this))
        return false;
    host.CountDrawnWidget();
    int32_t index = checked ? kSpriteChecked : kSpriteUnchecked;
    // An inactive, checked box draws sprite 9 if that has an image, otherwise sprite 7 as usual.
    if (!IsActive() && HasStateImage(kSpriteDisabled))
        index = kSpriteDisabled;
    if (HasStateImage(index))
        DrawStateSprite(stateSprites[index], color, GetPos());
    VisitChildren(false, [&](UIWidget* child) {
        child->SetRenderTransform(renderOffset, renderScale);
        child->Render(force);
        return false;
    });
    return true;
}

template <typename ChildCall> bool UICheckBox::Toggle(const math::Vec2& pos, const ChildCall& childCall)
{
    if (!IsActive() || !IsVisible())
        return false;
    // Children are asked before the point is tested, so one that reaches outside the box's own
    // area still gets the release. An inactive or hidden box has already returned and asks none.
    if (VisitChildren(false, childCall))
        return true;
    if (!ContainsPoint(pos))
        return false;
    checked = !checked;
    if (playSoundEvent && !disableClickSound)
        audio::BassAudio::Get().PlaySound(kToggleSound, 1.0f);
    FireEvent(kEventLmbRelease);
    return true;
}

bool UICheckBox::OnRelease(const math::Vec2& pos, int32_t button)
{
    return Toggle(pos, [&](UIWidget* child) { return child->OnRelease(pos, button); });
}

bool UICheckBox::OnPointerRelease(const math::Vec2& pos, int32_t pointer)
{
    return Toggle(pos, [&](UIWidget* child) { return child->OnPointerRelease(pos, pointer); });
}

UICheckBox* UIWidget::FindCheckBox(const std::string& childName)
{
    // The cast is unchecked and holds because the search is limited to this kind; a null result
    // stays null.
    return static_cast<UICheckBox*>(FindChildOfKind(childName, UICheckBox::kKind));
}

} // namespace ui
