/*
 * Loads and saves a tangram grid, edits it, and grows the editor's lattice from it. The file holds
 * the bases and the seed elements with their displacements; BuildInstances steps from the seeds by
 * those displacements as far as the region and the node limit allow, and the resulting instances
 * are not saved. Edits set dirty, and EditorTick then rebuilds the lattice, which throws away the
 * old instances and their selection. A base's id is its index in the list, a rule that saving,
 * loading and removal depend on. The grid owns its bases, seeds, nodes, instances and editor.
 */
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/script/write_lua.h"
#include "engine/util/data_bounds.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs_path.h"
#include "hom/minigames/delete_owned.h"
#include "hom/minigames/editors/close_and_reload.h"
#include "hom/minigames/kinds/tangram/tangram_editors.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_tanagram_grid";

// Turns are kept in 0..n-1.
int32_t Wrap(int32_t value, int32_t n)
{
    const int32_t r = value % n;
    return r < 0 ? r + n : r;
}

} // namespace

TngGrid::TngGrid() = default;

std::string TngGrid::StoredName(const std::string& path)
{
    // Keeps only the folder part after the last backslash: a directory of data\tangram and a file
    // grid.lua give tangram/grid.lua. Forward slashes in the directory are left as they are.
    std::string folder = vfs::GetDirectory(path);
    const size_t backslash = folder.find_last_of('\\');
    if (backslash != std::string::npos)
        folder = folder.substr(backslash + 1);
    return folder + "/" + vfs::GetFileName(path);
}

TngGrid::~TngGrid()
{
    Clear();
    delete gridEditor;
}

// --- The file -------------------------------------------------------------------------------------

