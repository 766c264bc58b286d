/*
 * Runs the particle editor: it holds the system being edited and an emitter that feeds it,
 * registers a brush for each number key used, and passes ticks, keys and clicks on to EditorMain
 * before or around its own work. The system is either lent by the caller or owned here, and
 * system_ points at it in both cases. Brushes, emitter and currentGroup all refer into that
 * system, so they are dropped before it is replaced. The scene that saves and loads files holds no
 * editor; it reaches the latest one through GetCurrent.
 */
#include "editor/cutscene/part_editor.h"

#include <cmath>
#include <limits>

#include "editor/editor_spriteset.h"
#include "editor/cutscene/part_brushes.h"
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_emitter.h"
#include "engine/part2d/part2d_group.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"

namespace part2d {

namespace {

#define PART_EDITOR_LOG(level) LOG_MSG((level), "part_editor")

// Set by the constructor, so the editor created last wins.
PartEditor* current = nullptr;

constexpr const char* kPrefix = "p2d";
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr float kSelectedPixels = 30.0f;
constexpr float kCrossHalfWidth = 4.0f;
constexpr float kCrossHalfHeight = 5.0f;
const math::Vec2 kCentre(0.5f, 0.5f);
constexpr float kBoxPixels = 20.0f;

constexpr int32_t kTab = 9;

// The digits repeat the keys given to RegisterBrush in the constructor; change both together.
constexpr const char* kHelp = "Editor Help [H]:\t\t\t\t\t\t\n"
                              "(1) : Create/delete groups\t\t\t\n"
                              "(2) : Set Texture\t\t\t\t\n"
                              "(3) : Set Initial force\t\t\t\n"
                              "(4) : Set intial and final size\t\t\n"
                              "(5) : Gravity\t\t\t\t\n"
                              "(6) : Min/Max lifespan\t\t\t\n"
                              "(7) : Stretch particle speed\t\t\n"
                              "(0) : Color ramp\t\t\t\t\n"
                              "\t\t";

constexpr const char* kGroupsHelp =
    "[LMB]:\tSelect group \n[RMB]: Delete group \n[CTRL+LMB]: Create new group\n[ALT+LMB]: Resize group\n"
    "[SHIFT+MOVE]: Move Group\n[UP/DOWN]: Increase/Decrease the number of particle\n";

bool TextHasFocus() { return ui::UIManager::Get().IsTextInputActive(); }

template <typename Brush> editor::EditorMain::BrushCreate Make()
{
    // The cast is unchecked. It holds because the PartEditor constructor registers these creators
    // on itself, so the owner they receive is a PartEditor.
    return [](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        return std::make_unique<Brush>(static_cast<PartEditor&>(owner));
    };
}

// Births per second, bounded so that no rate turns into a number the
// integer cannot hold.
int32_t BirthsPerSecond(float genRate)
{
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // values.
    if (!(genRate > 0.0f))
        return 0;
    const double rate = 1.0 / static_cast<double>(genRate);
    // The rate is compared as a double before the cast, since converting a value out of range to
    // an integer is undefined. A genRate of 0.25 gives 4, one of 0.3 gives 3 after truncation, and
    // a tiny one such as 1e-12 gives the largest int32_t.
    return rate >= std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                        : static_cast<int32_t>(rate);
}

} // namespace

// --- The scene ---------------------------------------------------------------------------

bool PartScene::Save(const std::string& path)
{
    PartEditor* editor = PartEditor::GetCurrent();
    Part2DSystem* system = editor ? editor->GetSystem() : nullptr;
    // Having no editor, system or group counts as success: no file is written and an existing one
    // stays as it is.
    if (!system || system->GroupCount() == 0)
        return true;
    if (system->Save(path))
        return true;
    PART_EDITOR_LOG(util::MSG_ERROR) << "Unable to write the particle system " << path << "!";
    return false;
}

bool PartScene::Load(const std::string& path)
{
    PartEditor* editor = PartEditor::GetCurrent();
    // Without an editor the load fails, unlike Save, which reports success then.
    return editor && editor->LoadSystem(path);
}

// --- The editor --------------------------------------------------------------------------

PartEditor::PartEditor(Part2DSystem* system) : EditorMain(&scene, kPrefix)
{
    editorName = "part2d";
    helpText = kHelp;
    RegisterBrush("Groups", '1', [](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        auto brush = std::make_unique<GroupBrush>(static_cast<PartEditor&>(owner));
        brush->helpText = kGroupsHelp;
        return brush;
    });
    RegisterBrush("SetTexture", '2', [](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        auto brush = std::make_unique<SpriteSelectBrush>(static_cast<PartEditor&>(owner));
        // The panel gets the raw pointer while the brush is still held here. Returning the
        // unique_ptr moves the ownership and not the object, so the pointer stays valid. Without a
        // panel the brush is returned all the same.
        if (editor::UISpriteSet* panel = owner.OpenSpriteSetPanel(brush.get(), "Sprites"))
            panel->LoadSpriteScript("effects/sprites.lua", true);
        return brush;
    });
    RegisterBrush("InitialForce", '3', Make<InitialForceBrush>());
    RegisterBrush("ParticleSize", '4', Make<ParticleSizeBrush>());
    RegisterBrush("Gravity", '5', Make<GravityBrush>());
    RegisterBrush("Lifespan", '6', Make<LifespanBrush>());
    RegisterBrush("StretchPart", '7', Make<StretchPartBrush>());
    RegisterBrush("ColorRamp", '0', Make<ColorRampBrush>());
    current = this;
    // A system passed in stays the caller's and must outlive the editor; ownedSystem_ is then
    // empty.
    if (system) {
        system_ = system;
    } else {
        ownedSystem_ = std::make_unique<Part2DSystem>();
        system_ = ownedSystem_.get();
    }
    MakeEmitter();
    defaultExtension = kPrefix;
    undoSnapshots = true;
    // Comes last, when the system, the emitter and the extension are in place, so the first step
    // records the starting state.
    SaveUndoStep();
}

PartEditor::~PartEditor()
{
    // The brushes and panels act on this editor: they go first.
    SetBrush(nullptr);
    ClosePanel();
    // The emitter points at the system, so it goes before the members, and with them an owned
    // system, are destroyed.
    emitter_.reset();
    // At shutdown the UI manager may already be gone, and Get must not be called then.
    if (!ui::UIManager::Destroyed())
        ui::UIManager::Get().enabled = true;
    // A newer editor may have taken the place; its entry must survive the end of this one.
    if (current == this)
        current = nullptr;
}

PartEditor* PartEditor::GetCurrent() { return current; }

// Called whenever system_ changes, because the emitter keeps a pointer to it. A new emitter starts
// in continuous mode, and the system moves to the middle of the screen, whatever position a loaded
// file gave it.
void PartEditor::MakeEmitter()
{
    emitter_ = std::make_unique<Part2DEmitter>();
    emitter_->accumulator = 0.0f;
    emitter_->interval = kContinuousInterval;
    emitter_->GenMin = math::Vec2(0.0f, 0.0f);
    emitter_->GenMax = math::Vec2(0.0f, 0.0f);
    emitter_->mode = Part2DEmitter::kContinuous;
    emitter_->system = system_;
    system_->position = kCentre;
}

bool PartEditor::LoadSystem(const std::string& path)
{
    // Loaded into a separate object first, so a file that fails or holds no groups leaves the
    // current system, brush and selection untouched.
    auto loaded = std::make_unique<Part2DSystem>();
    if (!loaded->Load(path) || loaded->GroupCount() == 0)
        return false;
    // The brush may hold the old system's groups.
    SetBrush(nullptr);
    emitter_.reset();
    // The group belongs to the old system, which the assignment below destroys if the editor owns
    // it.
    currentGroup = nullptr;
    // A system given by its owner stays with it; only the editor's own goes.
    ownedSystem_ = std::move(loaded);
    system_ = ownedSystem_.get();
    MakeEmitter();
    return true;
}

void PartEditor::OnEntryCleared()
{
    // The brush goes first, while the group it may be working on is still current.
    SetBrush(nullptr);
    currentGroup = nullptr;
}

math::Vec2 PartEditor::GroupPosition(const Part2DGroup& group) const { return system_->position + group.Offset; }

bool PartEditor::GetGroupBox(uint32_t index, math::Vec2& lower, math::Vec2& upper) const
{
    const Part2DGroup* group = system_ ? system_->GetGroup(index) : nullptr;
    if (!group)
        return false;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The 20 pixels on each side keep a group without any birth spread clickable. With an invWidth
    // of 0.001 and a spread of 0.1, a group at 0.5 reaches from 0.38 to 0.62.
    const math::Vec2 reach = group->FuzzyBirth + math::Vec2(kBoxPixels * screen.invWidth, kBoxPixels * screen.invHeight);
    const math::Vec2 centre = GroupPosition(*group);
    lower = centre - reach;
    upper = centre + reach;
    return true;
}

// --- Frame ---------------------------------------------------------------------------------

void PartEditor::Tick(float dt)
{
    EditorMain::Tick(dt);
    if (system_ && emitter_) {
        system_->Update(dt);
        emitter_->Update(dt);
        // Runs after both updates and overwrites the offsets themselves, so switching the mode off
        // does not bring the earlier positions back.
        if (forceCentred)
            for (uint32_t i = 0; i < system_->GroupCount(); ++i)
                system_->GetGroup(i)->Offset = math::Vec2(0.0f, 0.0f);
    }
    if (currentGroup && showHelp)
        PrintGroupInfo();
}

// Needs a current group; Tick tests for one. The arguments must keep the order and types of the
// format, as a mismatch in a printf-style call is undefined.
void PartEditor::PrintGroupInfo() const
{
    const Part2DGroup& g = *currentGroup;
    FontManager::Get().Printf(
        kCentre,
        "Force offset\t\t\t: %sMax PartC              : %i\nParts / second\t        : %i\nParticle lifespan      : "
        "(%1.2f to %1.2f)\nSprite\t                : %s\nInitial Size           : (%.2f, %.2f) to (%.2f, %.2f) "
        "\nFinal Size             : (%.2f, %.2f) to (%.2f, %.2f) \nStretch Speed\t\t\t: (%.2f), %s, %s",
        forceCentred ? "Forcing groups centered" : "", g.Capacity(), BirthsPerSecond(g.GenRate), g.Lifespan.x,
        g.Lifespan.y, g.GetImageName().c_str(), g.SizeFromMin.x, g.SizeFromMin.y, g.SizeFromMax.x, g.SizeFromMax.y,
        g.SizeToMin.x, g.SizeToMin.y, g.SizeToMax.x, g.SizeToMax.y, g.StretchSpeed, g.LockRect ? "Force Rectangular" : "",
        g.LockSize ? "Lock Size" : "");
}

void PartEditor::Render(const math::Vec2& view, float zoom)
{
    EditorMain::Render(view, zoom);
    if (!system_)
        return;
    system_->Render(view, zoom);
    for (uint32_t i = 0; i < system_->GroupCount(); ++i)
        system_->GetGroup(i)->RenderDebug(view, zoom);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    dd::DdMan& draw = dd::DdMan::Instance();
    // The radius is scaled by the zoom along with the position, so the ring grows with the scene:
    // 30 pixels become 60 at a zoom of 2.
    if (currentGroup)
        draw.AddCircle2D((GroupPosition(*currentGroup) - view) * zoom, kSelectedPixels * screen.invWidth * zoom, kRed);
    const math::Vec2 centre = system_->position;
    const math::Vec2 across(kCrossHalfWidth * screen.invWidth, 0.0f);
    const math::Vec2 down(0.0f, kCrossHalfHeight * screen.invHeight);
    draw.AddLine2D(centre - across, centre + across, kRed);
    draw.AddLine2D(centre - down, centre + down, kRed);
    FontManager::Get().Printf(centre, "System center");
}

// --- Keys and pointer ------------------------------------------------------------------------

bool PartEditor::OnKeyDown(int32_t key)
{
    const bool handled = EditorMain::OnKeyDown(key);
    // While a text field has the input, letters such as A or R belong to the text and must not
    // toggle the group. EditorMain has already seen the key by then.
    if (TextHasFocus())
        return handled;
    switch (key) {
    case kTab: CycleEmitterMode(); return true;
    // The letters are consumed even when no group is selected, so the result does not depend on
    // the selection.
    case 'A':
        if (currentGroup)
            currentGroup->Additive = !currentGroup->Additive;
        return true;
    case 'R':
        if (currentGroup)
            currentGroup->LockRect = !currentGroup->LockRect;
        return true;
    case 'S':
        if (currentGroup)
            currentGroup->LockSize = !currentGroup->LockSize;
        return true;
    case 'F': forceCentred = !forceCentred; return true;
    default: return handled;
    }
}

// Steps from continuous to follow to burst and back. Follow keeps the continuous interval; burst
// sets its own, which is why the way back to continuous must restore it.
void PartEditor::CycleEmitterMode()
{
    if (!emitter_)
        return;
    switch (emitter_->mode) {
    case Part2DEmitter::kContinuous: emitter_->mode = Part2DEmitter::kFollow; break;
    case Part2DEmitter::kFollow:
        emitter_->mode = Part2DEmitter::kBurst;
        emitter_->interval = kBurstInterval;
        break;
    default:
        emitter_->mode = Part2DEmitter::kContinuous;
        emitter_->interval = kContinuousInterval;
        break;
    }
}

void PartEditor::OnMouseMove(const math::Vec2& position, const math::Vec2& /*delta*/)
{
    EditorMain::OnMouseMove(position);
}

void PartEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    // The press and release of other buttons are dropped here; the right button acts through
    // OnClick alone.
    if (button == 0)
        EditorMain::OnLeftDown(position);
}

void PartEditor::OnMouseUp(int32_t button, const math::Vec2& position)
{
    if (button == 0)
        EditorMain::OnLeftUp(position);
}

void PartEditor::OnClick(int32_t button, const math::Vec2& position)
{
    // Left and right clicks go to the handlers of EditorMain; any further button is ignored.
    if (button == 0)
        EditorMain::OnLeftClick(position);
    else if (button == 1)
        EditorMain::OnRightClick(position);
}

} // namespace part2d
