/*
 * Simulates a sprite as a grid of point masses joined by springs. Build lays out the points, joins
 * them and records the rest layout; Update then cuts time into fixed steps, each of which applies
 * springs, then forces, then moves the points and measures their bounds for HitTest. Springs refer
 * to points by index while the grid holds pointers into the same array, so that array must not be
 * resized after Build. Pinned points are left in place by the springs and the motion. A shared
 * ramp scales springs and gravity, so that a body put back by Relax eases into motion.
 */
#include "engine/vfx/softbody/soft_body.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"

namespace vfx {

namespace {

constexpr float kRampStart = 0.01f;
// Applied once per step: climbing from 0.01 to 1 takes about 4,600 steps.
constexpr float kRampGrowth = 1.001f;
// Below this the layout stays unturned.
constexpr float kTiltThreshold = 0.005f;
// Shorter springs are skipped, as their direction would come from a division by almost nothing.
constexpr float kShortestSpring = 0.0001f;
// Compared with a squared length, so it stands for a tension vector of about 0.0003.
constexpr float kTensionEpsilon = 1e-7f;
// Point and spring updates a warm-up may run.
constexpr float kWarmUpBudget = 2e7f;

math::Vec2 PositionOf(const SoftbodyPoint& point) { return math::Vec2(point.x, point.y); }

void MoveTo(SoftbodyPoint& point, const math::Vec2& at)
{
    point.x = at.x;
    point.y = at.y;
}

// Even-odd crossing test against a closed polygon.
bool InsidePolygon(const math::Vec2& p, const math::Vec2* corners, int count)
{
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        const math::Vec2& a = corners[i];
        const math::Vec2& b = corners[j];
        // The first test lets only edges that span p.y through, so b.y - a.y is never 0 in the
        // division. A level strictly above on one side only also counts a corner shared by two
        // edges once.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

} // namespace

SFXSoftbody::SFXSoftbody(bool local) : localCoordinates(local)
{
    clickTimer.Start(kClickDuration);
    // Below zero means idle: click forces act only after StartClickForces has set the timer going.
    clickTimer.remaining = -1.0f;
}

SFXSoftbody::~SFXSoftbody() = default;

// The grid goes together with the points it points into. Pins are left alone here and reset by
// Build.
void SFXSoftbody::Clear()
{
    points.clear();
    springs.clear();
    forces.clear();
    clickForces.clear();
    grid = SoftbodyGrid();
    restLayout.clear();
    clickTimer.remaining = -1.0f;
    built = false;
    ramp = 1.0f;
}

bool SFXSoftbody::FitsDrawBuffers(int32_t columnCount, int32_t rowCount)
{
    if (columnCount < 1 || rowCount < 1)
        return false;
    // Widened first, because the product of two large 32-bit counts would overflow.
    const auto c = static_cast<uint64_t>(columnCount);
    const auto r = static_cast<uint64_t>(rowCount);
    uint64_t vertices = c * r;
    // Six indices for each cell between points: 10 x 8 points need 80 vertices and 6 x 9 x 7 = 378
    // indices. A single row or column has no cells and is counted as a ribbon below: 1 x 5 points
    // need 10 vertices and 24 indices.
    uint64_t indices = 6 * (c - 1) * (r - 1);
    if (c == 1 || r == 1) {
        // A ribbon: two vertices a point, two triangles a segment.
        vertices = 2 * c * r;
        indices = 6 * (c * r - 1);
    }
    return vertices <= Graphics::kQuadVertexCapacity && indices <= Graphics::kQuadIndexCapacity;
}

math::Vec2 SFXSoftbody::LayoutPosition(int32_t column, int32_t row) const
{
    const auto c = static_cast<float>(column);
    const auto r = static_cast<float>(row);
    // World bodies are laid out around an anchor, with half the width to its left and 0.7 of the
    // height above it. Tilt does not affect them.
    if (!localCoordinates)
        return math::Vec2(-0.5f * size.x + size.x * c / static_cast<float>(columns),
                          -0.7f * size.y + size.y * r / static_cast<float>(rows));
    // Local points run from 0 to the full size: 5 columns over a width of 1 stand 0.25 apart. A
    // single row or column stays at 0, since dividing by its count less one would divide by zero.
    math::Vec2 p(columns > 1 ? size.x * c / static_cast<float>(columns - 1) : 0.0f,
                 rows > 1 ? size.y * r / static_cast<float>(rows - 1) : 0.0f);
    if (std::fabs(tilt) <= kTiltThreshold)
        return p;
    const math::Vec2 centre = size * 0.5f;
    const math::Vec2 d = p - centre;
    const float k = math::GetScreenMetrics().heightOverWidth;
    // SetTilt takes the sine of the absolute angle, so the sign of the turn comes from the choice
    // between these two formulas.
    if (tilt >= 0.0f)
        return centre + math::Vec2(k * (d.x * tiltCos - d.y * tiltSin), d.x * tiltSin + d.y * tiltCos);
    return centre + math::Vec2(k * (d.x * tiltCos + d.y * tiltSin), -d.x * tiltSin + d.y * tiltCos);
}

void SFXSoftbody::AddSpring(int32_t columnA, int32_t rowA, int32_t columnB, int32_t rowB, float strength)
{
    const SoftbodyPoint* a = grid.At(columnA, rowA);
    const SoftbodyPoint* b = grid.At(columnB, rowB);
    // Build asks for neighbours beyond the edge, such as column -1, and relies on a null here to
    // drop them. The same-point test drops frame springs whose two corners coincide in a single
    // row or column.
    if (!a || !b || a == b)
        return;
    SoftbodySpring spring;
    spring.a = static_cast<uint32_t>(a - points.data());
    spring.b = static_cast<uint32_t>(b - points.data());
    const float dx = a->x - b->x;
    const float dy = a->y - b->y;
    // The rest length is the distance as built, so a new body starts without tension.
    spring.rest = std::sqrt(dx * dx + dy * dy);
    // A negative strength stands for the body's own spring strength.
    spring.strength = strength < 0.0f ? springStrength : strength;
    springs.push_back(spring);
}

void SFXSoftbody::Build(const std::string& name, int32_t columnCount, int32_t rowCount, int32_t kinds,
                        float pointMass, float strength)
{
    // Clearing first means that a missing image or an oversized grid leaves an empty body with
    // built false, on which Update and SetPins do nothing.
    Clear();
    // A new grid is unpinned.
    pins = 0;
    imageName = name;
    sprite.Create(name, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    if (!sprite.HasImage())
        return;
    if (!FitsDrawBuffers(columnCount, rowCount)) {
        LOG_MSG(util::MSG_BADDATA, "vfx_softbody") << "Softbody grid " << columnCount << " x " << rowCount << " of "
                                                   << name << " does not fit the draw buffers";
        return;
    }
    size = sprite.GetScaledSize(1.0f);
    columns = columnCount;
    rows = rowCount;
    mass = pointMass;
    springStrength = strength;
    springKinds = kinds;
    boundsMin = boundsMax = math::Vec2(0.0f, 0.0f);
    const size_t count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    points.reserve(count);
    restLayout.reserve(count);
    for (int32_t r = 0; r < rows; ++r)
        for (int32_t c = 0; c < columns; ++c) {
            const math::Vec2 rest = LayoutPosition(c, r);
            // World points include the position, while the rest layout leaves it out in both
            // modes; code reading the layout for a world body has to add it.
            const math::Vec2 at = localCoordinates ? rest : rest + position;
            SoftbodyPoint point;
            point.x = at.x;
            point.y = at.y;
            point.build = at;
            point.column = c;
            point.row = r;
            point.mass = mass;
            points.push_back(point);
            restLayout.push_back(rest);
        }
    grid.columns = columns;
    grid.rows = rows;
    // The pointers are taken only once points has its final length, since a reallocation would
    // leave them dangling.
    grid.cells.resize(count);
    for (size_t i = 0; i < count; ++i)
        grid.cells[i] = &points[i];

    for (int32_t c = 0; c < columns; ++c)
        for (int32_t r = 0; r < rows; ++r) {
            // Each point reaches back to the left and up, so a pair is joined once: 3 x 3 points
            // give 12 structural springs.
            if (kinds & kStructural) {
                AddSpring(c, r, c - 1, r, -1.0f);
                AddSpring(c, r, c, r - 1, -1.0f);
            }
            // The second spring leans the other way, so every cell gets both diagonals: 8 springs
            // for 3 x 3 points.
            if (kinds & kShear) {
                AddSpring(c, r, c - 1, r - 1, -1.0f);
                AddSpring(c, r, c + 1, r - 1, -1.0f);
            }
            // These skip over a neighbour and resist folding; 3 x 3 points give 3 across, 3 down
            // and 1 diagonal.
            if (kinds & kBend) {
                AddSpring(c, r, c - 2, r, 2.0f * strength);
                AddSpring(c, r, c, r - 2, 2.0f * strength);
                AddSpring(c, r, c - 2, r - 2, 2.0f * strength);
            }
            const SoftbodyPoint& p = *grid.At(c, r);
            boundsMin.x = std::min(boundsMin.x, p.x);
            boundsMin.y = std::min(boundsMin.y, p.y);
            boundsMax.x = std::max(boundsMax.x, p.x);
            boundsMax.y = std::max(boundsMax.y, p.y);
        }
    // Joins the four corners by the sides and both diagonals. The top side and the diagonal from
    // top-right to bottom-left are three times as stiff as the other four.
    if (kinds & kFrame) {
        const int32_t right = columns - 1;
        const int32_t bottom = rows - 1;
        AddSpring(0, bottom, 0, 0, 2.0f * strength);
        AddSpring(right, bottom, 0, 0, 2.0f * strength);
        AddSpring(right, bottom, 0, bottom, 2.0f * strength);
        AddSpring(right, bottom, right, 0, 2.0f * strength);
        AddSpring(right, 0, 0, 0, 6.0f * strength);
        AddSpring(right, 0, 0, bottom, 6.0f * strength);
    }
    built = true;
}

void SFXSoftbody::SetPins(int32_t pinSet, bool force)
{
    if (!built || (!force && pinSet == pins))
        return;
    pins = pinSet;
    // Every flag is cleared before the new set is applied, so a point fixed by other means is
    // freed too. With force, this happens even for an unchanged set.
    for (SoftbodyPoint& point : points)
        point.fixed = false;
    auto pin = [this](int32_t column, int32_t row) {
        if (SoftbodyPoint* point = GetPoint(column, row))
            point->fixed = true;
    };
    const int32_t right = columns - 1;
    const int32_t bottom = rows - 1;
    if (pins & kPinTopLeft)
        pin(0, 0);
    if (pins & kPinTopRight)
        pin(right, 0);
    if (pins & kPinBottomLeft)
        pin(0, bottom);
    if (pins & kPinBottomRight)
        pin(right, bottom);
    // Corners have flags of their own and are left out here: pinning the left edge of 4 rows fixes
    // rows 1 and 2 only.
    for (int32_t r = 1; r < bottom; ++r) {
        if (pins & kPinLeftEdge)
            pin(0, r);
        if (pins & kPinRightEdge)
            pin(right, r);
    }
    for (int32_t c = 1; c < right; ++c) {
        if (pins & kPinTopEdge)
            pin(c, 0);
        if (pins & kPinBottomEdge)
            pin(c, bottom);
    }
}

void SFXSoftbody::SetTilt(float degrees, bool rebuild)
{
    tilt = degrees;
    const float radians = std::fabs(degrees) * math::kDegToRad;
    tiltSin = std::sin(radians);
    tiltCos = std::cos(radians);
    if (rebuild) {
        // A rebuild clears the forces; they keep running on the new grid.
        std::vector<std::unique_ptr<SFXSoftbodyForce>> keptForces;
        std::vector<std::unique_ptr<SFXSoftbodyForce>> keptClickForces;
        keptForces.swap(forces);
        keptClickForces.swap(clickForces);
        // Build resets the pins to none, so they are saved here and set again on the new points.
        const int32_t keptPins = pins;
        Build(imageName, columns, rows, springKinds, mass, springStrength);
        forces.swap(keptForces);
        clickForces.swap(keptClickForces);
        SetPins(keptPins, true);
        WarmUp();
        return;
    }
    // Without a rebuild only the rest layout turns; the points and the springs' rest lengths stay
    // as they are. World layouts ignore tilt, so nothing changes for them.
    if (!built || !localCoordinates)
        return;
    for (SoftbodyPoint& point : points)
        restLayout[static_cast<size_t>(point.row) * static_cast<size_t>(columns) + static_cast<size_t>(point.column)] =
            LayoutPosition(point.column, point.row);
}

bool SFXSoftbody::WarmUp()
{
    float t = math::Random::Instance().RangeFloat(startTime.x, startTime.y);
    // Written as a negation so that a time that is no number is refused as well.
    if (!(t > 0.001f))
        return false;
    // A large body settles for a shorter time, so that loading it stays quick.
    const float perStep = static_cast<float>(points.size() + springs.size());
    // The budget divided by the work per step gives the most steps allowed: 10,000 points and
    // springs together get 2,000 steps.
    if (perStep > 0.0f)
        t = std::min(t, kWarmUpBudget / perStep * kStep);
    Update(t);
    return true;
}

SoftbodyPoint* SFXSoftbody::GetPoint(int32_t column, int32_t row) { return grid.At(column, row); }

// The answer leaves out the body's position, even for a world body, and out is untouched when
// there is no such point.
bool SFXSoftbody::RestPosition(int32_t column, int32_t row, math::Vec2& out) const
{
    if (!grid.At(column, row))
        return false;
    out = restLayout[static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column)];
    return true;
}

void SFXSoftbody::StartClickForces()
{
    if (!points.empty())
        clickTimer.Start(kClickDuration);
}

void SFXSoftbody::Update(float dt)
{
    if (!built)
        return;
    accumulator += dt;
    // Time short of a full step is carried over: a dt of 2.5 steps runs two and keeps half. A long
    // dt runs all its steps within this call, which WarmUp relies on.
    while (accumulator >= kStep) {
        accumulator -= kStep;
        Step(kStep);
    }
}

void SFXSoftbody::Step(float t)
{
    if (forcesEnabled) {
        for (const auto& force : forces)
            force->Tick(t);
        if (clickTimer.remaining >= 0.0f)
            for (const auto& force : clickForces)
                force->Tick(t);
    }
    // Springs and forces change the points before MovePoints, so both show in the same step's
    // motion.
    ApplySprings();
    if (forcesEnabled) {
        for (const auto& force : forces)
            force->Apply(t, points);
        TickClickForces(t);
    }
    MovePoints(t);
    // Growth is by multiplication, so the ramp has to start above 0; Relax starts it at 0.01.
    if (ramp < 1.0f)
        ramp = std::min(1.0f, ramp * kRampGrowth);
}

void SFXSoftbody::TickClickForces(float t)
{
    if (clickTimer.remaining < 0.0f)
        return;
    clickTimer.Advance(t);
    // Applied after the timer has advanced, so the forces still act once in the step where it runs
    // out. They are then started over, ready for the next click.
    for (const auto& force : clickForces)
        force->Apply(t, points);
    if (clickTimer.remaining < 0.0f)
        for (const auto& force : clickForces)
            force->Start();
}

void SFXSoftbody::ApplySprings()
{
    // A tension of (0, 0) switches the shaping off and leaves plain linear springs.
    const bool shaped = springTension.x * springTension.x + springTension.y * springTension.y > kTensionEpsilon;
    for (const SoftbodySpring& spring : springs) {
        SoftbodyPoint& a = points[spring.a];
        SoftbodyPoint& b = points[spring.b];
        if (a.fixed && b.fixed)
            continue;
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (!(length > kShortestSpring))
            continue;
        // Each end takes half the pull: stretched from 1 to 1.2 at strength 10, f is 0.2 x 10 x
        // 0.5 = 1, and an end of mass 2 gains a speed of 0.5 towards the other. No time enters
        // here, so the stiffness depends on the length of kStep.
        float f = (length - spring.rest) * spring.strength * 0.5f;
        if (shaped && spring.rest > 0.0f) {
            const float q = length / spring.rest;
            // Beyond the two limits the pull is reshaped by the ratio of length to rest. With
            // limits 0.8 and 1.5, a ratio of 0.4 scales it by 0.4 / 0.8 x 0.33 = 0.165, and a
            // ratio of 3 by 3 / 1.5 x 3 = 6.
            if (q < springTension.x)
                f *= q / springTension.x * 0.33f;
            else if (q > springTension.y)
                f *= q / springTension.y * 3.0f;
        }
        // Dividing by the length here turns dx and dy below into a unit direction.
        f = ramp * f / length;
        if (!a.fixed) {
            a.vx -= f / a.mass * dx;
            a.vy -= f / a.mass * dy;
        }
        if (!b.fixed) {
            b.vx += f / b.mass * dx;
            b.vy += f / b.mass * dy;
        }
    }
}

void SFXSoftbody::MovePoints(float t)
{
    if (points.empty())
        return;
    // The bounds start inside out, so the first point replaces both ends.
    boundsMin = math::Vec2(9999.9f, 9999.9f);
    boundsMax = math::Vec2(-9999.9f, -9999.9f);
    // Friction acts as a time constant: a larger value slows the points less. A friction of 0
    // stops them after each step, and a negative one is held to no damping.
    float damping = std::exp(-t / friction);
    // Clamping passes a value that is no number straight through, hence the separate test.
    damping = std::isnan(damping) ? 0.0f : std::clamp(damping, 0.0f, 1.0f);
    // The floor is the rest height of the bottom row's first point; a world body adds its
    // position, which the rest layout leaves out.
    const float floor = restLayout[static_cast<size_t>(rows - 1) * static_cast<size_t>(columns)].y +
                        (localCoordinates ? 0.0f : position.y);
    for (SoftbodyPoint& point : points) {
        if (!point.fixed) {
            point.vy += t * ramp * gravity;
            point.x += point.vx * t;
            point.y += point.vy * t;
            if (hasFloor)
                point.y = std::min(point.y, floor);
        }
        point.vx *= damping;
        point.vy *= damping;
        // Neighbours earlier in the array have already moved this step and later ones have not.
        // The bounds are taken afterwards, so they include the correction.
        if (noOverlap && !point.fixed)
            KeepNeighbourSpacing(grid, point);
        boundsMin.x = std::min(boundsMin.x, point.x);
        boundsMin.y = std::min(boundsMin.y, point.y);
        boundsMax.x = std::max(boundsMax.x, point.x);
        boundsMax.y = std::max(boundsMax.y, point.y);
    }
}

void SFXSoftbody::Relax()
{
    // Springs and gravity restart at a hundredth of their strength, so the freshly placed points
    // do not jerk.
    ramp = kRampStart;
    for (SoftbodyPoint& point : points)
        point.vx = point.vy = 0.0f;
    for (const auto& force : forces)
        force->Start();
    for (const auto& force : clickForces)
        force->Start();
    PlaceFromPins();
}

void SFXSoftbody::PlaceFromPins()
{
    std::vector<bool> placed(points.size(), false);
    auto along = [](const SoftbodyPoint& from, const SoftbodyPoint& to) {
        math::Vec2 direction = PositionOf(to) - PositionOf(from);
        return direction.Normalize();
    };
    bool anyPlaced = false;
    for (const SoftbodySpring& spring : springs) {
        SoftbodyPoint& a = points[spring.a];
        SoftbodyPoint& b = points[spring.b];
        if (a.fixed == b.fixed)
            continue;
        const SoftbodyPoint& pinned = a.fixed ? a : b;
        SoftbodyPoint& free = a.fixed ? b : a;
        // The point keeps its direction from the pin but moves to rest length: pinned at (0, 0),
        // free at (0, 3) and rest 1 give (0, 1). With several pinned neighbours, the last spring
        // decides.
        MoveTo(free, PositionOf(pinned) + along(pinned, free) * spring.rest);
        placed[a.fixed ? spring.b : spring.a] = true;
        anyPlaced = true;
    }
    // With no spring between a pinned and a free point there is nothing to start from, and the
    // points stay where they are.
    if (!anyPlaced)
        return;
    bool again = true;
    // Spreads outwards along the springs. Each point is placed at most once and a pass that places
    // nothing ends the loop, so it always finishes.
    while (again) {
        bool placedThisPass = false;
        bool metPlacedFreeB = false;
        for (const SoftbodySpring& spring : springs) {
            SoftbodyPoint& a = points[spring.a];
            SoftbodyPoint& b = points[spring.b];
            if (a.fixed && b.fixed)
                continue;
            if (!b.fixed && placed[spring.b])
                metPlacedFreeB = true;
            if (!a.fixed && !placed[spring.a]) {
                // The other end serves as the reference whether or not it has been placed itself,
                // so the result depends on the order of the springs.
                MoveTo(a, PositionOf(b) - along(a, b) * spring.rest);
                placed[spring.a] = true;
                placedThisPass = true;
            } else if (!b.fixed && !placed[spring.b]) {
                MoveTo(b, PositionOf(a) + along(a, b) * spring.rest);
                placed[spring.b] = true;
                placedThisPass = true;
            }
        }
        again = placedThisPass && metPlacedFreeB;
    }
}

bool SFXSoftbody::HitTest(const math::Vec2& point) const
{
    math::Vec2 min, max;
    GetWorldBounds(min, max);
    // The bounding box turns most misses away before the corners are mapped.
    if (point.x < min.x || point.y < min.y || point.x > max.x || point.y > max.y)
        return false;
    if (columns < 2 || rows < 2 || points.empty())
        return false;
    const int32_t right = columns - 1;
    const int32_t bottom = rows - 1;
    // Listed around the outline, as InsidePolygon joins each corner to the next; row order would
    // give a crossed shape. Only these four points count, so a bulge between them is not hit.
    const SoftbodyPoint* corners[4] = {grid.At(0, 0), grid.At(right, 0), grid.At(right, bottom), grid.At(0, bottom)};
    math::Vec2 mapped[4];
    for (int i = 0; i < 4; ++i) {
        const math::Vec2 p = PositionOf(*corners[i]) * drawZoom;
        mapped[i] = math::Vec2(p.x * scale.x, p.y * scale.y) + position;
    }
    return InsidePolygon(point, mapped, 4);
}

math::Vec2 SFXSoftbody::GetFirstPointScaled() const
{
    if (points.empty())
        return math::Vec2(0.0f, 0.0f);
    const math::Vec2 p = PositionOf(points.front()) * drawZoom;
    return math::Vec2(p.x * scale.x, p.y * scale.y);
}

// Measured from the top-left to the bottom-right point without zoom or scale; a component turns
// negative when the body has folded over.
math::Vec2 SFXSoftbody::GetExtent() const
{
    if (points.empty())
        return math::Vec2(0.0f, 0.0f);
    return PositionOf(points.back()) - PositionOf(points.front());
}

void SFXSoftbody::GetWorldBounds(math::Vec2& min, math::Vec2& max) const
{
    // Uses the box from Build or the last step, so points moved by Relax show only after the next
    // step.
    min = math::Vec2(boundsMin.x * drawZoom * scale.x, boundsMin.y * drawZoom * scale.y) + position;
    max = math::Vec2(boundsMax.x * drawZoom * scale.x, boundsMax.y * drawZoom * scale.y) + position;
}

} // namespace vfx
