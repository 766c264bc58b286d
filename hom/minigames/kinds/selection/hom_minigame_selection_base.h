#pragma once
// The pick-the-items family: the entries of the minigame's item list become
// selectable entries; each round has a correct set (growing by RoundScaling
// up to MaxScaling, ordered by the entries' positions, with repeats when
// duplicates are allowed); the player selects, the kind decides what is
// correct and when the round is solved; messages go to the interface
// between rounds, per-entry effects play with EnableFX. Never made by
// itself: the selection, simon-says and code-sequence kinds derive from it.
// Main thread only.
//
// Sources: hom_minigame_selection_base.cpp (entries, correct sets, life
// cycle), hom_minigame_selection_play.cpp (clicks, rounds, hints, effects).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/counter.h"
#include "hom/minigames/hom_minigame_base.h"

namespace hom {

struct ItemListEntry;

class HOMMinigameSelectionBase : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 8;

    // Kinds extend the record (NewEntry) and the list deletes it through this base.
    struct Entry {
        virtual ~Entry() = default;
        // Number of (round, value) pairs that apply in the round (from 0).
        int32_t CountPairs(int32_t round) const;
        // The n-th applying pair's value; false when there is none.
        bool ValueAt(int32_t round, int32_t n, int32_t& value) const;

        HOMItem* item = nullptr;
        const ItemListEntry* listEntry = nullptr;
        std::string spriteSuffix;
        // Round -1 applies to every round.
        std::vector<std::pair<int32_t, int32_t>> positions;
        bool decoy = false;
    };

    explicit HOMMinigameSelectionBase(HOMRoom* room);
    ~HOMMinigameSelectionBase() override;

    // --- Minigame base operations -------------------------------------------------------
    bool IsIdle() override { return true; }
    bool SetData(const MinigameInfo* row) override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    // The family plays its rounds itself; the holder starts none.
    bool StartRound(int32_t /*round*/) override { return false; }
    bool IsRoundInRange(int32_t /*first*/, int32_t /*last*/) override { return true; }
    bool IsLastRound() override;
    int32_t GetRound() override { return round + 1; }
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    void OnSolved() override;
    void OnItemCorrect(HOMItem* item, int32_t value, bool playSound) override;
    int32_t OnItemWrong(HOMItem* item) override;
    bool IsBusy() override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;

    // --- The family's operations ----------------------------------------------------------
    // The round-end hook: entry effects, then the base's round hook.
    virtual void OnSkip(bool isLastRound, bool won);
    virtual bool IsRoundInItemRange(int32_t roundMin, int32_t roundMax);
    virtual int32_t CountCorrectSelected();
    virtual int32_t CountWrongSelected();
    virtual std::string GetStartMessage() { return startMessage; }
    virtual std::string GetRoundMessage() { return roundMessage; }
    virtual std::string GetWrongMessage() { return wrongMessage; }
    virtual std::string GetWinMessage() { return winMessage; }
    virtual Entry* NewEntry() { return new Entry(); }
    virtual void SetupEntries();
    virtual void PickCorrectSet();
    virtual void OrderCorrectSet();
    virtual void Select(Entry* entry);
    virtual bool CanSelect(Entry* /*entry*/) { return true; }
    virtual void Deselect(Entry* entry);
    virtual void ShowSelected(Entry* entry, bool on);
    // True: the kind took care of the name.
    virtual bool CreateEntryHook(const std::string& /*name*/, const ItemListEntry& /*entry*/) { return false; }
    virtual bool CreateDecoyHook(const std::string& /*name*/, const ItemListEntry& /*entry*/) { return false; }
    virtual void ResetItemAnims();
    virtual void ShowEntryResults();
    virtual bool ResetsOnWrong() { return false; }
    virtual bool IsToggle() { return false; }
    virtual bool AllowsDuplicates() { return allowDuplicates; }
    virtual bool SelectsWrong() { return false; }
    virtual bool AlwaysWinEffect() { return false; }
    virtual bool IsCorrect(Entry* entry) = 0;
    // IsCorrect's answer without what a pick does (the timers a correct
    // pick uses stop): the progress list asks it of every record.
    virtual bool JudgesCorrect(Entry* entry) { return IsCorrect(entry); }
    virtual bool IsRoundSolved() = 0;
    virtual void AdvanceRound();
    virtual bool CanFinishRound() { return true; }

    // --- Helpers for the kinds --------------------------------------------------------------
    Entry* FindEntry(const HOMItem* item) const;
    bool IsSelected(const Entry* entry) const;
    bool InCorrectSet(const Entry* entry) const;
    void DeselectAll();
    // The text key waits for the interface; the delay restarts unless immediate.
    void SetPendingMessage(const std::string& key, bool immediate);
    // The row's Name followed by the suffix, on the item.
    void PlayItemEffect(const std::string& suffix, HOMItem* item);
    // The item's image, offered to the item animation first.
    void ChangeItemImage(HOMItem* item, const std::string& image, bool off);

    std::vector<std::unique_ptr<Entry>> entries;
    std::vector<Entry*> correctSet;
    std::vector<Entry*> selected;
    int32_t roundScaling = 0;
    int32_t maxScaling = 0;
    int32_t round = 0;
    bool resetAllRounds = false;
    bool customSprite = false;
    bool messagesDisabled = false;
    bool allowDuplicates = false;
    bool roundEndPending = false;
    bool roundWon = false;
    bool effectsOn = false;
    bool wrongOnly = false;
    bool itemAnimsDirty = false;
    bool hintHighlights = false;
    bool selectedEffect = false;
    std::string startMessage;
    std::string roundMessage;
    std::string wrongMessage;
    std::string winMessage;
    std::string pendingMessage;
    math::Counter messageDelay;
    int32_t listWalkFlags = 20;

private:
    static bool ContainsEntry(const std::vector<Entry*>& list, const Entry* entry);
    static void TakeListItem(const std::string& name, const ItemListEntry& entry, void* self);
    void AddEntry(const std::string& name, const ItemListEntry& entry);
    void ClearEntries();
};

} // namespace hom
