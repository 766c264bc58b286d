// What the scene holds besides its tiles: elements in their two sorted
// lists, paths and waypoints by ID, and the copy of a region.
#include <algorithm>
#include <cmath>

#include "engine/background/bg_element.h"
#include "engine/background/bg_scene.h"
#include "engine/math/screen_metrics.h"

namespace background {

namespace {

constexpr float kPathPickDistance = 0.0125f;
// Reach along each axis, so the pick area is a square; FindWaypointAt turns it into a screen
// fraction with the inverse screen size.
constexpr float kWaypointPickPixels = 3.0f;
constexpr int32_t kLastWaypointID = 254;

template <typename List> void SortByID(List& list)
{
    // Stable, so paths that share an ID keep the order in which they were added.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->ID < b->ID; });
}

} // namespace

std::vector<std::unique_ptr<BGElement>>& BGScene::ListFor(const BGElement& element)
{
    // Zero counts as front: a Sort of -0.5 goes to back_, 0 and 0.5 to front_.
    return element.Sort < 0.0f ? back_ : front_;
}

void BGScene::AddElement(std::unique_ptr<BGElement> element)
{
    if (!element)
        return;
    // The list is chosen before the move below, which leaves element null.
    std::vector<std::unique_ptr<BGElement>>& list = ListFor(*element);
    list.push_back(std::move(element));
    // Lists are held in drawing order, lowest Sort first. The stable sort puts a new element after
    // those with an equal Sort, so it is drawn over them.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->Sort < b->Sort; });
}

std::unique_ptr<BGElement> BGScene::RemoveElement(BGElement* element)
{
    // The pointer is only compared, never followed, so null or an element of another scene just
    // yields null.
    for (auto* list : {&back_, &front_}) {
        const auto found =
            std::find_if(list->begin(), list->end(), [element](const auto& held) { return held.get() == element; });
        if (found != list->end()) {
            // Ownership is taken out before the erase, which would otherwise delete the element.
            std::unique_ptr<BGElement> taken = std::move(*found);
            list->erase(found);
            return taken;
        }
    }
    return nullptr;
}

bool BGScene::RemoveElementAt(const math::Vec2& point)
{
    // Searches against the drawing order, front list first and each list from its end, so the
    // topmost hit goes. The point is in scene coordinates, unlike the one PickElement takes.
    for (auto* list : {&front_, &back_}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if ((*it)->pickable && (*it)->HitTest(point)) {
                // A reverse iterator's base() is one place further on, hence the step. With three
                // elements, rbegin() means index 2 but its base() is end(); after std::next,
                // base() is index 2.
                list->erase(std::next(it).base());
                return true;
            }
        }
    }
    return false;
}

BGElement* BGScene::PickElement(const math::Vec2& screenPoint) const
{
    // The scene point under the screen point.
    const math::Vec2 q = view + screenPoint * (1.0f / zoom);
    for (const auto* list : {&front_, &back_})
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if ((*it)->pickable && (*it)->HitTest(q))
                return it->get();
    return nullptr;
}

void BGScene::ClickElement(const math::Vec2& screenPoint)
{
    // The element gets the screen point, not the scene point it was picked with.
    if (BGElement* element = PickElement(screenPoint))
        element->OnClick(screenPoint);
}

void BGScene::ResetElements()
{
    for (const auto* list : {&front_, &back_})
        for (const std::unique_ptr<BGElement>& element : *list)
            element->ResetToSaved();
}

BGScenePath* BGScene::AddPath(const math::Spline2D& spline, int32_t id)
{
    // Only -1 asks for a number: with lastPathID at 4 the path gets 5.
    if (id == -1)
        id = ++lastPathID;
    auto path = std::make_unique<BGScenePath>(this);
    path->ID = id;
    for (int i = 0; i < spline.GetNodeCount(); ++i)
        path->spline.AddNode(spline.GetNode(i)->position);
    // Taken before the move; it stays valid through the sort, which moves the owning pointers and
    // not the paths.
    BGScenePath* added = path.get();
    paths_.push_back(std::move(path));
    SortByID(paths_);
    return added;
}

