#pragma once
// What the logic functions, the test actions and the action triggers ask of
// subsystems that are built after them: the minigames open over the rooms,
// the hidden-object tutorial, puzzle items and the hidden-object popup
// manager. Each answers "nothing there" until its subsystem installs its
// own; the popups answer from the engine's popup manager meanwhile, which
// is where the hidden-object popups live too, and puzzle items answer for
// themselves.
#include <cstdint>
#include <string>

#include "engine/ui/service_slot.h"

namespace hom {

class HOMItem;
class HOMRoom;

class LogicLinks : public ui::ServiceSlot<LogicLinks> {
public:
    virtual ~LogicLinks() = default;

    // A minigame of that MinigameData name is open; an empty name: any is.
    virtual bool IsMinigameOpen(const std::string& /*name*/) { return false; }
    // The open minigame that belongs to the room reports the item found.
    virtual bool IsFoundInMinigame(HOMRoom* /*room*/, HOMItem* /*item*/) { return false; }

    // The hidden-object tutorial exists.
    virtual bool HasTutorial() { return false; }
    // It runs a step of that name.
    virtual bool IsTutorialStepRunning(const std::string& /*step*/) { return false; }

    // The puzzle of a puzzle item is solved (every piece correct); false
    // for an item without a puzzle.
    virtual bool IsPuzzleSolved(HOMItem* item);

    // The open interface popups that count for the game.
    virtual int32_t CountOpenPopups();
    // The popup of that name is shown, its widget still (no mover runs on it).
    virtual bool IsPopupShown(const std::string& name);
};

} // namespace hom
