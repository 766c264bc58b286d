/*
 * Sorts action rows into sets by Name, and within a set into entries for single pieces and one
 * default. Resolve later picks between them, relying on ReadEntry never to put a row without an
 * Item among the entries.
 */
#include "hom/tables/itemanim/minigame_action_anim_data.h"

#include <utility>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/tables/checked_row.h"

namespace hom {

// Indexed by Event, so the order must follow the enum: place 8 is "OnChangeImage" and
// kOnChangeImage is 8.
const char* const MinigameActionAnimInfo::kEventNames[kEventCount] = {
    "OnStart", "OnEnd",         "OnReveal",      "OnRemove", "OnMoveTo",  "OnCorrect",    "OnWrong",
    "OnSwap",  "OnChangeImage", "OnToggleImage", "OnRotate", "OnConnect", "OnDisconnect", "OnReset"};

const MinigameActionAnimInfo* MinigameActionAnimSet::Resolve(const std::string& item) const
{
    // An empty item goes straight to the default entry. The returned pointer stays owned by the
    // set.
    if (!item.empty())
        for (const auto& entry : entries)
            if (util::EqualsNoCase(entry->Item, item))
                return entry.get();
    return defaultEntry.get();
}

MinigameActionAnimData::MinigameActionAnimData() : DesignTable(kFile, kTable, TableRead::WholeFile) { Build(); }

void MinigameActionAnimData::ReadEntry(const luaplus::Value& entry)
{
    const CheckedRow row(kFile, EntryPosition(), entry);
    const std::string name = row.String("Name", "");
    if (name.empty())
        return;
    auto info = std::make_unique<MinigameActionAnimInfo>();
    info->Item = row.String("Item", "");
    info->Condition = row.String("Condition", "");
    for (int32_t event = 0; event < MinigameActionAnimInfo::kEventCount; ++event)
        info->texts[event] = row.String(MinigameActionAnimInfo::kEventNames[event], "");
    info->BlockItem = row.Bool("BlockItem", false);
    info->BlockGame = row.Bool("BlockGame", false);
    info->BlockAnim = row.Bool("BlockAnim", false);
    info->RunOnce = row.Bool("RunOnce", false);
    MinigameActionAnimSet* set = FindOrAdd(name, [&] {
        auto* made = new MinigameActionAnimSet;
        made->Name = name;
        return made;
    });
    if (!info->Item.empty()) {
        // The first row of an Item wins: after "gear", a row for "Gear" is dropped without a log
        // line, and info frees it on return.
        for (const auto& known : set->entries)
            if (util::EqualsNoCase(known->Item, info->Item))
                return;
        set->entries.push_back(std::move(info));
    } else if (!set->defaultEntry) {
        // The first row without an Item becomes the default; a further one is only logged and then
        // freed with info.
        set->defaultEntry = std::move(info);
    } else {
        LOG_MSG(util::MSG_BADDATA, "design_table")
            << "Minigame action anim '" << name << "' has more than one default entry!!";
    }
}

} // namespace hom
