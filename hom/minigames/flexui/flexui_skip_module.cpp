/*
 * Runs a charge timer that unlocks the minigame's skip button. Activate restores, carries over or
 * restarts the charge, TickCharge advances it and switches the button on at the end, and
 * Deactivate saves it under the minigame's name. A click passes through OnSkipClicked and, if the
 * policy asks for it, a confirmation before Skip completes the minigame. The flags finished and
 * skipped keep the button off once the game is over.
 */
#include "hom/minigames/flexui/flexui_skip_module.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/part2d/part2d_cache.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_anim_widgets.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/sys_opt/shown_popups.h"
#include "hom/save/hom_game_rms.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

// Text that is not a number reads as 0, while "nan" and "inf" are accepted by strtod, which is why
// RestoreCharge tests for them.
float ReadNumber(const std::string& text) { return static_cast<float>(std::strtod(text.c_str(), nullptr)); }

} // namespace

void HOMFlexUISkipModule::Bind(ui::UIWidget* panel)
{
    if (panel) {
        HOMSysOpt* policy = HOMSysOpt::Get();
        skipButton = owner->RegisterWidget(panel->FindChild(policy ? policy->GetMinigameSkipName() : "minigame_skip"));
        chargeBar = static_cast<ui::UIProgress*>(
            owner->RegisterWidget(panel->FindChildOfKind("skip_progress", ui::UIProgress::kKind)));
        // One widget name serves two kinds of effect: either the video or the particle pointer is
        // set, and any other kind is logged and left unused.
        if (ui::UIWidget* effect = panel->FindChild("SkipFX")) {
            if (auto* video = dynamic_cast<ui::UIVideoWidget*>(effect))
                videoWidget = static_cast<ui::UIVideoWidget*>(owner->RegisterWidget(video));
            else if (effect->GetKind() == ui::UIPart2DWidget::kKind)
                particleWidget = static_cast<ui::UIPart2DWidget*>(owner->RegisterWidget(effect));
            else
                LOG_MSG(util::MSG_BADDATA, "hom_minigame_flexui_modulelib") << "SkipFX widget is not the correct type!!";
        }
    }
    CreateEffect();
}

void HOMFlexUISkipModule::Unbind()
{
    part2d::Part2DCache::Get().Release(particles);
    // Clearing the pointer lets CreateEffect acquire the effect again on the next Bind; it does
    // nothing while one is held.
    particles = nullptr;
}

void HOMFlexUISkipModule::CreateEffect()
{
    const std::string file = GetEffectFile();
    if (!file.empty() && !particles)
        particles = part2d::Part2DCache::Get().Acquire(file);
}

void HOMFlexUISkipModule::Activate()
{
    HOMMinigameBase* minigame = Minigame();
    // The order matters: RestoreCharge is tried only when charging is on and no reset was seen,
    // and on success it has already set the charge, so the block is skipped.
    if (charging && !resetSeen && !RestoreCharge()) {
        // Read before Start, because the carry-over below needs the time left from the previous
        // minigame.
        const float oldRemaining = charge.remaining;
        charge.Start(GetChargeTime());
        const MinigameInfo* previous = minigame && minigame->holder ? minigame->holder->previousData : nullptr;
        // Time carries over only if the previous minigame names this one as its next. With 20 left
        // and a new duration of 60, the charge goes on from 20.
        if (KeepsChainedCharge() && previous && minigame->data && util::EqualsNoCase(previous->NextGame, minigame->data->Name))
            charge.remaining = charge.duration > oldRemaining ? oldRemaining : -1.0f;
    }
    // ButtonUsable reads finished and skipped, so they are reset before the TickCharge call at the
    // end.
    finished = false;
    resetSeen = false;
    skipped = false;
    if (skipButton) {
        skipButton->SetEventCallback<&HOMFlexUISkipModule::OnSkipClicked>(ui::kEventLmbRelease, this);
        skipButton->SetActive(false);
    }
    if (chargeBar) {
        ShowChargeProgress();
        chargeBar->SetVisible(true);
    }
    if (particleWidget) {
        particleWidget->SetVisible(true);
        particleWidget->stopEmitting = true;
    }
    if (videoWidget)
        videoWidget->SetVisible(false);
    // No time passes, but a charge that has already expired hides the bar and sets the button's
    // state now. The effect and sound don't play in that case, as they belong to the moment of
    // expiry.
    TickCharge(0.0f);
}

