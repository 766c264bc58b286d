/*
 * Fills and links the journal's two character lists. BindWidgets finds the widgets and hands the
 * lists static callbacks with the tab as their data; Show adds a row for each character met and
 * asks for the first to be picked. Picking a character fills the description list and the name.
 * The rows carry plain pointers into the characters table, so its entries must stay in place while
 * the lists hold them.
 */
#include "game/journal/wyr_journal_character_tab.h"

#include "engine/ui/lists/ui_scroll_list.h"
#include "game/data/wyr_data.h"
#include "hom/save/hom_game_rms.h"

namespace {

void ShowImage(ui::UIWidget* item, const std::string& image)
{
    ui::UIWidget* portrait = item ? item->FindChild(WyrJournalCharacterTabUI::kImage) : nullptr;
    if (!portrait)
        return;
    // All three state images get the same picture, so the portrait doesn't fall back to an old one
    // when its state changes.
    for (int32_t state = 0; state < 3; ++state)
        portrait->SetImage(state, image);
    portrait->UpdateSprites(false);
}

ui::UIScrollList* FindList(ui::UIWidget* panel, const char* name)
{
    // The cast relies on the search being limited to the scroll list kind. The panel must not be
    // null; BindWidgets checks it first.
    return static_cast<ui::UIScrollList*>(panel->FindChildOfKind(name, ui::UIScrollList::kKind));
}

void TakeCallbacks(ui::UIScrollList* list)
{
    if (!list)
        return;
    // The callbacks carry the tab's address. Left on a list that outlives the tab, they would be
    // called with a pointer to a destroyed object.
    for (int32_t number = 0; number < ui::UIScrollList::kItemCallbackCount; ++number)
        list->SetItemCallback(number, nullptr, nullptr);
    list->SetCompare(nullptr, nullptr);
}

} // namespace

WyrJournalCharacterTabUI::~WyrJournalCharacterTabUI()
{
    TakeCallbacks(characterList);
    TakeCallbacks(descriptionList);
}

std::string WyrJournalCharacterTabUI::PickedImage(const std::string& image)
{
    if (image.empty())
        return image;
    const size_t dot = image.rfind('.');
    const size_t slash = image.find_last_of("/\\");
    // A dot counts as the start of an extension only after the last slash. In "set.v2/keeper" the
    // dot at 3 lies before the slash at 6, so the result is "set.v2/keeperb", not a changed folder
    // name.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return image + "b";
    return image.substr(0, dot) + "b" + image.substr(dot);
}

JournalCharactersData& WyrJournalCharacterTabUI::GetCharacters() { return JournalCharactersData::Get(); }

bool WyrJournalCharacterTabUI::IsUnlocked(const JournalCharacterPage& page)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    // Without a save store everything counts as locked.
    return store && store->TestKeywords(page.Keyword, false, nullptr);
}

void WyrJournalCharacterTabUI::BindWidgets()
{
    if (!panel)
        return;
    // The story tab's close button has the same name: this tab's is the
    // one on its own panel.
    pageArea = panel->FindChild(GetPageAreaName());
    button = panel->FindChild(GetButtonName());
    closeButton = pageArea ? pageArea->FindChild(GetCloseButtonName()) : nullptr;
    Hook<&WyrJournalCharacterTabUI::OnButtonEvent>(button, this);
    Hook<&WyrJournalCharacterTabUI::OnCloseEvent>(closeButton, this);

    characterList = FindList(panel, kCharacterList);
    descriptionList = FindList(panel, kDescriptionList);
    if (characterList) {
        characterList->SetItemCallback(ui::UIScrollList::kFill, &FillCharacterItem, this);
        characterList->SetItemCallback(ui::UIScrollList::kSelect, &OnCharacterSelected, this);
        characterList->SetItemCallback(ui::UIScrollList::kDeselect, &OnCharacterDeselected, this);
        characterList->SetCompare(&OnCharacterSort, this);
    }
    if (descriptionList) {
        descriptionList->SetItemCallback(ui::UIScrollList::kFill, &FillDescriptionItem, this);
        descriptionList->SetCompare(&OnDescriptionSort, this);
        // Description rows differ in height, as FillDescriptionItem sizes each to its text.
        descriptionList->SetFlag(ui::UIScrollList::kResizableVert);
    }
}

