/*
 * Draws a minigame overlay as one turning face of a cube. Start finds the minigame's rectangle,
 * gets an image for it and tries to pair with the opposite face; Tick captures the overlay into
 * the image, and Render stretches that image over four moving corners. A paired follower reads its
 * leader's clock, so the links must be cut whenever either side ends or is destroyed.
 */
#include "hom/overlays/anim/hom_cuberot_overlayanim.h"

#include <cmath>

#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/vfx/render_target_quad.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/overlays/anim/hom_minigame_overlayanim.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_cuberot_overlayanim";
constexpr float kPi = 3.14159f;

} // namespace

HOMCubeRotOverlayAnim::HOMCubeRotOverlayAnim(HOMOverlay* animated, bool right, bool opens)
    : HOMOverlayAnim(animated), toRight(right ? 1 : 0), opening(opens), closes(!opens)
{
    counter.Start(kSeconds);
}

HOMCubeRotOverlayAnim::~HOMCubeRotOverlayAnim() { Unlink(); }

// Clears the neighbour's pointer as well as its own, so a destroyed face is never reached through
// the other one.
void HOMCubeRotOverlayAnim::Unlink()
{
    if (leader)
        leader->follower = nullptr;
    if (follower)
        follower->leader = nullptr;
    leader = follower = nullptr;
}

void HOMCubeRotOverlayAnim::Start()
{
    minigame = MinigameOfOverlay(overlay, kLog);
    if (!minigame || !MinigameBounds(*minigame, pos, size, kLog)) {
        EndSoon();
        return;
    }
    image = AcquireMinigameImage(size, uvMax, kLog, "hom::HOMCubeRotOverlayAnim::Start", __LINE__);
    if (!image) {
        EndSoon();
        return;
    }
    // Comes last, so a face that failed to get its bounds or image is not linked by its own Start.
    Pair();
}

// The face that starts second normally finds the first and becomes its follower. Both must be cube
// faces, one opening and one closing, and neither may be paired already.
void HOMCubeRotOverlayAnim::Pair()
{
    if (leader || follower)
        return;
    HOMOverlay* other = HOMPopupManager::Get().FindOverlay("", HOMOverlay::kMinigame, overlay);
    auto* face = other ? dynamic_cast<HOMCubeRotOverlayAnim*>(other->animation) : nullptr;
    if (!face || face->GetName() != GetName() || face->opening == opening || face->leader || face->follower)
        return;
    leader = face;
    face->follower = this;
    // Rectangle, depth and direction come from the leader, so the two faces share the same
    // geometry even if their own settings differ.
    pos = face->pos;
    size = face->size;
    depth = face->depth;
    toRight = face->toRight;
    counter = face->counter;
}

void HOMCubeRotOverlayAnim::Tick(float dt)
{
    if (Advance(dt) || !image)
        return;
    CaptureInto(image.get(), [this] { overlay->Render(pos, 1.0f); });
}

float HOMCubeRotOverlayAnim::Progress() const { return (leader ? leader->counter : counter).GetProgress(); }

// Take a face at 0,0 of size 1 by 1, turning right, at half progress: h is about 1 and r is 0.07.
// The opening face has its left edge at x 0.07 from y 0 to 1 and its right edge at x 0.5 from y
// -0.2 to 1.2. The closing face has its left edge at that same 0.5 and its right edge at 0.93, so
// the two meet along the moving edge.
void HOMCubeRotOverlayAnim::GetCorners(math::Vec2 corners[4]) const
{
    const float p = Progress();
    const float h = std::sin(p * kPi);
    const float r = h * 0.35f * depth * size.x;
    math::Vec2& tl = corners[0];
    math::Vec2& tr = corners[1];
    math::Vec2& br = corners[2];
    math::Vec2& bl = corners[3];
    const float top = pos.y - depth * h * size.y;
    const float bottom = pos.y + size.y + depth * h * size.y;
    // The fixed edge stays at the face's own height; the moving edge grows.
    const bool movesLeftEdge = (toRight == 0) == opening;
    const float moving = pos.x + size.x * (toRight ? p : 1.0f - p);
    if (movesLeftEdge) {
        tr = pos + math::Vec2(size.x - r, 0.0f);
        br = pos + math::Vec2(size.x - r, size.y);
        tl = math::Vec2(moving, top);
        bl = math::Vec2(moving, bottom);
    } else {
        tl = pos + math::Vec2(r, 0.0f);
        bl = pos + math::Vec2(r, size.y);
        tr = math::Vec2(moving, top);
        br = math::Vec2(moving, bottom);
    }
}

void HOMCubeRotOverlayAnim::Render(const math::Vec2& offset, float zoom)
{
    Graphics* graphics = Graphics::Get();
    // An image without a completed capture is not drawn.
    if (!image || !image->valid || !graphics)
        return;
    math::Vec2 corners[4];
    GetCorners(corners);
    const math::Vec2 from = vfx::MapToTexture(*image, uvMin);
    const math::Vec2 to = vfx::MapToTexture(*image, uvMax);
    // The builder takes top-left, bottom-left, top-right, bottom-right.
    const math::Vec2 ordered[4] = {(corners[0] - offset) * zoom, (corners[3] - offset) * zoom,
                                   (corners[1] - offset) * zoom, (corners[2] - offset) * zoom};
    const math::Vec2 uvs[4] = {from, {from.x, to.y}, {to.x, from.y}, to};
    image->Bind(0);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    graphics->DrawArray(vertices, Graphics::BuildQuadFromCorners(ordered, uvs, nullptr, vertices), kPrimTriangleList);
}

void HOMCubeRotOverlayAnim::OnFinished()
{
    if (follower) {
        // Has to precede Unlink, which clears the follower pointer.
        follower->EndSoon();
        Unlink();
    }
    if (closes)
        CloseOverlay();
}

} // namespace hom
