#pragma once
// The mouse zoom a minigame interface can carry: the room's "zoom" items,
// of which the one that cannot be dragged follows the mouse over the play
// area at 3 screens a second and the others stay as fixed layers. The
// generic and hidden-object interfaces with it ("ui_zoom", "ui_ho_zoom").
// Main thread only.
#include <vector>

#include "engine/math/vector.h"
#include "hom/minigames/ui/hom_minigame_ho_ui.h"

namespace hom {

class HOMItem;
class HOMMinigameUIBase;

class HOMZoomUIObj {
public:
    // Screen fractions a second.
    static constexpr float kFollowSpeed = 3.0f;

    virtual ~HOMZoomUIObj() = default;
    // Collects the room's zoom items; the first one not draggable is the
    // mouse layer.
    virtual void SetupZoom(HOMMinigameUIBase* ui);
    virtual void TickZoom(float dt);

    HOMMinigameUIBase* zoomUI = nullptr;
    math::Vec2 target{0.0f, 0.0f};
    bool active = false;
    std::vector<HOMItem*> layers;
    HOMItem* mouseLayer = nullptr;
};

// One of the interfaces carrying the zoom.
template <class Interface>
class HOMZoomUIOf : public Interface, public HOMZoomUIObj {
public:
    using Interface::Interface;
    void Setup() override
    {
        Interface::Setup();
        SetupZoom(this);
    }
    void Tick(float dt) override
    {
        Interface::Tick(dt);
        TickZoom(dt);
    }
};

using HOMZoomUI = HOMZoomUIOf<HOMGenUI>;
using HOMZoomHOUI = HOMZoomUIOf<HOMHOUI>;

} // namespace hom
