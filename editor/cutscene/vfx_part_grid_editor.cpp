/*
 * Edits a set of particle groups, each a list of lines with a travel time, a start delay, a sprite
 * and a particle system. The editor keeps one group current by index and raw pointer, and its
 * brushes fetch that group anew for each action, so every change to the set's groups must be
 * followed by Select. Keys pass through the framework first and then act on the groups; Tick hands
 * the selection and the continuous rate to the set. The line brush builds the path from an anchor
 * and clicked points, and the sprite brush gives the group its sprite.
 */
#include "editor/cutscene/vfx_part_grid_editor.h"

#include <algorithm>

#include "editor/editor_spriteset.h"
#include "engine/dd/dd_man.h"
#include "engine/input/modifier_keys.h"
#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/frame_timer.h"
#include "engine/vfx/particles/vfx_grid_set.h"
#include "engine/vfx/particles/vfx_part_grid.h"
#include "platform/win32/virtual_keys.h"

namespace vfx {

namespace {

constexpr const char* kHelp =
    "Editor Help [H]:\t\t\t\t\t\t\n(0)   : Create new group\t\t\t\t\n(1)   : Edit current Group\t\t\t\t\n(2)   : "
    "Assign sprite\t\t\t\t\t\n(+)   : Previous group\t\t\t\t\t\n(-)   : Last group\t\t\t\t\t\t\n(del) : Delete "
    "current group\t\t\t\n(C)   : Toggle Continuous mode on/off \n(up)  : Increase gen-rate in continuous "
    "mode\n(down): Decrease gen-rate in continuous mode\n(L)   : Enable/disable looping\t\t\t\n(R)   : Restart "
    "groups\t\t\t\t\t\n(U)   : Toggle UI off\t\t\t\t\t\n(H)   : Toggle Help text off\t\t\t\n(G)   : Toggle Snap To "
    "Grid on/off\t\t\n(D)   : Toggle Debug Draw on/off\t\t\n(8)   : Synch all systems to current\t\n(9)   : Load "
    "Particle system current\t\n(F8)  : Load Background Image\t\t\t\n(F9)  : Save\t\t\t\t\t\t\t\n(F10) : "
    "Load\t\t\t\t\t\t\t\n";
constexpr const char* kBrushHelp =
    "[LMB]:\tPlace point/Line \n[RMB]: Delete Lines(s) \n[CTRL]: Toggle continuous / discreet mode \n[LEFT/RIGHT]: "
    "Toggle initial delay \n[UP/DOWN]: Increase/Decrease Duration of particle movement\n[2]: Finish editing";
constexpr const char* kSpriteHelp = "[LMB]:\tSelect sprite \n[RMB]: Clear sprite \n";

constexpr int32_t kF8 = platform::VK_F1 + 7;
// File answers of this length or shorter, the empty one included, are ignored.
constexpr size_t kShortestAnswer = 3;
constexpr float kMaxDelay = 20.0f;
constexpr float kMinTravel = 0.5f;
constexpr float kMaxTravel = 20.0f;
constexpr float kKeySpeed = 10.0f;
constexpr float kMouseBoxPixels = 5.0f;
constexpr uint32_t kMouseColour = 0xff96ff96u;
constexpr uint32_t kAnchorColour = 0xffff0000u;

// Turns the snap distance from pixels into a fraction of the screen height: 10 pixels on a screen
// 1000 high would be 0.01.
float SnapDistance() { return VFXPartGridBrush::kSnapPixels * math::GetScreenMetrics().invHeight; }

bool Near(const math::Vec2& a, const math::Vec2& b)
{
    // Compares squares, which spares the square root; a point exactly at the limit counts as near.
    const math::Vec2 d = a - b;
    const float limit = SnapDistance();
    return d.x * d.x + d.y * d.y <= limit * limit;
}

void Restart(VFXPartGrid& grid)
{
    grid.travel.Restart();
    grid.delay.Restart();
}

// The particle file as the program names it: its folder's name, "/", the
// file name; either separator is taken.
std::string RelativeParticleName(const std::string& chosen)
{
    // "C:\data\effects\fire.p2d" becomes "effects/fire.p2d". A bare "fire.p2d" is returned
    // unchanged, and "/fire.p2d", whose folder part is empty, gives "fire.p2d".
    const size_t slash = chosen.find_last_of("/\\");
    if (slash == std::string::npos)
        return chosen;
    const std::string file = chosen.substr(slash + 1);
    const std::string folderPath = chosen.substr(0, slash);
    const size_t folderStart = folderPath.find_last_of("/\\");
    const std::string folder = folderStart == std::string::npos ? folderPath : folderPath.substr(folderStart + 1);
    return folder.empty() ? file : folder + "/" + file;
}

} // namespace

// --- The editor -----------------------------------------------------------------------

VFXPartGridEditor::VFXPartGridEditor(VFXGridSet* gridSet) : EditorMain(gridSet, "partgrid"), set(gridSet)
{
    RegisterBrush("NewGrid", kNewGridKey, [this](editor::EditorMain&) {
        return std::unique_ptr<editor::EditorBrush>(std::make_unique<VFXPartGridBrush>(this));
    });
    RegisterBrush("SetSprite", kSpriteKey, [this](editor::EditorMain&) {
        auto brush = std::make_unique<VFXPartGridSpriteBrush>(this);
        // The panel takes the raw pointer before the brush is handed over. Moving the unique_ptr
        // does not move the brush, so the pointer stays good.
        OpenSpriteSetPanel(brush.get(), "Sprites")->AddAllSprites();
        return std::unique_ptr<editor::EditorBrush>(std::move(brush));
    });
    helpText = kHelp;
    editorName = "Part Grid";
    dialogFolder = "effects";
    // The keys below do nothing on an empty set, not even the one that adds a group, so the set
    // starts with at least one.
    if (set && set->Grids().empty())
        set->AddGrid(std::make_unique<VFXPartGrid>());
    Select(0);
}

VFXPartGridEditor::~VFXPartGridEditor()
{
    // The brushes point at this editor: they go first.
    SetBrush(nullptr);
}

// An index outside the set, or no set at all, leaves currentGrid null while the index is still
// stored.
void VFXPartGridEditor::Select(int32_t index)
{
    currentIndex = index;
    currentGrid = set && index >= 0 && static_cast<size_t>(index) < set->Grids().size()
                      ? set->Grids()[static_cast<size_t>(index)].get()
                      : nullptr;
}

void VFXPartGridEditor::ResetSelection() { Select(0); }

void VFXPartGridEditor::Tick(float dt)
{
    EditorMain::Tick(dt);
    if (!set)
        return;
    // The flags are written anew each tick, so exactly the current group is marked without the
    // selection code having to unmark the old one.
    for (const auto& grid : set->Grids())
        grid->selected = grid.get() == currentGrid;
    if (continuousMode) {
        // The rate is kept as a float so that held keys can change it smoothly; the set gets the
        // whole part, so 12.9 spawns at 12.
        const int32_t rate = static_cast<int32_t>(continuousRate);
        FontManager::Get().Printf(math::Vec2(0.5f, 0.0f), "Continuous Mode : %i / sec", rate);
        set->SpawnContinuousC = rate;
    } else {
        // A negative rate tells the set that continuous mode is off.
        set->SpawnContinuousC = -1;
    }
}

void VFXPartGridEditor::Render(const math::Vec2& view, float scale)
{
    if (background.HasImage())
        background.Render();
    EditorMain::Render(view, scale);
    if (debugDraw && set)
        set->RenderDebugInfo(view, scale);
}

bool VFXPartGridEditor::OnKeyDown(int32_t key)
{
    // The framework sees every key first. Its answer is returned only for keys this editor does
    // not use, or when there is no group to act on.
    const bool framework = EditorMain::OnKeyDown(key);
    if (!set || set->Grids().empty())
        return framework;
    const int32_t count = static_cast<int32_t>(set->Grids().size());
    switch (key) {
    case '0':
        set->AddGrid(std::make_unique<VFXPartGrid>());
        // The count was taken before the addition, so it is the index of the new last group.
        Select(count);
        SetBrush(nullptr);
        return true;
    case platform::VK_ADD:
        // Wraps around: with three groups, index 2 goes on to 0, and the subtract key takes 0 back
        // to 2.
        Select((currentIndex + 1) % count);
        SetBrush(nullptr);
        return true;
    case platform::VK_SUBTRACT:
        Select(currentIndex > 0 ? currentIndex - 1 : count - 1);
        SetBrush(nullptr);
        return true;
    case platform::VK_DELETE:
        // The last group cannot be deleted, which keeps the set from becoming empty; the key still
        // counts as handled.
        if (count < 2)
            return true;
        SetBrush(nullptr);
        set->TakeGrid(static_cast<size_t>(currentIndex)); // destroyed: its system goes back to the cache
        // Until this call currentGrid points at the destroyed group. Deleting index 2 of three
        // selects 1; deleting index 0 selects the group that moved into its place.
        Select(currentIndex > 0 ? currentIndex - 1 : 0);
        return true;
    case 'C':
        continuousMode = !continuousMode;
        set->RestartAll();
        return true;
    case 'R': set->RestartAll(); return true;
    case 'L': set->Looping = !set->Looping; return true;
    case '8':
        if (currentGrid)
            for (const auto& grid : set->Grids())
                if (grid.get() != currentGrid) {
                    grid->CopySettingsFrom(*currentGrid);
                    Restart(*grid);
                }
        return true;
    case '9': PickParticleSystem(); return true;
    case kF8: PickBackground(); return true;
    default: return framework;
    }
}

void VFXPartGridEditor::OnKeyHeld(int32_t key)
{
    EditorMain::OnKeyHeld(key);
    if (!continuousMode || !set || set->Grids().empty())
        return;
    // Scaling by the frame time makes the change independent of the frame rate: a frame of 0.02
    // seconds changes the rate by 0.2.
    const float dt = util::FrameTimer::Instance().SmoothedDelta();
    if (key == platform::VK_UP)
        continuousRate += kKeySpeed * dt;
    else if (key == platform::VK_DOWN)
        continuousRate -= kKeySpeed * dt;
    else
        return;
    continuousRate = std::clamp(continuousRate, kMinRate, kMaxRate);
}

void VFXPartGridEditor::PickParticleSystem()
{
    if (!currentGrid)
        return;
    // The pointer is kept only to be compared when the answer comes; the file goes to currentGrid,
    // so a group deleted meanwhile is never touched.
    VFXPartGrid* asked = currentGrid;
    AskForFile({false, "Select Particle system", "p2d", "effects"}, [this, asked](const std::string& chosen) {
        // Only to the grid it was asked for, when that is still current.
        if (chosen.size() > kShortestAnswer && currentGrid == asked)
            currentGrid->SetParticleSystem(RelativeParticleName(chosen));
    });
}

void VFXPartGridEditor::PickBackground()
{
    AskForFile({false, "Select BG", "JPG", ""}, [this](const std::string& chosen) {
        if (chosen.size() <= kShortestAnswer)
            return;
        background.Create(chosen, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
        background.pos = math::Vec2(0.0f, 0.0f);
        background.size = background.GetScaledSize(1.0f);
    });
}

// --- The "NewGrid" brush --------------------------------------------------------------

VFXPartGridBrush::VFXPartGridBrush(VFXPartGridEditor* owner)
    : EditorBrush(owner, "NewGrid", kBrushHelp), gridEditor(owner)
{
}

void VFXPartGridBrush::Render(const math::Vec2& view, float scale)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 mouse = (pointer - view) * scale;
    // Width and height are converted separately so that the box is square in pixels on a wide
    // screen, reaching 5 pixels each way at scale 1.
    const math::Vec2 half(kMouseBoxPixels * scale * screen.invWidth, kMouseBoxPixels * scale * screen.invHeight);
    dd::DdMan& draw = dd::DdMan::Instance();
    draw.AddBox2D(mouse - half, mouse + half, kMouseColour);
    if (!noAnchor)
        draw.AddLine2D((anchor - view) * scale, mouse, kAnchorColour);
}

// Shift at the press turns the gesture into a drag of line ends; the click that ends it clears the
// flag and places no point.
void VFXPartGridBrush::OnLeftDown()
{
    if (input::IsShiftDown())
        dragging = true;
}

void VFXPartGridBrush::OnLeftClick()
{
    if (dragging) {
        dragging = false;
        return;
    }
    VFXPartGrid* grid = gridEditor->CurrentGrid();
    if (!grid)
        return;
    const math::Vec2 point = gridEditor->worldMouse;
    if (noAnchor) {
        anchor = point;
        noAnchor = false;
        return;
    }
    AddLine(anchor, point);
    grid->UpdateLengths();
    // In continuous mode the end of this line stays the anchor of the next: clicks A, B, C give
    // A-B and B-C. Otherwise they give A-B, and C starts a new line.
    if (!continuous)
        noAnchor = true;
    anchor = point;
}

// Fits a line into the ordered path in one of three places: before the first line, after the last,
// or in a gap between two neighbours. With A-B and C-D in the list, a line from near B to near C
// becomes B-C between them. Joined ends take the existing coordinates rather than the clicked
// ones, so no small gaps remain. The current group must not be null.
bool VFXPartGridBrush::Splice(const math::Vec2& from, const math::Vec2& to)
{
    std::vector<GridLine>& lines = gridEditor->CurrentGrid()->lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i == 0 && Near(to, lines[0].From)) {
            lines.insert(lines.begin(), GridLine{from, lines[0].From});
            return true;
        }
        // A line that ends elsewhere, or whose successor does not start near the other point, is
        // passed over and the search goes on.
        if (!Near(from, lines[i].To))
            continue;
        if (i + 1 == lines.size()) {
            lines.push_back(GridLine{lines[i].To, to});
            return true;
        }
        if (Near(to, lines[i + 1].From)) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i + 1), GridLine{lines[i].To, lines[i + 1].From});
            return true;
        }
    }
    return false;
}

