// The widget base through the recording renderer and the recording host:
// layout, the state images and their fade, hover, the tree, hit tests,
// snapping, clones, tags, events and the mover queue.
#include "engine/ui/ui_widget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/console/console.h"
#include "engine/render/fonts/glyph_animation.h"
#include "engine/ui/movers/ui_mover.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

using uitest::kScreenH;
using uitest::kScreenW;
using uitest::EventLog;
using uitest::ScriptLog;

// A mover that counts its work and lasts `seconds`.
class CountingMover : public ui::UIMover {
public:
    // The delay is 0. `applied` belongs to the test and is written on each Apply, so it has to
    // outlive the mover, which the widget deletes once it is queued.
    CountingMover(ui::UIWidget* target, float seconds, int* applied, bool blocks = true)
        : UIMover(target, 0.0f, seconds), applied_(applied), blocks_(blocks)
    {
    }
    void Apply(float) override { ++*applied_; }
    // Lets a test queue one mover that blocks input and one that does not.
    bool BlocksInput() const override { return blocks_; }

private:
    int* applied_;
    bool blocks_;
};

// Registers four state pictures and a console handler, so that scripts run by widgets end up in a
// list. Widgets are made by Make and either held by the test or owned by their parent.
class WidgetTest : public uitest::UITest {
protected:
    WidgetTest()
    {
        AddPicture("off.png", 40, 20);
        AddPicture("over.png", 40, 20);
        AddPicture("click.png", 40, 20);
        AddPicture("disabled.png", 40, 20);
        // The address of `scripts` also serves as the key under which the handler is removed
        // again.
        console::Console::Instance().AddHandler(&scripts, &ScriptLog::Handle, &scripts);
    }
    // The console outlives the test. The destructor body runs before the members go, so the
    // handler is taken out while `scripts` still exists and the console never keeps a dangling
    // pointer.
    ~WidgetTest() override { console::Console::Instance().RemoveHandler(&scripts); }

    // A new widget at a pixel rectangle of the screen, adopted by the
    // parent when one is given.
    static ui::UIWidget* Make(const std::string& name, float x, float y, float w, float h,
                              ui::UIWidget* parent = nullptr)
    {
        // With a parent, the parent owns the widget and the returned pointer is only for looking
        // at it. Without one the caller owns it, which is why the tests wrap those in unique_ptr.
        auto* widget = new ui::UIWidget();
        widget->Init(name, Px(x, y), Px(w, h));
        if (parent) {
            // AddChild refuses a name that a sibling already has, so a test that builds its tree
            // wrongly fails here and not later in a confusing place.
            EXPECT_TRUE(parent->AddChild(widget));
        }
        return widget;
    }

    // The first three images go in by pointer state. Disabled is not a pointer state, so it is set
    // by its sprite slot, and can be left out to test the fallback.
    static void GiveImages(ui::UIWidget& widget, bool disabled = true)
    {
        widget.SetImage(ui::UIWidget::kMouseNone, "off.png");
        widget.SetImage(ui::UIWidget::kMouseOver, "over.png");
        widget.SetImage(ui::UIWidget::kMousePressed, "click.png");
        if (disabled)
            widget.SetStateImageAt(ui::UIWidget::kSpriteDisabled, "disabled.png");
    }

    // The images drawn, in order.
    std::vector<Image*> Drawn()
    {
        std::vector<Image*> images;
        for (const auto& draw : gfx.draws)
            images.push_back(draw.textures[0]);
        return images;
    }

    ScriptLog scripts;
    EventLog log;
};

TEST_F(WidgetTest, ANegativeWidthMirrorsTheWidgetAndItsImages)
{
    std::unique_ptr<ui::UIWidget> widget(Make("mirror", 0, 0, 10, 10));
    // A negative width means the rectangle extends to the left of the given point: the left edge
    // becomes 0.5 - 0.2 = 0.3 and the width 0.2. The sign survives only as the mirror flag.
    widget->SetFileRect({0.5f, 0.5f}, {-0.2f, 0.1f});
    EXPECT_FLOAT_EQ(widget->GetPos().x, 0.3f);
    EXPECT_FLOAT_EQ(widget->GetPos().y, 0.5f);
    EXPECT_FLOAT_EQ(widget->GetSize().x, 0.2f);
    EXPECT_TRUE(widget->mirrorH);
    EXPECT_FALSE(widget->mirrorV);
    // The rectangle kept from the file is the normalised one too. Applying it again with its
    // positive width would therefore not shift the widget a second time.
    EXPECT_FLOAT_EQ(widget->filePos.x, 0.3f);
    EXPECT_FLOAT_EQ(widget->fileSize.x, 0.2f);

    widget->SetImage(0, "off.png");
    widget->Render(false);
    ASSERT_EQ(gfx.draws.size(), 1u);
    // Vertex 1 is the top left corner, vertex 2 lies on the right edge. Drawn positions sit half a
    // pixel before the pixel coordinate, hence the 0.5 in the expected values.
    const std::vector<ScreenVertex>& v = gfx.draws[0].vertices;
    // The left edge shows the picture's right edge.
    EXPECT_NEAR(v[1].x, 300.0f - 0.5f, 0.01f);
    // Only the horizontal texture coordinates change places; the rectangle stays upright, and v
    // still starts at 0.
    EXPECT_FLOAT_EQ(v[1].u, 1.0f);
    EXPECT_FLOAT_EQ(v[2].u, 0.0f);
    EXPECT_FLOAT_EQ(v[1].v, 0.0f);

    widget->SetFileRect({0.5f, 0.5f}, {0.2f, -0.1f});
    // The same rule for the height: 0.5 - 0.1 = 0.4 is the new top edge, and the picture is turned
    // upside down.
    EXPECT_FLOAT_EQ(widget->GetPos().y, 0.4f);
    EXPECT_TRUE(widget->mirrorV);
    gfx.ClearRecords();
    widget->Render(false);
    EXPECT_FLOAT_EQ(gfx.draws[0].vertices[1].v, 1.0f);
    // Drawing leaves the sprite's own texture window as it was.
    EXPECT_FLOAT_EQ(widget->stateSprites[0].uvMin.y, 0.0f);
}

