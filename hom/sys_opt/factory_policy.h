#pragma once
// The policy object's factory operations: each makes a replaceable object of
// the layer, a new one the caller owns, or null. The base object makes each
// kind once its subsystem exists; until then null. The bodies are in
// startup/, which stands above every kind they make.
#include <cstdint>
#include <string>

namespace audio {
class AudioManager;
}
namespace gameflow {
class GameState;
}

namespace hom {

class HOMRoom;
class HOMMinigameHolder;
class HOMMinigameOverlay;
class HOMAudio;
class HOMJournal;
class HOMJournalUI;
class HOMHelpUI;
class HOMGoalManager;
class InventorySlot;
class HOMInventory;
class HOMDragItem;
class HOMDialog;
class HOMInteractionUI;
class HOMTutorial;
class HOMTutorialTrigger;
class HOMTouchScroll;
class HOMRoomTest;
class HOMCursorFXManager;
class HOMAmbientSFX;
class HOMActiveHint;
class HOMGameState;
class HOMRoomFrame;

class HOMFactoryPolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMFactoryPolicy* Get();

    virtual HOMRoom* CreateRoom();
    virtual HOMMinigameHolder* CreateMinigameHolder(HOMMinigameOverlay* overlay);
    // The sound bank read from the sound map, playing its music on `layer`.
    virtual HOMAudio* CreateAudio(const std::string& soundMapFile, audio::AudioManager& layer);
    // A plain journal; made only while journals are on.
    virtual HOMJournal* CreateJournal();
    // The journal screen with the story tab (and the goals tab when asked).
    virtual HOMJournalUI* CreateJournalUI();
    // The help screen over the help table.
    virtual HOMHelpUI* CreateHelpUI();
    virtual HOMGoalManager* CreateGoalManager();
    // An array of `count` slots, freed with delete[]; null for none.
    virtual InventorySlot* CreateInventorySlots(uint32_t count);
    // The inventory in its text form when UsesInventoryTextForm says so.
    virtual HOMInventory* CreateInventory();
    virtual bool UsesInventoryTextForm() { return false; }
    virtual HOMDragItem* CreateDragItem();
    // The dialog overlay over the room, running the end-action list once
    // its scene is over; the interaction panel over the room.
    virtual HOMDialog* CreateDialog(HOMRoom* room, const std::string& endActions);
    virtual HOMInteractionUI* CreateInteractionUI(HOMRoom* room);
    // The state's tutorial and its trigger (the game derives its own tutorial).
    virtual HOMTutorial* CreateTutorial(HOMGameState* state);
    virtual HOMTutorialTrigger* CreateTutorialTrigger(HOMGameState* state);
    virtual HOMTouchScroll* CreateTouchScroll();
    // The data test's object; its caller keeps it until the program exits.
    virtual HOMRoomTest* CreateRoomTest();
    virtual HOMCursorFXManager* CreateCursorFXManager();
    virtual HOMAmbientSFX* CreateAmbientSFX();
    // The hint that leads the game state's player from room to room.
    virtual HOMActiveHint* CreateActiveHint(HOMGameState* state);
    virtual HOMRoomFrame* CreateRoomFrame(HOMRoom* room);
    // The game flow's state named "video" when it plays videos; else null.
    virtual gameflow::GameState* GetVideoState();

protected:
    HOMFactoryPolicy() = default;
    virtual ~HOMFactoryPolicy();
};

} // namespace hom
