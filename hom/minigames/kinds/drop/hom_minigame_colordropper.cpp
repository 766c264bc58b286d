/*
 * Shows a dropped colour on its target and the held colour at the pointer. The flags from
 * ReadSettings choose the path: ResolveItem binds a record to a room item, ApplyValue then tints
 * that item or swaps its image, and RenderSelected presents the selected source as a window cursor
 * or an icon. The flags have to be read before records are resolved, because propertyAsImage
 * changes which item name is looked up. Correct and wrong results pass through the drop base first
 * and gain an item effect when effects are enabled.
 */
#include "hom/minigames/kinds/drop/hom_minigame_colordropper.h"

#include "engine/input/mouse.h"
#include "engine/ui/ui_shell.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/itemanim/hom_itemanim_draw.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_colordropper";

struct NamedColour {
    const char* name;
    float red;
    float green;
    float blue;
};

constexpr NamedColour kColours[] = {
    {"red", 1.0f, 0.0f, 0.0f},    {"green", 0.0f, 1.0f, 0.0f},   {"blue", 0.0f, 0.0f, 1.0f},
    {"yellow", 1.0f, 1.0f, 0.0f}, {"orange", 1.0f, 0.5f, 0.0f},  {"cyan", 0.0f, 1.0f, 1.0f},
    {"purple", 0.5f, 0.0f, 1.0f}, {"brown", 0.5f, 0.25f, 0.0f}, {"pink", 1.0f, 0.5f, 0.5f},
};

// The policy object's small icon of the item: by its record, else by its name.
std::string IconName(const HOMItem& item)
{
    HOMIconPolicy* policy = HOMIconPolicy::Get();
    if (!policy)
        return "icon_" + item.name + "_sm";
    return item.info ? policy->GetSmallIconForInfo(item.info) : policy->GetSmallIconName(item.name);
}

} // namespace

void RegisterColorDropper(HOMMinigameFactory& factory)
{
    factory.Register("colordrop", &MakeMinigame<HOMMinigameColorDropper>, true);
}

math::Vec4 HOMMinigameColorDropper::ColourOf(const std::string& name)
{
    for (const NamedColour& colour : kColours)
        if (util::EqualsNoCase(name, colour.name))
            return {colour.red, colour.green, colour.blue, 1.0f};
    return {1.0f, 1.0f, 1.0f, 1.0f};
}

void HOMMinigameColorDropper::ReadSettings()
{
    HOMMinigameDropBase::ReadSettings();
    colorOnly = GetCustomFlag("ColorOnly");
    useCursor = GetCustomFlag("UseCursor");
    colorCorrectOnly = GetCustomFlag("ColorCorrectOnly");
    propertyAsImage = GetCustomFlag("PropertyAsImage");
}

bool HOMMinigameColorDropper::ResolveItem(DROP_ITEMSET* record)
{
    if (!record || !record->entry || !room)
        return false;
    const std::string& name = record->entry->item;
    // The bare entry name is tried first when values are whole image names. If the room has no
    // such item, the joined name below is still tried, so entry cup_ with value red looks for
    // cup_red.
    if (propertyAsImage)
        if (HOMItem* item = room->FindItem(name, false, nullptr)) {
            record->item = item;
            return true;
        }
    const std::string joined = name + record->value;
    record->item = room->FindItem(joined, false, nullptr);
    // The item is stored before this test, so a failed lookup leaves it null, which ApplyValue and
    // RenderSelected check for.
    if (!record->item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find item " << joined << " in room!";
        return false;
    }
    return true;
}

void HOMMinigameColorDropper::ApplyValue(DROP_ITEMSET* target, const std::string& value)
{
    if (!target)
        return;
    // The value is recorded even when the target has no item, since the group dropper counts
    // current values and not what is shown.
    target->current = value;
    HOMItem* item = target->item;
    if (!item)
        return;
    if (colorOnly) {
        const bool shows = !colorCorrectOnly || MatchesValue(target, value);
        item->colour = shows ? ColourOf(value) : math::Vec4{1.0f, 1.0f, 1.0f, 1.0f};
        return;
    }
    if (!target->entry)
        return;
    const std::string& base = target->entry->item;
    const auto imageOf = [&](const std::string& shown) { return propertyAsImage ? shown : base + shown; };
    bool matched = false;
    std::string image;
    if (!colorCorrectOnly) {
        image = imageOf(value);
    } else if (MatchesValue(target, value)) {
        image = imageOf(value);
        // Only this branch sets matched, so without colorCorrectOnly the item animation receives 0
        // even for the goal value.
        matched = true;
    } else {
        // A wrong colour is not shown: the target keeps its start look.
        image = target->initial.empty() ? base : imageOf(target->initial);
    }
    // The item animation gets the first chance; the image is set directly only when there is no
    // animation or OnChange returns a false result.
    if (!itemAnim || !itemAnim->OnChange(item, image, matched ? 1 : 0, 0))
        item->SetImage(image);
}

void HOMMinigameColorDropper::RenderSelected(DROP_ITEMSET* source, const math::Vec2& /*offset*/, float /*scale*/)
{
    if (!source || !source->item)
        return;
    if (useCursor) {
        ui::UIShell::Current().SetWindowCursor("cursor_" + source->value);
        return;
    }
    if (source != cursorSource || source->item != cursorItem) {
        cursorSource = source;
        cursorItem = source->item;
        cursorSprite.Create(IconName(*source->item), {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    }
    if (!cursorSprite.HasImage())
        return;
    const math::Vec2 size = cursorSprite.GetSize();
    // Half the size is taken off to centre the icon: a pointer at 0.5 and a width of 0.1 put the
    // left edge at 0.45.
    math::Vec2 corner = input::Mouse::Instance().GetCursorPos(0) - size * 0.5f;
    if (source->item->info)
        corner = corner + HOMDragItem::Get().GetIconOffset(source->item->info);
    cursorSprite.SetTransform(corner, size, 0.0f, 0xFFFFFFFFu);
    cursorSprite.Render();
}

void HOMMinigameColorDropper::OnItemCorrect(HOMItem* item, int32_t value, bool playSound)
{
    HOMMinigameDropBase::OnItemCorrect(item, value, playSound);
    if (enableFX && item)
        PlayItemEffect(this, "_oncorrect", item, item->GetPos(true));
}

int32_t HOMMinigameColorDropper::OnItemWrong(HOMItem* item)
{
    // The base's result is kept and returned unchanged; the effect only adds to it.
    const int32_t result = HOMMinigameDropBase::OnItemWrong(item);
    if (enableFX && item)
        PlayItemEffect(this, "_onwrong", item, item->GetPos(true));
    return result;
}

} // namespace hom
