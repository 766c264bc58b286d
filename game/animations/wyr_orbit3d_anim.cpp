/*
 * Lets the minigame's items circle a common centre by changing their position, scale and layer
 * every frame. Start puts back the items of an earlier run, opens the layout phase and reads the
 * settings, which AddItem needs for its random speed. Items then join through OnReveal or
 * RestoreItems, each with an Orbit that remembers its original state. The first Tick with items
 * calls LayOut once for the common centre, radius and layer range; from then on Turn moves each
 * item, and the room is sorted again when a layer has changed. RemoveItem undoes this from the
 * remembered state.
 */
#include "game/animations/wyr_orbit3d_anim.h"

#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/prerequisite_data.h"

namespace {

constexpr const char* kLog = "wyr_itemanim_orbit3d";
constexpr float kTwoPi = 6.28318530718f;
// The floor for speeds and times, so that no counter gets a duration of zero.
constexpr float kSmallest = 0.00001f;
// Beyond these a setting is a mistake of the data: a turn or a fly-out of
// more than a minute, a piece ten times its size, a hundred turns a turn.
constexpr float kLongestTime = 60.0f;
constexpr float kLargestScale = 10.0f;
constexpr float kFastestSpeed = 100.0f;

bool Ready(hom::HOMItem* item)
{
    return item->IsVisible() && hom::PrerequisiteData::CheckItem(item, nullptr, false, false);
}

class SettingReader {
public:
    SettingReader(const std::string& text, const std::string& row) : params_(text), row_(row), text_(text) {}

    // The number under the key, else the default; a value that is no
    // number or lies above the ceiling is logged and gives the default.
    float Read(const char* key, float fallback, float ceiling)
    {
        const num::ParamSet::ParamSetData* entry = params_.Find(key);
        if (!entry)
            return fallback;
        // Only the ceiling is checked here; values that are too low pass and are left to Floor or
        // to the caller.
        if (entry->type != num::ParamSet::ParamSetData::kNumber || !std::isfinite(entry->number) ||
            entry->number > ceiling) {
            Report(key, entry->type == num::ParamSet::ParamSetData::kNumber ? std::to_string(entry->number)
                                                                          : entry->text,
                   fallback);
            return fallback;
        }
        return entry->number;
    }
    // Below the floor the value becomes the replacement, with a log line.
    float Floor(const char* key, float value, float floor, float replacement)
    {
        if (value >= floor)
            return value;
        Report(key, std::to_string(value), replacement);
        return replacement;
    }
    void Report(const char* key, const std::string& value, float used)
    {
        LOG_MSG(util::MSG_BADDATA, kLog) << row_ << ": orbit setting " << key << " = '" << value << "' in '" << text_
                                         << "' cannot be used; " << used << " is used";
    }

private:
    num::ParamSet params_;
    const std::string& row_;
    const std::string& text_;
};

} // namespace

void WyrOrbit3DAnim::Register()
{
    hom::HOMMinigameItemAnimFactory::Instance().Register(kKey, &hom::MakeItemAnim<WyrOrbit3DAnim>, true);
}

WyrOrbit3DAnim::~WyrOrbit3DAnim() = default;

void WyrOrbit3DAnim::ReadSettings()
{
    SettingReader in(params, hom::ItemAnimRow(*this));
    Settings s;
    // A MinScale of 0.05 lies under the floor of 0.1 and becomes 0.75, not 0.1.
    s.minScale = in.Floor("MinScale", in.Read("MinScale", 0.75f, kLargestScale), 0.1f, 0.75f);
    s.maxScale = in.Read("MaxScale", 1.25f, kLargestScale);
    // The upper scale may not fall below the lower one. With MinScale 2 and no MaxScale, the
    // default 1.25 is too small and is raised to 2, so the items keep one size all the way round.
    if (s.maxScale < s.minScale)
        s.maxScale = in.Floor("MaxScale", s.maxScale, s.minScale, std::max(s.minScale, 1.25f));
    s.minSpeed = in.Floor("MinSpeed", in.Read("MinSpeed", 0.05f, kFastestSpeed), kSmallest, 0.05f);
    s.maxSpeed = in.Read("MaxSpeed", 0.1f, kFastestSpeed);
    // Keeps the range for AddItem's random draw in order: MinSpeed 0.5 alone lifts the maximum
    // from 0.1 to 0.5, and all items then turn equally fast.
    if (s.maxSpeed < s.minSpeed)
        s.maxSpeed = in.Floor("MaxSpeed", s.maxSpeed, s.minSpeed, std::max(s.minSpeed, 0.1f));
    s.globalTime = in.Floor("GlobalTime", in.Read("GlobalTime", 1.0f, kLongestTime), kSmallest, 1.0f);
    s.startTime = in.Floor("StartTime", in.Read("StartTime", 1.0f, kLongestTime), kSmallest, 1.0f);
    // Zero is allowed here, unlike for the times: it stops the item under the pointer.
    s.hoverRate = in.Floor("HoverRate", in.Read("HoverRate", 0.25f, kFastestSpeed), 0.0f, 0.25f);
    const float dir = in.Read("Dir", 1.0f, 1e9f);
    // Only the sign counts: 0.5 becomes 1 and -3 becomes -1.
    s.dir = dir > 0.0f ? 1 : (dir < 0.0f ? -1 : 0);
    settings = s;
}

