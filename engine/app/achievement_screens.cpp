// The achievements' two pieces of interface: the notification popup that
// announces an unlock, and the achievements screen, either a scroll list
// or fixed numbered rows paged by two buttons. Texts from the tables go to
// the widgets as texts (keys the widgets localise), never as formats.
#include <algorithm>
#include <cstdio>

#include "engine/app/achievements.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/util/log.h"

namespace {

#define SCREEN_LOG(level) LOG_MSG((level), "achievements")

constexpr const char* kGooglePlayWidget = "google_play_achievement";
constexpr const char* kScrollUpWidget = "achievement_scrollup";
constexpr const char* kScrollDownWidget = "achievement_scrolldown";

// The format takes the row number as its one argument, so it must hold a single integer
// conversion; a result over 127 characters is cut.
std::string RowName(const std::string& format, int32_t row)
{
    char name[128];
    std::snprintf(name, sizeof(name), format.c_str(), row);
    return name;
}

void SetText(ui::UIWidget* widget, const std::string& text)
{
    if (widget)
        widget->SetText(text);
}

void SetImage(ui::UIWidget* widget, const std::string& image)
{
    if (widget)
        widget->SetImage(0, image);
}

Achievements& Owner(void* object) { return *static_cast<Achievements*>(object); }
// Holds only for the share buttons, whose userData SetShareButton fills with the row's record.
AchievementInfo* Carried(ui::UIWidget* widget) { return static_cast<AchievementInfo*>(widget->userData); }

void OnShareFbButton(void* object, int32_t /*event*/, ui::UIWidget* widget)
{
    Owner(object).OnShareFb(Carried(widget));
}

void OnShareTweetButton(void* object, int32_t /*event*/, ui::UIWidget* widget)
{
    Owner(object).OnShareTweet(Carried(widget));
}

void OnScrollUpButton(void* object, int32_t /*event*/, ui::UIWidget* /*widget*/) { Owner(object).ScrollUp(); }
void OnScrollDownButton(void* object, int32_t /*event*/, ui::UIWidget* /*widget*/) { Owner(object).ScrollDown(); }
// The store button of another platform: the button stays, doing nothing.
void OnGooglePlayButton(void* /*object*/, int32_t /*event*/, ui::UIWidget* /*widget*/) {}

// The value is the record OpenScreen gave to AddItem, and the row event gets its id, not the
// pointer.
void OnListSelect(ui::UIScrollList* /*list*/, ui::UIWidget* /*item*/, void* value, void* user)
{
    Owner(user).OnListRowEvent(ui::UIScrollList::kSelect, static_cast<AchievementInfo*>(value)->id);
}

// A share button shows for an unlocked achievement and carries it to its
// handler.
void SetShareButton(ui::UIWidget* button, AchievementInfo* achievement, bool unlocked, Achievements* owner,
                    ui::UIWidget::EventCallback::Function handler)
{
    if (!button)
        return;
    button->SetVisible(unlocked);
    button->userData = achievement;
    // The widget only borrows the record from the table, so it must neither own nor delete it.
    button->ownsUserData = false;
    button->userDataDeleter = nullptr;
    button->SetEventCallback(ui::kEventLmbRelease, owner, handler);
}

} // namespace

// --- The notification popup --------------------------------------------------------------------

void Achievements::SetPopupOptions(gameflow::UIPopup* registered)
{
    registered->modal = true;
    // False only when the popup needs a close widget and none was found; a popup that needs none
    // stays closable without one.
    registered->closable = !(registered->needsCloseWidget && !registered->closeWidget);
}

// Tick calls this while there is no popup and notifications are on. The member is set only after
// the popup and its root are known to exist.
void Achievements::CreatePopup()
{
    gameflow::UIPopup* registered = gameflow::UIPopupManager::Get().RegisterPopup(kPopupFile, kCloseWidget);
    if (!registered || !registered->root) {
        // Not retried every frame: the notifications stay off.
        SCREEN_LOG(util::MSG_ERROR) << "No achievement notification popup " << kPopupFile
                                    << ": notifications are off";
        // Unlock tests this flag as well, so achievements earned later are stored but no longer
        // queued.
        notificationsOn = false;
        return;
    }
    SetPopupOptions(registered);
    popup = registered;
}

