#pragma once
// The test kinds (TEST_KEYWORD ... TEST_CHECKPOINT_COMPLETE): each tests one
// condition of the game's state and runs the row's action set for true or
// for false. The base holds the flow: the row's checks, the split of Var1
// into terms, how the terms combine, the outcome, and the wait while a
// test asks to wait; each kind supplies its test of one term.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/actions/core/hom_action.h"

namespace hom {

class HOMActionLogicBase : public HOMAction {
public:
    using HOMAction::HOMAction;

    // Without TakesNoArgument Var1 is the argument, Var2 the set for true and
    // Var3 the set for false; with it Var1 and Var2 are the two sets.
    void Execute() override;
    // A test that waits is repeated each frame until it decides or the
    // action's timer runs out.
    void Tick(float dt) override;

    virtual bool Test(const std::string& term) = 0;
    virtual bool TakesNoArgument() const { return false; }
    // Var1 is a list of terms split at ',', ';' and '|'.
    virtual bool SplitsArgument() const { return false; }
    // True: the test holds when any term holds; false: when every term does.
    virtual bool MatchesAny() const { return false; }

    // The terms in order, stopping at the first that decides.
    bool RunTests(const std::string& argument);

    // Bad data met: neither set runs.
    bool failed = false;
    // The test waits: the action stays running and tests again next frame.
    bool deferred = false;
};

// A test kind with the flag that tells its two keys apart.
using HOMActionLogicVariant = HOMVariantAction<bool, HOMActionLogicBase>;

// A test of a list of terms: the _OR key (variant set) holds when any term
// holds, the plain key when every term does.
class HOMActionLogicTermList : public HOMActionLogicVariant {
public:
    using HOMActionLogicVariant::HOMActionLogicVariant;
    bool SplitsArgument() const override { return true; }
    bool MatchesAny() const override { return variant; }
};

// TEST_KEYWORD (all of the list), TEST_KEYWORD_OR (any); the keyword
// expression forms of the save store.
class HOMActionTestKeyword : public HOMActionLogicVariant {
public:
    using HOMActionLogicVariant::HOMActionLogicVariant;
    bool Test(const std::string& term) override;
};

// TEST_ITEM, TEST_ITEM_OR: the room has an item of that name.
class HOMActionTestItem : public HOMActionLogicTermList {
public:
    using HOMActionLogicTermList::HOMActionLogicTermList;
    bool Test(const std::string& term) override;
};

// TEST_INVENTORY, TEST_INVENTORY_OR: item (the full quantity), item[n] (at
// least n), item[<n], item[=n], item[>n], item[a-b].
class HOMActionTestInventory : public HOMActionLogicTermList {
public:
    using HOMActionLogicTermList::HOMActionLogicTermList;
    bool Test(const std::string& term) override;
};

// TEST_PUZZLE: the room's puzzle item of that name is solved.
class HOMActionTestPuzzle : public HOMActionLogicBase {
public:
    using HOMActionLogicBase::HOMActionLogicBase;
    bool Test(const std::string& term) override;
};

// TEST_STATE (variant clear), TEST_STATE_VOLUME (set): every listed item's
// state is correct; with the volume the item also lies in its correct
// volume. An item whose state change is pending makes the test wait.
class HOMActionTestItemState : public HOMActionLogicVariant {
public:
    using HOMActionLogicVariant::HOMActionLogicVariant;
    bool Test(const std::string& term) override;

    // The items found by the last test; not owned.
    std::vector<HOMItem*> items;
};

// TEST_VOLUME: the action's own item lies in the layout volume Var1
// (counted from 1).
class HOMActionTestItemStateVolume : public HOMActionLogicBase {
public:
    using HOMActionLogicBase::HOMActionLogicBase;
    bool Test(const std::string& term) override;

    int32_t volumeNumber = 0;
};

// TEST_ACHIEV: name[count] of the achievement keywords.
class HOMActionAchievementTest : public HOMActionLogicBase {
public:
    using HOMActionLogicBase::HOMActionLogicBase;
    bool Test(const std::string& term) override;
};

// TEST_VISIBLE, TEST_VISIBLE_OR: the room's item is visible with its parents.
class HOMActionTestItemVisibility : public HOMActionLogicTermList {
public:
    using HOMActionLogicTermList::HOMActionLogicTermList;
    bool Test(const std::string& term) override;
};

// TEST_ROTATION: item[angle:tolerance], measured the short way round.
class HOMActionTestItemRotation : public HOMActionLogicBase {
public:
    using HOMActionLogicBase::HOMActionLogicBase;
    bool Test(const std::string& term) override;
};

// TEST_CE: the game runs with its collector's-edition content.
class HOMActionTestCE : public HOMActionLogicBase {
public:
    using HOMActionLogicBase::HOMActionLogicBase;
    bool Test(const std::string& term) override;
    bool TakesNoArgument() const override { return true; }
};

// TEST_TUTORIAL: a hidden-object tutorial exists.
class HOMActionTestTutorial : public HOMActionLogicBase {
public:
    using HOMActionLogicBase::HOMActionLogicBase;
    bool Test(const std::string& term) override;
    bool TakesNoArgument() const override { return true; }
};

// TEST_VERSION: the version tag is set ('!' negates).
class HOMActionTestVersion : public HOMActionLogicBase {
public:
    using HOMActionLogicBase::HOMActionLogicBase;
    bool Test(const std::string& term) override;
};

// TEST_CHECKPOINT_DONE, TEST_CHECKPOINT_COMPLETE: the checkpoint is done,
// or a milestone after it is.
class HOMActionTestCheckpoint : public HOMActionLogicBase {
public:
    using HOMActionLogicBase::HOMActionLogicBase;
    bool Test(const std::string& term) override;
};

// Registers the test keys with the action factory, leaving keys that are
// registered already as they are.
void RegisterLogicActionKinds();

} // namespace hom
