// The concept-art pages on the demo's screens: locked sketches listed with
// their locked thumbnail and no hover picture, or left out without one;
// picking a locked one offers it for sale or says it is locked; a bought one
// opens the viewer; the viewer starts at the picked sketch and shows each
// sketch once however often it opens.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_concept_art_ui.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_purchase_ui.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/bonus/viewers_kit.h"
#include "tests/hom/support/design_rows.h"

namespace bonustest {
namespace {

using hom::ConceptArtInfo;

// a1 open; a2 locked, for sale, with a locked thumbnail; a3 locked without
// one; a4 open.
constexpr const char* kRows = R"(ConceptArt = {
  { Name = "a1", IconOff = "a1_off.png", IconOn = "a1_on.png", IconLocked = "lock.png", ImageOff = "a1_big.png",
    ImageOn = "a1_big_on.png" },
  { Name = "a2", Unlock = "a2_open", Purchase = "a2_bought", IconOff = "a2_off.png", IconOn = "a2_on.png",
    IconLocked = "lock.png", ImageOff = "a2_big.png" },
  { Name = "a3", Unlock = "a3_open", Purchase = "a3_bought", IconOff = "a3_off.png", ImageOff = "a3_big.png" },
  { Name = "a4", IconOff = "a4_off.png", IconOn = "a4_on.png", ImageOff = "a4_big.png", ImageOn = "a4_big_on.png" },
})";

class ConceptArtTest : public ViewersTest {
protected:
    ConceptArtTest()
    {
        homkit::ReadRows<hom::ConceptArtData>(kRows);
        list_ = Register(new hom::HOMCEConceptArtUI);
        viewer_ = Register(new hom::HOMCEConceptArtPopupUI);
        Register(new hom::HOMCEPurchaseUI);
    }
    static ConceptArtInfo* Find(const char* name) { return hom::ConceptArtData::Get().Find(name); }
    void OpenList()
    {
        Show(hom::HOMCEConceptArtUI::kName);
        ASSERT_TRUE(FramesUntil([&] { return Shown(list_->GetName()) && list_->list->GetItemWidget(0); }));
    }
    // The images of states 0 and 1 of the slot that shows the entry.
    std::string Images(ui::UIScrollList* list, const char* name)
    {
        const ui::UIWidget* slot = list->GetItemWidget(list->IndexOfValue(Find(name)));
        return slot ? slot->stateSprites[0].name + "|" + slot->stateSprites[1].name : "(not shown)";
    }
    // The viewer is shown and has the sketch in view.
    bool ViewerAt(const std::string& name)
    {
        return Shown(viewer_->GetName()) && InView<ConceptArtInfo>(viewer_->list) == name;
    }

    hom::HOMCEConceptArtUI* list_ = nullptr;
    hom::HOMCEConceptArtPopupUI* viewer_ = nullptr;
};

TEST_F(ConceptArtTest, ALockedSketchShowsItsLockedThumbnailAndIsOfferedOrRefusedWhenPicked)
{
    OpenList();
    EXPECT_EQ(Names<ConceptArtInfo>(list_->list), (std::vector<std::string>{"a1", "a2", "a4"}))
        << "a3 is locked and has no locked thumbnail";
    EXPECT_EQ(Images(list_->list, "a1"), "a1_off.png|a1_on.png");
    EXPECT_EQ(Images(list_->list, "a2"), "lock.png|") << "no hover picture";

    list_->list->SelectItem(1);
    ASSERT_TRUE(FramesUntil([&] { return Shown(hom::HOMCEPurchaseUI::kName); }));
    EXPECT_FALSE(viewer_->open);
    CloseAll();

    // Without purchases the locked message is all a pick gets.
    hom::BonusContentEnumerator::Get().SetKindEnabled(hom::kBonusPurchase, false);
    OpenList();
    list_->list->SelectItem(1);
    ASSERT_TRUE(FramesUntil([&] { return !PromptText().empty(); }));
    EXPECT_EQ(PromptText(), "txt_content_locked");
    EXPECT_FALSE(Shown(hom::HOMCEPurchaseUI::kName));
    EXPECT_FALSE(viewer_->open);
}

TEST_F(ConceptArtTest, EveryOpeningOfTheViewerShowsTheOpenSketchesOnceInFileOrderFromThePickedOne)
{
    struct Opening {
        const char* bought; // a keyword set before it, or ""
        const char* picked;
        std::vector<std::string> shown;
    };
    const Opening openings[] = {
        {"", "a4", {"a1", "a4"}},
        {"", "a1", {"a1", "a4"}},
        // Bought meanwhile: in its place, not after what was shown before.
        {"a2_bought", "a4", {"a1", "a2", "a4"}},
    };
    for (const Opening& o : openings) {
        SCOPED_TRACE(o.picked);
        if (*o.bought)
            SetKeyword(o.bought);
        Show(hom::HOMCEConceptArtUI::kViewerName, Find(o.picked));
        ASSERT_TRUE(FramesUntil([&] { return ViewerAt(o.picked); }));
        EXPECT_EQ(Names<ConceptArtInfo>(viewer_->list), o.shown);
        EXPECT_EQ(Images(viewer_->list, o.picked), std::string(o.picked) + "_big.png|" + o.picked + "_big_on.png");
        CloseAll();
    }
}

TEST_F(ConceptArtTest, ABoughtSketchIsOpenInTheListAndOpensTheViewerAtIt)
{
    SetKeyword("a2_bought");
    OpenList();
    EXPECT_EQ(Images(list_->list, "a2"), "a2_off.png|a2_on.png") << "the list counts the purchase";
    list_->list->SelectItem(1);
    ASSERT_TRUE(FramesUntil([&] { return ViewerAt("a2"); }));
    EXPECT_EQ(Images(viewer_->list, "a2").substr(0, 11), "a2_big.png|");
    EXPECT_FALSE(Shown(hom::HOMCEPurchaseUI::kName));
}

class TouchPolicy : public hom::HOMSysOpt {
public:
    bool UsesTouchInput() override { return true; }
};

// With touch input there is no hover: the list's thumbnails keep their off
// picture, and the viewer's on picture shows while the picture is pressed.
TEST_F(ConceptArtTest, InTouchModeTheOnPicturesMoveFromHoverToPressed)
{
    TouchPolicy touch;
    OpenList();
    EXPECT_EQ(Images(list_->list, "a1"), "a1_off.png|a1_off.png");
    Show(hom::HOMCEConceptArtUI::kViewerName, Find("a4"));
    ASSERT_TRUE(FramesUntil([&] { return ViewerAt("a4"); }));
    const ui::UIWidget* slot = viewer_->list->GetItemWidget(viewer_->list->IndexOfValue(Find("a4")));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->stateSprites[ui::UIWidget::kSpriteOff].name, "a4_big.png");
    EXPECT_EQ(slot->stateSprites[ui::UIWidget::kSpriteClick].name, "a4_big_on.png");
    EXPECT_NE(slot->stateSprites[ui::UIWidget::kSpriteOver].name, "a4_big_on.png");
}

} // namespace
} // namespace bonustest
