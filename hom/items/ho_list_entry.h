#pragma once
// One entry of a hidden-object list: what the player is to find, as the
// hidden-object scenes build their lists and the list interfaces show them.
// The entry stands for one item record or for a group of items.
#include <cstdint>
#include <string>

namespace hom {

struct ItemGroupInfo;
struct ItemInfo;

struct HOListEntry {
    enum Kind : int32_t { kNone = 0, kItem = 1, kGroup = 2 };

    // The source as what the kind says it is; null otherwise.
    const ItemInfo* Record() const { return kind == kItem ? static_cast<const ItemInfo*>(source) : nullptr; }
    const ItemGroupInfo* Group() const
    {
        return kind == kGroup ? static_cast<const ItemGroupInfo*>(source) : nullptr;
    }

    std::u16string text; // also the key of its localized text
    std::string name;
    int32_t colour = -1; // ARGB; -1 for none
    bool found = false;
    bool keepListed = false;
    int32_t remaining = 1;
    int32_t total = 1;
    int32_t displayColour = -1; // ARGB; -1 until a list module sets it
    bool shown = false;         // a list module lists the entry
    bool pending = false;       // found, its flight to the list only just ended
    int32_t kind = kNone;
    // The item record (kItem) or the group record (kGroup); not owned.
    const void* source = nullptr;
};

} // namespace hom
