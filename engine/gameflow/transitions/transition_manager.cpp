/*
 * Runs one screen transition at a time, as a pair of halves made by a registered creator. A start
 * stores the pair and its target state; ticks advance the outgoing half until it is done, drop it
 * and send the flow to the target, and later ticks advance the incoming half. Interface input goes
 * off with a pair's ticks and comes back when the incoming half ends or the pair is cleared. Bound
 * widgets enter the same path through the flow manager when they are released.
 */
#include "engine/gameflow/transitions/transition_manager.h"

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/transitions/game_transition_kinds.h"
#include "engine/math/crt_rand.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/log.h"

namespace gameflow {

namespace {

#define TRANSITION_LOG(level) LOG_MSG((level), "transition")

} // namespace

TransitionManager::TransitionManager() { RegisterBuiltInTransitions(*this); }

TransitionManager::~TransitionManager()
{
    Disconnect();
    Clear();
}

void TransitionManager::Connect()
{
    if (!Installed())
        Install(this);
}

void TransitionManager::Disconnect()
{
    // Takes out nothing but itself: a link that someone else installed stays.
    if (Installed() == this)
        Install(nullptr);
}

void TransitionManager::Register(const std::string& name, TransitionCreator::Function create, bool random)
{
    if (kinds_.Find(name)) {
        TRANSITION_LOG(util::MSG_WARNING) << "already created a transition " << name;
        return;
    }
    // The random list borrows the same pointer that the set holds, so a creator must stay alive as
    // long as it is listed there.
    auto* creator = new TransitionCreator{create, name};
    kinds_.Add(name, creator);
    if (random)
        randomKinds_.push_back(creator);
}

// The caller owns both halves.
void TransitionManager::Create(const std::string& name, GameTransition** outgoing, GameTransition** incoming)
{
    TransitionCreator* creator = nullptr;
    if (!name.empty()) {
        creator = kinds_.Find(name);
        if (!creator)
            TRANSITION_LOG(util::MSG_WARNING) << "Couldn't find transition " << name;
    } else if (!randomKinds_.empty()) {
        // With six random kinds, a roll of 20 picks index 20 % 6 = 2.
        creator = randomKinds_[math::CrtRand() % randomKinds_.size()];
    } else {
        TRANSITION_LOG(util::MSG_WARNING) << "No random transitions were registered; getting from the master set...";
        std::vector<TransitionCreator*> all;
        for (const auto item : kinds_)
            all.push_back(item.value);
        if (!all.empty())
            creator = all[math::CrtRand() % all.size()];
    }
    if (!creator || !creator->create)
        return;

    // The creator receives the name as requested, which is empty for a random pick; the key really
    // chosen is written into the halves below.
    GameTransition* halves[2] = {creator->create(name), creator->create(name)};
    for (GameTransition* half : halves) {
        if (!half)
            continue;
        half->name = creator->name;
        half->manager = this;
        half->red = red;
        half->green = green;
        half->blue = blue;
    }
    if (halves[1])
        halves[1]->incoming = true;
    *outgoing = halves[0];
    *incoming = halves[1];
}

// The registered kinds stay, so new pairs can start afterwards.
void TransitionManager::Clear()
{
    // The interface outlives the flow: a pair cut off mid-way must not leave
    // it deaf for whatever runs next in this process.
    if (IsRunning() && !ui::UIManager::Destroyed())
        SetInterfaceInput(true);
    outgoing_.reset();
    incoming_.reset();
    target_.clear();
    // The watches point into the bindings, so they go first.
    boundWidgets_.reset();
    bindings_.clear();
}

void TransitionManager::Start(const std::string& kind, const std::string& state, const std::string& command,
                              const FlowCallback& done)
{
    // Read before the resets, after which the answer would be lost; the old pair's ticks may have
    // left the input off.
    const bool wasRunning = IsRunning();
    outgoing_.reset();
    incoming_.reset();
    // Create may leave its outputs alone, so they must start as null for the test below.
    GameTransition* outgoing = nullptr;
    GameTransition* incoming = nullptr;
    Create(kind, &outgoing, &incoming);
    outgoing_.reset(outgoing);
    incoming_.reset(incoming);
    target_ = state;
    if (!outgoing_) {
        // No pair to hide the change: it happens at once instead of never.
        incoming_.reset();
        if (wasRunning)
            SetInterfaceInput(true);
        // Qualified to reach the base version, which runs the command, then the callback, then
        // changes the state; a plain call would recurse.
        TransitionLink::Start(kind, state, command, done);
        return;
    }
    outgoing_->command = command;
    outgoing_->done = done;
}

void TransitionManager::Tick(float dt)
{
    if (outgoing_) {
        SetInterfaceInput(false);
        outgoing_->Tick(dt);
        if (outgoing_->IsDone()) {
            // Dropped before the state changes, so code that runs during the change sees the
            // outgoing half gone. The incoming half gets its first step on the next tick.
            outgoing_.reset();
            if (!target_.empty())
                GameFlowManager::Get().GoToState(target_, 0.0f);
        }
    } else if (incoming_) {
        SetInterfaceInput(false);
        incoming_->Tick(dt);
        if (incoming_->IsDone()) {
            incoming_.reset();
            SetInterfaceInput(true);
        }
    }
}

bool TransitionManager::LetsStateTick() const
{
    if (outgoing_ && !outgoing_->IsDone())
        return outgoing_->AllowsStateTick();
    if (incoming_ && !incoming_->IsDone())
        return incoming_->AllowsStateTick();
    return true;
}

void TransitionManager::Render()
{
    // Both halves exist from the start, and the incoming one must not show until the outgoing one
    // is gone.
    GameTransition* half = outgoing_ ? outgoing_.get() : incoming_.get();
    if (!half)
        return;
    if (Graphics* graphics = Graphics::Get())
        graphics->SetDefaultStates();
    half->Render();
}

void TransitionManager::AddWidgetTransition(ui::UIWidget* widget, const std::string& state,
                                            const std::string& secondName, const FlowCallback& before,
                                            const FlowCallback& done)
{
    if (!widget)
        return;
    // The binding of a widget that is gone holds null, so it cannot match a new widget at the same
    // address.
    for (const auto& binding : bindings_)
        if (binding->widget == widget) {
            TRANSITION_LOG(util::MSG_ERROR) << "There's already a transition state registered for " << widget->GetName();
            return;
        }
    if (!boundWidgets_)
        boundWidgets_ = std::make_unique<ui::WidgetRefs>();
    // Kept on the heap because the watch holds the address of the widget field, which must not
    // move when the vector grows.
    auto binding = std::make_unique<Binding>(Binding{state, secondName, "", widget, before, done});
    // A binding whose widget goes stays behind, inert, until Clear.
    boundWidgets_->Watch(&binding->widget);
    bindings_.push_back(std::move(binding));
    widget->SetEventCallback<&TransitionManager::OnWidgetReleased>(ui::kEventLmbRelease, this);
}

void TransitionManager::OnWidgetReleased(int32_t /*event*/, ui::UIWidget* widget)
{
    // A callback may bind more widgets: walk by index.
    for (size_t i = 0; i < bindings_.size(); ++i) {
        // A copy, because a callback that clears the bindings would destroy the one in use here.
        const Binding binding = *bindings_[i];
        if (binding.widget != widget)
            continue;
        binding.before(nullptr);
        GameFlowManager::Get().ChangeState(binding.transition, binding.state, "", binding.done);
    }
}

void TransitionManager::SetInterfaceInput(bool on) { ui::UIManager::Get().SetEnabled(on); }

} // namespace gameflow
