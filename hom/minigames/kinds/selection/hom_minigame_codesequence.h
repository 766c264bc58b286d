#pragma once
// The enter-the-code panel ("codesequence"): key items carry a symbol
// (their list entry's Key parameter), display items show the symbols
// entered so far (their blank image is the entry's Display parameter), and
// the ordered correct set is the code. A wrong key is taken too; a wrong
// code stays on the displays until the player uses a reset item or asks
// for a hint. The trigger item and the holder's reset items only flash
// when clicked.
#include <memory>
#include <vector>

#include "hom/minigames/kinds/selection/hom_minigame_simonsays.h"

namespace hom {

class HOMMinigameCodeSequence : public HOMMinigameSimonSays {
public:
    struct Display {
        HOMItem* item = nullptr;
        const ItemListEntry* listEntry = nullptr;
    };

    using HOMMinigameSimonSays::HOMMinigameSimonSays;
    ~HOMMinigameCodeSequence() override;

    void Open() override;
    void Close() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    void OnSkip(bool isLastRound, bool won) override;
    void Select(Entry* entry) override;
    bool CanSelect(Entry* entry) override;
    bool CreateEntryHook(const std::string& name, const ItemListEntry& entry) override;
    bool ResetsOnWrong() override { return false; }
    // A symbol may stand several times in a code, whatever the row says.
    bool AllowsDuplicates() override { return true; }
    bool SelectsWrong() override { return true; }
    int32_t ShowHint(int32_t value) override;

    // Every display shows its blank image again.
    void ClearDisplays();

    std::vector<std::unique_ptr<Display>> displays;
    std::vector<std::unique_ptr<Entry>> flashItems;

private:
    static void OnItemPressed(HOMItem* item, void* self, void* user);
    bool IsResetItem(const HOMItem* item) const;
};

} // namespace hom
