#include "engine/vfx/book/vfx_book.h"

#include <algorithm>
#include <cmath>

#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/vfx/book/vfx_book_ui_obj.h"
#include "engine/vfx/render_target_quad.h"

namespace vfx {

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
// How high the pulled corner lifts mid-turn, in screen fractions.
constexpr float kLift = 0.1f;
constexpr float kLiftPi = 3.14f;
// Cull-mode values: clockwise triangles culled, and the renderer's frame
// default, nothing culled (mirrored quads drawn later must still show).
constexpr uint32_t kCullClockwise = 0;
constexpr uint32_t kCullNone = 2;

// A convex outline drawn as a fan around its first point; a fold crosses at
// most two edges of the page, so no part has more than five points.
struct Outline {
    math::Vec2 points[5];
    math::Vec2 page[5]; // the flap's page coordinates
    int count = 0;

    void Add(const math::Vec2& point, const math::Vec2& pageCoord = math::Vec2())
    {
        points[count] = point;
        page[count] = pageCoord;
        ++count;
    }
};

math::Vec2 Normalised(math::Vec2 v) { return v.Normalize(); }

float Length(const math::Vec2& v) { return std::sqrt(v.x * v.x + v.y * v.y); }

} // namespace

VFXBook::VFXBook()
{
    counter.duration = 1.0f;
    counter.remaining = -1.0f;
}

VFXBook::~VFXBook() { FreeImages(); }

void VFXBook::FreeImages()
{
    if (front_)
        Graphics::FreeCacheImage(front_);
    if (back_)
        Graphics::FreeCacheImage(back_);
    front_ = back_ = nullptr;
}

void VFXBook::Update(float dt)
{
    if (!running) {
        hurry = false;
        speed = 1.0f;
        return;
    }
    if (hurry)
        speed = std::min(speed + GetAcceleration() * dt, GetMaxSpeed());
    else if (speed > 1.0f)
        speed = std::max(speed - GetDeceleration() * dt, 1.0f);
    counter.Advance(dt * speed);
    if (counter.remaining < 0.0f)
        running = hurry = false;
}

void VFXBook::Render(const math::Vec2& offset, float zoom)
{
    const math::Vec2 savedPosition = position;
    const math::Vec2 savedSize = size;
    position = (position - offset) * zoom;
    size = size * zoom;
    RenderCurl(direction);
    position = savedPosition;
    size = savedSize;
}

void VFXBook::Start(float duration, bool forward)
{
    counter.duration = counter.remaining = duration;
    running = true;
    direction = forward;
}

void VFXBook::Finish()
{
    if (!hurry)
        hurry = true;
}

void VFXBook::Reset()
{
    hurry = false;
    counter.remaining = -1.0f;
}

void VFXBook::SetRect(const VFXBookObj& object) { Setup(object.GetPosition(), object.GetSize()); }

void VFXBook::Setup(const math::Vec2& rectPosition, const math::Vec2& rectSize)
{
    FreeImages();
    position = rectPosition;
    size = rectSize;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const double w = std::ceil(static_cast<double>(size.x) * screen.width);
    const double h = std::ceil(static_cast<double>(size.y) * screen.height);
    const uint32_t textureWidth = RenderTargetSide(w);
    const uint32_t textureHeight = RenderTargetSide(h);
    extent = math::Vec2(textureWidth ? static_cast<float>(w / textureWidth) : 0.0f,
                        textureHeight ? static_cast<float>(h / textureHeight) : 0.0f);
    front_ = Graphics::AcquireCacheImage(textureWidth, textureHeight, 32, __FILE__, __func__, __LINE__);
    back_ = Graphics::AcquireCacheImage(textureWidth, textureHeight, 32, __FILE__, __func__, __LINE__);
    for (ImageCache* image : {front_, back_})
        if (image)
            image->Clear(clearColour);
}

void VFXBook::CaptureFrontWidget(const std::string& panelName, const std::string& widgetName)
{
    VFXBookUIObj object(panelName, widgetName);
    CaptureFront(object);
}

void VFXBook::CaptureFront(VFXBookObj& object) { Capture(front_, object); }

void VFXBook::CaptureBackWidget(const std::string& panelName, const std::string& widgetName)
{
    VFXBookUIObj object(panelName, widgetName);
    CaptureBack(object);
}

void VFXBook::CaptureBack(VFXBookObj& object) { Capture(back_, object); }

void VFXBook::Capture(ImageCache* target, VFXBookObj& object)
{
    if (!front_ || !back_ || !target->BeginRender())
        return;
    target->Clear(clearColour);
    object.RenderPage(position);
    target->EndRender();
}

float VFXBook::GetProgress(bool reverse) const
{
    const float p = counter.GetProgress();
    return reverse ? 1.0f - p : p;
}

