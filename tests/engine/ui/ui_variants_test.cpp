// Version tags, the version-variant table and the per-language fonts, the
// tables read from files in memory and reached the way the program reaches
// them: through the UI manager as it loads panels and changes language.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/screen_variants.h"
#include "engine/ui/ui_localization.h"
#include "engine/ui/ui_version_replacer.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "engine/util/log.h"
#include "tests/support/log_capture.h"

namespace {

using uitest::ManagerTest;

TEST(VersionTags, TagsHoldWithoutRegardToCaseAndANegationHoldsWhileTheTagDoesNot)
{
    UIVersionReplacer tags;
    EXPECT_TRUE(tags.HasTag("!alpha"));
    EXPECT_EQ(tags.GetTagsText(), "");
    tags.AddTag("alpha", false);
    tags.AddTag("beta", false);
    tags.AddTag("Beta", false); // set already
    EXPECT_EQ(tags.GetTagsText(), "alpha,beta");

    const struct {
        const char* tags;
        bool holds;
    } cases[] = {
        {"ALPHA", true},           {"!alpha", false},          {"gamma", false},
        {"!gamma", true},          {"!", false},               {"", false},
        {"gamma|!alpha", false},   {"gamma;beta", true},       {"gamma + !delta", true},
        {"gamma,,!alpha|", false}, {"alpha+gamma", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tags.HasAnyTag(c.tags), c.holds) << c.tags;
    EXPECT_TRUE(tags.HasTag("Alpha"));

    tags.AddTag("gamma", true); // in place of all the others
    EXPECT_EQ(tags.GetTagsText(), "gamma");
    EXPECT_FALSE(tags.HasTag("alpha"));
}

// The program's tables under the real UI manager, with their files in
// memory; both are read again empty afterwards.
class VariantsTest : public ManagerTest {
protected:
    VariantsTest()
    {
        ui::ScreenVariants::Install(nullptr);
        files.Put(GameVersionData::kFile, "UIVersion = {}");
        files.Put(ui::UILocalization::kFile, "UILocalization = {}");
        GameVersionData::Get().Reload();
        ui::UILocalization::Get().Reload();
        FontManager::Get().Add("cyrillic", new testkit::FixedFont("cyrillic", 12, 24));
    }
    ~VariantsTest() override
    {
        Reset();
        files.Put(GameVersionData::kFile, "UIVersion = {}");
        files.Put(ui::UILocalization::kFile, "UILocalization = {}");
        GameVersionData::Get().Reload();
        ui::UILocalization::Get().Reload();
        FontManager::Get().RemoveFont("cyrillic");
    }
};

const char* const kShop = R"lua(Panel = { Name = "Shop", Children = {
    { Name = "Buy", MouseOff = "buy.png" },
    { Name = "Banner", Visible = 0 },
    { Name = "Title", Text = "SHOP" },
} })lua";