void HOMFlexUISkipModule::Deactivate()
{
    // The callback holds a raw pointer to this module, so it is removed when the module closes.
    if (skipButton)
        skipButton->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
    StopEffects();
    SaveCharge();
}

void HOMFlexUISkipModule::StopEffects()
{
    if (particleWidget)
        particleWidget->KillParticles();
    if (videoWidget)
        videoWidget->SetVisible(false);
}

bool HOMFlexUISkipModule::ButtonUsable() { return !finished && !skipped && CanSkip(); }

void HOMFlexUISkipModule::ShowChargeProgress()
{
    if (chargeBar)
        chargeBar->SetValue(charge.GetProgress(), false);
}

// The button comes on at the very tick the charge completes.
void HOMFlexUISkipModule::TickCharge(float dt)
{
    if (!charge.IsExpired()) {
        // While skipping is not allowed the charge restarts on every tick, so waiting counts only
        // from the moment CanSkip turns true. Once finished is set, the charge stands still.
        if (!CanSkip())
            charge.Restart();
        else if (!finished)
            charge.Advance(dt);
        ShowChargeProgress();
        // This second test lies inside the branch for a running charge, so the effect and sound
        // start once, on the tick that uses up the charge.
        if (charge.IsExpired()) {
            StartEffect();
            const std::string sound = GetChargedSound();
            if (!sound.empty())
                HOMAudioManager::Get().PlaySoundAtVolume(sound, 1.0f);
        }
    }
    if (charge.IsExpired()) {
        if (chargeBar)
            chargeBar->SetVisible(false);
        // Repeated on every tick after expiry, so the button follows later changes in CanSkip,
        // finished and skipped.
        if (skipButton)
            skipButton->SetActive(ButtonUsable());
    }
    if (particles)
        particles->Update(dt);
}

void HOMFlexUISkipModule::StartEffect()
{
    if (particleWidget)
        particleWidget->EmitBurst(GetBurstCount());
    if (videoWidget)
        videoWidget->PlayOnce(true);
    if (!particles || !skipButton)
        return;
    // Each pass emits once along each of the four edges, hence the division: a maximum of 200
    // gives 50 passes and 200 emissions, and a maximum below 4 gives none.
    const int32_t n = particles->GetMaxParticles(true) / 4;
    const math::Vec2 a = skipButton->GetPos();
    const math::Vec2 b = a + skipButton->GetSize();
    const math::Vec2 corners[] = {a, math::Vec2(b.x, a.y), b, math::Vec2(a.x, b.y)};
    // The corners run round the button, and the modulo closes the outline: edge 3 goes from corner
    // 3 back to corner 0.
    for (int32_t i = 0; i < n; ++i)
        for (int32_t edge = 0; edge < 4; ++edge)
            particles->EmitAlongLine(corners[edge], corners[(edge + 1) % 4]);
}

void HOMFlexUISkipModule::RenderTop(const math::Vec2& offset, float factor)
{
    // The particles are not drawn while a popup is visible, though TickCharge still updates them.
    if (particles && ShownPopups::Current().VisiblePopups() == 0)
        particles->Render(offset, factor);
}

void HOMFlexUISkipModule::SetControlsLocked(bool locked)
{
    // Unlocking alone does not enable the button; the charge must have expired and skipping must
    // still be possible.
    if (skipButton)
        skipButton->SetActive(!locked && charge.IsExpired() && ButtonUsable());
}

void HOMFlexUISkipModule::OnSolved()
{
    // If this module is activated again for the next game in a chain, the carry-over in Activate
    // keeps the -1, since any positive duration is greater.
    if (charging && CanSkip())
        charge.remaining = -1.0f;
    finished = true;
}