TEST_F(WidgetTest, TheStateDecidesWhichImageDraws)
{
    // `sprite` is the index of the slot whose picture must be drawn: 0 off, 1 over, 2 pressed, 9
    // disabled.
    struct Case {
        bool active, selected, disabledImage;
        int32_t state;
        int32_t sprite;
    };
    // The order of precedence: inactive comes first, so an inactive and selected widget shows slot
    // 9; then selected, which shows the over image even while pressed; only then does the pointer
    // state count.
    const Case cases[] = {
        {true, false, true, 0, 0},  {true, false, true, 1, 1},  {true, false, true, 2, 2},
        {false, false, true, 1, 9}, {false, false, false, 2, 0}, // no disabled image: the off image
        {true, true, true, 0, 1},   {true, true, true, 2, 1},   // selected shows the over image
        {false, true, true, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << " selected " << c.selected << " state "
                                        << c.state);
        std::unique_ptr<ui::UIWidget> widget(Make("button", 100, 100, 40, 20));
        GiveImages(*widget, c.disabledImage);
        widget->SetActive(c.active);
        widget->selected = c.selected;
        // The state is set after SetActive because deactivating a widget resets its pointer state
        // to 0. The other way round, the inactive cases would not be tested in states 1 and 2.
        widget->SetMouseState(c.state);
        gfx.ClearRecords();
        widget->Render(false);
        // Comparing the whole list also proves that just one image was drawn, with no fade overlay
        // on top.
        EXPECT_EQ(Drawn(), std::vector<Image*>{widget->stateSprites[c.sprite].Texture()});
        EXPECT_TRUE(widget->HasBackground());
    }

    // A state without an image draws the off image; no image, nothing.
    std::unique_ptr<ui::UIWidget> bare(Make("bare", 100, 100, 40, 20));
    bare->SetImage(ui::UIWidget::kMouseNone, "off.png");
    bare->SetMouseState(ui::UIWidget::kMousePressed);
    gfx.ClearRecords();
    bare->Render(false);
    EXPECT_EQ(Drawn(), std::vector<Image*>{bare->stateSprites[0].Texture()});
    // With the off image gone the pressed state has nothing to fall back on. Render still returns
    // true, so its result tells whether the widget is shown, not whether it drew anything.
    bare->stateSprites[0].Release();
    gfx.ClearRecords();
    EXPECT_TRUE(bare->Render(false));
    EXPECT_TRUE(gfx.draws.empty());
    EXPECT_FALSE(bare->HasBackground());
}

TEST_F(WidgetTest, AStateFadeTurnedRoundHalfwayTakesOnlyWhatHasPassed)
{
    std::unique_ptr<ui::UIWidget> button(Make("button", 100, 100, 40, 20));
    GiveImages(*button);
    button->stateFadeTime = 0.3f;
    button->SetEventCallback<&EventLog::On>(ui::kEventMouseOver, &log);
    button->SetEventCallback<&EventLog::On>(ui::kEventMouseOff, &log);

    host.pointer = Px(110, 110);
    button->UpdateMouseOver(false);
    EXPECT_EQ(button->GetMouseState(), 1);
    // Entering with no fade under way starts a full one of 0.3 seconds.
    EXPECT_FLOAT_EQ(button->stateFade.remaining, 0.3f);
    button->Tick(0.1f);

    host.pointer = Px(500, 400);
    button->UpdateMouseOver(false);
    // Of the 0.3 seconds 0.2 were left, so only 0.1 had passed, and the way back takes just that:
    // 0.3 - 0.2 = 0.1. A full new fade would make the over image jump to full strength first.
    EXPECT_NEAR(button->stateFade.remaining, 0.1f, 1e-6f);
    // A fade draws two images, the state's own and the fading one on top. The result is the alpha
    // of the top one, from 0 to 255, or -1 when there is no overlay.
    auto overlayAlpha = [&]() -> int {
        gfx.ClearRecords();
        button->Render(false);
        if (gfx.draws.size() != 2)
            return -1;
        EXPECT_EQ(gfx.draws[1].textures[0], button->stateSprites[1].Texture());
        return int(gfx.draws[1].vertices[0].colour >> 24);
    };
    // The over image fades out over the off image from a third.
    EXPECT_EQ(Drawn().size(), 0u);
    // 0.1 of 0.3 seconds is left, so the alpha is a third of 255, which is 85. The scale is the
    // full fade time even for a fade that started partway.
    EXPECT_NEAR(overlayAlpha(), 85, 1);
    EXPECT_EQ(gfx.draws[0].textures[0], button->stateSprites[0].Texture());
    button->Tick(0.05f);
    // With 0.05 seconds left, a sixth of 255, about 42.
    EXPECT_NEAR(overlayAlpha(), 42, 1);
    // Passes the end by 0.01 seconds, so the check does not depend on the remainder coming out as
    // exactly zero.
    button->Tick(0.06f);
    EXPECT_EQ(overlayAlpha(), -1); // over after 0.1 s, not 0.3 s
    EXPECT_EQ(log.events, (std::vector<std::pair<int32_t, std::string>>{{ui::kEventMouseOver, "button"},
                                                                        {ui::kEventMouseOff, "button"}}));
    // A pressed state or a new image cancels the fade.
    button->SetMouseState(1);
    button->SetMouseState(2);
    // Going to pressed has to show at once, so the fade begun by entering state 1 is dropped and
    // not run to its end.
    EXPECT_TRUE(button->stateFade.IsExpired());
}

