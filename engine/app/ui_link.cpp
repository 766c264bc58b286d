#include "engine/app/ui_link.h"

#include "engine/app/absent_service.h"

namespace app {

namespace {
constexpr const char* kService = "interface manager";
} // namespace

void UiLink::LoadSpriteSet(const std::string& /*file*/) { NoteServiceAbsent(kService); }

ui::UIWidget* UiLink::LoadPanel(const std::string& /*file*/)
{
    NoteServiceAbsent(kService);
    return nullptr;
}

ui::UIWidget* UiLink::FindProgress(ui::UIWidget& /*panel*/, const std::string& /*name*/) { return nullptr; }

void UiLink::SetProgress(ui::UIWidget& /*progress*/, float /*value*/) {}

void UiLink::SetLoadProgressCallback(ProgressCallback /*callback*/, void* /*user*/) { NoteServiceAbsent(kService); }

void UiLink::CallLoadProgressCallback() { NoteServiceAbsent(kService); }

std::string UiLink::GetLanguage() const { return "english"; }

void UiLink::AddVersionTag(const std::string& /*tag*/, bool /*clear*/) { NoteServiceAbsent(kService); }

void UiLink::RestoreDeviceObjects() { NoteServiceAbsent(kService); }

void UiLink::Shutdown() { NoteServiceAbsent(kService); }

} // namespace app
