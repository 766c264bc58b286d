/*
 * Holds what the kinds of puzzle piece share: drawing, saving and loading, volume links, hit tests
 * and the factory that makes a piece from its key. Looks are passed on to the visual, which may be
 * null, so its uses are guarded. The piece keeps its own state and gives it to a new visual.
 * Through owner it reaches the screen conversion, the puzzle's volumes, the other pieces and the
 * held piece. Kinds add their own data and reactions through SaveExtra, LoadExtra and
 * OnStateChanged.
 */
#include "engine/puzzle/puzobj_base.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/dd/dd_man.h"
#include "engine/input/mouse.h"
#include "engine/puzzle/puzobj_kinds.h"
#include "engine/puzzle/puzzle.h"
#include "engine/puzzle/puzzle_vis.h"
#include "engine/puzzle/puzzle_volume.h"
#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/log.h"

namespace puzzle {

namespace {

// The file's key of each visual state; state 1 (the held look) shares
// state 0's, so only state 0 writes it.
constexpr const char* kStateKeys[PuzzleVisBase::kStateCount] = {"idle", "idle", "start", "moving", "correct", "action"};
// The bytes run alpha, red, green, blue from the top, so 0xFFFFFF00 is opaque yellow.
constexpr uint32_t kEdgeColour = 0xFFFFFFFFu;
constexpr uint32_t kTopColour = 0xFFFFFF00u;
constexpr uint32_t kCorrectLinkColour = 0xFF00FF00u;
constexpr uint32_t kWrongLinkColour = 0xFFFF0000u;

// Each kind gets its own copy of this function, which gives Register a plain function address to
// call with the puzzle.
template <typename Kind> PuzObjBase* Make(Puzzle* owner) { return new Kind(owner); }

} // namespace

math::Vec2 PointerPosition()
{
    // Without a mouse object the pointer reads as the top-left corner and, below, the button as
    // up, so pieces can update without input.
    return input::Mouse::Alive() ? input::Mouse::Instance().GetCursorPos(0) : math::Vec2(0.0f, 0.0f);
}

bool LeftButtonDown() { return input::Mouse::Alive() && input::Mouse::Instance().pointers[0].buttons[0].down; }

PuzObjBase::~PuzObjBase() { delete visual; }

// --- Drawing ------------------------------------------------------------------------------

void PuzObjBase::Render(const math::Vec2& view, float zoom)
{
    if (visual)
        visual->Render(view, zoom);
}

void PuzObjBase::RenderDebug(const math::Vec2& view, float zoom)
{
    // The corners are computed in the puzzle's space and converted one by one before anything is
    // drawn.
    math::Vec2 corners[4];
    GetCorners(corners);
    for (math::Vec2& corner : corners)
        corner = owner->ToScreen(corner);
    dd::DdMan& dd = dd::DdMan::Instance();
    // The corners go round as 0, 1, 3, 2.
    dd.AddLine2D(corners[0], corners[1], kEdgeColour);
    dd.AddLine2D(corners[1], corners[3], kEdgeColour);
    dd.AddLine2D(corners[3], corners[2], kEdgeColour);
    dd.AddLine2D(corners[2], corners[0], kEdgeColour);
    const math::Vec2 centre = owner->ToScreen(pos);
    // Corner 0 to corner 1 is the left edge from bottom to top, already turned with the piece. The
    // stroke is a fifth of it: an edge 0.5 long gives a stroke of 0.1.
    dd.AddLine2D(centre, centre + (corners[1] - corners[0]) * 0.2f, kTopColour);
    if (visual)
        visual->RenderOverlay(view, zoom);
}

void PuzObjBase::RenderVolumeLinks(const math::Vec2&, float)
{
    for (const VolumeLink& link : volumes)
        dd::DdMan::Instance().AddLine2D(owner->ToScreen(link.volume->Centre()), owner->ToScreen(pos),
                                        link.correct ? kCorrectLinkColour : kWrongLinkColour);
}

// --- Life -----------------------------------------------------------------------------------

void PuzObjBase::Update(float dt)
{
    if (visual)
        visual->Tick(dt);
    rotation.Tick(dt);
}

void PuzObjBase::Save(script::WriteLua& writer)
{
    writer.BeginTable("");
    writer.WriteString("Type", type);
    writer.WriteInt("ID", id);
    writer.WriteVec2("Pos", pos);
    writer.WriteVec2("Size", size);
    writer.WriteVec2("Pivot", pivot);
    writer.WriteFloat("Rotation", rotation.current);
    writer.WriteFloat("SnapDistance", snapDistance);
    // A piece without a visual writes neither the Vis key nor the images; Load then reads an empty
    // key.
    if (visual) {
        writer.WriteString("Vis", visual->key);
        for (int32_t n = 0; n < PuzzleVisBase::kStateCount; ++n)
            if (n != 1)
                writer.WriteString(kStateKeys[n], visual->ImageOf(n));
    }
    // The kind's own values go into the same table as the shared ones, so their keys must differ
    // from those used here.
    SaveExtra(writer);
    if (!volumes.empty()) {
        writer.BeginTable("Volumes");
        for (const VolumeLink& link : volumes) {
            writer.BeginTable("");
            writer.WriteInt("ID", link.volume->id);
            writer.WriteInt("Correct", link.correct ? 1 : 0);
            writer.EndTable(true);
        }
        writer.EndTable(true);
    }
    writer.EndTable(true);
}

void PuzObjBase::Load(const luaplus::Value& table)
{
    // A missing or negative ID is replaced by a free one, so a loaded piece can be told from the
    // others.
    id = script::ReadInt(table, "ID", -1);
    if (id < 0)
        AssignFreeId();
    // Place, size and angle are read before the visual is made, since the factory is handed this
    // piece.
    pos = script::ReadVec2(table, "Pos", {0.0f, 0.0f});
    size = script::ReadVec2(table, "Size", {0.0f, 0.0f});
    pivot = script::ReadVec2(table, "Pivot", {0.0f, 0.0f});
    rotation.Snap(script::ReadFloat(table, "Rotation", 0.0f));
    // A table without SnapDistance gives -1, not the 0 a newly made piece starts with.
    snapDistance = script::ReadFloat(table, "SnapDistance", -1.0f);
    // The images belong to the visual, so they can be set only after one was made. States 0 and 1
    // both read "idle" and start with the same image.
    if (SetVisual(script::ReadString(table, "Vis", "")))
        for (int32_t n = 0; n < PuzzleVisBase::kStateCount; ++n)
            SetStateImage(n, script::ReadString(table, kStateKeys[n], ""));
    if (UsesVolumes())
        script::ForEachTable(script::GetField(table, "Volumes"), [this](const luaplus::Value& entry) {
            // Links are stored by volume ID, so the puzzle's volumes must exist before its pieces
            // are loaded. An ID that is not found drops the link, and a missing Correct counts as
            // false.
            if (PuzzleVolume* volume = owner->FindVolume(script::ReadInt(entry, "ID", -1)))
                AddVolume(volume, script::ReadBool(entry, "Correct", false));
        });
    // Runs last, so a kind can build on the shared values, the visual and the links.
    LoadExtra(table);
}

void PuzObjBase::SetState(int32_t n)
{
    // The hook runs after the piece and its visual have changed, and also when n equals the old
    // state.
    const int32_t old = state;
    state = n;
    if (visual)
        visual->SetState(n);
    OnStateChanged(old, n);
}

void PuzObjBase::SetStateImage(int32_t n, const std::string& name)
{
    if (visual)
        visual->SetStateImage(n, name);
}

PuzzleVisBase* PuzObjBase::SetVisual(const std::string& key)
{
    // The old visual goes together with the images set on it, so a caller that swaps visuals has
    // to set them again, as Load does.
    delete visual;
    visual = PuzzleVisFactory::Get().CreateVisual(key, this);
    if (visual)
        visual->SetState(state);
    return visual;
}

// --- Volumes ------------------------------------------------------------------------------

void PuzObjBase::AddVolume(PuzzleVolume* volume, bool correct)
{
    if (!volume)
        return;
    // Keeps one link per volume. A volume linked again moves to the end of the list, which can
    // change the one CorrectVolume finds first and the winner of a tie in NearestVolume.
    std::erase_if(volumes, [volume](const VolumeLink& link) { return link.volume == volume; });
    volumes.push_back({volume, correct});
}

void PuzObjBase::RemoveVolume(PuzzleVolume* volume)
{
    // Removing one match is enough because AddVolume keeps links unique; a volume that is not
    // linked changes nothing.
    const auto same = [volume](const VolumeLink& link) { return link.volume == volume; };
    const auto found = std::find_if(volumes.begin(), volumes.end(), same);
    if (found != volumes.end())
        volumes.erase(found);
}

void PuzObjBase::MoveToVolume(PuzzleVolume* volume)
{
    if (volume)
        SetPos(volume->Centre());
}

PuzzleVolume* PuzObjBase::NearestVolume(const math::Vec2& p) const
{
    PuzzleVolume* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const VolumeLink& link : volumes) {
        const math::Vec2 d = link.volume->Centre() - p;
        // Squared distances order the same way as real ones and need no root. From (0, 0), a
        // centre at (0.3, 0.4) gives 0.25 and beats one at (0.6, 0) with 0.36. Without links the
        // result is null.
        const float distance = math::Dot(d, d);
        if (!nearest || distance < best) {
            nearest = link.volume;
            best = distance;
        }
    }
    return nearest;
}

