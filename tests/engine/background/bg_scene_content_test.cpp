// What a scene holds besides its tiles: elements kept behind or in front by
// their sort, drawn and ticked only while visible, picked under a pointer
// (front first, last drawn first) and clicked, returned to how they were
// read, copied out of a region; and the input hooks of the scene editor.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/editor_brush.h"
#include "engine/background/bg_decal.h"
#include "engine/background/bg_editor.h"
#include "engine/background/bg_element.h"
#include "engine/background/bg_scene.h"
#include "engine/background/custom_component_factory.h"
#include "engine/util/log.h"
#include "tests/engine/background/background_kit.h"

namespace {

using background::BGElement;
using background::BGScene;

// Checks what a scene does with its elements and its editor by letting doubles write each call
// they receive into one journal, whose order is then compared. The journal is reached through this
// global because elements are made by a plain function that the component factory calls while a
// scene file is read, which leaves no way to pass it in. The fixture points the global at its own
// vector and registers the noting element before a test reads a scene, and undoes both afterwards.
// Tests that need an editor also install a maker, from which the scene creates one when its editor
// key is pressed.
std::vector<std::string>* g_journal = nullptr;

// A registered kind that notes what reaches it.
class Noter : public BGElement {
public:
    explicit Noter(BGScene* scene) : BGElement(scene) {}
    void Render(const math::Vec2&, float) override { Note("drawn"); }
    void Tick(float) override { Note("ticked"); }
    void OnClick(const math::Vec2&) override { Note("clicked"); }
    void SetResourceName(const std::string&) override {}

    // Writes type, sort and event, such as "Noter -1 ticked". The sort is cut to a whole number,
    // so tests use whole sorts to tell elements apart.
    void Note(const std::string& what) const
    {
        // Elements may be called while no fixture has set the journal; they then note nothing.
        if (g_journal)
            g_journal->push_back(typeName + " " + std::to_string(static_cast<int>(Sort)) + " " + what);
    }
};

// Has the plain function form the factory registers, and passes ownership of the new element to
// the caller. Two type names are registered with it, so typeName tells them apart, not the class.
std::unique_ptr<BGElement> MakeNoter(BGScene* scene) { return std::make_unique<Noter>(scene); }

// The editor subsystem as a double: notes its calls.
class JournalEditor : public background::BGEditor {
public:
    // The brush maker is dropped without being called; only the name and key are noted.
    void RegisterBrush(const std::string& name, int32_t key, background::BrushMaker) override
    {
        g_journal->push_back("brush " + name + " " + std::to_string(key));
    }
    void DropBrush() override {}
    BGScene* GetScene() override { return nullptr; }
    void Tick(float) override { g_journal->push_back("editor tick"); }
    void Render(const math::Vec2&, float) override { g_journal->push_back("editor drawn"); }
    bool HidesScene() const override { return false; }
    bool ShowsOverlay() const override { return false; }
    bool OnKeyDown(int32_t key) override
    {
        // Unlike the elements, the editor does not check the journal for null, so it may be used
        // only while the fixture lives.
        g_journal->push_back("editor key " + std::to_string(key));
        return true;
    }
    void OnKeyHeld(int32_t) override {}
    void OnMouseMove(const math::Vec2&, const math::Vec2&) override {}
    bool OnMouseDown(int32_t, const math::Vec2&) override
    {
        g_journal->push_back("editor press");
        return true;
    }
    bool OnMouseUp(int32_t, const math::Vec2&) override { return true; }
    bool OnClick(int32_t, const math::Vec2&) override { return true; }
    void OnWheel(int32_t, int32_t) override {}
};

// Installs itself for as long as the object lives, so a test chooses by the place of its
// declaration from when on an editor can be opened.
class JournalEditors : public background::BGEditorMaker {
public:
    JournalEditors() { Install(this); }
    ~JournalEditors() override { Install(nullptr); }
    // Each opening gets a fresh editor, owned by the caller.
    std::unique_ptr<background::BGEditor> Create(BGScene&) override { return std::make_unique<JournalEditor>(); }
};

class BGSceneContentTest : public bgkit::BackgroundTest {
protected:
    BGSceneContentTest()
    {
        g_journal = &journal;
        // The null brush maker means this kind offers no brush, so an opened editor's journal has
        // no brush line for it.
        background::CustomComponentFactory::Get().Register("Noter", &MakeNoter, 7, nullptr);
    }
    ~BGSceneContentTest() override
    {
        background::CustomComponentFactory::Get().Unregister("Noter");
        // Cleared before the journal member is destroyed, so the global does not point at a dead
        // vector.
        g_journal = nullptr;
    }

