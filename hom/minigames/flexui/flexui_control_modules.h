#pragma once
// The plain controls of a flex interface, each bound by its widget's name
// in the panel: the close, reset and leave buttons, the active area that
// narrows the play area, the progress bar (found share, reversed, or a
// named sub-progress), the mouse zoom and the counter. Group 0. Main thread
// only.
#include "hom/minigames/flexui/hom_minigame_flexui.h"
#include "hom/minigames/ui/hom_minigame_counter_ui.h"
#include "hom/minigames/ui/hom_minigame_zoom_ui.h"

namespace ui {
class UIProgress;
}

namespace hom {

// A button whose release calls OnClicked; locked controls make it inactive.
class HOMFlexUIButtonModule : public HOMFlexUIModule {
public:
    using HOMFlexUIModule::HOMFlexUIModule;
    void Deactivate() override;
    void SetControlsLocked(bool locked) override;
    virtual void OnClicked(int32_t event, ui::UIWidget* widget) = 0;

    ui::UIWidget* button = nullptr;

protected:
    // The button made active, its release calling OnClicked.
    void Arm();
};

class HOMFlexUICloseModule : public HOMFlexUIButtonModule {
public:
    using HOMFlexUIButtonModule::HOMFlexUIButtonModule;
    void Bind(ui::UIWidget* panel) override;
    void Activate() override;
    void OnClicked(int32_t event, ui::UIWidget* widget) override;
};

class HOMFlexUIResetModule : public HOMFlexUIButtonModule {
public:
    using HOMFlexUIButtonModule::HOMFlexUIButtonModule;
    void Bind(ui::UIWidget* panel) override;
    // Shown only when the kind resets and no room item does it instead.
    void Activate() override;
    void OnClicked(int32_t event, ui::UIWidget* widget) override;
};

class HOMFlexUIActiveAreaModule : public HOMFlexUIModule {
public:
    using HOMFlexUIModule::HOMFlexUIModule;
    // Pins the area where it is on screen; clicks fall through it.
    void Bind(ui::UIWidget* panel) override;
    // The bounds become their intersection with the area.
    void ClampBounds(math::Vec2& min, math::Vec2& max) override;

    ui::UIWidget* area = nullptr;
};

class HOMFlexUIProgressModule : public HOMFlexUIModule {
public:
    HOMFlexUIProgressModule(HOMMinigameFlexUI* ui, bool reversed, bool subProgress)
        : HOMFlexUIModule(ui), reverse(reversed), sub(subProgress)
    {
    }
    void Bind(ui::UIWidget* panel) override;
    void Activate() override { Update(false); }
    void OnItemCorrect(HOMItem* /*item*/) override { Update(true); }
    void OnItemWrong(HOMItem* /*item*/) override { Update(true); }
    // A minigame that counts a correct pick only after announcing it tells
    // the interface here once its count has moved.
    void OnProgressChanged() override { Update(true); }
    // The share done (a sub-progress: the one named by the argument); a
    // reversed bar shows what is left.
    void Update(bool animate);

    ui::UIProgress* bar = nullptr;
    bool reverse;
    bool sub;
};

class HOMFlexUIZoomModule : public HOMFlexUIModule, public HOMZoomUIObj {
public:
    using HOMFlexUIModule::HOMFlexUIModule;
    void Activate() override { SetupZoom(owner); }
    void Tick(float dt) override { TickZoom(dt); }
};

class HOMFlexUILeaveModule : public HOMFlexUIModule {
public:
    using HOMFlexUIModule::HOMFlexUIModule;
    void Bind(ui::UIWidget* panel) override;
    // Shown in a full-screen minigame only.
    void Activate() override;
    void Deactivate() override;
    // The leave cursor while the pointer is over the button and leaving is
    // allowed (the argument names the cursor).
    void Tick(float dt) override;
    void OnClicked(int32_t event, ui::UIWidget* widget);

    ui::UIWidget* button = nullptr;
};

class HOMFlexUICounterModule : public HOMFlexUIModule, public HOMCounterObj {
public:
    HOMFlexUICounterModule(HOMMinigameFlexUI* ui, bool showsRemaining, bool isSubCounter)
        : HOMFlexUIModule(ui), HOMCounterObj(showsRemaining, isSubCounter)
    {
    }
    void Bind(ui::UIWidget* panel) override;
    void Activate() override { UpdateCounter(true); }
    void Tick(float dt) override { TickCounter(dt); }
    void OnItemCorrect(HOMItem* /*item*/) override { updatePending = true; }
    void OnItemWrong(HOMItem* /*item*/) override { updatePending = true; }
    void OnProgressChanged() override { updatePending = true; }
    // Never another module's widget.
    bool AcceptsCounterWidget(ui::UIWidget* widget) override;
};

} // namespace hom
