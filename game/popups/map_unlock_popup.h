#pragma once
// The notice of a map area just opened: the engine popup "map_unlock"
// ("ui/map_unlock.ui") with its message, the area's icon and two buttons,
// one to the map and one that only closes it. Registered with the engine on
// first use; the engine owns it and a new run registers it again. Main
// thread only.
#include <string>

namespace gameflow {
class UIPopup;
}

class MapUnlockPopup {
public:
    static constexpr const char* kName = "map_unlock";
    static constexpr const char* kLayout = "ui/map_unlock.ui";

    // The engine's popup, registered and wired at the first call of a run;
    // null when its layout does not load.
    static gameflow::UIPopup* Get();
    // The text in "message_txt" and the "Icon" of the map area of that name
    // in "map_icon" (none for a name no area has), then shown.
    static void Show(const std::string& area, const std::string& text);
    static void OnGoMap();
    static void OnCancel();
};
