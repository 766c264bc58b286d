/*
 * Edits the groups of a particle system through a timeline with one row per group, and keeps the
 * system's group list, the rows and currentGroup in step. Input passes through the framework and a
 * running brush first; what is left creates, picks or deletes groups or goes to the timeline. A
 * new frame comes back through OnFrameChanged, which seeks the system and then tells a particle
 * brush. The system owns the groups, while rows, brush, question and currentGroup refer to them by
 * plain pointer, so deleting or clearing groups has to drop those references too.
 */
#include "editor/cutscene/particle_editor.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "editor/cutscene/particle_brushes.h"
#include "editor/text_select.h"
#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/effects/particle_cutscene_group.h"
#include "engine/res/res_man.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {

constexpr const char* kHelp = "PARTICLE CUTSCENE EDITOR\n\t\t\t\t\t\nN : New Group\n1 : Edit source emitter\n"
                              "2 : Edit initial velocity\n3 : Edit gravity\n4 : Auto position tool\n5 : Color key\n"
                              "F : Filter timelines visibility \n";
constexpr const char* kDefaultTexturePattern = "effects/*.png";

bool TextHasFocus() { return ui::UIManager::Get().IsTextInputActive(); }

// Wraps the brush's constructor in a function the framework can call later. The cast down is
// unchecked and holds because the functions are registered on a ParticleEditor, in its own
// constructor.
template <typename Brush> editor::EditorMain::BrushCreate Make()
{
    return [](editor::EditorMain& owner) -> std::unique_ptr<editor::EditorBrush> {
        return std::make_unique<Brush>(static_cast<ParticleEditor&>(owner));
    };
}

// The first picture of the effects folder, looked for once a run.
const std::string& DefaultTexture()
{
    // The search runs on the first call and its result is kept, an empty one included: with no
    // matching picture, new groups get an empty texture name.
    static const std::string texture = [] {
        const std::vector<std::string> found = editor::ListFiles(kDefaultTexturePattern, false);
        return found.empty() ? std::string() : found.front();
    }();
    return texture;
}

// Groups named by the editor count on through the whole run.
int32_t groupCounter = 1;

// The brush's group, whatever kind of brush it is.
const ParticleCutsceneGroup* BrushGroup(const editor::EditorBrush* brush)
{
    // GetGroup is reached through the concrete brush class, so each kind is tried in turn. A brush
    // of another kind, or none, gives null.
    if (const auto* particle = dynamic_cast<const ParticleBrush*>(brush))
        return particle->GetGroup();
    if (const auto* colour = dynamic_cast<const ParticleColorBrush*>(brush))
        return colour->GetGroup();
    return nullptr;
}

} // namespace

ParticleEditor::ParticleEditor(ParticleSystem* system) : TimelineEntryEditor(system), system_(system)
{
    editorName = "particle cutscene";
    dialogFolder = "cutscenes";
    repeatHeldPress = false;
    helpText = kHelp;
    RegisterBrush("SourceEmitter", '1', Make<ParticleSourceBrush>());
    RegisterBrush("VelocityLife", '2', Make<ParticleVelocityLife>());
    RegisterBrush("ParticleGravityBrush", '3', Make<ParticleGravityBrush>());
    RegisterBrush("ParticleAutoBrush", '4', Make<ParticleAutoBrush>());
    RegisterBrush("ParticleColorBrush", '5', Make<ParticleColorBrush>());
    RegisterBrush("CutsceneSettings", 'F', Make<ParticleVisSettingBrush>());
    // Installs the frame callback and builds the rows, so both are in place when the starting
    // frame is set.
    AttachSystem();
    // The entry's time as a whole frame, rounded up.
    timeline_.SetFrame(system_->GetCurrentFrame());
}

ParticleEditor::~ParticleEditor()
{
    // The brushes edit the groups and own panels: they go first.
    question_.Cancel();
    // The brush ends while the timeline and the system pointer it reaches through this editor are
    // still valid.
    SetBrush(nullptr);
    ClosePanel();
    Deactivate();
}

void ParticleEditor::AttachSystem()
{
    timeline_.SetFrameCallback(&ParticleEditor::OnFrameChanged, this);
    timeline_.ClearRows();
    for (const auto& group : system_->Groups())
        timeline_.AddRow(group->Name, &group->GetTimeline(), group.get());
    // After a load the pointer from before is replaced as well; a system without groups leaves no
    // current group.
    currentGroup = system_->Groups().empty() ? nullptr : system_->Groups().front().get();
}

void ParticleEditor::OnSystemCleared()
{
    // A pending delete question holds a plain group pointer, so it is withdrawn along with the
    // rows.
    question_.Cancel();
    timeline_.ClearRows();
    currentGroup = nullptr;
    SetBrush(nullptr);
}

void ParticleEditor::OnFrameChanged(int32_t frame, void* user)
{
    auto* self = static_cast<ParticleEditor*>(user);
    // Time is frame times frame duration; GoToFrame then names the frame itself, so the rounding
    // of that product cannot decide it.
    self->system_->SetTime(static_cast<float>(frame) * self->system_->frameDuration);
    // The time's frame may fall a rounding short of the frame itself.
    self->system_->GoToFrame(frame);
    if (auto* brush = dynamic_cast<ParticleBrush*>(self->GetBrush()))
        brush->OnFrame(frame);
}

