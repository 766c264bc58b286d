/*
 * Plays one of two intros: a video, or a captured picture that breaks apart. Setup picks the path,
 * and what it leaves behind is the only record of the choice: Tick, Render and IsDone look for
 * video_ first, then for the capture and blur, and with neither the intro counts as done. On the
 * capture path mainTimer_ divides the hold from the fall, and TickPieces moves the pieces and
 * recounts alivePieces_, which IsDone reads. Positions, velocities and offsets are fractions of
 * the screen, with y growing downward.
 */
#include "game/states/wyr_load_transition.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/gameflow/ui_state.h"
#include "engine/math/colour.h"
#include "engine/math/crt_rand.h"
#include "engine/math/easing.h"
#include "engine/math/quad_shatter.h"
#include "engine/math/random.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs.h"
#include "engine/vfx/blur/blur.h"

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;
// The blurred copy is captured at a quarter of the screen's size and
// blurred with a box of five pixels.
constexpr float kBlurScale = 0.25f;
constexpr int32_t kBlurKernel = 5;
// Pieces start this much apart, pushed out from the middle.
constexpr float kSpread = 0.02f;
constexpr float kKickFactor = 0.5f;
constexpr float kUpwardKick = 0.1f;
// In screen heights per second squared: from rest a piece drops a full height in about 0.63 s
// (half of 5 times 0.63 squared).
constexpr float kGravity = 5.0f;
constexpr float kMaxSpin = 90.0f;
constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

const math::Vec2 kMiddle{0.5f, 0.5f};

bool Inside(const math::Vec2& point) { return point.x >= 0.0f && point.x <= 1.0f && point.y >= 0.0f && point.y <= 1.0f; }

} // namespace

// The shape in corners is never changed; the motion is added on each call. At rest only the spread
// shows: with the centre at x 0.75 the position is 0.755, so a corner at 0.70 is drawn at 0.705.
math::Vec2 WyrLoadTransition::Piece::Corner(int i) const
{
    math::Vec2 arm = corners[i] - centre;
    Graphics::RotateVector(arm, angle * kDegreesToRadians);
    return position + arm + offset;
}

WyrLoadTransition::WyrLoadTransition() = default;

WyrLoadTransition::~WyrLoadTransition()
{
    if (video_)
        cutscene::VFXEntryCacheSet::Get().Release(video_);
    video_ = nullptr;
    ReleaseCapture();
}

// Works with nothing held, as each pointer is tested first. AcquireTargets relies on that: it
// calls this before taking new targets and again when only one of the two could be had.
void WyrLoadTransition::ReleaseCapture()
{
    if (capture_)
        Graphics::FreeCacheImage(capture_);
    capture_ = nullptr;
    if (blur_)
        blur_->Release();
    blur_.reset();
    targetsWidth_ = targetsHeight_ = 0;
}

// The pieces are built and the hold started only once the capture exists. After false no piece is
// alive and no video is held, so IsDone answers true straight away.
bool WyrLoadTransition::Setup(gameflow::UIState& loading)
{
    if (SetupVideo())
        return true;
    if (!SetupCapture(loading))
        return false;
    BuildPieces();
    mainTimer_.Start(kHoldTime);
    return true;
}

// A video that exists but cannot be acquired also answers false, and Setup goes on to the capture.
// Prepare made no targets in that case, so SetupCapture takes them itself.
bool WyrLoadTransition::SetupVideo()
{
    // Only a video the content has: a missing one is the usual case, not
    // an error worth a line in the log.
    if (!vfs::VFS::Instance().Exists(cutscene::VFXEntryCache::MakePath(kVideo)))
        return false;
    video_ = cutscene::VFXEntryCacheSet::Get().Acquire("video", kVideo);
    if (!video_)
        return false;
    video_->SetLooping(false);
    video_->Start();
    return true;
}

void WyrLoadTransition::Prepare()
{
    const Graphics* graphics = Graphics::Get();
    if (!graphics || graphics->width == 0 || graphics->height == 0 ||
        vfs::VFS::Instance().Exists(cutscene::VFXEntryCache::MakePath(kVideo)))
        return;
    if (!AcquireTargets(graphics->width, graphics->height))
        return;
    // The first clear of a target the pool has just made touches all of its
    // memory; Setup clears them again without that cost.
    capture_->Clear(kOpaqueBlack);
    blur_->Target()->Clear(kOpaqueBlack);
}

