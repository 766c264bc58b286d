/*
 * Samples keyframes at times between frames and writes animations as binary records. Both
 * interpolators use Bracket for the two neighbouring keyframes and the blended pivot, and differ
 * in how they blend the rotation. Write takes keyframes at whole frames through Sample and blends
 * nothing.
 */
#include "engine/bones/biped_animation.h"

#include <cmath>
#include <limits>

#include "engine/bones/pak_fields.h"
#include "engine/math/angles.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/abstract_file.h"

namespace bones {

namespace {

// A keyframe's pivot in part space.
math::Vec2 PartSpace(const BipedKeyframe& key)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // On a screen of 800 by 600 the pivot (80, 60) becomes (0.075, 0.1): x is a share of the
    // width, then multiplied by 600 / 800.
    return {key.x * screen.invWidth * screen.heightOverWidth, key.y * screen.invHeight};
}

bool WriteKeyframe(util::AbstractFile& out, const BipedKeyframe& key)
{
    // Three floats and the flag byte make 13 bytes; these three fill up kKeyframeSize.
    const uint8_t padding[3] = {0, 0, 0};
    return PutF32(out, key.rotation) && PutF32(out, key.x) && PutF32(out, key.y) && PutU8(out, key.flags) &&
           out.Write(padding, sizeof padding);
}

// The keyframes around a time in frames, how far it lies between them, and
// the pivot blended between theirs.
struct Between {
    const BipedKeyframe* a = nullptr;
    const BipedKeyframe* b = nullptr;
    float f = 0.0f;
    math::Vec2 pivot;
};

bool Bracket(const BipedAnimationPart& part, float time, bool loop, Between& out)
{
    const int32_t i = TruncToInt(time);
    out.a = part.Sample(i, loop);
    // Time 29.5 in 30 keyframes blends 29 with 0 when looping, and 29 with itself otherwise, which
    // holds the pose. The limit test keeps i + 1 from overflowing.
    out.b = part.Sample(i < std::numeric_limits<int32_t>::max() ? i + 1 : i, loop);
    if (!out.a || !out.b)
        return false;
    out.f = time - static_cast<float>(i);
    const math::Vec2 p0 = PartSpace(*out.a);
    out.pivot = p0 + (PartSpace(*out.b) - p0) * out.f;
    return true;
}

} // namespace

std::string CopyName64(const std::string& text) { return text.substr(0, kNameFieldSize - 1); }

const BipedKeyframe* BipedAnimationPart::Sample(int32_t index, bool loop) const
{
    const int32_t count = keyframeCount();
    // Also keeps the remainder below from dividing by zero.
    if (count == 0)
        return nullptr;
    if (index < 0)
        index = 0;
    // Index 32 in 30 keyframes gives 2 with loop and 29 without.
    if (index >= count)
        index = loop ? index % count : count - 1;
    return &keyframes[static_cast<size_t>(index)];
}

bool BipedAnimationPart::InterpolateDirection(float time, bool loop, math::Vec2& pivot, math::Vec2& direction) const
{
    Between at;
    if (!Bracket(*this, time, loop, at))
        return false;
    pivot = at.pivot;
    const math::Vec2 d0 = math::AngleToDirection(at.a->rotation);
    // A blend of two unit vectors is shorter than one: halfway between 0 and 90 degrees its length
    // is about 0.71, hence the Normalize.
    direction = d0 + (math::AngleToDirection(at.b->rotation) - d0) * at.f;
    direction.Normalize();
    return true;
}

bool BipedAnimationPart::InterpolateAngle(float time, math::Vec2& pivot, float& angle) const
{
    Between at;
    if (!Bracket(*this, time, true, at))
        return false;
    pivot = at.pivot;
    angle = at.a->rotation + (at.b->rotation - at.a->rotation) * at.f;
    return true;
}

bool BipedAnimation::Write(const BipedAnimation& animation, util::AbstractFile& out)
{
    // Ten fields of four bytes, which is kRecordHeaderSize. Duration and bounds are stored in
    // thousandths, so 1.5 seconds becomes 1500. The first failed write stops the chain.
    bool ok = PutU32(out, kRecordMagic) && PutU32(out, kRecordVersion1) && PutU32(out, kRecordVersion2) &&
              PutI32(out, TruncToInt(animation.duration * 1000.0)) &&
              PutI32(out, TruncToInt(animation.boundsMin.x * 1000.0)) &&
              PutI32(out, TruncToInt(animation.boundsMin.y * 1000.0)) &&
              PutI32(out, TruncToInt(animation.boundsMax.x * 1000.0)) &&
              PutI32(out, TruncToInt(animation.boundsMax.y * 1000.0)) && PutI32(out, animation.frameCount) &&
              PutI32(out, animation.partCount());
    // Its flags are 0, so kVisible is not set.
    const BipedKeyframe hidden;
    for (const BipedAnimationPart& part : animation.parts) {
        // 64 + 4 + 64 + 2 + 2 bytes make kPartRecordSize; the field order is part of the format.
        ok = ok && PutText(out, part.name, kNameFieldSize) && PutI32(out, TruncToInt(part.height * 1000.0)) &&
             PutText(out, part.image, kNameFieldSize) && PutI16(out, part.sortL) && PutI16(out, part.sortR);
        for (int32_t frame = 0; ok && frame < animation.frameCount; ++frame) {
            const BipedKeyframe* key = part.Sample(frame, true);
            ok = WriteKeyframe(out, key ? *key : hidden);
        }
    }
    return ok;
}

} // namespace bones
