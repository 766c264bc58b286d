// The widget in layout files: reading a widget table with its children,
// and writing it back with the keys that differ from their defaults.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/math/colour.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/layout_numbers.h"
#include "engine/ui/ui_enabler.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_host.h"
#include "engine/util/log.h"
#include "engine/util/string_format.h"
#include "engine/util/tokenizer.h"
#include "platform/luaplus/lua_value.h"

namespace ui {

namespace {

// Keys whose names the reader and the writer share.
const char* const kImageKeys[] = {"MouseOff", "MouseOver", "MouseClick"};
// The index of a key is also the index into fontAnims, both in Load and in SaveImages, so the
// order here must follow the meaning of the three slots.
const char* const kFontAnimKeys[] = {"FontAnimOff", "FontAnimOver", "FontAnimClick"};
// The index of a name is the value kept in snapH, and SaveImages uses that value to find the name
// again, so the entries must stay in the order of the snap constants.
const char* const kHSnapNames[] = {"none", "left", "center", "right"};
const char* const kVSnapNames[] = {"none", "top", "center", "bottom"};

// A size below this length counts as none given.
constexpr float kNoSize = 0.00001f;
// Tutorials count their interface levels in ones from 0.
constexpr int32_t kMaxUILevel = 10000;
// Last resort for Load, when the table gives no usable size and there is no MouseOff image to take
// one from.
const math::Vec2 kSizeWithoutImage(0.3f, 0.3f);

// Compares without regard to case, so "Center" gives 2 just as "center" does. The search starts at
// 1 because entry 0, "none", has the same result as a name that is not in the list.
int32_t SnapFromName(const char* const (&names)[4], const std::string& snapName)
{
    for (int32_t i = 1; i < 4; ++i)
        if (strcasecmp(names[i], snapName.c_str()) == 0)
            return i;
    return UIWidget::kSnapNone;
}

// The tags as a layout writes them, by name: the set's own order is
// neither the file's nor the same after the file is read again.
std::string TagList(const num::NamedSet<UIWidget::WIDGET_TAG*>& tags)
{
    // Holds pointers into the set, so it is good only for the length of this call while the set
    // stays unchanged.
    std::vector<const UIWidget::WIDGET_TAG*> sorted;
    for (const auto item : tags)
        sorted.push_back(item.value);
    std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->name < b->name; });
    std::string list;
    for (const UIWidget::WIDGET_TAG* tag : sorted) {
        if (!list.empty())
            list += ",";
        // A tag without a value is written bare and one with a value in brackets, as in
        // "solid,team[red]", which is the form LoadTags takes apart.
        list += tag->value.empty() ? tag->name : tag->name + "[" + tag->value + "]";
    }
    return list;
}

// Counts through the whole run and is not reset for each layout, so two unnamed widgets get
// different numbers.
int32_t NextUnnamedNumber()
{
    static int32_t counter = 0;
    return counter++;
}

} // namespace

// --- Reading ----------------------------------------------------------------------------

