#pragma once
// The hidden-object list modules of a flex interface that show the
// minigame's entries through a presenter: names in a grid list, a scroll
// list or a line of text ("ho_list"), icons ("ho_sprite"), icons of items to
// put back that the player clicks ("ho_reverse"), and one row of icons with
// their remaining counts ("ho_composite"). The module decides which entries
// are listed and in which colour; an entry found while its item still flies
// to the list stays listed as not found until every flight has ended. Group
// 1. Main thread only.
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/flexui/hom_minigame_flexui.h"
#include "hom/minigames/ui/ho_list_views.h"
#include "hom/minigames/ui/hom_minigame_flexui_ho_lists.h"

namespace ui {
class UIListWidget;
class UIScrollList;
}

namespace hom {

class HOMItemTransition;

class HOMFlexUIHOModule : public HOMFlexUIModule, public HOMFlexUIHOListOwner {
public:
    using HOMFlexUIModule::HOMFlexUIModule;
    ~HOMFlexUIHOModule() override;

    int32_t GetGroup() override { return 1; }
    bool HasItemList() override { return true; }
    void UpdateItemList(HOListEntry* entries, int32_t count, bool flag) override;
    bool ListsItem(const std::string& name) override;
    bool GetItemListPosition(const std::string& name, math::Vec2& position) override;
    bool GetItemListCellSize(const std::string& name, math::Vec2& size) override;
    void ScrollToItem(const std::string& name) override;
    void OnItemFound(HOMItem* item, HOMItem* group) override;
    void Bind(ui::UIWidget* panel) override;
    void Unbind() override;
    // Chooses the widget and makes a new presenter for it (the previous one
    // is cleared and deleted).
    void Activate() override;
    void Deactivate() override;
    void Tick(float dt) override;

    // --- What the presenters ask -------------------------------------------
    HOMMinigameBase* GetListMinigame() override { return Minigame(); }
    std::string GetEntryIconName(const HOListEntry& entry) override { return GetEntryIcon(entry); }

    virtual std::string GetEntryIcon(const HOListEntry& /*entry*/) { return ""; }
    virtual void CreateScrollList();
    virtual void CreateGridList();
    virtual void CreateTextList();
    virtual void OnTransitionsChanged();
    virtual bool IncludesEntry(const HOListEntry& /*entry*/) { return true; }
    virtual int32_t GetScrollListVariant() { return 1; }
    virtual bool DefersFoundEntries() { return true; }
    virtual bool HasTextWidget() { return textWidget != nullptr; }
    virtual bool HasScrollListWidget() { return scrollList != nullptr; }
    virtual bool HasListWidget() { return gridList != nullptr; }
    virtual bool PrefersScrollList() { return true; }
    virtual math::Vec4 GetEntryColour(const HOListEntry& entry);

    HOMMinigameFlexUIHOList* presenter = nullptr;
    ui::UIListWidget* gridList = nullptr;
    ui::UIScrollList* scrollList = nullptr;
    ui::UIWidget* textWidget = nullptr;
    bool showFound = false;
    int32_t maxEntries = 0;
    bool deferredRefresh = false;
    std::vector<std::string> namesInTransit;

protected:
    void DeletePresenter();
    // Stops hearing of item transitions.
    void StopListening();

private:
    static void OnTransitions(HOMItemTransition* source, void* self, void* user);
};

class HOMFlexUIHOSpriteModule : public HOMFlexUIHOModule {
public:
    using HOMFlexUIHOModule::HOMFlexUIHOModule;
    bool ColoursEntries() override { return false; }
    // The scroll list's touch scrolling follows the lock.
    void SetControlsLocked(bool locked) override;
    std::string GetEntryIcon(const HOListEntry& entry) override;
    void CreateScrollList() override;
    void CreateGridList() override;
    int32_t GetScrollListVariant() override { return 2; }
    // An entry pending its flight is drawn fully transparent unless found
    // entries are shown.
    math::Vec4 GetEntryColour(const HOListEntry& entry) override;
};

class HOMFlexUIHOReverseModule : public HOMFlexUIHOSpriteModule, public HOEntryPicker {
public:
    using HOMFlexUIHOSpriteModule::HOMFlexUIHOSpriteModule;
    bool IsReverseList() override { return true; }
    void Activate() override;
    void Deactivate() override;
    // The minigame selects the entry to put back.
    void PickEntry(const HOListEntry* entry) override;
};

class HOMFlexUIHOCompositeModule : public HOMFlexUIHOModule {
public:
    using HOMFlexUIHOModule::HOMFlexUIHOModule;
    // One row of icon cells, "x " and the remaining count each.
    void UpdateItemList(HOListEntry* entries, int32_t count, bool flag) override;
    void Deactivate() override;

    int32_t savedColumnCount = -1;
};

} // namespace hom