TEST_F(WidgetTest, AFloatingChildStaysWhereItIsWhenItsParentMoves)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 100, 100, 300, 200));
    ui::UIWidget* follower = Make("follower", 120, 120, 10, 10, panel.get());
    ui::UIWidget* floating = Make("floating", 150, 150, 10, 10, panel.get());
    ui::UIWidget* grandchild = Make("grandchild", 130, 130, 5, 5, follower);
    floating->floating = true;
    // A child's local position is its distance from the parent's corner: 120 - 100 = 20 pixels.
    EXPECT_NEAR(follower->GetLocalPos().x * kScreenW, 20.0f, 0.01f);
    // The panel has no parent, so its local position is its screen position. It moves by (100,
    // 50), and the shift is passed down: follower to (220, 170), grandchild to 230 across.
    panel->SetLocalPos(Px(200, 150));
    EXPECT_NEAR(follower->GetPos().x * kScreenW, 220.0f, 0.01f);
    EXPECT_NEAR(follower->GetPos().y * kScreenH, 170.0f, 0.01f);
    EXPECT_NEAR(grandchild->GetPos().x * kScreenW, 230.0f, 0.01f);
    // The floating child keeps its place on the screen, which means that its distance from the
    // panel changes instead.
    EXPECT_NEAR(floating->GetPos().x * kScreenW, 150.0f, 0.01f);
    EXPECT_NEAR(floating->GetPos().y * kScreenH, 150.0f, 0.01f);
    // The text follows its widget.
    EXPECT_NEAR(follower->text.rectPos.x * kScreenW, 220.0f, 0.01f);
}

TEST_F(WidgetTest, ChildrenHaveOneParentAndNamesUniqueAmongSiblings)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 0, 0, 100, 100));
    ui::UIWidget* first = Make("Button", 0, 0, 10, 10, panel.get());
    std::unique_ptr<ui::UIWidget> twin(Make("BUTTON", 0, 0, 10, 10));
    // Names are compared without regard to case. A refused widget is not adopted: it keeps no
    // parent, and the caller still has to delete it.
    EXPECT_FALSE(panel->AddChild(twin.get()));
    EXPECT_EQ(panel->Find("button"), first);
    EXPECT_EQ(twin->GetParent(), nullptr);
    EXPECT_FALSE(panel->AddChild(nullptr));
    std::unique_ptr<ui::UIWidget> unnamed(new ui::UIWidget());
    EXPECT_FALSE(panel->AddChild(unnamed.get()));
    EXPECT_FALSE(panel->AddChild(panel.get()));
    // The panel is already above `first`. Accepting it would close a loop, and walks up or down
    // the tree would never end.
    EXPECT_FALSE(first->AddChild(panel.get())); // no cycles

    // Order: before a sibling, at the front, at the back.
    ui::UIWidget* last = Make("last", 0, 0, 10, 10, panel.get());
    auto* middle = new ui::UIWidget(nullptr, "middle");
    auto* front = new ui::UIWidget(nullptr, "front");
    // With false the new child goes before the named sibling, with true to the front. List order
    // is also drawing order, so this decides what covers what.
    EXPECT_TRUE(panel->AddChildAt(middle, false, "last"));
    EXPECT_TRUE(panel->AddChildAt(front, true, ""));
    std::vector<ui::UIWidget*> order;
    panel->GetChildren(order, false);
    EXPECT_EQ(order, (std::vector<ui::UIWidget*>{front, first, middle, last}));

    // Another parent takes a child away; a removed child has no parent.
    std::unique_ptr<ui::UIWidget> other(Make("other", 0, 0, 10, 10));
    // Adding a child to another parent first takes it out of the old one; no separate RemoveChild
    // is needed, and the two never own it at the same time.
    EXPECT_TRUE(other->AddChild(middle));
    EXPECT_EQ(panel->Find("middle"), nullptr);
    EXPECT_EQ(middle->GetParent(), other.get());
    // With false the child is only detached and belongs to the caller again, who deletes it below.
    EXPECT_TRUE(other->RemoveChild(middle, false));
    EXPECT_EQ(middle->GetParent(), nullptr);
    // The second argument asks for deletion, yet a widget that is not a child is left alone. If it
    // were deleted here, the delete that follows would free it twice.
    EXPECT_FALSE(panel->RemoveChild(middle, true)); // not panel's child
    delete middle;

    // Renaming moves a child to the end unless a sibling has the name.
    EXPECT_FALSE(front->Rename("last"));
    EXPECT_TRUE(front->Rename("renamed"));
    order.clear();
    panel->GetChildren(order, false);
    EXPECT_EQ(order.back(), front);

    // A child deleted directly leaves the list; the host hears of each.
    delete last;
    // The destructor takes a widget out of its parent's list, so the parent can't later delete it
    // again.
    EXPECT_EQ(panel->Find("last"), nullptr);
    host.destroyed.clear();
    panel.reset();
    // The panel itself, `first` and the renamed child. The list was emptied just before, so the
    // widgets deleted earlier don't count.
    EXPECT_EQ(host.destroyed.size(), 3u);
}

