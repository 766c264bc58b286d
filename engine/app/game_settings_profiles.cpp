// The profile screens: the list of the save store's profiles (numbered rows
// with arrows, or a scroll list), choosing, creating and deleting profiles,
// and the create-profile screen with its name and location boxes.
#include "engine/app/game_settings.h"

#include <algorithm>
#include <cstdint>

#include "engine/app/game_application.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/input/keyboard.h"
#include "engine/lang/str_man.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_params.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"

namespace {

// The save store holds the profiles and the current one; these methods show them and pass the
// player's choices back. BuildProfileList fills either a scroll list, which calls back into the
// row methods, or numbered rows starting at firstProfileShown. A click is resolved by the name the
// row displays, and a blank row leads to creating a profile. When no profile is left, control goes
// to the create screen, which cannot be cancelled until one exists. Creating or confirming a
// profile may also call ToggleFullScreen.
constexpr int32_t kControlKey = 17;

// Scroll-list items carry the profile's number from 1 as their value.
void* ItemValue(int32_t number) { return reinterpret_cast<void*>(static_cast<intptr_t>(number)); }
// Undoes ItemValue. Callers subtract 1 to get the store's index; since numbers start at 1, the
// first profile's value is not a null pointer.
int32_t ItemNumber(void* value) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(value)); }

// An empty child name means that the row itself is the part. Otherwise the result is null when the
// row has no such child, and callers check for that.
ui::UIWidget* RowPart(ui::UIWidget* row, const std::string& childName)
{
    if (childName.empty())
        return row;
    return row->FindChild(childName);
}

void FillFromList(ui::UIScrollList* /*list*/, ui::UIWidget* slot, void* value, void* settings)
{
    // The row is not bound to a click handler here, because the scroll list reports selection
    // through its own callbacks.
    static_cast<GameSettings*>(settings)->FillProfileRow(slot, ItemNumber(value) - 1, false);
}

void SelectFromList(ui::UIScrollList* /*list*/, ui::UIWidget* slot, void* value, void* settings)
{
    auto* self = static_cast<GameSettings*>(settings);
    // SelectProfileRow finds the profile by the slot's text and makes it current, but does not
    // repaint in scroll-list mode. The next call gives the slot the current profile's colours.
    self->SelectProfileRow(slot);
    self->FillCurrentProfileRow(slot, ItemNumber(value) - 1);
}

void DeselectFromList(ui::UIScrollList* /*list*/, ui::UIWidget* slot, void* value, void* settings)
{
    // Paints the slot as an ordinary row whatever the store says is current, as FillProfileRow
    // would choose by the current index.
    static_cast<GameSettings*>(settings)->FillOtherProfileRow(slot, ItemNumber(value) - 1);
}

bool ControlHeld() { return input::Keyboard::Alive() && input::Keyboard::Instance().IsKeyDown(kControlKey); }

} // namespace

// --- The profile list ------------------------------------------------------------------------

