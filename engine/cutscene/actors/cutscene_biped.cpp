/*
 * Plays a skeletal animation for a cutscene element, choosing between a plain, an idle and a talk
 * variant and moving the mouth with the voice. Load looks up which variants exist; SetAnimation
 * picks one from those flags and the talk state, and Apply switches the skeleton and looks for a
 * mouth part. Update then advances the skeleton and swaps mouth pictures, and Render places it on
 * the screen.
 */
#include "engine/cutscene/actors/cutscene_biped.h"

#include <algorithm>
#include <cctype>

#include "engine/audio/vo_lip_sync.h"
#include "engine/bones/biped_animation_set.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/util/string_utils.h"

namespace cutscene {

namespace {

constexpr const char* kIdleSuffix = "_idle";
constexpr const char* kTalkSuffix = "_talk";
constexpr const char* kMouthSuffix = "_lipsync";

bool SetHolds(const std::string& name) { return bones::BipedAnimationSet::Get().Has(name); }

} // namespace

CutsceneBiped::CutsceneBiped(ui::ActorCutscene* owner) : CutsceneElement(owner) { kind = kBiped; }

CutsceneBiped::~CutsceneBiped() = default;

void CutsceneBiped::Load(const std::string& animName)
{
    const bool wasLoading = loading_;
    loading_ = true;
    // The flags must be set before SetAnimation, which chooses by them. They stay as they are
    // until the next Load.
    hasPlain = SetHolds(animName);
    hasIdleVariant = SetHolds(animName + kIdleSuffix);
    hasTalkVariant = SetHolds(animName + kTalkSuffix);
    SetAnimation(animName);
    loading_ = wasLoading;
}

void CutsceneBiped::SetAnimation(const std::string& animName)
{
    // A call arriving while Apply runs is taken literally, so no second suffix is added and
    // requestedAnimation keeps the name first asked for.
    if (redirecting_) {
        Apply(animName);
        return;
    }
    requestedAnimation = animName;
    std::string chosen = animName;
    // For "wave" with every variant present, loading picks "wave", a later call while silent
    // "wave_idle", and one while talking "wave_talk".
    if (loading_ && hasPlain) {
        // Loading prefers the name itself.
    } else if (talking)
        chosen = hasTalkVariant ? animName + kTalkSuffix : animName;
    else if (hasIdleVariant)
        chosen = animName + kIdleSuffix;
    redirecting_ = true;
    Apply(chosen);
    redirecting_ = false;
}

void CutsceneBiped::Apply(const std::string& animName)
{
    const bool changed = biped.SetAnimation(animName, loading_);
    if (loading_)
        biped.ResetTime();
    // A new animation brings parts of its own: their pictures load with it,
    // or an element set up by animation names alone would draw nothing.
    if (loading_ || changed)
        biped.LoadPartImages();
    frameCount = biped.GetFrameCount();
    // No picture has index -1, so the next UpdateMouth with a mouth is sure to set one.
    currentMouthFrame = -1;
    mouthFrameCount = 0;
    FindMouth(animName);
}

void CutsceneBiped::FindMouth(const std::string& animName)
{
    // For "wave_talk" this tries "wave_talk_lipsync" first, then "wave_lipsync" from the requested
    // name.
    mouthPart = biped.FindPart(animName + kMouthSuffix);
    if (!mouthPart && animName != requestedAnimation)
        mouthPart = biped.FindPart(requestedAnimation + kMouthSuffix);
    if (!mouthPart)
        return;
    if (!lipSync)
        lipSync = std::make_unique<audio::VOLipSync>();
    const ui::UISprite& sprite = mouthPart->sprite;
    mouthPrefix = sprite.instance ? sprite.instance->name : sprite.name;
    // The last digit of the picture's name is the number of mouth pictures: "mouth5" gives 5 and
    // the prefix "mouth". The length check leaves at least one character of prefix.
    if (mouthPrefix.size() > 1) {
        const unsigned char last = static_cast<unsigned char>(mouthPrefix.back());
        mouthFrameCount = std::isdigit(last) ? last - '0' : 0;
    }
    // A mouth picture without a count of pictures gives no lip sync.
    if (mouthFrameCount > 1) {
        mouthPrefix.pop_back();
        if (!lipSync->Setup(mouthFrameCount, nullptr))
            lipSync.reset();
    } else {
        lipSync.reset();
    }
    // Clears the part as well, so mouthPart and lipSync are either both set or both null.
    if (!lipSync) {
        mouthPart = nullptr;
        mouthFrameCount = 0;
    }
}

void CutsceneBiped::Update(float dt)
{
    const int32_t before = biped.GetFrameIndex();
    biped.Update(dt * speed);
    // An index that went down means the animation started over. The handler may switch animations,
    // so frame is read after it.
    if (biped.GetFrameIndex() < before)
        OnAnimationFinished();
    frame = biped.GetFrameIndex();
    UpdateMouth(dt);
}

void CutsceneBiped::UpdateMouth(float dt)
{
    if (!mouthPart || !lipSync || lipSync->GetCount() < 2)
        return;
    int32_t mouth = 0;
    if (talking)
        mouth = std::max(lipSync->Update(dt, CurrentVoiceLevel()), 0);
    else
        lipSync->Reset();
    mouth = std::min(mouth, mouthFrameCount - 1);
    if (mouth == currentMouthFrame)
        return;
    currentMouthFrame = mouth;
    // Indices count from 0 but picture names from 1: index 2 shows "mouth3".
    mouthPart->sprite.Create(mouthPrefix + std::to_string(mouth + 1), {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

void CutsceneBiped::Render(const math::Vec2& origin, float viewScale)
{
    // The origin is taken off before scaling: position 0.6, origin 0.1 and scale 2 give 1.0. Hit
    // tests use this stored position, so they answer for where the biped was last drawn.
    biped.position = (position - origin) * viewScale;
    biped.SetFlipped(mirrored);
    biped.scale = viewScale * scale;
    biped.Render({0.0f, 0.0f});
}

bool CutsceneBiped::HitTest(const math::Vec2& point)
{
    biped.SetImagesLoaded(true, false);
    return biped.HitTest(point, 0.0f) != nullptr;
}

void CutsceneBiped::Talk(bool on)
{
    // With neither a talk variant nor a mouth there is nothing to switch, so only the flag is
    // passed on.
    if (!hasTalkVariant && !lipSync) {
        SetTalkFlag(on);
        return;
    }
    if (on == talking)
        return;
    talking = on;
    // Turning talk off switches no animation here; the mouth returns to its first picture in
    // UpdateMouth.
    if (on && hasTalkVariant)
        SetAnimation(requestedAnimation);
}

bool CutsceneBiped::CanTalk() const { return hasTalkVariant || lipSync != nullptr; }

void CutsceneBiped::SetPartVisible(const std::string& part, bool visible)
{
    if (bones::BipedPart* found = biped.FindPart(part))
        found->visible = visible;
}

bool CutsceneBiped::IsPartVisible(const std::string& part) const
{
    const bones::BipedPart* found = biped.FindPart(part);
    // A part that does not exist counts as not visible.
    return found && found->visible;
}

bool CutsceneBiped::HitTestPart(const math::Vec2& point, std::string* part)
{
    const bones::BipedPart* hit = biped.HitTest(point, 0.0f);
    if (!hit)
        return false;
    // A null or empty name accepts a hit on any part; otherwise the names are compared without
    // regard to case.
    return !part || part->empty() || util::EqualsNoCase(hit->name, *part);
}

void CutsceneBiped::ReloadImages() { biped.ReloadPartImages(); }

} // namespace cutscene