// --- Groups --------------------------------------------------------------------------------

void ParticleEditor::NewGroup()
{
    // A file holds no more groups than this: one more would be lost on the
    // next load.
    if (system_->Groups().size() >= static_cast<size_t>(ParticleSystem::kMaxGroups)) {
        LOG_MSG(util::MSG_WARNING, "particle_editor")
            << "A particle cutscene holds at most " << ParticleSystem::kMaxGroups << " groups";
        return;
    }
    auto made = std::make_unique<ParticleCutsceneGroup>(system_);
    // The plain pointer is taken before the move, which leaves the unique_ptr empty.
    ParticleCutsceneGroup* group = made.get();
    system_->AddGroup(std::move(made));
    currentGroup = group;
    group->SetCapacity(ParticleCutsceneGroup::kDefaultParticles);
    group->SetTexture(DefaultTexture());
    char name[32];
    // The text fits: "GROUP_" and at most ten digits with the closing zero need 17 of the 32
    // bytes.
    std::snprintf(name, sizeof name, "GROUP_%i", groupCounter++);
    group->Name = name;
    timeline_.AddRow(group->Name, &group->GetTimeline(), group);
    // The new row was appended, so it has the last index: with three rows that is 2.
    timeline_.selectedRow = static_cast<int32_t>(timeline_.Rows().size()) - 1;
}

bool ParticleEditor::HasGroup(const ParticleCutsceneGroup* group) const
{
    const auto& groups = system_->Groups();
    // Compares addresses without reading through the pointer, so it can be asked about a group
    // that may already be gone. Null gives false.
    return group && std::any_of(groups.begin(), groups.end(), [group](const auto& g) { return g.get() == group; });
}

void ParticleEditor::DeleteCurrentGroup()
{
    if (!currentGroup)
        return;
    // A brush still holding the group goes with it.
    if (BrushGroup(GetBrush()) == currentGroup)
        SetBrush(nullptr);
    // The row refers to the group's timeline, so it is removed before the system lets go of the
    // group.
    timeline_.RemoveRow(&currentGroup->GetTimeline());
    timeline_.ClearKeySelections();
    system_->RemoveGroup(currentGroup);
    // No neighbour takes over: the editor stays without a current group until one is made, pressed
    // or attached.
    currentGroup = nullptr;
}

void ParticleEditor::DeleteGroup(ParticleCutsceneGroup* group)
{
    // The answer can come long after the question, and the group may have been deleted in between.
    if (!HasGroup(group))
        return;
    currentGroup = group;
    DeleteCurrentGroup();
}

math::Vec2 ParticleEditor::ToScenePoint(const math::Vec2& screen) const
{
    // A scale of zero counts as 1 to avoid dividing by it. With scale 2 and render position (50,
    // 10), the screen point (200, 100) becomes (150, 60) in the scene.
    const float zoom = system_->renderScale != 0.0f ? system_->renderScale : 1.0f;
    return screen / zoom + system_->renderPosition;
}

// --- Frame ---------------------------------------------------------------------------------

void ParticleEditor::Tick(float dt)
{
    TickFrameworkAndTimeline(dt);
    // The selected row follows currentGroup and is set anew each tick, so code that wants another
    // row selected has to change currentGroup.
    if (currentGroup)
        timeline_.SelectRowByName(currentGroup->Name);
    else
        timeline_.selectedRow = -1;
}

void ParticleEditor::Render(const math::Vec2& view, float zoom)
{
    EditorMain::Render(view, zoom);
    timeline_.Render();
    if (currentGroup)
        currentGroup->RenderDebug(view, zoom, 1);
}

// --- Keys ----------------------------------------------------------------------------------

bool ParticleEditor::OnKeyDown(int32_t key)
{
    if (TextHasFocus())
        return false;
    // The framework goes first because the key may start or end a brush; the tests below then see
    // the brush as it is after the key.
    bool handled = EditorMain::OnKeyDown(key);
    if (!GetBrush()) {
        if (key == kTextureMemoryKey) {
            uint32_t count = 0, bytes = 0, compressed = 0, uncompressed = 0, palettized = 0;
            res::ResMan::Get().DumpTextureMemory(count, bytes, compressed, uncompressed, palettized, true);
            handled = true;
        } else if (key == kNewGroupKey) {
            NewGroup();
            handled = true;
        }
    }
    // The flag is refreshed before the timeline hears the key, so a brush started by this very key
    // already counts.
    timeline_.ownerHasBrush = GetBrush() != nullptr;
    timeline_.OnKeyDown(key);
    return handled;
}

// --- Pointer -------------------------------------------------------------------------------

void ParticleEditor::OnMouseDown(int32_t button, const math::Vec2& position)
{
    if (PressTakenByBrush(button, position))
        return;
    if (InTimelinePanel(position)) {
        timeline_.OnMouseDown(button, position);
        return;
    }
    // FindGroupAt works in scene space, hence the conversion. A press that hits no group leaves
    // the current one as it was.
    ParticleCutsceneGroup* group = system_->FindGroupAt(ToScenePoint(position));
    if (!group)
        return;
    currentGroup = group;
    // The group becomes current before the question is answered, and stays so on a no. The pointer
    // captured here is checked again in DeleteGroup.
    if (button == 1)
        question_.Ask(kDeleteQuestion, [this, group] { DeleteGroup(group); });
}

} // namespace cutscene
