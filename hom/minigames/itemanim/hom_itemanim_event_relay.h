#pragma once
// An item animation that answers every piece event alike: each event comes
// to OnPieceEvent with its kind and the pieces it names (the second one, or
// null, for the events of two pieces), whatever else the event carries.
// Forgetting a piece is not an event here; a kind that tracks pieces
// overrides ForgetItem itself.
#include <cstdint>
#include <string>

#include "hom/minigames/hom_minigame_itemanim.h"

namespace hom {

class HOMItemEventRelayAnim : public HOMMinigameItemAnim {
public:
    using HOMMinigameItemAnim::HOMMinigameItemAnim;

    enum class PieceEvent : int32_t {
        kStart,
        kEnd,
        kReveal,
        kRemove,
        kMove,
        kCorrect,
        kWrong,
        kSwap,
        kChange,
        kToggle,
        kRotate,
        kLink,
        kUnlink,
        kDeselect,
    };

    bool OnStart(HOMItem* item, bool, int32_t) final { return OnPieceEvent(PieceEvent::kStart, item, nullptr); }
    bool OnEnd(HOMItem* item, bool, int32_t) final { return OnPieceEvent(PieceEvent::kEnd, item, nullptr); }
    bool OnReveal(HOMItem* item, int32_t) final { return OnPieceEvent(PieceEvent::kReveal, item, nullptr); }
    bool OnRemove(HOMItem* item, int32_t) final { return OnPieceEvent(PieceEvent::kRemove, item, nullptr); }
    bool OnMove(HOMItem* item, math::Vec2, HOMItem* other, WaypointInfo*) final
    {
        return OnPieceEvent(PieceEvent::kMove, item, other);
    }
    bool OnCorrect(HOMItem* item, int32_t) final { return OnPieceEvent(PieceEvent::kCorrect, item, nullptr); }
    bool OnWrong(HOMItem* item, int32_t) final { return OnPieceEvent(PieceEvent::kWrong, item, nullptr); }
    bool OnSwapAtWaypoints(HOMItem* a, HOMItem* b, bool, bool, WaypointInfo*, WaypointInfo*, math::Vec2, math::Vec2,
                           int32_t, int32_t) final
    {
        return OnPieceEvent(PieceEvent::kSwap, a, b);
    }
    bool OnSwap(HOMItem* a, HOMItem* b, bool, bool, math::Vec2, math::Vec2, int32_t, int32_t) final
    {
        return OnPieceEvent(PieceEvent::kSwap, a, b);
    }
    bool OnChange(HOMItem* item, const std::string&, int32_t, int32_t) final
    {
        return OnPieceEvent(PieceEvent::kChange, item, nullptr);
    }
    bool OnToggle(HOMItem* item, const std::string&, bool, int32_t, int32_t) final
    {
        return OnPieceEvent(PieceEvent::kToggle, item, nullptr);
    }
    bool OnRotate(HOMItem* item, float, float, int32_t, int32_t, int32_t, int32_t) final
    {
        return OnPieceEvent(PieceEvent::kRotate, item, nullptr);
    }
    bool OnLink(HOMItem* a, HOMItem* b) final { return OnPieceEvent(PieceEvent::kLink, a, b); }
    bool OnUnlink(HOMItem* a, HOMItem* b) final { return OnPieceEvent(PieceEvent::kUnlink, a, b); }
    void OnDeselect(HOMItem* item, int32_t) final { OnPieceEvent(PieceEvent::kDeselect, item, nullptr); }

protected:
    // Whether the animation performs the change itself (see the base).
    virtual bool OnPieceEvent(PieceEvent event, HOMItem* item, HOMItem* other) = 0;
};

} // namespace hom
