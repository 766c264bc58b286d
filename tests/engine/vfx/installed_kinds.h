#pragma once
// The widget kinds drawn through the effects installed in the UI factory
// while it lives, as the application installs them at start-up.
#include "engine/vfx/widgets/vfx_widget_kinds.h"

namespace vfxtest {

struct InstalledKinds {
    InstalledKinds() { vfx::InstallWidgetKinds(); }
    ~InstalledKinds() { vfx::UninstallWidgetKinds(); }
    InstalledKinds(const InstalledKinds&) = delete;
    InstalledKinds& operator=(const InstalledKinds&) = delete;
};

} // namespace vfxtest
