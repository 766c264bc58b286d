/*
 * Holds what the screen kinds share: the factory that makes them, the exit button, and the path
 * from Show through Reset and Fill to the manager's ShowUI. Visibility is the manager's business,
 * so a screen counts as shown while it is in the manager's active list.
 */
#include "engine/guide/guide_ui.h"

#include <algorithm>

#include "engine/guide/guide_manager.h"
#include "engine/guide/guide_ui_page.h"
#include "engine/guide/guide_ui_popup.h"
#include "engine/guide/guide_ui_toc.h"
#include "engine/ui/ui_widget.h"

namespace guide {

namespace {

template <typename Kind> GuideUI* Make(GuideManager* manager, ui::UIWidget* panel)
{
    return new Kind(manager, panel);
}

} // namespace

GuideUI::Factory& GuideUI::GetFactory()
{
    static Factory* factory = [] {
        static Factory made;
        // These keys are taken before a caller gets the factory, so a game can add kinds but not
        // replace these three.
        made.Register("toc", &Make<GuideUITOC>);
        made.Register("page", &Make<GuideUIPage>);
        made.Register("popup", &Make<GuideUIPopup>);
        return &made;
    }();
    return *factory;
}

GuideUI::GuideUI(GuideManager* manager, ui::UIWidget* panel) : manager_(manager), panel_(panel)
{
    hooks_.Watch(panel_);
    // Watched while still null: the watch is on the member, which Init fills later.
    hooks_.Watch(exitButton_);
}

GuideUI::~GuideUI() = default;

void GuideUI::Init()
{
    exitButton_ = Find("exit_btn");
    hooks_.Hook<&GuideUI::OnExitClicked>(exitButton_, this);
}

bool GuideUI::Show(const std::string& argument)
{
    // Reset comes first so that an old close request cannot make the next Update hide the screen
    // again.
    Reset();
    if (!Fill(argument))
        return false;
    if (manager_)
        manager_->ShowUI(this, true);
    return true;
}

void GuideUI::Hide()
{
    if (manager_)
        manager_->ShowUI(this, false);
}

bool GuideUI::IsShown() const
{
    if (!manager_)
        return false;
    const std::vector<GuideUI*>& active = manager_->GetActive();
    return std::find(active.begin(), active.end(), this) != active.end();
}

ui::UIWidget* GuideUI::Find(const std::string& name) const { return panel_ ? panel_->FindChild(name) : nullptr; }

void GuideUI::OnExitClicked(int32_t /*event*/, ui::UIWidget* /*widget*/) { RequestClose(); }

} // namespace guide
