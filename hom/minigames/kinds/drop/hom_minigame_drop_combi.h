#pragma once
// The drop combination ("drop_combi"): a crafting game on the drop
// machinery. The player drops one item on another; when the two ids form a
// recipe the recipe's result appears, and results can be dropped again
// until every goal has been produced and confirmed. Static entries are
// surfaces (a workbench, a pot) on which ingredients are collected; with
// SurfaceCombi a click on a surface matches its whole content against the
// recipes. A drop is judged only when its result is confirmed, by a click
// or, with AutoVerify, once the item animation lets go of it.
//
// Sources: hom_minigame_drop_combi.cpp (entries, recipes, surfaces,
// combining and confirming), hom_minigame_drop_combi_hint.cpp (the hint
// plans). Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/minigames/kinds/drop/hom_minigame_colordropper.h"

namespace hom {

class HOMMinigameDropCombi : public HOMMinigameColorDropper {
public:
    // The ids that together produce the item named result.
    struct Recipe {
        std::vector<std::string> properties;
        std::string result;
    };

    // A static entry's item on which ingredients are collected.
    struct DropSurface {
        DROP_ITEMSET* record = nullptr;
        bool singleActive = false;
        // The records lying on it now; not owned.
        num::NamedSet<DROP_ITEMSET*> items{false, true, false};
        // Ids that may not be produced again on any surface.
        std::vector<std::string> usedUp;
    };

    // What an entry's parameters say beyond the record's own fields.
    struct EntryKeys {
        bool hasCombi = false;
        bool goal = false;
        bool singleActive = false;
        std::string disable;
    };

    explicit HOMMinigameDropCombi(HOMRoom* room) : HOMMinigameColorDropper(room) {}
    ~HOMMinigameDropCombi() override = default;

    // --- Operations of the minigame base ------------------------------------------------
    void ReadSettings() override;
    void Close() override;
    void Tick(float dt) override;
    void OnComplete() override;
    void Reset(const MinigameResetItem* record) override;
    int32_t ShowHint(int32_t value) override;
    // A click on no item lets go of the held ingredient.
    void OnMisclick() override;
    int32_t OnItemWrong(HOMItem* item) override;

    // --- Operations of the drop base -------------------------------------------------------
    void SetupItems() override;
    bool ParseCustomData(DROP_ITEMSET* record, const std::string& text) override;
    // A drop is judged when its result is confirmed, not here.
    void DropOnTarget(DROP_ITEMSET* /*target*/, const std::string& /*value*/) override {}
    // Confirming a produced item, or a surface's content with SurfaceCombi.
    void OnTargetClicked(DROP_ITEMSET* record) override;
    void AssignInitialValues() override {}
    bool ResolveItem(DROP_ITEMSET* record) override;
    // Combining: every available recipe of the target's and the dropped id fires.
    void ApplyValue(DROP_ITEMSET* target, const std::string& value) override;

    // --- The kind's own operations --------------------------------------------------------
    // Every record and surface back to the start.
    virtual void ResetItems();
    virtual bool CanCombine(DROP_ITEMSET* a, DROP_ITEMSET* b);
    // True when the id is used up on any surface.
    virtual bool IsUsedUp(const std::string& id);

    // --- Further operations ------------------------------------------------------------------
    bool IsGoal(const DROP_ITEMSET* record) const;
    bool HasCombi(const DROP_ITEMSET* record) const;
    // The first record whose entry names the item, case ignored.
    DROP_ITEMSET* RecordNamed(const std::string& itemName) const;
    // The result record of an available recipe; none when the recipe is not.
    DROP_ITEMSET* AvailableResult(const Recipe& recipe);
    static bool Matches(const Recipe& recipe, const std::vector<std::string>& ids);
    // The surface the record lies on, or none.
    DropSurface* SurfaceHolding(const DROP_ITEMSET* record) const;
    // The surface that is the record, or none.
    DropSurface* SurfaceOf(const DROP_ITEMSET* record) const;
    void ClearSurface(DropSurface& surface);

    // --- State --------------------------------------------------------------------------------
    std::vector<Recipe> recipes;
    num::NamedSet<DropSurface*> surfaces{true, true, false};
    std::map<const DROP_ITEMSET*, EntryKeys> keys;
    // Produced while AutoVerify is on, confirmed once the animation lets go.
    std::vector<DROP_ITEMSET*> pending;
    bool clearOnCorrect = false;
    bool surfaceCombi = false;
    bool wrongCombiTooltip = false;
    bool autoVerify = false;

private:
    void ConfirmOnSurface(DROP_ITEMSET* record);
    void ConfirmAlone(DROP_ITEMSET* record);
    void ForgetRecords();
};

void RegisterDropCombi(HOMMinigameFactory& factory);

} // namespace hom
