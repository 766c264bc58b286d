#pragma once
// Alternative sub-screens of one host screen: each layout is loaded from a
// .ui file of its own into a container widget of the host, and one of them
// is shown at a time (the help screen's pages, for instance). The current
// layout's widgets are looked up by short name once and remembered, and
// names that are missing are remembered as missing, so that they are not
// searched for again.
//
// The layouts' widgets belong to the container and die with the host
// screen; the owner deletes this object with it. Main thread only.
#include <string>

#include "engine/num/named_set.h"

namespace ui {

class UIWidget;

class UILayouts {
public:
    struct InvalidLayoutW {
        std::string name;
    };

    struct UILayoutInfo {
        std::string name; // of the layout's root panel
        UIWidget* root = nullptr; // a child of the container
        num::NamedSet<UIWidget*> found{false, true, false};
        num::NamedSet<InvalidLayoutW*> missing{true, true, false};
    };

    // The container is the host's descendant of that name, or the host
    // itself when the name is empty or not found. With prefixNames, short
    // names are looked for as "<layout>_<short name>".
    UILayouts(UIWidget* host, const std::string& containerName, bool prefixNames);
    UILayouts(const UILayouts&) = delete;
    UILayouts& operator=(const UILayouts&) = delete;

    // "help_a" is "ui/help_a.ui". True when the layout is present afterwards;
    // the first one loaded is visible, the others hidden. A file that
    // cannot be loaded changes nothing.
    bool Load(const std::string& name);
    // Makes the layout current and the only one visible; with force even
    // when it is current already.
    void Show(const std::string& name, bool force);
    // In the current layout; null without one.
    UIWidget* FindWidget(const std::string& shortName);
    // The widget's normal-state image; false when it is missing.
    bool SetImage(const std::string& shortName, const std::string& image);
    // The widget's text (UTF-8); false when it is missing.
    bool SetText(const std::string& shortName, const std::string& text);

    const UILayoutInfo* Current() const { return current; }
    UIWidget* Container() const { return container; }

    UIWidget* host;
    UIWidget* container;
    num::NamedSet<UILayoutInfo*> layouts{true, true, false};
    UILayoutInfo* current = nullptr;
    bool prefixNames;
};

} // namespace ui
