/*
 * Keeps the button and list images in two of the widget's state sprites and gives each option a
 * UIText of its own, held outside the widget tree. Render places the options below the field and
 * records where, and OnRelease matches a release against those recorded places, so hits follow
 * what was last drawn. Toggle registers the drop-down with the WidgetHost when it opens; Choose
 * and the destructor clear that registration if it is still this one's.
 */
#include "engine/ui/lists/ui_dropdown.h"

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/widget_host.h"
#include "engine/util/string_format.h"
#include "engine/util/utf.h"
#include "platform/luaplus/lua_value.h"

namespace ui {

namespace {

constexpr int32_t kDropDownKind = 5;
// Options are drawn this far (a fraction of the field's width) from its left edge.
constexpr float kOptionIndent = 0.05f;

bool Inside(const math::Vec2& point, const math::Vec2& at, const math::Vec2& extent)
{
    // All four edges count as inside, so a point on the border between two options matches both,
    // and the loop in OnRelease takes the upper one.
    return point.x >= at.x && point.x <= at.x + extent.x && point.y >= at.y && point.y <= at.y + extent.y;
}

} // namespace

UIDropDown::UIDropDown(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    kind = kDropDownKind;
}

UIDropDown::~UIDropDown()
{
    // The host holds a plain pointer to the open drop-down, which would dangle after this. Another
    // widget's registration is left alone.
    WidgetHost& host = WidgetHost::Current();
    if (host.Popup() == this)
        host.SetPopup(nullptr);
}

bool UIDropDown::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    PlaceButton();
    return true;
}

bool UIDropDown::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    const luaplus::Value list = script::GetField(table, "Options");
    if (list.IsTable()) {
        // Lua arrays start at 1 and the first nil ends the list, so options after a gap are not
        // read. Entries that are not strings are skipped.
        for (int32_t i = 1; !list.Entry(i).IsNil(); ++i)
            if (list.Entry(i).IsString())
                AddOption(list.Entry(i).ToString());
    }
    coversCompletely = script::GetBool(table, "CoversCompletely", false);
    // Must be read before the images: LoadImage and PlaceButton both depend on it.
    linkedSize = script::GetBool(table, "LinkedSize", true);
    const std::string button = script::GetString(table, "DropButton", "");
    if (!button.empty())
        LoadImage(kButtonSprite, button);
    // Without a button image, the whole field is the button.
    PlaceButton();
    const std::string background = script::GetString(table, "DropBG", "");
    if (!background.empty())
        LoadImage(kListSprite, background);
    return true;
}

void UIDropDown::LoadImage(int32_t index, const std::string& imageName)
{
    UISprite& sprite = stateSprites[index];
    if (linkedSize)
        sprite.Create(imageName, uv1, uv2, sprite.additive);
    else
        sprite.Create(imageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), sprite.additive);
    sprite.Tick(0.0f);
}

void UIDropDown::PlaceButton()
{
    const UISprite& button = stateSprites[kButtonSprite];
    if (!button.HasImage()) {
        buttonPos = GetPos();
        buttonSize = GetSize();
        return;
    }
    // A linked button is a square as high as the field. With a field at x 0.1, 0.3 wide and 0.05
    // high, the button is 0.05 by 0.05 at x 0.35, flush with the right end.
    buttonSize = linkedSize ? math::Vec2(GetSize().y, GetSize().y) : button.GetScaledSize(1.0f);
    buttonPos = math::Vec2(GetPos().x + GetSize().x - buttonSize.x, GetPos().y);
}

void UIDropDown::AddOption(const std::string& utf8)
{
    Option option;
    // The text lives on the heap, so growing the options vector moves the pointer and not the
    // UIText.
    option.text = std::make_unique<UIText>();
    UIText& element = *option.text;
    element.SetFont(text.GetFontName());
    element.owner = this;
    element.hAlign = UIText::kHLeft;
    element.SetEditable(false);
    element.colour = text.colour;
    element.SetText(util::Utf8ToWide(utf8));
    options.push_back(std::move(option));
    if (selected < 0) {
        selected = 0;
        SetTextW(options.front().text->sourceText);
    }
}

std::u16string UIDropDown::GetOptionText(int32_t index) const
{
    if (index < 0 || index >= OptionCount())
        return u"";
    return options[static_cast<size_t>(index)].text->sourceText;
}

void UIDropDown::SetText(const std::string& utf8)
{
    if (!coversCompletely)
        UIWidget::SetText(utf8);
}

void UIDropDown::SetTextW(const std::u16string& value)
{
    if (!coversCompletely)
        UIWidget::SetTextW(value);
}

void UIDropDown::SetLocalPos(const math::Vec2& localPos)
{
    const UIWidget* parent = GetParent();
    // Worked out before the base call, while GetPos still gives the old place. With the parent at
    // x 0.1, the field at 0.2 and a new local x of 0.3, the button moves by 0.2.
    const math::Vec2 moved = (parent ? parent->GetPos() + localPos : localPos) - GetPos();
    buttonPos += moved;
    UIWidget::SetLocalPos(localPos);
}

bool UIDropDown::HasBackground() const
{
    return HasStateImage(kListSprite);
}

bool UIDropDown::ContainsPoint(const math::Vec2& point)
{
    if (!open)
        return UIWidget::ContainsPoint(point);
    const math::Vec2& extent = GetSize();
    // One field height for the field plus one per option: three options on a field 0.05 high make
    // an area 0.2 high.
    return Inside(point, GetPos(), math::Vec2(extent.x, extent.y * static_cast<float>(options.size() + 1)));
}

