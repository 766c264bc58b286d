#pragma once
// The interface a minigame shows beside or over its play area (close, skip
// and reset buttons, progress, hidden-object lists, counters, messages).
// HOMMinigameUIPropertySet is the contract every minigame interface and
// every flex-interface module fulfils, each operation with a neutral
// default; HOMMinigameUIBase is the base of the interface objects; the
// UI stack knows every live interface and the one shown now. The holder
// owns an interface (made by the UI factory); the interface manager owns
// its widgets. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMItem;
class HOMMinigameBase;
class HOMMinigameHolder;
class HOMRoom;
struct HOListEntry;

class HOMMinigameUIPropertySet {
public:
    HOMMinigameUIPropertySet() = default;
    HOMMinigameUIPropertySet(const HOMMinigameUIPropertySet&) = delete;
    HOMMinigameUIPropertySet& operator=(const HOMMinigameUIPropertySet&) = delete;

    // A hidden-object list is shown: the minigame hands its entries over
    // (UpdateItemList) instead of OnProgressChanged.
    virtual bool HasItemList() { return false; }
    virtual bool ShowsMessages() { return false; }
    // The put-back list of the reverse hidden-object game.
    virtual bool IsReverseList() { return false; }
    // Clicks on list entries reach the minigame (OnUIItemSelected): the
    // put-back lists report them.
    virtual bool AcceptsListClicks() { return IsReverseList(); }
    // The minigame fills the hint colour of its list entries.
    virtual bool ColoursEntries() { return true; }
    virtual bool ExtraQuery(int32_t /*value*/) { return false; }
    virtual void OnProgressChanged() {}
    virtual void OnSolved() {}
    // Just before the interface skips, closes or resets from its buttons.
    virtual void OnSkip() {}
    virtual void OnClose() {}
    virtual void OnReset() {}
    virtual void OnHint(HOMItem* /*item*/) {}
    virtual void UpdateItemList(HOListEntry* /*entries*/, int32_t /*count*/, bool /*flag*/) {}
    // Whether an entry of that name is listed.
    virtual bool ListsItem(const std::string& /*name*/) { return true; }
    virtual bool GetItemListPosition(const std::string& /*name*/, math::Vec2& /*position*/) { return false; }
    virtual bool GetItemListCellSize(const std::string& /*name*/, math::Vec2& /*size*/) { return false; }
    virtual void ShowMessage(const std::u16string& /*text*/, const std::u16string& /*caption*/) {}
    virtual void SetControlsLocked(bool /*locked*/) {}
    virtual void OnItemCorrect(HOMItem* /*item*/) {}
    virtual void OnItemWrong(HOMItem* /*item*/) {}
    virtual void OnItemPicked(HOMItem* /*item*/) {}
    virtual void ScrollToItem(const std::string& /*name*/) {}
    // Either may be null.
    virtual void OnItemFound(HOMItem* /*item*/, HOMItem* /*group*/) {}
    virtual void ExtraHookA(int32_t /*a*/, int32_t /*b*/) {}
    virtual void ExtraHookB(int32_t /*a*/, int32_t /*b*/, int32_t /*c*/) {}
    virtual void ExtraHookC(int32_t /*a*/, int32_t /*b*/, int32_t /*c*/) {}
    // The holder ignores clicks on the minigame while true.
    virtual bool BlocksInput() { return false; }
    // The holder ends no round while true.
    virtual bool IsBusy() { return false; }
    // The holder ticks only the interface and the minigame's paused tick.
    virtual bool PausesMinigame() { return false; }
    virtual ~HOMMinigameUIPropertySet() = default;
};

class HOMMinigameUIBase : public HOMMinigameUIPropertySet {
public:
    // Entered in the UI stack.
    HOMMinigameUIBase(HOMRoom* room, ui::UIWidget* panel);
    // Leaves the UI stack (no longer current when it was).
    ~HOMMinigameUIBase() override;

    // Binds the widgets after creation.
    virtual void Init() = 0;
    // Prepares for showing: button events, bounds, list layout.
    virtual void Setup() = 0;
    // The extra panels go back to the interface manager, hidden and inactive.
    virtual void Close();
    virtual void Tick(float dt);
    virtual void Render();
    virtual void RenderTop() {}
    // The part of the screen the interface leaves to the play area.
    virtual void GetBounds(math::Vec2& min, math::Vec2& max);

    HOMRoom* room;
    HOMMinigameBase* minigame = nullptr;
    HOMMinigameHolder* holder = nullptr;
    ui::UIWidget* panel;
    // Ticked, drawn and closed with the interface; not owned.
    std::vector<ui::UIWidget*> extraPanels;
    math::Vec2 boundsMin{0.0f, 0.0f};
    math::Vec2 boundsMax{1.0f, 1.0f};
    // The factory key, and the text between the square brackets after it.
    std::string typeName;
    std::string typeArgs;
};

// Every live interface in order of construction, and the one shown now.
class HOMMinigameUIStack {
public:
    static HOMMinigameUIStack& Get();

    HOMMinigameUIStack(const HOMMinigameUIStack&) = delete;
    HOMMinigameUIStack& operator=(const HOMMinigameUIStack&) = delete;

    // Null clears the current one; with runSetup the interface's Setup runs.
    void SetCurrent(HOMMinigameUIBase* ui, bool runSetup);
    bool IsCurrent(const HOMMinigameUIBase* ui) const { return current_ && current_ == ui; }
    HOMMinigameUIBase* Current() const { return current_; }
    const std::vector<HOMMinigameUIBase*>& All() const { return all_; }

    // The interface base's constructor and destructor.
    void Add(HOMMinigameUIBase* ui);
    void Remove(HOMMinigameUIBase* ui);

private:
    HOMMinigameUIStack() = default;

    std::vector<HOMMinigameUIBase*> all_;
    HOMMinigameUIBase* current_ = nullptr;
};

} // namespace hom
