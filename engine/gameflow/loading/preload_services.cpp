/*
 * Keeps the preload running when no subsystem is installed: each default only notes the absent
 * service and returns.
 */
#include "engine/gameflow/loading/preload_services.h"

#include "engine/app/absent_service.h"

namespace gameflow {

void PreloadServices::LoadBipedPack() { app::NoteServiceAbsent("biped animations"); }

void PreloadServices::LoadSoftbodyCache(const std::string& /*name*/) { app::NoteServiceAbsent("soft-body cache"); }

} // namespace gameflow