void GameSettings::BuildProfileList(ui::UIWidget* popup, bool bind)
{
    GameRMS* store = GameApp::GetRMS();
    if (!popup || !store)
        return;
    const int32_t count = store->GetProfileCount();
    // Deleting profiles can leave the start beyond the end: with 3 profiles, 5 becomes 2, and with
    // none it becomes 0.
    if (firstProfileShown > 0 && firstProfileShown >= count)
        firstProfileShown = std::max(count - 1, 0);

    if (UseProfileScrollList()) {
        // The list is looked up once and kept. If the child is missing or of another type, the
        // cast gives null and no profiles are filled in, though the buttons below are still bound.
        if (!profileScrollList)
            profileScrollList = dynamic_cast<ui::UIScrollList*>(popup->FindChild(GetProfileListName()));
        if (profileScrollList) {
            // Emptied first, or a rebuild would add the profiles a second time.
            profileScrollList->Clear();
            profileScrollList->SetItemCallback(0, &FillFromList, this);
            profileScrollList->SetItemCallback(1, &SelectFromList, this);
            profileScrollList->SetItemCallback(2, &DeselectFromList, this);
            for (int32_t number = 1; number <= count; ++number)
                profileScrollList->AddItem(ItemValue(number), -1, nullptr);
            profileScrollList->SelectValue(ItemValue(1));
        }
    } else {
        const std::string format = GetProfileRowFormat();
        int32_t rows = 0;
        for (int32_t i = 1;; ++i) {
            // Rows are numbered from 1 without gaps; the first missing number ends the walk.
            ui::UIWidget* row = popup->FindChildFormat(format.c_str(), i);
            if (!row)
                break;
            FillProfileRow(row, firstProfileShown + i - 1, bind);
            ++rows;
        }
        // UpdateProfileArrows works out the last visible row from this count, so it is set before
        // that call.
        profileRowsShown = rows;
        if (bind) {
            // The arrows are found in a binding build and kept. Later rebuilds reuse the pointers,
            // and a missing arrow stays null and is skipped.
            profileArrowUp = popup->FindChild("arrowup");
            profileArrowDown = popup->FindChild("arrowdown");
            if (profileArrowUp)
                profileArrowUp->SetEventCallback<&GameSettings::OnProfileUp>(ui::kEventLmbRelease, this);
            if (profileArrowDown)
                profileArrowDown->SetEventCallback<&GameSettings::OnProfileDown>(ui::kEventLmbRelease, this);
        }
        UpdateProfileArrows(count);
    }
    if (!bind)
        return;
    Bind<&GameSettings::OnProfileOk>(popup, "OkBtn");
    Bind<&GameSettings::OnNewProfileButton>(popup, "NewProfile");
    Bind<&GameSettings::OnDeleteProfile>(popup, "DeleteProfile");
}

// Hiding and disabling are separate choices and both may apply. With 8 profiles, 5 rows and start
// 3, the last row shows index 7; 7 < 7 is false, so down goes off while up stays on.
void GameSettings::UpdateProfileArrows(int32_t count)
{
    const bool canUp = firstProfileShown > 0;
    const bool canDown = firstProfileShown + profileRowsShown - 1 < count - 1;
    if (AutoHideProfileArrows()) {
        if (profileArrowUp)
            profileArrowUp->SetVisible(canUp);
        if (profileArrowDown)
            profileArrowDown->SetVisible(canDown);
    }
    if (AutoDisableProfileArrows()) {
        if (profileArrowUp)
            profileArrowUp->SetActive(canUp);
        if (profileArrowDown)
            profileArrowDown->SetActive(canDown);
    }
}

void GameSettings::RebuildProfileList()
{
    BuildProfileList(FindScreen(kProfilePopup, true), false);
}

void GameSettings::OnProfileUp(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (firstProfileShown > 0) {
        --firstProfileShown;
        RebuildProfileList();
    }
}

void GameSettings::OnProfileDown(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    const GameRMS* store = GameApp::GetRMS();
    const int32_t count = store ? store->GetProfileCount() : 0;
    // Without a store the count is 0 and the comparison is against -1, so the list does not move.
    if (profileRowsShown > 0 && firstProfileShown + profileRowsShown - 1 < count - 1) {
        ++firstProfileShown;
        RebuildProfileList();
    }
}

// An index outside the store's range blanks the row instead of leaving its old name: with 3
// profiles and 5 rows, rows 4 and 5 are emptied.
void GameSettings::FillProfileRow(ui::UIWidget* row, int32_t index, bool bind)
{
    const GameRMS* store = GameApp::GetRMS();
    if (!row || !store)
        return;
    if (index >= 0 && index < store->GetProfileCount()) {
        if (index == store->GetCurrentProfileIndex())
            FillCurrentProfileRow(row, index);
        else
            FillOtherProfileRow(row, index);
    } else {
        FillProfileRowWith(row, "", GetOtherProfileTextColor(), GetOtherProfileImageColor());
    }
    // Blank rows are bound too, because a click on one starts a new profile.
    if (bind)
        row->SetEventCallback<&GameSettings::OnProfileRow>(ui::kEventLmbRelease, this);
}

