// The journal's characters tab in the real program: in the garden the
// player asks the scarecrow about the gate and thanks it, opens the journal
// with the play screen's button (heard, and at the story tab) and turns to
// the characters tab. The scarecrow is listed once; picked, its portrait
// shows its picked ("b") look, its name stands over its one unlocked
// description, whose item ends where its text ends, and a read-back frame
// shows the picked portrait's gold ground where the portrait stands and the
// paper of the book around it. Its cross closes the book, heard. The
// build's folder is the collector's edition: the bonus menu exists and the
// play screen's guide panel is in. Nothing
// on the way logs an error or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/log.h"
#include "game/hud/hud_panel.h"
#include "game/journal/wyr_journal_character_tab.h"
#include "game/data/wyr_data.h"
#include "game/hud/wyr_game_ui.h"
#include "game/journal/wyr_journal_ui.h"
#include "hom/bonus/hom_ce_bonus_ui.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/overlays/hom_popup_container.h"
#include "platform/bass/bass.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/game/steps/garden_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// The sound device is the capture device, which mixes only when asked.
class WyrJournalCharactersTest : public GardenPuzzleRun {
protected:
    WyrJournalCharactersTest() { bass::SetCaptureDefault(true); }
    ~WyrJournalCharactersTest() override { bass::SetCaptureDefault(false); }

    // A frame's share of sound mixed; true once the sound's own channel has
    // been played into that mix.
    static bool Heard(const char* sound)
    {
        Hear(1.0 / 30);
        return audio::AudioManager::Get().GetSoundPosition(sound) > 0.0f;
    }
};

WyrJournalCharacterTabUI* JournalCharactersCharacterTab()
{
    hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
    if (!screen)
        return nullptr;
    for (hom::HOMJournalTabUI* tab : screen->GetTabs())
        if (auto* characters = dynamic_cast<WyrJournalCharacterTabUI*>(tab))
            return characters;
    return nullptr;
}

// The listed characters' names.
std::vector<std::string> Listed()
{
    std::vector<std::string> names;
    WyrJournalCharacterTabUI* tab = JournalCharactersCharacterTab();
    ui::UIScrollList* list = tab ? tab->GetCharacterList() : nullptr;
    for (int32_t i = 0; list && i < list->ItemCount(); ++i)
        names.push_back(static_cast<const JournalCharactersInfo*>(list->GetItemData(i))->Name);
    return names;
}

int32_t ScarecrowIndex()
{
    const std::vector<std::string> names = Listed();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == "scarecrow")
            return static_cast<int32_t>(i);
    return -1;
}

