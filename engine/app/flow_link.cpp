/*
 * Stands in until a flow manager is installed: the frame, the shut-down and the Yes/No box note
 * its absence, focus notices pass silently, and sound may resume.
 */
#include "engine/app/flow_link.h"

#include "engine/app/absent_service.h"

namespace app {

namespace {
constexpr const char* kService = "game flow manager";
} // namespace

void FlowLink::Tick() { NoteServiceAbsent(kService); }

void FlowLink::Shutdown() { NoteServiceAbsent(kService); }

void FlowLink::SetFocusTime(float /*seconds*/) {}

void FlowLink::OnFocusLost() {}

void FlowLink::OnFocusGained() {}

bool FlowLink::AllowsAudioResume() const { return true; }

bool FlowLink::ShowYesNo(const std::string& /*textKey*/, const std::string& /*yesKey*/, const std::string& /*noKey*/,
                         Answer /*onYes*/, void* /*user*/)
{
    NoteServiceAbsent(kService);
    // False tells the caller that no box came up; the answer callback is dropped and never runs.
    return false;
}

} // namespace app