TEST_F(WidgetTest, LookUpsWalkTheTree)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 0, 0, 500, 500));
    ui::UIWidget* group = Make("group", 100, 100, 200, 200, panel.get());
    ui::UIWidget* item3 = Make("Item3", 120, 120, 20, 20, group);
    ui::UIWidget* over = Make("over", 110, 110, 40, 40, group); // on top of item3
    item3->kind = 7;
    EXPECT_EQ(panel->FindChild("ITEM3"), item3);
    // The name is built as printf would do it, then looked up in the whole tree and not just among
    // the panel's own children.
    EXPECT_EQ(panel->FindChildFormat("item%d", 3), item3);
    EXPECT_EQ(panel->FindChildOfKind("item3", 7), item3);
    // The name matches but the kind does not, and that gives null, not the nearest match.
    EXPECT_EQ(panel->FindChildOfKind("item3", 2), nullptr);
    // The search starts with the widget it is called on, so a widget can find itself.
    EXPECT_EQ(panel->FindChild("panel"), panel.get());
    EXPECT_EQ(item3->GetRoot(), panel.get());
    EXPECT_TRUE(panel->IsAncestorOf(item3));
    EXPECT_FALSE(item3->IsAncestorOf(panel.get()));

    // Both widgets cover (125, 125). The later child is drawn over the earlier one, so the search
    // has to favour it to agree with what is seen.
    EXPECT_EQ(panel->FindWidgetAt(Px(125, 125), false), over);
    // With true only clickable widgets count, and so far none here has a cursor or an event.
    EXPECT_EQ(panel->FindWidgetAt(Px(125, 125), true), nullptr);
    item3->cursor = "hand";
    // A cursor name alone makes a widget clickable in this sense. `over` lies on top but is not
    // clickable, so the search passes through it.
    EXPECT_EQ(panel->FindWidgetAt(Px(125, 125), true), item3);
    EXPECT_TRUE(panel->HitsClickable(Px(125, 125)));
    EXPECT_FALSE(panel->HitsClickable(Px(400, 400)));
    over->SetVisible(false);
    EXPECT_EQ(panel->FindWidgetAt(Px(125, 125), false), item3);

    item3->SetMouseState(1);
    EXPECT_EQ(panel->FindHoveredClickable(), item3);
    // The box starts inside out, with its minimum at 1 and its maximum at 0, so that GetBounds can
    // widen it by each rectangle. Starting with zeros for both would pin the minimum to the screen
    // corner.
    math::Vec2 min(1.0f, 1.0f), max(0.0f, 0.0f);
    group->GetBounds(min, max);
    EXPECT_NEAR(min.x * kScreenW, 100.0f, 0.01f);
    // The group reaches from 100 to 300 pixels, and its children lie inside, so they don't widen
    // the result.
    EXPECT_NEAR(max.x * kScreenW, 300.0f, 0.01f);
}

TEST_F(WidgetTest, MaskHitTestsFollowTheStateImage)
{
    // Left half clear, right half solid.
    testkit::Picture half = testkit::SolidPicture(40, 20, 0xFFFFFFFFu);
    // The left pixels keep their white colour and lose only their alpha, so a mask made from
    // colour instead of alpha would fail the tests below.
    for (uint32_t y = 0; y < 20; ++y)
        for (uint32_t x = 0; x < 20; ++x)
            half.argb[y * 40 + x] = 0x00FFFFFFu;
    gfx.pictures["half.png"] = half;
    std::unique_ptr<ui::UIWidget> widget(Make("shape", 100, 100, 40, 20));
    widget->SetImage(0, "half.png");
    widget->SetImage(1, "over.png");
    EXPECT_TRUE(widget->ContainsPoint(Px(105, 110))); // the rectangle alone
    // Called after both images are in place; it gives each of them a mask. Until then only the
    // rectangle decides, as the line before shows.
    widget->SetMaskMode();
    EXPECT_NE(widget->stateSprites[0].mask, nullptr);
    EXPECT_NE(widget->stateSprites[1].mask, nullptr);
    EXPECT_TRUE(widget->ContainsPoint(Px(130, 110)));
    EXPECT_FALSE(widget->ContainsPoint(Px(105, 110)));
    // The mask narrows the rectangle and never extends it: 150 lies past the right edge at 140, so
    // it misses although the pixels next to it are solid.
    EXPECT_FALSE(widget->ContainsPoint(Px(150, 110)));

    // The over image is solid everywhere.
    widget->SetMouseState(1);
    EXPECT_TRUE(widget->ContainsPoint(Px(105, 110)));
    // Without a mask of its own, the pressed state asks the off image's.
    widget->SetMouseState(2);
    // The pressed slot is empty and would draw the off image, so its hit test uses that image's
    // mask as well; what is seen and what can be clicked stay the same.
    EXPECT_FALSE(widget->ContainsPoint(Px(105, 110)));
    EXPECT_TRUE(widget->ContainsPoint(Px(130, 110)));
}

TEST_F(WidgetTest, SnappingPlacesWidgetsInTheirRectangle)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 0, 0, 500, 250));
    ui::UIWidget* corner = Make("corner", 10, 10, 100, 50, panel.get());
    ui::UIWidget* floating = Make("floating", 10, 10, 100, 50, panel.get());
    panel->snapH = ui::UIWidget::kSnapEnd;
    panel->snapV = ui::UIWidget::kSnapCentre;
    corner->snapH = ui::UIWidget::kSnapEnd;
    corner->snapV = ui::UIWidget::kSnapEnd;
    floating->floating = true;
    floating->snapH = ui::UIWidget::kSnapStart;
    floating->snapV = ui::UIWidget::kSnapStart;
    // This smaller screen rectangle, 50 to 950 by 20 to 480 pixels, concerns only the floating
    // widget. The panel is fitted to the rectangle passed to FitToRect.
    host.screenMin = Px(50, 20);
    host.screenMax = Px(950, 480);
    panel->FitToRect({0.0f, 0.0f}, {1.0f, 1.0f});
    // Snapped to the end across: 1000 - 500 = 500. Centred down: (500 - 250) / 2 = 125.
    EXPECT_NEAR(panel->GetPos().x * kScreenW, 500.0f, 0.01f);
    EXPECT_NEAR(panel->GetPos().y * kScreenH, 125.0f, 0.01f);
    // Children snap inside the panel's own rectangle.
    EXPECT_NEAR(corner->GetPos().x * kScreenW, 900.0f, 0.01f);
    // The panel has to be placed before its children, since they build on its new corner: 500 +
    // 500 - 100 = 900 across and 125 + 250 - 50 = 325 down.
    EXPECT_NEAR(corner->GetPos().y * kScreenH, 325.0f, 0.01f);
    // A floating widget snaps into the screen rectangle.
    EXPECT_NEAR(floating->GetPos().x * kScreenW, 50.0f, 0.01f);
    EXPECT_NEAR(floating->GetPos().y * kScreenH, 20.0f, 0.01f);
}

