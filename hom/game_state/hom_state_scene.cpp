/*
 * Connects the game state to the managers that live outside it, by short forwarding calls that
 * keep no data here. Managers that may not exist are fetched as pointers and checked, so their
 * calls then do nothing or give an empty answer. The Create methods return a new object or null,
 * and since no pointer to it is kept here, the caller has to look after it. The story calls have
 * an order: StartStory, then AdvanceStory and RenderStory until StoryEnded, then ClearStory.
 */
#include "hom/game_state/hom_state_scene.h"

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/vfx/env/unified_environment.h"
#include "hom/actions/hom_action_trigger_manager.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/checkpoint/hom_active_hint.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/dialogs/hom_interaction_ui.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/game_state/hom_state_grid_editor.h"
#include "hom/game_state/hom_state_layout_editor.h"
#include "hom/items/hom_item.h"
#include "hom/room_transitions/hom_room_transition_pair.h"
#include "hom/rooms/prerequisite_watcher.h"
#include "hom/rooms/trigger_item_queue.h"
#include "hom/save/hom_game_rms.h"
#include "hom/stories/hom_story.h"
#include "hom/save/hom_tutorial_save_data.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tables/presentation/sound_data.h"
#include "hom/tutorial/hom_tutorial.h"
#include "hom/tutorial/hom_tutorial_trigger.h"

