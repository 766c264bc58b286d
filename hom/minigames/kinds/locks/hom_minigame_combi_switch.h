#pragma once
// Trigger-switch locks: the player presses trigger items, each of which
// moves a fixed set of switches by fixed amounts on the next tick; the lock
// is solved when every switch shows its first variation. A trigger written
// lever[a:1,b:-1] moves the switches identified a on by one and b back by
// one; a switch is identified by its whole CustomData. The switches show
// their variations as images (combi_switch), animated turns
// (combi_switchrot) or places on the layout's waypoints (combi_switchmove).
// Sources: hom_minigame_combi_switch.cpp (the image form),
// hom_minigame_combi_switch_kinds.cpp (the turning and moving forms).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hom/minigames/kinds/locks/hom_minigame_combi.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_rotate.h"

namespace hom {

class HOMMinigameFactory;

// A trigger is a piece with variations of its own that steps on every
// press; its presses reach the switches in the next tick.
struct CombiTriggerInfo : CombiSwitchInfo {
    // Presses not yet applied to the switches.
    int32_t pending = 0;
    // Switch identifier and signed amount, in the order written.
    std::vector<std::pair<std::string, int32_t>> targets;
};

class HOMMinigameCombiSwitch : public HOMMinigameCombi {
public:
    explicit HOMMinigameCombiSwitch(HOMRoom* room);
    ~HOMMinigameCombiSwitch() override;

    void ReadSettings() override;
    void Tick(float dt) override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    int32_t ShowHint(int32_t value) override;
    int32_t HandleSwitchClick(HOMGameItem* click, bool reverse) override;
    void CollectSwitchEntries(std::vector<const ItemListEntry*>& list) override;
    void ShuffleSwitches() override;
    bool UsesImageList() override { return false; }

    // Sets every trigger to its start variation and moves its switches as
    // if it had been pressed that many times from its first variation.
    virtual void PressRandomTriggers();
    // Every switch of the identifier moves by the amount, wrapped into its
    // variations.
    virtual void MoveSwitches(const std::string& identifier, int32_t amount);

    // Steps the trigger, shows it and counts the press for the next tick.
    void PressTrigger(CombiTriggerInfo& trigger, bool odd, bool reverse);
    // The item animation is moving one of the trigger's switches.
    bool TriggerTargetsAnimating(const CombiTriggerInfo& trigger);
    // The trigger under the held primary button glows.
    void UpdateSelectedFX();
    // The presses that bring the trigger back to its first variation.
    std::vector<HOMItem*> PressesToCorrect(const CombiTriggerInfo& trigger, int32_t index);
    // The trigger of the item, or null.
    CombiTriggerInfo* FindTrigger(const HOMItem* item);
    // With switches that start at their "init" variations the triggers'
    // own variations say nothing about the way back: the indexes of the
    // triggers to press, in order, that bring every switch to its correct
    // variation from where it stands (presses not yet applied counted), the
    // fewest such. Empty when the lock is solved or no presses solve it
    // within the search's bound.
    std::vector<int32_t> SolvingPresses();

    std::vector<CombiTriggerInfo> triggers;
    bool rotateTriggers = false;
    bool staticTriggers = false;
    bool hintSkipItems = false;
    bool animBlocksTrigger = false;
    bool useSelectedFX = false;
    // Interval of the automated presses of hints and completion; below 0
    // the automator's default.
    float clickInterval = -1.0f;
    bool hasInitParams = false;
    CombiTriggerInfo* selectedTrigger = nullptr;

protected:
    // The trigger shows its variation (a turn with rotate triggers).
    void ShowTrigger(CombiTriggerInfo& trigger, float oldAngle);
    // Every switch with an item back to its first variation, shown.
    void ClearSwitches();
};

// The switches turn: variation v is v times 360/count degrees, animated
// by the item animation or by the lock's own turning jobs; the triggers
// keep the image lock's looks.
class HOMMinigameCombiSwitchRot : public HOMMinigameCombiSwitch {
public:
    explicit HOMMinigameCombiSwitchRot(HOMRoom* room);
    ~HOMMinigameCombiSwitchRot() override;

    bool CanReset() override;
    bool SetData(const MinigameInfo* row) override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    int32_t HandleSwitchClick(HOMGameItem* clicked, bool reverse) override;
    void ShowVariation(HOMItem* item, const std::string& name, int32_t variation) override;

    RotateJob* FindJob(const HOMItem* item) const;

    std::vector<std::unique_ptr<RotateJob>> jobs;
    float rotateSpeed = 180.0f;
};

// The switches stand on the layout's waypoints: Params "wp" names the
// waypoint of each variation.
class HOMMinigameCombiSwitchMove : public HOMMinigameCombiSwitch {
public:
    explicit HOMMinigameCombiSwitchMove(HOMRoom* room) : HOMMinigameCombiSwitch(room) {}
    ~HOMMinigameCombiSwitchMove() override;

    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    int32_t ShowHint(int32_t value) override;
    void SetupSwitches() override;
    void ShowVariation(HOMItem* item, const std::string& name, int32_t variation) override;

    // The waypoint tags of each switch's variations, by switch index.
    std::vector<std::vector<std::string>> waypointTags;
    bool useLayoutRotate = false;
};

void RegisterCombiSwitch(HOMMinigameFactory& factory);

} // namespace hom
