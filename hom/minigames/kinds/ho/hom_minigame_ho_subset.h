#pragma once
// Hidden-object scenes that show a few entries at a time. The subset scene
// keeps the entries as candidates and shows a subset drawn from them (in
// item-list order with OrderedSet, else at random); a finished entry leaves
// the subset and, when the kind refills on finds, the next candidate comes
// in. Items of waiting entries cannot be found yet. The sequence scene
// ("ho_sequence") shows one entry at a time. Main thread only.
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

namespace hom {

class HOMMinigameHOSubset : public HOMMinigameHO {
public:
    using HO_SUBSET_ENTRY = HOSubsetEntry;

    using HOMMinigameHO::HOMMinigameHO;

    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void OnComplete() override;
    float GetProgress(int32_t* done, int32_t* total) override;
    void SetupItems() override;
    void PlayFoundTransition(HOMItem* item, const ItemGroupInfo* group) override;
    bool IsItemReady(HOMItem* item) override;
    bool ShowsEntry(const HO_ITEM* single, const HO_GROUP* group) override;
    bool IsListedItem(HOMItem* item, bool openOnly) override;
    bool FindGroupOfItem(HOMItem* item, bool openOnly, const ItemGroupInfo** outGroup) override;
    bool FindEntryForInfo(const ItemInfo* info, bool openOnly, bool searchGroups,
                          const ItemGroupInfo** outGroup) override;

    virtual void BuildCandidates();
    virtual void SortCandidates(bool resolve);
    // Up to n entries (all that fit with n of 0 or below).
    virtual void FillSubset(int32_t n);
    virtual void AddToSubset(const HO_SUBSET_ENTRY& entry) { subset.push_back(entry); }
    virtual int32_t GetSubsetSize() = 0;
    virtual bool RefillOnFound() = 0;
    virtual bool CompletesEntry(HOMItem* item, const ItemGroupInfo* group);
    virtual bool RemoveFromSubset(HOMItem* item);

    // The progress of the shown entries: ratio, found and needed.
    bool GetRoundProgress(float& ratio, int32_t* done, int32_t* total);
    // -1 when nothing in the subset takes the item (or record).
    int32_t FindSubsetIndex(HOMItem* item) const;
    int32_t FindSubsetIndexForInfo(const ItemInfo* info) const;

    std::vector<HOSubsetEntry>* SubsetPool() override { return &candidates; }
    std::vector<HOSubsetEntry>* SubsetActive() override { return &subset; }

    std::vector<HO_SUBSET_ENTRY> candidates;
    std::vector<HO_SUBSET_ENTRY> subset;
    bool orderedSet = false;
};

class HOMMinigameHOSequence : public HOMMinigameHOSubset {
public:
    using HOMMinigameHOSubset::HOMMinigameHOSubset;

    int32_t GetSubsetSize() override { return 1; }
    bool RefillOnFound() override { return true; }
    // A group entry stays until its last item is found.
    bool RemoveFromSubset(HOMItem* item) override;
    bool EndsRoundWithoutEffect() override { return true; }
    bool PassesWrongItem() override { return true; }
};

} // namespace hom
