#pragma once
// The view the hidden-object game is played in, as the parts below the game
// state see it: the game state it belongs to (the key under which the room
// cache holds that state's rooms), the room it shows, its scroll offset and
// zoom, the developer's debug-drawing switch, and the scene drawn again for
// a backdrop or a picture. The game state is one; the state being played
// installs itself on entering and takes itself out when it leaves or goes
// away. Until then the default answers as no view: no state and no room, no
// scroll, zoom 1, no debug drawing, nothing drawn. Main thread only.
#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

namespace hom {

class HOMGameState;
class HOMRoom;

class PlayView : public ui::ServiceSlot<PlayView> {
public:
    virtual ~PlayView() = default;

    // A screen point in the current view's scrolled and zoomed coordinates;
    // the point itself without a view or with a zoom of 0 or less.
    static math::Vec2 ScreenToView(const math::Vec2& point);

    virtual HOMGameState* ViewState() { return nullptr; }
    virtual HOMRoom* ViewRoom() { return nullptr; }
    virtual math::Vec2 ViewOffset() const { return {}; }
    virtual float ViewZoom() const { return 1.0f; }
    // For a drawing at another zoom, set back by the caller.
    virtual void SetViewZoom(float /*zoom*/) {}
    virtual bool DrawsDebug() const { return false; }
    // The world and what stands in front of it, without the user interface,
    // as the view draws it now.
    virtual void DrawScene() {}
    // The whole scene as the player sees it, panels included, for a picture
    // being drawn: no room transition.
    virtual void DrawForCapture(const math::Vec2& /*offset*/) {}
};

} // namespace hom
