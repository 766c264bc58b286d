/*
 * Binds the page panel's numbered slots to the pictures of one image set and turns a click into a
 * request for the popup. Init gathers the slots and hooks their clicks, so it has to run before
 * SetImageSet has anything to fill. The set and its pictures are held as plain pointers and must
 * stay alive while they are shown.
 */
#include "engine/guide/guide_thumbnails.h"

#include "engine/guide/guide_data.h"
#include "engine/guide/guide_manager.h"
#include "engine/guide/guide_ui_page.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"

namespace guide {

GuideThumbnailSet::~GuideThumbnailSet() = default;

void GuideThumbnailSet::Init()
{
    ui::UIWidget* panel = page_ ? page_->GetPanel() : nullptr;
    if (!panel || !slots_.empty())
        return;
    // A panel holds finitely many widgets, so the numbers run out.
    for (int32_t n = 1;; ++n) {
        // The first gap ends the search: with thumbnail_1, thumbnail_2 and thumbnail_4 in the
        // panel, two slots are made.
        ui::UIWidget* widget = panel->FindChildFormat("thumbnail_%d", n);
        if (!widget)
            break;
        // Allocated singly because hooks_ watches the pointers inside the slot; they must keep
        // their address when slots_ grows.
        auto slot = std::make_unique<ThumbnailSlot>();
        slot->slot = widget;
        slot->image = widget->FindChildFormat("thumbnail_%d_image", n);
        slot->caption = widget->FindChildFormat("thumbnail_%d_caption", n);
        hooks_.Watch(slot->slot);
        hooks_.Watch(slot->image);
        hooks_.Watch(slot->caption);
        hooks_.Hook<&GuideThumbnailSet::OnThumbnailClicked>(widget, this);
        slots_.push_back(std::move(slot));
    }
}

void GuideThumbnailSet::SetImageSet(GuideImageSet* set)
{
    set_ = set;
    for (size_t i = 0; i < slots_.size(); ++i) {
        ThumbnailSlot& slot = *slots_[i];
        // With five slots and three pictures, slots 0 to 2 are filled and 3 and 4 get a null info,
        // which hides them and makes clicks on them count for nothing.
        slot.info = set && i < set->images.size() ? set->images[i] : nullptr;
        if (slot.slot)
            slot.slot->SetVisible(slot.info != nullptr);
        if (!slot.info)
            continue;
        if (slot.image)
            slot.image->SetImage(ui::UIWidget::kMouseNone, slot.info->image);
        if (slot.caption)
            slot.caption->SetText(slot.info->caption);
    }
}

void GuideThumbnailSet::SetImageSetByName(const std::string& name)
{
    SetImageSet(GuideImageData::Get().FindSet(name));
}

void GuideThumbnailSet::OnThumbnailClicked(int32_t /*event*/, ui::UIWidget* sender)
{
    for (const std::unique_ptr<ThumbnailSlot>& slot : slots_)
        if (slot->info && slot->slot == sender) {
            OnThumbnailEvent(*slot, ui::kEventLmbRelease);
            return;
        }
}

void GuideThumbnailSet::OnThumbnailEvent(ThumbnailSlot& slot, int32_t event)
{
    GuideManager* manager = page_ ? page_->GetManager() : nullptr;
    if (event != ui::kEventLmbRelease || !set_ || !manager)
        return;
    const int32_t index = set_->IndexOf(slot.info, 0);
    // The index counts from 0: the third picture of a set "harbour" is asked for as "harbour[2]".
    // If the picture is not found in the set, the bare set name is sent.
    std::string argument = set_->name;
    if (index >= 0 && index < set_->Count())
        argument += "[" + std::to_string(index) + "]";
    manager->Notify(manager->GetPopupLayoutName(), argument);
}

} // namespace guide