TEST_F(WidgetTest, ClonesCopyTheStateUnderCountedNames)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 0, 0, 500, 500));
    ui::UIWidget* source = Make("source", 100, 100, 40, 20, panel.get());
    Make("label", 105, 105, 10, 10, source)->SetText("child");
    GiveImages(*source);
    source->SetText("press me");
    source->tip = "TIP_SOURCE";
    source->kind = 7;
    source->SetEventScript(ui::kEventLmbClick, "Click()");
    source->SetEventCallback<&EventLog::On>(ui::kEventLmbRelease, &log);

    std::unique_ptr<ui::UIWidget> clone(source->Clone());
    std::unique_ptr<ui::UIWidget> second(source->Clone());
    // The count goes on from clone to clone, and other tests may have made some before. The number
    // is therefore read from the name, after the six characters of "Clone_", and not assumed.
    const int n = std::stoi(clone->GetName().substr(6));
    EXPECT_EQ(clone->GetName(), "Clone_" + std::to_string(n));
    EXPECT_EQ(second->GetName(), "Clone_" + std::to_string(n + 1));
    EXPECT_EQ(clone->GetParent(), nullptr);
    // Clone copies the widget alone and leaves its children out; CloneTree, used further down,
    // takes them along.
    EXPECT_EQ(clone->Count(), 0u);
    EXPECT_EQ(clone->GetKind(), 0); // a plain widget
    EXPECT_EQ(clone->GetPos().x, source->GetPos().x);
    EXPECT_EQ(clone->GetTextW(), u"press me");
    // The text element must point at the clone. With the pointer copied as it was, the clone's
    // text would work on behalf of the source, and on freed memory once that is gone.
    EXPECT_EQ(clone->text.owner, clone.get());
    EXPECT_EQ(clone->tip, "TIP_SOURCE");
    EXPECT_EQ(clone->GetEventScript(ui::kEventLmbClick), "Click()");
    EXPECT_NE(clone->stateSprites[1].Texture(), nullptr);
    // The clone has an image of its own, not a shared pointer, so either widget can release its
    // images without blanking the other.
    EXPECT_NE(clone->stateSprites[1].Texture(), source->stateSprites[1].Texture());
    clone->FireEvent(ui::kEventLmbRelease);
    // The callback and its target are copied, but the widget reported is the one that fired, here
    // the clone.
    EXPECT_EQ(log.events.back().second, clone->GetName());

    std::unique_ptr<ui::UIWidget> tree(source->CloneTree());
    // Only the top widget gets a counted name. Children keep theirs, so code that looks up "label"
    // works on the copied tree too.
    ASSERT_NE(tree->Find("label"), nullptr);
    EXPECT_EQ(tree->Find("label")->GetTextW(), u"child");
    EXPECT_EQ(tree->Find("label")->GetParent(), tree.get());
}

TEST_F(WidgetTest, CopyFromTakesImagesPlacementAndMatchingChildren)
{
    std::unique_ptr<ui::UIWidget> model(Make("model", 200, 100, 80, 40));
    Make("icon", 210, 110, 20, 20, model.get())->SetImage(0, "click.png");
    GiveImages(*model, false);
    model->rotation = 90.0f;
    std::unique_ptr<ui::UIWidget> copy(Make("copy", 0, 0, 10, 10));
    // Matched to the model's "icon" without regard to case. The existing child is updated in
    // place, so pointers to it stay good.
    ui::UIWidget* icon = Make("ICON", 0, 0, 5, 5, copy.get());
    copy->stateSprites[ui::UIWidget::kSpriteDisabled].Load("disabled.png");

    copy->CopyFrom(*model, true);
    EXPECT_EQ(copy->GetPos().x, model->GetPos().x);
    EXPECT_EQ(copy->GetSize().y, model->GetSize().y);
    EXPECT_FLOAT_EQ(copy->rotation, 90.0f);
    EXPECT_EQ(copy->stateSprites[1].name, "over.png");
    // Copying also removes: a slot that is empty in the model becomes empty here, or the copy
    // would show a disabled image the model never had.
    EXPECT_FALSE(copy->HasStateImage(ui::UIWidget::kSpriteDisabled)); // the model has none
    EXPECT_EQ(icon->stateSprites[0].name, "click.png");
    // The child ends at the model child's place on the screen, 210, and is not shifted again by
    // its parent's move.
    EXPECT_NEAR(icon->GetPos().x * kScreenW, 210.0f, 0.01f);
}

TEST_F(WidgetTest, TagsAreFoundByNameAndValue)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 0, 0, 500, 500));
    ui::UIWidget* a = Make("a", 0, 0, 1, 1, panel.get());
    ui::UIWidget* b = Make("b", 0, 0, 1, 1, panel.get());
    ui::UIWidget* deep = Make("deep", 0, 0, 1, 1, b);
    EXPECT_TRUE(a->AddTag("slot", ""));
    // A widget holds a tag name once, whatever its case. The second call is refused and does not
    // change the value, which is still empty when read below.
    EXPECT_FALSE(a->AddTag("SLOT", "2"));
    EXPECT_TRUE(b->AddTag("slot", "Two"));
    EXPECT_TRUE(deep->AddTag("slot", "two"));
    // Starts as something other than empty, so the check shows that GetTag really wrote the tag's
    // empty value.
    std::string value = "x";
    EXPECT_TRUE(a->GetTag("Slot", value));
    EXPECT_EQ(value, "");
    EXPECT_FALSE(a->GetTag("none", value));

    std::vector<ui::UIWidget*> found;
    panel->CollectTagged(found, "slot", "", false);
    // An empty value asks for the name alone and matches any value. With false the search stays
    // among the panel's own children, so `deep`, a level further down, is left out.
    EXPECT_EQ(found, (std::vector<ui::UIWidget*>{a, b}));
    found.clear();
    panel->CollectTagged(found, "slot", "TWO", true);
    // Values are compared without regard to case as well, and with true the search goes down the
    // tree. `a` drops out because its value is empty.
    EXPECT_EQ(found, (std::vector<ui::UIWidget*>{b, deep}));
}