bool WyrLoadTransition::AcquireTargets(uint32_t width, uint32_t height)
{
    ReleaseCapture();
    blur_ = std::make_unique<vfx::VFXBlur>();
    blur_->Init(width, height, 32, kBlurScale, kBlurKernel);
    // The capture's sides are rounded up to powers of two, and uvScale_ keeps the share the screen
    // fills. A 1920 by 1080 screen gets 2048 by 2048 and a scale of about (0.94, 0.53).
    const uint32_t side = std::max(2u, std::bit_ceil(width));
    const uint32_t tall = std::max(2u, std::bit_ceil(height));
    uvScale_ = math::Vec2(static_cast<float>(width) / static_cast<float>(side),
                          static_cast<float>(height) / static_cast<float>(tall));
    capture_ = Graphics::AcquireCacheImage(side, tall, 32, kSource, "WyrLoadTransition::Setup", __LINE__);
    if (!capture_ || !blur_->Target()) {
        ReleaseCapture();
        return false;
    }
    targetsWidth_ = width;
    targetsHeight_ = height;
    return true;
}

bool WyrLoadTransition::SetupCapture(gameflow::UIState& loading)
{
    const Graphics* graphics = Graphics::Get();
    if (!graphics || graphics->width == 0 || graphics->height == 0)
        return false;
    // Targets prepared for another size of the screen are made again.
    const bool prepared = HasCapture() && targetsWidth_ == graphics->width && targetsHeight_ == graphics->height;
    if (!prepared && !AcquireTargets(graphics->width, graphics->height))
        return false;
    // The loading screen is drawn twice, first at the blur's reduced scale and then at full size.
    // A pass that cannot begin is skipped, and the setup still succeeds.
    if (blur_->BeginCapture(kOpaqueBlack)) {
        loading.RenderLayers(math::Vec2(0.0f, 0.0f), kBlurScale, true, true);
        blur_->EndCapture();
    }
    capture_->Clear(kOpaqueBlack);
    if (capture_->BeginRender()) {
        loading.RenderLayers(math::Vec2(0.0f, 0.0f), 1.0f, true, true);
        capture_->EndRender();
    }
    return true;
}

void WyrLoadTransition::BuildPieces()
{
    math::QuadShatter source;
    source.depth = kFractureDepth;
    const math::QuadShatter builder(source);
    std::vector<math::ShatterPiece> cut = std::move(source.pieces);
    pieces_.clear();
    pieces_.reserve(cut.size());
    math::Random& random = math::Random::Instance();
    float delay = kFirstDelay;
    while (!cut.empty()) {
        // Drawing at random and erasing the pick gives each shape one turn, in shuffled order.
        // That order is the order of falling, because the delay grows from piece to piece.
        const size_t pick = static_cast<size_t>(math::CrtRand()) % cut.size();
        const math::ShatterPiece shape = cut[pick];
        cut.erase(cut.begin() + static_cast<std::ptrdiff_t>(pick));
        // The shape is already out of the list here, so skipping it cannot stall the loop, and it
        // adds nothing to the delay.
        if (shape.cornerCount != 4)
            continue;
        Piece piece;
        // In drawing order: top-left, bottom-left, top-right, bottom-right.
        shape.GetStripCorners(piece.corners);
        piece.centre = shape.centre;
        piece.position = shape.centre + (shape.centre - kMiddle) * kSpread;
        // Each delay is the whole wait from the end of the hold, not a gap after the previous
        // piece. With 32 pieces the last one starts at most 0.33 + 31 * 0.025 = 1.105 s after it.
        if (!pieces_.empty())
            delay += random.RangeFloat(0.0f, kDelayStep);
        piece.delay.Start(delay);
        pieces_.push_back(piece);
    }
    // Counted here as well as in TickPieces; otherwise IsDone would see zero and end the intro
    // before the first Tick.
    alivePieces_ = static_cast<int>(pieces_.size());
}

void WyrLoadTransition::Tick(float dt)
{
    // The speed scales the video, hold, blur and fall alike: at eight times, a frame of 0.016 s
    // counts as 0.128 s.
    const float step = dt * speed_;
    if (video_) {
        video_->Advance(step);
        return;
    }
    if (!HasCapture())
        return;
    mainTimer_.Tick(step);
    blur_->Update(step);
    TickPieces(step);
}

