/*
 * Keeps the guide's screens by layout name and tracks which of them are on view. Open builds the
 * screens and subscribes to body links; from then on Notify leads to a screen's Show, which fills
 * it and comes back through ShowUI to raise the panel and put the screen in active_. Closing runs
 * the other way: a screen sets its close request, Update sees it and calls Hide, and ShowUI takes
 * the screen out of active_. That list holds plain pointers to screens owned through screens_, so
 * it is emptied before screens_ is cleared.
 */
#include "engine/guide/guide_manager.h"

#include <algorithm>

#include "engine/app/game_application.h"
#include "engine/guide/guide_data.h"
#include "engine/guide/guide_layout.h"
#include "engine/guide/guide_ui.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"

namespace guide {

namespace {

// Between the end of the application's start-up and the start of its
// shut-down.
bool ApplicationRunning()
{
    const GameApp* app = GameApp::Get();
    return app && app->initialised && !app->shuttingDown;
}

} // namespace

GuideManager::GuideManager() = default;

// Existing is asked rather than Get, which would build a layout manager at exit just to
// unsubscribe from it.
GuideManager::~GuideManager()
{
    // Nothing may call a guide that is gone.
    if (GuideLayoutManager* layouts = GuideLayoutManager::Existing())
        layouts->bodyTextEvent.Unsubscribe(this);
    active_.clear();
    screens_.Clear();
}

void GuideManager::Open()
{
    CreateUI(GetTOCLayoutName(), "toc");
    CreateUI(GetPageLayoutName(), "page");
    CreateUI(GetPopupLayoutName(), "popup");
    GuideLayoutManager::Get().bodyTextEvent.Subscribe(this, &OnBodyText, nullptr);
    open_ = true;
}

void GuideManager::Close()
{
    // Cleared before CloseAll, since GuideUIPage::Hide asks IsOpen before it brings up the table
    // of contents.
    open_ = false;
    GuideLayoutManager::Get().bodyTextEvent.Unsubscribe(this);
    CloseAll();
    screens_.Clear();
}

void GuideManager::OnBodyText(GuideBodyText* line, void* self, void* /*user*/)
{
    auto* manager = static_cast<GuideManager*>(self);
    if (!line || manager->active_.empty() || !line->IsLink())
        return;
    // Following the link may refill the list that holds the line.
    const std::string target = line->target;
    const std::string argument = line->argument;
    manager->OpenLink(target, argument);
}

GuideUI* GuideManager::CreateUI(const std::string& layoutName, const std::string& kind)
{
    if (layoutName.empty() || screens_.Find(layoutName))
        return nullptr;
    ui::UIManager& manager = ui::UIManager::Get();
    ui::UIWidget* panel = manager.FindPanel(layoutName);
    if (!panel)
        panel = manager.LoadPanel("ui/" + layoutName + ".ui");
    if (!panel)
        return nullptr;
    panel->SetVisible(false);
    GuideUI* screen = GuideUI::GetFactory().Create(kind, this, panel);
    if (!screen)
        return nullptr;
    screen->Init();
    // The screen is kept after its Init, so FindUI and Notify do not reach it while it is still
    // initialising.
    screens_.Add(layoutName, new GuideSet{std::unique_ptr<GuideUI>(screen)});
    return screen;
}

GuideUI* GuideManager::FindUI(const std::string& layoutName) const
{
    if (layoutName.empty())
        return nullptr;
    const GuideSet* set = screens_.Find(layoutName);
    return set ? set->ui.get() : nullptr;
}

void GuideManager::Update(float seconds)
{
    // Hiding a screen may show another: walk the screens shown when it began.
    const std::vector<GuideUI*> shown(active_.rbegin(), active_.rend());
    // With active_ at [page, popup], a page that asked to close may push toc and then leave,
    // giving [popup, toc]; toc is first ticked by the next Update.
    for (GuideUI* screen : shown) {
        screen->Update(seconds);
        if (screen->IsCloseRequested())
            screen->Hide();
    }
}

bool GuideManager::Notify(const std::string& layoutName, const std::string& argument)
{
    GuideUI* screen = FindUI(layoutName);
    return screen && screen->Show(argument);
}

void GuideManager::CloseAll()
{
    // Outside that span no panel is touched and the screens get no Hide call; the list is just
    // emptied.
    if (ApplicationRunning()) {
        closingAll_ = true;
        const std::vector<GuideUI*> shown(active_.rbegin(), active_.rend());
        for (GuideUI* screen : shown) {
            screen->SetCloseRequest(true);
            screen->Hide();
        }
        closingAll_ = false;
    }
    active_.clear();
}

void GuideManager::ShowUI(GuideUI* screen, bool show)
{
    ui::UIWidget* panel = screen ? screen->GetPanel() : nullptr;
    if (!panel)
        return;
    if (show)
        ui::UIManager::Get().BringToFront(panel);
    panel->SetVisible(show);
    MarkShown(screen, show);
}

void GuideManager::MarkShown(GuideUI* screen, bool shown)
{
    // Taking the screen out first keeps it in the list at most once and lifts a repeated show to
    // the top: [toc, page] with toc shown again becomes [page, toc].
    active_.erase(std::remove(active_.begin(), active_.end(), screen), active_.end());
    if (shown && screen)
        active_.push_back(screen);
}

void GuideManager::HighlightButton(GuideUI* /*owner*/, ui::UIWidget* button, bool on)
{
    if (!button)
        return;
    // A change of look alone: the button stays clickable, so its click handler has to cope with
    // there being nowhere to go.
    const float level = on ? 1.0f : 0.5f;
    button->SetColorRGBA(level, level, level, 1.0f);
    button->SetTextColor(level, level, level, 1.0f);
}

void GuideManager::OpenLink(const std::string& /*target*/, const std::string& /*argument*/) {}

GuideEntryInfo* GuideManager::GetNextEntry(const GuideEntryInfo* entry)
{
    return IsEntryAvailable(entry) ? GuideEntryData::Get().GetNextInChapter(entry, false) : nullptr;
}

GuideEntryInfo* GuideManager::GetPrevEntry(const GuideEntryInfo* entry)
{
    return IsEntryAvailable(entry) ? GuideEntryData::Get().GetPrevInChapter(entry, false) : nullptr;
}

// The entry and chapter checks below both end here, so a game that overrides this one alone
// governs the two together.
bool GuideManager::IsChapterNameAvailable(const std::string& /*chapterName*/) { return true; }

bool GuideManager::IsEntryAvailable(const GuideEntryInfo* entry)
{
    return entry && IsChapterNameAvailable(entry->chapter);
}

bool GuideManager::IsChapterAvailable(const GuideChapterInfo* chapter)
{
    return chapter && IsChapterNameAvailable(chapter->name);
}

} // namespace guide