TEST_F(WidgetTest, PointerMovesMarkEnteringAndLeaving)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 0, 0, 500, 500));
    ui::UIWidget* button = Make("button", 100, 100, 40, 20, panel.get());
    // The first point is where the pointer was, the second where it is now; a widget compares the
    // two to tell entering from leaving. The result is false because no widget here claims the
    // pointer yet.
    EXPECT_TRUE(panel->OnMouseMove(Px(600, 600), Px(110, 110)) == false);
    EXPECT_TRUE(button->entered);
    EXPECT_EQ(button->GetMouseState(), 1);
    EXPECT_TRUE(button->hoverTip);
    button->blockAll = true;
    // With `blockAll` set the button claims pointer moves over it, and the true result travels up
    // through the panel so that nothing behind gets them.
    EXPECT_TRUE(panel->OnMouseMove(Px(110, 110), Px(112, 110)));
    // `entered` marks only the move that crossed the edge. This one began and ended inside.
    EXPECT_FALSE(button->entered);
    button->SetMouseState(2);
    panel->OnMouseMove(Px(112, 110), Px(114, 110)); // pressed stays pressed inside
    EXPECT_EQ(button->GetMouseState(), 2);
    panel->OnMouseMove(Px(114, 110), Px(300, 300));
    // Leaving ends even a pressed state, so a button does not stay pressed when the pointer is
    // dragged off it.
    EXPECT_TRUE(button->left);
    EXPECT_EQ(button->GetMouseState(), 0);
    button->Tick(0.0f);
    EXPECT_FALSE(button->left); // cleared by the next tick

    // Moving a widget under the still pointer fires mouse_over once.
    button->SetEventCallback<&EventLog::On>(ui::kEventMouseOver, &log);
    // The first move puts the button at (290, 290), 40 x 20 pixels, so it now covers the pointer
    // and changes to the hover state. The second leaves it under the pointer, and with no change
    // of state there is no event.
    host.pointer = Px(305, 305);
    button->SetScreenPos(Px(290, 290));
    button->SetScreenPos(Px(291, 290));
    EXPECT_EQ(log.events.size(), 1u);
    button->SetActive(false);
    EXPECT_EQ(button->GetMouseState(), 0);
    // An inactive widget does not claim the pointer, although `blockAll` is still set and the
    // point lies on it.
    EXPECT_FALSE(panel->OnMouseMove(Px(0, 0), Px(305, 305)));
}

TEST_F(WidgetTest, HidingDropsTheCaptureAndStopsDrawingAndTicking)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 0, 0, 500, 500));
    // The inner Make runs first, as it supplies the parent. This puts `inner` two levels below the
    // panel, so what follows must reach past direct children.
    ui::UIWidget* inner = Make("inner", 10, 10, 50, 50, Make("group", 0, 0, 100, 100, panel.get()));
    GiveImages(*panel);
    host.capture = inner;
    panel->Hide();
    // The capture was held by a widget deep in the hidden tree. Left in place, a widget nobody can
    // see would go on receiving the pointer.
    EXPECT_EQ(host.capture, nullptr);
    EXPECT_FALSE(panel->IsVisible());
    EXPECT_FALSE(inner->IsShown());
    // Each widget keeps its own visible flag when something above it is hidden, so showing the
    // panel again brings back just what was visible before. IsVisibleInTree also asks the parents.
    EXPECT_TRUE(inner->IsVisible());
    EXPECT_FALSE(inner->IsVisibleInTree());
    EXPECT_FALSE(panel->Tick(0.1f));
    EXPECT_FALSE(panel->Render(false));
    EXPECT_TRUE(gfx.draws.empty());
    EXPECT_TRUE(panel->Render(true)); // forced
    EXPECT_FALSE(gfx.draws.empty());

    // Shown again under the pointer, it takes the hover at once.
    host.pointer = Px(20, 20);
    panel->Show();
    // Show tests the pointer again by itself; without that the hover would wait for the next move
    // of the mouse. `inner` covers 10 to 60 pixels, so (20, 20) is on it.
    EXPECT_EQ(inner->GetMouseState(), 1);
}

TEST_F(WidgetTest, DrawingGoesInListOrderThroughTheRenderTransform)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 100, 100, 200, 100));
    ui::UIWidget* below = Make("below", 110, 110, 40, 20, panel.get());
    ui::UIWidget* above = Make("above", 120, 110, 40, 20, panel.get());
    GiveImages(*panel);
    GiveImages(*below);
    GiveImages(*above);
    // Positions are taken from the given origin and then scaled, for drawing only. It is set on
    // the panel alone and carries to the children drawn with it.
    panel->SetRenderTransform(Px(100, 100), 2.0f);
    panel->Render(false);
    // A parent draws before its children and children in list order, so `above` covers the part
    // where the two overlap.
    EXPECT_EQ(Drawn(), (std::vector<Image*>{panel->stateSprites[0].Texture(), below->stateSprites[0].Texture(),
                                            above->stateSprites[0].Texture()}));
    EXPECT_EQ(host.drawnWidgets, 3);
    // (110 - 100) x 2 = 20 pixels, 80 pixels wide.
    EXPECT_NEAR(gfx.draws[1].vertices[1].x + 0.5f, 20.0f, 0.01f);
    EXPECT_NEAR(gfx.draws[1].vertices[2].x - gfx.draws[1].vertices[1].x, 80.0f, 0.01f);

    host.dragged = above;
    gfx.ClearRecords();
    panel->Render(false); // the dragged widget is left for the manager
    // The panel and `below` remain. If the dragged widget were drawn here too, it would appear
    // twice, and the first time underneath its later siblings.
    EXPECT_EQ(gfx.draws.size(), 2u);
}