TEST_F(VariantsTest, APanelTakesTheVariantsOfTheTagsThatHoldAsItLoads)
{
    AddPicture("buy.png", 8, 8);
    AddPicture("demo_off.png", 8, 8);
    AddPicture("demo_over.png", 8, 8);
    files.Put(GameVersionData::kFile, R"lua(UIVersion = {
        { UIPanel = "Shop", Version = "!full", Widget = "Buy", IsVisible = false, ImageOff = "demo_off.png" },
        { UIPanel = "shop", Version = "!FULL", Widget = "Banner", IsVisible = true, ImageOff = "demo_off.png",
          ImageOver = "demo_over.png", Text = "DEMO" },
        { UIPanel = "Shop", Version = "!full", Widget = "banner", IsVisible = true, Text = "SECOND" },
        { UIPanel = "Shop", Version = "full", Widget = "Title", IsVisible = false },
        { UIPanel = "Shop", Version = "!full", Widget = "Missing", IsVisible = false },
        "not a record",
        { UIPanel = "Other", Version = "!full", Widget = "Title", IsVisible = false },
    })lua");
    testkit::LogCapture log;
    GameVersionData::Get().Reload();
    EXPECT_EQ(log.Count("Duplicate named set entry: banner", util::MSG_BADDATA), 1) << log.All();

    // No version tag is set: "!full" holds and "full" does not.
    ui::UIWidget* shop = Load("ui/shop.ui", kShop);
    ASSERT_NE(shop, nullptr);
    ui::UIWidget* buy = shop->FindChild("Buy");
    EXPECT_FALSE(buy->IsVisible());
    EXPECT_EQ(buy->stateSprites[0].name, "buy.png"); // hidden: its images stay
    ui::UIWidget* banner = shop->FindChild("Banner");
    EXPECT_TRUE(banner->IsVisible());
    EXPECT_EQ(banner->stateSprites[ui::UIWidget::kSpriteOff].name, "demo_off.png");
    EXPECT_EQ(banner->stateSprites[ui::UIWidget::kSpriteOver].name, "demo_over.png");
    EXPECT_EQ(banner->GetText(), "DEMO"); // the first record for it
    EXPECT_TRUE(shop->FindChild("Title")->IsVisible());

    // With "full" set the other version applies instead.
    UIVersionReplacer full;
    full.AddTag("full", false);
    shop->FindChild("Buy")->SetVisible(true);
    GameVersionData::Get().ApplyToPanel(shop, full);
    EXPECT_FALSE(shop->FindChild("Title")->IsVisible());
    EXPECT_TRUE(shop->FindChild("Buy")->IsVisible());

    // A shell that wants no version tags gets no variants.
    Reset();
    shell.versionTags = false;
    shop = Load("ui/shop.ui", kShop);
    EXPECT_TRUE(shop->FindChild("Buy")->IsVisible());
}

TEST_F(VariantsTest, ALanguageGivesItsFontsAndSwitchingBackRestoresTheWidgetsOwn)
{
    files.Put(ui::UILocalization::kFile, R"lua(UILocalization = {
        { Name = "Title", Language = "Russian", Font = "cyrillic", Scale = 0.8 },
        { Name = "title", Language = "russian", Font = "second", Scale = 2 },
        { Name = "Title", Language = "Greek", Scale = 0.5 },
        { Language = "Russian", Font = "nameless" },
        { Name = "Title", Language = "German", Font = "", Scale = -3 },
    })lua");
    testkit::LogCapture log;
    ui::UILocalization::Get().Reload();
    EXPECT_EQ(log.Count("Duplicate named set entry: russian", util::MSG_BADDATA), 1) << log.All();
    ASSERT_NE(ui::UILocalization::Get().Find("TITLE"), nullptr);
    EXPECT_EQ(ui::UILocalization::Get().Records().Count(), 1u);

    ui::UIWidget* shop = Load("ui/shop.ui", kShop);
    ui::UIWidget* title = shop->FindChild("Title");
    const struct {
        const char* language;
        const char* font;
        float scale;
    } steps[] = {
        {"Russian", "cyrillic", 0.8f}, // the first record for the language
        {"Greek", "fixed", 0.5f},      // a scale of its own, the widget's font
        {"German", "fixed", 1.0f},     // nothing usable: the widget's own
        {"Russian", "cyrillic", 0.8f},
        {"English", "fixed", 1.0f},    // no record: the widget's own again
    };
    for (const auto& step : steps) {
        manager.language = step.language;
        manager.ApplyLanguage();
        EXPECT_EQ(title->GetFontName(), step.font) << step.language;
        EXPECT_FLOAT_EQ(title->GetFontScale(), step.scale) << step.language;
    }

    // A widget that loads after the language was chosen takes its font at
    // once; the one it replaces has gone without leaving a trace.
    manager.language = "Russian";
    manager.ApplyLanguage();
    Reset();
    shop = Load("ui/shop.ui", kShop);
    EXPECT_EQ(shop->FindChild("Title")->GetFontName(), "cyrillic");
    Reset();
    manager.ApplyLanguage();
}

} // namespace
