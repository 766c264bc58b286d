#pragma once
// The screen transitions of the game flow: the registry of transition
// kinds by name, the pair that runs (an outgoing half that covers the old
// state, then, once the flow has entered the new one, an incoming half
// that uncovers it), and the widgets whose release starts a change of
// state behind a pair. While a pair runs the interface hears no input.
// The game flow manager holds it and installs it as the flow's link to
// transitions. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/flow_callback.h"
#include "engine/gameflow/transitions/game_transition.h"
#include "engine/gameflow/transitions/transition_link.h"
#include "engine/num/named_set.h"
#include "engine/ui/widget_refs.h"

namespace gameflow {

class TransitionManager : public TransitionLink {
public:
    struct TransitionCreator {
        using Function = GameTransition* (*)(const std::string& name);
        Function create = nullptr;
        std::string name;
    };

    // Registers the built-in kinds.
    TransitionManager();
    ~TransitionManager() override;

    // Becomes the flow's transition link unless another is installed;
    // Disconnect takes it out again.
    void Connect();
    void Disconnect();

    // A name taken already is refused with a warning.
    void Register(const std::string& name, TransitionCreator::Function create, bool random);
    // A pair of the kind (a random one when the name is empty); both
    // outputs stay as they are when no kind is found.
    void Create(const std::string& name, GameTransition** outgoing, GameTransition** incoming);
    // Deletes the running pair and forgets the widget bindings.
    void Clear();

    // --- TransitionLink --------------------------------------------------------------

    // Replaces a running pair (its command and callback do not run). When
    // no pair can be made the change happens at once, so that it is never
    // lost.
    void Start(const std::string& kind, const std::string& state, const std::string& command,
               const FlowCallback& done) override;
    bool IsRunning() const override { return outgoing_ || incoming_; }
    bool IsOutgoingRunning() const override { return outgoing_ != nullptr; }
    void Tick(float dt) override;
    bool LetsStateTick() const override;
    void Render() override;
    // A widget bound already is refused with an error.
    void AddWidgetTransition(ui::UIWidget* widget, const std::string& state, const std::string& secondName,
                             const FlowCallback& before, const FlowCallback& done) override;

    GameTransition* GetOutgoing() const { return outgoing_.get(); }
    GameTransition* GetIncoming() const { return incoming_.get(); }
    const std::string& GetTargetState() const { return target_; }

    uint8_t red = 0, green = 0, blue = 0;

private:
    struct Binding {
        std::string state;
        std::string secondName; // kept; a release does not use it
        std::string transition; // empty: a random kind
        ui::UIWidget* widget = nullptr; // null once the widget is gone
        FlowCallback before;
        FlowCallback done;
    };

    void OnWidgetReleased(int32_t event, ui::UIWidget* widget);
    static void SetInterfaceInput(bool on);

    num::NamedSet<TransitionCreator*> kinds_{true, true, false};
    std::vector<TransitionCreator*> randomKinds_;
    std::unique_ptr<GameTransition> outgoing_;
    std::unique_ptr<GameTransition> incoming_;
    std::string target_;
    std::vector<std::unique_ptr<Binding>> bindings_;
    std::unique_ptr<ui::WidgetRefs> boundWidgets_; // made with the first binding
};

} // namespace gameflow
