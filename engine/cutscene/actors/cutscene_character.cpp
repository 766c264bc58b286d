/*
 * Plays a character record's animations, either as layers of sprite frames or through a biped that
 * takes the layers' place. Load binds the record, Update advances what plays and starts an idle
 * animation when nothing does, and OnAnimationFinished picks the follow-up. Animations are started
 * through SetAnimation, whose counter shows whether a listener has switched in the meantime.
 * Render stores each sprite's place and size, and the hit tests on layers read them back, so they
 * answer for what was drawn last.
 */
#include "engine/cutscene/actors/cutscene_character.h"

#include <algorithm>

#include "engine/bones/biped.h"
#include "engine/dd/dd_man.h"
#include "engine/math/crt_rand.h"
#include "engine/util/string_utils.h"

namespace cutscene {

namespace {

constexpr const char* kIdle = "Idle";
constexpr const char* kTalk = "Talk";
constexpr uint32_t kHitDebugColour = 0xFFFF0000u;

math::Vec2 Max(const math::Vec2& a, const math::Vec2& b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

// Puts the alpha in the top byte over white: 0.5 gives 127.5 + 0.5 = 128, hence 0x80FFFFFF. The
// clamp keeps the product within one byte, and the added half rounds instead of cutting off.
uint32_t WhiteWithAlpha(float alpha)
{
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    return (static_cast<uint32_t>(clamped * 255.0f + 0.5f) << 24) | 0x00FFFFFFu;
}

} // namespace

CutsceneCharacter::CutsceneCharacter(ui::ActorCutscene* owner) : CutsceneElement(owner) { kind = kCharacter; }

CutsceneCharacter::~CutsceneCharacter() = default;

num::NotifyEvent<CharAnim>& CutsceneCharacter::GetNotifyEvent(int32_t index)
{
    return index == kClicked ? events_[kClicked] : events_[kFinished];
}

// A biped character may also have animations that list no biped animations; those run through the
// layers.
bool CutsceneCharacter::PlaysBiped() const { return biped_ && current && !current->BipedAnim.empty(); }

void CutsceneCharacter::ShowFrame(CharLayer& layer)
{
    if (layer.frames.empty())
        return;
    // Clamps at both ends: with 3 frames, index -1 shows frame 0 and index 7 shows frame 2. The
    // empty check has to come first, because size() - 1 would wrap around.
    const size_t index = std::min(static_cast<size_t>(std::max(layer.frameIndex, 0)), layer.frames.size() - 1);
    const std::string& picture = layer.frames[index].Anim;
    // The picture shown already only starts over: loading it again at every
    // update of a one-frame layer would cost a load (and, for a missing
    // picture, a log line) each time.
    if (!picture.empty() && util::EqualsNoCase(layer.sprite.name, picture)) {
        layer.sprite.animTime = 0.0f;
        layer.sprite.loopCount = 0;
        return;
    }
    // No mask: it is built when a hit test first needs it.
    layer.sprite.FreeMask();
    layer.sprite.Create(picture, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

void CutsceneCharacter::Load(const std::string& characterName)
{
    // The former character is dropped before the lookup, so an unknown name leaves the element
    // unloaded instead of showing the old one.
    biped_.reset();
    current = nullptr;
    hasLipSync = false;
    data = GetCharacterData().Find(characterName);
    if (data && data->IsBiped)
        biped_ = std::make_unique<bones::Biped>();
}

void CutsceneCharacter::SetAnimation(const std::string& animName)
{
    if (!data)
        return;
    CharAnim* anim = data->animations.Find(animName);
    if (!anim)
        return;
    // Counted once the name is found, so a listener asking for an unknown animation does not keep
    // OnAnimationFinished from choosing the next one.
    ++animationChanges_;
    current = anim;
    hasLipSync = false;
    if (biped_ && !anim->BipedAnim.empty()) {
        biped_->Clear();
        // The remainder keeps the pick inside the list: a random 17 with 5 entries picks entry 2.
        // The list is not empty here, so the divisor is at least 1.
        const size_t pick = static_cast<size_t>(math::CrtRand()) % anim->BipedAnim.size();
        biped_->SetAnimation(anim->BipedAnim[pick], false);
        biped_->LoadPartImages();
        return;
    }
    // The layers still hold the state of their last run, so each is rewound before its first frame
    // is shown.
    for (const std::unique_ptr<CharLayer>& layer : anim->layers) {
        layer->frameIndex = 0;
        layer->done = false;
        if (layer->lipSync)
            hasLipSync = true;
        ShowFrame(*layer);
    }
}

// Advances each layer at its own pace. A layer that ends early stays done while it wraps or holds
// its last frame, since the flag is cleared in SetAnimation and not here; the animation ends once
// the slowest layer is done.
void CutsceneCharacter::UpdateLayers(float dt)
{
    size = {0.0f, 0.0f};
    size_t doneCount = 0;
    for (const std::unique_ptr<CharLayer>& held : current->layers) {
        CharLayer& layer = *held;
        const int32_t frames = static_cast<int32_t>(layer.frames.size());
        size = Max(size, layer.Offset + layer.sprite.size);
        if (layer.lipSync) {
            int32_t mouth = 0;
            if (talking)
                mouth = std::max(layer.lipSync->Update(dt, CurrentVoiceLevel()), 0);
            else
                layer.lipSync->Reset();
            // Keeps the mouth within the layer's pictures: with 4 frames, a mouth of 6 becomes 3.
            // A layer without frames gets -1, and ShowFrame returns on its empty list.
            mouth = std::min(mouth, frames - 1);
            if (mouth != layer.frameIndex) {
                layer.frameIndex = mouth;
                ShowFrame(layer);
            }
        }
        if (!layer.sprite.Tick(dt * speed)) {
            // A mouth layer's frame is chosen by the voice, so the end of its sprite's cycle marks
            // it done without stepping to another frame.
            if (layer.lipSync) {
                layer.done = true;
            } else {
                ++layer.frameIndex;
                // With 3 frames, stepping past index 2 gives 3, which becomes 0 for a wrapping
                // layer and 2 for one that holds. The max covers an empty layer, where frames - 1
                // is -1.
                if (layer.frameIndex >= frames) {
                    layer.done = true;
                    layer.frameIndex = layer.WrapAnim ? 0 : std::max(frames - 1, 0);
                }
                ShowFrame(layer);
            }
        }
        if (layer.done)
            ++doneCount;
    }
    // Tested after the loop because OnAnimationFinished may replace or clear the current
    // animation, whose layers the loop walks. An animation without layers finishes at its first
    // update, as 0 equals 0.
    if (doneCount == current->layers.size()) {
        frame = 0;
        OnAnimationFinished();
    } else {
        frame = 1;
    }
}

void CutsceneCharacter::Update(float dt)
{
    if (!data)
        return;
    if (PlaysBiped()) {
        if (!biped_->Update(dt)) {
            frame = 0;
            OnAnimationFinished();
        } else {
            frame = 1;
        }
    } else if (current) {
        UpdateLayers(dt);
    }
    // Placed after the playing step, so an animation that has just ended with nothing to follow
    // gives way to an idle one in the same update.
    if (!current && data->HasAnimSet(kIdle))
        SetAnimation(data->PickAnimation(kIdle));
}

void CutsceneCharacter::OnAnimationFinished()
{
    CharAnim* finished = current;
    // The pointer alone is not enough: a listener that restarts the same animation leaves it equal
    // but raises the counter.
    const uint32_t changes = animationChanges_;
    events_[kFinished].Notify(finished);
    // A listener chose the next animation itself (or unloaded the character).
    if (!current || current != finished || animationChanges_ != changes)
        return;
    const std::string next = finished->NextAnim;
    // While talking, a NextAnim still goes first. Without one a new talk animation is picked, or,
    // for a character that talks through mouth layers alone, the same animation starts again.
    if (talking) {
        if (next.empty()) {
            SetAnimation(CanTalk() ? data->PickAnimation(kTalk) : finished->name);
            return;
        }
    } else if (talkFlag) {
        // The talk flag repeats the animation even when it names a NextAnim.
        SetAnimation(finished->name);
        return;
    } else if (next.empty()) {
        current = nullptr;
        return;
    }
    SetAnimation(next);
}

bool CutsceneCharacter::CanTalk() const { return data && data->HasAnimSet(kTalk); }

void CutsceneCharacter::Talk(bool on)
{
    if (!data)
        return;
    // Talking takes the first way that fits: a talk animation, the mouth layers of the current
    // animation, or just the flag that makes a finished animation repeat.
    if (CanTalk()) {
        // Switches on a change of state only, so repeating the same call does not restart the
        // animation.
        if (on && !talking)
            SetAnimation(data->PickAnimation(kTalk));
        else if (!on && talking && data->HasAnimSet(kIdle))
            SetAnimation(data->PickAnimation(kIdle));
        talking = on;
    } else if (current && hasLipSync) {
        talking = on;
    } else {
        SetTalkFlag(on);
    }
}

void CutsceneCharacter::OnClick()
{
    // Taken before the listeners run, so the follow-up is that of the animation clicked, and it
    // replaces whatever a listener has switched to.
    CharAnim* clicked = current;
    events_[kClicked].Notify(clicked);
    if (clicked && !clicked->OnClickAnim.empty())
        SetAnimation(clicked->OnClickAnim);
}

void CutsceneCharacter::Render(const math::Vec2& origin, float viewScale)
{
    if (!data || !current)
        return;
    const uint32_t colour = WhiteWithAlpha(alpha);
    if (PlaysBiped()) {
        // The view scale comes last: position 100, base 10 and origin 50 at scale 2 give 120.
        biped_->position = (position + current->BasePos - origin) * viewScale;
        biped_->scale = viewScale;
        biped_->colour = colour;
        biped_->trackBounds = true;
        biped_->Render({0.0f, 0.0f});
        math::Vec2 min{0.0f, 0.0f}, max{0.0f, 0.0f};
        biped_->GetAnimationBounds(min, max);
        size = max - min;
        return;
    }
    size = {0.0f, 0.0f};
    for (const std::unique_ptr<CharLayer>& held : current->layers) {
        CharLayer& layer = *held;
        ui::UISprite& sprite = layer.sprite;
        if (!layer.visible || !sprite.HasImage())
            continue;
        const math::Vec2 drawn = sprite.GetScaledSize(viewScale * scale);
        sprite.colour = colour;
        sprite.size = drawn;
        sprite.pos = (position + data->Pos + layer.Offset - origin) * viewScale;
        // Grown before the mirrored position is worked out, which needs a width that includes this
        // layer. At scale 1 with no other shift and a width of 100, a layer 30 wide at offset 10
        // covers 10 to 40 plain and 60 to 90 mirrored.
        size = Max(size, drawn + layer.Offset);
        // Mirrored, the texture's horizontal range is drawn exchanged and each
        // layer is turned about the width drawn so far.
        sprite.flipH = mirrored;
        if (mirrored)
            sprite.pos.x = (data->Pos.x + position.x + size.x - (drawn.x + layer.Offset.x + origin.x)) * viewScale;
        sprite.Render();
    }
}

bool CutsceneCharacter::HitTest(const math::Vec2& point)
{
    if (!data || !current)
        return false;
    if (PlaysBiped())
        return biped_->HitTest(point, 0.0f) != nullptr;
    for (const std::unique_ptr<CharLayer>& held : current->layers) {
        ui::UISprite& sprite = held->sprite;
        if (!sprite.Contains(point, false, 0.0f))
            continue;
        if (!sprite.mask)
            sprite.CreateMask();
        // The mask holds the picture unmirrored: the point is mirrored
        // within the sprite's rectangle to match what is drawn.
        math::Vec2 test = point;
        // For a sprite at x 100 that is 40 wide, a point at 110 is tested at 130.
        if (mirrored)
            test.x = sprite.pos.x + (sprite.pos.x + sprite.size.x - point.x);
        if (sprite.HitTest(test, false, 0.0f)) {
            dd::DdMan::Instance().AddBox2D(sprite.pos, sprite.pos + sprite.size, kHitDebugColour);
            return true;
        }
    }
    return false;
}

// Goes by rectangles alone, without masks. The string works both ways: a name in it limits the
// search to that part, an empty one accepts any named layer, and a hit writes the layer's own
// spelling back.
bool CutsceneCharacter::HitTestPart(const math::Vec2& point, std::string* part)
{
    if (!current)
        return false;
    for (const std::unique_ptr<CharLayer>& layer : current->layers) {
        if (layer->ElementID.empty())
            continue;
        if (part && !part->empty() && !util::EqualsNoCase(layer->ElementID, *part))
            continue;
        if (!layer->sprite.HasImage() || !layer->sprite.Contains(point, false, 0.0f))
            continue;
        if (part)
            *part = layer->ElementID;
        return true;
    }
    return false;
}

CharLayer* CutsceneCharacter::FindPart(const std::string& part) const
{
    if (part.empty() || !current)
        return nullptr;
    for (const std::unique_ptr<CharLayer>& layer : current->layers)
        if (!layer->ElementID.empty() && util::EqualsNoCase(layer->ElementID, part))
            return layer.get();
    return nullptr;
}

void CutsceneCharacter::SetPartVisible(const std::string& part, bool visible)
{
    // Reaches the current animation only. SetAnimation does not reset the flag, so a hidden part
    // is still hidden when that animation is started again.
    if (CharLayer* layer = FindPart(part))
        layer->visible = visible;
}

bool CutsceneCharacter::IsPartVisible(const std::string& part) const
{
    const CharLayer* layer = FindPart(part);
    // A part that is not found counts as hidden, whereas the base class answers true.
    return layer && layer->visible;
}

void CutsceneCharacter::ReloadImages()
{
    if (biped_)
        biped_->ReloadPartImages();
    if (!current)
        return;
    for (const std::unique_ptr<CharLayer>& layer : current->layers)
        layer->sprite.ReloadImage();
}

} // namespace cutscene
