/*
 * Forwards the game state's trigger calls to the trigger queue and its watcher calls to the
 * prerequisite watcher, keeping no state of its own here.
 */
#include "hom/hom_state_scene.h"

#include "hom/prerequisite_watcher.h"
#include "hom/trigger_item_queue.h"

namespace hom {

void HOMStateScene::RunTriggers() { TriggerItemQueue::Get().Run(); }
void HOMStateScene::ClearTriggers() { TriggerItemQueue::Get().Clear(); }
void HOMStateScene::AttachWatcher(HOMGameState* state) { PrerequisiteWatcher::Get().Attach(state); }
void HOMStateScene::DetachWatcher(HOMGameState* state) { PrerequisiteWatcher::Get().Detach(state); }
void HOMStateScene::UpdateWatcher() { PrerequisiteWatcher::Get().Update(); }

} // namespace hom