void GameSettings::FillCurrentProfileRow(ui::UIWidget* row, int32_t index)
{
    if (const GameRMS* store = GameApp::GetRMS())
        FillProfileRowWith(row, store->GetProfileName(index), GetCurrentProfileTextColor(),
                           GetCurrentProfileImageColor());
}

void GameSettings::FillOtherProfileRow(ui::UIWidget* row, int32_t index)
{
    if (const GameRMS* store = GameApp::GetRMS())
        FillProfileRowWith(row, store->GetProfileName(index), GetOtherProfileTextColor(), GetOtherProfileImageColor());
}

// Text and image parts are looked up separately, and either may be missing or be the row itself.
void GameSettings::FillProfileRowWith(ui::UIWidget* row, const std::string& name, uint32_t textColor,
                                      uint32_t imageColor)
{
    if (!row)
        return;
    if (ui::UIWidget* text = RowPart(row, GetProfileRowTextName())) {
        text->SetText(name);
        text->SetTextColorARGB(textColor);
    }
    if (ui::UIWidget* image = RowPart(row, GetProfileRowImageName()))
        image->SetColor(imageColor);
}

void GameSettings::OnProfileRow(int32_t /*event*/, ui::UIWidget* widget) { SelectProfileRow(widget); }

// The row carries no index, so its displayed text is the key to the profile. Whatever fills a row
// must therefore show the name as the store has it. Case is ignored, and the first match is taken.
void GameSettings::SelectProfileRow(ui::UIWidget* row)
{
    GameRMS* store = GameApp::GetRMS();
    ui::UIWidget* text = row ? RowPart(row, GetProfileRowTextName()) : nullptr;
    if (!store || !text)
        return;
    const std::string name = text->GetText();
    if (name.empty()) {
        OnNewProfile();
        return;
    }
    const std::string wanted = util::ToLower(name);
    for (int32_t i = 0; i < store->GetProfileCount(); ++i) {
        if (util::ToLower(store->GetProfileName(i)) == wanted) {
            store->SelectProfile(i);
            break;
        }
    }
    // In scroll-list mode this runs inside the list's own callback, where a rebuild would clear
    // the list and select its first item.
    if (!UseProfileScrollList())
        RebuildProfileList();
}

void GameSettings::OnProfileOk(int32_t /*event*/, ui::UIWidget* widget)
{
    const GameRMS* store = GameApp::GetRMS();
    if (!store)
        return;
    // With no profiles the screen stays open, so the player cannot confirm without one.
    if (store->GetProfileCount() > 0)
        HideScreen(kProfilePopup);
    const GameRMSProfile* profile = store->GetCurrentProfile();
    const GameApp* app = GameApp::Get();
    // ProfileKeepsDisplayMode comes first because it also checks that the app exists before the
    // app is used. The toggle runs just when the modes differ, since it would otherwise leave the
    // wanted one. It shows no messages, and if it is refused it corrects the stored flag.
    if (ProfileKeepsDisplayMode() && profile && app->fullscreen != store->GetFullscreenFlag())
        ToggleFullScreen(widget, false);
}

bool GameSettings::ProfileKeepsDisplayMode() const
{
    const GameApp* app = GameApp::Get();
    const GameRMS* store = GameApp::GetRMS();
    return app && store && app->SupportsDisplayModeSwitch() && store->StoresDisplayModePerProfile();
}

void GameSettings::ShowProfileScreen()
{
    const GameRMS* store = GameApp::GetRMS();
    if (!store)
        return;
    if (store->GetProfileCount() == 0) {
        ShowCreateProfileScreen();
        return;
    }
    ui::UIWidget* popup = ShowScreen(kProfilePopup);
    // Read before the build, because in scroll-list mode the build selects the first item, and
    // SelectFromList can then change the current profile.
    const int32_t current = store->GetCurrentProfileIndex();
    // Uses the row count of an earlier build; before the first one it is 0 and the start is left
    // alone. With 5 rows from 0 and current 7, the start becomes 7 - 5 + 1 = 3, so the rows show 3
    // to 7.
    if (!UseProfileScrollList() && profileRowsShown >= 1) {
        if (current < firstProfileShown)
            firstProfileShown = current;
        else if (current >= firstProfileShown + profileRowsShown)
            firstProfileShown = current - profileRowsShown + 1;
    }
    BuildProfileList(popup, false);
    if (UseProfileScrollList() && profileScrollList) {
        profileScrollList->ScrollTo(current, false);
        // The selection is restored after the build; items are numbered from 1, hence the added 1.
        profileScrollList->SelectValue(ItemValue(current + 1));
    }
}

