/*
 * Supplies the fragment and clue lists. The fragment module adds a loaded panel to the host in
 * Bind and takes it out in Unbind. The clue module is a state machine: a refresh request leaves
 * idle, Tick flips the old clues out and returns to idle, and only then does CanShowClues let new
 * clues in, which Tick flips in.
 */
#include "game/flex/wyr_flex_ho_modules.h"

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/hud/wyr_game_ui.h"
#include "hom/minigames/flexui/flexui_module_factory.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/tables/minigames/minigame_data.h"

namespace {

constexpr const char* kLog = "wyr_flexui_modules";

// The voice flag is a template argument so that each key gets a plain function of its own to
// register.
template <bool Voice> hom::HOMFlexUIModule* MakeClue(hom::HOMMinigameFlexUI* ui)
{
    return new WyrFlexUIHOClueModule(ui, Voice);
}

// Null when the slot has neither widget, so callers test the result.
ui::UIWidget* ShownText(const hom::HOMFlexUIHOClueModule::ClueSlot& slot) { return slot.text ? slot.text : slot.clue; }

} // namespace

void RegisterWyrFlexHOModules()
{
    hom::HOMFlexUIModuleFactory& factory = hom::HOMFlexUIModuleFactory::Instance();
    factory.Register(WyrFlexUIFrogModule::kKey, &hom::MakeFlexUIModule<WyrFlexUIFrogModule>, true);
    factory.Register(WyrFlexUIHOClueModule::kKey, &MakeClue<false>, true);
    factory.Register(WyrFlexUIHOClueModule::kVoiceKey, &MakeClue<true>, true);
}

// --- Fragments ---------------------------------------------------------------

void WyrFlexUIFrogModule::Bind(ui::UIWidget* panel)
{
    // A repeated Bind without Unbind keeps the panel already loaded. The setup precedes the base
    // call so that the new widgets are under the host when the base binds.
    if (panel && !extraPanel)
        SetupWidgets(panel);
    HOMFlexUIHOFragmentModule::Bind(panel);
}

void WyrFlexUIFrogModule::SetupWidgets(ui::UIWidget* panel)
{
    const hom::HOMMinigameBase* minigame = Minigame();
    if (!minigame || !minigame->data)
        return;
    const std::string& name = minigame->data->Name;
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* loaded = manager.LoadPanel("ui/" + name + ".ui");
    if (!loaded) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Failed to setup HO FrOG widgets for minigame " << name << " !!";
        return;
    }
    // Detached from the manager but kept alive, because the host becomes its parent next.
    manager.RemovePanel(loaded, false);
    panel->AddChild(loaded);
    // Where the HUD has slid the bottom panel and the interface's host.
    math::Vec2 offset{0.0f, 0.0f};
    // The two slides add up: (0, 40) for the bottom panel and (0, -10) for the host put the panel
    // at (0, 30).
    if (const WyrGameUI* hud = WyrGameUI::Get())
        offset = hud->GetPanelOffset(WyrGameUI::kBottomPanel) + hud->GetPanelOffset(hud->FindPanelIndex(panel));
    loaded->SetLocalPos(offset);
    loaded->SetVisible(true);
    loaded->SetActive(true);
    extraPanel = loaded;
}

void WyrFlexUIFrogModule::Unbind()
{
    // A panel with a parent is removed through it, one without is deleted here. Clearing the
    // pointer lets the next Bind load again.
    if (extraPanel) {
        if (ui::UIWidget* parent = extraPanel->GetParent())
            parent->RemoveChild(extraPanel, true);
        else
            delete extraPanel;
        extraPanel = nullptr;
    }
    HOMFlexUIHOFragmentModule::Unbind();
}

// --- Clues -------------------------------------------------------------------

void WyrFlexUIHOClueModule::Activate()
{
    // Reset before the base call, so that a refresh requested during it counts as the first fill
    // and asks for no flip.
    flipState = kIdle;
    firstFill = true;
    HOMFlexUIHOClueModule::Activate();
}

void WyrFlexUIHOClueModule::RequestClueRefresh()
{
    HOMFlexUIHOClueModule::RequestClueRefresh();
    // A request during a flip-out does not restart it; the fill that follows serves both.
    if (!firstFill && flipState == kIdle)
        flipState = kFlipOutRequested;
}

bool WyrFlexUIHOClueModule::CanShowClues() { return HOMFlexUIHOClueModule::CanShowClues() && flipState == kIdle; }

void WyrFlexUIHOClueModule::Tick(float dt)
{
    // The flag going from set to clear across the base's Tick is the sign that the list was
    // filled.
    const bool wasPending = refreshPending;
    HOMFlexUIHOClueModule::Tick(dt);
    if (wasPending && !refreshPending) {
        // The list was filled: the first clues stand, later ones flip in.
        if (!firstFill)
            for (const ClueSlot& slot : slots)
                if (ui::UIWidget* text = ShownText(slot))
                    text->text.AddAnimation(kFlip, "delay[0.0]");
        firstFill = false;
        return;
    }
    if (!refreshPending)
        return;
    // Asks the base's version, because the override is false in this state and the flip would
    // never start.
    if (flipState == kFlipOutRequested && HOMFlexUIHOClueModule::CanShowClues()) {
        for (const ClueSlot& slot : slots)
            if (ui::UIWidget* text = ShownText(slot))
                text->text.AddAnimation(kFlip, "delay[0.0],reverse");
        flipState = kFlippingOut;
    } else if (flipState == kFlippingOut) {
        bool running = false;
        for (const ClueSlot& slot : slots) {
            ui::UIWidget* text = ShownText(slot);
            if (!text)
                continue;
            // A text is emptied once its own flip ends, so the old clue does not stand there again
            // while other slots still turn. Idle waits for all slots, and the base can fill the
            // list from the next Tick on.
            if (text->text.RunningAnimation())
                running = true;
            else
                text->SetText("");
        }
        if (!running)
            flipState = kIdle;
    }
}
