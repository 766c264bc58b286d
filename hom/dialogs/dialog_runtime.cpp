#include "hom/dialogs/dialog_runtime.h"

#include "engine/cutscene/dialogs/dialog.h"
#include "hom/actions/kinds/overlay_action_links.h"

namespace hom {

namespace {

// Stands in until the dialog subsystem installs its runtime: no scene can
// start, so the dialog is over at once.
class MissingDialogRuntime : public DialogRuntime {
public:
    void Start(const std::string& scene) override { LogUnavailable("Dialog scenes are", "play scene '" + scene + "'"); }
    void SetActionCallback(ActionCallback) override {}
    void SetFrozen(bool) override {}
    void Update(float) override {}
    bool IsFinished() const override { return true; }
    // Together with IsFinished this meets the overlay's end condition at its first active tick, so
    // the end actions still run although no scene played.
    bool ShowsNoOptions() const override { return true; }
    void Advance() override {}
    void Stop() override {}
    void Render(const math::Vec2&, float) override {}
};

class CutsceneDialogRuntime : public DialogRuntime {
public:
    void Start(const std::string& scene) override { dialog_.Start(scene, false); }
    void SetActionCallback(ActionCallback callback) override
    {
        callback_ = std::move(callback);
        // The hook is a plain function, so the object travels beside it as the user pointer and
        // must stay at this address while the hook is set.
        dialog_.actionHook = callback_ ? &RunAction : nullptr;
        dialog_.actionUser = this;
    }
    void SetFrozen(bool frozen) override { dialog_.SetPaused(frozen); }
    void Update(float dt) override { dialog_.Update(dt); }
    bool IsFinished() const override { return dialog_.IsIdle(); }
    bool ShowsNoOptions() const override { return dialog_.HasNoCharacters(); }
    void Advance() override
    {
        if (!dialog_.IsIdle())
            dialog_.ExitAll();
    }
    void Stop() override { dialog_.Detach(); }
    void Render(const math::Vec2& offset, float) override { dialog_.RenderCharacters(offset, 1.0f, false); }
    void SetTextCtrl(cutscene::DialogTextCtrl* ctrl) override
    {
        // The control reads the voice position through this pointer, so it is linked before the
        // dialog gets the control; unlinked, it would stay at position 0.
        if (ctrl)
            ctrl->dialog = &dialog_;
        dialog_.SetTextCtrl(ctrl);
    }

private:
    static bool RunAction(const std::string& action, void* self)
    {
        auto* runtime = static_cast<CutsceneDialogRuntime*>(self);
        // A copy: the action may replace the callback while it runs.
        const ActionCallback callback = runtime->callback_;
        if (callback)
            callback(action);
        return true;
    }

    cutscene::Dialog dialog_;
    ActionCallback callback_;
};

} // namespace

// Deleting here keeps one ownership rule for every runtime: the caller hands the control over and
// never frees it.
void DialogRuntime::SetTextCtrl(cutscene::DialogTextCtrl* ctrl) { delete ctrl; }

DialogRuntime* DialogRuntimes::Create() { return new MissingDialogRuntime; }

DialogRuntime* CutsceneDialogRuntimes::Create() { return new CutsceneDialogRuntime; }

void InstallDialogRuntimes(bool on)
{
    // Static, so the installed pointer stays valid until exit. Switching off affects later Create
    // calls only; runtimes already made belong to their overlays.
    static CutsceneDialogRuntimes runtimes;
    DialogRuntimes::Install(on ? &runtimes : nullptr);
}

} // namespace hom
