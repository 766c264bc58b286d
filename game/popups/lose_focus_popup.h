#pragma once
// The notice shown when play resumes after the window lost the focus: the
// engine popup "losefocus" ("ui/losefocus.ui"), modal, closed by a click
// anywhere on it. It never covers another popup. Registered with the engine
// on first use; the engine owns it and a new run registers it again. Main
// thread only.
namespace gameflow {
class UIPopup;
}

class LoseFocusPopup {
public:
    static constexpr const char* kName = "losefocus";
    static constexpr const char* kLayout = "ui/losefocus.ui";

    // The engine's popup, registered and wired at the first call of a run;
    // null when its layout does not load.
    static gameflow::UIPopup* Get();
    // Shows the notice while no popup is open.
    static void Show();
    static void OnClick();
};