PuzzleVolume* PuzObjBase::CorrectVolume() const
{
    for (const VolumeLink& link : volumes)
        if (link.correct)
            return link.volume;
    return nullptr;
}

bool PuzObjBase::InCorrectVolume() const
{
    // Tries every link marked correct, not just the one CorrectVolume returns: with two correct
    // volumes a piece may sit in either.
    for (const VolumeLink& link : volumes)
        if (link.correct && link.volume->ContainsObject(*this))
            return true;
    return false;
}

// --- Looks ----------------------------------------------------------------------------------

void PuzObjBase::Select()
{
    // Goes to the visual directly, so OnStateChanged does not run. A visual set while the piece is
    // held starts from the piece's own state again.
    if (visual)
        visual->SetState(1);
}

void PuzObjBase::Deselect()
{
    if (visual)
        visual->SetState(0);
}

// --- Geometry -------------------------------------------------------------------------------

void PuzObjBase::SetPos(const math::Vec2& p)
{
    pos = p;
    if (visual)
        visual->SetPosition(p);
}

void PuzObjBase::GetCorners(math::Vec2 out[4]) const
{
    const math::Vec2 h = size * 0.5f;
    const float radians = rotation.current * math::kDegToRad;
    // With y growing downwards the order is bottom left, top left, bottom right, top right. An
    // unturned piece of size (0.4, 0.2) at (0.5, 0.5) gives (0.3, 0.6), (0.3, 0.4), (0.7, 0.6),
    // (0.7, 0.4).
    const math::Vec2 offsets[4] = {{-h.x, h.y}, {-h.x, -h.y}, {h.x, h.y}, {h.x, -h.y}};
    for (int i = 0; i < 4; ++i) {
        math::Vec2 v = offsets[i];
        Graphics::RotateVector(v, radians);
        out[i] = pos + v;
    }
}

