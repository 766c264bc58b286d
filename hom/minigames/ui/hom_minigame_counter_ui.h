#pragma once
// The progress counter a minigame interface can carry: the minigame's found
// (or remaining) count shown on a progress bar, sliders, a dial or a group
// of digit rollers of the panel, updated after every correct or wrong item
// once nothing is busy. The generic and hidden-object interfaces with it
// ("ui_counter", "ui_ho_counter"). Main thread only.
#include <string>
#include <vector>

#include "hom/minigames/ui/hom_minigame_ho_ui.h"

namespace hom {

class HOMCounterObj {
public:
    HOMCounterObj(bool showsRemaining, bool isSubCounter) : showRemaining(showsRemaining), subCounter(isSubCounter) {}
    virtual ~HOMCounterObj() = default;

    // Finds the counter widgets ("minigame_counter" or the minigame's
    // "CounterWidget", or one of its children).
    virtual void SetupCounter(HOMMinigameUIBase* ui, bool updateNow);
    // A pending update runs once nothing is busy.
    virtual void TickCounter(float dt);
    virtual bool AddCounterWidget(ui::UIWidget* panel, ui::UIWidget* widget);
    virtual bool AcceptsCounterWidget(ui::UIWidget* /*widget*/) { return true; }
    virtual void UpdateCounter(bool immediate);
    virtual void ShowCount(int32_t value, int32_t total, bool immediate);
    virtual bool CanUpdateCounter();

    HOMMinigameUIBase* counterUI = nullptr;
    std::vector<ui::UIWidget*> counterWidgets;
    std::string counterName;
    bool updatePending = false;
    bool showRemaining;
    bool subCounter;
};

// One of the interfaces carrying the counter: set up with the panel, and
// updated after every correct or wrong item.
template <class Interface>
class HOMCounterUIOf : public Interface, public HOMCounterObj {
public:
    HOMCounterUIOf(HOMRoom* room, ui::UIWidget* panel) : Interface(room, panel), HOMCounterObj(false, false) {}
    void Setup() override
    {
        Interface::Setup();
        SetupCounter(this, true);
    }
    void Tick(float dt) override
    {
        Interface::Tick(dt);
        TickCounter(dt);
    }
    void OnItemCorrect(HOMItem* /*item*/) override { CountChanged(); }
    void OnItemWrong(HOMItem* /*item*/) override { CountChanged(); }

private:
    void CountChanged()
    {
        this->UpdateProgressBar();
        updatePending = true;
    }
};

using HOMCounterUI = HOMCounterUIOf<HOMGenUI>;
using HOMCounterHOUI = HOMCounterUIOf<HOMHOUI>;

} // namespace hom
