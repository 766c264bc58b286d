/*
 * Fades two black bands in while watched scenes are pending and out once the last has gone,
 * holding the player's input meanwhile. Add and Remove change the request list, the first Add also
 * taking the locks; Update then moves fadeLevel up or down according to whether that list is
 * empty. Locks, interface and cursor each have a flag telling that the bars took them, so taking
 * or giving back twice does nothing. Started and ScenesEnded follow the list, Opened and Closed
 * the fade. Render and the skip handlers read the same list and level.
 */
#include "hom/presentation/hom_cutscene_bars.h"

#include <algorithm>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/math/colour.h"
#include "engine/render/graphics.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_text.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/tables/presentation/noninteractive_scenes_data.h"

namespace hom {

namespace {

// Above this the newest request's texts show.
constexpr float kTextLevel = 0.95f;
// The band between these counts as fully shown.
constexpr float kShownLow = 0.99999f;
// Update stops the rise at exactly 1, which lies inside this band; a level of 0.999 is still
// outside it.
constexpr float kShownHigh = 1.00001f;
// Above this the interface hides; below the other it shows again.
constexpr float kHideInterfaceLevel = 0.99f;
// At a fadeRate of 1 the level falls by 2 per second, so the interface is back about 0.05 seconds
// after the fade-out begins.
constexpr float kShowInterfaceLevel = 0.9f;
// The locks the bars hold while active besides lock 0.
constexpr int32_t kSceneLocks[] = {HOMInteractionManager::kLockPointer, HOMInteractionManager::kLockKeyboard,
                                   HOMInteractionManager::kLockItemUse};

std::unique_ptr<ui::UIText> MakeText()
{
    auto text = std::make_unique<ui::UIText>();
    text->SetFont(NonInteractiveScenesInfo::kDefaultFont);
    text->hAlign = ui::UIText::kHCentre;
    text->vAlign = ui::UIText::kVCentre;
    // The scene table's texts are shown as they are written.
    text->localize = false;
    return text;
}

// Draws a band's text, given its font, rectangle and text afresh every frame.
void DrawText(ui::UIText* element, const std::string& text, const std::string& font, const math::Vec2& position,
              const math::Vec2& size)
{
    if (!element || text.empty())
        return;
    element->SetFont(font);
    element->SetRect(position, size);
    element->SetText(util::Utf8ToWide(text));
    element->Render(math::Vec2(0.0f, 0.0f), 1.0f);
}

} // namespace

HOMCutsceneBars& HOMCutsceneBars::Get()
{
    static HOMCutsceneBars bars;
    return bars;
}

HOMCutsceneBars::HOMCutsceneBars() = default;

HOMCutsceneBars::~HOMCutsceneBars() = default;

void HOMCutsceneBars::Add(HOMItem* requester, const NonInteractiveScenesInfo* scene)
{
    const auto listed = [requester](const Request& r) { return r.requester == requester; };
    // A requester listed already keeps its place and its first scene; the scene passed now is
    // ignored.
    if (std::any_of(requests.begin(), requests.end(), listed))
        return;
    requests.push_back({scene, requester});
    // Started fires after the request is listed and the locks are held, so listeners see both. If
    // the bars are still fading out from an earlier scene, SetActive changes nothing and the level
    // rises again from where it is.
    if (requests.size() == 1) {
        SetActive(true);
        Started.Notify(this);
    }
    // One element per band serves all scenes, since DrawText sets font and text anew each time.
    if (scene && !scene->TextTop.empty() && !topText)
        topText = MakeText();
    if (scene && !scene->TextBottom.empty() && !bottomText)
        bottomText = MakeText();
}

void HOMCutsceneBars::Remove(const HOMItem* requester)
{
    const size_t removed =
        std::erase_if(requests, [requester](const Request& r) { return r.requester == requester; });
    // Removing a requester that was not listed fires nothing, even when the list is empty. The
    // locks stay held until Update has finished the fade-out.
    if (removed > 0 && requests.empty())
        ScenesEnded.Notify(this);
}

void HOMCutsceneBars::Reset(bool full)
{
    requests.clear();
    ScenesEnded.Notify(this);
    // Without full, the bands stay up and Update fades them out as after a normal end.
    if (!full)
        return;
    // SetActive gives back the locks and the cursor but not the interface, hence the separate
    // call.
    ShowInterface();
    SetActive(false);
    fadeLevel = 0.0f;
    holdLeft_ = 0.0f;
    Closed.Notify(this);
}

void HOMCutsceneBars::ShowInterface()
{
    // The interface is switched on only if the bars switched it off; one disabled by other code
    // stays disabled.
    if (!interfaceHidden)
        return;
    ui::UIManager::Get().enabled = true;
    interfaceHidden = false;
}

void HOMCutsceneBars::HideCursor()
{
    if (cursorHidden)
        return;
    HOMInteractionManager::Get().ShowCursor(false);
    cursorHidden = true;
}

void HOMCutsceneBars::ShowCursor()
{
    if (!cursorHidden)
        return;
    HOMInteractionManager& cursors = HOMInteractionManager::Get();
    cursors.ShowCursor(true);
    cursors.SetDefaultCursor(true, false);
    cursorHidden = false;
}

void HOMCutsceneBars::LockInput()
{
    // Update calls this every frame, so the flag is what keeps one push matched by one pop.
    if (inputLocked)
        return;
    HOMInteractionManager::Get().PushLock(HOMInteractionManager::kLockUI);
    inputLocked = true;
}

void HOMCutsceneBars::UnlockInput()
{
    if (!inputLocked)
        return;
    HOMInteractionManager::Get().PopLock(HOMInteractionManager::kLockUI);
    inputLocked = false;
}

void HOMCutsceneBars::SetActive(bool on)
{
    HOMInteractionManager& locks = HOMInteractionManager::Get();
    // Acts only on a change of state, so each lock is pushed once and popped once however often
    // this is called.
    if (on && !active) {
        for (int32_t channel : kSceneLocks)
            locks.PushLock(channel);
        LockInput();
        if (hideCursor)
            HideCursor();
    } else if (!on && active) {
        for (int32_t channel : kSceneLocks)
            locks.PopLock(channel);
        UnlockInput();
        if (hideCursor)
            ShowCursor();
    }
    active = on;
}

// Locks 1 to 3 stay held here. The first Update that finds no visible popup takes the rest back.
void HOMCutsceneBars::StepBack()
{
    ShowInterface();
    ShowCursor();
    UnlockInput();
}

void HOMCutsceneBars::Update(float dt)
{
    if (!requests.empty()) {
        bool opened = false;
        if (fadeLevel < 1.0f) {
            fadeLevel += fadeRate * dt;
            if (fadeLevel >= 1.0f) {
                fadeLevel = 1.0f;
                // Remembered rather than announced here, so that Opened fires after interface,
                // cursor and lock are settled. It fires once per rise, as a level of 1 no longer
                // enters this branch.
                opened = true;
            }
        }
        // Refilled on each update with a request pending, so the delay counts from the time the
        // last one went.
        if (holdTime > 0.0f)
            holdLeft_ = holdTime;
        if (gameflow::UIPopupManager::Get().CountVisible(true, nullptr) > 0) {
            StepBack();
        } else {
            ui::UIManager& ui = ui::UIManager::Get();
            // interfaceHidden is set only when the interface was really on, which keeps
            // ShowInterface from enabling what others disabled.
            if (hideInterface && fadeLevel > kHideInterfaceLevel && ui.enabled) {
                ui.enabled = false;
                interfaceHidden = true;
            }
            if (hideCursor)
                HideCursor();
            else if (!cursorName.empty())
                HOMInteractionManager::Get().SetCursor(cursorName, true, false);
            LockInput();
        }
        if (opened)
            Opened.Notify(this);
        return;
    }
    // While an overlay animates, both the hold and the fade stand still.
    if (!active || HOMPopupManager::Get().IsAnimating())
        return;
    // With a holdTime of 0.5 and steps of 0.2 the rest goes 0.3, 0.1, -0.1, and the fade begins in
    // that third update. The rest then stays negative, so the fade is not held up again.
    if (holdTime > 0.0f && fadeLevel > 0.0f) {
        holdLeft_ -= dt;
        if (holdLeft_ >= 0.0f)
            return;
    }
    fadeLevel -= 2.0f * fadeRate * dt;
    const bool closed = fadeLevel <= 0.0f;
    if (closed)
        fadeLevel = 0.0f;
    if (fadeLevel < kShowInterfaceLevel)
        ShowInterface();
    if (closed) {
        // The locks are given back before Closed fires. With active now false, later updates
        // return early and Closed does not repeat.
        SetActive(false);
        Closed.Notify(this);
    }
}

void HOMCutsceneBars::Render()
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !(fadeLevel > 0.0f))
        return;
    const math::Vec2 size(1.0f, barHeight);
    const math::Vec2 top(0.0f, 0.0f);
    // A barHeight of 0.15 puts the bottom band from 0.85 to the lower edge.
    const math::Vec2 bottom(0.0f, 1.0f - barHeight);
    if (drawBars) {
        const uint32_t colour = math::MakeARGB(0.0f, 0.0f, 0.0f, fadeLevel);
        const math::Vec2 uv0(0.0f, 0.0f);
        const math::Vec2 uv1(1.0f, 1.0f);
        Graphics::BuildQuad(top, size, uv0, uv1, colour, vertices_);
        // The second quad goes right behind the first in the array, so one draw call covers both
        // bands.
        Graphics::BuildQuad(bottom, size, uv0, uv1, colour, vertices_ + Graphics::kQuadVertexCount);
        graphics->SetTexture(0, nullptr);
        graphics->DrawArray(vertices_, 2 * Graphics::kQuadVertexCount, kPrimTriangleList);
    }
    // The texts do not depend on drawBars. They vanish as soon as the list is empty, while the
    // bands are still fading.
    if (!(fadeLevel > kTextLevel) || requests.empty())
        return;
    const NonInteractiveScenesInfo* scene = requests.back().scene;
    if (!scene)
        return;
    DrawText(topText.get(), scene->TextTop, scene->FontTop, top, size);
    DrawText(bottomText.get(), scene->TextBottom, scene->FontBottom, bottom, size);
}

