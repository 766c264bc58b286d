#pragma once
// The neighbouring services the application calls that this program does
// not have yet answer through do-nothing defaults; each default says so in
// the log, once per service and process, so a silent screen is explained.
namespace app {

void NoteServiceAbsent(const char* service);

} // namespace app
