#pragma once
// What a dialog overlay asks of the dialog runtime: the player of one
// branching dialog scene with its talking characters, voice-over, option
// widgets and continue button. The program installs the maker of runtimes
// that play the scenes of "dialog/" (InstallDialogRuntimes); without it the
// maker gives a runtime that reports the scene as one it cannot start and
// counts as finished, so that a dialog overlay runs its end actions and
// closes.
#include <functional>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace cutscene {
class DialogTextCtrl;
}

namespace hom {

class DialogRuntime {
public:
    // Receives every action name the scene emits.
    using ActionCallback = std::function<void(const std::string& actionName)>;

    virtual ~DialogRuntime() = default;
    // A scene that cannot start is reported here; the runtime then counts
    // as finished.
    virtual void Start(const std::string& scene) = 0;
    virtual void SetActionCallback(ActionCallback callback) = 0;
    // While frozen the voice-over pauses.
    virtual void SetFrozen(bool frozen) = 0;
    virtual void Update(float dt) = 0;
    // No current and no pending scene.
    virtual bool IsFinished() const = 0;
    virtual bool ShowsNoOptions() const = 0;
    // Skips to the end of the current line; the voice-over stops.
    virtual void Advance() = 0;
    // Releases and hides the continue button and deletes the option widgets.
    virtual void Stop() = 0;
    virtual void Render(const math::Vec2& offset, float alpha) = 0;
    // The control that shows the scenes' bubble texts, which the runtime
    // owns from then on; here it is deleted unused.
    virtual void SetTextCtrl(cutscene::DialogTextCtrl* ctrl);
};

class DialogRuntimes : public ui::ServiceSlot<DialogRuntimes> {
public:
    virtual ~DialogRuntimes() = default;
    // A new runtime the caller owns.
    virtual DialogRuntime* Create();
};

// Runtimes that play the dialog scenes with the cutscene dialog player. In
// its names: Start starts the scene (after the current one's characters
// have left), SetFrozen pauses, IsFinished is idle, ShowsNoOptions is "no
// characters left", Advance sends every character off (the dialog ends once
// they are gone), Stop detaches the dialog from its panel, Render draws the
// characters unless the panel's character widget does.
class CutsceneDialogRuntimes : public DialogRuntimes {
public:
    DialogRuntime* Create() override;
};

// At start-up, once the data is loaded (on), and at shut-down (off).
void InstallDialogRuntimes(bool on);

} // namespace hom
