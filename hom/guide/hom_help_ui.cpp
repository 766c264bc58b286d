/*
 * Runs one paged popup: Get builds the screen through the policy, Init finds the widgets and hooks
 * the buttons, and ReloadPages fills the list that currentIndex_ points into. Requests for a
 * certain page end in Open, which shows the popup, clamps the index and calls Refresh, while the
 * arrows move the index and call Refresh themselves. Page content reaches the widgets only in
 * Refresh, so a changed index stays invisible until it runs.
 */
#include "hom/guide/hom_help_ui.h"

#include <algorithm>
#include <cstdio>

#include "engine/gameflow/popups/ui_popup.h"
#include "engine/ui/ui_layouts.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/story/help_data.h"

namespace hom {

namespace {

constexpr const char* kLayoutContainer = "Layouts";

void SetWidgetText(ui::UIWidget* widget, const std::string& text)
{
    if (widget)
        widget->SetText(text);
}

void SetWidgetImage(ui::UIWidget* widget, const std::string& image)
{
    if (widget)
        widget->SetImage(ui::UIWidget::kMouseNone, image);
}

void SetWidgetVisible(ui::UIWidget* widget, bool visible)
{
    if (widget)
        widget->SetVisible(visible);
}

} // namespace

HOMHelpUI*& HOMHelpUI::Screen()
{
    static HOMHelpUI* screen = nullptr;
    return screen;
}

HOMHelpUI* HOMHelpUI::Get()
{
    HOMHelpUI*& screen = Screen();
    if (screen)
        return screen;
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    // The slot is filled before Init runs, so a nested Get returns this same object. A null result
    // is not remembered as final: the next Get asks the policy again.
    screen = policy ? policy->CreateHelpUI() : nullptr;
    if (screen) {
        screen->Init();
        screen->ReloadPages();
    }
    return screen;
}

void HOMHelpUI::Destroy()
{
    delete Screen();
    Screen() = nullptr;
}

HOMHelpUI::HOMHelpUI() = default;
HOMHelpUI::~HOMHelpUI() = default;

void HOMHelpUI::OnTick(gameflow::UIPopup* /*popup*/, void* /*data*/) {}

void HOMHelpUI::Init()
{
    gameflow::UIPopup* popup =
        HOMPopupManager::Get().RegisterUIPopup("ui/" + GetPopupName() + ".ui", &OnTick, nullptr, nullptr, this);
    // The registry lets the back key close the popup unless it needs a close
    // widget it lacks.
    if (!popup || !popup->root)
        return;
    // If the popup could not be registered, the widget pointers and layouts_ stay null. A single
    // missing child also leaves its pointer null, so later uses must keep testing for it.
    root_ = popup->root;
    nextArrow_ = root_->FindChild(GetNextArrowName());
    prevArrow_ = root_->FindChild(GetPrevArrowName());
    closeButton_ = root_->FindChild(GetCloseButtonName());
    title_ = root_->FindChild(GetTitleName());
    text_ = root_->FindChild(GetTextName());
    image_ = root_->FindChild(GetImageName());
    // The callback captures nothing and gets the screen back through self. It calls a virtual
    // handler, so a derived screen can change what the button does without hooking it again.
    if (nextArrow_)
        nextArrow_->SetEventCallback(ui::kEventLmbRelease, this, [](void* self, int32_t, ui::UIWidget*) {
            static_cast<HOMHelpUI*>(self)->OnNextClicked();
        });
    if (prevArrow_)
        prevArrow_->SetEventCallback(ui::kEventLmbRelease, this, [](void* self, int32_t, ui::UIWidget*) {
            static_cast<HOMHelpUI*>(self)->OnPrevClicked();
        });
    if (closeButton_)
        closeButton_->SetEventCallback(ui::kEventLmbRelease, this, [](void* self, int32_t, ui::UIWidget*) {
            static_cast<HOMHelpUI*>(self)->OnCloseClicked();
        });
    const std::vector<std::string>& layoutNames = HelpData::Get().Layouts();
    if (layoutNames.empty())
        return;
    // Made only when the table names layouts; a null layouts_ sends Refresh straight to the
    // default widgets.
    layouts_ = std::make_unique<ui::UILayouts>(root_, kLayoutContainer, false);
    for (const std::string& name : layoutNames)
        layouts_->Load(name);
}

void HOMHelpUI::ReloadPages() { pages_ = HelpData::Get().Topics(); }

void HOMHelpUI::ShowPage(const HelpInfoSet* page)
{
    // Pages are compared by address, so only a pointer held in pages_ is found. Null or an
    // unlisted page reopens the current one.
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    if (page && found != pages_.end())
        Open(static_cast<int32_t>(found - pages_.begin()));
    else
        Reopen();
}

void HOMHelpUI::ShowPageByTitle(const std::string& title)
{
    if (const HelpInfoSet* page = HelpData::Get().Find(title))
        ShowPage(page);
    else
        Reopen();
}

void HOMHelpUI::Open(int32_t index)
{
    index = std::max(index, 0);
    HOMPopupManager::Get().ShowUIPopup(GetPopupName(), false, true);
    // With five pages, Open(9) lands on 4 and Open(-3) on 0. With no pages the index becomes -1,
    // which Refresh rejects.
    currentIndex_ = std::min(index, static_cast<int32_t>(pages_.size()) - 1);
    Refresh();
}

void HOMHelpUI::OpenForPlay()
{
    const HOMMinigameEventHub& hub = HOMMinigameEventHub::Get();
    // A game without data has no kind to look up and is passed over like one whose kind has no
    // topic.
    for (const HOMMinigameBase* game = hub.Top(); game; game = hub.Below(game))
        if (const HelpInfoSet* page = game->data ? HelpData::Get().Find(TopicOfKind(game->data->Type)) : nullptr) {
            ShowPage(page);
            return;
        }
    OpenFirst();
}

void HOMHelpUI::Close() { HOMPopupManager::Get().HideUIPopup(GetPopupName(), false); }

void HOMHelpUI::NextPage()
{
    const int32_t last = static_cast<int32_t>(pages_.size()) - 1;
    // With three pages and wrapping on, 2 goes to 0; with wrapping off the call returns without a
    // redraw.
    if (currentIndex_ < last)
        ++currentIndex_;
    else if (wrap_)
        currentIndex_ = 0;
    else
        return;
    Refresh();
}

void HOMHelpUI::PrevPage()
{
    if (currentIndex_ > 0)
        --currentIndex_;
    else if (wrap_)
        currentIndex_ = static_cast<int32_t>(pages_.size()) - 1;
    else
        return;
    Refresh();
}

int32_t HOMHelpUI::PlaceNumbered(int32_t number, const std::string& text, const std::string& image)
{
    char name[256];
    int32_t placed = 0;
    // Needs layouts_, which Refresh tests before calling. With the default names, number 2
    // addresses "text2" and "image2"; the result runs from 0 to 2.
    std::snprintf(name, sizeof name, "%s%d", GetTextName().c_str(), number);
    placed += layouts_->SetText(name, text) ? 1 : 0;
    std::snprintf(name, sizeof name, "%s%d", GetImageName().c_str(), number);
    placed += layouts_->SetImage(name, image) ? 1 : 0;
    return placed;
}

void HOMHelpUI::Refresh()
{
    if (currentIndex_ < 0 || currentIndex_ >= static_cast<int32_t>(pages_.size()))
        return;
    const HelpInfoSet* page = pages_[static_cast<size_t>(currentIndex_)];
    int32_t placed = 0;
    if (layouts_) {
        if (!page->Layout.empty())
            layouts_->Show(page->Layout, false);
        // The topic's own text takes number 1, so a topic with two further pages fills numbers 1,
        // 2 and 3.
        placed += PlaceNumbered(1, page->Text, page->Image);
        int32_t number = 2;
        for (const HelpInfo* piece : page->pages)
            placed += PlaceNumbered(number++, piece->Text, piece->Image);
    }
    // One numbered widget found is enough to blank the default pair, which would otherwise show
    // old content beside the layout.
    if (placed > 0) {
        SetWidgetText(text_, "");
        SetWidgetImage(image_, "");
    } else {
        SetWidgetText(text_, page->Text);
        SetWidgetImage(image_, page->Image);
    }
    SetWidgetText(title_, page->Title);
    const int32_t last = static_cast<int32_t>(pages_.size()) - 1;
    // Of three pages without wrapping, the first shows only the next arrow and the last only the
    // previous one.
    SetWidgetVisible(nextArrow_, wrap_ || currentIndex_ < last);
    SetWidgetVisible(prevArrow_, wrap_ || currentIndex_ > 0);
}

} // namespace hom
