#pragma once
// What the application asks of the window cursor: load the cursor set,
// tick it, draw the sprite cursor at the end of a frame, shut it down,
// and leave the system cursor to the player when the settings say so.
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
    // The game draws its cursor as a sprite; the player cannot choose the
    // system cursor then.
    virtual bool IsSpriteMode() const { return false; }
    // Off while the player chose the system cursor.
    virtual void SetCustomCursorsEnabled(bool /*on*/) {}
};

} // namespace app