void VFXBook::RenderCurl(bool forward)
{
    Graphics* graphics = Graphics::Get();
    // The fold's page coordinates divide by the rectangle's size.
    if (!front_ || !back_ || !graphics || !(size.x > 0.0f) || !(size.y > 0.0f))
        return;
    const float X = position.x;
    const float Y = position.y;
    const float W = size.x;
    const float H = size.y;
    const float U = extent.x;
    const float V = extent.y;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 C(X + W / 2.0f, Y); // the top of the spine
    const math::Vec2 D(X + W / 2.0f, Y + H);

    // The starting spread's page where the turning page lands stays in
    // sight until the page covers it.
    if (forward)
        DrawImageQuad(*front_, position, math::Vec2(W / 2.0f, H), math::Vec2(0.0f, 0.0f), math::Vec2(U / 2.0f, V));
    else
        DrawImageQuad(*back_, C, math::Vec2(W / 2.0f, H), math::Vec2(U / 2.0f, 0.0f), math::Vec2(U, V));

    // The turning page's outer corners.
    const math::Vec2 A(forward ? X : X + W, Y);
    const math::Vec2 B(A.x, Y + H);

    // The pulled corner, kept within half the width of the spine's top so
    // the page's top edge never stretches.
    const float t = GetProgress(forward);
    math::Vec2 P(X + W * t, Y + kLift * std::sin(kLiftPi * t));
    P.x = std::clamp(P.x, X, X + W);
    P.y = std::clamp(P.y, Y + screen.invHeight, Y + H);
    if (Length(P - C) > W / 2.0f)
        P = C + Normalised(P - C) * (W / 2.0f);

    // The fold is the perpendicular bisector of P and A; n points to the top.
    const math::Vec2 e = A - P;
    const math::Vec2 M = P + e / 2.0f;
    const math::Vec2 n = forward ? -math::UnitPerpendicular(e) : math::UnitPerpendicular(e);

    Outline flat;
    Outline flap;
    flat.Add(C);
    flap.Add(P, math::Vec2(0.0f, 0.0f));
    math::Vec2 crossing;
    if (math::IntersectSegments(C, A, M, M + n * 2.0f, crossing)) {
        flat.Add(crossing);
        flap.Add(crossing, math::Vec2((A.x - crossing.x) / W, 0.0f));
    } else {
        flap.Add(C, math::Vec2((A.x - C.x) / W, 0.0f));
    }
    if (math::IntersectSegments(A, B, M, M - n * 2.0f, crossing)) {
        flat.Add(crossing);
        flat.Add(B);
        flap.Add(crossing, math::Vec2(0.0f, Length(P - crossing) / H));
    }
    if (math::IntersectSegments(D, B, M, M - n * 2.0f, crossing)) {
        flat.Add(crossing);
        flap.Add(crossing, math::Vec2((A.x - crossing.x) / W, 1.0f));
        // The folded bottom corner keeps the bottom edge's length.
        flap.Add(crossing + Normalised(P - A) * Length(crossing - B), math::Vec2(0.0f, 1.0f));
    }
    flat.Add(D);

    const auto vertex = [&](const math::Vec2& point, const math::Vec2& uv) {
        ScreenVertex v;
        v.x = point.x * static_cast<float>(screen.width) - 0.5f + static_cast<float>(Graphics::BorderX);
        v.y = point.y * static_cast<float>(screen.height) - 0.5f + static_cast<float>(Graphics::BorderY);
        v.colour = kWhite;
        v.u = uv.x;
        v.v = uv.y;
        return v;
    };
    // Each part is one triangle list: the fan's triangles (0, i, i + 1).
    const auto drawFan = [&](ImageCache* image, const Outline& outline, auto&& uvOf) {
        if (outline.count < 3)
            return;
        ScreenVertex* vertices = Graphics::GetQuadVertices();
        uint32_t count = 0;
        for (int i = 1; i + 1 < outline.count; ++i)
            for (int k : {0, i, i + 1})
                vertices[count++] = vertex(outline.points[k], uvOf(k));
        image->Bind(0);
        graphics->DrawArray(vertices, count, kPrimTriangleList);
    };

    // Turning forward, the outlines run the other way round.
    if (forward)
        graphics->SetRenderState(kRsCullMode, kCullClockwise);
    // The flat part shows the destination spread at its own place.
    ImageCache* flatImage = forward ? back_ : front_;
    drawFan(flatImage, flat, [&](int k) {
        const math::Vec2& p = flat.points[k];
        return MapToTexture(*flatImage, math::Vec2(std::clamp((p.x - X) / W * U, 0.0f, 1.0f),
                                         std::clamp((p.y - Y) / H * V, 0.0f, 1.0f)));
    });
    // The flap shows the turning page's other side: the front spread's
    // right page turning forward, the back spread's left page turning back.
    ImageCache* flapImage = forward ? front_ : back_;
    drawFan(flapImage, flap, [&](int k) {
        const math::Vec2& page = flap.page[k];
        return MapToTexture(*flapImage, math::Vec2(U * page.x + (forward ? U : 0.0f), V * page.y));
    });
    if (forward)
        graphics->SetRenderState(kRsCullMode, kCullNone);
}

} // namespace vfx