TEST_F(WidgetTest, TiledImagesKeepTheirSize)
{
    std::unique_ptr<ui::UIWidget> strip(Make("strip", 100, 100, 100, 20));
    strip->SetImage(0, "off.png");
    strip->tiled = true;
    strip->Render(false);
    ASSERT_EQ(gfx.draws.size(), 1u);
    // 100 / 40 = 2.5, so three quads of six vertices: two whole tiles and a half one, cut off and
    // not squeezed.
    EXPECT_EQ(gfx.draws[0].count, 18u); // 2.5 tiles of 40 pixels
}

TEST_F(WidgetTest, EventsRunTheCallbackElseTheScript)
{
    std::unique_ptr<ui::UIWidget> button(Make("button", 0, 0, 40, 20));
    EXPECT_FALSE(button->IsClickable());
    button->SetEventScript(ui::kEventLmbRelease, "OnRelease()");
    // A script on the release event is enough to make a widget clickable; no callback is needed.
    EXPECT_TRUE(button->IsClickable());
    EXPECT_TRUE(button->FireEvent(ui::kEventLmbRelease));
    EXPECT_EQ(scripts.commands, std::vector<std::string>{"OnRelease()"});
    EXPECT_TRUE(host.events.empty()); // only callbacks are passed on

    button->SetEventCallback<&EventLog::On>(ui::kEventLmbRelease, &log);
    EXPECT_TRUE(button->FireEvent(ui::kEventLmbRelease));
    // Still one script run. With a callback in place the script is skipped, not run after it, so
    // an event is never handled twice.
    EXPECT_EQ(scripts.commands.size(), 1u);
    EXPECT_EQ(log.events.size(), 1u);
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].first, ui::kEventLmbRelease);

    // Text entry and the navigation keys never run their scripts.
    for (int32_t event : {ui::kEventTextEnter, ui::kEventLeftKey, ui::kEventRightKey, ui::kEventTabKey}) {
        button->SetEventScript(event, "Never()");
        // The script is stored and can be read back, yet firing the event returns false and runs
        // nothing. A successful SetEventScript is therefore no sign that the script will ever run.
        EXPECT_EQ(button->GetEventScript(event), "Never()");
        EXPECT_FALSE(button->FireEvent(event));
    }
    EXPECT_EQ(scripts.commands.size(), 1u);
    EXPECT_FALSE(button->FireEvent(ui::kEventHoover)); // nothing to run

    // Event numbers stay in range.
    EXPECT_FALSE(button->SetEventScript(ui::kEventCount, "x"));
    EXPECT_FALSE(button->SetEventCallback(-1, &log, nullptr));
    EXPECT_FALSE(button->FireEvent(40));
    EXPECT_EQ(button->GetEventScript(99), "");
}

TEST_F(WidgetTest, EventsStartTheTextAnimationsOfTheirState)
{
    std::unique_ptr<ui::UIWidget> button(Make("button", 0, 0, 40, 20));
    ui::UIText& text = button->text;
    button->SetText("go");
    // The specifications are written straight into the slots, so `hasFontAnims` has to be set by
    // hand as well.
    button->fontAnims[ui::UIWidget::kSpriteOver] = "bounce[norepeat]";
    button->fontAnims[ui::UIWidget::kSpriteClick] = "scale";
    button->hasFontAnims = true;
    button->FireEvent(ui::kEventMouseOver);
    FontAnimation* bounce = text.FindAnimation("bounce");
    ASSERT_NE(bounce, nullptr);
    button->FireEvent(ui::kEventLmbRelease); // the same animation is not started again
    // The release event uses the same slot as mouse_over, since the pointer is still on the
    // button. Finding the very same object shows that the animation kept running and was not
    // replaced by a new one of that name.
    EXPECT_EQ(text.RunningAnimation(), bounce);
    // A running animation that would end gives way to the next one.
    button->FireEvent(ui::kEventLmbClick);
    // "bounce" was given norepeat, so it may be cut short. Waiting for it would make the click
    // animation start late.
    EXPECT_EQ(text.FindAnimation("bounce"), nullptr);
    ASSERT_NE(text.FindAnimation("scale"), nullptr);
    EXPECT_EQ(text.RunningAnimation(), text.FindAnimation("scale"));
    // One that repeats stays; the next waits behind it.
    button->FireEvent(ui::kEventMouseOver);
    EXPECT_EQ(text.RunningAnimation(), text.FindAnimation("scale"));
    // Queued but not running: an animation behind a repeating one gets its turn only when that one
    // is taken away.
    EXPECT_NE(text.FindAnimation("bounce"), nullptr);
    button->FireEvent(ui::kEventHoover);
    EXPECT_EQ(text.RunningAnimation(), text.FindAnimation("scale"));
    // Scale has just survived a hoover event, so the null result at the end depends on this call
    // taking the running animation away even though it repeats. The bounce left over can end, and
    // so the next hoover event clears it.
    text.ClearAnimations(false);
    button->FireEvent(ui::kEventHoover); // no animation of its own: a finite one is cleared
    EXPECT_EQ(text.RunningAnimation(), nullptr);
}