void WyrJournalCharacterTabUI::Show(const std::string& entryName, int32_t entryIndex)
{
    HOMJournalTabUI::Show(entryName, entryIndex);
    if ((!characterList && !descriptionList) || !HOMGameRMS::Get())
        return;
    // Emptied first, or showing the tab again would list the same characters twice.
    for (ui::UIScrollList* list : {characterList, descriptionList})
        if (list)
            list->Clear();
    // Nobody is picked yet, so the name from the last visit goes; OnCharacterSelected sets the new
    // one.
    if (ui::UIWidget* name = pageArea ? pageArea->FindChild(kName) : nullptr)
        name->SetText("");
    if (characterList)
        for (const auto row : GetCharacters().Records()) {
            JournalCharactersInfo* character = row.value;
            if (!character)
                continue;
            for (const JournalCharacterPage& page : character->pages)
                if (IsUnlocked(page)) {
                    characterList->AddItem(static_cast<void*>(character), -1, nullptr);
                    // One unlocked page is enough: a character with three of them still gets a
                    // single row.
                    break;
                }
        }
    // Raised after the rows are added; the next character row to be filled lowers it and picks row
    // 0.
    selectFirst = 1;
}

bool WyrJournalCharacterTabUI::OnCharacterSort(void* a, void* b, void*)
{
    if (!a || !b)
        return false;
    // True when a comes after b: index 3 against 1 gives true, while 1 against 3 and equal indexes
    // give false.
    return static_cast<const JournalCharactersInfo*>(a)->index > static_cast<const JournalCharactersInfo*>(b)->index;
}

bool WyrJournalCharacterTabUI::OnDescriptionSort(void* a, void* b, void*)
{
    if (!a || !b)
        return false;
    return static_cast<const JournalCharacterPage*>(a)->number > static_cast<const JournalCharacterPage*>(b)->number;
}

void WyrJournalCharacterTabUI::FillCharacterItem(ui::UIScrollList* list, ui::UIWidget* item, void* value, void* self)
{
    auto* tab = static_cast<WyrJournalCharacterTabUI*>(self);
    const auto* character = static_cast<const JournalCharactersInfo*>(value);
    if (!list || !tab || !character)
        return;
    // A row may be filled again while it is the picked one, so the look is worked out from the
    // selection each time and not assumed to be the plain picture.
    const bool picked = list->GetSelectedIndex() >= 0 && list->GetItemData(list->GetSelectedIndex()) == value;
    ShowImage(item, picked ? PickedImage(character->Image) : character->Image);
    if (tab->selectFirst) {
        // Lowered before the call, since a fill set off from within the selection would otherwise
        // select again.
        tab->selectFirst = 0;
        list->SelectItem(0);
    }
}

void WyrJournalCharacterTabUI::OnCharacterSelected(ui::UIScrollList*, ui::UIWidget* item, void* value, void* self)
{
    auto* tab = static_cast<WyrJournalCharacterTabUI*>(self);
    auto* character = static_cast<JournalCharactersInfo*>(value);
    if (!tab || !character)
        return;
    ShowImage(item, PickedImage(character->Image));
    if (ui::UIScrollList* descriptions = tab->descriptionList) {
        descriptions->Clear();
        // The pages are tested one by one, because a listed character is known to have one
        // unlocked page, not all of them. The loop takes references: the address stored in the row
        // must be the table's page, not a copy's.
        for (JournalCharacterPage& page : character->pages)
            if (IsUnlocked(page))
                descriptions->AddItem(static_cast<void*>(&page), -1, nullptr);
    }
    if (ui::UIWidget* name = tab->pageArea ? tab->pageArea->FindChild(kName) : nullptr)
        name->SetText(character->Name);
}

void WyrJournalCharacterTabUI::OnCharacterDeselected(ui::UIScrollList*, ui::UIWidget* item, void* value, void*)
{
    if (const auto* character = static_cast<const JournalCharactersInfo*>(value))
        ShowImage(item, character->Image);
}

void WyrJournalCharacterTabUI::FillDescriptionItem(ui::UIScrollList*, ui::UIWidget* item, void* value, void*)
{
    const auto* page = static_cast<const JournalCharacterPage*>(value);
    ui::UIWidget* text = item && page ? item->FindChild(kDescription) : nullptr;
    if (!text)
        return;
    text->SetText(page->Description);
    // The order matters: the text is set, then fitted, then measured. Text starting at 0.01 and
    // fitted to a height of 0.12 makes the item 0.13 high, with its width unchanged.
    text->FitToText(true);
    // The item ends where its text ends.
    const float bottom = text->GetLocalPos().y + text->GetSize().y;
    item->SetSize(math::Vec2(item->GetSize().x, bottom));
}