bool UIWidget::Load(const luaplus::Value& table)
{
    // The old value is put back at the end instead of a plain false, so a Load that starts while
    // the flag is already set does not clear it early.
    const bool wasLoading = loading;
    loading = true;

    const math::Vec2 filePosition = ReadFiniteVec2(table, "Pos", math::Vec2());
    // The size (less the borders) becomes the text box in whole pixels.
    const math::Vec2 fileExtent = ReadFiniteVec2(table, "Size", math::Vec2());
    useMask = script::GetBool(table, "UseMask", false);
    // Cleared first so that the loop works it out from this table alone; one non-empty key is
    // enough to set it.
    hasFontAnims = false;
    for (int32_t i = 0; i < 3; ++i) {
        fontAnims[i] = script::GetString(table, kFontAnimKeys[i], "");
        hasFontAnims = hasFontAnims || !fontAnims[i].empty();
    }
    snapH = SnapFromName(kHSnapNames, script::GetString(table, "SnapToHorz", "none"));
    snapV = SnapFromName(kVSnapNames, script::GetString(table, "SnapToVert", "none"));
    // Takes the signs of the size into account: a negative axis sets its mirror flag and moves the
    // position. The size itself is provisional here and is settled further down, once the skin and
    // the images are known.
    SetFileRect(filePosition, fileExtent);

    // The texture window sizes the hit mask in whole pixels.
    uv1 = ReadFiniteVec2(table, "UV1", math::Vec2(0.0f, 0.0f));
    // Both corners have to be known before LoadStateImages, which passes them on to the disabled
    // sprite.
    uv2 = ReadFiniteVec2(table, "UV2", math::Vec2(1.0f, 1.0f));
    playSoundEvent = script::GetBool(table, "PlaySoundEvent", true);
    disableOverSound = script::GetBool(table, "DisableOverSound", false);
    disableClickSound = script::GetBool(table, "DisableClickSound", false);
    clickSound = script::GetString(table, "ClickSound", "");
    overSound = script::GetString(table, "OverSound", "");
    cursor = script::GetString(table, "Cursor", "");
    next = script::GetString(table, "Next", "");
    text.password = script::GetBool(table, "IsPassword", false);
    blockAll = script::GetBool(table, "BlockAll", false);
    const math::Vec4 white(1.0f, 1.0f, 1.0f, 1.0f);
    const math::Vec4 tint = ReadFiniteVec4(table, "Color", white);
    const math::Vec4 textTint = ReadFiniteVec4(table, "TextColor", white);
    SetColorRGBA(tint.x, tint.y, tint.z, tint.w);
    SetRotation(ReadFiniteFloat(table, "Rotation", 0.0f));

    const std::string skinName = script::GetString(table, "SkinElement", "");
    // Needed before the size is settled, because the element may clamp it. Without a name it stays
    // null, and Save then leaves the key out.
    skinElement = skinName.empty() ? nullptr : SkinSource::Current().CreateElement(skinName);
    // Has to come before the size is chosen, since the MouseOff sprite can supply it.
    LoadStateImages(table);

    // The signs are already spent on the mirror flags, so only the lengths count from here. A Size
    // of (0, 0) falls back to the MouseOff image or to 0.3 by 0.3, while (0.2, 0) has length 0.2
    // and is kept as given.
    math::Vec2 extent(std::fabs(fileExtent.x), std::fabs(fileExtent.y));
    if (skinElement)
        extent = skinElement->ClampSize(extent);
    if (std::hypot(extent.x, extent.y) < kNoSize)
        extent = HasStateImage(kSpriteOff) ? stateSprites[kSpriteOff].size : kSizeWithoutImage;
    // Changes size_ but not fileSize, which still holds what the table said. Save writes size_, so
    // a size taken from the image goes out as an explicit one.
    SetSize(extent);

    LoadText(table);
    SetTextColor(textTint.x, textTint.y, textTint.z, textTint.w);
    // Comes after SetSize and LoadText because with FitText the text is shrunk at once, and that
    // needs the final size, font, margin and fitText flag.
    SetText(script::GetString(table, "Text", ""));
    text.underline = script::GetBool(table, "Underline", false);
    SetAdditive(script::GetBool(table, "Additive", false));

    for (int32_t event = 0; event < kEventCount; ++event) {
        const luaplus::Value script = script::GetField(table, EventName(event));
        // A key that is absent or not a string leaves the script already stored for that event as
        // it was.
        if (script.IsString())
            scriptEvents[event] = script.ToString();
    }

    // Any number but 0 allows dragging, whereas Active and Visible below must be exactly 1: a 2
    // would turn CanDrag on but Active off.
    canDrag = script::GetInt(table, "CanDrag", 0) != 0;
    SetActive(script::GetInt(table, "Active", 1) == 1);
    SetVisible(script::GetInt(table, "Visible", 1) == 1);
    // The tutorial's interface level that unlocks the widget.
    if (const int32_t level = ReadBoundedInt(table, "UILevel", -1, -1, kMaxUILevel); level >= 0)
        UIEnabler::Get().Add(this, level);
    floating = script::GetBool(table, "Floating", false);
    tiled = script::GetBool(table, "Tiled", false);
    tip = script::GetString(table, "Tip", "");
    LoadTags(script::GetString(table, "Tags", ""));
    // The default of -1 never reaches a file, as Save writes only times above 0.
    stateFadeTime = script::GetFloat(table, "StateFadeTime", -1.0f);
    // The position must be final by now, because a child's place on screen is its own offset added
    // to this widget's pos_.
    LoadChildren(table);

    // Fired when the properties and children are in place, but with the loading flag still set.
    FireEvent(kEventOnLoad);
    loading = wasLoading;
    // There is no failing path: missing keys take defaults, and children that cannot be made or
    // added are logged and passed over.
    return true;
}

