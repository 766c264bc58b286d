/*
 * Fans the calls of the interface contract out to the modules in the order they were added and
 * folds their answers into one. Yes-or-no queries stop at the first module that says yes, while
 * ListsItem needs the agreement of each module with a list. A module enters through AddModule,
 * which binds it to the panel; Setup then activates it, Close deactivates it, and RemoveAllModules
 * unbinds and deletes it. The active flag on each module keeps repeated Setup or Close calls from
 * activating or deactivating it twice.
 */
#include "hom/minigames/flexui/hom_minigame_flexui.h"

#include <algorithm>

#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "hom/minigames/flexui/flexui_module_factory.h"

namespace hom {

HOMMinigameBase* HOMFlexUIModule::Minigame() const { return owner ? owner->minigame : nullptr; }

// Also runs after a derived destructor that left the modules in place, so they are deleted here at
// the latest.
HOMMinigameFlexUI::~HOMMinigameFlexUI() { RemoveAllModules(); }

bool HOMMinigameFlexUI::ExtraQuery(int32_t value)
{
    return std::any_of(modules_.begin(), modules_.end(), [&](HOMFlexUIModule* m) { return m->ExtraQuery(value); });
}

// The fan-out iterates the module vector directly, so a module must not add or remove modules from
// inside one of these calls.
void HOMMinigameFlexUI::OnProgressChanged() { ForEach([](HOMFlexUIModule* m) { m->OnProgressChanged(); }); }
void HOMMinigameFlexUI::OnSolved() { ForEach([](HOMFlexUIModule* m) { m->OnSolved(); }); }
void HOMMinigameFlexUI::OnSkip() { ForEach([](HOMFlexUIModule* m) { m->OnSkip(); }); }
void HOMMinigameFlexUI::OnClose() { ForEach([](HOMFlexUIModule* m) { m->OnClose(); }); }
void HOMMinigameFlexUI::OnReset() { ForEach([](HOMFlexUIModule* m) { m->OnReset(); }); }
void HOMMinigameFlexUI::OnHint(HOMItem* item) { ForEach([&](HOMFlexUIModule* m) { m->OnHint(item); }); }

void HOMMinigameFlexUI::UpdateItemList(HOListEntry* entries, int32_t count, bool flag)
{
    ForEach([&](HOMFlexUIModule* m) {
        if (m->HasItemList())
            m->UpdateItemList(entries, count, flag);
    });
}

// Looks for a list module that lacks the name. With no list module there is none to object, and
// the answer is true.
bool HOMMinigameFlexUI::ListsItem(const std::string& name)
{
    return std::none_of(modules_.begin(), modules_.end(),
                        [&](HOMFlexUIModule* m) { return m->HasItemList() && !m->ListsItem(name); });
}

bool HOMMinigameFlexUI::GetItemListPosition(const std::string& name, math::Vec2& position)
{
    // The first list module that knows the name fills in the position; the ones after it are not
    // asked.
    return std::any_of(modules_.begin(), modules_.end(), [&](HOMFlexUIModule* m) {
        return m->HasItemList() && m->GetItemListPosition(name, position);
    });
}

bool HOMMinigameFlexUI::GetItemListCellSize(const std::string& name, math::Vec2& size)
{
    return std::any_of(modules_.begin(), modules_.end(),
                       [&](HOMFlexUIModule* m) { return m->HasItemList() && m->GetItemListCellSize(name, size); });
}

void HOMMinigameFlexUI::ShowMessage(const std::u16string& text, const std::u16string& caption)
{
    ForEach([&](HOMFlexUIModule* m) {
        if (m->ShowsMessages())
            m->ShowMessage(text, caption);
    });
}

void HOMMinigameFlexUI::SetControlsLocked(bool locked)
{
    ForEach([&](HOMFlexUIModule* m) { m->SetControlsLocked(locked); });
}
void HOMMinigameFlexUI::OnItemCorrect(HOMItem* item) { ForEach([&](HOMFlexUIModule* m) { m->OnItemCorrect(item); }); }
void HOMMinigameFlexUI::OnItemWrong(HOMItem* item) { ForEach([&](HOMFlexUIModule* m) { m->OnItemWrong(item); }); }
void HOMMinigameFlexUI::OnItemPicked(HOMItem* item) { ForEach([&](HOMFlexUIModule* m) { m->OnItemPicked(item); }); }
void HOMMinigameFlexUI::ScrollToItem(const std::string& name)
{
    ForEach([&](HOMFlexUIModule* m) { m->ScrollToItem(name); });
}
void HOMMinigameFlexUI::OnItemFound(HOMItem* item, HOMItem* group)
{
    ForEach([&](HOMFlexUIModule* m) { m->OnItemFound(item, group); });
}
void HOMMinigameFlexUI::ExtraHookA(int32_t a, int32_t b) { ForEach([&](HOMFlexUIModule* m) { m->ExtraHookA(a, b); }); }
void HOMMinigameFlexUI::ExtraHookB(int32_t a, int32_t b, int32_t c)
{
    ForEach([&](HOMFlexUIModule* m) { m->ExtraHookB(a, b, c); });
}
void HOMMinigameFlexUI::ExtraHookC(int32_t a, int32_t b, int32_t c)
{
    ForEach([&](HOMFlexUIModule* m) { m->ExtraHookC(a, b, c); });
}

bool HOMMinigameFlexUI::BlocksInput()
{
    return std::any_of(modules_.begin(), modules_.end(), [](HOMFlexUIModule* m) { return m->BlocksInput(); });
}
bool HOMMinigameFlexUI::IsBusy()
{
    return std::any_of(modules_.begin(), modules_.end(), [](HOMFlexUIModule* m) { return m->IsBusy(); });
}
bool HOMMinigameFlexUI::PausesMinigame()
{
    return std::any_of(modules_.begin(), modules_.end(), [](HOMFlexUIModule* m) { return m->PausesMinigame(); });
}

void HOMMinigameFlexUI::Setup()
{
    // Starts again from the full unit square, so bounds narrowed at an earlier opening do not add
    // up.
    boundsMin = math::Vec2(0.0f, 0.0f);
    boundsMax = math::Vec2(1.0f, 1.0f);
    PreparePanel();
    for (HOMFlexUIModule* module : modules_) {
        if (module->active)
            continue;
        // Each module narrows what the ones before it left, so the order of adding matters. The
        // active flag is still false while Activate runs.
        module->Activate();
        module->ClampBounds(boundsMin, boundsMax);
        module->active = true;
    }
}

void HOMMinigameFlexUI::Close()
{
    for (HOMFlexUIModule* module : modules_) {
        if (!module->active)
            continue;
        module->Deactivate();
        module->active = false;
    }
    // Called even when no module was active, so ReleasePanel has to cope with a panel that is
    // released already or was never obtained.
    ReleasePanel();
}

void HOMMinigameFlexUI::Tick(float dt)
{
    HOMMinigameUIBase::Tick(dt);
    ForEach([&](HOMFlexUIModule* m) { m->Tick(dt); });
}

void HOMMinigameFlexUI::Render()
{
    // Modules draw before the base class does, so what the base draws comes on top of them.
    ForEach([](HOMFlexUIModule* m) { m->Render(math::Vec2(0.0f, 0.0f), 1.0f); });
    HOMMinigameUIBase::Render();
}

void HOMMinigameFlexUI::RenderTop()
{
    ForEach([](HOMFlexUIModule* m) { m->RenderTop(math::Vec2(0.0f, 0.0f), 1.0f); });
}

bool HOMMinigameFlexUI::AddModule(HOMFlexUIModule* module)
{
    if (!module)
        return false;
    const int32_t group = module->GetGroup();
    for (HOMFlexUIModule* present : modules_) {
        if (present == module)
            return false;
        // Group 0 is exempt: two modules of group 0 can sit side by side, while a second one of
        // group 1 is refused. The refusal comes before Bind, so a refused module has not touched
        // the panel.
        if (group != 0 && present->GetGroup() == group) {
            LOG_MSG(util::MSG_WARNING, "hom_minigame_flexui") << "Cannot add modules of the same group!!";
            return false;
        }
    }
    modules_.push_back(module);
    module->Bind(panel);
    // The answers are read once, here. A later change in a module does not reach these combined
    // flags, although UpdateItemList and ShowMessage ask the module itself again.
    hasItemList_ = hasItemList_ || module->HasItemList();
    showsMessages_ = showsMessages_ || module->ShowsMessages();
    reverseList_ = reverseList_ || module->IsReverseList();
    // Combined with "and" from a start of true: a single module that does not colour its entries
    // turns it off for the whole interface.
    coloursEntries_ = coloursEntries_ && module->ColoursEntries();
    return true;
}

bool HOMMinigameFlexUI::AddModuleByKey(const std::string& text)
{
    HOMFlexUIModule* module = HOMFlexUIModuleFactory::Instance().Create(text, this);
    if (!module)
        return false;
    if (AddModule(module))
        return true;
    // Until AddModule accepts it the module belongs to this method. It was never bound, so no
    // Unbind is needed.
    delete module;
    return false;
}

void HOMMinigameFlexUI::RemoveAllModules()
{
    while (!modules_.empty()) {
        HOMFlexUIModule* module = modules_.front();
        if (module->active) {
            module->Deactivate();
            module->active = false;
        }
        // Deactivate has to come before Unbind, as a module may still need its widgets to shut
        // down, and the delete comes last.
        module->Unbind();
        delete module;
        modules_.erase(modules_.begin());
    }
}

ui::UIWidget* HOMMinigameFlexUI::RegisterWidget(ui::UIWidget* widget)
{
    // The record holds plain pointers and does not own the widgets. Registering one twice leaves a
    // single entry.
    if (widget && std::find(widgets_.begin(), widgets_.end(), widget) == widgets_.end())
        widgets_.push_back(widget);
    return widget;
}

bool HOMMinigameFlexUI::OwnsWidget(const ui::UIWidget* widget, bool deep) const
{
    if (!widget)
        return false;
    return std::any_of(widgets_.begin(), widgets_.end(), [&](const ui::UIWidget* recorded) {
        if (recorded == widget)
            return true;
        // Deep works both ways: with a button recorded, its label and the panel around it both
        // count as owned, but a sibling of the button does not.
        return deep && (recorded->IsAncestorOf(widget) || widget->IsAncestorOf(recorded));
    });
}

} // namespace hom
