/*
 * Stands in when no scene maker is installed: notes the absence, returns null.
 */
#include "engine/gameflow/state_scene.h"

#include "engine/app/absent_service.h"

namespace gameflow {

std::unique_ptr<StateScene> SceneMaker::Create()
{
    app::NoteServiceAbsent("background scenes");
    return nullptr;
}

} // namespace gameflow