    std::vector<std::string> journal;
};

TEST_F(BGSceneContentTest, ElementsBehindAndInFrontAreDrawnInSortOrderWhileVisible)
{
    const auto scene = Read("BGScene = { Background = {"
                           "{ Type = 'Noter', Sort = 2, Pos = { 0.1, 0.1 } },"
                           "{ Type = 'Noter', Sort = -1, Pos = { 0.2, 0.1 } },"
                           "{ Type = 'Noter', Sort = 0, Pos = { 0.3, 0.1 } },"
                           "{ Type = 'Noter', Sort = -3, Pos = { 0.4, 0.1 } },"
                           "{ Type = 'Noter', Sort = 1, Pos = { 3, 3 } } } }");
    // Negative sorts go to the back list and zero or more to the front: -3 and -1 behind, 0, 1 and
    // 2 in front.
    EXPECT_EQ(scene->BackElements().size(), 2u);
    EXPECT_EQ(scene->FrontElements().size(), 3u);
    scene->Tick(0.1f);
    scene->Render(1.0f);
    // Marks the place between the two drawing calls: Render draws the back list, RenderFront the
    // front list.
    journal.push_back("owner");
    scene->RenderFront(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"Noter -3 ticked", "Noter -1 ticked", "Noter 0 ticked",
                                                 "Noter 2 ticked", "Noter -3 drawn", "Noter -1 drawn", "owner",
                                                 "Noter 0 drawn", "Noter 2 drawn"}))
        << "the one off screen is neither ticked nor drawn";
}

TEST_F(BGSceneContentTest, AnElementWhoseSortIsNoNumberSortsAsZero)
{
    // 0/0 is not a number in Lua. Such a value compares false with every number, so sorting by it
    // would give no dependable order; it has to be replaced before the lists are sorted.
    const auto scene = Read("BGScene = { Background = {"
                           "{ Type = 'Noter', Sort = 2 }, { Type = 'Noter', Sort = 0/0 }, { Type = 'Noter', Sort = 1 } } }");
    std::vector<float> sorts;
    for (const std::unique_ptr<BGElement>& element : scene->FrontElements())
        sorts.push_back(element->Sort);
    EXPECT_EQ(sorts, (std::vector<float>{0.0f, 1.0f, 2.0f}));
    EXPECT_TRUE(log.Contains("Background element of type 'Noter' has a Sort that is no number: 0 taken",
                             util::MSG_BADDATA))
        << log.All();
}

TEST_F(BGSceneContentTest, APointerPicksTheElementDrawnLastUnderItAndItHearsTheClick)
{
    // The bounds reach to 3 so that the view can stand at 1: zoomed twice the screen shows half a
    // unit, and the clamp allows up to 2.5.
    const auto scene = Read("BGScene = { Info = { Max = { 3, 3 } }, Background = {"
                           "{ Type = 'Noter', Sort = -1, Pos = { 1.0, 1.0 }, Size = { 0.4, 0.4 } },"
                           "{ Type = 'Noter', Sort = 1, Pos = { 1.1, 1.1 }, Size = { 0.1, 0.1 } },"
                           "{ Type = 'Noter', Sort = 2, Pos = { 1.15, 1.15 }, Size = { 0.1, 0.1 } } } }");
    // Render sets the zoom that the view clamp and the picking below work with, so it comes first.
    scene->Render(2.0f);
    scene->SetViewPos({1.0f, 1.0f});
    // Zoomed twice, the screen point (0.24, 0.24) shows the scene point (1.12, 1.12).
    EXPECT_EQ(scene->PickElement({0.24f, 0.24f}), scene->FrontElements()[0].get());
    // This is scene point 1.18, inside both front elements (1.1 to 1.2 and 1.15 to 1.25), so the
    // drawing order decides.
    EXPECT_EQ(scene->PickElement({0.36f, 0.36f}), scene->FrontElements()[1].get()) << "the one drawn last";
    // Scene point (1.35, 1.05) lies beyond both front elements but inside the back one, which
    // spans 1.0 to 1.4.
    EXPECT_EQ(scene->PickElement({0.7f, 0.1f}), scene->BackElements()[0].get()) << "then the back list";
    EXPECT_EQ(scene->PickElement({0.9f, 0.9f}), nullptr);
    // An element that cannot be picked does not block the one beneath it.
    scene->FrontElements()[1]->pickable = false;
    EXPECT_EQ(scene->PickElement({0.36f, 0.36f}), scene->FrontElements()[0].get());

    scene->ClickElement({0.7f, 0.1f});
    EXPECT_EQ(journal.back(), "Noter -1 clicked");

    // Removal by a scene point, without the view.
    EXPECT_TRUE(scene->RemoveElementAt({1.3f, 1.3f}));
    EXPECT_TRUE(scene->BackElements().empty());
    EXPECT_FALSE(scene->RemoveElementAt({0.1f, 0.1f}));
}

