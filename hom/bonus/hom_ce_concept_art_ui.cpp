/*
 * Shows concept art in two scroll lists that work alike: OnLoaded finds and binds the list, OnShow
 * refills it with record pointers from ConceptArtData, and FillItem turns a record into the
 * sprites of its row. A click on an open thumbnail hands its record to the viewer as the popup
 * object, and the viewer scrolls to it.
 */
#include "hom/bonus/hom_ce_concept_art_ui.h"

#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_widget.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/bonus_entry_list.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/sys_opt/input_policy.h"

namespace hom {

namespace {

bool TouchMode()
{
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    return policy && policy->UsesTouchInput();
}

ui::UIScrollList* FindList(ui::UIWidget* root)
{
    return static_cast<ui::UIScrollList*>(root->FindChildOfKind("scroll_list", ui::UIScrollList::kKind));
}

} // namespace

// --- The list --------------------------------------------------------------------------------

void HOMCEConceptArtUI::OnLoaded(ui::UIWidget* root)
{
    list = FindList(root);
    BindEntryList<ConceptArtInfo>(list, this);
    BonusContentEnumerator::Get().SetKindEnabled(kBonusConceptArt, true);
}

bool HOMCEConceptArtUI::OnShow(const std::string& /*text*/, void* /*object*/)
{
    // The list is a raw pointer to a widget found under the loaded root, so it is dropped when
    // there is no panel; the test below then skips the refill.
    if (!panel)
        list = nullptr;
    if (!list)
        return false;
    list->Clear();
    // A locked picture without a locked thumbnail is left out, because FillItem would have only an
    // empty image for its row.
    for (ConceptArtInfo* entry : ConceptArtData::Get().GetAll())
        if (IsAccessible(entry) || !entry->iconLocked.empty())
            list->AddItem(entry, -1, false);
    return OpensFilled(*list, kBonusConceptArt);
}

void HOMCEConceptArtUI::FillItem(ui::UIWidget* itemWidget, ConceptArtInfo* entry)
{
    if (!itemWidget || !entry)
        return;
    if (IsAccessible(entry)) {
        itemWidget->SetImage(ui::UIWidget::kSpriteOff, entry->iconOff);
        itemWidget->SetImage(ui::UIWidget::kSpriteOver, TouchMode() ? entry->iconOff : entry->iconOn);
    } else {
        itemWidget->SetImage(ui::UIWidget::kSpriteOff, entry->iconLocked);
        itemWidget->SetImage(ui::UIWidget::kSpriteOver, "");
    }
}

void HOMCEConceptArtUI::OnItemClicked(ConceptArtInfo* entry)
{
    // PickEntry gets the access result and has the last word: the viewer opens only when it
    // returns true.
    if (PickEntry(kBonusConceptArt, entry, IsAccessible(entry)))
        HOMPopupContainer::Get().Show(kViewerName, "", entry);
}

// --- The viewer ------------------------------------------------------------------------------

void HOMCEConceptArtPopupUI::OnLoaded(ui::UIWidget* root)
{
    list = FindList(root);
    BindEntryList<ConceptArtInfo>(list, this);
}

bool HOMCEConceptArtPopupUI::OnShow(const std::string& /*text*/, void* object)
{
    if (!panel)
        list = nullptr;
    if (!list)
        return true;
    // Every opening starts from an empty list: the pictures show once each.
    list->Clear();
    for (ConceptArtInfo* entry : ConceptArtData::Get().GetAll())
        if (IsAccessible(entry))
            list->AddItem(entry, -1, false);
    // The zero-time tick must stay between adding the rows and scrolling, so that the list has
    // been updated once with its new rows before one of them is looked up.
    list->Tick(0.0f);
    list->ScrollToValue(object, false);
    return true;
}

void HOMCEConceptArtPopupUI::FillItem(ui::UIWidget* itemWidget, ConceptArtInfo* entry)
{
    if (!itemWidget || !entry)
        return;
    itemWidget->SetImage(ui::UIWidget::kSpriteOff, entry->imageOff);
    itemWidget->SetImage(TouchMode() ? ui::UIWidget::kSpriteClick : ui::UIWidget::kSpriteOver, entry->imageOn);
}

} // namespace hom
