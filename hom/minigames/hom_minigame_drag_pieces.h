#pragma once
// What the jigsaw and the swap families share about carrying pieces: the
// pieces are picked up through a drag session of the room, the carried
// piece may be drawn above everything (DragTopmost), and the row may offer
// a reset (EnableReset). While a popup pauses the game, the pieces are
// still ticked as long as a pointer carries one, so that a carried piece
// follows the pointer or is let go. Main thread only.
#include <cstdint>
#include <vector>

#include "hom/minigames/hom_minigame_base.h"

namespace hom {

class HOMMinigameDragPieces : public HOMMinigameBase {
public:
    // Whether a pointer pressed on a piece without dragging it yet keeps
    // the pieces ticking during a pause.
    enum class PausedPress { kIgnored, kTicks };

    HOMMinigameDragPieces(HOMRoom* room, PausedPress pausedPress);
    ~HOMMinigameDragPieces() override;

    bool SupportsReset() override { return enableReset; }
    void TickPaused() override;
    // With DragTopmost, the carried pieces the kind names are hidden while
    // the room draws and drawn again above everything.
    void RenderBack(const math::Vec2& offset, float scale) override;
    void RenderTop(const math::Vec2& offset, float scale) override;

    int32_t dragSession = 0;
    bool dragTopmost = false;
    bool enableReset = false;

protected:
    // The input policy's answers about the pointers; without a policy, one
    // mouse.
    static bool TouchInput();
    static bool MultiTouch();
    // DragTopmost and EnableReset from the row; off unless it sets them.
    void ReadDragSettings();
    // The room's drag session, begun once.
    void BeginDragSession();
    void EndDragSession();
    bool PopupOpen() const;
    // Which carried pieces go on top is chosen as the room is drawn; the
    // top is drawn from the kind's answer then, even on a frame that drew
    // no room.
    virtual void ChooseTopmostPieces() {}
    virtual void ListTopmostItems(std::vector<HOMItem*>& out) = 0;

private:
    PausedPress pausedPress_;
    // Refilled on each use; kept to spare an allocation a frame.
    std::vector<HOMItem*> topmost_;
};

} // namespace hom
