/*
 * Manages a character's parts, their images and its playback time. SetAnimation finds the
 * animation and BuildParts fits its parts to the slots by name hash; LoadPartImages then brings
 * images and draw orders and sorts. Update moves the time, counted in frames, and derives the
 * frame index from it. The parts point into the animation's own part list, so that list must stay
 * in place while they use it.
 */
#include "engine/bones/biped.h"

#include <algorithm>

#include "engine/bones/biped_animation_set.h"
#include "engine/bones/pak_fields.h"
#include "engine/num/hash_string.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs_path.h"

namespace bones {

bool BipedPart::LoadImage(const std::string& file)
{
    sprite.Create(file, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    return HasImage();
}

bool BipedPart::HasImage() const { return sprite.HasImage(); }

Biped::Biped() = default;

Biped::~Biped() { Clear(); }

void Biped::Clear()
{
    // The time and the owners' settings stay; SetAnimation sets the time back to zero.
    parts.clear();
    animation = nullptr;
    animationName.clear();
    needsSort = true;
}

bool Biped::SetAnimation(const std::string& name, bool force)
{
    // A name that was not found is remembered as well, so asking for it again without force
    // returns false with no new lookup.
    if (!force && util::EqualsNoCase(name, animationName))
        return false;
    // The lookup uses the base name but the full name is kept, so another path to the same base
    // name counts as a change and restarts the animation.
    animation = BipedAnimationSet::Get().Find(vfs::GetBaseName(name));
    animationName = name;
    time = 0.0f;
    frameIndex = 0;
    if (animation)
        BuildParts();
    return animation != nullptr;
}

void Biped::BuildParts()
{
    if (!animation) {
        parts.clear();
        return;
    }
    // Unlinked first, so a part the new animation lacks ends with null here while its slot and
    // sprite remain.
    for (const std::unique_ptr<BipedPart>& part : parts)
        if (part)
            part->animationPart = nullptr;
    // The masks belong to the old parts' poses.
    pixelHitTest = false;
    // Grows only: going from 12 parts to an animation with 8 keeps 12 slots.
    if (parts.size() < animation->parts.size())
        parts.resize(animation->parts.size());
    for (const BipedAnimationPart& source : animation->parts) {
        // A part with the same hash is used again with its sprite, suffix, visibility and extra
        // rotation.
        auto same = std::find_if(parts.begin(), parts.end(), [&source](const std::unique_ptr<BipedPart>& part) {
            return part && part->nameHash == source.nameHash;
        });
        if (same == parts.end()) {
            same = std::find(parts.begin(), parts.end(), nullptr);
            if (same == parts.end())
                continue;
            *same = std::make_unique<BipedPart>();
        }
        BipedPart& part = **same;
        if (!source.name.empty())
            part.name = source.name;
        part.nameHash = source.nameHash;
        part.animationPart = &source;
        needsSort = true;
    }
}

std::string Biped::ImageFile(const BipedPart& part, const std::string& image) const
{
    // Prefix "a/", image "head" and suffix "_x" give "a/head_x"; a part suffix "_y" gives
    // "a/head_y".
    return imagePrefix + image + (part.imageSuffix.empty() ? imageSuffix : part.imageSuffix);
}

bool Biped::LoadPartImages()
{
    // Parts outside the current animation are released too, so none keeps an image from an earlier
    // one.
    for (const std::unique_ptr<BipedPart>& part : parts)
        if (part)
            part->sprite.Release();
    int32_t loaded = 0;
    int32_t slots = 0;
    for (const std::unique_ptr<BipedPart>& part : parts) {
        if (!part)
            continue;
        ++slots;
        if (!part->animationPart)
            continue;
        if (!part->animationPart->image.empty() && part->LoadImage(ImageFile(*part, part->animationPart->image)))
            ++loaded;
        part->sortL = part->animationPart->sortL;
        part->sortR = part->animationPart->sortR;
    }
    time = 0.0f;
    if (needsSort)
        SortParts();
    // Slots without an animation part count as well: 3 images in 10 slots pass, 2 in 5 do not, 2
    // in 2 do, and so does a character with no slots.
    return loaded > 2 || loaded == slots;
}

void Biped::SetPartImage(const std::string& partName, const std::string& image)
{
    if (BipedPart* part = FindPart(partName))
        part->LoadImage(ImageFile(*part, image));
}

void Biped::SetPartImageSuffix(const std::string& partName, const std::string& suffix)
{
    // Takes effect at the next load that builds a file name, not on the image now shown.
    if (BipedPart* part = FindPart(partName))
        part->imageSuffix = suffix;
}

int32_t Biped::ReleasePartImage(const std::string& partName)
{
    BipedPart* part = FindPart(partName);
    if (!part)
        return -1;
    part->sprite.Release();
    return 0;
}

void Biped::ReloadPartImages()
{
    // The name is copied because the load rebuilds the very sprite that holds it.
    for (const std::unique_ptr<BipedPart>& part : parts)
        if (part && !part->sprite.name.empty())
            part->LoadImage(std::string(part->sprite.name));
}

void Biped::GetImageNames(std::vector<std::string>& out) const
{
    for (const std::unique_ptr<BipedPart>& part : parts)
        if (part && part->HasImage())
            out.push_back(part->sprite.name);
}

BipedPart* Biped::FindPart(const std::string& name) const
{
    const uint32_t hash = num::HashString(name, true);
    for (const std::unique_ptr<BipedPart>& part : parts)
        if (part && part->nameHash == hash)
            return part.get();
    return nullptr;
}

void Biped::SortParts()
{
    if (parts.empty())
        return;
    if (needsSort)
        parts.erase(std::remove(parts.begin(), parts.end(), nullptr), parts.end());
    // The draw orders are whole numbers (copies of 16-bit fields).
    const bool mirrored = flipped;
    // Stable, so parts with equal draw orders keep their relative order from one sort to the next.
    std::stable_sort(parts.begin(), parts.end(),
                     [mirrored](const std::unique_ptr<BipedPart>& a, const std::unique_ptr<BipedPart>& b) {
                         // Empty slots go last, and two empty ones compare as equal, which keeps
                         // the ordering valid for the sort.
                         if (!a || !b)
                             return a && !b;
                         return mirrored ? a->sortR < b->sortR : a->sortL < b->sortL;
                     });
    needsSort = false;
}

bool Biped::Update(float dt)
{
    // Without frames there is nothing to advance through.
    if (!animation || animation->frameCount <= 0)
        return true;
    const int32_t n = animation->frameCount;
    // With 30 frames, time 29.5 and a step of 3 frames, the time becomes 32.5: the loop goes from
    // 0 to 1, the frame from 29 to 2, the callback runs and the result is false.
    const int32_t oldLoop = TruncToInt(time / static_cast<float>(n));
    const int32_t oldFrame = TruncToInt(time) % n;
    time += fps * dt;
    frameIndex = TruncToInt(time) % n;
    const int32_t newLoop = TruncToInt(time / static_cast<float>(n));
    for (const std::unique_ptr<BipedPart>& part : parts)
        if (part)
            part->sprite.Tick(dt);
    // Runs after time and frame index are up to date, and once even if the step covers several
    // loops. The result below reads frameIndex afterwards, so a callback that resets the time
    // affects it.
    if (newLoop != oldLoop && loopCallback)
        loopCallback(this, animation, loopUserData);
    return oldFrame <= frameIndex;
}

void Biped::ResetTime()
{
    time = 0.0f;
    frameIndex = 0;
}

float Biped::GetDuration() const { return animation ? animation->duration : 1.0f; }

int32_t Biped::GetFrameCount() const { return animation ? animation->frameCount : 0; }

void Biped::SetFlipped(bool flag)
{
    if (flag == flipped)
        return;
    flipped = flag;
    // The mirrored side has its own draw orders, so the parts need sorting again.
    SortParts();
}

} // namespace bones
