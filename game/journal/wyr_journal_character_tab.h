#pragma once
// The journal's characters tab: a list of the portraits of the characters
// the player has met (those with at least one description whose keyword
// holds), and beside it the unlocked descriptions of the one picked, each
// as tall as its text. The picked portrait shows its "b" picture. The tab
// reads the journal characters table (infos/journal_characters.lua).
#include <cstdint>
#include <string>

#include "hom/journal/hom_journal_ui.h"

namespace ui {
class UIScrollList;
}

class JournalCharactersData;
struct JournalCharactersInfo;
struct JournalCharacterPage;

class WyrJournalCharacterTabUI : public hom::HOMJournalTabUI {
public:
    static constexpr const char* kCharacterList = "char_list";
    static constexpr const char* kDescriptionList = "desc_list";
    static constexpr const char* kImage = "char_image";
    static constexpr const char* kDescription = "char_desc";
    static constexpr const char* kName = "char_name";

    using HOMJournalTabUI::HOMJournalTabUI;
    // Takes its callbacks off the lists, which the panel keeps.
    ~WyrJournalCharacterTabUI() override;

    // Lists the characters met; the first is picked as soon as it shows.
    void Show(const std::string& entryName, int32_t entryIndex) override;
    void BindWidgets() override;
    std::string GetButtonName() override { return "characters_thumbnail"; }
    std::string GetCloseButtonName() override { return "close_btn"; }
    std::string GetPageAreaName() override { return "character_panel"; }

    // The portrait's picked look: "b" before the image's extension
    // ("character/keeper.png" -> "character/keeperb.png"); nothing for no
    // image.
    static std::string PickedImage(const std::string& image);
    // Whether the description's keyword holds for the current profile.
    static bool IsUnlocked(const JournalCharacterPage& page);

    ui::UIScrollList* GetCharacterList() const { return characterList; }
    ui::UIScrollList* GetDescriptionList() const { return descriptionList; }
    bool SelectsFirst() const { return selectFirst; }

protected:
    // The journal characters table.
    virtual JournalCharactersData& GetCharacters();
    // Entries in their order numbers; null entries as equal.
    static bool OnCharacterSort(void* a, void* b, void* self);
    static bool OnDescriptionSort(void* a, void* b, void* self);
    static void FillCharacterItem(ui::UIScrollList* list, ui::UIWidget* item, void* character, void* self);
    static void OnCharacterSelected(ui::UIScrollList* list, ui::UIWidget* item, void* character, void* self);
    static void OnCharacterDeselected(ui::UIScrollList* list, ui::UIWidget* item, void* character, void* self);
    static void FillDescriptionItem(ui::UIScrollList* list, ui::UIWidget* item, void* description, void* self);

    ui::UIScrollList* characterList = nullptr;
    ui::UIScrollList* descriptionList = nullptr;
    uint8_t selectFirst = 0;

private:
    void OnButtonEvent(int32_t, ui::UIWidget*) { OnTabButton(); }
    void OnCloseEvent(int32_t, ui::UIWidget*) { OnClose(); }
};
