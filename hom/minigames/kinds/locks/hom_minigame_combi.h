#pragma once
// The combination lock and the base of every lock kind. Its pieces are
// switches: room items named by the entries of the minigame's item list,
// each showing one of several variations (an image here; a turn, a
// position or a trigger's effect in the kinds built on it). A click steps
// the clicked switch on; the lock is solved when every switch shows its
// variation 0. With IsCombinationLock every switch is also a safe dial,
// read from the Lua file that the row's CustomData names, that must be
// turned through its number sequence (forwards by a click, backwards by the
// release path), and the dials' numbers are shown by the display items of
// the combination-display table. Locks keep no state between openings.
// Main thread only.
//
// Sources: hom_minigame_combi.cpp (settings, switches, dials, variations),
// hom_minigame_combi_play.cpp (clicks, steps, hints, solving, progress).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_base.h"

namespace num {
class Combination;
}

namespace hom {

class HOMCombinationSet;
class HOMMinigameFactory;
struct ItemListEntry;

// One switch of a lock.
struct CombiSwitchInfo {
    virtual ~CombiSwitchInfo() = default;

    HOMItem* item = nullptr;              // not owned
    const ItemListEntry* entry = nullptr; // not owned
    // The entry's name; the base of the switch's image names.
    std::string name;
    // Variations: VariationC, or the number of images plus the room's own.
    int32_t count = 0;
    int32_t correct = 0;
    int32_t current = 0;
    // Chosen by the first shuffle; a reset returns to it.
    int32_t saved = 0;
    // Per variation, when the entry lists images; empty otherwise.
    std::vector<std::string> images;
};

class HOMMinigameCombi : public HOMMinigameBase {
public:
    static constexpr int32_t kFamily = 3;

    explicit HOMMinigameCombi(HOMRoom* room);
    ~HOMMinigameCombi() override;

    // --- Minigame base operations -------------------------------------------------------
    bool SupportsReset() override { return true; }
    bool SetData(const MinigameInfo* row) override;
    void ReadSettings() override;
    void Open() override;
    void Close() override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    // Any button but the primary one is the release path.
    int32_t OnItemClickButton(int32_t button, HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;

    // --- The locks' operations, in slot order ---------------------------------------------
    // With AltClick the released switch steps backwards; 0 otherwise.
    virtual int32_t OnItemRelease(HOMGameItem* clicked);
    // The player asked for a hint: in combination-lock mode every dial
    // restarts where it stands (and the switches reshuffle with an
    // InitialVariation setting).
    virtual void OnHint(HOMItem* item);
    // 0 not handled, 1 handled, kClickSwallowed swallowed.
    virtual int32_t HandleSwitchClick(HOMGameItem* clicked, bool reverse);
    virtual void SetupSwitches();
    virtual void LoadCombination();
    virtual void CollectSwitchEntries(std::vector<const ItemListEntry*>& out);
    // True: the kind takes the entry for itself and it is no switch. Here
    // the turn controls: an entry written turn[dial] or turn[dial:-1] names
    // a room item whose click steps the switch of the entry named dial on,
    // or back for a negative amount, as a click on that switch would.
    virtual bool ParseKindEntry(const ItemListEntry& entry);
    virtual void ShuffleSwitches();
    // Of the switches with an item.
    virtual bool AllSwitchesCorrect();
    virtual bool NoSwitchCorrect();
    virtual void StepSwitch(CombiSwitchInfo* info, bool odd, bool reverse);
    virtual bool IsSwitchCorrect(CombiSwitchInfo* info);
    virtual void ShowVariation(HOMItem* item, const std::string& name, int32_t variation);
    // Whether an entry's CustomData lists the switch's images.
    virtual bool UsesImageList() { return true; }

    // --- Helpers for the kinds ---------------------------------------------------------------
    // Moves the switch's dial along with a step of delta from previous (-1:
    // the dial stays where it is) and raises the dial's events.
    void UpdateCombination(CombiSwitchInfo* info, int32_t delta, int32_t previous);
    // The listed image of the variation; empty when the item's switch lists none.
    std::string GetVariationImage(HOMItem* item, int32_t variation) const;
    // The switch on the item; null for none.
    CombiSwitchInfo* FindSwitch(const HOMItem* item) const;
    // The switch built from the entry of that name (case ignored); null for none.
    CombiSwitchInfo* FindSwitchByEntry(const std::string& name) const;
    int32_t IndexOf(const CombiSwitchInfo* info) const;
    // The dial named like the switch's item; null outside combination-lock mode.
    num::Combination* FindDial(const CombiSwitchInfo* info) const;
    // +1 or -1: the way StepSwitch moves a switch (at an odd index when
    // odd) without reverse.
    int32_t StepDirection(bool odd) const;
    // Steps in that direction that bring the switch to its correct variation.
    int32_t StepsToCorrect(const CombiSwitchInfo* info, int32_t direction) const;
    // The switch's item named by its room: "<name>_001".
    std::string IndexedName(const std::string& base, int32_t index) const;
    void RefreshDisplays();
    // What every lock's click goes through first: the base's checks, with a
    // running end effect ending at once.
    int32_t ClickPrelude(HOMItem* item);

    // A room item that steps a switch when clicked.
    struct TurnControl {
        HOMItem* item = nullptr; // not owned
        std::string target;      // the switch's entry name
        bool back = false;
    };

    std::vector<std::unique_ptr<CombiSwitchInfo>> switches;
    std::vector<TurnControl> turnControls;
    int32_t initialVariation = 0;
    bool reverseDirection = false;
    bool alternateDirection = false;
    bool lockCorrect = false;
    bool altClick = false;
    bool hasImageLists = false;
    bool shuffling = false;
    bool resetting = false;
    // A hint plays as automated clicks rather than at once.
    bool hintByClicks = true;
    std::unique_ptr<HOMCombinationSet> combinationSet;
    bool combinationLock = false;

private:
    static void HintRequested(HOMMinigameBase* minigame, void* self, void* user);
    // Builds the switch of an entry; null (logged) when it has no item or no usable image.
    std::unique_ptr<CombiSwitchInfo> MakeSwitch(const ItemListEntry& entry);

    bool restored_ = false;
};

void RegisterLockKinds(HOMMinigameFactory& factory);
void RegisterCombi(HOMMinigameFactory& factory);
void RegisterCombiRotate(HOMMinigameFactory& factory);
void RegisterCombiDragRotate(HOMMinigameFactory& factory);

} // namespace hom
