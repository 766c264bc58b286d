/*
 * Runs the life of an overlay: opening, ticking and closing it together with an optional animation
 * and backdrop, both of which it owns and deletes. Open and Close take names, the factories make
 * the objects, and Tick advances them and deletes them when they finish. animState tells which
 * kind of animation is running and returns to kIdle whenever the animation is deleted. The closed
 * flag reports the end of a close.
 */
#include "hom/overlays/hom_overlay.h"

#include "engine/app/game_application.h"
#include "engine/util/log.h"

namespace hom {

namespace {

bool ShuttingDown()
{
    GameApp* app = GameApp::Get();
    return app && app->shuttingDown;
}

} // namespace

HOMOverlay::HOMOverlay(const std::string& overlayName, ui::UIWidget* overlayPanel)
    : name(overlayName), panel(overlayPanel)
{
}

HOMOverlay::~HOMOverlay()
{
    DeleteAnimation();
    DeleteBackdrop();
}

void HOMOverlay::DeleteAnimation()
{
    delete animation;
    animation = nullptr;
    animState = kIdle;
}

void HOMOverlay::DeleteBackdrop()
{
    delete backdrop;
    backdrop = nullptr;
}

const char* HOMOverlay::TypeName(int32_t overlayType)
{
    switch (overlayType) {
    case kMinigame: return "Minigame";
    case kDialog: return "Dialog";
    case kStory: return "Story";
    case kTutorial: return "Tutorial";
    case kChapter: return "Chapter";
    case kInteraction: return "Interaction";
    // kBase and kVideo have no case of their own and land here too.
    default: return "Unknown";
    }
}

// The backdrop is asked first, so one that replaces the scene hides the room even in
// mid-animation. Otherwise a moving overlay counts as see-through even when it is fullscreen,
// because it may not cover the whole screen yet.
bool HOMOverlay::IsSeeThrough()
{
    if (backdrop && backdrop->IsActive() && !backdrop->NeedsSceneBelow())
        return false;
    if (animState != kIdle)
        return true;
    return !IsFullscreen();
}

void HOMOverlay::Attach(HOMOverlayAnim* made, int32_t state)
{
    // The overlay takes its first pose before the animation sees it.
    Tick(0.0f);
    // Callers delete the old animation first, so the tick above reaches only the backdrop and
    // whatever a derived Tick adds. A "cache" backdrop can thus take its picture before the
    // animation starts.
    animation = made;
    animation->Start();
    animation->Tick(0.0f);
    animState = state;
}

void HOMOverlay::Open(const std::string& openAnimation, const std::string& backdropSpec)
{
    opened = true;
    // An empty text keeps the present backdrop, while an unknown name removes it and puts none in
    // its place. The backdrop is made before the animation so that Attach's first tick includes
    // it.
    if (!backdropSpec.empty()) {
        DeleteBackdrop();
        backdrop = HOMShadowFactory::Get().Create(backdropSpec, this);
        if (backdrop)
            backdrop->OnStart();
    }
    if (!openAnimation.empty()) {
        DeleteAnimation();
        if (HOMOverlayAnim* made = HOMOverlayAnimFactory::Get().Make(openAnimation, this))
            Attach(made, kOpening);
    }
}

void HOMOverlay::StartAnimation(const std::string& animationName, bool opening)
{
    DeleteAnimation();
    if (HOMOverlayAnim* made = HOMOverlayAnimFactory::Get().Make(animationName, this))
        Attach(made, opening ? kOpening : kClosing);
}

// With no animation and a "shadow" backdrop, FadeOut sets done at once, the backdrop is deleted
// and closed becomes true within this call.
void HOMOverlay::Close(const std::string& closeAnimation)
{
    if (!closeAnimation.empty() && !ShuttingDown())
        StartAnimation(closeAnimation, false);
    if (backdrop) {
        backdrop->FadeOut();
        if (backdrop->done)
            DeleteBackdrop();
    }
    if (!animation && !backdrop)
        closed = true;
}

void HOMOverlay::Tick(float dt)
{
    if (animation) {
        animation->Tick(dt);
        if (animation->Remaining() < 0.0f) {
            // The end of a hide animation finishes the close.
            const bool wasClosing = animState == kClosing;
            // This resets animState to kIdle, which is why the state had to be read beforehand.
            DeleteAnimation();
            if (wasClosing)
                closed = true;
        }
    }
    if (backdrop) {
        backdrop->Tick(dt);
        if (backdrop->done)
            DeleteBackdrop();
    }
}

void HOMOverlay::RenderBackdrop(const math::Vec2& offset, float zoom)
{
    // A drop shadow keeps the default answer of false and is therefore left out while the overlay
    // animates.
    if (backdrop && (animState == kIdle || backdrop->RendersDuringAnimation()))
        backdrop->Render(offset, zoom);
}

void HOMOverlay::SkipAnimation()
{
    if (animation)
        animation->skip = true;
}

void HOMOverlay::DebugDump() { LOG_MSG(util::MSG_COMMENT, "hom_overlay") << "OVERLAY TYPE : " << TypeName(type); }

} // namespace hom