bool WriteTangramFile(const std::string& path, const std::function<void(script::WriteLua&)>& write)
{
    script::WriteLua writer;
    writer.SetFixedFloats(true);
    if (!writer.Open(path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to open file!";
        return false;
    }
    // The content comes from the caller's function, run only once the file is open. True means
    // that closing and reloading worked as well, so Save changes fileName only after that.
    write(writer);
    if (!CloseAndReload(writer, path)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to open file!";
        return false;
    }
    return true;
}

bool TngGrid::Save(const std::string& path)
{
    const bool written = WriteTangramFile(path, [this](script::WriteLua& writer) {
        writer.BeginTable("TangramGrid");
        writer.WriteInt("RotationCount", rotationCount);
        writer.BeginTable("ElementBases");
        // The bases are written in list order, since Load numbers them by position and the
        // ElementBase values below refer to those numbers.
        for (const TngElementBase* base : bases) {
            writer.BeginTable("");
            base->Write(writer);
            writer.EndTable(true);
        }
        writer.EndTable(true);
        writer.BeginTable("Elements");
        for (const TngGridElement* element : elements) {
            writer.BeginTable("");
            writer.WriteInt("ElementBase", element->base ? element->base->id : -1);
            writer.WriteInt("Rotation", element->rotation);
            writer.WriteVec2("Pos", element->position);
            writer.BeginTable("Displacements");
            for (const math::Vec2& d : element->displacements) {
                writer.BeginTable("");
                writer.WriteFloat("x", d.x);
                writer.WriteFloat("y", d.y);
                writer.EndTable(true);
            }
            writer.EndTable(true);
            writer.EndTable(true);
        }
        writer.EndTable(true);
        writer.EndTable(false);
    });
    if (!written)
        return false;
    fileName = StoredName(path);
    return true;
}

bool TngGrid::Load(const std::string& path)
{
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* state = cache.Load(path, false);
    // Failing here leaves the present grid untouched. Past this point the old content is gone,
    // even when the new file turns out to have no bases and false is returned.
    if (!state)
        return false;
    Clear();
    averageBaseSize = 0.0f;
    fileName = path;
    const luaplus::Value top = script::GetGlobal(state, "TangramGrid");
    if (top.IsTable()) {
        // A missing count reads as 0 and is raised to 1 with a log line. The count is settled
        // before the bases are made, since a base's symmetry has to divide it.
        const int32_t count = script::GetInt(top, "RotationCount", 0);
        rotationCount = std::clamp(count, 1, kMaxRotationCount);
        if (rotationCount != count)
            LOG_MSG(util::MSG_BADDATA, kLog) << "Tangram grid " << path << ": RotationCount " << count
                                             << " is outside 1 to " << kMaxRotationCount << ", " << rotationCount
                                             << " is used";
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        float sum = 0.0f;
        script::ForEachTable(script::GetField(top, "ElementBases"), [&](const luaplus::Value& entry) {
            auto* base = new TngElementBase(this);
            base->Read(entry);
            // Set after Read, so the id is the index the base gets in the list, whatever Read left
            // there: the first one gets 0.
            base->id = static_cast<int32_t>(bases.size());
            bases.push_back(base);
            const math::Vec2 size = base->MainImage().GetScaledSize(1.0f);
            sum += size.x + size.y * screen.widthOverHeight;
        });
        if (!bases.empty())
            averageBaseSize = sum / (2.0f * static_cast<float>(bases.size()));
        int32_t row = 0;
        script::ForEachTable(script::GetField(top, "Elements"), [&](const luaplus::Value& entry) {
            ++row;
            TngElementBase* base = GetBase(script::GetInt(entry, "ElementBase", -1));
            const luaplus::Value moves = script::GetField(entry, "Displacements");
            // A seed needs its Displacements table even when that is empty; an empty one gives a
            // single instance at the seed's own position.
            if (!base || !moves.IsTable())
                return;
            auto* element = new TngGridElement;
            element->base = base;
            element->position = script::GetVec2(entry, "Pos", {0.0f, 0.0f});
            element->rotation = script::GetInt(entry, "Rotation", 0);
            int32_t index = 0;
            script::ForEachTable(moves, [&](const luaplus::Value& move) {
                const math::Vec2 d(script::GetFloat(move, "x", 0.0f), script::GetFloat(move, "y", 0.0f));
                const std::string where =
                    "Elements[" + std::to_string(row) + "].Displacements[" + std::to_string(++index) + "]";
                // Every step from a NaN or an infinity lands nowhere.
                if (util::CheckDataFinite({path, where}, "x, y", {d.x, d.y}, "the displacement is left out"))
                    element->displacements.push_back(d);
            });
            elements.push_back(element);
        });
    }
    cache.Release(state);
    if (bases.empty())
        return false;
    if (gridEditor)
        BuildInstances();
    return true;
}

bool TngGrid::Clear()
{
    // Instances point at bases and nodes at seeds, so the lattice goes first and no pointer in it
    // outlives its target. The rotation count and the file name are kept.
    ClearInstances();
    DeleteOwned(elements);
    for (TngElementBase* base : bases) {
        base->Release();
        delete base;
    }
    bases.clear();
    return true;
}

void TngGrid::ClearInstances()
{
    // Does not set dirty: a caller that wants the lattice back has to do that, as RemoveElement
    // does.
    DeleteOwned(nodes);
    DeleteOwned(instances);
}

TngElementBase* TngGrid::GetBase(int32_t index) const
{
    return index >= 0 && index < BaseCount() ? bases[static_cast<size_t>(index)] : nullptr;
}

// --- Editing ------------------------------------------------------------------------------------------

void TngGrid::StartGridEditor(HOMMinigameEditorBase* host)
{
    delete gridEditor;
    // The pointer is cleared at once, because a program without a grid editor returns below and
    // would otherwise keep a dangling one. Setting dirty makes the first EditorTick build the
    // lattice.
    gridEditor = nullptr;
    dirty = true;
    const TngEditorMakers& makers = GetTngEditorMakers();
    if (!makers.grid) {
        LOG_MSG(util::MSG_WARNING, kLog) << "No tangram grid editor in this program";
        return;
    }
    gridEditor = makers.grid(host, *this);
}

TngGridElement* TngGrid::AddElement(const ui::UISprite& sprite, int32_t rotation)
{
    dirty = true;
    const std::string image = sprite.name;
    TngElementBase* base = nullptr;
    for (TngElementBase* candidate : bases)
        if (candidate->MainImage().name == image) {
            base = candidate;
            break;
        }
    if (!base) {
        base = new TngElementBase(this);
        base->LoadImage(TngElementBase::kMainImage, image);
        // A symmetry equal to the rotation count means that only a full turn looks the same: with
        // 12 steps, turns 0 to 11 are all different.
        base->SetSymmetry(rotationCount);
        base->id = BaseCount();
        bases.push_back(base);
    }
    auto* element = new TngGridElement;
    element->base = base;
    element->rotation = rotation;
    // Rendering centres on the position, so the picture lies half its size inside the region's
    // corner: with regionMin.x at 0.1 and a width of 0.08 the centre is at 0.18 and the left edge
    // at 0.14.
    element->position = regionMin + sprite.GetScaledSize(1.0f);
    elements.push_back(element);
    return element;
}

void TngGrid::RemoveElement(TngGridElement* element)
{
    const auto found = std::find(elements.begin(), elements.end(), element);
    if (!element || found == elements.end())
        return;
    dirty = true;
    // The lattice points at the element: it is built again at the next tick.
    ClearInstances();
    TngElementBase* base = element->base;
    elements.erase(found);
    delete element;
    // The last seed of a base takes the base with it.
    const bool used =
        std::any_of(elements.begin(), elements.end(), [base](const TngGridElement* e) { return e->base == base; });
    if (used || !base)
        return;
    const auto at = std::find(bases.begin(), bases.end(), base);
    if (at == bases.end())
        return;
    bases.erase(at);
    base->Release();
    delete base;
    // The bases behind the gap move up by one: with 0, 1 and 2 and base 1 removed, old 2 becomes
    // 1. Save and GetBase need id and index to agree.
    for (size_t i = 0; i < bases.size(); ++i)
        bases[i]->id = static_cast<int32_t>(i);
}

void TngGrid::RotateElement(TngGridElement* element, int32_t delta)
{
    if (!element)
        return;
    dirty = true;
    element->rotation = Wrap(element->rotation + delta + rotationCount, rotationCount);
}

void TngGrid::MoveElement(TngGridElement* element, const math::Vec2& position)
{
    if (!element)
        return;
    dirty = true;
    element->position = position;
}

int32_t TngGrid::SetDisplacement(TngGridElement* element, const math::Vec2& vector, int32_t index)
{
    if (!element)
        return -1;
    dirty = true;
    // A negative index appends and returns the new place, an existing one overwrites, and one past
    // the end stores nothing and returns -1: with two displacements, -1 gives 2 and 2 gives -1.
    if (index < 0) {
        element->displacements.push_back(vector);
        return static_cast<int32_t>(element->displacements.size()) - 1;
    }
    if (index >= static_cast<int32_t>(element->displacements.size()))
        return -1;
    element->displacements[static_cast<size_t>(index)] = vector;
    return index;
}

math::Vec2 TngGrid::GetDisplacement(const TngGridElement* element, int32_t index) const
{
    if (!element || index < 0 || index >= static_cast<int32_t>(element->displacements.size()))
        return {0.0f, 0.0f};
    return element->displacements[static_cast<size_t>(index)];
}

void TngGrid::ClearDisplacements(TngGridElement* element)
{
    if (!element)
        return;
    dirty = true;
    element->displacements.clear();
}

int32_t TngGrid::SetRotationCount(int32_t n)
{
    if (n <= 0 || n > kMaxRotationCount)
        return n - 1;
    dirty = true;
    for (TngGridElement* element : elements)
        element->rotation = std::min(element->rotation, n);
    rotationCount = n;
    return n;
}

// A selection leaves the lattice as it is: marked dirty, the next editor
// tick would build it again and drop the selection.
void TngGrid::ToggleInstanceAt(const math::Vec2& point, bool all)
{
    for (TngGridNode* node : nodes) {
        TngElement* instance = node ? node->instance : nullptr;
        if (!instance)
            continue;
        const bool hit =
            instance->base && instance->base->HitTest(point - instance->world, instance->rotation, 0.0f);
        if (hit) {
            node->selected = !node->selected;
            instance->selected = !instance->selected;
            if (!all)
                return;
        } else if (all) {
            node->selected = instance->selected = false;
        }
    }
}

void TngGrid::GetSelectedInstances(std::vector<TngElement*>& out) const
{
    // Appends without clearing out. The pointers hold until the lattice is next cleared or
    // rebuilt.
    for (const TngGridNode* node : nodes)
        if (node && node->selected && node->instance)
            out.push_back(node->instance);
}

void TngGrid::RenderInstances(const math::Vec2& /*offset*/, float /*scale*/)
{
    for (const TngGridNode* node : nodes)
        if (node && node->instance && node->instance->base)
            node->instance->base->Render(node->instance->world,
                                         node->selected ? TngElementBase::kHighlighted : TngElementBase::kNormal,
                                         node->instance->rotation, 0.0f);
}

void TngGrid::EditorTick()
{
    // Several edits between two ticks cost one rebuild, and BuildInstances clears dirty.
    if (dirty && gridEditor)
        BuildInstances();
}

// The instances so far, by base, turn and a cell of a tenth of the base's
// image: an instance near a point is one of the nine cells around it, so
// the lattice grows in time linear in its size.
class TngGrid::InstanceIndex {
public:
    explicit InstanceIndex(int32_t rotationCount) : rotationCount_(rotationCount) {}

    void Add(const TngElement* instance)
    {
        Cell cell;
        // The turn is reduced by the base's symmetry, so turns that look alike share a key: with
        // symmetry 3, turns 1 and 7 both become 1.
        if (CellOf(instance->base, instance->base ? Wrap(instance->rotation, Symmetry(instance->base)) : 0,
                   instance->world, cell))
            cells_[cell].push_back(instance);
    }

    // An instance of the base, a turn alike and within a tenth of the
    // base's image of the position.
    bool Has(const TngElementBase* base, int32_t rotation, const math::Vec2& position) const
    {
        Cell cell;
        if (!base || !CellOf(base, Wrap(Wrap(rotation, rotationCount_), Symmetry(base)), position, cell))
            return false;
        const math::Vec2 size = base->MainImage().GetScaledSize(1.0f);
        // A cell is as wide as the tolerance, so a match can lie one cell away: with cells of
        // 0.01, the points 0.1999 and 0.2001 fall in cells 19 and 20.
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto found = cells_.find(Cell{cell.base, cell.turn, cell.x + dx, cell.y + dy});
                if (found == cells_.end())
                    continue;
                // The nine cells reach further than the tolerance, up to almost two cell widths,
                // so the distance is tested again.
                for (const TngElement* instance : found->second)
                    if (std::fabs(instance->world.x - position.x) < 0.1f * size.x &&
                        std::fabs(instance->world.y - position.y) < 0.1f * size.y)
                        return true;
            }
        return false;
    }

private:
    struct Cell {
        int32_t base = 0;
        int32_t turn = 0;
        int64_t x = 0;
        int64_t y = 0;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        size_t operator()(const Cell& c) const
        {
            size_t h = std::hash<int64_t>()(c.x);
            h = h * 1000003u ^ std::hash<int64_t>()(c.y);
            h = h * 1000003u ^ std::hash<int32_t>()(c.base);
            return h * 1000003u ^ std::hash<int32_t>()(c.turn);
        }
    };

    static int32_t Symmetry(const TngElementBase* base) { return base->symmetry < 1 ? 1 : base->symmetry; }

    // False where nothing can lie within the tolerance: no base, an image
    // of no size, a position that is not finite.
    static bool CellOf(const TngElementBase* base, int32_t turn, const math::Vec2& position, Cell& out)
    {
        if (!base)
            return false;
        const math::Vec2 size = base->MainImage().GetScaledSize(1.0f);
        const double w = 0.1 * static_cast<double>(size.x), h = 0.1 * static_cast<double>(size.y);
        // Negated so that a NaN size is refused too. An instance refused here is not indexed, so
        // Has does not find the places of a base without a picture size, and only the region and
        // the node limit stop their growth.
        if (!(w > 0.0 && h > 0.0) || !std::isfinite(position.x) || !std::isfinite(position.y))
            return false;
        // Cells far beyond the screen share the outermost ones: only the
        // exact test decides.
        constexpr double kFar = 1.0e15;
        out.base = base->id;
        out.turn = turn;
        // Rounded down, not towards zero, or the cells on both sides of 0 would merge: -0.5
        // belongs to cell -1. The clamp comes before the cast, as converting a double beyond
        // int64_t is undefined.
        out.x = static_cast<int64_t>(std::clamp(std::floor(static_cast<double>(position.x) / w), -kFar, kFar));
        out.y = static_cast<int64_t>(std::clamp(std::floor(static_cast<double>(position.y) / h), -kFar, kFar));
        return true;
    }

    int32_t rotationCount_;
    std::unordered_map<Cell, std::vector<const TngElement*>, CellHash> cells_;
};

