// The wallpaper pages on the demo's screens: the aspect of the desktop
// picks the pictures, what is listed, the empty list, the viewer that
// starts at the picked wallpaper and sets the one in view as the desktop's
// through the window handler, and the list coming back when the viewer
// closes, by its button or the back key.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_purchase_ui.h"
#include "hom/bonus/hom_ce_wallpapers_ui.h"
#include "tests/hom/bonus/viewers_kit.h"
#include "tests/hom/support/design_rows.h"

namespace bonustest {
namespace {

using hom::WallpaperInfo;

// w1 open; w2 locked but for sale; w3 locked by its Unlock alone, so it
// counts as bought and is open; w4 open.
constexpr const char* kWallpaperRows = R"(Wallpapers = {
  { Name = "w1", Icon4x3 = "w1_i43.png", IconLocked4x3 = "lock43.png", Image4x3 = "w1_43.png",
    Icon16x9 = "w1_i169.png", IconLocked16x9 = "lock169.png", Image16x9 = "w1_169.png" },
  { Name = "w2", Unlock = "w2_open", Purchase = "w2_bought", Icon4x3 = "w2_i43.png", Image4x3 = "w2_43.png",
    Icon16x9 = "w2_i169.png", Image16x9 = "w2_169.png" },
  { Name = "w3", Unlock = "w3_open", Icon4x3 = "w3_i43.png", Image4x3 = "w3_43.png", Icon16x9 = "w3_i169.png",
    Image16x9 = "w3_169.png" },
  { Name = "w4", Icon4x3 = "w4_i43.png", Image4x3 = "w4_43.png", Icon16x9 = "w4_i169.png", Image16x9 = "w4_169.png" },
})";

class WallpapersTest : public ViewersTest {
protected:
    WallpapersTest() { homkit::ReadRows<hom::WallpaperData>(kWallpaperRows); }

    // The list and the viewer, loaded on a desktop of that aspect.
    void Load(bool wide)
    {
        handler_.wideDesktop = wide;
        list_ = Register(new hom::HOMCEWallpapersUI);
        viewer_ = Register(new hom::HOMCEWallpaperPopupUI);
        Register(new hom::HOMCEPurchaseUI);
    }
    static WallpaperInfo* Find(const char* name) { return hom::WallpaperData::Get().Find(name); }
    // The viewer open at the wallpaper, settled with it in view.
    void OpenViewerAt(const char* name)
    {
        Show(hom::HOMCEWallpapersUI::kViewerName, Find(name));
        ASSERT_TRUE(
            FramesUntil([&] { return Shown(viewer_->GetName()) && InView<WallpaperInfo>(viewer_->list) == name; }))
            << InView<WallpaperInfo>(viewer_->list);
    }

    WallpaperHandler handler_;
    hom::HOMCEWallpapersUI* list_ = nullptr;
    hom::HOMCEWallpaperPopupUI* viewer_ = nullptr;
};

