/*
 * Fills the condition table with six tests and looks up conditions and actions by type. The tests
 * read the state of popups, panels, game flow and version tags when asked and keep nothing between
 * calls; they are handed the asking step but do not use it. The action table starts empty, so Run
 * does nothing until an action is registered.
 */
#include "engine/tutorial/tutorial_conditions.h"

#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"

namespace tutorial {

namespace {

// A popup counts as open while its panel shows or still moves (a closing
// animation has not finished).
bool PopupOpen(const std::string& name, TutorialEvent*)
{
    const gameflow::UIPopup* popup = gameflow::UIPopupManager::Get().FindPopup(name, false, false);
    return popup && popup->root && (popup->root->IsVisible() || popup->root->HasMovers());
}

bool PopupClose(const std::string& name, TutorialEvent* step) { return !PopupOpen(name, step); }

// "panel" or "panel[widget]".
bool PanelVisible(const std::string& data, TutorialEvent*)
{
    std::string panelName;
    std::string widgetName;
    util::SplitBrackets(data, panelName, widgetName, '[', ']');
    ui::UIWidget* widget = ui::UIManager::Get().FindPanel(panelName);
    // With a widget named but not found the pointer becomes null and the answer is false, even if
    // the panel itself is visible.
    if (widget && !widgetName.empty())
        widget = widget->FindChild(widgetName);
    return widget && widget->IsVisibleInTree();
}

bool PanelHidden(const std::string& data, TutorialEvent* step) { return !PanelVisible(data, step); }

bool GameStateIs(const std::string& name, TutorialEvent*)
{
    const gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    // False while a change is under way, whichever state is named.
    return !flow.IsChanging() && util::EqualsNoCase(flow.GetCurrentStateName(), name);
}

bool VersionHolds(const std::string& tags, TutorialEvent*) { return UIVersionReplacer::Get().HasAnyTag(tags); }

} // namespace

TutorialConditionTester& TutorialConditionTester::Get()
{
    static TutorialConditionTester table;
    return table;
}

TutorialConditionTester::TutorialConditionTester()
{
    // Without replace a name already in the table keeps its function; code that wants its own test
    // in place of one of these must pass true.
    Register("popup_open", &PopupOpen, false);
    Register("popup_close", &PopupClose, false);
    Register("panel_visible", &PanelVisible, false);
    Register("panel_hidden", &PanelHidden, false);
    Register("gamestate", &GameStateIs, false);
    Register("version", &VersionHolds, false);
}

bool TutorialConditionTester::Test(const std::string& type, const std::string& data, TutorialEvent* step,
                                   bool fallback) const
{
    // Empty data counts as no condition: Test("gamestate", "", step, true) answers true without
    // asking the game flow.
    if (type.empty() || data.empty())
        return fallback;
    const CONDITION_TEST* entry = Find(type);
    return entry && entry->function ? entry->function(data, step) : fallback;
}

TutorialActionHandler& TutorialActionHandler::Get()
{
    static TutorialActionHandler table;
    return table;
}

void TutorialActionHandler::Run(const std::string& type, const std::string& data, const std::string& target,
                                TutorialEvent* step) const
{
    if (type.empty())
        return;
    // Unlike in Test, empty data or an empty target is passed on, so an action must cope with
    // both.
    if (const TUTORIAL_ACTION* entry = Find(type); entry && entry->function)
        entry->function(data, target, step);
}

} // namespace tutorial
