#pragma once
// The hidden-object interface ("ui_ho"): the generic panel with the list of
// what is left to find, in one of three forms chosen at Setup from the
// minigame's parameters (a grid list widget, a scroll list or one line of
// text), the found effect over the entry of the item found last, and the
// leave button of a full-screen scene. The list answers where an entry
// stands, so that found items fly to it. Main thread only.
#include <string>
#include <vector>

#include "hom/minigames/ui/ho_list_views.h"
#include "hom/minigames/ui/hom_minigame_gen_ui.h"

namespace ui {
class UIListWidget;
class UIScrollList;
}

namespace hom {

class HOMHOUI : public HOMGenUI {
public:
    enum Mode { kNoList, kGridMode, kScrollMode, kTextMode };

    HOMHOUI(HOMRoom* room, ui::UIWidget* panel);
    ~HOMHOUI() override;

    bool HasItemList() override { return true; }
    void Init() override;
    void Setup() override;
    void Close() override;
    void Tick(float dt) override;
    void UpdateItemList(HOListEntry* entries, int32_t count, bool flag) override;
    bool ListsItem(const std::string& name) override;
    bool GetItemListPosition(const std::string& name, math::Vec2& position) override;
    void ScrollToItem(const std::string& name) override;
    void OnItemFound(HOMItem* item, HOMItem* group) override;

    virtual bool ShrinksColumnsToFit() { return false; }
    virtual void OnLeaveClicked();
    // What a leave button beside the minigame would close: a full-screen
    // hidden-object scene opened right above it, else the minigame itself
    // while it is not all found and no end effect runs; null when nothing.
    // The flex interface's leave button asks the same.
    static HOMMinigameBase* LeaveTargetOf(HOMMinigameBase* minigame);
    HOMMinigameBase* LeaveTarget() { return LeaveTargetOf(minigame); }
    // Over the leave button, the "down" cursor while its target may close.
    void TickLeaveCursor();
    void OnLeaveReleased(int32_t event, ui::UIWidget* widget);
    virtual float GetScrollBackDelay() { return 2.0f; }
    virtual bool IncludesEntry(const HOListEntry& /*entry*/) { return true; }
    virtual void TickScrollList(float dt);
    // Fills a scroll-list slot with the entry.
    virtual void DecorateScrollItem(ui::UIWidget* slot, const HOListEntry& entry);
    virtual void FillList(HOListEntry* entries, int32_t count, bool flag);
    virtual void FillScrollList(HOListEntry* entries, int32_t count, bool flag);
    virtual void FillText(HOListEntry* entries, int32_t count, bool flag);
    virtual bool AllowsTextMode() { return true; }
    virtual bool PrefersScrollList() { return false; }

    ui::UIListWidget* list = nullptr;
    ui::UIScrollList* scrollList = nullptr;
    ui::UIWidget* textWidget = nullptr;
    ui::UIWidget* leaveButton = nullptr;
    HOFoundEffect foundEffect;
    std::string listFontName;
    std::string customFont;
    bool rebuild = true;
    bool showFound = false;
    int32_t maxEntries = 0;
    int32_t savedColumnCount = -1;
    float scrollBackTimer = 0.0f;
    std::u16string separator;
    math::Vec2 savedTextSize{0.0f, 0.0f};
    Mode mode = kNoList;

protected:
    // Listed: included, and not found unless found entries stay (or it is
    // kept listed, where the form honours that).
    bool IsListed(const HOListEntry& entry, bool honoursKeep);
    // The listed entries, at most the maximum where the form limits.
    std::vector<const HOListEntry*> Listed(HOListEntry* entries, int32_t count, bool honoursKeep, bool limited);
    // The grid's cells point at these copies.
    std::vector<HOListEntry> cells_;

private:
    static void DecorateSlot(ui::UIScrollList* list, ui::UIWidget* slot, void* value, void* self);
    void ChooseMode();
};

} // namespace hom
