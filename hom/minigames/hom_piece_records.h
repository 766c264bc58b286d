#pragma once
// The list records with which a piece-based minigame hands its pieces to
// its interface: one record per piece that has an item with item data, in
// piece order, labelled with the item's name. The records live in the
// minigame (listEntries, listEntryCapacity) and grow with the piece count,
// so a later call with more pieces never writes past them.
// ShowPieceRecords hands them to the interface as a kind's progress.
#include <cstdint>
#include <functional>
#include <vector>

namespace hom {

class HOMItem;
class HOMMinigameBase;
struct HOListEntry;

// A piece is skipped when the filter answers false.
using PieceRecordFilter = std::function<bool(int32_t index, HOMMinigameBase& minigame)>;
// Called for each record written, after the helper's own fields (the done
// mark is cleared), with the piece's index.
using PieceRecordFill = std::function<void(int32_t index, HOListEntry& record, HOMMinigameBase& minigame)>;

// pieces holds each piece's item (null for a placeholder). The number of
// records written; either function may be empty.
int32_t BuildPieceAnimRecords(const std::vector<HOMItem*>& pieces, HOMMinigameBase& minigame,
                              const PieceRecordFilter& filter, const PieceRecordFill& fill);

// What an interface that shows no item list is told instead.
enum class WithoutItemList { kProgressChanged, kEmptyList };

// The minigame's progress in its interface (none: nothing): the records of
// the pieces as its item list, or without a list what `without` says.
void ShowPieceRecords(const std::vector<HOMItem*>& pieces, HOMMinigameBase& minigame, WithoutItemList without,
                      const PieceRecordFilter& filter, const PieceRecordFill& fill);

// Each piece record's item (in `item`), null for none.
template <typename Piece> std::vector<HOMItem*> ItemsOfPieces(const std::vector<Piece*>& pieces)
{
    std::vector<HOMItem*> items;
    items.reserve(pieces.size());
    for (const Piece* piece : pieces)
        items.push_back(piece ? piece->item : nullptr);
    return items;
}

// For a family's vector of piece records, each with its item in `item`.
template <typename Piece>
int32_t BuildPieceAnimRecords(const std::vector<Piece*>& pieces, HOMMinigameBase& minigame,
                              const PieceRecordFilter& filter, const PieceRecordFill& fill)
{
    return BuildPieceAnimRecords(ItemsOfPieces(pieces), minigame, filter, fill);
}

template <typename Piece>
void ShowPieceRecords(const std::vector<Piece*>& pieces, HOMMinigameBase& minigame, WithoutItemList without,
                      const PieceRecordFilter& filter, const PieceRecordFill& fill)
{
    ShowPieceRecords(ItemsOfPieces(pieces), minigame, without, filter, fill);
}

// The first record of the list whose item is the given one; none for no item.
template <typename Piece> Piece* FindPieceByItem(const std::vector<Piece*>& pieces, const HOMItem* item)
{
    if (!item)
        return nullptr;
    for (Piece* piece : pieces)
        if (piece && piece->item == item)
            return piece;
    return nullptr;
}

} // namespace hom
