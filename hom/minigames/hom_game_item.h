#pragma once
// The record by which a clicked or hovered room item reaches a minigame's
// item operations; built on the stack for one call, never kept.
#include <cstdint>

namespace hom {

class HOMItem;

class HOMMinigameItem {
public:
    virtual ~HOMMinigameItem() = default;
};

class HOMGameItem : public HOMMinigameItem {
public:
    explicit HOMGameItem(HOMItem* clicked) : item(clicked) {}

    bool IsItem(const HOMItem* other) const { return item && item == other; }

    int32_t value = 0;
    HOMItem* item;
};

// The record's item while its value is 0; null otherwise or without one.
inline HOMItem* GetGameItem(const HOMGameItem* record) { return record && record->value == 0 ? record->item : nullptr; }

} // namespace hom