namespace hom {

void HOMStateScene::RunTriggers() { TriggerItemQueue::Get().Run(); }
void HOMStateScene::ClearTriggers() { TriggerItemQueue::Get().Clear(); }
void HOMStateScene::AttachWatcher(HOMGameState* state)
{
    // A null state is attached with watching off, since the second argument is then false.
    PrerequisiteWatcher::Get().Attach(state, state && state->WatchesPrerequisites());
}
void HOMStateScene::DetachWatcher(HOMGameState* state) { PrerequisiteWatcher::Get().Detach(state); }
void HOMStateScene::UpdateWatcher() { PrerequisiteWatcher::Get().Update(); }

void HOMStateScene::StartCheckpointTracking()
{
    HOMCheckpointManager& checkpoints = HOMCheckpointManager::Get();
    // Tracking is started first, so that the refresh runs on a manager that is already tracking.
    checkpoints.StartTracking();
    checkpoints.Refresh(true);
}

void HOMStateScene::TickCheckpoints(float dt) { HOMCheckpointManager::Get().Tick(dt); }
void HOMStateScene::UpdateCheckpoints() { HOMCheckpointManager::Get().ProcessPending(); }
void HOMStateScene::RenderCheckpoints(bool /*debug*/) { HOMCheckpointManager::Get().Render(1.0f); }

std::string HOMStateScene::CheckpointHintTarget()
{
    // An empty string can mean no current checkpoint or one without hint data; the caller cannot
    // tell them apart. TeleportTarget shares this answer.
    const checkpoint::CheckpointInfo* current = HOMCheckpointManager::Get().GetCurrentCheckpoint();
    return current ? current->HintData : std::string();
}

bool HOMStateScene::FireTeleportHint(const std::string& target, HOMGameState* state)
{
    return HOMTeleportHint::ShowFromHintData(target, state);
}

void HOMStateScene::EnterGoals()
{
    if (HOMGoalManager* goals = HOMGoalManager::Get())
        goals->Reset();
}

StateEditor* HOMStateScene::CreateLayoutEditor(HOMRoom* room, HOMGameState* /*state*/)
{
    if (!room)
        return nullptr;
    // The names come from whichever room service is installed, not from HOMStateRooms directly.
    // For a room "cellar" whose record has an empty layout name, the editor opens the layout
    // "cellar".
    GameStateRooms& rooms = GameStateRooms::Current();
    const std::string name = rooms.LayoutName(room);
    return new HOMStateLayoutEditor(room, name.empty() ? rooms.Name(room) : name);
}

StateEditor* HOMStateScene::CreateGridEditor(HOMGameState* state)
{
    return state ? new HOMStateGridEditor(state->gridSet) : nullptr;
}

StateActiveHint* HOMStateScene::CreateActiveHint(HOMGameState* state)
{
    // Null is an answer the caller must expect, because the policy object may not exist yet.
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    return policy ? policy->CreateActiveHint(state) : nullptr;
}

void HOMStateScene::RecordTutorial(HOMGameState* state)
{
    // A state without a tutorial is not skipped: it is stored with a null runner.
    if (state)
        HOMTutorialSaveData::Get().Store(state, state->tutorial ? state->tutorial->GetRunner() : nullptr, true);
}

std::string HOMStateScene::SavedTutorial(HOMGameState* state, bool& resumeTrigger)
{
    const TutorialSaveInfo* saved = HOMTutorialSaveData::Get().GetInfo(state);
    // Written on each call, so the caller's old value never survives; without a saved record it is
    // false. It does not depend on the step name: a record with an empty step can still have its
    // triggers armed.
    resumeTrigger = saved && (saved->flags & TutorialSaveInfo::kTriggersArmed);
    return saved ? saved->stepName : std::string();
}

void HOMStateScene::StartChapter(const std::string& name, bool flag, bool forced)
{
    HOMChapterManager::Get().StartChapter(name, flag, forced);
}

std::string HOMStateScene::CurrentChapter()
{
    // The hom:: picks the free function; the bare name would find this method instead.
    const ChapterInfo* chapter = hom::CurrentChapter();
    return chapter ? chapter->Name : std::string();
}

bool HOMStateScene::HasSaveStore() { return HOMGameRMS::Get() != nullptr; }

void HOMStateScene::Save()
{
    // Without a store the save is dropped silently; a caller that needs to know asks HasSaveStore
    // first.
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->Save();
}

void HOMStateScene::SaveCopy()
{
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->SaveCopy();
}

void HOMStateScene::CommitTemporaryKeywords()
{
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->CommitTemporaryKeywords(nullptr);
}

void HOMStateScene::DumpSaveStore()
{
    if (const HOMGameRMS* store = HOMGameRMS::Get())
        store->DumpInfo();
}

void HOMStateScene::DumpActionTriggers() { HOMActionTriggerManager::Get().DumpPrimed(); }

void HOMStateScene::EnableAmbientSFX() { AmbientData::Get().SuppressFootstepsOnce(); }
void HOMStateScene::PlayMusic(const std::string& name) { HOMAudioManager::Get().PlayMusic(name, ""); }
// The flag is turned round because Reset takes the opposite question: keepAmbient true becomes
// Reset(false).
void HOMStateScene::StopAmbient(bool keepAmbient) { HOMAudioManager::Get().Reset(!keepAmbient); }
bool HOMStateScene::StartStory(const std::string& name, bool flag)
{
    HOMStory& story = HOMStory::Get();
    story.Start(name, flag);
    // True means that a story is active after the call, not that this one began: a story still
    // under way can refuse the start and be active all the same. ClearStory beforehand rules that
    // out.
    return story.IsActive();
}

void HOMStateScene::AdvanceStory(float dt)
{
    // Find, unlike Get in StartStory, may give null, so a frame without a story simply does
    // nothing here.
    if (HOMStory* story = HOMStory::Find())
        story->Update(dt);
}

bool HOMStateScene::StoryEnded()
{
    const HOMStory* story = HOMStory::Find();
    // No story object and a story that never became active both count as ended, so a state waiting
    // for the end is not held for good by a start that failed. The null test must stay first, as
    // the others use the pointer.
    return !story || !story->IsActive() || story->IsDone();
}

void HOMStateScene::RenderStory()
{
    if (HOMStory* story = HOMStory::Find())
        story->Render(false);
}

void HOMStateScene::ClearStory()
{
    HOMStory* story = HOMStory::Find();
    if (!story)
        return;
    // A story left half-told would refuse the next start.
    story->Stop();
    // Comes after Stop because Stop still needs the object; the pointer must not be used past this
    // line.
    story->DeleteObject();
}

void HOMStateScene::ClearEnvironments() { vfx::VFXUnifiedEnvironment::Get().ClearAll(); }
void HOMStateScene::TickEnvironments(float dt) { vfx::VFXUnifiedEnvironment::Get().Update(dt); }
void HOMStateScene::TickAudio(float dt) { HOMAudioManager::Get().Tick(dt); }

bool HOMStateScene::TickAchievements(float dt, bool /*canShow*/)
{
    // The application may be absent or have no achievements object; either way the tick is
    // skipped.
    if (GameApp* app = GameApp::Get(); app && app->achievements)
        app->achievements->Tick(dt);
    return false;
}

StateTransition* HOMStateScene::CreateRoomTransition(const RoomTransitionInfo& record, const std::string& from,
                                                     const std::string& to, HOMGameState* state,
                                                     bool& isRoomTransition)
{
    // Set before the pair is made and whatever Make returns, so it says nothing about whether
    // there is a transition; the caller has to look at the pointer.
    isRoomTransition = true;
    return RoomTransitionPair::Make(record, from, to, state);
}

bool HOMStateScene::RefusesItem(const HOMItem* item)
{
    // Two filters are asked in turn and either can refuse. If the tutorial allows only "key", then
    // "lamp" is refused at once, while "key" still has to pass the interaction panel. A null item,
    // or no running tutorial, leaves the decision to the panel alone.
    HOMTutorial* running = HOMTutorial::Current();
    if (running && item && !running->IsAllowed(item->name))
        return true;
    return !HOMInteractionUI::AllowsItem(item);
}

StateTutorial* HOMStateScene::CreateTutorial(HOMGameState* state)
{
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    return policy ? policy->CreateTutorial(state) : nullptr;
}

StateTutorialTrigger* HOMStateScene::CreateTutorialTrigger(HOMGameState* state)
{
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    // Null is an ordinary result here: without triggers in the tutorial data there is nothing for
    // the object to start.
    if (!policy || !tutorial::TutorialData::Get().HasTriggers())
        return nullptr;
    return policy->CreateTutorialTrigger(state);
}

} // namespace hom
