/*
 * Holds two plain pointers that start null and are replaced by each set; nothing here deletes
 * them, so an installer passes null to withdraw its object.
 */
#include "hom/sys_opt/hom_services.h"

namespace hom {

namespace {
MinigameSaveRegistry* saveRegistry = nullptr;
ActionScriptStore* actionStore = nullptr;
} // namespace

MinigameSaveRegistry* GetMinigameSaveRegistry() { return saveRegistry; }
void SetMinigameSaveRegistry(MinigameSaveRegistry* registry) { saveRegistry = registry; }
ActionScriptStore* GetActionScriptStore() { return actionStore; }
void SetActionScriptStore(ActionScriptStore* store) { actionStore = store; }

} // namespace hom
