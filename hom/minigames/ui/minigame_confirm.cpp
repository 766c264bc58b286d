/*
 * Puts one question to the popup manager and routes its answers back to the asker through static
 * callbacks that carry this object. The waiting flag tells Withdraw whether those callbacks may
 * still need unhooking.
 */
#include "hom/minigames/ui/minigame_confirm.h"

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/util/utf.h"

namespace hom {

void HOMMinigameConfirm::Ask(const char* textKey, void* asker, YesFunction onYes)
{
    asker_ = asker;
    onYes_ = onYes;
    const gameflow::UIPopupManager::Callback yes{this, &HOMMinigameConfirm::OnYes};
    const gameflow::UIPopupManager::Callback no{this, &HOMMinigameConfirm::OnNo};
    // When no prompt comes back the flag stays false, and Withdraw has nothing to do.
    asking_ = gameflow::UIPopupManager::Get().ShowYesNo(util::Utf8ToWide(textKey), yes, no, false, u"YES_TXT",
                                                        u"NO_TXT", true, true) != nullptr;
}

void HOMMinigameConfirm::Withdraw()
{
    if (!asking_)
        return;
    asking_ = false;
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    for (gameflow::UIPopupManager::Callback* answer : {&popups.yesCallback, &popups.noCallback})
        if (answer->object == this)
            *answer = gameflow::UIPopupManager::Callback();
}

void HOMMinigameConfirm::OnYes(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    auto* confirm = static_cast<HOMMinigameConfirm*>(self);
    // Cleared before the call, since the handler may destroy the asker and this member with it;
    // nothing here touches the object afterwards.
    confirm->asking_ = false;
    if (confirm->onYes_)
        confirm->onYes_(confirm->asker_);
}

void HOMMinigameConfirm::OnNo(void* self, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    static_cast<HOMMinigameConfirm*>(self)->asking_ = false;
}

} // namespace hom
