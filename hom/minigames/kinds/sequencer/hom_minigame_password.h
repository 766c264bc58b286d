#pragma once
// The keypad ("password"): key items enter their ids into the input,
// display items show what was entered, a back key deletes the last id and
// an enter key has the input tested against the round's password. A wrong
// test empties the input.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/kinds/sequencer/hom_minigame_sequencer.h"

namespace hom {

class HOMMinigamePassword : public HOMMinigameSequencerBase {
public:
    struct Password {
        int32_t from = -1;
        int32_t to = -1;
        std::vector<std::string> ids;
    };

    using HOMMinigameSequencerBase::HOMMinigameSequencerBase;

    void ReadSettings() override;
    int32_t ShowHint(int32_t value) override;
    void SetupRound(int32_t newRound) override;
    bool CheckSequence() override;
    bool IsComplete() override { return true; }
    bool ClearsOnWrong() override { return true; }
    bool ResetInput() override;
    bool HandleEntry(HOMItem* item, const ItemListEntry& entry, const std::string& keyword,
                     const std::string& data) override;
    bool SkipEntry(const ItemListEntry& entry, const std::string& keyword, const std::string& data) override;
    int32_t ParseNodeType(const std::string& keyword) override;
    int32_t OnNodeClicked(Node* node) override;
    int32_t OnTriggerClicked(Node* node) override;
    void InitFromItemList() override;

    virtual void AddKeyNode(HOMItem* item, const ItemListEntry* entry, const std::string& data);
    virtual void AddTriggerNode(HOMItem* item, const ItemListEntry* entry, const std::string& data);
    virtual void AddDisplayNode(HOMItem* item, const ItemListEntry* entry, const std::string& data);
    virtual void UpdateDisplay();
    virtual bool IsInputCorrect(const Password& password);

    // The first password whose rounds hold the current one, else the first
    // without rounds; -1 for none.
    int32_t FindPasswordForRound() const;
    const Password* CurrentPassword() const;

    std::vector<Password> passwords;
    int32_t currentPassword = -1;
    std::vector<std::string> keyImages;
    bool autoTrigger = false;
    bool fullTriggerOnly = false;
    bool reverseDisplay = false;
    bool resetOnWrong = false;
};

} // namespace hom
