#pragma once
// The decoy scene ("wy_ho_decoy"): item-list entries whose AppData is
// "decoy" never go on the list. Their room items (every item of a group
// entry) stay in the room and can be clicked, which counts as a click on
// an unlisted item, and count as a click that missed unless the item has
// click actions of its own; the item animation hears of each when the
// scene opens. Main thread only.
#include <cstdint>
#include <vector>

#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

class WyrMinigameHODecoy : public hom::HOMMinigameHO {
public:
    static constexpr const char* kKey = "wy_ho_decoy";
    static constexpr const char* kDecoyMark = "decoy";

    // Saved in the plain scene's record: a scene left half played comes
    // back as it was.
    static constexpr const char* kSaveKind = "ho_normal";

    static void Register();

    using HOMMinigameHO::HOMMinigameHO;
    ~WyrMinigameHODecoy() override;

    // Each decoy item is announced to the item animation, then the base.
    void Open() override;
    // The plain click; where it ends as a click on an unlisted item and
    // that item is a decoy, it counts as a miss.
    int32_t OnItemClick(hom::HOMGameItem* clicked) override;
    int32_t OnItemWrong(hom::HOMItem* item) override;
    // A decoy entry: its items join the decoys and the entry is skipped.
    bool SkipListRow(const hom::ItemListEntry* row) override;

    static bool IsDecoyRow(const hom::ItemListEntry& row);
    bool IsDecoy(const hom::HOMItem* item) const;

    // Kept until the scene is destroyed; each item once.
    std::vector<hom::HOMItem*> decoys;

private:
    bool clickedDecoy = false;
    void CollectDecoys(const hom::ItemListEntry& row);
};