void HOMCutsceneBars::SkipVideos(bool force)
{
    // The list is read again after each request.
    for (size_t i = 0; i < requests.size(); ++i) {
        HOMItem* item = requests[i].requester;
        // The registry is asked first, so a requester that no longer exists is passed over before
        // its kind is read.
        if (!HOMItemRegistry::Get().Contains(item) || !util::EqualsNoCase(item->GetKindName(), "video"))
            continue;
        VideoSkipFlags* player = CutsceneBarVideos::Current().Player(item);
        if (player && (player->canSkip || force))
            player->skipRequested = true;
    }
}

void HOMCutsceneBars::SkipWhenShown()
{
    // During the fade in either direction nothing is skipped, although OnKey and OnClick still
    // report the input as taken.
    if (!requests.empty() && fadeLevel >= kShownLow && fadeLevel <= kShownHigh)
        SkipVideos(forceSkip);
}

bool HOMCutsceneBars::OnKey(uint32_t key)
{
    // A skipKey of 0 matches no key, not even key code 0; then only anyKeySkips lets a key
    // through.
    if (!anyKeySkips && (skipKey == 0 || skipKey != key))
        return false;
    SkipWhenShown();
    return true;
}

bool HOMCutsceneBars::OnClick()
{
    if (!clickSkips)
        return false;
    SkipWhenShown();
    return true;
}

} // namespace hom
