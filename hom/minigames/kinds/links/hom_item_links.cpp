/*
 * Keeps each link as an owned object in a map by id, with a list of raw pointers beside it for the
 * drawing order, and renders the links through shared line effects. Effects stay in a cache until
 * the item goes, so the main, alternate and override pointers into it remain valid. Adding and
 * removing a link must change map and list together. Because links share effects, the colour is
 * set anew before each link is drawn, and a width set on an effect shows on every link that uses
 * it.
 */
#include "hom/minigames/kinds/links/hom_item_links.h"

#include <algorithm>

#include "engine/math/colour.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_item_links";

// Every links item of the program draws from this one counter.
int32_t NextLineId()
{
    static int32_t counter = 0;
    // Counting starts at 1, which leaves 0 free for AddLink to say that nothing was added.
    return ++counter;
}

// Shift 24 picks alpha, 16 red, 8 green and 0 blue; a channel of 0x80 becomes 128 / 255, about
// 0.502.
float Channel(uint32_t argb, int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; }

} // namespace

HOMItemLinks::~HOMItemLinks() { ClearLinks(); }

void HOMItemLinks::Init(const std::string& itemName, const std::string& itemImage, int32_t x, int32_t y, int32_t w,
                        int32_t h, int32_t itemLayer, const std::string& itemParam)
{
    HOMItem::Init(itemName, itemImage, x, y, w, h, itemLayer, itemParam);
    SetImage(itemImage);
}

void HOMItemLinks::Tick(float dt)
{
    HOMItem::Tick(dt);
    for (auto& [name, line] : lineImages_)
        line->Tick(dt);
}

bool HOMItemLinks::HitTest(const math::Vec2& /*point*/) { return false; }

// An empty name keeps the present main line. A picture that does not load leaves the item without
// one, while lineWidth keeps its last value.
void HOMItemLinks::SetImage(const std::string& name)
{
    HOMItem::SetImage(name);
    if (name.empty())
        return;
    mainLine = GetLine(name);
    if (mainLine)
        lineWidth = mainLine->halfWidth;
}

vfx::VFXTexturedLine* HOMItemLinks::GetLine(const std::string& name)
{
    if (name.empty())
        return nullptr;
    const std::string key = util::ToLower(name);
    const auto found = lineImages_.find(key);
    if (found != lineImages_.end())
        return found->second.get();
    auto line = std::make_unique<vfx::VFXTexturedLine>();
    // A failed load is not cached, so the next request for the same name tries again and logs
    // again.
    if (!line->Load(name, vfx::VFXTexturedLine::kEqualTiles, -1.0f)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Links item " << this->name << ": could not load line image " << name;
        return nullptr;
    }
    vfx::VFXTexturedLine* made = line.get();
    lineImages_.emplace(key, std::move(line));
    return made;
}

void HOMItemLinks::SetLineWidth(float width)
{
    lineWidth = width;
    for (auto& [name, line] : lineImages_)
        line->halfWidth = width;
}

void HOMItemLinks::SetAltImage(const std::string& name)
{
    if (name.empty())
        return;
    altLine = GetLine(name);
    // GetLine does not hand the item's width to a new effect, so it is copied from the main line
    // here; without a main line the alternate keeps its own.
    if (altLine && mainLine)
        altLine->halfWidth = mainLine->halfWidth;
}

// --- Lines ------------------------------------------------------------------------------------

void HOMItemLinks::ClearLinks()
{
    // The list points at links the map owns, so it is emptied before they are destroyed.
    lineOrder.clear();
    lines_.clear();
}

int32_t HOMItemLinks::AddLink(const std::vector<math::Vec2>& points, int32_t flag, uint32_t lineColour, bool alternate)
{
    if (points.size() < 2)
        return 0;
    auto line = std::make_unique<LINK_DATA>();
    line->id = NextLineId();
    line->flag = flag;
    line->colour = lineColour;
    line->alternate = alternate;
    line->points = points;
    // The pointer is taken before the move into the map, which leaves the local one null.
    LINK_DATA* added = line.get();
    lines_.emplace(added->id, std::move(line));
    lineOrder.push_back(added);
    return added->id;
}

void HOMItemLinks::RemoveLink(int32_t id)
{
    const auto found = lines_.find(id);
    if (found == lines_.end())
        return;
    // The list entry goes first, since the search needs the pointer that the map entry still
    // holds.
    lineOrder.erase(std::remove(lineOrder.begin(), lineOrder.end(), found->second.get()), lineOrder.end());
    lines_.erase(found);
}

void HOMItemLinks::UpdateLink(int32_t id, const std::vector<math::Vec2>* points, uint32_t lineColour, bool alternate)
{
    LINK_DATA* line = FindLinkData(id);
    if (!line)
        return;
    if (points && points->size() >= 2)
        line->points = *points;
    line->colour = lineColour;
    line->alternate = alternate;
}

HOMItemLinks::LINK_DATA* HOMItemLinks::FindLinkData(int32_t id) const
{
    const auto found = lines_.find(id);
    return found == lines_.end() ? nullptr : found->second.get();
}

void HOMItemLinks::SetLinkVisible(int32_t id, bool on)
{
    if (LINK_DATA* line = FindLinkData(id))
        line->visible = on;
}

void HOMItemLinks::SetLinkImage(int32_t id, const std::string& imageName)
{
    LINK_DATA* line = FindLinkData(id);
    if (!line)
        return;
    // Clearing first means that an empty name returns the link to the main or alternate line; a
    // failed load does the same.
    line->imageOverride = nullptr;
    if (imageName.empty())
        return;
    line->imageOverride = GetLine(imageName);
    if (line->imageOverride && mainLine)
        line->imageOverride->halfWidth = mainLine->halfWidth;
}

// --- Drawing ----------------------------------------------------------------------------------

void HOMItemLinks::RenderBody(const math::Vec2& /*topLeft*/, const math::Vec2& offset, float viewScale)
{
    const float itemAlpha = alpha * colour.w;
    for (const LINK_DATA* line : lineOrder) {
        if (!line->visible)
            continue;
        vfx::VFXTexturedLine* effect = line->imageOverride;
        if (!effect)
            effect = line->alternate && altLine ? altLine : mainLine;
        if (!effect)
            continue;
        // Colours multiply channel by channel: an item alpha of 0.5 and a link alpha of 0x80 draw
        // at about 0.25.
        effect->colour = math::MakeARGB(colour.x * Channel(line->colour, 16), colour.y * Channel(line->colour, 8),
                                        colour.z * Channel(line->colour, 0), itemAlpha * Channel(line->colour, 24));
        // Each pair of neighbouring points is one segment, so three points render the effect
        // twice.
        for (size_t i = 0; i + 1 < line->points.size(); ++i) {
            effect->SetEnds(line->points[i], line->points[i + 1]);
            effect->Render(offset, viewScale);
        }
    }
}

} // namespace hom
