#pragma once
// The radial menu of a companion creature, on a panel of the interface that
// its owner supplies: the creature, its name and a ring of buttons. The
// first level lists the menu pages (the Menu values of the actions table),
// a page lists its actions, and choosing an action starts it. Arrows scroll
// the ring one entry at a time, a back button returns to the pages, an exit
// button slides the panel away; clicking the creature takes off the
// clothing under the pointer.
//
// Widgets looked up in the panel: "pet_bg" (holds the creature),
// "petname_txt", "arrow_left", "arrow_right", "radial_exit", "back_button"
// and the ring "radial_item1", "radial_item2" ... The creature is drawn by
// a PetWidget "__UI_PET_HELPER", made when the panel has none.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace ui {
class UIWidget;
}

namespace pet {

class Pet;
struct PetActionInfo;

class PetUI {
public:
    struct TopMenus {
        std::string name;
    };
    struct Item {
        std::string name; // always empty
        ui::UIWidget* button;
    };

    static constexpr const char* kHelperName = "__UI_PET_HELPER";
    static constexpr const char* kEmptyImage = "ui_pc_001";
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kPetScale = 1.4f;

    PetUI() = default;
    // Takes its handlers back from the panel's widgets.
    virtual ~PetUI();
    PetUI(const PetUI&) = delete;
    PetUI& operator=(const PetUI&) = delete;

    // Closes once the panel has stopped moving after the exit button.
    virtual void Update(float dt);
    // The pages: every non-empty Menu of the actions table, each once. The
    // ring starts again on the page level at its first entry.
    virtual void BuildTopMenus();
    // The page's actions that the creature's keyword test accepts.
    virtual void SelectMenu(const std::string& pageName);
    // Wires the panel's widgets; nothing without a panel.
    virtual void Bind();
    // Slides the panel in from outside the bottom-right corner to the
    // middle of the screen, or back out; nothing without a panel.
    virtual void Show();
    virtual void Hide();

    // Binds the creature and forgets the panel.
    void SetPet(Pet* creature);
    // The panel the menu works on; its owner keeps it alive until it hands
    // in another (or none).
    void SetPanel(ui::UIWidget* widget);

    ui::UIWidget* GetPanel() const { return panel; }
    const std::vector<Item>& GetItems() const { return items; }
    const std::vector<const PetActionInfo*>& GetActions() const { return actions; }
    const num::NamedSet<TopMenus*>& GetTopMenus() const { return topMenus; }
    uint32_t GetOffset() const { return offset; }
    bool IsTopLevel() const { return topLevel; }
    bool IsCloseRequested() const { return closeRequested; }

protected:
    // Buttons, images and arrows after a change of level, page or offset.
    void Refresh();
    // Empties the pages and the actions and hides the panel.
    void Close();
    // Moves the panel in to the middle of the screen, or back out.
    void Slide(bool in);
    // The panel's widgets forget this menu's handlers and creature.
    void Unbind();
    // Pages or actions on the current level.
    uint32_t EntryCount() const;
    // The name of the k-th page or action; "" past the end.
    std::string EntryName(uint32_t k) const;

    void OnArrowLeft(int32_t event, ui::UIWidget* widget);
    void OnArrowRight(int32_t event, ui::UIWidget* widget);
    void OnBack(int32_t event, ui::UIWidget* widget);
    void OnExit(int32_t event, ui::UIWidget* widget);
    void OnItem(int32_t event, ui::UIWidget* widget);
    void OnPet(int32_t event, ui::UIWidget* widget);

    std::vector<Item> items;
    num::NamedSet<TopMenus*> topMenus{true, true, false};
    std::vector<const PetActionInfo*> actions;
    uint32_t offset = 0;
    bool topLevel = true;
    bool closeRequested = false;
    Pet* pet = nullptr;
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* arrowLeft = nullptr;
    ui::UIWidget* arrowRight = nullptr;
    ui::UIWidget* backButton = nullptr;
};

} // namespace pet
