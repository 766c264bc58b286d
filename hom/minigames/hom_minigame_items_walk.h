#pragma once
// The walk over a minigame's item list that the puzzle kinds build their
// pieces and entries with: every entry in list order, filtered by the
// flags, with a variant entry (VariationC of 2 or more) handed over once
// per numbered name ("<item>_001", "_002" ... through the policy object)
// and, when asked, a group entry handed over as the room items in its group.
#include <cstdint>
#include <string>

namespace hom {

class HOMMinigameBase;
struct ItemListEntry;
struct ItemListInfo;

// Walk flags. Without any, only the plain entries are visited.
constexpr int32_t kWalkGroups = 1;       // IsGroup entries too
constexpr int32_t kWalkExternals = 2;    // IsExternal entries too
constexpr int32_t kWalkHideIfUnused = 4; // HideIfUnused entries too
constexpr int32_t kWalkExpandGroups = 8; // a group entry gives its visible room items' names
constexpr int32_t kWalkRoundRange = 16;  // only entries whose RoundMin..RoundMax the minigame is in

using MinigameItemCallback = void (*)(const std::string& name, const ItemListEntry& entry, void* context);

// Nothing without a list or a callback. The minigame answers the round
// filter (IsRoundInRange) and gives the room for group expansion; without
// one, the round filter passes and groups give no names.
void ForEachMinigameItem(HOMMinigameBase* minigame, const ItemListInfo* list, MinigameItemCallback callback,
                         void* context, int32_t flags);

} // namespace hom
