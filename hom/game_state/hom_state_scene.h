#pragma once
// The hidden-object game state's scene services as far as the trigger
// queue, the prerequisite watcher, the save store, the action triggers, the
// chapters, the checkpoint tracker, the goals, the tutorial with its trigger
// and progress, the active hint, the audio manager, the story manager and
// the unified environment answer them; every other service keeps the base
// answer until its subsystem adds its own here. The policy object
// installs one when its data is loaded.
#include "hom/sys_opt/game_state_services.h"

namespace hom {

class HOMStateScene : public GameStateScene {
public:
    void RunTriggers() override;
    void ClearTriggers() override;
    void AttachWatcher(HOMGameState* state) override;
    void DetachWatcher(HOMGameState* state) override;
    void UpdateWatcher() override;

    // The state becoming active brings the checkpoints in line with the
    // profile; then, each frame, one queued event and one pending checkpoint.
    void StartCheckpointTracking() override;
    void TickCheckpoints(float dt) override;
    void UpdateCheckpoints() override;
    void RenderCheckpoints(bool debug) override;
    // Both hints point where the current checkpoint's hint data says.
    std::string CheckpointHintTarget() override;
    std::string TeleportTarget() override { return CheckpointHintTarget(); }
    bool FireTeleportHint(const std::string& target, HOMGameState* state) override;
    // The goals are evaluated from scratch on entering.
    void EnterGoals() override;
    // The running tutorial's filter or an open interaction panel refuses the item.
    bool RefusesItem(const HOMItem* item) override;
    // The policy object's tutorial; its trigger only when the tutorial data
    // has records that start on their own.
    StateTutorial* CreateTutorial(HOMGameState* state) override;
    StateTutorialTrigger* CreateTutorialTrigger(HOMGameState* state) override;
    // The layout editor on a layout of the room, read from the room's layout
    // file (the room's own name when its record names none).
    StateEditor* CreateLayoutEditor(HOMRoom* room, HOMGameState* state) override;
    // The particle grid editor on the state's grid set.
    StateEditor* CreateGridEditor(HOMGameState* state) override;
    // The policy object's active hint.
    StateActiveHint* CreateActiveHint(HOMGameState* state) override;
    // The pair of room transitions the row names.
    StateTransition* CreateRoomTransition(const RoomTransitionInfo& record, const std::string& from,
                                          const std::string& to, HOMGameState* state,
                                          bool& isRoomTransition) override;

    // The state's tutorial progress in the current profile (kept).
    void RecordTutorial(HOMGameState* state) override;
    // The step the current profile saved for the state, and whether its
    // trigger still had armed records.
    std::string SavedTutorial(HOMGameState* state, bool& resumeTrigger) override;

    void StartChapter(const std::string& name, bool flag, bool forced) override;
    std::string CurrentChapter() override;
    bool HasSaveStore() override;
    void Save() override;
    void SaveCopy() override;
    // Every room's temporary keywords become permanent.
    void CommitTemporaryKeywords() override;
    void DumpSaveStore() override;
    // The current profile's primed action triggers.
    void DumpActionTriggers() override;

    // The first room started after entering plays no footsteps.
    void EnableAmbientSFX() override;
    void PlayMusic(const std::string& name) override;
    // The loops stop; without keepAmbient the ambient loops at once too.
    void StopAmbient(bool keepAmbient) override;
    // The story manager's story: started (flag: without its panel's
    // widgets), advanced, drawn; it has ended once it is done or none is
    // active; cleared, it stops and its object goes.
    bool StartStory(const std::string& name, bool flag) override;
    void AdvanceStory(float dt) override;
    bool StoryEnded() override;
    void RenderStory() override;
    void ClearStory() override;

    // The rooms' weather: advanced each frame, dropped when the state is left.
    void ClearEnvironments() override;
    void TickEnvironments(float dt) override;
    void TickAudio(float dt) override;
    // The application's achievements tick with the state: its popups show
    // from here. The state is never held for them.
    bool TickAchievements(float dt, bool canShow) override;
};

} // namespace hom
