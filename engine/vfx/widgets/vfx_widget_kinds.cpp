/*
 * Ties the keys "banner" and "coverflow" to creators stamped out from one template, each building
 * its widget under the given parent.
 */
#include "engine/vfx/widgets/vfx_widget_kinds.h"

#include "engine/ui/ui_manager.h"
#include "engine/vfx/widgets/ui_banner_widget.h"
#include "engine/vfx/widgets/ui_coverflow.h"

namespace vfx {

namespace {

template <typename Kind> ui::UIWidget* Make(ui::UIWidget* parent) { return new Kind(parent, ""); }

} // namespace

void InstallWidgetKinds()
{
    ui::UIManager::InstallKind("banner", &Make<ui::UIBannerWidget>);
    ui::UIManager::InstallKind("coverflow", &Make<ui::UICoverflow>);
}

void UninstallWidgetKinds()
{
    // A null creator withdraws a key, so a kind added to InstallWidgetKinds needs its line here
    // too.
    ui::UIManager::InstallKind("banner", nullptr);
    ui::UIManager::InstallKind("coverflow", nullptr);
}

} // namespace vfx
