#include "engine/guide/guide_ui_toc.h"

#include "engine/guide/guide_data.h"
#include "engine/guide/guide_manager.h"
#include "engine/ui/ui_widget.h"

namespace guide {

void GuideUITOC::Init()
{
    GuideUI::Init();
    if (!panel_)
        return;
    // A panel holds finitely many widgets, so the numbers run out.
    for (int32_t n = 1;; ++n) {
        ui::UIWidget* widget = panel_->FindChildFormat("chapter_%d", n);
        if (!widget)
            break;
        auto slot = std::make_unique<ChapterSlot>();
        slot->slot = widget;
        slot->text = widget->FindChildFormat("chapter_%d_text", n);
        slot->image = widget->FindChildFormat("chapter_%d_image", n);
        hooks_.Watch(slot->slot);
        hooks_.Watch(slot->text);
        hooks_.Watch(slot->image);
        hooks_.Hook<&GuideUITOC::OnChapterClicked>(widget, this);
        slots_.push_back(std::move(slot));
    }
}

bool GuideUITOC::Fill(const std::string& /*argument*/)
{
    const std::vector<GuideChapterInfo*>& chapters = GuideChapterData::Get().GetAll();
    for (size_t i = 0; i < slots_.size(); ++i) {
        ChapterSlot& slot = *slots_[i];
        slot.chapter = i < chapters.size() ? chapters[i] : nullptr;
        if (slot.slot)
            slot.slot->SetVisible(slot.chapter != nullptr);
        if (!slot.chapter)
            continue;
        if (slot.text)
            slot.text->SetText(slot.chapter->name);
        if (slot.image)
            slot.image->SetImage(ui::UIWidget::kMouseNone, slot.chapter->image);
    }
    return true;
}

void GuideUITOC::OnChapterClicked(int32_t /*event*/, ui::UIWidget* sender)
{
    for (const std::unique_ptr<ChapterSlot>& slot : slots_)
        if (slot->slot == sender) {
            if (slot->chapter && manager_ && manager_->IsChapterAvailable(slot->chapter))
                OpenChapter(slot->chapter);
            return;
        }
}

void GuideUITOC::OpenChapter(GuideChapterInfo* chapter)
{
    GuideEntryInfo* entry = chapter ? GuideEntryData::Get().GetFirstOfChapter(chapter->name) : nullptr;
    if (!entry || !manager_)
        return;
    manager_->Notify(manager_->GetPageLayoutName(), entry->name);
    closeRequest_ = true;
}

} // namespace guide
