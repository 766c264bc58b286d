#pragma once
// The recipe animations: the minigame's pieces are the ingredients of the
// rows of one recipe ("infos/recipe.lua", named by the parameters). The
// kinds keep the names that are present (placed, selected or correct
// pieces, or complete groups), and at the next tick apply every row the
// names now satisfy (its result action on its targets, or as a room action
// list) and undo every applied row they no longer satisfy. The keep flag
// ("_add" keys) lets pieces leave only through a start event out of place
// and never undoes; the reset flag ("_reset" keys) withdraws the applied
// rows of a piece found correct again so that they apply once more.
//
// When a minigame restores its state it replays the correct events: the
// placed kinds rebuild their set from them and run the results again, an
// inventory action included. That is deliberate: the results are what the
// room shows, and they are not saved with it.
#include <string>
#include <utility>
#include <vector>

#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

class HOMRoom;
struct Recipe;

class HOMMinigameRecipeAnimBase : public HOMMinigameItemAnim {
public:
    HOMMinigameRecipeAnimBase(HOMMinigameBase* minigame, bool keep) : HOMMinigameItemAnim(minigame), keep(keep) {}

    void Start() override;

    virtual void Evaluate() = 0;
    virtual void TrackTarget(HOMItem* /*item*/, const Recipe* /*row*/, bool /*isResult*/) {}
    virtual void OnRoomResult(HOMRoom* /*room*/, const Recipe* /*row*/, bool /*isResult*/) {}

    std::vector<const Recipe*> applied;
    bool dirty = false;
    bool keep;

protected:
    // Applies the rows the names satisfy, then undoes the applied rows they
    // no longer satisfy (unless undo is off).
    void Match(const std::vector<std::string>& names, bool undo);
    void ApplyResult(const Recipe* row);
    void ApplyUndo(const Recipe* row);
    // The row's action on each target item named (in the room, without
    // targets), the result's or the undo's.
    void RunOnTargets(const Recipe* row, const std::string& action, const std::string& targets, bool isResult);
    // Withdraws, last applied first, every applied row that lists the item,
    // without its undo.
    void Withdraw(const HOMItem* item);
    bool Applied(const Recipe* row) const;
};

class HOMMinigameRecipeAnim : public HOMMinigameRecipeAnimBase {
public:
    HOMMinigameRecipeAnim(HOMMinigameBase* minigame, bool keep, bool reset)
        : HOMMinigameRecipeAnimBase(minigame, keep), reset(reset)
    {
    }

    void Stop() override;
    void Tick(float dt) override;
    bool IsAnimatingItem(HOMItem* item, int32_t value) override;
    bool OnStart(HOMItem* item, bool inPlace, int32_t value) override;
    bool OnRemove(HOMItem* item, int32_t value) override;
    bool OnWrong(HOMItem* item, int32_t value) override;
    void OnDeselect(HOMItem* item, int32_t value) override;
    bool OnCorrect(HOMItem* item, int32_t value) override;
    bool OnSwap(HOMItem* a, HOMItem* b, bool inPlaceA, bool inPlaceB, math::Vec2 targetA, math::Vec2 targetB,
                int32_t valueA, int32_t valueB) override;
    void ForgetItem(HOMItem* item, int32_t value) override;
    void Evaluate() override;
    void TrackTarget(HOMItem* item, const Recipe* row, bool isResult) override;

    struct Entry {
        HOMItem* item;
        std::string name;
    };
    std::vector<Entry> current;
    std::vector<std::pair<HOMItem*, const Recipe*>> busyTargets;
    bool reset;

protected:
    Entry* Find(const HOMItem* item);
    // Adds the item unless present; whether it was added.
    bool Add(HOMItem* item);
    // Removes the item's entry unless the keep flag holds it; dirty.
    void Leave(HOMItem* item);
    void Remove(const HOMItem* item);
    // The events of the placed kinds only; the select kind ignores them.
    virtual bool HearsPlacement() const { return true; }
};

class HOMMinigameRecipeSelectAnim : public HOMMinigameRecipeAnim {
public:
    HOMMinigameRecipeSelectAnim(HOMMinigameBase* minigame, bool keep, bool reset);
    ~HOMMinigameRecipeSelectAnim() override;

    void Stop() override;
    void Evaluate() override;
    virtual void OnItemPressed(HOMItem* item);

    std::vector<std::string> pressedNames;

protected:
    bool HearsPlacement() const override { return false; }

private:
    void Unsubscribe();
    bool subscribed_ = false;
};

class HOMMinigameRecipeGroupAnim : public HOMMinigameRecipeAnimBase {
public:
    explicit HOMMinigameRecipeGroupAnim(HOMMinigameBase* minigame) : HOMMinigameRecipeAnimBase(minigame, false) {}

    void Stop() override { groupNames.clear(); }
    void Tick(float dt) override;
    bool OnGroupChanged(const std::string& kind, const std::string& name, int32_t state, int32_t value) override;
    bool OnGroupsChanged(const std::string& kind, const std::string& nameA, const std::string& nameB, int32_t stateA,
                         int32_t stateB, int32_t valueA, int32_t valueB) override;
    void Evaluate() override { Match(groupNames, true); }

    std::vector<std::string> groupNames;
};

} // namespace hom
