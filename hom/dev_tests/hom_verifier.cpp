/*
 * Collects findings about the game data, each a kind and a text, and turns them into the lines of
 * a sorted report. CheckRoomItems and AddItemDataEntry also note which items are placed, and
 * CheckRoomItems which ones can be obtained. CheckUnplacedItems judges the remaining items by
 * those notes, so it must run after all rooms and minigames have been through, or it reports items
 * that are merely not yet seen. ReportLines comes last and changes nothing.
 */
#include "hom/dev_tests/hom_verifier.h"

#include <algorithm>
#include <filesystem>

#include "engine/lang/str_man.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs.h"
#include "hom/items/hom_item.h"
#include "hom/sys_opt/icon_policy.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/hint_data.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_verifier";
constexpr const char* kEnglish = "localization/english.bin";

// Indexed by kind, so the order must match the kind constants; it is also the order of the
// report's sections. A kind added without a heading here would leave a null pointer, which
// ReportLines would then append to a string.
const char* const kHeadings[HOMRoomLoader::kKindCount] = {
    "ERROR: MISSING ROOMS (UNUSED?):",
    "ERROR: NO ROOM CONTAINS THESE ITEMS (UNUSED OR NOT MARKED AS INVENTORY?):",
    "ERROR: NO SPRITE FOUND FOR THESE ITEMS:",
    "ERROR: NO CUTSCENE/VIDEO FOUND:",
    "ERROR: MINIGAME CHECK:",
    "WARNING: EITHER LOC IS MISSING OR ENTRY IS UNUSED:",
    "WARNING: ITEM NAME DOESN'T CORRESPOND TO ROOM NAME:",
    "WARNING: ITEMS MARKED AS INVENTORY BUT NO ICONS FOUND:",
};

bool MissingText(const std::string& key) { return !lang::StrMan::Instance().HasKey(key); }

// An empty name counts as a missing file.
bool FileExists(const std::string& name) { return !name.empty() && vfs::VFS::Instance().Exists(name); }

// A sprite of the set whose file is there.
bool IconPresent(const std::string& name)
{
    const ui::SpriteInstance* sprite = ui::SpriteSet::Get().FindInstance(name);
    return sprite && FileExists(sprite->file);
}

} // namespace

HOMRoomLoader& HOMRoomLoader::Get()
{
    static HOMRoomLoader loader;
    return loader;
}

const char* HOMRoomLoader::GetKindHeading(int32_t kind)
{
    return kind >= 0 && kind < kKindCount ? kHeadings[kind] : "";
}

bool HOMRoomLoader::EntryLess(const Entry* a, const Entry* b)
{
    // Kind decides first, which keeps the findings of a kind together; ReportLines relies on that
    // to print each heading once.
    if (a->kind != b->kind)
        return a->kind < b->kind;
    return a->text < b->text;
}