TEST_F(WyrJournalCharactersTest, AfterTheScarecrowsTalkTheCharactersTabListsItAndShowsItPicked)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study", [] { return RoomName() == "study"; });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    player.Add("in the garden", [] { return RoomName() == "garden"; });
    AddChapterCardAway(player);
    auto options = std::make_shared<std::string>();
    AddTalkOpened(player, options);
    AddOptionClicked(player, 0);
    player.Add("asked: the scarecrow's hint", [] {
        const hom::HOMInteractionUI* talk = Talk();
        return talk && talk->scene->name == "garden_scarecrow_hint";
    });
    player.Add("its hint left on the play screen, with its face", [] {
        const ui::UIWidget* portrait = Widget(WyrGameUI::kNpcPortrait);
        return WyrGameUI::Get()->GetPanelState(WyrGameUI::kNpcHintPanel) != HudPanel::kHidden && portrait &&
               portrait->stateSprites[0].GetImageName().find("scarecrow_face") != std::string::npos;
    });
    AddOptionClicked(player, 0);
    player.Add("thanked: the talk over, the scarecrow asked", [] { return TalkGone() && Asked(); });
    // The build's folder holds the collector's edition: the bonus menu, and
    // the play screen's guide panel in.
    bool bonusMenu = false;
    int32_t guidePanel = -1;
    player.Add("the play screen with the edition's extras", [&] {
        bonusMenu = hom::HOMPopupContainer::Get().Find(hom::HOMCEBonusUI::kName) != nullptr;
        guidePanel = WyrGameUI::Get() ? WyrGameUI::Get()->GetPanelState(WyrGameUI::kGuidePanel) : -1;
        return true;
    });
    player.Add("the journal button clicked", [&player] {
        if (!Shown(WyrJournalUI::kOpenButton) || !Settled())
            return false;
        player.Click(Widget(WyrJournalUI::kOpenButton));
        return true;
    });
    bool opened = false, closed = false;
    player.Add("the book's opening heard", [&opened] { return opened = Heard(WyrJournalUI::kOpenSound); });
    player.Add("the book open at its story tab", [] {
        return Book("flip_bg") && Book("flip_bg")->IsVisibleInTree() && Settled();
    });
    player.Add("the characters tab's button clicked", [&player] {
        player.Click(Book("characters_thumbnail"));
        return true;
    });
    std::vector<std::string> listed;
    player.Add("the characters tab shows its first character picked", [&] {
        WyrJournalCharacterTabUI* tab = JournalCharactersCharacterTab();
        if (!tab || !Book("character_panel")->IsVisibleInTree() || !Settled() ||
            tab->GetCharacterList()->GetSelectedIndex() != 0)
            return false;
        listed = Listed();
        return true;
    });
    player.Add("the scarecrow's portrait clicked", [&player] {
        const int32_t index = ScarecrowIndex();
        ui::UIWidget* item = index >= 0 ? JournalCharactersCharacterTab()->GetCharacterList()->GetItemWidget(index) : nullptr;
        if (!item)
            return false;
        player.Click(item);
        return true;
    });
    std::string name, shownName, image, description;
    float itemBottom = 0.0f, textBottom = -1.0f, textHeight = 0.0f, itemHeight = 0.0f;
    math::Vec2 portraitPos, portraitSize;
    player.Add("the scarecrow picked", [&] {
        WyrJournalCharacterTabUI* tab = JournalCharactersCharacterTab();
        const int32_t index = ScarecrowIndex();
        ui::UIScrollList* descriptions = tab->GetDescriptionList();
        if (index < 0 || tab->GetCharacterList()->GetSelectedIndex() != index || descriptions->ItemCount() != 1 ||
            !descriptions->GetItemWidget(0) || !Settled())
            return false;
        ui::UIWidget* portrait = tab->GetCharacterList()->GetItemWidget(index)->FindChild("char_image");
        image = portrait->stateSprites[0].GetImageName();
        portraitPos = portrait->GetPos();
        portraitSize = portrait->GetSize();
        name = Book("char_name")->GetText();
        shownName = Book("char_name")->GetDisplayText();
        ui::UIWidget* item = descriptions->GetItemWidget(0);
        ui::UIWidget* text = item->FindChild("char_desc");
        description = text->GetText();
        itemBottom = item->GetPos().y + item->GetSize().y;
        textBottom = text->GetPos().y + text->GetSize().y;
        textHeight = text->GetSize().y;
        itemHeight = item->GetSize().y;
        return true;
    });
    Shot picked;
    player.AddShotUntil("a picture of the characters tab", picked, [](const Shot&) { return true; });
    player.Add("the book's cross clicked", [&player] {
        player.Click(Book("character_panel")->FindChild("close_btn"));
        return true;
    });
    player.Add("the book's closing heard", [&closed] { return closed = Heard(WyrJournalUI::kCloseSound); });
    player.Add("the book closed, the garden in play again", [] {
        hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
        return screen && !screen->IsPanelVisible() && Settled() && RoomName() == "garden";
    });
    player.AddQuit();
    const std::string problems =
        TextsAt(PlayLogged(player), {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING});
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(problems, "");
    EXPECT_TRUE(bonusMenu);
    EXPECT_EQ(guidePanel, HudPanel::kShown);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(closed);
    int scarecrows = 0;
    for (const std::string& listedName : listed)
        scarecrows += listedName == "scarecrow";
    EXPECT_EQ(scarecrows, 1) << "listed once";
    EXPECT_EQ(image, "character/scarecrowb.png") << "the picked look";
    EXPECT_EQ(name, "scarecrow");
    EXPECT_EQ(shownName, "The Scarecrow") << "the name in words, not its id";
    EXPECT_EQ(description, "JOURNAL_SCARECROW_GARDEN") << "the key's page waits for the key";
    EXPECT_NEAR(itemBottom, textBottom, 1e-4f) << "the description's item ends where its text ends";
    // The text's lines (more than one line's height of 20 pixels), in an
    // item shorter than the layout's sample of 0.1.
    EXPECT_GT(textHeight, 20.0f / kHeight);
    EXPECT_LT(itemHeight, 0.1f - 1e-3f);

    // The picked portrait's ground (gold, #f0c860) inside its frame, left of
    // the figure's head; the pictures' bytes are blue, green, red, alpha.
    ASSERT_FALSE(picked.pixels.empty());
    const std::vector<double> ground = picked.Mean(portraitPos.x + 0.15f * portraitSize.x,
                                                   portraitPos.y + 0.15f * portraitSize.y, 0.1f * portraitSize.x,
                                                   0.1f * portraitSize.y);
    ASSERT_GE(ground.size(), 3u);
    EXPECT_LT(Distance({ground[0], ground[1], ground[2]}, {0x60, 0xc8, 0xf0}), 30.0) << ground[0] << " " << ground[1]
                                                                                      << " " << ground[2];
    // The book's paper (#e8dcc0) below the name, right of the list.
    const std::vector<double> paper = picked.Mean(0.55f, 0.62f, 0.2f, 0.03f);
    EXPECT_LT(Distance({paper[0], paper[1], paper[2]}, {0xc0, 0xdc, 0xe8}), 30.0) << paper[0] << " " << paper[1]
                                                                                   << " " << paper[2];
}

} // namespace
