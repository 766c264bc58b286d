#pragma once
// One step of the loading bar per loaded script. The bar's callback lives
// with the interface manager, a later layer: it installs a reporter here that
// calls its callback when one is set. Without a reporter nothing happens.
namespace script {

using LoadProgressReporter = void (*)();

void SetLoadProgressReporter(LoadProgressReporter reporter);
void ReportLoadProgress();

} // namespace script
