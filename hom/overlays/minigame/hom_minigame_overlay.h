#pragma once
// A minigame as the player sees it: an overlay on the overlay stack that
// owns one minigame holder and hands it what the stack gives every
// overlay (opening, closing, ticks, drawing, keys, clicks, hovering, hints
// and sparkles). Made by the start-minigame action and by a holder that
// opens the next minigame of its chain; the stack deletes it, and with it
// the holder, the minigame and its interface.
#include <string>

#include "hom/overlays/hom_overlay.h"

namespace hom {

class HOMMinigameHolder;
class HOMRoom;

class HOMMinigameOverlay : public HOMOverlay {
public:
    static constexpr const char* kTypeName = "minigame_generic";

    // With openCompleted the holder opens a completed minigame too.
    HOMMinigameOverlay(HOMRoom* parentRoom, bool openCompleted);
    ~HOMMinigameOverlay() override;

    // The holder opens the row; the overlay takes the minigame's bounds.
    bool OpenMinigame(const std::string& name, bool forEditing);

    bool IsFullscreen() override;
    bool BlocksBelow() override;
    bool CanDelete() override;
    void Open(const std::string& openAnimation, const std::string& backdrop) override;
    void Close(const std::string& closeAnimation) override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;
    void RenderTop(const math::Vec2& offset, float zoom) override;
    void RenderDebug(const math::Vec2& offset, float zoom) override;
    bool OnKeyDown(int32_t key) override;
    bool OnButtonClick(int32_t button, const math::Vec2& pos, int32_t flag) override;
    bool OnClick(const math::Vec2& pos, int32_t flag) override;
    bool OnPanelClick(const math::Vec2& pos, int32_t flag) override;
    bool OnMouseMove(const math::Vec2& from, const math::Vec2& to) override;
    bool HasHint(int32_t arg) override { return Hint(arg) != 0; }
    int32_t Hint(int32_t arg) override;
    bool IsBusy() override;
    void DebugDump() override;
    HOMMinigameHolder* MinigameHolder() override { return holder; }

    // Owned; never null.
    HOMMinigameHolder* holder;
    // Each tick is measured in a profiler group of its own.
    bool profileTicks = false;
    int32_t tickCount = 0;

private:
    // The minigame asks to close, or its room's parent is left.
    bool IsClosing() const;
    void TickHolder(float dt);
};

} // namespace hom
