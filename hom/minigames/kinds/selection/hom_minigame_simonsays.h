#pragma once
// Repeat-the-sequence puzzles. "simonsays": the game demonstrates the
// round's correct set (each item glows and sounds in turn, half a second
// apart, through the item action "DEMO_GLOW" or the sprite suffix), then
// the player clicks the items in the same order; a wrong click resets the
// round. "simonsays_toggle": the same, where selected looks stay on and a
// second click takes a selection back. Both show their messages through
// the interface ("ui_simonsays" shows them in a prompt).
#include <string>
#include <utility>
#include <vector>

#include "hom/minigames/kinds/selection/hom_minigame_selection_base.h"

namespace hom {

class HOMMinigameSimonSays : public HOMMinigameSelectionBase {
public:
    static constexpr float kStepSeconds = 0.5f;
    static constexpr float kGlowSeconds = 0.75f;

    explicit HOMMinigameSimonSays(HOMRoom* room);
    ~HOMMinigameSimonSays() override = default;

    // --- Minigame base ------------------------------------------------------------------------
    bool SupportsReset() override { return true; }
    bool SetData(const MinigameInfo* row) override;
    void Close() override;
    void Tick(float dt) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    int32_t OnItemWrong(HOMItem* item) override;

    // --- Selection base -------------------------------------------------------------------------
    int32_t CountCorrectSelected() override;
    int32_t CountWrongSelected() override;
    std::string GetStartMessage() override;
    std::string GetRoundMessage() override;
    std::string GetWrongMessage() override;
    std::string GetWinMessage() override;
    void PickCorrectSet() override;
    void Select(Entry* entry) override;
    void ShowSelected(Entry* entry, bool on) override;
    bool ResetsOnWrong() override { return true; }
    bool IsCorrect(Entry* entry) override;
    bool IsRoundSolved() override;

    // --- Added -----------------------------------------------------------------------------------
    virtual bool UsesGlowTimers() { return !keepSelectedLook; }
    virtual bool ShowsReadyMessage() { return false; }
    virtual void StartDemo();

    bool IsDemonstrating() const { return demoIndex >= 0; }

    math::Counter demoTimer;
    int32_t demoIndex = -1;
    bool demoPending = false;
    bool demoDisabled = false;
    bool keepSelectedLook = false;
    bool wrongPending = false;
    math::Counter wrongResetTimer;
    math::Counter wrongImageTimer;
    std::string wrongSuffix = "_wrong";
    HOMItem* wrongItem = nullptr;
    std::vector<std::pair<Entry*, float>> glowTimers;
    bool demonstrating = false;

protected:
    // A glow timer of kGlowSeconds for the entry, new or reset.
    void StartGlowTimer(Entry* entry);

private:
    void DemoStep(Entry* entry);
    // Whether the demonstration holds the game this frame.
    bool DemoTick(float dt);
    void WrongTick(float dt);
    void SetEntriesActive(bool active);
};

class HOMMinigameSimonSaysToggle : public HOMMinigameSimonSays {
public:
    using HOMMinigameSimonSays::HOMMinigameSimonSays;

    bool IsToggle() override { return true; }
    bool UsesGlowTimers() override { return false; }
};

} // namespace hom
