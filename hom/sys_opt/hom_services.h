#pragma once
// What the policy object's stages hand to subsystems that come later: the
// minigame save-data registry and the action-script store. Each subsystem
// installs its own when it is built; until then none is installed and the
// stages skip that step.
#include <cstdint>
#include <string>

namespace hom {

class MinigameSaveRegistry {
public:
    virtual ~MinigameSaveRegistry() = default;
    // The framework's record kind of the key; a key registered already
    // keeps its kind.
    virtual void RegisterKind(const std::string& key) = 0;
};

class ActionScriptStore {
public:
    virtual ~ActionScriptStore() = default;
    // Ends every running script, deletes the scripts and zeroes the errors.
    virtual void Reset() = 0;
    // True when the file was read and at least one of its lines parsed.
    virtual bool LoadFile(const std::string& path) = 0;
    virtual int32_t ErrorCount() const = 0;
};

// Null until a subsystem installs one; the installer keeps ownership.
MinigameSaveRegistry* GetMinigameSaveRegistry();
void SetMinigameSaveRegistry(MinigameSaveRegistry* registry);
ActionScriptStore* GetActionScriptStore();
void SetActionScriptStore(ActionScriptStore* store);

} // namespace hom
