/*
 * Keeps the shared behaviour of minigame interfaces and the record of which exist. Construction
 * and destruction enter and remove each interface in the stack, while SetCurrent picks the shown
 * one separately. Extra panels are driven from here until Close hands them back.
 */
#include "hom/minigames/hom_minigame_ui.h"

#include <algorithm>

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"

namespace hom {

HOMMinigameUIBase::HOMMinigameUIBase(HOMRoom* uiRoom, ui::UIWidget* uiPanel) : room(uiRoom), panel(uiPanel)
{
    HOMMinigameUIStack::Get().Add(this);
}

HOMMinigameUIBase::~HOMMinigameUIBase() { HOMMinigameUIStack::Get().Remove(this); }

void HOMMinigameUIBase::Close()
{
    ui::UIManager& manager = ui::UIManager::Get();
    for (ui::UIWidget* extra : extraPanels) {
        // A panel the manager already holds is not added a second time.
        if (!manager.HasPanel(extra))
            manager.AddPanel(extra);
        extra->SetVisible(false);
        extra->SetActive(false);
    }
    // Emptying the list makes a second Close harmless and stops Tick and Render from reaching
    // these panels.
    extraPanels.clear();
}

void HOMMinigameUIBase::Tick(float dt)
{
    for (ui::UIWidget* extra : extraPanels)
        extra->Tick(dt);
}

void HOMMinigameUIBase::Render()
{
    for (ui::UIWidget* extra : extraPanels)
        extra->Render(false);
}

void HOMMinigameUIBase::GetBounds(math::Vec2& min, math::Vec2& max)
{
    min = boundsMin;
    max = boundsMax;
}

HOMMinigameUIStack& HOMMinigameUIStack::Get()
{
    static HOMMinigameUIStack stack;
    return stack;
}

void HOMMinigameUIStack::SetCurrent(HOMMinigameUIBase* ui, bool runSetup)
{
    // Set before Setup runs, so Setup already finds this interface as the current one. The
    // previous interface is not told.
    current_ = ui;
    if (ui && runSetup)
        ui->Setup();
}

void HOMMinigameUIStack::Add(HOMMinigameUIBase* ui) { all_.push_back(ui); }

void HOMMinigameUIStack::Remove(HOMMinigameUIBase* ui)
{
    const auto found = std::find(all_.begin(), all_.end(), ui);
    if (found != all_.end())
        all_.erase(found);
    // Without this, Current would go on returning a destroyed interface.
    if (current_ == ui)
        current_ = nullptr;
}

} // namespace hom
