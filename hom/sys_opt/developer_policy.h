#pragma once
// The policy object's answers for the people who make the game: developer
// mode and cheats, the editors, the developer menu and their keys, the
// developers' log lines and debug hooks, and the reading of scripts (their
// reload, the action scripts, the caches and the limit of live actions).
#include <cstdint>

namespace hom {

class HOMDeveloperPolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMDeveloperPolicy* Get();

    virtual int32_t GetLayoutEditorKey() { return 112; }
    virtual int32_t GetMinigameEditorKey() { return 112; }
    virtual int32_t GetMinigameSkipKey() { return 32; }
    virtual int32_t GetWidgetInspectorKey() { return 68; }
    virtual int32_t GetDebugMenuKey(bool& needsCtrl);
    virtual int32_t GetProfileCheatKey(bool& ctrl, bool& shift, bool& alt);
    virtual bool AllowsEditors() { return IsDeveloperMode(); }
    // The application's developer flag; true without an application.
    virtual bool IsDeveloperMode();
    // The application's cheat mode; false without an application.
    virtual bool AllowsCheats();
    virtual bool UsesDebugMenu() { return false; }
    // Whether minigames write their developers' progress lines.
    virtual bool LogsDeveloperMessages() { return true; }
    virtual bool UsesDebugHooks() { return IsDeveloperMode(); }
    virtual bool AllowsScriptReload() { return true; }
    // Drops every cached script state and the soft bodies' settled states,
    // and reads the companion's tables again.
    virtual void ReloadScripts();
    virtual int32_t GetReloadScriptsKey() { return 82; }
    virtual void ReloadActionScripts();
    // Loads every "actions/*.txt" into the action-script store afresh.
    virtual void LoadActionScripts(bool reportProgress);
    virtual bool UsesScriptCacheChecks() { return false; }
    virtual void ConfigureCache() {}
    virtual int32_t GetActionLimit() { return 500; }

protected:
    HOMDeveloperPolicy() = default;
    virtual ~HOMDeveloperPolicy();
};

} // namespace hom
