/*
 * Fills a scroll list with the wallpapers on offer and hands a picked record on to a second popup,
 * which scrolls its own list to that record. Both classes share the loading, listing and thumbnail
 * code; the viewer adds the confirm button and brings the list back when it goes away. OnLoaded
 * has to run before OnShow, since it finds the list widget that OnShow fills.
 */
#include "hom/bonus/hom_ce_wallpapers_ui.h"

#include <utility>
#include <vector>

#include "engine/app/window_handler.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/bonus_entry_list.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/overlays/hom_popup_manager.h"

namespace hom {

namespace {

// Without a window handler the desktop counts as not wide, which selects the 4:3 pictures.
bool WideDesktop()
{
    const WindowHandler* handler = WindowHandler::Get();
    return handler && handler->wideDesktop;
}

} // namespace

// --- The list --------------------------------------------------------------------------------

std::string HOMCEWallpapersUI::GetResolutionTag() { return WideDesktop() ? "1366_768" : "1024_768"; }

// Used as the index into an entry's icon, iconLocked and image arrays, so an override must stay
// within them.
int32_t HOMCEWallpapersUI::GetAspectIndex() { return WideDesktop() ? 1 : 0; }

ui::UIScrollList* HOMCEWallpapersUI::List()
{
    // The pointer is dropped together with the panel, so callers have to test the result for null.
    if (!panel)
        list = nullptr;
    return list;
}

void HOMCEWallpapersUI::OnLoaded(ui::UIWidget* root)
{
    resolutionTag = GetResolutionTag();
    list = static_cast<ui::UIScrollList*>(root->FindChildOfKind("scroll_list", ui::UIScrollList::kKind));
    BindEntryList<WallpaperInfo>(list, this);
    BonusContentEnumerator::Get().SetKindEnabled(kBonusWallpapers, true);
}

bool HOMCEWallpapersUI::OnShow(const std::string& /*text*/, void* /*object*/)
{
    ui::UIScrollList* shown = List();
    if (!shown)
        return false;
    // Widget and name set are emptied first, or a second opening would add the entries to those of
    // the first.
    shown->Clear();
    listed.Clear();
    for (WallpaperInfo* entry : WallpaperData::Get().GetAll()) {
        if (!IsListed(entry))
            continue;
        shown->AddItem(entry, -1, false);
        listed.Add(entry->name, entry);
    }
    return OpensFilled(*shown, kBonusWallpapers);
}

void HOMCEWallpapersUI::FillItem(ui::UIWidget* itemWidget, WallpaperInfo* entry)
{
    if (!itemWidget || !entry)
        return;
    const int32_t aspect = GetAspectIndex();
    const std::string& image = IsAccessible(entry) ? entry->icon[aspect] : entry->iconLocked[aspect];
    for (int32_t state = ui::UIWidget::kSpriteOff; state <= ui::UIWidget::kSpriteClick; ++state)
        itemWidget->SetImage(state, image);
}

void HOMCEWallpapersUI::OnItemClicked(WallpaperInfo* entry)
{
    // The record travels as the popup's object; the viewer's OnShow looks it up in its list by
    // this pointer.
    if (PickEntry(kBonusWallpapers, entry, IsAccessible(entry)))
        HOMPopupContainer::Get().Show(kViewerName, "", entry);
}

// --- The viewer ------------------------------------------------------------------------------

void HOMCEWallpaperPopupUI::OnLoaded(ui::UIWidget* root)
{
    HOMCEWallpapersUI::OnLoaded(root);
    if (ui::UIWidget* confirm = root->FindChild(kConfirmButton))
        confirm->SetEventCallback(ui::kEventLmbRelease, this, &OnConfirmClick);
    if (list) {
        list->Tick(0.0f);
        // Comes after the base class has bound the list, so that no select callback set by the
        // binding stays in force.
        list->SetItemCallback(ui::UIScrollList::kSelect, nullptr, nullptr);
    }
}

bool HOMCEWallpaperPopupUI::OnShow(const std::string& text, void* object)
{
    // Forgets a request left over from an earlier showing, which would keep OnClosed from
    // reopening the list.
    closeAsked_ = false;
    if (!HOMCEWallpapersUI::OnShow(text, nullptr))
        return false;
    // Laid out first, so that the scroll knows where the entry stands.
    list->Tick(0.0f);
    // The list is not null here, because the base class returns false without one.
    list->ScrollToValue(object, false);
    return true;
}

void HOMCEWallpaperPopupUI::Close()
{
    HOMCEWallpapersUI::Close();
    closeAsked_ = true;
    HOMPopupContainer::Get().Show(kName, "", nullptr);
}

void HOMCEWallpaperPopupUI::OnClosed()
{
    // Reads and clears the flag in one step. After Close it is true and nothing more is shown;
    // after the back key it is false and the list is opened here.
    if (!std::exchange(closeAsked_, false))
        HOMPopupContainer::Get().Show(kName, "", nullptr);
}

void HOMCEWallpaperPopupUI::OnConfirmClick(void* self, int32_t, ui::UIWidget*)
{
    static_cast<HOMCEWallpaperPopupUI*>(self)->OnConfirm();
}

void HOMCEWallpaperPopupUI::OnConfirm()
{
    ui::UIScrollList* shown = List();
    if (!shown)
        return;
    std::vector<int32_t> inView;
    shown->GetVisibleIndices(inView, true);
    // With no entry in view there is nothing to set, and the player gets no prompt.
    if (inView.empty())
        return;
    const auto* entry = static_cast<const WallpaperInfo*>(shown->GetItemData(inView.front()));
    WindowHandler* handler = WindowHandler::Get();
    std::string copiedTo;
    // The handler logs why it failed; the player is told that it did.
    if (handler && entry && handler->SetWallpaper(entry->image[GetAspectIndex()], copiedTo))
        ShowPrompt("", "txt_wallpaper_confirmed", kOkText, {}, false, true);
    else
        ShowPrompt("", "txt_wallpaper_failed", kOkText, {}, false, true);
}

} // namespace hom