void WyrLoadTransition::TickPieces(float dt)
{
    alivePieces_ = 0;
    for (Piece& piece : pieces_) {
        if (!piece.onScreen)
            continue;
        if (mainTimer_.IsExpired()) {
            piece.delay.Advance(dt);
            if (piece.delay.IsExpired()) {
                if (!piece.moving) {
                    piece.moving = true;
                    // Runs once, when the piece's delay ends. A piece centred at (0.9, 0.5) has
                    // its position at x 0.908, so it leaves with a velocity of (0.204, -0.1):
                    // outward and slightly up.
                    piece.velocity = (piece.position - kMiddle) * kKickFactor;
                    piece.velocity.y -= kUpwardKick;
                    piece.spin = math::Random::Instance().RangeFloat(-kMaxSpin, kMaxSpin);
                }
                piece.velocity.y += kGravity * dt;
                piece.offset = piece.offset + piece.velocity * dt;
                piece.angle = std::fmod(piece.angle + piece.spin * dt, 360.0f);
                // fmod keeps the sign, so a backward spin gives a negative angle; -30 becomes 330.
                if (piece.angle < 0.0f)
                    piece.angle += 360.0f;
                // A piece whose corners have all left the screen is gone.
                bool inside = false;
                for (int i = 0; i < 4 && !inside; ++i)
                    inside = Inside(piece.Corner(i));
                // Final: a piece marked off the screen is skipped from the next tick on and no
                // longer drawn or counted.
                piece.onScreen = inside;
            }
        }
        if (piece.onScreen)
            ++alivePieces_;
    }
}

bool WyrLoadTransition::IsDone() const
{
    if (video_)
        return video_->IsAtEnd();
    if (HasCapture())
        return alivePieces_ == 0;
    return true;
}

void WyrLoadTransition::Render()
{
    if (video_) {
        video_->Draw(math::Vec2(0.0f, 0.0f), 1.0f);
        return;
    }
    if (!HasCapture() || !Graphics::Get())
        return;
    if (!mainTimer_.IsExpired())
        RenderHold();
    else
        RenderPieces();
}

void WyrLoadTransition::RenderHold()
{
    Graphics* graphics = Graphics::Get();
    // The sharp picture is drawn first and the blur over it with this opacity. Easing out brings
    // the blur in quickly at first: halfway through the hold it is already at 0.75.
    const float eased = math::Ease(math::EASE_QUAD | math::EASE_OUT, mainTimer_.GetProgress());
    graphics->SetDefaultStates();
    math::Vec2 uv;
    capture_->GetUVScale(uv, uvScale_);
    capture_->Bind(0);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const uint32_t count = Graphics::BuildQuad(math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f),
                                               math::Vec2(0.0f, 0.0f), uv, 0xFFFFFFFFu, vertices);
    graphics->DrawArray(vertices, count, kPrimTriangleList);
    blur_->colour = math::MakeARGB(1.0f, 1.0f, 1.0f, eased);
    blur_->Render(math::Vec2(0.0f, 0.0f), 1.0f);
}

void WyrLoadTransition::RenderPieces()
{
    Graphics* graphics = Graphics::Get();
    ImageCache* blurred = blur_->Target();
    if (!blurred || !blurred->valid)
        return;
    const uint32_t colour = math::MakeARGB(0.85f, 0.75f, 1.0f, 0.9f);
    const uint32_t colours[4] = {colour, colour, colour, colour};
    std::vector<ScreenVertex> vertices;
    vertices.reserve(pieces_.size() * Graphics::kQuadVertexCount);
    for (const Piece& piece : pieces_) {
        if (!piece.onScreen)
            continue;
        math::Vec2 at[4];
        math::Vec2 uvs[4];
        for (int i = 0; i < 4; ++i) {
            at[i] = piece.Corner(i);
            // The texture is read at the corner's original place, not where it is drawn now, so
            // each piece carries its own part of the picture along.
            const math::Vec2 source(piece.corners[i].x * blur_->uvScale.x, piece.corners[i].y * blur_->uvScale.y);
            blurred->GetUVScale(uvs[i], source);
        }
        vertices.resize(vertices.size() + Graphics::kQuadVertexCount);
        // The quad goes into the six or so places just added at the end, so the pointer must be
        // taken after the resize. All pieces then go out in one draw call.
        Graphics::BuildQuadFromCorners(at, uvs, colours, vertices.data() + vertices.size() - Graphics::kQuadVertexCount);
    }
    if (vertices.empty())
        return;
    graphics->SetDefaultStates();
    blurred->Bind(0);
    // The filter setting belongs to the shared graphics object, so it is put back after the draw
    // for whatever is drawn next.
    const bool filtering = graphics->linearFilter;
    graphics->SetLinearFilter(true);
    graphics->DrawArray(vertices.data(), static_cast<uint32_t>(vertices.size()), kPrimTriangleList);
    graphics->SetLinearFilter(filtering);
}