bool PuzObjBase::ContainsPoint(const math::Vec2& p) const
{
    const math::Vec2 h = size * 0.5f;
    // The edges count as inside. The visual is tested for null first and asked last, once the
    // plain rectangle has let the point through; a piece without a visual is never hit.
    return visual && pos.x - h.x <= p.x && p.x <= pos.x + h.x && pos.y - h.y <= p.y && p.y <= pos.y + h.y &&
           visual->HitTest(p);
}

void PuzObjBase::AssignFreeId()
{
    // The piece may already be in the puzzle's list, so its old number is cleared before FreeId
    // looks through it.
    id = -1;
    id = FreeId(owner->objects);
}

bool PuzObjBase::IsHeld() const { return owner->held == this && LeftButtonDown(); }

// --- The factory ------------------------------------------------------------------------------

PuzzleObjFactory::PuzzleObjFactory()
{
    // These keys are what Save writes as Type, so renaming one cuts off puzzles already saved with
    // it.
    Register("pivot", &Make<PuzObjPivot>);
    Register("pickup", &Make<PuzObjPickup>);
    Register("swap", &Make<PuzObjSwap>);
    Register("slider", &Make<PuzObjSlider>);
    Register("spin", &Make<PuzObjSpin>);
}

PuzzleObjFactory& PuzzleObjFactory::Get()
{
    // Made on the first call, which also registers the kinds.
    static PuzzleObjFactory factory;
    return factory;
}

PuzObjBase* PuzzleObjFactory::CreatePiece(const std::string& key, Puzzle* puzzle) const
{
    PuzObjBase* piece = Create(key, puzzle);
    if (!piece) {
        LOG_MSG(util::MSG_ERROR, "puzobj_base") << "unable to create physics object " << key;
        return nullptr;
    }
    // The constructor is not told the key, so the type that Save writes is set here; a piece made
    // another way has it empty.
    piece->type = key;
    return piece;
}

void PuzzleObjFactory::ListPieceKinds(std::vector<std::string>& out) const
{
    // Appends to the list and leaves what the caller already has in it.
    for (const auto& entry : *this)
        out.push_back(entry.value->key);
}

} // namespace puzzle
