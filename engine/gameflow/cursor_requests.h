#pragma once
// What the states ask of the window cursor manager: the default cursor's
// request on entering and leaving a state, and the resolution of the
// frame's requests. The cursor manager implements it and installs itself;
// until then no cursor manager lives and the requests go nowhere.
#include "engine/ui/service_slot.h"

namespace gameflow {

class CursorRequests : public ui::ServiceSlot<CursorRequests> {
public:
    virtual ~CursorRequests() = default;

    // A request for the default cursor, strong or normal; immediate
    // resolves the requests at once.
    virtual void SetDefaultCursor(bool /*strong*/, bool /*immediate*/) {}
    // Resolves the requests when any changed since the last time, or
    // always when forced.
    virtual void Update(bool /*force*/) {}
};

} // namespace gameflow