// An absent or empty key leaves its sprite untouched instead of clearing it. The loop relies on
// the mouse states numbering the entries of kImageKeys.
void UIWidget::LoadStateImages(const luaplus::Value& table)
{
    // Loading maps the mouse states straight onto sprites 0 to 2.
    for (int32_t state = kMouseNone; state <= kMousePressed; ++state) {
        const std::string imageName = script::GetString(table, kImageKeys[state], "");
        if (!imageName.empty())
            SetStateImageAt(state, imageName);
    }
    const std::string disabled = script::GetString(table, "DisabledImg", "");
    if (!disabled.empty()) {
        UISprite& sprite = stateSprites[kSpriteDisabled];
        // The disabled picture has no mouse state of its own, so its sprite is filled directly.
        // Handing the sprite its own additive flag keeps that setting.
        sprite.Create(disabled, uv1, uv2, sprite.additive);
        sprite.Tick(0.0f);
    }
}

// Reads the name and everything that shapes the text, but not the text itself, which Load sets
// afterwards.
void UIWidget::LoadText(const luaplus::Value& table)
{
    std::string widgetName = script::GetString(table, "Name", "");
    // AddChild refuses a name that a sibling already has, so nameless widgets get numbered ones
    // such as Noname_widget0. Save writes that name like any other.
    if (widgetName.empty())
        widgetName = util::Format("Noname_widget%i", NextUnnamedNumber());
    Rename(widgetName);
    SetFont(script::GetString(table, "Font", WidgetHost::Current().DefaultFont().c_str()));
    SetFontScale(script::GetFloat(table, "FontScale", 1.0f));
    text.margin = ReadFiniteVec2(table, "BorderSize", math::Vec2(0.005f, 0.005f));
    fitText = script::GetBool(table, "FitText", false);
    text.localize = script::GetBool(table, "Localize", true);
    // An empty alignment is skipped, so the one the text already has stays in force; the same goes
    // for VJust.
    const std::string hJust = script::GetString(table, "HJust", "");
    if (!hJust.empty())
        SetHJust(hJust);
    const std::string vJust = script::GetString(table, "VJust", "");
    if (!vJust.empty())
        SetVJust(vJust);
    // Zero and negative limits are ignored and the present limit stays.
    const int32_t maxInput = script::GetInt(table, "MaxInput", 0);
    if (maxInput >= 1)
        text.maxLength = maxInput;
    SetTextEditable(script::GetBool(table, "CanEdit", false));
    SetMultiline(script::GetBool(table, "CanEditMultiline", false));
}

void UIWidget::LoadTags(const std::string& list)
{
    // The list "team[red],solid" gives the tag team with the value red, and solid with an empty
    // value.
    for (const std::string& piece : util::Tokenize(list, ",", false)) {
        std::string tagName, value;
        util::SplitBrackets(piece, tagName, value, '[', ']');
        // A refused tag is only logged; the rest of the list is still read.
        if (!AddTag(tagName, value))
            LOG_MSG(util::MSG_BADDATA, "ui_widget")
                << "More than one instance of tag '" << tagName << "' in Widget: " << GetName();
    }
}

