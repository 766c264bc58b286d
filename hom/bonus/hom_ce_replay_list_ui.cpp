/*
 * Fills, draws and runs the two replay lists, leaving the record type, the replay state and the
 * access test to the derived class. A pick starts the replay, raises the flag returned by
 * ReplayStarted and stores the scroll position. The flag outlives the popup's closing: on the next
 * show it keeps the cheat setting and brings the position back, and then it is cleared.
 */
#include "hom/bonus/hom_ce_replay_list_ui.h"

#include "engine/gameflow/popups/ui_popup.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/bonus_entry_list.h"
#include "hom/bonus/bonus_replay.h"
#include "hom/bonus/hom_ce_bonus_ui.h"
#include "hom/bonus/hom_ce_content_data.h"

namespace hom {

template <typename Info> void HOMCEReplayListUI<Info>::OnLoaded(ui::UIWidget* root)
{
    list = root ? static_cast<ui::UIScrollList*>(root->FindChildOfKind(kListName, ui::UIScrollList::kKind)) : nullptr;
    BindEntryList<Info>(list, this);
    if (list) {
        // The rows are added in table order; the list sorts them by this comparison.
        list->SetCompare(&CompareOrder, nullptr);
        list->SetFlag(ui::UIScrollList::kCanSort);
    }
    // The list comes back while the screen changes back from a replay.
    if (popup)
        popup->showDuringTransition = true;
    BonusContentEnumerator::Get().SetKindEnabled(KindId(), true);
}

template <typename Info> bool HOMCEReplayListUI<Info>::OnShow(const std::string& text, void* /*object*/)
{
    // Without its panel the list widget must not be used any more, so the pointer is dropped and
    // the show refused.
    if (!panel)
        list = nullptr;
    if (!list)
        return false;
    list->Clear();
    // Back from a replay the list keeps the setting it was left with.
    if (!ReplayStarted())
        cheat = util::EqualsNoCase(text, HOMCEBonusUI::kCheatText);
    std::vector<Info*> entries;
    CollectEntries(entries);
    // A closed entry without a locked image would have no picture to show, so it is left out.
    for (Info* entry : entries)
        if (entry && (IsAccessible(entry) || !entry->imageLocked.empty()))
            list->AddItem(entry, -1, false);
    if (list->ItemCount() == 0 && ShowEmptyMessage(KindId()))
        return false;
    // Lets the list take in the new rows before the saved position is applied to them.
    list->Tick(0.0f);
    if (ReplayStarted()) {
        list->SetHorzPosition(savedScroll.x, false);
        list->SetVertPosition(savedScroll.y, false);
    }
    return true;
}

template <typename Info> void HOMCEReplayListUI<Info>::Show(const std::string& text, void* object)
{
    // The flag is cleared after the base call because OnShow and ShowInstantly still read it.
    HOMCEPopupBase::Show(text, object);
    OnBeforeShow();
}

template <typename Info> void HOMCEReplayListUI<Info>::FillItem(ui::UIWidget* rowWidget, Info* entry)
{
    if (!rowWidget || !entry)
        return;
    const bool locked = !IsAccessible(entry);
    if (ui::UIWidget* icon = rowWidget->FindChild(kIconName)) {
        // An entry without its own hover image uses the normal one for hover and click.
        const std::string& hover = entry->imageOn.empty() ? entry->image : entry->imageOn;
        icon->SetImage(ui::UIWidget::kSpriteOff, locked ? entry->imageLocked : entry->image);
        icon->SetImage(ui::UIWidget::kSpriteOver, locked ? std::string() : hover);
        icon->SetImage(ui::UIWidget::kSpriteClick, locked ? std::string() : hover);
    }
    if (ui::UIWidget* title = rowWidget->FindChild(kTitleName))
        title->SetText(locked ? std::string() : entry->title);
}

template <typename Info> void HOMCEReplayListUI<Info>::OnItemClicked(Info* entry)
{
    if (!PickEntry(KindId(), entry, IsAccessible(entry)))
        return;
    Play(entry);
    // Raised so that HideInstantly and the next show treat this as a replay.
    ReplayStarted() = true;
    if (list)
        savedScroll = list->ScrollPosition();
}

template <typename Info> void HOMCEReplayListUI<Info>::Play(Info* entry)
{
    HOMGameState* replay = ReplayState();
    if (!replay || !entry)
        return;
    StartReplay(*replay, entry->name);
}

template <typename Info> bool HOMCEReplayListUI<Info>::CompareOrder(void* a, void* b, void*)
{
    // True means a belongs after b: orders 3 and 1 give true, and equal orders give false, as a
    // strict comparison must.
    return static_cast<const Info*>(a)->order > static_cast<const Info*>(b)->order;
}

// The members are defined in this source file, so a list over another record type needs its own
// line here to link.
template class HOMCEReplayListUI<CutsceneInfo>;
template class HOMCEReplayListUI<MinigameReplayInfo>;

} // namespace hom
