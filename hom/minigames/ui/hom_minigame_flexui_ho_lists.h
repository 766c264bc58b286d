#pragma once
// The presenters of the flex interface's hidden-object list modules: each
// drives one widget of the panel (a grid list, a grid of icons, a scroll
// list of texts or of icons, a line of text) and owns none. The module
// decides which entries are listed and in which colour (the entries' shown
// flag and display colour); a presenter lays them out, finds them again by
// name, plays the found effect and scrolls. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/ui/ho_list_views.h"

namespace ui {
class UIListWidget;
class UIScrollList;
class UIWidget;
}

namespace hom {

class HOMItem;
class HOMMinigameBase;

// What a presenter asks of the list module that owns it.
class HOMFlexUIHOListOwner {
public:
    virtual ~HOMFlexUIHOListOwner() = default;
    // The flex interface's minigame; may be null.
    virtual HOMMinigameBase* GetListMinigame() = 0;
    virtual bool ShrinksColumnsToFit() { return false; }
    virtual float GetScrollBackDelay() { return 2.0f; }
    // The image an icon list shows for the entry.
    virtual std::string GetEntryIconName(const HOListEntry& entry);
};

class HOMMinigameFlexUIHOList {
public:
    HOMMinigameFlexUIHOList(HOMFlexUIHOListOwner* owner, ui::UIWidget* widget) : module(owner), widget(widget) {}
    virtual ~HOMMinigameFlexUIHOList() = default;
    HOMMinigameFlexUIHOList(const HOMMinigameFlexUIHOList&) = delete;
    HOMMinigameFlexUIHOList& operator=(const HOMMinigameFlexUIHOList&) = delete;

    virtual void ExtraHook(int32_t /*value*/) {}
    virtual void Fill(HOListEntry* entries, int32_t count, bool flag) = 0;
    virtual bool ListsItem(const std::string& name) = 0;
    virtual bool GetItemPosition(const std::string& name, math::Vec2& position) = 0;
    virtual bool GetItemSize(const std::string& /*name*/, math::Vec2& /*size*/) { return false; }
    virtual void Tick(float /*dt*/) {}
    virtual void Clear() = 0;
    virtual void ScrollToItem(const std::string& /*name*/) {}
    virtual void OnItemFound(HOMItem* /*item*/, HOMItem* /*group*/) {}
    virtual bool AcceptsEntry(const HOListEntry& /*entry*/) { return true; }

    HOMFlexUIHOListOwner* module;
    ui::UIWidget* widget;

protected:
    HOMMinigameBase* Minigame() const { return module ? module->GetListMinigame() : nullptr; }
    // The entries the module marked as shown.
    static std::vector<const HOListEntry*> Shown(HOListEntry* entries, int32_t count);
};

class HOMMinigameFlexUIHOListWidget : public HOMMinigameFlexUIHOList {
public:
    HOMMinigameFlexUIHOListWidget(HOMFlexUIHOListOwner* owner, ui::UIListWidget* list);
    ~HOMMinigameFlexUIHOListWidget() override;

    void Fill(HOListEntry* entries, int32_t count, bool flag) override;
    bool ListsItem(const std::string& name) override;
    bool GetItemPosition(const std::string& name, math::Vec2& position) override;
    // The first cell's size, whatever the name.
    bool GetItemSize(const std::string& name, math::Vec2& size) override;
    void Tick(float dt) override;
    void Clear() override;
    // Starts the found effect; nothing scrolls.
    void OnItemFound(HOMItem* item, HOMItem* group) override;

    bool rebuild = true;
    HOFoundEffect foundEffect;
    std::string listFontName;
    std::string customFont;
    int32_t savedColumnCount = -1;

protected:
    ui::UIListWidget* List() const;
    std::vector<HOListEntry> cells_;
};

class HOMMinigameFlexUIHOSpriteListWidget : public HOMMinigameFlexUIHOListWidget {
public:
    using HOMMinigameFlexUIHOListWidget::HOMMinigameFlexUIHOListWidget;
    // One row of icons.
    void Fill(HOListEntry* entries, int32_t count, bool flag) override;
};

class HOMMinigameFlexUIHOScrollList : public HOMMinigameFlexUIHOList {
public:
    HOMMinigameFlexUIHOScrollList(HOMFlexUIHOListOwner* owner, ui::UIScrollList* list);

    void Fill(HOListEntry* entries, int32_t count, bool flag) override;
    bool ListsItem(const std::string& name) override;
    bool GetItemPosition(const std::string& name, math::Vec2& position) override;
    bool GetItemSize(const std::string& name, math::Vec2& size) override;
    void Tick(float dt) override;
    void Clear() override;
    // Exact name.
    void ScrollToItem(const std::string& name) override;
    // Scrolls to the entry; no effect.
    void OnItemFound(HOMItem* item, HOMItem* group) override;
    virtual void DecorateScrollItem(ui::UIWidget* slot, const HOListEntry* entry);
    virtual void TickScrollBack(float dt);

    bool rebuild = true;
    float scrollBackTimer = 0.0f;

protected:
    ui::UIScrollList* List() const;

private:
    static void DecorateSlot(ui::UIScrollList* list, ui::UIWidget* slot, void* value, void* self);
};

class HOMMinigameFlexUIHOSpriteScrollList : public HOMMinigameFlexUIHOScrollList {
public:
    using HOMMinigameFlexUIHOScrollList::HOMMinigameFlexUIHOScrollList;
    void DecorateScrollItem(ui::UIWidget* slot, const HOListEntry* entry) override;
};

class HOMMinigameFlexUIHOTextWidget : public HOMMinigameFlexUIHOList {
public:
    HOMMinigameFlexUIHOTextWidget(HOMFlexUIHOListOwner* owner, ui::UIWidget* text);

    void Fill(HOListEntry* entries, int32_t count, bool flag) override;
    bool ListsItem(const std::string& name) override;
    // The text widget's centre.
    bool GetItemPosition(const std::string& name, math::Vec2& position) override;
    // Leaves the text.
    void Clear() override {}

    std::u16string separator;
    std::string customFont;
    math::Vec2 savedSize{0.0f, 0.0f};
};

} // namespace hom
