// The language chooser: numbered rows of language names and flags over the
// registry's languages, scrolled by two arrows, the current language
// highlighted; a click switches the whole interface.
#include "engine/app/game_settings.h"

#include "engine/app/game_application.h"
#include "engine/app/language_switch.h"
#include "engine/lang/lang_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/string_utils.h"

namespace {

// BuildLanguageList lays a window of the registry's languages, starting at firstLanguageShown,
// over the popup's numbered widgets and records in languageRows which widget stands for which
// language. A click looks its widget up there, switches the language and rebuilds. The arrows move
// firstLanguageShown by one and rebuild as well. Handlers are attached just when bind is true, so
// one binding build has to come before the clicks can work; later rebuilds pass false and rely on
// those handlers.
bool SameName(const std::string& a, const std::string& b) { return util::ToLower(a) == util::ToLower(b); }

// White for the current language, grey for the others.
void SetRowColour(ui::UIWidget* widget, bool current, bool text)
{
    const float level = current ? 1.0f : 0.5f;
    if (text)
        widget->SetTextColor(level, level, level, 1.0f);
    else
        widget->SetColorRGBA(level, level, level, 1.0f);
}

// The image of the prefix and the language, else of the prefix and its
// base language; true when one of them loaded.
bool SetLanguageImage(ui::UIWidget* widget, const std::string& prefix, const std::string& language,
                      const lang::LangManager& registry)
{
    widget->SetImage(0, prefix + language);
    // The sprites are refreshed before the test, because HasImage on the first state sprite is
    // what tells whether the image loaded.
    widget->UpdateSprites(false);
    if (widget->stateSprites[0].HasImage())
        return true;
    const std::string base = registry.GetBaseLanguage(language);
    // When the language is its own base, a second attempt would ask for the same image again.
    if (SameName(base, language))
        return false;
    widget->SetImage(0, prefix + base);
    widget->UpdateSprites(false);
    return widget->stateSprites[0].HasImage();
}

} // namespace

const lang::LangManager& GameSettings::Languages() const
{
    // A registry set in the languages member takes precedence over the shared one.
    return languages ? *languages : lang::LangManager::Instance();
}

// Fills the rows, then scrolls if asked to. The number of rows is known only after the popup has
// been walked, so scrolling to the current language means filling the list a second time.
void GameSettings::BuildLanguageList(ui::UIWidget* popup, bool bind, bool scrollToCurrent)
{
    GameRMS* store = GameApp::GetRMS();
    if (!popup || !store)
        return;
    const lang::LangManager& registry = Languages();
    const std::string current = store->GetLanguage();
    const std::string alternateFont = GetAlternateLanguageFont();
    const bool currentEastAsian = registry.IsEastAsia(current);
    // The old bindings go first, since this build adds an entry for each filled widget again.
    languageRows.clear();

    const auto& languages = registry.Languages();
    const int32_t count = static_cast<int32_t>(languages.size());
    // Pulls a start beyond the end back to the last language: with 5 languages, 7 becomes 4. With
    // none, the max turns -1 into 0.
    if (firstLanguageShown > 0 && firstLanguageShown >= count)
        firstLanguageShown = std::max(count - 1, 0);

    // The current language is found among all of them, so that the rows
    // can scroll to it.
    int32_t currentIndex = -1;
    for (int32_t index = 0; index < count && currentIndex < 0; ++index)
        if (SameName(languages[index]->name, current))
            currentIndex = index;
    int32_t rows = 0;
    for (int32_t i = 1;; ++i) {
        ui::UIWidget* row = popup->FindChildFormat("language_%i", i);
        ui::UIWidget* flag = popup->FindChildFormat("flag_%i", i);
        // The walk ends at the first number that has neither a text row nor a flag, so a gap in
        // the numbering hides the rows after it.
        if (!row && !flag)
            break;
        ++rows;
        // Widgets count from 1 and languages from 0: with firstLanguageShown 2, row 3 shows index
        // 4. An index past the end gives an empty name, which blanks the row below.
        const int32_t index = firstLanguageShown + i - 1;
        const std::string name = index < count ? languages[index]->name : std::string();
        const bool isCurrent = !name.empty() && SameName(name, current);
        if (row) {
            if (AutoHideLanguageRows())
                row->SetVisible(!name.empty());
            // The font is remembered once, before any SetFont below can change it, so that a row
            // can return to it after showing a name in the alternate font.
            if (languageRowFont.empty())
                languageRowFont = row->GetFontName();
            if (name.empty()) {
                row->SetText("");
            } else {
                if (LanguageNamesAsImages()) {
                    row->SetText("");
                } else {
                    // The alternate font is for an East Asian name while the current language is
                    // not East Asian. In all other cases the row goes back to its own font, as
                    // scrolling may have put a different language in it.
                    if (!alternateFont.empty())
                        row->SetFont(registry.IsEastAsia(name) && !currentEastAsian ? alternateFont
                                                                                     : languageRowFont);
                    row->SetText(registry.GetBaseLanguage(name));
                }
                SetRowColour(row, isCurrent, true);
                // Row and flag get separate entries with the same name, so a click on either finds
                // the language. Blank rows get none, and clicks on them do nothing.
                languageRows.push_back({name, row});
            }
        }
        if (flag) {
            if (name.empty()) {
                flag->SetImage(0, "");
            } else {
                SetLanguageImage(flag, "flag_", name, registry);
                languageRows.push_back({name, flag});
            }
        }
        if (bind) {
            if (row)
                row->SetEventCallback<&GameSettings::OnLanguageSelected>(ui::kEventLmbRelease, this);
            if (flag)
                flag->SetEventCallback<&GameSettings::OnLanguageSelected>(ui::kEventLmbRelease, this);
        }
        if (LanguageNamesAsImages())
            if (ui::UIWidget* text = popup->FindChildFormat("loctext_%i", i))
                FillLanguageImage(text, name, isCurrent);
    }
    // Set before the scrolling and arrow code, which both count with it.
    languageRowsShown = rows;

    // Moves the window by the least that shows the current language. With 4 rows from index 0 and
    // the current language at 6, the start becomes 6 - 4 + 1 = 3, so the rows show 3 to 6.
    if (scrollToCurrent && currentIndex >= 0) {
        bool moved = false;
        if (currentIndex < firstLanguageShown) {
            firstLanguageShown = currentIndex;
            moved = true;
        } else if (currentIndex >= firstLanguageShown + languageRowsShown) {
            firstLanguageShown = currentIndex - languageRowsShown + 1;
            moved = true;
        }
        if (moved) {
            // Passing false for scrolling limits this to one repeat. The inner call also does the
            // arrows and the binding, hence the return.
            BuildLanguageList(popup, bind, false);
            return;
        }
    }
    if (AutoHideLanguageRows()) {
        if (ui::UIWidget* up = popup->FindChild("arrowup"))
            up->SetVisible(firstLanguageShown > 0);
        // Down is shown while the last row's index is below the last language's: start 3 with 4
        // rows ends at 6, and with 10 languages 6 < 9 holds.
        if (ui::UIWidget* down = popup->FindChild("arrowdown"))
            down->SetVisible(firstLanguageShown + languageRowsShown - 1 < count - 1);
    }
    if (!bind)
        return;
    Bind<&GameSettings::OnLanguageOk>(popup, "OkBtn");
    Bind<&GameSettings::OnLanguageUp>(popup, "arrowup");
    Bind<&GameSettings::OnLanguageDown>(popup, "arrowdown");
}