void WyrOrbit3DAnim::Start()
{
    // Comes first so that items still circling are back in place before AddItem records their
    // position again.
    Stop();
    layoutPending = true;
    ReadSettings();
}

void WyrOrbit3DAnim::Stop()
{
    // Ends because each call erases one entry: the item passed in comes from the list itself.
    while (!orbits.empty())
        RemoveItem(orbits.back()->item, true);
}

WyrOrbit3DAnim::Orbit* WyrOrbit3DAnim::Find(const hom::HOMItem* item)
{
    for (const auto& orbit : orbits)
        if (orbit->item == item)
            return orbit.get();
    return nullptr;
}

void WyrOrbit3DAnim::AddItem(hom::HOMItem* item)
{
    if (!item)
        return;
    // An item added twice is put back first; otherwise its place on the circle would be recorded
    // as its original one. It also keeps the list to one entry per item.
    RemoveItem(item, true);
    auto orbit = std::make_unique<Orbit>();
    orbit->item = item;
    orbit->firstPos = item->pos;
    orbit->size = item->size;
    orbit->layer = orbit->firstLayer = item->layer;
    orbit->scale = orbit->firstScale = item->scale;
    math::Random& random = math::Random::Instance();
    orbit->speed = random.RangeFloat(settings.minSpeed, settings.maxSpeed);
    orbit->direction = settings.dir == 0 ? random.RangeInt(0, 1) == 1 : settings.dir > 0;
    orbit->start.Start(settings.startTime);
    orbit->orbit.Start(settings.globalTime);
    // A ready item is hidden until LayOut, so it is not seen at its old place before the fly-out.
    // One that is not ready is left alone, and Turn lets it in later.
    if (Ready(item)) {
        item->TempInvisible = true;
        item->RefreshVisibility(true);
        orbit->hiddenForLayout = true;
    } else {
        orbit->waiting = true;
    }
    orbits.push_back(std::move(orbit));
}

