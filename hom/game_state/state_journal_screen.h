#pragma once
// What the game state asks of the journal screen, which is built after it:
// drawing the screen's current tab under the room and over the popups. Does
// nothing until the screen installs its side.
#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace hom {

class StateJournalScreen : public ui::ServiceSlot<StateJournalScreen> {
public:
    virtual ~StateJournalScreen() = default;
    virtual void RenderUnder(const math::Vec2& /*pos*/, float /*alpha*/) {}
    virtual void RenderOver(const math::Vec2& /*pos*/, float /*alpha*/) {}
};

} // namespace hom