TEST_F(WidgetTest, QueuedMoversRunOneAfterAnother)
{
    std::unique_ptr<ui::UIWidget> widget(Make("moving", 0, 0, 40, 20));
    widget->SetEventCallback<&EventLog::On>(ui::kEventMoversDone, &log);
    int first = 0, second = 0;
    widget->AddMover(new CountingMover(widget.get(), 0.2f, &first));
    // The second mover does not block input. Both are handed over with new; the widget deletes
    // them when they are through.
    widget->AddMover(new CountingMover(widget.get(), 0.2f, &second, false));
    EXPECT_TRUE(widget->moversAdded);
    EXPECT_TRUE(widget->HasActiveMover());
    for (int i = 0; i < 5; ++i)
        widget->Tick(0.1f);
    EXPECT_GT(first, 0);
    // Five ticks make 0.5 seconds, more than the 0.2 of the first mover, and the second has still
    // not begun. Leaving the delay, being marked done and being removed take ticks of their own,
    // so queued times don't simply add up.
    EXPECT_EQ(second, 0) << "the second waits for the first";
    const int firstTotal = first;
    for (int i = 0; i < 10; ++i)
        widget->Tick(0.1f);
    // A finished mover gets no further Apply calls while the second one works.
    EXPECT_EQ(first, firstTotal);
    EXPECT_GT(second, 0);
    EXPECT_FALSE(widget->HasMovers());
    EXPECT_EQ(host.moverChanges, 2);
    // The event belongs to the queue and not to the single mover: nothing fires between the two,
    // so a listener hears only that all of them are through.
    ASSERT_EQ(log.events.size(), 1u); // the queue emptied once
    EXPECT_EQ(log.events[0].first, ui::kEventMoversDone);

    // A stopped mover ends without finishing: out of its delay, marked
    // done, then deleted.
    widget->AddMover(new CountingMover(widget.get(), 5.0f, &first));
    widget->StopMovers();
    for (int i = 0; i < 3; ++i)
        widget->Tick(0.1f);
    EXPECT_FALSE(widget->HasMovers());
    widget->AddMover(new CountingMover(widget.get(), 5.0f, &first));
    widget->ClearMovers();
    // ClearMovers empties the queue on the spot, with no ticks needed, unlike StopMovers above.
    EXPECT_FALSE(widget->HasMovers());
}

TEST_F(WidgetTest, TextShrinksToFitAndWidgetsFitTheirText)
{
    // One line of the text is 21 pixels high, and 5 pixels of border.
    std::unique_ptr<ui::UIWidget> label(Make("label", 0, 0, 500, 13));
    label->SetText("abcdefghijklmnop");
    // Sixteen glyphs measure 161 pixels and fit the width of 500 easily, so the height decides: 13
    // available over 21 + 5 = 26 needed gives 0.5.
    EXPECT_NEAR(label->ShrinkTextToFit(0.0f), 13.0f / 26.0f, 1e-4f);
    EXPECT_FLOAT_EQ(label->GetFontScale(), 0.5f);
    // The argument is the smallest scale allowed. It wins over the 0.5 that would fit, so the text
    // may still stick out of its widget.
    EXPECT_FLOAT_EQ(label->ShrinkTextToFit(0.8f), 0.8f);
    EXPECT_FLOAT_EQ(label->GetFontScale(), 0.8f);
    label->fitText = true;
    label->SetSize(Px(100, 40));
    label->SetText("ab");
    // With `fitText` on, setting a text works out the scale anew. "ab" fits at full size, so the
    // 0.8 from before does not linger; the scale can grow back as well as shrink.
    EXPECT_FLOAT_EQ(label->GetFontScale(), 1.0f);
    label->FitToText(false);
    // With false only the width follows the text, 21 pixels plus 5 of margin on each side, and the
    // height stays 40. With true the height follows too.
    EXPECT_NEAR(label->GetSize().x * kScreenW, 21.0f + 10.0f, 0.01f);
    EXPECT_NEAR(label->GetSize().y * kScreenH, 40.0f, 0.01f);
    label->FitToText(true);
    EXPECT_NEAR(label->GetSize().y * kScreenH, 21.0f + 5.0f, 0.01f);
}

TEST_F(WidgetTest, InitAndPostLoadSetUpAWidgetBuiltByCode)
{
    std::unique_ptr<ui::UIWidget> panel(new ui::UIWidget());
    panel->Init("panel", Px(10, 20), Px(300, 200));
    EXPECT_EQ(panel->GetName(), "panel");
    EXPECT_EQ(panel->GetFontName(), "fixed");
    // A widget built by code comes from no panel file, and Init records that with a placeholder
    // name instead of an empty one.
    EXPECT_EQ(panel->sourceFile, "unknown");
    EXPECT_TRUE(panel->IsActive());
    ui::UIWidget* first = Make("first", 20, 30, 10, 10, panel.get());
    Make("second", 40, 30, 10, 10, panel.get());
    // Navigation links are names, compared without regard to case. Only the forward link is given
    // here.
    first->next = "SECOND";
    panel->PostLoad();
    // PostLoad has to run once the children are in place: it looks up the widget named by `next`
    // and fills in that widget's `prev`, so a panel needs to name each link in one direction only.
    EXPECT_EQ(panel->FindChild("second")->prev, "first");
}

TEST_F(WidgetTest, AssetsAreCountedByShownAndHiddenWidgets)
{
    std::unique_ptr<ui::UIWidget> panel(Make("panel", 0, 0, 500, 500));
    ui::UIWidget* shown = Make("shown", 0, 0, 10, 10, panel.get());
    ui::UIWidget* hidden = Make("hidden", 0, 0, 10, 10, panel.get());
    shown->SetImage(0, "off.png");
    hidden->SetImage(0, "off.png");
    hidden->SetImage(1, "over.png");
    hidden->Hide();
    ui::UIWidget::AssetCatalog catalog(true, true, false);
    panel->CollectAssets(catalog, false);
    ASSERT_NE(catalog.Find("off.png"), nullptr);
    // Uses are counted per widget and split by whether that widget is shown. "off.png" is used by
    // one of each, while "over.png" belongs to the hidden one alone.
    EXPECT_EQ(catalog.Find("off.png")->shownUses, 1);
    EXPECT_EQ(catalog.Find("off.png")->hiddenUses, 1);
    EXPECT_EQ(catalog.Find("over.png")->shownUses, 0);
    EXPECT_EQ(catalog.Find("over.png")->hiddenUses, 1);
}

} // namespace