// The queue holds records without a level, so the suffix comes from the level stored at the time
// of showing: at level 3 the header, body and icon each get "_3" appended, at level 1 nothing.
void Achievements::FillPopup(AchievementInfo* achievement)
{
    if (!popup || !popup->root || !achievement)
        return;
    std::string suffix;
    GetTriggeredLevel(achievement, &suffix);
    SetText(popup->root->FindChild(GetHeaderWidgetName()), achievement->header + suffix);
    SetText(popup->root->FindChild(GetBodyWidgetName()), achievement->body + suffix);
    SetImage(popup->root->FindChild(GetIconWidgetName()), achievement->icon + suffix);
}

void Achievements::ShowPopup()
{
    if (popup)
        gameflow::UIPopupManager::Get().ShowPopup(popup->name, {}, false, false);
}

// --- The achievements screen -------------------------------------------------------------------

void Achievements::SetUpScreen()
{
    // OpenScreen calls this again while the screen is null, so a failed registration is tried anew
    // at the next opening.
    gameflow::UIPopup* registered = gameflow::UIPopupManager::Get().RegisterPopup(kScreenFile, kCloseWidget);
    if (!registered || !registered->root) {
        SCREEN_LOG(util::MSG_ERROR) << "No achievements screen " << kScreenFile;
        return;
    }
    SetPopupOptions(registered);
    screen = registered;
    ui::UIWidget* root = screen->root;
    // The layout chooses the mode: a child of this name that really is a scroll list selects the
    // list, and anything else falls through to the numbered rows.
    scrollList = dynamic_cast<ui::UIScrollList*>(root->FindChild(GetScrollListName()));
    if (scrollList) {
        scrollList->SetItemCallback(ui::UIScrollList::kFill, &Achievements::BuildListItem, this);
        scrollList->SetItemCallback(ui::UIScrollList::kSelect, &OnListSelect, this);
        return;
    }
    scrollUpButton = root->FindChild(kScrollUpWidget);
    scrollDownButton = root->FindChild(kScrollDownWidget);
    if (scrollUpButton)
        scrollUpButton->SetEventCallback(ui::kEventLmbRelease, this, &OnScrollUpButton);
    if (scrollDownButton)
        scrollDownButton->SetEventCallback(ui::kEventLmbRelease, this, &OnScrollDownButton);
    BuildFixedRows(root);
}

// The icon or the header numbers the rows, counted from 1 up to the first gap: with widgets 1, 2
// and 4 present, two rows are built. The other cells of a row may be null.
void Achievements::BuildFixedRows(ui::UIWidget* root)
{
    rows.clear();
    const std::string leading = RowsFollowIcons() ? GetRowIconFormat() : GetRowHeaderFormat();
    for (int32_t i = 1; root->FindChild(RowName(leading, i)); ++i) {
        Row row;
        row.header = root->FindChild(RowName(GetRowHeaderFormat(), i));
        row.body = root->FindChild(RowName(GetRowBodyFormat(), i));
        row.progress = root->FindChild(RowName(GetRowProgressFormat(), i));
        row.icon = root->FindChild(RowName(GetRowIconFormat(), i));
        rows.push_back(row);
    }
}

// The row lives only for this call; the item's widgets are looked up by name and then filled by
// the same FillRow as the fixed rows.
void Achievements::BuildListItem(ui::UIScrollList* /*list*/, ui::UIWidget* item, void* value, void* user)
{
    Achievements& self = Owner(user);
    Row row;
    row.header = item->FindChild(self.GetHeaderWidgetName());
    row.body = item->FindChild(self.GetBodyWidgetName());
    row.progress = item->FindChild(self.GetProgressWidgetName());
    row.icon = item->FindChild(self.GetIconWidgetName());
    row.rewardIcon = item->FindChild(self.GetRewardIconWidgetName());
    row.rewardAmount = item->FindChild(self.GetRewardAmountWidgetName());
    row.rewardClaim = item->FindChild(self.GetRewardClaimWidgetName());
    row.shareFb = item->FindChild(self.GetShareFbWidgetName());
    row.shareTweet = item->FindChild(self.GetShareTweetWidgetName());
    self.FillRow(row, static_cast<AchievementInfo*>(value));
}

