/*
 * Turns pointer input into strokes and strokes into a textured line. Tick is the driver: it begins
 * a stroke, feeds it through DrawTo and ends it, and IsDrawingComplete then decides finished,
 * which IsRoundComplete later turns into the win and the end effect. All strokes share one flat
 * points list, told apart by each point's stroke number, and currentPoint >= 0 alone means that a
 * stroke is in progress. Positions are kept as screen fractions from 0 to 1 and become pixels when
 * the vertices are built.
 */
#include "hom/minigames/kinds/drawing/hom_minigame_drawbase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/input/mouse.h"
#include "engine/math/crt_rand.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/graphics.h"
#include "engine/render/graphics_types.h"
#include "engine/render/screen_vertex.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/tables/minigames/minigame_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_drawbase";
constexpr const char* kDefaultLineTexture = "ui_img/cursor.png";

// A zero-length vector gives (0, 0) instead of a division by zero. BuildLineVertices relies on
// this where two points coincide or neighbouring normals cancel out.
math::Vec2 Normalised(const math::Vec2& v)
{
    const float length = std::sqrt(v.x * v.x + v.y * v.y);
    return length > 0.0f ? math::Vec2(v.x / length, v.y / length) : math::Vec2(0.0f, 0.0f);
}

// The unit normal of the segment a..b: (a.y - b.y, b.x - a.x).
math::Vec2 SegmentNormal(const math::Vec2& a, const math::Vec2& b) { return Normalised({a.y - b.y, b.x - a.x}); }

float DistanceSquared(const math::Vec2& a, const math::Vec2& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

} // namespace

float HOMMinigameDrawBase::PixelX() { return 1.0f / static_cast<float>(math::GetScreenMetrics().width); }
float HOMMinigameDrawBase::PixelY() { return 1.0f / static_cast<float>(math::GetScreenMetrics().height); }

HOMMinigameDrawBase::HOMMinigameDrawBase(HOMRoom* room) : HOMMinigameBase(room)
{
    familyCode = kFamily;
    // GetPointInterval is virtual and would not reach a kind's override from this constructor, so
    // Open starts the counter again with the kind's value when that is positive.
    pointInterval.Start(1.0f);
    continuousCounter.Start(2.0f);
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    popups.showRequested.Subscribe(this, &PopupNotified, nullptr);
    popups.hideRequested.Subscribe(this, &PopupNotified, nullptr);
}

HOMMinigameDrawBase::~HOMMinigameDrawBase()
{
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    popups.showRequested.Unsubscribe(this);
    popups.hideRequested.Unsubscribe(this);
    StopSound();
    ReleaseLock();
    DeleteOwned(trackedItems);
    for (part2d::Part2DSystem* system : {drawFX, correctFX, wrongFX, hintFX})
        if (system)
            part2d::Part2DCache::Get().Release(system);
}

void HOMMinigameDrawBase::PopupNotified(gameflow::UIPopup* /*popup*/, void* self, void* /*user*/)
{
    static_cast<HOMMinigameDrawBase*>(self)->OnPopupEvent();
}

void HOMMinigameDrawBase::ReleaseLock()
{
    // lockHeld pairs each push with one pop, which is why Open, Close, Reset, EndStroke and the
    // destructor can call this without checking first.
    if (!lockHeld)
        return;
    HOMInteractionManager::Get().PopLock(0);
    lockHeld = false;
}

void HOMMinigameDrawBase::StopSound()
{
    const std::string name = GetDrawSoundName();
    if (soundPlaying && !name.empty())
        HOMAudioManager::Get().StopLoop(name, this);
    soundPlaying = false;
}

// --- Set-up ---------------------------------------------------------------------------------------

bool HOMMinigameDrawBase::SetData(const MinigameInfo* row)
{
    const bool unbounded = HOMMinigameBase::SetData(row);
    if (!data)
        return unbounded;
    SetUpFromRow(true);
    LoadLineTexture();
    // Refused: the room is left as it is.
    if (initFailed)
        return unbounded;
    // A successful restore clears freshStart, which stops Open from wiping the points. Otherwise
    // the kind builds its own starting state in Setup.
    if (RestoreState(data))
        freshStart = false;
    else
        Setup();
    return unbounded;
}

