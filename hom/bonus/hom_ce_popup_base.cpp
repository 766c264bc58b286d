/*
 * Holds the decisions the bonus popups share: whether content is available, which prompt explains
 * an empty list or a locked entry, and what a pick leads to. The prompts report whether they
 * opened, and OpensFilled uses that to choose between a message and an empty page.
 */
#include "hom/bonus/hom_ce_popup_base.h"

#include "engine/lang/str_man.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_currency.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"

namespace hom {

bool IsBonusContentAvailable(const CEContentInfo* entry)
{
    if (!entry)
        return false;
    if (entry->unlock.empty() || HOMCECurrencyManager::Get().IsPurchased(entry, false))
        return true;
    HOMGameRMS* store = HOMGameRMS::Get();
    // Without a save store, content whose Unlock is set and that was not bought counts as locked.
    return store && store->TestKeywords(entry->unlock, false, nullptr);
}

bool HOMCEPopupBase::ShowEmptyMessage(int32_t kindId)
{
    const std::string kind = BonusContentEnumerator::Get().GetKindName(kindId);
    if (kind == "unknown")
        return false;
    // A kind named "music" would use the text "bonus_music_empty" and the title
    // "bonus_music_empty_title"; only the text key is checked.
    const std::string textKey = "bonus_" + kind + "_empty";
    if (!lang::StrMan::Instance().HasKey(textKey))
        return false;
    return ShowPrompt(textKey + "_title", textKey, kOkText, {}, false, true) != nullptr;
}

bool HOMCEPopupBase::ShowLockedMessage(int32_t /*kindId*/, const CEContentInfo* /*entry*/)
{
    return ShowPrompt("title_content_locked", "txt_content_locked", kOkText, {}, false, true) != nullptr;
}

bool HOMCEPopupBase::PickEntry(int32_t kindId, CEContentInfo* entry, bool accessible)
{
    if (accessible)
        return true;
    // A null entry falls through to the locked message.
    if (entry && !entry->purchase.empty() && BonusContentEnumerator::Get().IsKindEnabled(kBonusPurchase))
        HOMPopupContainer::Get().Show(kPurchasePopup, "", entry);
    else
        ShowLockedMessage(kindId, entry);
    return false;
}

bool HOMCEPopupBase::OpensFilled(ui::UIScrollList& list, int32_t kindId)
{
    if (list.ItemCount() > 0) {
        list.ScrollTo(0, false);
        return true;
    }
    if (ShowEmptyMessage(kindId))
        return false;
    // No message opened, so the page shows empty, from the top.
    list.SetVertPosition(0.0f, false);
    return true;
}

} // namespace hom
