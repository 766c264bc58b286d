#pragma once
// What the application asks of the window cursor: load the cursor set,
// tick it, draw the sprite cursor at the end of a frame, and shut it down.
// The window cursor implements it and installs itself; until then the
// default does nothing and the system's arrow stays.
#include "engine/ui/service_slot.h"

namespace app {

class CursorLink : public ui::ServiceSlot<CursorLink> {
public:
    virtual ~CursorLink() = default;

    virtual void LoadCursors();
    virtual void Tick(float dt);
    virtual void Draw();
    virtual void Shutdown();
};

} // namespace app
