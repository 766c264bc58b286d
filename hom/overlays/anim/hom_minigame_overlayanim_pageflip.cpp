/*
 * Turns from one minigame overlay to another like a page in a book. The opening animation does the
 * work: it finds the closing one, captures both overlays as the two sides of a page, and updates
 * and draws the book. The closing animation only runs its clock and then closes its overlay.
 */
#include "hom/overlays/anim/hom_minigame_overlayanim_pageflip.h"

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/overlays/anim/hom_minigame_overlayanim.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_overlayanim_pageflip";

} // namespace

void HOMOverlayBookObj::RenderPage(const math::Vec2& pos)
{
    if (overlay)
        overlay->Render(pos, 1.0f);
}

HOMMinigameOverlayAnimPageflip::HOMMinigameOverlayAnimPageflip(HOMOverlay* animated, bool forwards, bool opens)
    : HOMOverlayAnim(animated), forward(forwards), opening(opens), closes(!opens)
{
    counter.Start(kSeconds);
}

void HOMMinigameOverlayAnimPageflip::Start()
{
    minigame = MinigameOfOverlay(overlay, kLog);
    if (!minigame) {
        EndSoon();
        return;
    }
    if (!opening)
        return;
    HOMOverlay* old = HOMPopupManager::Get().FindOverlay("", HOMOverlay::kMinigame, overlay);
    if (!old) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Cannot find pair pageflip overlay anim.";
        EndSoon();
        return;
    }
    HOMOverlayAnim* pair = old->animation;
    auto* other = dynamic_cast<HOMMinigameOverlayAnimPageflip*>(pair);
    // Without a matching closing partner no book is made, and the opening simply shows its overlay
    // until the clock ends.
    if (!pair || !util::EqualsNoCase(pair->GetName(), GetName()) || !other || other->opening)
        return;
    // Raised on both animations while their overlays are drawn into the pages, and lowered before
    // the book starts.
    capturing = pair->capturing = true;
    HOMOverlayBookObj oldPage(old);
    HOMOverlayBookObj newPage(overlay);
    book = std::make_unique<vfx::VFXBook>();
    book->Setup({0.0f, 0.0f}, {1.0f, 1.0f});
    // Going backwards swaps the sides: the new overlay is the front and the old one the back.
    book->CaptureFront(forward ? oldPage : newPage);
    book->CaptureBack(forward ? newPage : oldPage);
    capturing = pair->capturing = false;
    // Takes the clock's duration so that page and animation last equally long.
    book->Start(counter.duration, forward);
}

void HOMMinigameOverlayAnimPageflip::Tick(float dt)
{
    if (Advance(dt))
        return;
    if (book)
        book->Update(dt);
}

void HOMMinigameOverlayAnimPageflip::Render(const math::Vec2& offset, float zoom)
{
    if (!opening)
        return;
    capturing = true;
    // The overlay goes first, so the turning page lies over it.
    overlay->Render(offset, zoom);
    capturing = false;
    if (book)
        book->Render(offset, zoom);
}

void HOMMinigameOverlayAnimPageflip::OnFinished()
{
    if (closes)
        CloseOverlay();
}

} // namespace hom