void GameSettings::FillLanguageImage(ui::UIWidget* text, const std::string& language, bool current)
{
    // An unused row loses its image here, so nothing stays behind from an earlier scroll position.
    if (language.empty()) {
        text->SetImage(0, "");
        return;
    }
    SetLanguageImage(text, "language_", language, Languages());
    SetRowColour(text, current, false);
}

void GameSettings::RebuildLanguageList()
{
    // Keeps the scroll position, and a null popup makes the build return at once.
    BuildLanguageList(FindScreen(kLanguagePopup, true), false, false);
}

void GameSettings::OnLanguageOk(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    HideScreen(kLanguagePopup);
}

void GameSettings::OnLanguageDown(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    const int32_t count = static_cast<int32_t>(Languages().Languages().size());
    // The limit is tested here too, because the arrow stays visible at the end of the list when
    // rows are not hidden automatically.
    if (languageRowsShown > 0 && firstLanguageShown + languageRowsShown - 1 < count - 1) {
        ++firstLanguageShown;
        RebuildLanguageList();
    }
}

void GameSettings::OnLanguageUp(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    if (firstLanguageShown > 0) {
        --firstLanguageShown;
        RebuildLanguageList();
    }
}

void GameSettings::OnLanguageSelected(int32_t /*event*/, ui::UIWidget* widget)
{
    GameRMS* store = GameApp::GetRMS();
    if (!store)
        return;
    for (const LanguageRow& row : languageRows) {
        if (row.widget != widget)
            continue;
        // Picking the language already in use does nothing, which spares a full switch.
        if (!SameName(row.language, store->GetLanguage())) {
            // The row's name outlives the rebuild that clears the bindings.
            const std::string language = row.language;
            app::SwitchLanguage(language);
            if (GameApp* app = GameApp::Get())
                app->SetWindowTitle(GetFallbackTitle());
            // Highlight and fonts depend on the current language, so the list is rebuilt after the
            // switch.
            RebuildLanguageList();
        }
        // Leaving here is required: the rebuild has cleared and refilled languageRows, so the loop
        // must not step on to another entry.
        return;
    }
}

void GameSettings::OnLanguageButton(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    // Scrolls to the current language, wherever the list was left the last time.
    if (ui::UIWidget* popup = ShowScreen(kLanguagePopup))
        BuildLanguageList(popup, false, true);
}
