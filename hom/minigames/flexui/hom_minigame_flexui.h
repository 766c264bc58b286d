#pragma once
// The flex interface: a minigame interface assembled from small modules (a
// skip button, a close button, a progress bar, a hidden-object list, a
// counter, a message line, an inventory bar ...). The interface draws
// nothing of its own; it keeps its modules in the order they were added,
// passes every operation of the interface contract on to them and combines
// their answers. Each module binds its widgets by name in the interface's
// panel. Groups: at most one module of each non-zero group (1 the
// hidden-object lists, 2 the inventories, 3 the message line). Main thread
// only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_ui.h"

namespace hom {

class HOMMinigameFlexUI;

class HOMFlexUIModule : public HOMMinigameUIPropertySet {
public:
    explicit HOMFlexUIModule(HOMMinigameFlexUI* flexUI) : owner(flexUI) {}

    virtual int32_t GetGroup() { return 0; }
    // The panel may be null: the module then binds nothing.
    virtual void Bind(ui::UIWidget* /*panel*/) {}
    virtual void Unbind() {}
    virtual void Activate() {}
    virtual void Deactivate() {}
    // Narrows the play area the interface leaves to the minigame.
    virtual void ClampBounds(math::Vec2& /*min*/, math::Vec2& /*max*/) {}
    virtual void Tick(float /*dt*/) {}
    virtual void Render(const math::Vec2& /*offset*/, float /*factor*/) {}
    virtual void RenderTop(const math::Vec2& /*offset*/, float /*factor*/) {}

    // The interface's minigame; null without an owner.
    HOMMinigameBase* Minigame() const;

    HOMMinigameFlexUI* owner;
    // The text between the square brackets after the module's key.
    std::string argument;
    bool active = false;
};

class HOMMinigameFlexUI : public HOMMinigameUIBase {
public:
    using HOMMinigameUIBase::HOMMinigameUIBase;
    ~HOMMinigameFlexUI() override;

    // --- The contract, combined over the modules ---------------------------
    bool HasItemList() override { return hasItemList_; }
    bool ShowsMessages() override { return showsMessages_; }
    bool IsReverseList() override { return reverseList_; }
    bool ColoursEntries() override { return coloursEntries_; }
    bool ExtraQuery(int32_t value) override;
    void OnProgressChanged() override;
    void OnSolved() override;
    void OnSkip() override;
    void OnClose() override;
    void OnReset() override;
    void OnHint(HOMItem* item) override;
    void UpdateItemList(HOListEntry* entries, int32_t count, bool flag) override;
    bool ListsItem(const std::string& name) override;
    bool GetItemListPosition(const std::string& name, math::Vec2& position) override;
    bool GetItemListCellSize(const std::string& name, math::Vec2& size) override;
    void ShowMessage(const std::u16string& text, const std::u16string& caption) override;
    void SetControlsLocked(bool locked) override;
    void OnItemCorrect(HOMItem* item) override;
    void OnItemWrong(HOMItem* item) override;
    void OnItemPicked(HOMItem* item) override;
    void ScrollToItem(const std::string& name) override;
    void OnItemFound(HOMItem* item, HOMItem* group) override;
    void ExtraHookA(int32_t a, int32_t b) override;
    void ExtraHookB(int32_t a, int32_t b, int32_t c) override;
    void ExtraHookC(int32_t a, int32_t b, int32_t c) override;
    bool BlocksInput() override;
    bool IsBusy() override;
    bool PausesMinigame() override;

    // --- The interface -------------------------------------------------------
    void Init() override { InitModules(); }
    // Activates the modules not active yet and lets each narrow the bounds.
    void Setup() override;
    // Deactivates the active modules; the extra panels stay open.
    void Close() override;
    void Tick(float dt) override;
    void Render() override;
    void RenderTop() override;

    // Builds the module set.
    virtual void InitModules() = 0;
    // Before the modules are activated.
    virtual void PreparePanel() = 0;
    // After the modules were deactivated.
    virtual void ReleasePanel() = 0;

    // The interface owns the module on success; refused: a null module, one
    // added already, a second one of a non-zero group.
    bool AddModule(HOMFlexUIModule* module);
    // "key" or "key[argument]" through the module factory; a module made
    // and refused is deleted.
    bool AddModuleByKey(const std::string& text);
    void RemoveAllModules();
    // Records the widget once; returns it (null stays null).
    ui::UIWidget* RegisterWidget(ui::UIWidget* widget);
    // Recorded; with deep also an ancestor or a descendant of a recorded one.
    bool OwnsWidget(const ui::UIWidget* widget, bool deep) const;

    const std::vector<HOMFlexUIModule*>& Modules() const { return modules_; }

private:
    template <typename Call> void ForEach(Call call)
    {
        for (HOMFlexUIModule* module : modules_)
            call(module);
    }

    bool hasItemList_ = false;
    bool showsMessages_ = false;
    bool reverseList_ = false;
    bool coloursEntries_ = true;
    std::vector<HOMFlexUIModule*> modules_;
    std::vector<ui::UIWidget*> widgets_;
};

} // namespace hom