void HOMFlexUISkipModule::OnSkip()
{
    StopEffects();
    skipped = true;
}

void HOMFlexUISkipModule::SaveCharge()
{
    HOMMinigameBase* minigame = Minigame();
    HOMGameRMS* store = HOMGameRMS::Get();
    // A skipped or completed minigame leaves the stored charge unchanged.
    if (!minigame || !minigame->data || minigame->skipped || minigame->done || !store)
        return;
    const std::string set = GetSaveKey();
    if (set.empty())
        return;
    char text[96];
    // Remaining time comes first, then duration, for example "12.500000|60.000000"; RestoreCharge
    // relies on this order.
    std::snprintf(text, sizeof(text), "%f|%f", charge.remaining, charge.duration);
    store->GetStringData().Set(set, minigame->data->Name, text, {});
}

bool HOMFlexUISkipModule::RestoreCharge()
{
    HOMMinigameBase* minigame = Minigame();
    HOMGameRMS* store = HOMGameRMS::Get();
    const std::string set = GetSaveKey();
    if (!minigame || !minigame->data || !store || set.empty())
        return false;
    std::string saved;
    if (!store->GetStringData().Get(set, minigame->data->Name, &saved, nullptr, nullptr, GenStringData::kKeep))
        return false;
    const std::vector<std::string> parts = util::Tokenize(saved, "|", false);
    if (parts.size() != 2)
        return false;
    const float remaining = ReadNumber(parts[0]);
    const float duration = ReadNumber(parts[1]);
    // Catches unreadable text as well: "abc|abc" gives a duration of 0 and is refused without a
    // log entry. Infinite values pass this line and are caught by the next test.
    if (std::isnan(remaining) || std::isnan(duration) || !(duration > 0.0f))
        return false;
    // A charge never saved this way (one that would outlast its own length
    // or a fresh charge, or never end) would keep the button off for good.
    if (!std::isfinite(remaining) || !std::isfinite(duration) || remaining > duration || remaining > GetChargeTime()) {
        LOG_MSG(util::MSG_WARNING, "hom_minigame_flexui_modulelib")
            << "Saved skip charge '" << saved << "' of " << minigame->data->Name << " refused; a fresh charge starts";
        return false;
    }
    // The charge is written only after every check has passed, so a refused save leaves it
    // untouched for Activate to start afresh.
    charge.duration = duration;
    charge.remaining = remaining;
    return true;
}

void HOMFlexUISkipModule::OnSkipClicked(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    HOMMinigameBase* minigame = Minigame();
    // Clicks count only while the minigame is idle; TakesButtonClick is asked last, once the other
    // conditions hold.
    if (!minigame || minigame->initFailed || minigame->skipped || !minigame->IsIdle())
        return;
    if (!minigame->TakesButtonClick())
        return;
    HOMSysOpt* policy = HOMSysOpt::Get();
    if (policy && policy->minigameConfirmsSkip)
        ConfirmSkip();
    else
        Skip();
}

// The button labelled yes is the one that skips, as in the close
// confirmation.
void HOMFlexUISkipModule::ConfirmSkip() { confirm_.Ask("txt_skip_confirm", this, &HOMFlexUISkipModule::SkipConfirmed); }

void HOMFlexUISkipModule::SkipConfirmed(void* self)
{
    auto* module = static_cast<HOMFlexUISkipModule*>(self);
    HOMMinigameBase* minigame = module->Minigame();
    // The state is tested again because the minigame may have been completed or begun closing
    // while the question was open.
    if (minigame && !minigame->done && !minigame->closing)
        module->Skip();
}

// Direct and confirmed skips both end here. Without a minigame the owner is not notified either.
void HOMFlexUISkipModule::Skip()
{
    HOMMinigameBase* minigame = Minigame();
    if (!minigame)
        return;
    owner->OnSkip();
    minigame->CompleteBySkipButton();
}

} // namespace hom