void HOMRoomLoader::AddEntry(int32_t kind, const std::string& text)
{
    // Kinds index the heading table, so one outside it is logged and not stored.
    if (kind < 0 || kind >= kKindCount) {
        LOG_MSG(util::MSG_ERROR, kLogTag) << "Finding of unknown kind " << kind << ": " << text;
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->text = text;
    entry->kind = kind;
    entries.push_back(std::move(entry));
}

void HOMRoomLoader::AddRoomLoadError(const RoomInfo& room)
{
    AddEntry(kMissingRoom, "Cannot load " + room.file + " for room " + room.name);
}

bool HOMRoomLoader::CheckRoomItems(const RoomInfo* room, const std::vector<HOMItem*>& items)
{
    // A room is known by its record's address. A second call for it adds nothing, so its findings
    // are not doubled; the answer is true either way.
    if (!room || !visitedRooms.insert(room).second)
        return true;
    // A file "kitchen/kitchen_main.lua" gives the base "kitchen_main" and the folder "kitchen".
    // The folder ends at the first slash and is empty when there is none.
    const std::filesystem::path file(room->file);
    const std::string roomBase = file.stem().string();
    const size_t slash = room->file.find('/');
    const std::string baseFolder = slash == std::string::npos ? std::string() : room->file.substr(0, slash);
    const ItemData& itemTable = ItemData::Get();
    for (HOMItem* item : items) {
        const ItemInfo* record = item ? itemTable.Find(item->name) : nullptr;
        if (!record)
            continue;
        const std::string kind = item->GetKindName();
        // The param, where set, stands in for the item's name in both the sprite lookup and the
        // cutscene path.
        const std::string key = item->param.empty() ? item->name : item->param;
        if (kind == "sprite") {
            // A file name is the room folder's unless it names a folder.
            std::string image = item->ResolveImagePath(item->image);
            // Without an extension this is not yet a file, so the sprite instance named by key
            // supplies one. Failing that, the path is put together from the folder: image "lamp"
            // in "kitchen" is looked for as "kitchen/lamp".
            if (std::filesystem::path(image).extension().empty()) {
                if (const ui::SpriteInstance* sprite = ui::SpriteSet::Get().FindInstance(key))
                    image = sprite->file;
                else
                    image = baseFolder.empty() ? item->image : baseFolder + "/" + item->image;
            }
            if (!FileExists(image))
                AddEntry(kMissingSprite, "Item: " + record->name + " Sprite: " + image);
            // The item's name must contain the room's base name, case included: in "kitchen_main"
            // the item "kitchen_main_lamp" passes and "lamp" is reported.
            if (item->name.find(roomBase) == std::string::npos)
                AddEntry(kItemNameNotRoom, "Item " + item->name + " in the room " + roomBase);
        } else if (util::EqualsNoCase(kind, "cutscene") || util::EqualsNoCase(kind, "video")) {
            const std::string path = "cutscenes/" + key + ".lua";
            if (!FileExists(path))
                AddEntry(kMissingCutscene, "Item: " + record->name + " FileName: " + path);
        }
        // Counted as placed even when a finding was just added, so a missing picture does not
        // bring a second finding for an unplaced item.
        placedItems.insert(record);
        if (!record->addInventory.empty())
            obtainableNames.push_back(record->addInventory);
    }
    return true;
}

void HOMRoomLoader::CheckLocalization()
{
    lang::StrMan::Instance().SetLanguage(kEnglish, false, false);
    const HintData& hints = HintData::Get();
    for (const auto item : ItemData::Get().Records()) {
        const ItemInfo& record = *item.value;
        if (!record.description.empty() && MissingText(record.description))
            AddEntry(kMissingText, "Description " + record.description);
        if (!record.tooltip.empty() && MissingText(record.tooltip))
            AddEntry(kMissingText, "Tooltip " + record.tooltip);
        if (record.hintID.empty())
            continue;
        // A hintID "hint_lamp" is checked as "hint_lamp" and, if the record shows explicit hints,
        // as "hint_lamp_explicit" too.
        for (const char* suffix : {"", "_explicit"}) {
            if (*suffix && !record.showExplicitHint)
                continue;
            const std::string name = record.hintID + suffix;
            // A hint in the table is checked through the texts it lists; without one, the name
            // itself must be a text key.
            if (const HintInfo* hint = hints.Find(name)) {
                for (const std::string& text : hint->Desc)
                    if (!text.empty() && MissingText(text))
                        AddEntry(kMissingText, "Hint " + text);
                for (const std::string& text : hint->RoomDesc)
                    if (!text.empty() && MissingText(text))
                        AddEntry(kMissingText, "Hint " + text);
            } else if (MissingText(name)) {
                AddEntry(kMissingText, "Hint " + name);
            }
        }
    }
}

void HOMRoomLoader::CheckUnplacedItems()
{
    for (const auto row : MinigameData::Get().Records())
        if (!row.value->RewardItem.empty())
            obtainableNames.push_back(row.value->RewardItem);
    HOMIconPolicy* policy = HOMIconPolicy::Get();
    for (const auto item : ItemData::Get().Records()) {
        const ItemInfo& record = *item.value;
        if (placedItems.count(&record))
            continue;
        // An unplaced inventory item is accepted if both its icons are there. Any other must be
        // named by an item's addInventory or a minigame's reward.
        if (record.isInventory) {
            // Without a policy, the item "lamp" needs "icon_lamp_lg" and "icon_lamp_sm".
            const std::string large = policy ? policy->GetLargeIconName(record.name) : "icon_" + record.name + "_lg";
            const std::string small = policy ? policy->GetSmallIconName(record.name) : "icon_" + record.name + "_sm";
            if (!IconPresent(large) || !IconPresent(small))
                AddEntry(kMissingIcons, record.name);
        } else if (std::find(obtainableNames.begin(), obtainableNames.end(), record.name) == obtainableNames.end()) {
            AddEntry(kUnplacedItem, record.name);
        }
    }
}

std::vector<std::string> HOMRoomLoader::ReportLines() const
{
    std::vector<std::string> lines;
    const std::string rule(65, '-');
    lines.push_back(rule);
    lines.push_back("-----------------------Testing started---------------------------");
    lines.push_back(rule);
    std::vector<const Entry*> sorted;
    sorted.reserve(entries.size());
    // Pointers are sorted, not the entries, which stay in the order they were added.
    for (const auto& entry : entries)
        sorted.push_back(entry.get());
    std::stable_sort(sorted.begin(), sorted.end(), &EntryLess);
    const Entry* previous = nullptr;
    for (const Entry* entry : sorted) {
        // A change of kind opens a section, so kinds without findings get no heading. With no
        // findings at all, the report is just its opening and closing lines.
        if (!previous || previous->kind != entry->kind) {
            lines.insert(lines.end(), 3, std::string());
            lines.push_back(prefix + GetKindHeading(entry->kind));
            lines.emplace_back();
        }
        // The doubled prefix sets findings below their heading: with " * " they start with " *  *
        // ".
        lines.push_back(prefix + prefix + entry->text);
        previous = entry;
    }
    lines.push_back(rule);
    lines.push_back("-----------------------Testing finished--------------------------");
    lines.push_back(rule);
    lines.insert(lines.end(), 2, std::string());
    return lines;
}

void AppendNamedEntry(const std::string& text) { HOMRoomLoader::Get().AddEntry(HOMRoomLoader::kMinigameCheck, text); }

void AddItemDataEntry(const std::string& name)
{
    // A name without an item record is passed over; the others will no longer be looked at by
    // CheckUnplacedItems.
    if (const ItemInfo* record = ItemData::Get().Find(name))
        HOMRoomLoader::Get().placedItems.insert(record);
}

} // namespace hom
