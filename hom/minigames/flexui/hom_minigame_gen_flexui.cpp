/*
 * Builds a flex interface from a table row. InitModules finds the row, obtains a host panel, puts
 * the row's own panel in place and then adds the modules; each opening reapplies the row's widget
 * visibility before the host panel is shown. The destructor takes this apart in reverse, modules
 * first and then the custom panel.
 */
#include "hom/minigames/flexui/hom_minigame_gen_flexui.h"

#include "engine/app/game_application.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/tables/minigames/flex_ui_data.h"

namespace hom {

namespace {

bool Quitting()
{
    // Without an application object the answer is no, and the normal teardown runs.
    GameApp* app = GameApp::Get();
    return app && app->IsQuitRequested();
}

} // namespace

HOMMinigameGenFlexUI::~HOMMinigameGenFlexUI()
{
    if (Quitting())
        return;
    // The modules must go before the custom panel moves, since they may be bound to widgets inside
    // it; the base destructor would remove them too late.
    RemoveAllModules();
    UnloadCustomPanel();
}

void HOMMinigameGenFlexUI::InitModules()
{
    const GenFlexUIData& table = GenFlexUIData::Get();
    record = table.Find(typeArgs);
    if (!record) {
        if (typeArgs.empty())
            LOG_MSG(util::MSG_BADDATA, "hom_minigame_genflexui")
                << "Unable to initialize minigame genflexui due to: missing data!!";
        else
            LOG_MSG(util::MSG_BADDATA, "hom_minigame_genflexui")
                << "Unable to initialize minigame genflexui due to: invalid data '" << typeArgs << "' !!";
        return;
    }
    panel = AcquireHostPanel();
    if (!panel) {
        LOG_MSG(util::MSG_ERROR, "hom_minigame_genflexui")
            << "Failed to obtain a free panel for initializing genflexui modules!!";
        return;
    }
    // A host panel named "flex1" is searched for "flex1_flexbase"; without such a child the host
    // panel itself is the base.
    flexBase = panel->FindChild(panel->GetName() + "_flexbase");
    if (!flexBase)
        flexBase = panel;
    // Must precede the modules: AddModule binds them at once by widget name, and some names may
    // lie in the custom panel.
    LoadCustomPanel();
    for (const std::string& text : record->Modules)
        if (!AddModuleByKey(text))
            LOG_MSG(util::MSG_BADDATA, "hom_minigame_genflexui") << "Failed to add module: " << text;
}

void HOMMinigameGenFlexUI::PreparePanel()
{
    if (!panel)
        return;
    if (record) {
        for (const std::string& name : record->ShowWidgets)
            if (ui::UIWidget* widget = panel->FindChild(name))
                widget->SetVisible(true);
        // Hiding comes second, so a name in both lists ends up hidden.
        for (const std::string& name : record->HideWidgets)
            if (ui::UIWidget* widget = panel->FindChild(name))
                widget->SetVisible(false);
    }
    ShowHostPanel();
}

void HOMMinigameGenFlexUI::LoadCustomPanel()
{
    customPanel = nullptr;
    customPanelIsChild = false;
    if (!record || record->Panel.empty() || !panel)
        return;
    if (ui::UIWidget* inside = panel->FindChild(record->Panel)) {
        customPanel = inside;
        // Marks the panel as part of the host, so UnloadCustomPanel leaves it where it is.
        customPanelIsChild = true;
        return;
    }
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* loaded = manager.FindPanel(record->Panel);
    if (!loaded)
        loaded = manager.LoadPanel("ui/" + record->Panel + ".ui");
    if (!loaded) {
        LOG_MSG(util::MSG_BADDATA, "hom_minigame_genflexui") << "Failed to initialize panel: " << record->Panel;
        return;
    }
    // Taken off the manager's top level before it becomes a child, and it must survive this, as it
    // is used right below.
    manager.RemovePanel(loaded, false);
    flexBase->AddChild(loaded);
    if (ResetsCustomPanelPosition())
        loaded->SetLocalPos(math::Vec2(0.0f, 0.0f));
    loaded->SetVisible(true);
    loaded->SetActive(true);
    customPanel = loaded;
}

void HOMMinigameGenFlexUI::UnloadCustomPanel()
{
    if (!customPanel || customPanelIsChild) {
        customPanel = nullptr;
        return;
    }
    ui::UIWidget* unloaded = customPanel;
    customPanel = nullptr;
    ui::UIManager& manager = ui::UIManager::Get();
    // A panel of that name loaded meanwhile is the one the manager keeps.
    const bool replaced = manager.FindPanel(unloaded->GetName()) != nullptr;
    // With replaced set the panel is deleted here, so its name has to be read before this and
    // nothing after may touch it.
    flexBase->RemoveChild(unloaded, replaced);
    if (replaced)
        return;
    manager.AddPanel(unloaded);
    manager.SendToBack(unloaded);
    unloaded->SetVisible(false);
    unloaded->SetActive(false);
}

} // namespace hom
