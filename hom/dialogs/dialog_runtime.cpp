#include "hom/dialogs/dialog_runtime.h"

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
    bool ShowsNoOptions() const override { return true; }
    void Advance() override {}
    void Stop() override {}
    void Render(const math::Vec2&, float) override {}
};

} // namespace

DialogRuntime* DialogRuntimes::Create() { return new MissingDialogRuntime; }

} // namespace hom