BGScenePath* BGScene::FindPathAt(const math::Vec2& point)
{
    // The first path in ID order within reach wins; distances are not compared between paths.
    for (const std::unique_ptr<BGScenePath>& path : paths_) {
        float distance = 0.0f;
        if (path->spline.ProjectOntoSpline(point, &distance, kPathPickDistance))
            return path.get();
    }
    return nullptr;
}

bool BGScene::RemovePathAt(const math::Vec2& point)
{
    BGScenePath* found = FindPathAt(point);
    if (!found)
        return false;
    // Deletes the path, so pointers to it from AddPath or FindPathAt end here.
    std::erase_if(paths_, [found](const auto& path) { return path.get() == found; });
    return true;
}

BGWaypoint* BGScene::AddWaypoint(const math::Vec2& position, int32_t id)
{
    // A negative ID asks for the lowest free one from 1: with 1, 2 and 4 taken it is 3. The search
    // goes no further than kLastWaypointID.
    if (id < 0) {
        id = 1;
        while (id < kLastWaypointID && FindWaypoint(id))
            ++id;
    }
    auto waypoint = std::make_unique<BGWaypoint>();
    waypoint->position = position;
    waypoint->ID = id;
    BGWaypoint* added = waypoint.get();
    waypoints_.push_back(std::move(waypoint));
    std::sort(waypoints_.begin(), waypoints_.end(), [](const auto& a, const auto& b) { return WaypointLess(*a, *b); });
    return added;
}

BGWaypoint* BGScene::FindWaypoint(int32_t id) const
{
    for (const std::unique_ptr<BGWaypoint>& waypoint : waypoints_)
        if (waypoint->ID == id)
            return waypoint.get();
    return nullptr;
}

BGWaypoint* BGScene::FindWaypointAt(const math::Vec2& point) const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 q = point - view;
    for (const std::unique_ptr<BGWaypoint>& waypoint : waypoints_) {
        const math::Vec2 at = waypoint->position + view;
        if (std::fabs(at.x - q.x) <= kWaypointPickPixels * screen.invWidth &&
            std::fabs(at.y - q.y) <= kWaypointPickPixels * screen.invHeight)
            return waypoint.get();
    }
    return nullptr;
}

std::unique_ptr<BGWaypoint> BGScene::TakeWaypointAt(const math::Vec2& point)
{
    BGWaypoint* found = FindWaypointAt(point);
    const auto it = std::find_if(waypoints_.begin(), waypoints_.end(),
                                 [found](const auto& waypoint) { return waypoint.get() == found; });
    // When nothing was hit, found is null and matches no held waypoint, so the list stays as it
    // is.
    if (!found || it == waypoints_.end())
        return nullptr;
    std::unique_ptr<BGWaypoint> taken = std::move(*it);
    waypoints_.erase(it);
    return taken;
}

std::unique_ptr<BGScene> BGScene::CopyRegion(const math::Vec2& a, const math::Vec2& b) const
{
    // Only elements are copied, not tiles, paths or waypoints. The copy lives on the heap, so the
    // address given to the clones holds when the returned pointer is moved.
    auto copy = std::make_unique<BGScene>();
    copy->Max = b - a;
    for (const auto* list : {&front_, &back_}) {
        for (const std::unique_ptr<BGElement>& element : *list) {
            if (!element->Overlaps(a, b))
                continue;
            std::unique_ptr<BGElement> clone = element->Clone();
            if (!clone)
                continue;
            // Elements reach their scene through this pointer, as BGSoftbody::Tick does for view
            // and zoom, so it must name the scene that will own the clone.
            clone->scene = copy.get();
            clone->Pos = clone->Pos - b;
            clone->startPos = clone->startPos - b;
            copy->AddElement(std::move(clone));
        }
    }
    return copy;
}

} // namespace background