void VFXPartGridBrush::AddLine(const math::Vec2& from, const math::Vec2& to)
{
    // The second try swaps the ends, so a line drawn against the path's direction is stored
    // running along it. If neither fits, the line goes to the end of the list as drawn.
    if (continuous && (Splice(from, to) || Splice(to, from)))
        return;
    gridEditor->CurrentGrid()->lines.push_back(GridLine{from, to});
}

bool VFXPartGridBrush::OnRightClick(const math::Vec2& point)
{
    VFXPartGrid* grid = gridEditor->CurrentGrid();
    if (!grid)
        return false;
    const float limit = SnapDistance();
    const size_t before = grid->lines.size();
    // One click removes every line within reach, so a click on a joint can take both lines that
    // meet there.
    std::erase_if(grid->lines,
                  [&](const GridLine& line) { return math::DistanceToSegment(line.From, line.To, point) <= limit; });
    if (grid->lines.size() != before) {
        grid->UpdateLengths();
        return true;
    }
    // With nothing to delete the click drops the anchor instead, which ends a running chain.
    noAnchor = true;
    return false;
}

void VFXPartGridBrush::OnCtrl()
{
    continuous = !continuous;
    // An anchor set in one mode must not start a line in the other.
    noAnchor = true;
}

void VFXPartGridBrush::OnMouseMove()
{
    VFXPartGrid* grid = gridEditor->CurrentGrid();
    if (!dragging || !grid)
        return;
    const math::Vec2 mouse = gridEditor->worldMouse;
    // All lines are checked, so the two ends that meet at a joint move together. Within one line
    // only one end moves, so a line shorter than the snap distance does not collapse into a point.
    for (GridLine& line : grid->lines) {
        if (Near(line.From, mouse))
            line.From = mouse;
        else if (Near(line.To, mouse))
            line.To = mouse;
    }
}