TEST_F(BGSceneContentTest, ARewindReturnsElementsToHowTheyWereReadAndClosesTheEditor)
{
    JournalEditors editors;
    const auto scene =
        Read("BGScene = { Background = { { Type = 'glowdecal', SpriteImg = 'bg/lamp.png', Pos = { 0.2, 0.2 }, "
             "Size = { 0.1, 0.1 }, Alpha = 0.7 }, { Type = 'pandecal', SpriteImg = 'bg/cloud.png', "
             "Pos = { 0.3, 0.1 }, Size = { 0.1, 0.1 }, Dir = { 0.1, 0 } } } }");
    // Both references are taken before the rewind and read after it, so Rewind must restore the
    // elements in place and not replace them.
    auto& glow = static_cast<background::BGDecal&>(*scene->FrontElements()[0]);
    BGElement& cloud = *scene->FrontElements()[1];
    // Ten steps of 0.1 s at 0.1 a second move the cloud from 0.3 to 0.4; the sums round, hence the
    // tolerance below.
    for (int i = 0; i < 10; ++i) {
        scene->Tick(0.1f);
        scene->RenderFront(1.0f);
    }
    EXPECT_NE(glow.Alpha, 0.7f);
    EXPECT_NEAR(cloud.Pos.x, 0.4f, 1e-5f);
    scene->OnKeyDown(scene->editorKey);
    ASSERT_TRUE(scene->IsEditorOpen());

    scene->Rewind();
    EXPECT_FLOAT_EQ(glow.Alpha, 0.7f);
    EXPECT_FLOAT_EQ(cloud.Pos.x, 0.3f);
    EXPECT_FALSE(scene->IsEditorOpen());
}

TEST_F(BGSceneContentTest, ARegionCopiesTheElementsOverlappingIt)
{
    const auto scene = Read("BGScene = { Background = {"
                           "{ Type = 'decal', SpriteImg = 'bg/rock.png', Pos = { 0.5, 0.5 }, Size = { 0.2, 0.2 } },"
                           "{ Type = 'Noter', Sort = -1, Pos = { 0.1, 0.1 }, Size = { 0.1, 0.1 } },"
                           "{ Type = 'decal', Pos = { 2, 2 }, Size = { 0.1, 0.1 } } } }");
    // The Noter spans 0.1 to 0.2 and so overlaps the region only from 0.15 on, yet it is copied
    // whole; the decal at 2 lies outside.
    const std::unique_ptr<BGScene> copy = scene->CopyRegion({0.15f, 0.15f}, {1.0f, 1.0f});
    // The copy is as large as the region: 1.0 - 0.15 = 0.85.
    EXPECT_FLOAT_EQ(copy->Max.x, 0.85f);
    EXPECT_FALSE(copy->HasTiles());
    ASSERT_EQ(copy->FrontElements().size(), 1u);
    ASSERT_EQ(copy->BackElements().size(), 1u);
    const auto& decal = static_cast<const background::BGDecal&>(*copy->FrontElements()[0]);
    EXPECT_EQ(decal.SpriteImg, "bg/rock.png");
    EXPECT_FLOAT_EQ(decal.Pos.x, -0.5f) << "moved by minus the region's far corner";
    // A copied element must belong to the new scene, or it would point at a source that may be
    // gone before it.
    EXPECT_EQ(decal.scene, copy.get());
    EXPECT_EQ(copy->BackElements()[0]->GetTypeName(), "Noter");
}

TEST_F(BGSceneContentTest, TheEditorKeyOpensTheEditorWithTheRegisteredBrushesAndInputReachesIt)
{
    // This kind has a brush maker, so opening the editor must announce it. The maker may return
    // null because the editor double does not call it.
    background::CustomComponentFactory::Get().Register("Brushed", &MakeNoter, 55,
                                                       [](background::BGEditor&) { return std::unique_ptr<background::BGEditorBrush>(); });
    BGScene scene;
    {
        // Without an editor in the program the key only says so.
        EXPECT_FALSE(scene.OnKeyDown(scene.editorKey));
        EXPECT_FALSE(scene.IsEditorOpen());
        EXPECT_TRUE(log.Contains("No background scene editor in this program")) << log.All();
    }
    JournalEditors editors;
    EXPECT_FALSE(scene.OnKeyDown(65)) << "other keys open nothing";
    // The key press that opens the editor is also passed on to it, after the brushes are
    // registered; that is the "editor key 113" line below.
    EXPECT_TRUE(scene.OnKeyDown(scene.editorKey));
    ASSERT_TRUE(scene.IsEditorOpen());
    EXPECT_TRUE(scene.OnMouseDown(0, {0.5f, 0.5f}));
    scene.Tick(0.1f);
    scene.RenderFront(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"brush Brushed 55", "editor key 113", "editor press", "editor tick",
                                                 "editor drawn"}));
    scene.OnKeyDown(scene.editorKey);
    EXPECT_FALSE(scene.IsEditorOpen()) << "the key closes it again";
    // The factory is shared between tests and the fixture removes only "Noter", so this kind is
    // taken out here.
    background::CustomComponentFactory::Get().Unregister("Brushed");
}

} // namespace