void UIWidget::LoadChildren(const luaplus::Value& table)
{
    const luaplus::Value children = script::GetField(table, "Children");
    if (!children.IsTable())
        return;
    UIManager& manager = UIManager::Get();
    // Entries count from 1 as in Lua, and the first nil ends the list: with entries 1, 2 and 4,
    // the last is not read.
    for (int32_t i = 1; !children.Entry(i).IsNil(); ++i) {
        UIWidget* child = manager.CreateFromTable(this, children.Entry(i));
        // A null child has two meanings: if the manager has cut the layout off, no further entry
        // is tried; otherwise only this entry is skipped.
        if (!child) {
            if (manager.LayoutCutOff())
                break; // logged once by the manager
            LOG_MSG(util::MSG_WARNING, "ui_widget") << "Unable to create child!";
            continue;
        }
        if (!AddChild(child)) {
            LOG_MSG(util::MSG_WARNING, "ui_widget")
                << "Unable to add child " << child->GetName() << " to " << GetName() << ": a sibling has that name!";
            // A refused child has no parent to own it, so it is freed here, after the message
            // above has used its name.
            delete child;
        }
    }
}

// --- Writing ----------------------------------------------------------------------------

void UIWidget::Save(script::WriteLua& writer)
{
    // Common keys are written whatever their value, the rest only when set or different from the
    // default that Load assumes. Each child repeats the process inside its own table.
    writer.WriteString("Name", GetName());
    writer.WriteString("Font", GetFontName());
    writer.WriteFloat("FontScale", GetFontScale());
    writer.WriteText(GetTextW());
    // Flags go out as the numbers 1 and 0, and Load reads them back with GetBool.
    writer.WriteInt("Underline", text.underline ? 1 : 0);
    writer.WriteInt("BlockAll", blockAll ? 1 : 0);
    if (skinElement)
        writer.WriteString("SkinElement", skinElement->name);
    if (useMask)
        writer.WriteInt("UseMask", 1);

    writer.WriteVec2("BorderSize", GetBorderSize());
    // Mirrored axes go back to a negative size at the far edge.
    math::Vec2 at = GetLocalPos();
    // size_ holds lengths without sign, so the direction has to be rebuilt from the mirror flags.
    math::Vec2 extent = size_;
    // A mirrored widget at 0.3 with width 0.2 is written as Pos 0.5 and Size -0.2, which
    // SetFileRect turns back into 0.3 and 0.2.
    if (mirrorH) {
        at.x += extent.x;
        extent.x = -extent.x;
    }
    if (mirrorV) {
        at.y += extent.y;
        extent.y = -extent.y;
    }
    writer.WriteVec2("Pos", at);
    writer.WriteVec2("Size", extent);
    writer.WriteVec2("UV1", uv1);
    writer.WriteVec2("UV2", uv2);
    // The colour is held packed in 32 bits, so a channel may differ slightly from the number first
    // read.
    writer.WriteVec4("Color", math::ToRGBA(color));
    writer.WriteInt("Additive", IsAdditive() ? 1 : 0);
    writer.WriteFloat("Rotation", rotation);

    if (!next.empty())
        writer.WriteString("Next", next);
    writer.WriteString("HJust", UIText::HAlignName(text.hAlign));
    writer.WriteString("VJust", UIText::VAlignName(text.vAlign));
    if (text.maxLength != UIText::kDefaultMaxLength)
        writer.WriteInt("MaxInput", text.maxLength);
    SaveFlags(writer);
    writer.WriteVec4("TextColor", math::ToRGBA(text.colour));
    if (fitText)
        writer.WriteInt("FitText", 1);
    if (!text.localize)
        writer.WriteInt("Localize", 0);

    writer.WriteString("Type", UIManager::KindName(kind));
    SaveImages(writer);
    WriteProperties(writer);

    // Only script handlers have a form in the file; callbacks set from code are not written.
    for (int32_t event = 0; event < kEventCount; ++event)
        if (!scriptEvents[event].empty())
            writer.WriteString(EventName(event), scriptEvents[event]);
    if (tags.Count() > 0)
        writer.WriteString("Tags", TagList(tags));
    if (stateFadeTime > 0.0f)
        writer.WriteFloat("StateFadeTime", stateFadeTime);

    // No empty table is written, as LoadChildren takes a missing one to mean no children.
    if (Count() == 0)
        return;
    writer.BeginTable("Children");
    VisitChildren(false, [&](UIWidget* child) {
        writer.WriteLine("-- Child entry");
        // The empty name makes this a plain list entry, which LoadChildren finds by its number.
        writer.BeginTable("");
        child->Save(writer);
        writer.EndTable(true);
        return false;
    });
    writer.EndTable(true);
}

