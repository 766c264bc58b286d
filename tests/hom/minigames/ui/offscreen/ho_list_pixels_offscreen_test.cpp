// A hidden-object icon list drawn for real on an offscreen device (64 x 64
// pixels) and read back: of two entries, the found one is greyed and the
// found effect plays over its icon; the other stays white.
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/lists/ui_list.h"
#include "hom/items/ho_list_entry.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/picture_images.h"

namespace {

using image_test::kScreen;

// Renders one icon list and samples three pixels to prove the tint, the effect and the icon size.
// SetUp writes the icon and effect pictures and loads the item and minigame rows, which must be
// there before the test creates the minigame and fills the list. The test then marks one item
// found, draws the list once without a tick and reads the target back. Colours are compared as
// alpha, red, green and blue bytes, within 2 steps where blending may round.
constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kGrey = 0xFF808080u;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kBlack = 0xFF000000u;

// The effect's path must match the picture that SetUp writes.
constexpr const char* kRows = R"(
Minigames = {
  { Name = "icons", Type = "test_kind", Parameters = "ColumnC[2],ShowFound,FoundUIFX['fx/found.png']" },
}
)";

// Icons are picture files of the entry's name.
class FilePolicy : public hom::HOMSysOpt {
public:
    std::string GetSmallIconName(const std::string& name) override { return "icons/" + name + ".png"; }
};

class HOListPixelsTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        itemkit::LoadItemTable();
        homkit::ReadRows<hom::MinigameData>(kRows);
        minikit::RegisterKinds();
        // The paths are those GetSmallIconName builds, so plain becomes icons/plain.png. The icons
        // are white, which lets any tint show unchanged.
        for (const char* icon : {"icons/plain.png", "icons/tolerant.png"})
            Write(icon, testkit::MakePng(testkit::SolidPicture(16, 16, kWhite), testkit::PngOptions()));
        Write("fx/found.png", testkit::MakePng(testkit::SolidPicture(8, 8, kRed), testkit::PngOptions()));
    }
    // Turns pixels into fractions of the 64 pixel screen: 16 becomes 0.25.
    static math::Vec2 Px(float x, float y) { return math::Vec2(x / kScreen, y / kScreen); }

    FilePolicy policy;
    hom::HOMRoom room;
};

hom::HOListEntry EntryOf(const std::string& name, bool found)
{
    hom::HOListEntry entry;
    entry.name = name;
    entry.kind = hom::HOListEntry::kItem;
    // The lookup needs the item table, so it works after SetUp has loaded it.
    entry.source = hom::ItemData::Get().Find(name);
    entry.found = found;
    return entry;
}

TEST_F(HOListPixelsTest, TheFoundEntryIsGreyedUnderItsFoundEffect)
{
    ui::UIWidget panel;
    panel.Init("panel", math::Vec2(), math::Vec2(1.0f, 1.0f));
    auto* list = new ui::UIListWidget();
    list->Init("ho_list", Px(0, 16), Px(64, 32));
    panel.AddChild(list);

    const hom::MinigameInfo* row = hom::MinigameData::Get().Find("icons");
    std::unique_ptr<hom::HOMMinigameBase> minigame(
        hom::HOMMinigameFactory::Instance().Create(row->Type, row, &room, nullptr));
    ASSERT_NE(minigame, nullptr);
    std::unique_ptr<hom::HOMMinigameUIBase> ui(
        hom::HOMMinigameUIFactory::Instance().Create("ui_hosprite", &room, &panel, true));
    ui->minigame = minigame.get();
    hom::HOMMinigameUIStack::Get().SetCurrent(ui.get(), true);

    hom::HOListEntry entries[] = {EntryOf("plain", false), EntryOf("tolerant", true)};
    ui->UpdateItemList(entries, 2, false);
    itemkit::TestItem* found = itemkit::AddTestItem(room, "tolerant", 0, 0, 10, 10);
    ui->OnItemFound(found, nullptr);

    math::Vec2 open;
    math::Vec2 shut;
    ASSERT_TRUE(ui->GetItemListPosition("plain", open));
    ASSERT_TRUE(ui->GetItemListPosition("tolerant", shut));
    ASSERT_TRUE(g_->BeginScene());
    g_->SetDefaultStates();
    g_->Clear(kBlack, 1.0f, 0, true, false, false);
    list->Render(false);
    End();
    const testkit::Picture picture = dev_.Read();
    auto at = [&](const math::Vec2& point, float dx) {
        // Alpha is forced to full, so the comparisons concern colour alone.
        return picture.At(static_cast<uint32_t>(point.x * kScreen + dx), static_cast<uint32_t>(point.y * kScreen)) |
               0xFF000000u;
    };
    EXPECT_PRED3(testkit::NearColour, at(open, 0.0f), kWhite, 2) << std::hex << at(open, 0.0f);
    EXPECT_PRED3(testkit::NearColour, at(shut, 0.0f), kRed, 2) << std::hex << at(shut, 0.0f);
    // Measured from the entry's centre, the 8 pixel effect reaches 4 pixels and the 16 pixel icon
    // 8. An offset of 6 therefore hits bare icon, and 12 hits the cleared background.
    EXPECT_PRED3(testkit::NearColour, at(shut, 6.0f), kGrey, 2) << std::hex << at(shut, 6.0f);
    EXPECT_EQ(at(shut, 12.0f), kBlack) << "the icon keeps its own 16 pixels";

    // The stack outlives this test, so it must let go of ui first. Locals are destroyed in reverse
    // order, ui before minigame, so the minigame's pointer is cleared too.
    hom::HOMMinigameUIStack::Get().SetCurrent(nullptr, false);
    minigame->ui = nullptr;
}

} // namespace
