#pragma once
// A hidden-object state that plays a story instead of a room: a "room
// change" to a name starts the story of that name, the per-frame hook
// advances it, and once the story has ended with no overlay pending the
// state fires its finished event and hands over to the derived state's
// OnCutsceneFinished, once per visit.
#include "hom/game_state/hom_game_state.h"

namespace hom {

class HOMCutsceneState : public HOMGameState {
public:
    HOMCutsceneState(const std::string& stateName, camera::FbCamera* camera, const std::string& file);

    void OnEnter() override;
    void OnExit() override;
    bool RenderBehindUI() override;
    // Starts the story; true when the story manager now runs one.
    bool GoToRoom(const std::string& name) override;
    void OnTick(float dt, bool flag) override;
    bool TicksAchievements() override { return false; }
    bool CanSave() override { return false; }
    bool UsesCutsceneBars() override { return false; }
    bool TicksWhenInactive() override { return false; }
    bool TracksCheckpoints() override { return false; }
    bool WatchesPrerequisites() override { return false; }

    // What follows the story is the derived state's choice.
    virtual void OnCutsceneFinished() = 0;
    virtual bool StoryStartFlag() { return false; }

    bool finished = false;
};

} // namespace hom
