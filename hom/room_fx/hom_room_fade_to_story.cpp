/*
 * Covers the room in black, shows a story overlay and then clears the black. OnStart reads the
 * scene and action, and Tick raises alpha to 1 before it asks for the overlay and pushes it. The
 * effect then waits until OnOverlayClosing turns fadingIn off, which lets Tick lower alpha and
 * finish.
 */
#include "hom/room_fx/hom_room_fade_to_story.h"

#include <algorithm>

#include "engine/gameflow/transitions/screen_quads.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/room_transitions/hom_room_transition.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_room_fx";

} // namespace

HOMRoomFadeToStory::~HOMRoomFadeToStory() { Forget(); }

void HOMRoomFadeToStory::OnStart()
{
    alpha = 0.0f;
    fadingIn = true;
    overlay = nullptr;
    if (params.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Room effect 'fadestory' requires a valid parameters!!";
        // An effect finished in OnStart is refused by HOMRoomFXList::Start, which deletes it.
        finished = true;
        return;
    }
    num::ParamSet set;
    set.ParseStrings(params, true);
    scene = set.GetString("scene", "");
    action = set.GetString("action", "");
    if (scene.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Room effect 'fadestory' requires a valid cutscene name!!";
        finished = true;
    }
}

void HOMRoomFadeToStory::Tick(float dt)
{
    // While the overlay is up neither branch runs, so alpha stays at 1.
    if (fadingIn && !overlay) {
        alpha = std::min(alpha + speed * dt, 1.0f);
        if (alpha >= 1.0f) {
            overlay = RoomStoryLinks::Current().MakeStoryOverlay(room, scene, action);
            if (overlay) {
                HOMPopupManager& stack = HOMPopupManager::Get();
                stack.PushOverlay(overlay, true, "", "", "");
                stack.OverlayClosing.Subscribe(this, &OnOverlayClosing, nullptr);
            } else {
                fadingIn = false;
            }
        }
        return;
    }
    if (!fadingIn) {
        // At speed 1 a dt of 0.1 takes 0.3 off alpha.
        alpha = std::max(alpha - speed * dt * 3.0f, 0.0f);
        if (alpha <= 0.0f)
            finished = true;
    }
}

void HOMRoomFadeToStory::Render(const math::Vec2& /*position*/, float /*scale*/)
{
    // The mask keeps the alpha byte and zeroes the colour, turning white into black.
    gameflow::quads::Add({0.0f, 0.0f}, {1.0f, 1.0f}, WhiteWithAlpha(alpha) & 0xFF000000u);
    gameflow::quads::Flush();
}

void HOMRoomFadeToStory::OnOverlayClosing(HOMOverlay* closing, void* self, void* /*user*/)
{
    auto* fade = static_cast<HOMRoomFadeToStory*>(self);
    // The event reports other overlays too.
    if (closing != fade->overlay)
        return;
    fade->Forget();
    fade->fadingIn = false;
}

void HOMRoomFadeToStory::Forget()
{
    // A set overlay also means a live subscription, so it is tested before being cleared. The
    // overlay itself is left to the stack.
    if (overlay)
        HOMPopupManager::Get().OverlayClosing.Unsubscribe(this);
    overlay = nullptr;
}

} // namespace hom