// --- New, create and delete --------------------------------------------------------------------

void GameSettings::OnNewProfileButton(int32_t /*event*/, ui::UIWidget* /*widget*/) { OnNewProfile(); }

// Reached from the button and from a click on a blank row, so the limit is checked here for both.
// At the limit the list stays open under a prompt that names the maximum.
void GameSettings::OnNewProfile()
{
    const GameRMS* store = GameApp::GetRMS();
    if (!store)
        return;
    const int32_t limit = GetMaxProfiles();
    if (store->GetProfileCount() < limit) {
        ShowCreateProfileScreen();
        HideScreen(kProfilePopup);
        return;
    }
    gameflow::PopupLink::Current().ShowPrompt(
        "TOO_MANY_PROFILES", util::WideToUtf8(util::GetTextParam("TOO_MANY_PROFILES_TXT", std::to_string(limit))),
        "OK_TXT");
}

void GameSettings::ShowCreateProfileScreen()
{
    SetupCreateProfileScreen(ShowScreen(kCreateProfilePopup), false);
}

std::string GameSettings::DefaultProfileName(const GameRMS& store) const
{
    const std::string key = GetDefaultProfileName();
    // Without numbering the key itself is returned, with no lookup and no test for duplicates.
    if (!NumberDefaultName())
        return key;
    // The key doubles as the fallback text. The translated name is what gets compared with the
    // existing profiles.
    const std::string name = util::WideToUtf8(lang::StrMan::Instance().GetString(key, util::Utf8ToWide(key)));
    if (!store.ProfileNameExists(name))
        return name;
    // Numbers start at 0: if the name is "Player" and it is taken, "Player0" is tried next, then
    // "Player1". The loop ends because the store holds a finite number of names.
    for (int32_t number = 0;; ++number) {
        const std::string numbered = name + std::to_string(number);
        if (!store.ProfileNameExists(numbered))
            return numbered;
    }
}

void GameSettings::SetupNameBox(ui::UIWidget* box, const std::string& text)
{
    // Editing is off while the text is replaced and on again afterwards, so the box ends up
    // editable whatever its state was before.
    box->SetTextEditable(false);
    box->SetText(text);
    box->SetTextEditable(true);
    if (FilterNameInput())
        box->text.charFilter = &ui::UIText::NameCharFilter;
}

void GameSettings::SetupCreateProfileScreen(ui::UIWidget* popup, bool bind)
{
    const GameRMS* store = GameApp::GetRMS();
    if (!popup)
        return;
    if (ui::UIWidget* name = popup->FindChild("NAME")) {
        // The store is needed just for the prefilled name; without it the box starts empty and the
        // rest of the screen is still set up.
        SetupNameBox(name, PrefillDefaultName() && store ? DefaultProfileName(*store) : std::string());
        ui::UIManager& manager = ui::UIManager::Get();
        manager.SetFocus(name);
        manager.SetTextFocus(name);
        // Enter in the name box does the same as the OK button.
        if (bind)
            name->SetEventCallback<&GameSettings::OnCreateProfile>(ui::kEventTextEnter, this);
    }
    if (ui::UIWidget* location = popup->FindChild("LOC"))
        SetupNameBox(location, "DEFAULT_LOC");
    if (!bind)
        return;
    Bind<&GameSettings::OnCreateProfile>(popup, "OKWidget");
    Bind<&GameSettings::OnCancelCreateProfile>(popup, "CancelButton");
}

