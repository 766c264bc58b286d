#pragma once
// The reaction puzzle ("timer"): items turn (a hand, a dial) or play (a
// video), and the player must pick the round's correct items while the
// timers they use are inside their windows (an angle range or frame
// ranges). A selection game: the selection base chooses each round's
// correct set, counts picks, runs rounds and restarts a round after a wrong
// pick; this kind adds the timers, judges the picks by them, and shows and
// hides items and timers by round. The round is kept by the one-number save
// record of its key. Main thread only.
//
// Sources: hom_minigame_timer.cpp (the kind), hom_minigame_timer_items.cpp
// (the timers and their factory).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/counter.h"
#include "engine/num/named_set.h"
#include "hom/minigames/kinds/selection/hom_minigame_selection_base.h"
#include "hom/minigames/save/minigame_save_sources.h"

namespace hom {

class HOMMinigameFactory;

class HOMMinigameTimer : public HOMMinigameSelectionBase, public ValueSaveSource {
public:
    // A timer on one room item, made from its item-list entry.
    struct TIMER_ITEM_BASE {
        TIMER_ITEM_BASE(HOMItem* item, const ItemListEntry* entry) : item(item), entry(entry) {}
        virtual ~TIMER_ITEM_BASE() = default;
        virtual void Start() { running = true; }
        virtual void Stop() { running = false; }
        virtual bool IsInWindow() = 0;
        virtual void Tick(float /*dt*/) {}

        HOMItem* item;
        const ItemListEntry* entry;
        bool running = false;
        bool resetOnStop = false;
    };

    // Turns its item once per period; the window is an angle range in
    // degrees, wrapping past 360 when the second angle is not above the first.
    struct TIMER_ITEM_ROTATE : TIMER_ITEM_BASE {
        TIMER_ITEM_ROTATE(HOMItem* item, const ItemListEntry* entry);
        bool IsInWindow() override;
        void Tick(float dt) override;

        math::Counter counter;
        float angle1 = 0.0f;
        float angle2 = 0.0f;
    };

    // Pauses and plays a video item; the window is a list of frame ranges,
    // bounds included. Any other item kind is left alone and never in window.
    struct TIMER_ITEM_VIDEO : TIMER_ITEM_BASE {
        TIMER_ITEM_VIDEO(HOMItem* item, const ItemListEntry* entry);
        void Start() override;
        void Stop() override;
        bool IsInWindow() override;

        std::vector<std::pair<int32_t, int32_t>> frames;
    };

    // A selection record with the timers it uses ("UseTimer").
    struct TimerEntry : Entry {
        std::vector<TIMER_ITEM_BASE*> timers;
    };

    explicit HOMMinigameTimer(HOMRoom* room);
    ~HOMMinigameTimer() override;

    // --- Minigame base operations -------------------------------------------------------
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    void OnComplete() override;
    bool IsRoundInRange(int32_t first, int32_t last) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;

    // --- Selection family operations ------------------------------------------------------
    void OnSkip(bool isLastRound, bool won) override;
    std::string GetStartMessage() override;
    std::string GetRoundMessage() override;
    std::string GetWrongMessage() override;
    std::string GetWinMessage() override;
    Entry* NewEntry() override { return new TimerEntry(); }
    void SetupEntries() override;
    bool CreateEntryHook(const std::string& name, const ItemListEntry& entry) override;
    void ResetItemAnims() override;
    void ShowEntryResults() override;
    bool ResetsOnWrong() override { return true; }
    bool AllowsDuplicates() override { return false; }
    bool IsCorrect(Entry* entry) override { return JudgePick(entry, true); }
    bool JudgesCorrect(Entry* entry) override { return JudgePick(entry, false); }
    bool IsRoundSolved() override;

    // --- The kind's own ---------------------------------------------------------------------
    // Whether the record is a correct pick now: in the round's set (in turn
    // when ordered) and its timers inside their windows; with `stop`, the
    // timers that made it correct stop.
    bool JudgePick(Entry* entry, bool stop);
    // Shows the round's records and timers and hides the others; round 0 is
    // set outright, later rounds offer each change to the item animation.
    virtual void ApplyRoundVisibility(int32_t forRound);

    // --- The save record's view: the round index ------------------------------------------------
    int32_t SavedValue() const override { return round; }
    bool RestoreValue(int32_t value) override;

    std::vector<std::unique_ptr<TIMER_ITEM_BASE>> timers;
    bool hintPending = false;
    bool ordered = false;
    bool activeTimers = false;
    bool resetOnStop = false;

private:
    void ShowItem(HOMItem* item, bool shown, bool forRoundZero);
};

// Makes the timers by kind name ("rotate", "video"; case ignored).
class HOMMinigameTimerFactory {
public:
    using CreateFunction = HOMMinigameTimer::TIMER_ITEM_BASE* (*)(const ItemListEntry& entry, HOMItem* item);
    struct TIMER_FUNC {
        std::string name;
        CreateFunction create;
    };

    // Built on first use.
    static HOMMinigameTimerFactory& Instance();
    // Null for an unknown kind.
    HOMMinigameTimer::TIMER_ITEM_BASE* Create(const std::string& kind, const ItemListEntry& entry,
                                               HOMItem* item) const;

private:
    HOMMinigameTimerFactory();
    num::NamedSet<TIMER_FUNC*> entries_{true, true, false};
};

// The registration of "timer".
void RegisterTimerKind(HOMMinigameFactory& factory);

} // namespace hom