TEST_F(WallpapersTest, TheDesktopsAspectPicksTheIconsTheImageAndTheTag)
{
    struct Case {
        bool wide;
        const char* tag;
        const char* icon;  // w1's in every state
        const char* image; // set as the desktop's
    };
    const Case cases[] = {{true, "1366_768", "w1_i169.png", "w4_169.png"},
                          {false, "1024_768", "w1_i43.png", "w4_43.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        Load(c.wide);
        EXPECT_EQ(list_->resolutionTag, c.tag);
        Show(hom::HOMCEWallpapersUI::kName);
        ASSERT_TRUE(FramesUntil([&] { return Shown(list_->GetName()) && list_->list->GetItemWidget(0); }));
        const ui::UIWidget* first = list_->list->GetItemWidget(0);
        for (int32_t state = ui::UIWidget::kSpriteOff; state <= ui::UIWidget::kSpriteClick; ++state)
            EXPECT_EQ(first->stateSprites[state].name, c.icon) << state;

        OpenViewerAt("w4");
        ui::UIWidget* confirm = Child(viewer_->GetName(), hom::HOMCEWallpaperPopupUI::kConfirmButton);
        ASSERT_NE(confirm, nullptr);
        confirm->FireEvent(ui::kEventLmbRelease);
        EXPECT_EQ(handler_.asked, (std::vector<std::string>{c.image}));
        handler_.asked.clear();
        CloseAll();
        hom::HOMPopupContainer::Get().Clear();
    }
}

TEST_F(WallpapersTest, OnlyOpenWallpapersAreListedAndAnEmptyListShowsItsMessageWhenThereIsOne)
{
    Load(false);
    Show(hom::HOMCEWallpapersUI::kName);
    EXPECT_TRUE(FramesUntil([&] { return Shown(list_->GetName()); }));
    EXPECT_EQ(Names<WallpaperInfo>(list_->list), (std::vector<std::string>{"w1", "w3", "w4"}))
        << "w2 is locked; w3's Unlock fails, but it names no purchase";
    EXPECT_NE(list_->listed.Find("w3"), nullptr);

    SetKeyword("w2_bought");
    list_->Hide();
    ASSERT_TRUE(FramesUntil([&] { return !Shown(list_->GetName()) && !list_->open; }));
    Show(hom::HOMCEWallpapersUI::kName);
    ASSERT_TRUE(FramesUntil([&] { return Shown(list_->GetName()); }));
    EXPECT_EQ(Names<WallpaperInfo>(list_->list), (std::vector<std::string>{"w1", "w2", "w3", "w4"})) << "bought";

    // The rows change only while the list is closed: it holds the table's rows.
    list_->Hide();
    ASSERT_TRUE(FramesUntil([&] { return !Shown(list_->GetName()) && !list_->open; }));
    homkit::ReadRows<hom::WallpaperData>(R"(Wallpapers = { { Name = "shut", Unlock = "never", Purchase = "p" } })");
    for (bool message : {false, true}) {
        SCOPED_TRACE(message ? "with the empty-list text" : "without it");
        if (message)
            AddText("bonus_wallpapers_empty");
        list_->Hide();
        ASSERT_TRUE(FramesUntil([&] { return !Shown(list_->GetName()) && !list_->open; }));
        Show(hom::HOMCEWallpapersUI::kName);
        FramesUntil([&] { return Shown(list_->GetName()) || Shown("Prompt"); });
        EXPECT_EQ(list_->list->ItemCount(), 0);
        EXPECT_EQ(Shown(list_->GetName()), !message) << "an empty list opens only without a message";
        EXPECT_EQ(PromptText(), message ? "bonus_wallpapers_empty" : "");
    }
}

TEST_F(WallpapersTest, TheViewerSetsTheWallpaperInViewAndSaysWhetherThatWorked)
{
    Load(true);
    // w2 is locked: the viewer holds w1, w3 and w4, and starts at w3.
    OpenViewerAt("w3");
    EXPECT_EQ(Names<WallpaperInfo>(viewer_->list), (std::vector<std::string>{"w1", "w3", "w4"}));
    ui::UIWidget* confirm = Child(viewer_->GetName(), hom::HOMCEWallpaperPopupUI::kConfirmButton);
    ASSERT_NE(confirm, nullptr);
    confirm->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(handler_.asked, (std::vector<std::string>{"w3_169.png"}));
    ASSERT_TRUE(FramesUntil([&] { return !PromptText().empty(); }));
    EXPECT_EQ(PromptText(), "txt_wallpaper_confirmed");

    CloseAll();
    handler_.sets = false;
    OpenViewerAt("w1");
    Child(viewer_->GetName(), hom::HOMCEWallpaperPopupUI::kConfirmButton)->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(handler_.asked, (std::vector<std::string>{"w3_169.png", "w1_169.png"}));
    ASSERT_TRUE(FramesUntil([&] { return !PromptText().empty(); }));
    EXPECT_EQ(PromptText(), "txt_wallpaper_failed") << "a failure is no confirmation";
}

TEST_F(WallpapersTest, PickingOpensTheViewerOrTheOfferAndClosingTheViewerBringsBackTheList)
{
    Load(false);
    Show(hom::HOMCEWallpapersUI::kName);
    ASSERT_TRUE(FramesUntil([&] { return Shown(list_->GetName()) && list_->list->GetItemWidget(2); }));
    list_->list->SelectItem(2);
    ASSERT_TRUE(FramesUntil([&] { return Shown(viewer_->GetName()) && InView<WallpaperInfo>(viewer_->list) == "w4"; }));

    // The list was closed meanwhile; the viewer's exit brings it back.
    list_->Hide();
    ASSERT_TRUE(FramesUntil([&] { return !Shown(list_->GetName()); }));
    Child(viewer_->GetName(), "exit_btn")->FireEvent(ui::kEventLmbRelease);
    EXPECT_TRUE(FramesUntil([&] { return !Shown(viewer_->GetName()) && Shown(list_->GetName()); }));

    // So does the back key, which hides the viewer without asking it (the
    // game lets clicks beside a popup, and the key, close it).
    list_->Hide();
    ASSERT_TRUE(FramesUntil([&] { return !Shown(list_->GetName()) && !list_->open; }));
    OpenViewerAt("w1");
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    popups.dimmerClicksClose = true;
    EXPECT_TRUE(popups.CloseTopPopup());
    popups.dimmerClicksClose = false;
    EXPECT_TRUE(FramesUntil([&] { return !Shown(viewer_->GetName()) && Shown(list_->GetName()); }));

    // A locked wallpaper, picked as the list does, is offered for sale.
    list_->OnItemClicked(Find("w2"));
    EXPECT_TRUE(FramesUntil([&] { return Shown(hom::HOMCEPurchaseUI::kName); }));
    EXPECT_FALSE(Shown(viewer_->GetName()));
}

} // namespace
} // namespace bonustest