void GameSettings::OnCreateProfile(int32_t /*event*/, ui::UIWidget* widget)
{
    GameRMS* store = GameApp::GetRMS();
    ui::UIWidget* popup = FindScreen(kCreateProfilePopup, false);
    // The limit is tested again at this point, since this handler does not depend on OnNewProfile
    // having let the player in.
    if (!store || !popup || store->GetProfileCount() >= GetMaxProfiles())
        return;
    const ui::UIWidget* nameBox = popup->FindChild("NAME");
    const ui::UIWidget* locationBox = popup->FindChild("LOC");
    const std::string name = nameBox ? nameBox->GetText() : std::string();
    const std::string location = locationBox ? locationBox->GetText() : std::string();
    if (!store->ValidateProfileName(name))
        return;
    // The new profile takes over the language in use. If adding fails, the screen stays open with
    // what was typed.
    if (!store->AddProfile(util::Trim(name), store->GetLanguage(), location))
        return;
    HideScreen(kCreateProfilePopup);
    if (!ProfileKeepsDisplayMode())
        return;
    // A new profile starts in full screen. The flag is written before the toggle because a refusal
    // on an upright desktop has to be able to set it back to false.
    store->SetFullscreenFlag(true);
    if (!GameApp::Get()->fullscreen)
        ToggleFullScreen(widget, false);
}

void GameSettings::OnCancelCreateProfile(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    const GameRMS* store = GameApp::GetRMS();
    // With no profile there is nothing to return to, so cancelling is ignored.
    if (store && store->GetProfileCount() > 0)
        HideScreen(kCreateProfilePopup);
}

void GameSettings::OnDeleteProfile(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    GameRMS* store = GameApp::GetRMS();
    const GameApp* app = GameApp::Get();
    if (!store)
        return;
    if (app && app->IsCheatModeOn() && ControlHeld()) {
        // Deletes from the end, so the remaining indices do not shift; the loop relies on each
        // call lowering the count.
        while (store->GetProfileCount() > 0)
            store->DeleteProfile(store->GetProfileCount() - 1);
        ShowCreateProfileScreen();
        HideScreen(kProfilePopup);
        return;
    }
    if (!store->GetCurrentProfile())
        return;
    const std::string question =
        NameInDeleteConfirmation()
            ? util::WideToUtf8(util::GetTextParam("CONFIRM_DELETE_PROFILE", store->GetCurrentProfileName()))
            : std::string("CONFIRM_DELETE_PROFILE");
    // The deletion waits for the answer. This object is handed over as a plain pointer and must
    // still exist when the callback runs.
    gameflow::PopupLink::Current().ShowYesNo(question, "YES_TXT", "NO_TXT", &GameSettings::OnDeleteConfirmed, this);
}

void GameSettings::OnDeleteConfirmed(void* settings)
{
    auto* self = static_cast<GameSettings*>(settings);
    GameRMS* store = GameApp::GetRMS();
    // The profile is looked up again, because the store may have changed between the question and
    // the answer.
    if (!store || !store->GetCurrentProfile())
        return;
    const int32_t deleted = store->GetCurrentProfileIndex();
    store->DeleteProfile(deleted);
    if (store->GetProfileCount() > 0) {
        // The next profile moved into the deleted one's place.
        store->SelectProfile(std::min(deleted, store->GetProfileCount() - 1));
        self->RebuildProfileList();
        return;
    }
    self->ShowCreateProfileScreen();
    HideScreen(kProfilePopup);
}

// Gives the keyboard to the name box or the location box, but does nothing while the create screen
// is hidden or the box cannot be edited.
void GameSettings::FocusNameEntry(bool nameBox)
{
    ui::UIWidget* popup = FindScreen(kCreateProfilePopup, false);
    if (!popup || !popup->IsVisible())
        return;
    ui::UIWidget* box = popup->FindChild(nameBox ? "NAME" : "LOC");
    if (!box || !box->IsTextEditable())
        return;
    ui::UIManager& manager = ui::UIManager::Get();
    manager.SetFocus(box);
    manager.SetTextFocus(box);
}
