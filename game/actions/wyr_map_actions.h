#pragma once
// The action kinds of the travel map: going to the map (after a yes/no
// question when Var1 names one), travelling to an area from the map,
// opening and closing areas, and switching the map button on and off.
#include <cstdint>

#include "hom/actions/core/hom_action.h"

namespace ui {
class UIWidget;
}

// GO_MAP: Var1, when set, is the text key of the question asked first.
class WyrActionGoMap : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    ~WyrActionGoMap() override;
    void Execute() override;
    // Forced to finish with the question still open: the question goes.
    bool OnComplete() override;

    bool promptOpen = false;

private:
    static void OnYes(void* self, int32_t event, ui::UIWidget* widget);
    static void OnNo(void* self, int32_t event, ui::UIWidget* widget);
    void Withdraw();
};

// GO_AREA: on the map, the area named Var1 (else the one the item draws)
// is visited and travelled to.
class WyrActionGoArea : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// OPEN_AREA / CLOSE_AREA: the area Var1; opening with Var2 announces it.
class WyrActionOpenArea : public hom::HOMAction {
public:
    WyrActionOpenArea(hom::HOMItem* item, hom::ActionInfo* row, hom::HOMRoom* room, bool open)
        : HOMAction(item, row, room), open(open)
    {
    }
    void Execute() override;

    bool open;
};

// ENABLE_GAMEMAP: the item flies to the map button, which comes on.
class WyrActionEnableMap : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};

// DISABLE_GAMEMAP.
class WyrActionDisableMap : public hom::HOMAction {
public:
    using HOMAction::HOMAction;
    void Execute() override;
};
