#pragma once
// The save store of all profiles as the application drives it: created by
// the configuration step, loaded, asked for the display mode, the language,
// the cheat-mode flag and the volumes, saved and shut down at exit. The
// save store implements it and installs a factory; until then no store is
// made, and the application runs as a game without one.
#include <memory>
#include <string>

namespace app {

class SaveStoreLink {
public:
    using Factory = std::unique_ptr<SaveStoreLink> (*)();

    virtual ~SaveStoreLink() = default;

    // Right after creation, before Load.
    virtual void OnCreated() = 0;
    // Reads the save file; a missing or damaged file leaves fresh data.
    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool Save() = 0;
    virtual void Shutdown() = 0;

    virtual bool GetFullscreenFlag() const = 0;
    // The language kept with the profiles; empty when there is none.
    virtual std::string GetLanguage() const = 0;
    virtual void SetLanguage(const std::string& language) = 0;
    // The current profile's cheat-mode flag.
    virtual bool GetCheatModeFlag() const = 0;
    // Sound, music and voice volumes, 0 to 100.
    virtual void GetVolumes(float& sfx, float& music, float& voice) const = 0;

    // A new store from the installed factory; null without one.
    static std::unique_ptr<SaveStoreLink> Create();
    // Null goes back to making no store.
    static void InstallFactory(Factory factory);
};

} // namespace app
