/*
 * Grows each bolt as a list of short segments, ages it through a delay and its flashes, and draws
 * the segments as quads. AddStrike goes through CreateBolt and Shape to Subdivide, and Update
 * calls Shape again for each further flash. The list owns the bolts, so a pointer handed out by
 * AddStrike or CreateBolt is valid only until Update removes that bolt or the effect is destroyed.
 */
#include "engine/vfx/env/lightning.h"

#include <cmath>

#include "engine/math/colour.h"
#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"

namespace vfx {

namespace {

float Length(const math::Vec2& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y);
}

// Room kept free in the shared vertex array before each band is added.
constexpr uint32_t kBandReserve = 12;

} // namespace

Lightning::Lightning()
{
    picture.Create("effects/lightning.png", math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
}

Lightning::~Lightning()
{
    for (LightningBolt* bolt : bolts_)
        delete bolt;
}

LightningBolt* Lightning::AddStrike(const math::Vec2& from, const math::Vec2& to, LightningCallback callback,
                                    void* user)
{
    LightningBolt* first = CreateBolt(from, to);
    LightningBolt* second = CreateBolt(from, to);
    first->callback = callback;
    first->user = user;
    first->notify = true;
    // A negative delay counts as over, so this bolt shows at once, while the second keeps the half
    // flash set by CreateBolt: 0.05 s for a duration of 0.1.
    first->delay.remaining = -1.0f;
    second->callback = callback;
    second->user = user;
    second->notify = false;
    return second;
}

LightningBolt* Lightning::CreateBolt(const math::Vec2& from, const math::Vec2& to)
{
    auto* bolt = new LightningBolt;
    // Duration and repeat count are fixed for the bolt here. Jitter and branch settings are read
    // again whenever it is shaped, so changing them also affects living bolts from their next
    // flash.
    bolt->delay.Start(0.5f * duration);
    bolt->flash.Start(duration);
    bolt->flashLimit = repeatCount;
    bolt->from = from;
    bolt->to = to;
    Shape(*bolt);
    bolts_.push_back(bolt);
    return bolt;
}

void Lightning::Shape(LightningBolt& bolt)
{
    const float length = Length(bolt.to - bolt.from);
    // Each level doubles the pieces of the main path: a length of 0.3 gives depth 5 and so 32
    // segments.
    const int32_t depth = length < 0.1f ? 3 : length < 0.2f ? 4 : length < 0.4f ? 5 : 6;
    Subdivide(bolt, bolt.from, bolt.to, jitter, depth, 1.0f);
    // Branches queued meanwhile are shaped after the ones before them, and
    // may queue branches of their own.
    for (size_t i = 0; i < bolt.pendingBranches.size(); ++i) {
        // A copy, because Subdivide may append to pendingBranches and move its elements. The loop
        // ends because every queued branch has a smaller depth than the path it left.
        const LightningBranch branch = bolt.pendingBranches[i];
        Subdivide(bolt, branch.start, branch.end, branch.amplitude, branch.depth, branch.alpha);
    }
    bolt.pendingBranches.clear();
}

void Lightning::Subdivide(LightningBolt& bolt, const math::Vec2& a, const math::Vec2& b, float amplitude,
                          int32_t depth, float alpha)
{
    if (depth <= 0) {
        LightningSegment segment;
        segment.start = a;
        segment.end = b;
        segment.normal = math::Vec2(-(b.y - a.y), b.x - a.x);
        segment.normal.Normalize();
        segment.alpha = alpha;
        bolt.segments.push_back(segment);
        return;
    }
    const math::Vec2 d = b - a;
    // Perpendicular to the segment and just as long, which makes the amplitude relative: 0.14 on a
    // length of 0.5 moves the middle by at most 0.07.
    const math::Vec2 q(-d.y, d.x);
    const float childAmplitude = amplitude * jitterReduction;
    const float r = math::Random::Instance().RangeFloat(-amplitude, amplitude);
    const math::Vec2 middle = a + d * 0.5f + q * r;
    // The half from a goes first so that segments are appended in path order; Render joins each
    // one to its neighbours in the list.
    Subdivide(bolt, a, middle, childAmplitude, depth - 1, alpha);
    Subdivide(bolt, middle, b, childAmplitude, depth - 1, alpha);
    // Remainders run from 0 to 99, so 30 branches in 30 of 100 cases, 0 never does and 100 always
    // does.
    if (math::CrtRand() % 100 < branchProbability) {
        float side = branchDeviation;
        if (math::CrtRand() & 1)
            side = -side;
        LightningBranch branch;
        branch.start = middle;
        // Runs on in the direction of the first half and swerves to one side. With a at (0, 0), b
        // at (1, 0), an undisplaced middle and the default settings, the branch ends at (0.775,
        // 0.2) or (0.775, -0.2).
        branch.end = middle + (middle - a) * branchLength + q * side;
        branch.amplitude = childAmplitude;
        // Multiplies from level to level: at 0.3, a branch of a branch has alpha 0.09.
        branch.alpha = branchAlpha * alpha;
        branch.depth = depth - 1;
        bolt.pendingBranches.push_back(branch);
    }
}

void Lightning::Update(float dt)
{
    // Reports go out before any bolt is aged or deleted. The loop below restarts or removes a
    // finished bolt in the same call, so each flash is counted once. Walking down by index also
    // tolerates a callback that adds bolts: they land behind the position and are not visited in
    // this pass.
    for (size_t i = bolts_.size(); i-- > 0;) {
        LightningBolt* bolt = bolts_[i];
        if (bolt->delay.remaining < 0.0f && bolt->flash.remaining < 0.0f) {
            ++bolt->flashNumber;
            if (bolt->notify && bolt->callback)
                bolt->callback(&bolt->from, &bolt->to, bolt->flashNumber, bolt->user);
        }
    }
    for (size_t i = bolts_.size(); i-- > 0;) {
        LightningBolt* bolt = bolts_[i];
        if (bolt->delay.remaining >= 0.0f) {
            bolt->delay.Advance(dt);
        } else if (bolt->flash.remaining >= 0.0f) {
            bolt->flash.Advance(dt);
        } else if (bolt->flashNumber < bolt->flashLimit) {
            // With a limit of 3, the bolt gets a new shape after flashes 1 and 2 and is removed
            // after flash 3. A limit of 0 still shows one flash, as the count is compared only
            // after it ends.
            bolt->segments.clear();
            bolt->flash.Restart();
            Shape(*bolt);
        } else {
            delete bolt;
            // Going from the back, the erase shifts only bolts already handled.
            bolts_.erase(bolts_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void Lightning::Render(const math::Vec2& view, float scale)
{
    Graphics* graphics = Graphics::Get();
    if (bolts_.empty() || !graphics)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float w = static_cast<float>(screen.width);
    const float h = static_cast<float>(screen.height);
    math::Random& random = math::Random::Instance();
    // Drawn once per call and added to both ends of every segment, so the bolts shake as a whole
    // and their joints stay closed.
    math::Vec2 shake;
    shake.x = random.RangeFloat(2.0f * scale / w, 2.0f * scale / h);
    shake.y = random.RangeFloat(2.0f * scale / w, 2.0f * scale / h);

    picture.BindTexture();
    const math::Vec2 uvs[4] = {math::Vec2(picture.uvMin.x, picture.uvMin.y),
                               math::Vec2(picture.uvMax.x, picture.uvMin.y),
                               math::Vec2(picture.uvMin.x, picture.uvMax.y),
                               math::Vec2(picture.uvMax.x, picture.uvMax.y)};
    const float halfWidth = rayWidth / w;
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    uint32_t pending = 0;
    for (const LightningBolt* bolt : bolts_) {
        if (bolt->delay.remaining >= 0.0f)
            continue;
        const float fade = 1.0f - bolt->flash.GetProgress();
        const std::vector<LightningSegment>& segments = bolt->segments;
        for (size_t k = 0; k < segments.size(); ++k) {
            const LightningSegment& segment = segments[k];
            const math::Vec2 s = (segment.start + shake - view) * scale;
            const math::Vec2 e = (segment.end + shake - view) * scale;
            math::Vec2 atStart = segment.normal * halfWidth;
            // Consecutive segments of a path compute the same average at their common point, so
            // their bands meet in one edge without a gap at the bend.
            if (k > 0)
                atStart = (segment.normal + segments[k - 1].normal) * (0.5f * halfWidth);
            math::Vec2 atEnd = segment.normal * halfWidth;
            if (k + 1 < segments.size())
                atEnd = (segment.normal + segments[k + 1].normal) * (0.5f * halfWidth);
            const uint32_t argb = math::MakeARGB(colour.x, colour.y, colour.z, segment.alpha * fade * colour.w);
            const uint32_t colours[4] = {argb, argb, argb, argb};
            // Flushes before the shared array could overflow, then fills it again from the start.
            // BuildQuadFromCorners returns how far pending moves on.
            if (pending > 0 && pending + kBandReserve >= Graphics::kQuadVertexCapacity) {
                graphics->DrawArray(vertices, pending, kPrimTriangleList);
                pending = 0;
            }
            const math::Vec2 corners[4] = {s - atStart, s + atStart, e - atEnd, e + atEnd};
            pending += Graphics::BuildQuadFromCorners(corners, uvs, colours, vertices + pending);
        }
    }
    if (pending > 0)
        graphics->DrawArray(vertices, pending, kPrimTriangleList);
}

} // namespace vfx
