/*
 * Makes pieces from the list entries, gathers them into groups, and judges a piece by its group as
 * well as by its own place. SetupPieces builds the groups once the pieces exist; the swap and
 * place tests then find a piece's group through the CustomData of its entry. Group members are
 * indices into pieces, and the tests compare them directly with place numbers.
 */
#include "hom/minigames/kinds/swap/hom_minigame_groupswap.h"

#include <algorithm>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_groupswap";

} // namespace

void RegisterGroupSwap(HOMMinigameFactory& factory)
{
    factory.Register("groupswap", &MakeMinigame<HOMMinigameGroupSwap>, true);
}

HOMMinigameGroupSwap::HOMMinigameGroupSwap(HOMRoom* playRoom) : HOMMinigameSwapBase(playRoom) {}

HOMMinigameGroupSwap::~HOMMinigameGroupSwap() = default;

void HOMMinigameGroupSwap::ReadSettings()
{
    HOMMinigameSwapBase::ReadSettings();
    sameGroupSwap = GetCustomFlag("SameGroupSwap");
}

void HOMMinigameGroupSwap::SetupPieces()
{
    groups.Clear();
    if (!itemList)
        return;
    for (const ItemListEntry& entry : itemList->entries) {
        if (HandleListEntry(entry))
            continue;
        if (entry.customData.empty()) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Warning: List item " << entry.item
                                             << " does not contain CustomData; excluding from groupswap game!";
            continue;
        }
        AddEntryPieces(entry);
    }
    const std::vector<std::string> ignored = util::Tokenize(GetCustomString("IgnoreRotationGroups", ""), ",|;:");
    // This waits until the entries have made their pieces, because the index in pieces is the
    // number stored. Pieces whose entries read A, B, A give group A the members 0 and 2, and group
    // B the member 1.
    for (size_t i = 0; i < pieces.size(); ++i) {
        const ItemListEntry* entry = pieces[i]->entry;
        if (!entry)
            continue;
        GROUPSWAP_INFO* group = groups.Find(entry->customData);
        if (!group) {
            group = new GROUPSWAP_INFO;
            group->name = entry->customData;
            // With no names given, rotation counts for every group; with "red|blue", a group named
            // Red is exempt, as case is ignored.
            group->respectsRotation = ignored.empty() || !util::ContainsNoCase(ignored, group->name);
            groups.Add(group->name, group);
        }
        group->members.push_back(static_cast<int32_t>(i));
    }
}

bool HOMMinigameGroupSwap::CanSwapPieces(SWAPPIECE_INFO* a, SWAPPIECE_INFO* b)
{
    if (sameGroupSwap)
        return true;
    // A null piece or one without an entry cannot be swapped here.
    return a && b && a->entry && b->entry && !util::EqualsNoCase(a->entry->customData, b->entry->customData);
}

bool HOMMinigameGroupSwap::IsPieceOnPlace(SWAPPIECE_INFO* piece, int32_t place, int32_t rotation)
{
    if (!piece)
        return false;
    // A negative place asks about where the piece stands now; a piece not found there is on no
    // place.
    if (place < 0) {
        place = IndexOfPiece(piece);
        if (place < 0)
            return false;
    }
    const GROUPSWAP_INFO* group = piece->entry ? groups.Find(piece->entry->customData) : nullptr;
    // Tested before the place, so a turned piece fails even at home.
    if (RotationActive() && group && group->respectsRotation && rotation != 0)
        return false;
    if (piece->place == place)
        return true;
    // With members 0 and 2, a piece whose home is 0 also counts on 2, but not on 1.
    return group && std::find(group->members.begin(), group->members.end(), place) != group->members.end();
}

bool HOMMinigameGroupSwap::IsPieceCorrect(SWAPPIECE_INFO* piece, int32_t place)
{
    return piece && IsPieceOnPlace(piece, place, piece->rotation);
}

} // namespace hom