bool UIDropDown::Tick(float dt)
{
    stateSprites[kButtonSprite].Tick(dt);
    stateSprites[kListSprite].Tick(dt);
    return UIWidget::Tick(dt);
}

bool UIDropDown::Render(bool force)
{
    if (!UIWidget::Render(force))
        return false;
    if (HasStateImage(kButtonSprite))
        DrawStateSprite(stateSprites[kButtonSprite], color, buttonPos, buttonSize);
    if (!open || options.empty())
        return true;
    const math::Vec2& at = GetPos();
    const math::Vec2& extent = GetSize();
    const auto count = static_cast<float>(options.size());
    if (HasStateImage(kListSprite))
        DrawStateSprite(stateSprites[kListSprite], color, math::Vec2(at.x, at.y + extent.y),
                        math::Vec2(extent.x, extent.y * count));
    for (size_t i = 0; i < options.size(); ++i) {
        Option& option = options[i];
        // The first option lies one field height below the field's top. For a field at (0.1, 0.2)
        // sized 0.4 by 0.05, option 1 is drawn at (0.12, 0.3). OnRelease relies on this stored
        // position.
        option.drawnAt = math::Vec2(at.x + kOptionIndent * extent.x, at.y + extent.y * static_cast<float>(i + 1));
        option.text->SetRect(option.drawnAt, extent);
        option.text->Render(math::Vec2(), 1.0f);
    }
    return true;
}

bool UIDropDown::OnRelease(const math::Vec2& pos, int32_t button)
{
    if (!IsActive() || !IsVisible() || !ContainsPoint(pos))
        return false;
    if (open) {
        for (size_t i = 0; i < options.size(); ++i) {
            if (Inside(pos, options[i].drawnAt, GetSize())) {
                // Closed before Choose, so that callbacks of the selected event already see a
                // closed list.
                open = false;
                Choose(static_cast<int32_t>(i));
                return true;
            }
        }
    }
    if (Inside(pos, buttonPos, buttonSize)) {
        Toggle();
        return true;
    }
    // This makes the field itself toggle the list too, not just the button.
    if (coversCompletely && Inside(pos, GetPos(), math::Vec2(GetSize().x + buttonSize.x, buttonSize.y))) {
        Toggle();
        return true;
    }
    return VisitChildren(false, [&](UIWidget* child) { return child->OnRelease(pos, button); });
}

bool UIDropDown::OnButtonHeld(const math::Vec2& pos, int32_t /*button*/)
{
    return IsActive() && IsVisible() && ContainsPoint(pos);
}

void UIDropDown::Toggle()
{
    if (!open) {
        WidgetHost& host = WidgetHost::Current();
        // The host sends the list its pointer events only while it is registered, and being in
        // front keeps the list from being drawn under other widgets.
        host.SetPopup(this);
        host.BringToFront(this);
    }
    open = !open;
}

void UIDropDown::Choose(int32_t index)
{
    selected = index;
    // Calls the base directly, because this class's own SetTextW drops all text while
    // coversCompletely is set and the field still has to be emptied here.
    if (index >= 0 && index < OptionCount())
        UIWidget::SetTextW(coversCompletely ? u"" : GetOptionText(index));
    WidgetHost& host = WidgetHost::Current();
    if (host.Popup() == this)
        host.SetPopup(nullptr);
    // Fired last, when the choice, the field's text and the popup registration are settled for the
    // callback to read.
    FireEvent(kEventSelected);
}

void UIDropDown::Relocalise()
{
    UIWidget::Relocalise();
    // The base call does not know the options, as they are not child widgets, so they are laid out
    // again here.
    for (Option& option : options)
        option.text->Relayout();
}

void UIDropDown::ApplyFont()
{
    UIWidget::ApplyFont();
    for (Option& option : options) {
        // Options keep their own font name; a changed field font is not passed on to them.
        option.text->SetFont(option.text->GetFontName());
        option.text->Relayout();
    }
}

UIWidget* UIDropDown::Clone()
{
    auto* clone = new UIDropDown(nullptr, NextCloneName());
    CopyState(*clone);
    // Copied before the options are added: with a choice already set, AddOption does not choose
    // the first option and overwrite the field's text.
    clone->selected = selected;
    clone->open = open;
    clone->buttonPos = buttonPos;
    clone->buttonSize = buttonSize;
    for (const Option& option : options)
        clone->AddOption(util::WideToUtf8(option.text->displayText));
    return clone;
}

bool UIDropDown::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // An image that could not be loaded keeps its name.
    if (!stateSprites[kButtonSprite].name.empty())
        writer.WriteString("DropButton", stateSprites[kButtonSprite].name);
    if (!stateSprites[kListSprite].name.empty())
        writer.WriteString("DropBG", stateSprites[kListSprite].name);
    writer.WriteInt("CoversCompletely", coversCompletely ? 1 : 0);
    writer.WriteInt("LinkedSize", linkedSize ? 1 : 0);
    writer.BeginTable("Options");
    // Each option becomes a quoted line such as "Low", with a trailing comma, which Lua also
    // accepts after the last entry. Load reads them back as entries 1, 2 and so on.
    for (const Option& option : options)
        writer.WriteLine(util::Format("\"%s\",", script::WriteLua::Escape(util::WideToUtf8(option.text->displayText)).c_str()));
    writer.EndTable(true);
    return true;
}

} // namespace ui
