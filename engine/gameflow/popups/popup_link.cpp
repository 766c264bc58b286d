#include "engine/gameflow/popups/popup_link.h"

#include "engine/app/absent_service.h"
#include "engine/util/log.h"

namespace gameflow {

namespace {
constexpr const char* kService = "popup manager";
} // namespace

void PopupLink::RegisterPopupButton(ui::UIWidget* /*button*/, const std::string& /*popup*/,
                                    const FlowCallback& /*click*/, const FlowCallback& /*result*/)
{
    app::NoteServiceAbsent(kService);
}

// The text would otherwise be lost to the player without a trace.
void PopupLink::ShowPrompt(const std::string& /*titleKey*/, const std::string& textKey,
                           const std::string& /*buttonKey*/)
{
    LOG_MSG(util::MSG_WARNING, "popup_link") << "No popups to show the prompt " << textKey;
}

bool PopupLink::ShowYesNo(const std::string& textKey, const std::string& /*yesKey*/, const std::string& /*noKey*/,
                          Answer /*onYes*/, void* /*user*/)
{
    LOG_MSG(util::MSG_WARNING, "popup_link") << "No popups to ask " << textKey;
    return false;
}

} // namespace gameflow
