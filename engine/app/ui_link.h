#pragma once
// What the application asks of the interface layer: the sprite sets and the
// loading panel with its progress bar, the load-progress callback, the
// version tags that pick layout variants, the interface language, and the
// interface's part in a device reset and in the shut-down. The interface
// manager implements it and installs itself; until then the default does
// nothing (no panel, no tags, language "english").
#include <string>

#include "engine/ui/service_slot.h"

namespace ui { class UIWidget; }

namespace app {

class UiLink : public ui::ServiceSlot<UiLink> {
public:
    // Called once per loaded item while a load runs; false asks the loader
    // to stop (the program is quitting).
    using ProgressCallback = bool (*)(void* user);

    virtual ~UiLink() = default;

    // Reads a sprite list file into the sprite sets.
    virtual void LoadSpriteSet(const std::string& file);
    // A panel loaded from a ".ui" file and kept by the interface manager;
    // null when it cannot be loaded.
    virtual ui::UIWidget* LoadPanel(const std::string& file);
    // The progress-bar child of that name; null when the panel has none.
    virtual ui::UIWidget* FindProgress(ui::UIWidget& panel, const std::string& name);
    // The bar's value, clamped by the bar to 0..1.
    virtual void SetProgress(ui::UIWidget& progress, float value);

    virtual void SetLoadProgressCallback(ProgressCallback callback, void* user);
    // Calls the callback with its user value when one is set.
    virtual void CallLoadProgressCallback();

    // The current interface language name.
    virtual std::string GetLanguage() const;
    // Adds a version tag (no duplicates, kept in adding order); with
    // `clear` the set is emptied first.
    virtual void AddVersionTag(const std::string& tag, bool clear);

    // After a device reset: the panels restore their device-bound data.
    virtual void RestoreDeviceObjects();
    // Frees every panel; the manager is gone for the rest of the run.
    virtual void Shutdown();
};

} // namespace app