void HOMMinigameDrawBase::ReadSettings()
{
    continuousCheck = GetCustomFlag("ContinuousCheck");
    // A negative value means no constraint. Others are passed to the layout less one, so a setting
    // of 3 asks for volume type 2.
    constrainVolumeType = GetCustomInt("ConstrainVolumeType", -1);
    applyOffset = GetCustomFlag("ApplyOffset");
    if (GetCustomFlag("DrawFX")) {
        const std::string stem = "effects/" + GetName();
        part2d::Part2DCache& cache = part2d::Part2DCache::Get();
        drawFX = cache.Acquire(stem + "_draw.p2d");
        correctFX = cache.Acquire(stem + "_draw_correct.p2d");
        wrongFX = cache.Acquire(stem + "_draw_wrong.p2d");
        hintFX = cache.Acquire(stem + "_draw_hint.p2d");
    }
}

void HOMMinigameDrawBase::LoadLineTexture()
{
    std::string name = data ? data->CustomData : std::string();
    if (name.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning! No line texture in custom data for minigame " << GetName()
                                         << "; defaulting to cursor.png";
        name = kDefaultLineTexture;
    }
    lineTextureName = name;
    lineTexture.Create(name, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

void HOMMinigameDrawBase::AddTrackedItem(HOMItem* item, const ItemListEntry* entry, void* extra)
{
    // The record belongs to trackedItems and is freed with it in the destructor. It holds bare
    // pointers, so the item, entry and extra are not freed along with it.
    trackedItems.push_back(new DrawTrackedItem{item, entry, extra});
    if (itemAnim)
        itemAnim->OnStart(item, false, 0);
}

// --- Effects --------------------------------------------------------------------------------------

void HOMMinigameDrawBase::EmitCorrectFX()
{
    // With fewer than two points there is no line to decorate, and the check also keeps the modulo
    // below from dividing by zero. The burst is as large as the effect's particle maximum, each
    // particle at a random point, so points may repeat.
    if (points.size() < 2 || !correctFX)
        return;
    const int32_t n = correctFX->GetMaxParticles(true);
    for (int32_t i = 0; i < n; ++i)
        correctFX->EmitAt(points[static_cast<size_t>(math::CrtRand()) % points.size()].Pos());
}

void HOMMinigameDrawBase::EmitWrongFX()
{
    if (points.size() < 2 || !wrongFX)
        return;
    const int32_t n = wrongFX->GetMaxParticles(true);
    for (int32_t i = 0; i < n; ++i)
        wrongFX->EmitAt(points[static_cast<size_t>(math::CrtRand()) % points.size()].Pos());
}

void HOMMinigameDrawBase::OnItemCorrectDefault(HOMItem* item, bool playSound)
{
    EmitCorrectFX();
    HOMMinigameBase::OnItemCorrect(item, 0, playSound);
}

int32_t HOMMinigameDrawBase::OnItemWrong(HOMItem* item)
{
    EmitWrongFX();
    return HOMMinigameBase::OnItemWrong(item);
}

void HOMMinigameDrawBase::UpdateDrawSound(bool drawing)
{
    const std::string name = GetDrawSoundName();
    if (name.empty())
        return;
    // The loop is started and stopped on a change only, so Tick can call this every time.
    if (drawing && !soundPlaying) {
        HOMAudioManager::Get().StartLoop(name, this);
        soundPlaying = true;
    } else if (!drawing && soundPlaying) {
        HOMAudioManager::Get().StopLoop(name, this);
        soundPlaying = false;
    }
}

// --- Strokes --------------------------------------------------------------------------------------

math::Vec2 HOMMinigameDrawBase::GetDrawPos()
{
    math::Vec2 p = input::Mouse::Instance().GetCursorPos(0);
    if (applyOffset)
        p = p + HOMDragItem::Get().GetDragOffset();
    return p;
}

bool HOMMinigameDrawBase::IsInDrawArea(const math::Vec2& point)
{
    if (constrainVolumeType >= 0 && layout && !layout->IsInVolume(point, constrainVolumeType - 1))
        return false;
    return !ui::UIManager::Get().IsOverUI(point);
}

bool HOMMinigameDrawBase::CanBeginStroke()
{
    // Tests the held button, not a fresh press, so a pointer that enters the area with the button
    // already down can begin a stroke too.
    return !IsDrawing() && !IsBusy() && !IsEndEffectActive(false) && IsInDrawArea(GetDrawPos()) &&
           input::Mouse::Instance().pointers[0].buttons[0].down;
}

bool HOMMinigameDrawBase::IsStrokeReleased()
{
    // Becoming busy or entering the end effect counts as a release, so Tick ends the stroke even
    // while the button is still down.
    if (IsBusy() || IsEndEffectActive(false))
        return true;
    return !input::Mouse::Instance().pointers[0].buttons[0].down;
}

void HOMMinigameDrawBase::BeginStroke(const math::Vec2& point)
{
    if (!CanDrawAt(point))
        return;
    // Stroke numbers start at 0, because RemoveStroke leaves here the highest number still in use,
    // or -1 when no stroke is left.
    ++currentStroke;
    points.push_back({point.x, point.y, currentStroke, 0});
    currentPoint = static_cast<int32_t>(points.size()) - 1;
    if (GetPointInterval() > 0.0f)
        pointInterval.Restart();
    OnPointAdded(points.back());
    if (!lockHeld) {
        HOMInteractionManager::Get().PushLock(0);
        lockHeld = true;
    }
    if (continuousCheck)
        continuousCounter.Restart();
}

void HOMMinigameDrawBase::DrawTo(const math::Vec2& point, float dt)
{
    math::Vec2 at = point;
    const bool intervalDone = GetPointInterval() <= 0.0f || pointInterval.remaining < 0.0f;
    if (intervalDone && IsDrawing() && currentPoint < static_cast<int32_t>(points.size()) && CanDrawAt(point)) {
        math::Vec2 q = point;
        ClampDrawPos(q);
        // Spacing is given in pixels of screen width: 12 at a width of 1200 is 0.01. The pointer
        // must be farther than that from the last point, or no point is added.
        const float spacing = GetPointSpacing() * PixelX();
        if (DistanceSquared(q, points[static_cast<size_t>(currentPoint)].Pos()) > spacing * spacing) {
            // Trimming erases from the front and may call RemoveStroke, which sets currentPoint to
            // -1 and so would end the stroke. The index is therefore taken anew from the size
            // after the push.
            TrimPoints(currentStroke);
            points.push_back({q.x, q.y, currentStroke, 0});
            currentPoint = static_cast<int32_t>(points.size()) - 1;
            if (GetPointInterval() > 0.0f)
                pointInterval.Restart();
            OnPointAdded(points.back());
        }
        at = q;
    } else if (!EmitsIdleFX()) {
        return;
    }
    effectPos = at;
    if (drawFX)
        drawFX->Generate(dt, at, {0.0f, 0.0f}, true);
}

void HOMMinigameDrawBase::TrimPoints(int32_t stroke)
{
    const int32_t limit = GetMaxPoints();
    if (limit <= 0 || stroke < 0)
        return;
    // The oldest points go first. An older stroke is dropped whole, so no stump of it remains,
    // while the stroke being drawn loses just its first point each time round.
    while (static_cast<int32_t>(points.size()) > limit) {
        if (points.front().stroke == stroke)
            points.erase(points.begin());
        else
            RemoveStroke(points.front().stroke);
    }
}

void HOMMinigameDrawBase::EndStroke(const math::Vec2& point)
{
    DrawTo(point, 0.0f);
    if (!points.empty()) {
        const int32_t last = points.back().stroke;
        const size_t count = points.size();
        // A stroke of one point has no segment to draw. With stroke numbers 0, 0, 1 the last point
        // stands alone, so stroke 1 is removed. KeepsLoneStroke spares a single point only when it
        // is the whole list.
        if ((!KeepsLoneStroke() && count == 1) || (count >= 2 && points[count - 2].stroke != last))
            RemoveStroke(last);
    }
    currentPoint = -1;
    ReleaseLock();
}

void HOMMinigameDrawBase::RemoveStroke(int32_t stroke)
{
    if (!points.empty()) {
        currentStroke = -1;
        // Walking backwards keeps the indices still to be visited valid while erasing. The highest
        // surviving number becomes currentStroke, so the next stroke gets a free one: with 0, 1
        // and 2 present, removing 2 leaves 1, and the next stroke is 2 again.
        for (size_t i = points.size(); i-- > 0;) {
            if (stroke < 0 || points[i].stroke == stroke)
                points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            else if (points[i].stroke > currentStroke)
                currentStroke = points[i].stroke;
        }
    }
    currentPoint = -1;
}

void HOMMinigameDrawBase::ClampDrawPos(math::Vec2& point)
{
    // The margin keeps the full line width inside the bounds: on a screen 1000 pixels wide, a half
    // width of 4 limits x to 0.004 to 0.996 unless GetBounds changes the limits. The volume is
    // applied last and may move the point again.
    const float hx = GetLineHalfWidth() * PixelX();
    const float hy = GetLineHalfWidth() * PixelY();
    math::Vec2 min(0.0f, 0.0f);
    math::Vec2 max(1.0f, 1.0f);
    GetBounds(min, max);
    point.x = std::min(std::max(point.x, min.x + hx), max.x - hx);
    point.y = std::min(std::max(point.y, min.y + hy), max.y - hy);
    if (layout && constrainVolumeType >= 0)
        layout->KeepPointInVolume(point, constrainVolumeType - 1, false, nullptr);
}

void HOMMinigameDrawBase::TestDrawing()
{
    finished = IsDrawingComplete();
    if (finished)
        OnDrawingComplete();
    // finished is read again because OnDrawingComplete is the kind's hook and may clear it, which
    // withholds the correct report.
    if (finished)
        OnItemCorrectDefault(nullptr, true);
}

void HOMMinigameDrawBase::OnPopupEvent()
{
    if (!IsDrawing())
        return;
    // Ends the stroke as a release would, then makes the check that Tick would have made, since
    // Tick no longer sees a stroke in progress.
    EndStroke(GetDrawPos());
    TestDrawing();
}

// --- Life cycle -----------------------------------------------------------------------------------

void HOMMinigameDrawBase::Tick(float dt)
{
    if (IsDrawing()) {
        if (continuousCheck)
            continuousCounter.Advance(dt);
        const math::Vec2 p = GetDrawPos();
        const bool released = IsStrokeReleased();
        if (released || (continuousCheck && continuousCounter.remaining < 0.0f)) {
            // Only a release ends the stroke before the check. When just the continuous counter
            // has run out, the stroke goes on unless the drawing turns out to be complete.
            if (released)
                EndStroke(p);
            finished = IsDrawingComplete();
            if (finished) {
                OnDrawingComplete();
                if (continuousCheck && continuousCounter.remaining < 0.0f)
                    EndStroke(p);
            }
            if (finished)
                OnItemCorrectDefault(nullptr, true);
            continuousCounter.Restart();
        } else {
            if (GetPointInterval() > 0.0f)
                pointInterval.Advance(dt);
            DrawTo(p, dt);
        }
    } else if (CanBeginStroke()) {
        const math::Vec2 p = GetDrawPos();
        if (HitTest(p))
            BeginStroke(p);
    }
    for (part2d::Part2DSystem* system : {drawFX, correctFX, wrongFX, hintFX})
        if (system)
            system->Update(dt);
    UpdateDrawSound(IsDrawing());
    HOMMinigameBase::Tick(dt);
}

bool HOMMinigameDrawBase::IsRoundComplete()
{
    if (IsEndEffectActive(false))
        return IsEndEffectDone();
    if (IsDrawing())
        return false;
    if (!done) {
        // The places in this class that set finished do not call Solve. It waits for this poll,
        // past the IsDrawing test, and so happens between strokes.
        if (!(finished && SolvesWhenComplete()))
            return false;
        Solve();
    }
    // Once: without a configured effect nothing would stop the repeat.
    if (!IsBusy() && !endEffectStarted_) {
        // The call that starts the effect still answers false; later calls take their answer from
        // IsEndEffectDone while the effect is active.
        endEffectStarted_ = true;
        StartEndEffect(false);
        for (DrawTrackedItem* tracked : trackedItems)
            PlayEndAnimation(tracked->item);
        ShowClickToContinue();
    }
    return false;
}

void HOMMinigameDrawBase::OnComplete()
{
    // Works in two stages: an active end effect is finished, otherwise finished is set and the
    // next IsRoundComplete can do the solving. During a stroke without an end effect the call does
    // nothing.
    if (IsEndEffectActive(false))
        FinishEndEffect(true);
    else if (!IsDrawing())
        finished = true;
}

void HOMMinigameDrawBase::Open()
{
    currentPoint = -1;
    endEffectStarted_ = false;
    if (GetPointInterval() > 0.0f)
        pointInterval.Start(GetPointInterval());
    CreateEndDelay(false);
    StopSound();
    ReleaseLock();
    if (freshStart)
        RemoveStroke(-1);
    HOMMinigameBase::Open();
}

void HOMMinigameDrawBase::Close()
{
    StopSound();
    ReleaseLock();
    HOMMinigameBase::Close();
}

void HOMMinigameDrawBase::Reset(const MinigameResetItem* record)
{
    currentStroke = -1;
    currentPoint = -1;
    HOMMinigameBase::Reset(record);
    ReleaseLock();
}

bool HOMMinigameDrawBase::IsIdle() { return !IsDrawing() && HOMMinigameBase::IsIdle(); }

bool HOMMinigameDrawBase::OnClickOutside() { return IsDrawing() ? false : HOMMinigameBase::OnClickOutside(); }

// Sets the state without the correct report; IsRoundComplete picks it up on its next call.
void HOMMinigameDrawBase::OnAutomatorDone() { finished = IsDrawingComplete(); }

// --- Drawing --------------------------------------------------------------------------------------

std::vector<ScreenVertex> HOMMinigameDrawBase::BuildLineVertices(const math::Vec2& offset, float scale)
{
    std::vector<ScreenVertex> out;
    const int32_t count = static_cast<int32_t>(points.size());
    if (count < 2)
        return out;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const float half = GetLineHalfWidth();
    auto view = [&](int32_t i) { return (points[static_cast<size_t>(i)].Pos() - offset) * scale; };
    // Each pair of neighbouring points takes two triangles, so 3 points of one stroke give 12
    // vertices. Gaps between strokes are skipped below, which makes this an upper bound.
    out.reserve(static_cast<size_t>(count - 1) * 6);
    for (int32_t i = 0; i + 1 < count; ++i) {
        const DrawPoint& A = points[static_cast<size_t>(i)];
        const DrawPoint& B = points[static_cast<size_t>(i + 1)];
        if (A.stroke != B.stroke && !ConnectsStrokes())
            continue;
        const math::Vec2 a = view(i);
        const math::Vec2 b = view(i + 1);
        const math::Vec2 normal = SegmentNormal(a, b);
        math::Vec2 na = normal;
        math::Vec2 nb = normal;
        // Joints are mitred by averaging the two segments' normals.
        if (i > 0 && points[static_cast<size_t>(i - 1)].stroke == A.stroke)
            na = Normalised((SegmentNormal(view(i - 1), a) + normal) * 0.5f);
        // The average is normalised again, so a joint keeps the same half width as the ends. Where
        // the line doubles straight back, the normals cancel and the joint narrows to nothing. The
        // bound on i keeps i + 2 inside the list.
        if (i < count - 2 && points[static_cast<size_t>(i + 2)].stroke == B.stroke)
            nb = Normalised((normal + SegmentNormal(b, view(i + 2))) * 0.5f);
        const math::Vec2 pa(a.x * width, a.y * height);
        const math::Vec2 pb(b.x * width, b.y * height);
        // The half width is in pixels, so it is applied to the normals only now that the positions
        // are in pixels as well.
        na = na * half;
        nb = nb * half;
        const uint32_t colourA = GetStrokeColour(A.stroke);
        const uint32_t colourB = GetStrokeColour(B.stroke);
        auto vertex = [&](const math::Vec2& p, float u, uint32_t colour) {
            ScreenVertex v;
            v.x = p.x;
            v.y = p.y;
            v.colour = colour;
            v.u = u;
            v.v = 0.5f;
            out.push_back(v);
        };
        // u runs across the line, 0 on the side against the normal and 1 on the side along it,
        // while v stays at the middle of the texture. The picture's middle row therefore serves as
        // the cross-section of the line.
        vertex(pa - na, 0.0f, colourA);
        vertex(pb + nb, 1.0f, colourB);
        vertex(pa + na, 1.0f, colourA);
        vertex(pa - na, 0.0f, colourA);
        vertex(pb - nb, 0.0f, colourB);
        vertex(pb + nb, 1.0f, colourB);
    }
    return out;
}

void HOMMinigameDrawBase::RenderMain(const math::Vec2& offset, float scale)
{
    if (DrawsLine() && lineTexture.HasImage() && points.size() >= 2) {
        std::vector<ScreenVertex> vertices = BuildLineVertices(offset, scale);
        Graphics* graphics = Graphics::Get();
        if (graphics && !vertices.empty()) {
            lineTexture.BindTexture();
            // Whole triangles only: a batch ends before six more would reach the cap.
            constexpr size_t kBatch = (kMaxBatchVertices - 1) / 6 * 6;
            // kBatch works out as 19999 / 6 = 3333 segments, or 19998 vertices, so 24000 vertices
            // go out as 19998 and then 4002.
            for (size_t start = 0; start < vertices.size(); start += kBatch) {
                const size_t count = std::min<size_t>(kBatch, vertices.size() - start);
                graphics->DrawArray(vertices.data() + start, static_cast<uint32_t>(count), kPrimTriangleList);
            }
        }
    }
    for (part2d::Part2DSystem* system : {drawFX, correctFX, wrongFX, hintFX})
        if (system)
            system->Render(offset, scale);
    HOMMinigameBase::RenderMain(offset, scale);
}

} // namespace hom
