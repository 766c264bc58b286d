#pragma once
// The interface's widget kinds that draw through the visual effects: the
// banner and the coverflow. The program installs their creators in the UI
// manager's factory at start-up and uninstalls them at its end.
namespace vfx {

void InstallWidgetKinds();
void UninstallWidgetKinds();

} // namespace vfx
