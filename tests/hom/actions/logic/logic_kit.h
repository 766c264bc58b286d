#pragma once
// What the logic expression, test action and action trigger tests share:
// the design tables they read (built once for the program from in-memory
// files), a save store with the player "Ann" and her inventory, the policy
// object, a room "study" with items, item states with layout volumes the
// test chooses, the later subsystems' answers scripted through their
// links, and named action sets whose rows the test adds.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/actions/logic_links.h"
#include "hom/items/hom_item_state.h"
#include "hom/items/hom_item_state_links.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace logickit {

using Lines = std::vector<std::string>;

// Minigames, the tutorial, puzzles and popups, as the test says.
class ScriptedLinks : public hom::LogicLinks {
public:
    ScriptedLinks() { Install(this); }
    ~ScriptedLinks() override { Install(nullptr); }
    ScriptedLinks(const ScriptedLinks&) = delete;
    ScriptedLinks& operator=(const ScriptedLinks&) = delete;

    bool IsMinigameOpen(const std::string& name) override
    {
        return !minigame.empty() && (name.empty() || name == minigame);
    }
    bool IsFoundInMinigame(hom::HOMRoom*, hom::HOMItem* item) override { return item->name == foundInMinigame; }
    bool HasTutorial() override { return !tutorialStep.empty(); }
    bool IsTutorialStepRunning(const std::string& step) override { return step == tutorialStep; }
    bool IsPuzzleSolved(hom::HOMItem*) override { return puzzleSolved; }
    int32_t CountOpenPopups() override { return static_cast<int32_t>(popups.size()); }
    bool IsPopupShown(const std::string& name) override
    {
        return std::find(popups.begin(), popups.end(), name) != popups.end();
    }

    std::string minigame;
    std::string foundInMinigame;
    std::string tutorialStep;
    bool puzzleSolved = false;
    Lines popups;
};

// Layout volumes: an item lies in the volumes the test lists for it.
class Volumes : public hom::ItemStateLinks {
public:
    Volumes() { hom::SetItemStateLinks(this); }
    ~Volumes() override { hom::SetItemStateLinks(nullptr); }
    Volumes(const Volumes&) = delete;
    Volumes& operator=(const Volumes&) = delete;

    bool HasLayout(const hom::HOMItemState&, bool) override { return true; }
    // index counts from 0.
    bool IsInVolume(const hom::HOMItemState& state, bool, int32_t index, const math::Vec2&,
                    const math::Vec2&) override;

    // "item:index" pairs, the index counted from 1.
    Lines inside;
};

class LogicTest : public ::testing::Test {
protected:
    LogicTest();
    ~LogicTest() override;

    // A test item of the record of that name (its own name unless given).
    itemkit::TestItem* AddItem(const std::string& name);
    // The item's state machine, in the state row given (owned by the test).
    hom::HOMItemState* GiveState(hom::HOMItem* item, const hom::ItemStateInfo* row);
    // Sets the keywords as a SET_KEYWORD row would.
    void Keywords(const std::string& list);
    // The current inventory holds this many of the item.
    void Hold(const std::string& item, int32_t count);

    // A named set of one row.
    void Row(const std::string& name, const std::string& key, const std::string& itemID, const std::string& var1 = "",
             const std::string& var2 = "", const std::string& var3 = "");
    // Runs the set in the room, as a room's action list runs it.
    void Run(const std::string& name) { room.RunNamedActions(name, nullptr); }
    // What the marker rows (kind MARK, Var1 the text) have run, emptied.
    Lines Marks();
    // The text of every log line of that level so far (all levels for -1).
    Lines Logged(int32_t level = -1) const { return log.Messages(level); }

    itemkit::ScreenSize screen{1366, 768};
    testkit::TempDir dir;
    hom::HOMSysOpt policy;
    HOMGameRMS store;
    actionkit::Kit kit;
    ScriptedLinks links;
    Volumes volumes;
    testkit::LogCapture log;
    // Last, so that its items and their actions go while the stand-ins live.
    hom::HOMRoom room;
};

} // namespace logickit
