/*
 * Lets the game state and the actions reach the popup stack, the popup container and the effect
 * manager. InstallOverlays registers two static adapters, one for the state and one for actions'
 * popups, and RemoveOverlays takes both out again. Input comes in through ModalTakes or Takes,
 * which share one translation of events into stack handlers. Drawing reads offset and zoom from
 * the current play view at each call, so overlays and effects follow the same view.
 */
#include "hom/services/hom_state_overlays.h"

#include <algorithm>

#include "hom/actions/kinds/overlay_action_links.h"

#include "hom/dialogs/hom_interaction_ui.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/overlays/story/hom_reward_popup.h"
#include "hom/sys_opt/play_view.h"

namespace hom {

namespace {

HOMPopupManager& Stack() { return HOMPopupManager::Get(); }

// The stack's own handler of an input event; true when taken.
bool Offer(const StateInput& event)
{
    HOMPopupManager& stack = Stack();
    // The event's kind picks the handler. A release goes on by button: 0 is a click, 1 a right
    // click, and another, such as 2, is passed on with its number. Kinds not listed count as not
    // taken.
    switch (event.kind) {
    case StateInput::Kind::Release:
        if (event.button == 0)
            return stack.OnClick(event.position, 0);
        if (event.button == 1)
            return stack.OnRightClick();
        return stack.OnButtonClick(event.button, event.position, 0);
    case StateInput::Kind::Move: return stack.OnMouseMove(event.from, event.position);
    case StateInput::Kind::Key: return stack.OnKeyDown(event.key);
    default: return false;
    }
}

// Popups that actions ask for come from the container; interaction panels
// from the policy object.
class HOMPopupActionLinks : public PopupActionLinks {
public:
    void ShowPopup(const std::string& name, const std::string& value) override
    {
        HOMPopupContainer::Get().Show(name, value, nullptr);
    }
    bool StartInteraction(HOMRoom* room, const std::string& name) override { return StartInteractionPanel(room, name); }
};

} // namespace

void InstallOverlays()
{
    // Static, because Install is given bare pointers: the adapters must outlive their
    // registration. A second call registers the same two objects again.
    static HOMStateOverlays overlays;
    static HOMPopupActionLinks popups;
    GameStateOverlays::Install(&overlays);
    PopupActionLinks::Install(&popups);
}

void RemoveOverlays()
{
    // Only the registrations are cleared; the adapters themselves live on and can be installed
    // again.
    GameStateOverlays::Install(nullptr);
    PopupActionLinks::Install(nullptr);
}

void HOMStateOverlays::Tick(float dt) { Stack().Tick(dt); }

void HOMStateOverlays::CloseRewardPopup() { HOMRewardPopup::Get().Flush(); }

bool HOMStateOverlays::AllowsWorld() { return Stack().IsSceneVisible(); }

bool HOMStateOverlays::HoldsGame() { return Stack().IsGameBlocked(false); }

bool HOMStateOverlays::HasPending() { return Stack().HasRequests(); }

bool HOMStateOverlays::HasOpen() { return Stack().HasEntries(); }

bool HOMStateOverlays::HasOpenOfKind(int32_t kind) { return Stack().HasOverlayOfType({kind}, nullptr); }

void HOMStateOverlays::CloseAll(bool animated) { Stack().CloseAll(animated); }

// Gives the same answer as HoldsGame; a change to one rule should consider the other.
bool HOMStateOverlays::BlocksCommands() { return Stack().IsGameBlocked(false); }

int32_t HOMStateOverlays::Hint(int32_t mode) { return Stack().Hint(mode); }

bool HOMStateOverlays::TopIsModal()
{
    // The popup test comes first and settles the answer alone; the top overlay is asked only
    // without a visible modal popup, and an empty stack gives false.
    HOMPopupManager& stack = Stack();
    if (stack.IsModalPopupVisible())
        return true;
    HOMOverlay* top = stack.TopOpened();
    return top && top->BlocksBelow();
}

bool HOMStateOverlays::MinigameEditorRuns() { return Stack().GetActiveEditor() != nullptr; }

bool HOMStateOverlays::ModalTakes(const StateInput& event)
{
    if (!TopIsModal())
        return false;
    // The result is dropped on purpose of the modal rule: even an event the stack has no handler
    // for counts as taken, so it does not reach the room.
    Offer(event);
    return true;
}

bool HOMStateOverlays::Takes(const StateInput& event) { return Offer(event); }

void HOMStateOverlays::Dump() { Stack().DebugDump(); }

void HOMStateOverlays::RenderBackdrops()
{
    // Draws through the stack's Render, while Render below uses RenderTop; the state calls them
    // separately so that the interface can be drawn in between.
    const PlayView& view = PlayView::Current();
    Stack().Render(view.ViewOffset(), view.ViewZoom());
}

void HOMStateOverlays::Render(bool debug)
{
    HOMPopupManager& stack = Stack();
    stack.RenderTop(PlayView::Current().ViewOffset(), PlayView::Current().ViewZoom());
    if (debug)
        stack.RenderDebug(PlayView::Current().ViewOffset(), PlayView::Current().ViewZoom());
}

void HOMStateOverlays::TickEffects(float openDt, float pendingDt)
{
    // The state holds back a step for its own reasons; the effects keep to
    // the popups' rules with the frame's step.
    const float dt = std::max(openDt, pendingDt);
    // The larger step wins: with openDt 0 and pendingDt 0.016 the effects still get 0.016 unless a
    // popup holds them.
    HOMPopupManager& stack = Stack();
    HOMEffectManager& effects = HOMEffectManager::Get();
    effects.modalPopupVisible = stack.IsModalPopupVisible();
    // The first step is for the negative layers, the second for the others. With dt 0.016, a modal
    // popup visible and no blocking registered popup, the call is Tick(0, 0.016); each group can
    // wait without the other.
    effects.Tick(effects.modalPopupVisible ? 0.0f : dt, stack.blockingRegisteredPopups > 0 ? 0.0f : dt);
}

void HOMStateOverlays::RenderEffectsUnder()
{
    HOMEffectManager::Get().RenderBelow(PlayView::Current().ViewOffset(), PlayView::Current().ViewZoom());
}

void HOMStateOverlays::RenderEffects()
{
    const PlayView& view = PlayView::Current();
    HOMEffectManager::Get().RenderAbove(view.ViewOffset(), view.ViewZoom());
}

void HOMStateOverlays::ShowPopup(const std::string& name) { HOMPopupContainer::Get().Show(name, "", nullptr); }

} // namespace hom