void TngGrid::BuildInstances()
{
    ClearInstances();
    InstanceIndex index(rotationCount);
    const auto add = [this, &index](TngElementBase* base, int32_t rotation, const math::Vec2& position,
                                    TngGridElement* source) {
        auto* instance = new TngElement;
        instance->base = base;
        instance->rotation = rotation;
        instance->world = position;
        instances.push_back(instance);
        nodes.push_back(new TngGridNode{instance, source, false});
        index.Add(instance);
    };
    for (TngGridElement* element : elements)
        add(element->base, element->rotation, element->position, element);
    // The list grows while it is walked, so that new instances are stepped from in their turn. An
    // index survives the vector's reallocation where an iterator would not.
    for (size_t i = 0; i < nodes.size() && i <= static_cast<size_t>(kMaxNodes); ++i) {
        const TngGridNode* node = nodes[i];
        if (!node || !node->source || !node->instance) {
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            continue;
        }
        const TngGridElement* source = node->source;
        const math::Vec2 from = node->instance->world;
        // A seed at x 0.1 with the displacement 0.1, 0 in a region ending at x 0.35 gives 0.2 and
        // 0.3 and stops there, as 0.4 lies outside.
        for (const math::Vec2& d : source->displacements) {
            const math::Vec2 p = from + d;
            // Written to fail for NaN: a point not finite lies nowhere in it.
            const bool inside = p.x >= regionMin.x && p.y >= regionMin.y && p.x <= regionMax.x && p.y <= regionMax.y;
            if (!inside)
                continue;
            // Ends the walk back along opposite displacements. Places are compared by base and
            // look, not by seed, so where the lattices of two seeds of one base meet, a step adds
            // no second instance.
            if (index.Has(source->base, source->rotation, p))
                continue;
            // Displacements too fine for the region would fill it without
            // end: the lattice stops growing at the node limit.
            if (nodes.size() >= static_cast<size_t>(kMaxNodes)) {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Tangram grid " << fileName << ": the lattice stops at "
                                                 << kMaxNodes << " instances";
                // Cleared here as well, or each editor tick would build the same lattice and log
                // the limit again.
                dirty = false;
                return;
            }
            add(source->base, source->rotation, p, node->source);
        }
    }
    dirty = false;
}

} // namespace hom