void UIWidget::SaveFlags(script::WriteLua& writer) const
{
    // Only what differs from the defaults.
    const struct {
        const char* key;
        // Decides whether the row is written at all, so for flags that default to on it holds the
        // negated member.
        bool differs;
        // Always the opposite of Load's default: an inactive widget writes Active = 0, an active
        // one writes nothing and is read back as 1.
        int32_t value;
    } flags[] = {
        {"CanEdit", text.editable, 1},         {"CanEditMultiline", text.multiLine, 1},
        {"CanDrag", canDrag, 1},               {"Floating", floating, 1},
        {"IsPassword", text.password, 1},      {"Tiled", tiled, 1},
        {"DisableOverSound", disableOverSound, 1}, {"DisableClickSound", disableClickSound, 1},
        {"Active", !active_, 0},               {"Visible", !visible_, 0},
        {"PlaySoundEvent", !playSoundEvent, 0},
    };
    for (const auto& flag : flags)
        if (flag.differs)
            writer.WriteInt(flag.key, flag.value);
    // Empty sound names are left out; the widget then plays the default sounds.
    if (!clickSound.empty())
        writer.WriteString("ClickSound", clickSound);
    if (!overSound.empty())
        writer.WriteString("OverSound", overSound);
    if (!cursor.empty())
        writer.WriteString("Cursor", cursor);
    // The level lives in the UIEnabler and not in the widget; a negative answer means there is
    // none to write.
    if (const int32_t level = UIEnabler::Get().LevelOf(this); level >= 0)
        writer.WriteInt("UILevel", level);
}

void UIWidget::SaveImages(script::WriteLua& writer) const
{
    // An image that could not be loaded keeps its name, so that writing the
    // layout back does not lose it.
    for (int32_t state = kMouseNone; state <= kMousePressed; ++state)
        if (!stateSprites[state].name.empty())
            writer.WriteString(kImageKeys[state], stateSprites[state].name);
    if (!stateSprites[kSpriteDisabled].name.empty())
        writer.WriteString("DisabledImg", stateSprites[kSpriteDisabled].name);
    for (int32_t i = 0; i < 3; ++i)
        if (!fontAnims[i].empty())
            writer.WriteString(kFontAnimKeys[i], fontAnims[i]);
    // The upper bound keeps the index inside the four names.
    if (snapH != kSnapNone && snapH < 4)
        writer.WriteString("SnapToHorz", kHSnapNames[snapH]);
    if (snapV != kSnapNone && snapV < 4)
        writer.WriteString("SnapToVert", kVSnapNames[snapV]);
}

// Save calls this between the images and the events and ignores the result.
bool UIWidget::WriteProperties(script::WriteLua& writer)
{
    if (!tip.empty())
        writer.WriteString("Tip", tip);
    return true;
}

} // namespace ui