void VFXPartGridBrush::OnDelayKey(int32_t amount)
{
    VFXPartGrid* grid = gridEditor->CurrentGrid();
    if (!grid)
        return;
    const float dt = util::FrameTimer::Instance().SmoothedDelta();
    // Held for 0.02 seconds, an amount of 1 adds 0.2 to the delay. Zero is allowed here, meaning
    // no wait.
    const float delay = std::clamp(grid->delay.duration + static_cast<float>(amount) * dt * kKeySpeed, 0.0f, kMaxDelay);
    grid->delay.Start(delay);
}

void VFXPartGridBrush::OnDurationKey(int32_t amount)
{
    VFXPartGrid* grid = gridEditor->CurrentGrid();
    if (!grid)
        return;
    const float dt = util::FrameTimer::Instance().SmoothedDelta();
    // The amount is subtracted, so a positive one shortens the travel: 2.0 becomes 1.8 after 0.02
    // seconds. Unlike the delay, the travel time cannot reach zero.
    const float travel =
        std::clamp(grid->travel.duration - static_cast<float>(amount) * dt * kKeySpeed, kMinTravel, kMaxTravel);
    grid->travel.Start(travel);
}

// --- The "SetSprite" brush ------------------------------------------------------------

VFXPartGridSpriteBrush::VFXPartGridSpriteBrush(VFXPartGridEditor* owner)
    : EditorBrush(owner, "SetSprite", kSpriteHelp), gridEditor(owner)
{
}

void VFXPartGridSpriteBrush::OnSpriteChosen(const std::string& sprite)
{
    if (VFXPartGrid* grid = gridEditor->CurrentGrid())
        grid->SetSprite(sprite);
    // The brush ends even when there is no current group to take the sprite.
    done = true;
}

bool VFXPartGridSpriteBrush::OnRightClick(const math::Vec2& /*point*/)
{
    if (VFXPartGrid* grid = gridEditor->CurrentGrid())
        grid->SetSprite("");
    // No sprite was picked from the list, so the panel is closed here before the brush ends.
    gridEditor->ClosePanel();
    done = true;
    return true;
}

} // namespace vfx
