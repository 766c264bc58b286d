#pragma once
// What widgets and the UI manager ask of the per-language font table and
// the version-variant table: widgets register when they have loaded and
// are forgotten when they go, the manager applies a language to the
// registered widgets and the version variants to every panel it loads.
// Current() answers the program's two tables unless a test has installed
// an object of its own.
#include <string>

#include "engine/ui/service_slot.h"

namespace ui {

class UIWidget;

class ScreenVariants : public ServiceSlot<ScreenVariants> {
public:
    virtual ~ScreenVariants() = default;

    // The installed object, else the program's tables.
    static ScreenVariants& Current();

    virtual void RegisterWidget(UIWidget* /*widget*/) {}
    virtual void UnregisterWidget(UIWidget* /*widget*/) {}
    // The fonts and text scales of the language for the registered widgets.
    virtual void ApplyLanguage(const std::string& /*language*/) {}
    // The variants of the running version tags for a panel just loaded.
    virtual void ApplyVersionVariants(UIWidget* /*panel*/) {}
};

} // namespace ui