void Achievements::OpenScreen()
{
    if (!screen)
        SetUpScreen();
    if (!screen)
        return;
    if (scrollList) {
        // Emptied first, or a second opening would add the entries again.
        scrollList->Clear();
        const AchievementData& table = Table();
        for (int32_t id = 0; id < table.Count(); ++id)
            if (AchievementInfo* achievement = table.GetAt(id); IsVisible(achievement))
                scrollList->AddItem(achievement, -1, false);
    } else {
        scrollOffset = 0;
        RefreshList();
    }
    if (ui::UIWidget* store = screen->root->FindChild(kGooglePlayWidget))
        store->SetEventCallback(ui::kEventLmbRelease, this, &OnGooglePlayButton);
    gameflow::UIPopupManager::Get().ShowPopup(screen->name, {}, false, true);
}

// Hidden achievements are left out before positions are counted. With 5 rows, 12 visible
// achievements and an offset of 10, rows 0 and 1 show positions 10 and 11, and rows 2 to 4 get
// null, which blanks them.
void Achievements::RefreshList()
{
    std::vector<AchievementInfo*> visible;
    const AchievementData& table = Table();
    for (int32_t id = 0; id < table.Count(); ++id)
        if (AchievementInfo* achievement = table.GetAt(id); IsVisible(achievement))
            visible.push_back(achievement);
    const int32_t rowCount = static_cast<int32_t>(rows.size());
    for (int32_t r = 0; r < rowCount; ++r) {
        const size_t position = static_cast<size_t>(r + scrollOffset);
        FillRow(rows[r], position < visible.size() ? visible[position] : nullptr);
    }
    // With 5 rows and 12 visible, offset 5 still shows the button (10 is below 12), offset 10 does
    // not.
    if (scrollDownButton)
        scrollDownButton->SetVisible(rowCount + scrollOffset < static_cast<int32_t>(visible.size()));
    if (scrollUpButton)
        scrollUpButton->SetVisible(scrollOffset >= 1);
}

void Achievements::ScrollDown()
{
    const int32_t count = Table().Count();
    if (static_cast<int32_t>(rows.size()) + scrollOffset >= count)
        return;
    // The last page may be partly blank: with 12 records, 5 rows and a step of 5 the offset runs
    // 0, 5, 10 and then stays, as 15 is not below 12.
    scrollOffset = std::clamp(scrollOffset + GetScrollStep(), 0, std::max(count - 1, 0));
    RefreshList();
}

void Achievements::ScrollUp()
{
    if (scrollOffset < 1)
        return;
    scrollOffset = std::max(scrollOffset - GetScrollStep(), 0);
    RefreshList();
}

// Serves list items and fixed rows alike. A null record empties the texts and the icon and hides
// the progress bar and share buttons, so a fixed row past the end of the list goes blank.
void Achievements::FillRow(Row& row, AchievementInfo* achievement)
{
    std::string suffix;
    if (achievement)
        GetTriggeredLevel(achievement, &suffix);
    const bool unlocked = achievement && IsTriggered(achievement->key.name, 1);

    SetText(row.header, achievement ? achievement->header + suffix : "");
    if (!achievement)
        SetText(row.body, "");
    else if (ShowsLockedBodies() && !unlocked)
        SetText(row.body, achievement->body + "_locked");
    else
        SetText(row.body, achievement->body + suffix);

    if (row.progress) {
        std::string text;
        // Negative means there is no progress to measure; it stays so for a null record, and a bar
        // is then hidden.
        float fraction = -1.0f;
        if (achievement)
            GetProgressText(text, achievement, &fraction);
        if (auto* bar = dynamic_cast<ui::UIProgress*>(row.progress)) {
            bar->SetVisible(fraction >= 0.0f);
            if (fraction >= 0.0f) {
                bar->SetValue(fraction, true);
                bar->SetText(text);
            }
        } else {
            row.progress->SetText(text);
        }
    }

    // While the achievements are disabled, IsTriggered answers false but the stored level still
    // gives a suffix; the test for an empty one keeps an icon such as "_2" from turning into the
    // locked one.
    if (!achievement)
        SetImage(row.icon, "");
    else if (ShowsLockedIcons() && suffix.empty() && !unlocked)
        SetImage(row.icon, achievement->icon + "_locked");
    else
        SetImage(row.icon, achievement->icon + suffix);

    SetShareButton(row.shareFb, achievement, unlocked, this, &OnShareFbButton);
    SetShareButton(row.shareTweet, achievement, unlocked, this, &OnShareTweetButton);
}