void WyrOrbit3DAnim::RemoveItem(hom::HOMItem* item, bool restore)
{
    for (size_t i = 0; i < orbits.size(); ++i) {
        Orbit& orbit = *orbits[i];
        if (orbit.item != item)
            continue;
        // Without restore the entry is dropped and the item is not touched, which is what
        // ForgetItem asks for.
        if (restore) {
            item->SetPos(orbit.firstPos, false);
            item->SetLayer(orbit.firstLayer, false);
            item->scale = orbit.firstScale;
            // Undoes only the carousel's own hiding; an item that it did not hide keeps its
            // visibility.
            if (orbit.hiddenForLayout) {
                item->TempInvisible = false;
                item->RefreshVisibility(true);
            }
        }
        orbits.erase(orbits.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

void WyrOrbit3DAnim::RestoreItems(std::vector<hom::HOMItem*>& items)
{
    for (hom::HOMItem* item : items)
        AddItem(item);
    items.clear();
}

bool WyrOrbit3DAnim::OnReveal(hom::HOMItem* item, int32_t /*value*/)
{
    // New items join only until the layout is made, because centre, radius and layers are worked
    // out once for all of them.
    if (layoutPending)
        AddItem(item);
    return false;
}

bool WyrOrbit3DAnim::OnRemove(hom::HOMItem* item, int32_t /*value*/)
{
    RemoveItem(item, true);
    return false;
}

void WyrOrbit3DAnim::ForgetItem(hom::HOMItem* item, int32_t /*value*/) { RemoveItem(item, false); }

bool WyrOrbit3DAnim::IsBusy()
{
    // Only the fly-out counts as busy, since the circling has no end. Waiting items are left out
    // because their fly-out counter stands still, and one of them could keep the minigame busy for
    // good.
    for (const auto& orbit : orbits)
        if (!orbit->waiting && !orbit->start.IsExpired())
            return true;
    return false;
}

bool WyrOrbit3DAnim::IsAnimatingItem(hom::HOMItem* item, int32_t /*value*/)
{
    const Orbit* orbit = Find(item);
    return orbit && !orbit->start.IsExpired();
}

void WyrOrbit3DAnim::LayOut()
{
    // Needs at least one orbit, which Tick checks before calling.
    math::Vec2 low = orbits.front()->firstPos;
    math::Vec2 high = low + orbits.front()->size;
    math::Vec2 sum{0.0f, 0.0f};
    lowestLayer = highestLayer = orbits.front()->firstLayer;
    for (const auto& orbit : orbits) {
        const math::Vec2 end = orbit->firstPos + orbit->size;
        low = math::Vec2(std::min(low.x, orbit->firstPos.x), std::min(low.y, orbit->firstPos.y));
        high = math::Vec2(std::max(high.x, end.x), std::max(high.y, end.y));
        lowestLayer = std::min(lowestLayer, orbit->firstLayer);
        highestLayer = std::max(highestLayer, orbit->firstLayer);
        sum = sum + orbit->firstPos + orbit->size * 0.5f;
    }
    // The centre is the mean of the items' middles, not the middle of their box, so it leans to
    // where most items lie. The radius reaches to the farther side: a box from 0.1 to 0.9 with the
    // centre at 0.4 gives 0.5.
    centre = sum * (1.0f / static_cast<float>(orbits.size()));
    radius = std::max(high.x - centre.x, centre.x - low.x);
    const float height = high.y - low.y;
    math::Random& random = math::Random::Instance();
    for (const auto& orbit : orbits) {
        const float itemY = orbit->firstPos.y + orbit->size.y * 0.5f;
        // Items farther above or below the centre get a smaller circle. With a height of 0.4 and
        // an item 0.1 off the centre, g is 0.75. A height of zero would divide by zero, so the
        // full radius is used.
        const float g = height > 0.0f ? 1.0f - std::fabs(centre.y - itemY) / height : 1.0f;
        orbit->radius = g * radius;
        // A random start spreads the items along their circles; the cap keeps the remaining time
        // within the turn's duration.
        orbit->orbit.remaining = std::min(random.RangeFloat(0.0f, 1.0f), orbit->orbit.duration);
        if (!orbit->waiting && orbit->hiddenForLayout) {
            // Shown again only now, since Turn moves the item to the centre later in the same
            // Tick.
            orbit->item->TempInvisible = false;
            orbit->item->RefreshVisibility(true);
            orbit->hiddenForLayout = false;
        }
    }
    layoutPending = false;
}

// Returns true only when the item's layer has changed, which tells Tick to sort the room.
bool WyrOrbit3DAnim::Turn(Orbit& orbit, float dt, const hom::HOMItem* hovered)
{
    hom::HOMItem* item = orbit.item;
    // Checked anew each frame; until the item is ready neither counter advances, so it still gets
    // its whole fly-out.
    if (orbit.waiting) {
        if (!Ready(item))
            return false;
        orbit.waiting = false;
    }
    // Read before the counter advances, so the frame that ends the fly-out still uses its
    // progress.
    const bool flying = !orbit.start.IsExpired();
    if (flying)
        orbit.start.Advance(dt);
    // One turn takes GlobalTime divided by the speed: 1 second at speed 0.1 makes 10 seconds, and
    // 40 while hovered at the rate 0.25.
    orbit.orbit.Advance(dt * orbit.speed * (item == hovered ? settings.hoverRate : 1.0f));
    if (orbit.orbit.IsExpired())
        orbit.orbit.Restart();
    const float progress = orbit.orbit.GetProgress();
    const float e = orbit.direction ? progress : 1.0f - progress;
    const float angle = kTwoPi * e;
    // Depth is 1 in front and 0 behind. With scales from 0.75 to 1.25 an item has 1.25 in front,
    // 1.0 at either side and 0.75 at the back. Only x swings; y stays on the item's own row.
    const float depth = (std::cos(angle) + 1.0f) * 0.5f;
    math::Vec2 point(centre.x + orbit.radius * std::sin(angle), orbit.firstPos.y + orbit.size.y * 0.5f);
    float scale = (settings.minScale + depth * (settings.maxScale - settings.minScale)) * orbit.firstScale;
    // During the fly-out both the distance from the centre and the size grow with k: at 0.5 the
    // item is halfway out and half as large.
    if (flying) {
        const float k = orbit.start.GetProgress();
        point = centre + (point - centre) * k;
        scale *= k;
    }
    orbit.point = point;
    // The cast cuts off the fraction, so the highest layer is reached only at full depth. For
    // layers 10 to 14, depth 0.5 gives 12 and 0.99 gives 13.
    orbit.layer = lowestLayer + static_cast<int32_t>(depth * static_cast<float>(highestLayer - lowestLayer));
    orbit.scale = scale;
    // The point is the item's middle, while the position is its corner.
    item->SetPos(point - orbit.size * 0.5f, false);
    item->scale = scale;
    if (item->layer == orbit.layer)
        return false;
    item->SetLayer(orbit.layer, false);
    return true;
}

void WyrOrbit3DAnim::Tick(float dt)
{
    if (orbits.empty())
        return;
    // Put off until the first Tick so that all items revealed since Start count towards the
    // centre.
    if (layoutPending)
        LayOut();
    const hom::HOMItem* hovered = owner && owner->room ? owner->room->GetHoveredItem() : nullptr;
    bool layersChanged = false;
    // Turn must stand on the left: with layersChanged first, the short circuit would leave the
    // remaining items unmoved after the first layer change.
    for (const auto& orbit : orbits)
        layersChanged = Turn(*orbit, dt, hovered) || layersChanged;
    // Sorted once after all items have moved, not once per changed item.
    if (layersChanged && owner && owner->room)
        owner->room->SortItems(true);
}
