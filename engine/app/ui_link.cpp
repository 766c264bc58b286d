#include "engine/app/ui_link.h"

#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_version_replacer.h"
#include "engine/ui/widgets/ui_progress.h"

namespace app {

namespace {

// The application's progress callback, reached through the interface
// manager's per-item hook.
UiLink::ProgressCallback g_progress = nullptr;
void* g_progressUser = nullptr;

void ForwardProgress(void* /*data*/)
{
    if (g_progress)
        g_progress(g_progressUser);
}

} // namespace

void UiLink::LoadSpriteSet(const std::string& file) { ui::SpriteSet::Get().LoadSpriteSet(file); }

ui::UIWidget* UiLink::LoadPanel(const std::string& file) { return ui::UIManager::Get().LoadPanel(file); }

ui::UIWidget* UiLink::FindProgress(ui::UIWidget& panel, const std::string& name)
{
    return panel.FindChildOfKind(name, ui::UIProgress::kKind);
}

// The loading bar shows every step: no glide toward the value.
void UiLink::SetProgress(ui::UIWidget& progress, float value)
{
    static_cast<ui::UIProgress&>(progress).SetValue(value, true);
}

void UiLink::SetLoadProgressCallback(ProgressCallback callback, void* user)
{
    g_progress = callback;
    g_progressUser = user;
    ui::UIManager& manager = ui::UIManager::Get();
    manager.loadProgress = callback ? &ForwardProgress : nullptr;
    manager.loadProgressData = nullptr;
}

void UiLink::CallLoadProgressCallback()
{
    if (g_progress)
        g_progress(g_progressUser);
}

std::string UiLink::GetLanguage() const { return ui::UIManager::Get().language; }

void UiLink::AddVersionTag(const std::string& tag, bool clear) { UIVersionReplacer::Get().AddTag(tag, clear); }

// After a reset the panels drop the presses and hovers the lost frames left.
void UiLink::RestoreDeviceObjects() { ui::UIManager::Get().ResetInput(); }

void UiLink::Shutdown() { ui::UIManager::Get().ClearAll(); }

} // namespace app
