/*
 * Shows one guide entry in the layout that the entry names, with its thumbnails and next and
 * previous buttons. Show runs Reset and then Fill, which looks the entry up and calls Refresh; the
 * next and previous buttons skip Show and swap entry_ themselves. entry_ outlasts a Reset, while
 * layout_, bodyList_ and bodyScroll_ are borrowed from the shared layout manager, dropped by
 * ForgetLayout and found again by Refresh. A reload of the entry table comes as two events: the
 * first saves the entry's name and lets go of pointers into the table, the second looks that name
 * up again.
 */
#include "engine/guide/guide_ui_page.h"

#include "engine/guide/guide_data.h"
#include "engine/guide/guide_layout.h"
#include "engine/guide/guide_manager.h"
#include "engine/guide/guide_thumbnails.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_host.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"

namespace guide {

namespace {

constexpr const char* kLog = "guide_ui_page";

} // namespace

GuideUIPage::GuideUIPage(GuideManager* manager, ui::UIWidget* panel) : GuideUI(manager, panel)
{
    for (ui::UIWidget** slot :
         {&scrollUp_, &scrollDown_, &nextButton_, &prevButton_, &shutdownButton_, &bodyList_, &bodyScroll_})
        hooks_.Watch(*slot);
    GuideEntryData& entries = GuideEntryData::Get();
    entries.reloading.Subscribe(this, &OnEntriesReloading, nullptr);
    entries.reloaded.Subscribe(this, &OnEntriesReloaded, nullptr);
}

GuideUIPage::~GuideUIPage()
{
    // As the page may be destroyed at exit after the table, Existing is asked and a null answer
    // means there is nothing left to unsubscribe from.
    if (GuideEntryData* entries = GuideEntryData::Existing()) {
        entries->reloading.Unsubscribe(this);
        entries->reloaded.Unsubscribe(this);
    }
}

void GuideUIPage::Init()
{
    GuideUI::Init();
    scrollUp_ = Find("scroll_up");
    scrollDown_ = Find("scroll_down");
    nextButton_ = Find("next_btn");
    prevButton_ = Find("prev_btn");
    shutdownButton_ = Find("shutdown_btn");
    hooks_.Hook<&GuideUIPage::OnScrollUpClicked>(scrollUp_, this);
    hooks_.Hook<&GuideUIPage::OnScrollDownClicked>(scrollDown_, this);
    hooks_.Hook<&GuideUIPage::OnNextClicked>(nextButton_, this);
    hooks_.Hook<&GuideUIPage::OnPrevClicked>(prevButton_, this);
    hooks_.Hook<&GuideUIPage::OnShutdownClicked>(shutdownButton_, this);
    GuideLayoutManager& layouts = GuideLayoutManager::Get();
    // AddLayouts loads under the current root, so the root is set first. The entry table must be
    // loaded by now, as it supplies the layout names.
    layouts.SetRoot(panel_);
    if (panel_)
        layouts.AddLayouts(GuideEntryData::Get().GetLayoutNames());
    if (manager_ && manager_->UseThumbnails() && !thumbnails_) {
        thumbnails_ = std::make_unique<GuideThumbnailSet>(this);
        thumbnails_->Init();
    }
}

bool GuideUIPage::Show(const std::string& argument)
{
    // A shutdown click from an earlier showing must not keep the table of contents away when this
    // showing ends.
    keepClosed_ = false;
    return GuideUI::Show(argument);
}

void GuideUIPage::Hide()
{
    // Leaving the page normally brings back the table of contents. That is skipped after the
    // shutdown button, while the guide is closed, and during CloseAll, where it would show a
    // screen again in the middle of hiding them.
    if (!keepClosed_ && manager_ && manager_->IsOpen() && !manager_->IsClosingAll())
        manager_->Notify(manager_->GetTOCLayoutName(), "");
    keepClosed_ = false;
    GuideUI::Hide();
}

void GuideUIPage::Update(float /*seconds*/)
{
    // bodyList_ is null unless the layout's body is a list widget, so pages with another kind of
    // body do no hover work.
    if (closeRequest_ || !bodyList_ || !HoverTracking())
        return;
    const math::Vec2 point = ui::WidgetHost::Current().PointerPos();
    if (bodyList_->ContainsPoint(point))
        OnBodyHover(bodyList_, point);
    else
        OnBodyLeave(bodyList_, point);
}

bool GuideUIPage::Fill(const std::string& argument)
{
    std::string name;
    std::string ignored;
    // For "harbour[3]" the entry looked up is "harbour"; the bracketed part is dropped.
    util::SplitBrackets(argument, name, ignored, '[', ']');
    GuideEntryInfo* found = GuideEntryData::Get().Find(name);
    // Show has already run Reset, which dropped the layout pointers, so a page still on view needs
    // Refresh to get them back even though its entry has not changed.
    if (!found) {
        LOG_MSG(util::MSG_WARNING, kLog) << "No guide entry " << name << " to show";
        // A broken link leaves the page that is shown as it was.
        if (entry_ && IsShown())
            Refresh();
        return false;
    }
    entry_ = found;
    Refresh();
    return true;
}

void GuideUIPage::Refresh()
{
    ForgetLayout();
    if (!entry_)
        return;
    GuideLayoutManager& layouts = GuideLayoutManager::Get();
    // The layout manager is shared and keeps a single current root, which another user may have
    // changed since Init.
    layouts.SetRoot(panel_);
    layout_ = layouts.ActivateLayout(entry_->layout);
    if (layout_) {
        layouts.SetElementText(layout_, "title", entry_->title);
        layouts.SetElementText(layout_, "image", entry_->image);
        layouts.SetElementText(layout_, "caption", entry_->caption);
        // The list rows point at the lines inside the entry, so the entry must outlive them;
        // OnEntriesReloading empties the rows before the table goes. An entry without parsed lines
        // falls back to its plain text.
        if (manager_ && manager_->UseBodyLines() && !entry_->body.empty())
            layouts.ApplyBodyText(layout_, "body", entry_->body);
        else
            layouts.SetElementText(layout_, "body", entry_->text);
        if (manager_) {
            const GuideEntryData& entries = GuideEntryData::Get();
            manager_->HighlightButton(this, prevButton_, entries.GetPrevInChapter(entry_, false) != nullptr);
            manager_->HighlightButton(this, nextButton_, entries.GetNextInChapter(entry_, false) != nullptr);
        }
        // At most one of the two pointers is set. A body that is neither kind of list leaves both
        // null, and then scrolling and hovering do nothing.
        if (const GuideWidget* body = layout_->FindWidget("body")) {
            if (dynamic_cast<ui::UIListWidget*>(body->widget))
                bodyList_ = body->widget;
            else if (dynamic_cast<ui::UIScrollList*>(body->widget))
                bodyScroll_ = body->widget;
        }
    } else {
        LOG_MSG(util::MSG_ERROR, kLog) << "Error setting guide layout to " << entry_->layout << " !!";
    }
    if (thumbnails_)
        thumbnails_->SetImageSetByName(entry_->thumbnails);
}

void GuideUIPage::OnNextClicked(int32_t /*event*/, ui::UIWidget* /*sender*/)
{
    // The manager decides whether there is a neighbour. Without one the click ends here, before
    // either change notice, so the before and after calls come in pairs.
    GuideEntryInfo* next = entry_ && manager_ ? manager_->GetNextEntry(entry_) : nullptr;
    if (!next)
        return;
    manager_->OnBeforeEntryChange(this);
    entry_ = next;
    Refresh();
    manager_->OnAfterEntryChange(this);
}

void GuideUIPage::OnPrevClicked(int32_t /*event*/, ui::UIWidget* /*sender*/)
{
    GuideEntryInfo* prev = entry_ && manager_ ? manager_->GetPrevEntry(entry_) : nullptr;
    if (!prev)
        return;
    manager_->OnBeforeEntryChange(this);
    entry_ = prev;
    Refresh();
    manager_->OnAfterEntryChange(this);
}

void GuideUIPage::OnScrollUpClicked(int32_t /*event*/, ui::UIWidget* /*sender*/) { Back(); }

void GuideUIPage::OnScrollDownClicked(int32_t /*event*/, ui::UIWidget* /*sender*/) { Forward(); }

// Back and Forward move within the body, to its top and its bottom, not between entries.
// dynamic_cast gives null for a null pointer, so a page without a body list ignores them.
void GuideUIPage::Back()
{
    if (auto* list = dynamic_cast<ui::UIListWidget*>(bodyList_))
        list->SetVertScroll(0, true);
}

void GuideUIPage::Forward()
{
    if (auto* list = dynamic_cast<ui::UIListWidget*>(bodyList_))
        list->ScrollToBottom();
}

void GuideUIPage::OnShutdownClicked(int32_t /*event*/, ui::UIWidget* /*sender*/)
{
    // Hiding happens at a later manager Update, so the flag has to carry the choice until Hide
    // reads and clears it.
    keepClosed_ = true;
    RequestClose();
}

void GuideUIPage::RequestClose()
{
    closeRequest_ = true;
    // The page may stay visible until the next Update; dropping the pointers stops it from working
    // with the body in between.
    ForgetLayout();
}

void GuideUIPage::Reset()
{
    closeRequest_ = false;
    ForgetLayout();
}

// Drops the page's pointers and nothing more: the widgets stay as they are, and list rows keep
// pointing at body lines until ReleaseBodies.
void GuideUIPage::ForgetLayout()
{
    layout_ = nullptr;
    bodyList_ = nullptr;
    bodyScroll_ = nullptr;
}

void GuideUIPage::OnEntriesReloading(GuideEntryData* /*table*/, void* self, void* /*user*/)
{
    auto* page = static_cast<GuideUIPage*>(self);
    // The name is copied while the entry still exists; it is what ties the page to the new table,
    // since entry pointers do not survive the reload.
    page->reloadingEntry_ = page->entry_ ? page->entry_->name : std::string();
    page->entry_ = nullptr;
    page->ForgetLayout();
    if (page->panel_)
        GuideLayoutManager::Get().ReleaseBodies(page->panel_);
}

void GuideUIPage::OnEntriesReloaded(GuideEntryData* table, void* self, void* /*user*/)
{
    auto* page = static_cast<GuideUIPage*>(self);
    const std::string name = page->reloadingEntry_;
    page->reloadingEntry_.clear();
    if (name.empty())
        return;
    // Done for a hidden page too, so that entry_ is valid again; drawing is left to pages on view.
    page->entry_ = table->Find(name);
    if (!page->IsShown())
        return;
    if (page->entry_) {
        page->Refresh();
    } else {
        LOG_MSG(util::MSG_WARNING, kLog) << "Guide entry " << name << " is gone after reloading; the page closes";
        // The manager's next Update hides the page, which normally leads back to the table of
        // contents.
        page->RequestClose();
    }
}

} // namespace guide
