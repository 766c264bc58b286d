// The text item with a fixed-advance font and recorded drawing: its font
// (and the line when it names none), where its text comes from, the hover
// colour channel by channel, hovering found by the pointer every tick even
// on an inactive item, SetImage against SetTextW, the text element known
// to the interface manager while the item lives, and the text an action
// left coming back from the save file with the room.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/input/mouse.h"
#include "engine/lang/str_man.h"
#include "engine/math/colour.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/item_action_kinds.h"
#include "hom/items/engine_kinds/behaviour_kinds.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/kinds/hom_item_text.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/item_save_data.h"
#include "hom/tables/items/item_text_format_data.h"
#include "tests/hom/actions/core/action_kit.h"
#include "tests/hom/items/saved_kit.h"
#include "tests/hom/items/kinds/kinds_kit.h"
#include "tests/support/fixed_font.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

// Rows are matched by item name. A negative hover channel leaves the text's own value, so
// "ghostly" changes nothing but alpha, while "sign" goes from half red with full green and blue to
// yellow.
constexpr const char* kFormats = R"(
ItemTextFormat = {
  { Name = "ghostly", HoverColorR = -1, HoverColorG = -1, HoverColorB = -1, HoverColorA = 0.5 },
  { Name = "sign", HJust = "left", VJust = "top", Scale = 2, TextColorR = 0.5,
    HoverColorR = 1, HoverColorG = 1, HoverColorB = 0, PassiveHover = true },
}
)";

constexpr const char* kKey = "SIGN_POND";

// Fonts, strings and the pointer live in singletons that outlast a test, so the constructor fills
// them and the destructor puts them back. Items are made through the factory, as a layout would,
// and judged by their text and by the colour of the recorded glyphs.
class TextItemTest : public ::testing::Test {
protected:
    TextItemTest()
    {
        FontManager::Get().Add("smallfont", new testkit::FixedFont("smallfont", 10, 20));
        FontManager::Get().Add("serif", new testkit::FixedFont("serif", 12, 24));
        lang::StrMan::Instance().Add(kKey, new lang::StrEntry{u"To the pond", kKey});
        // Read before an item is placed, so that its format is there when Init runs.
        homkit::ReadRows<hom::ItemTextFormatData>(kFormats);
        hom::RegisterBehaviourKinds(hom::HOMItemFactory::Get());
        // Together with the item's name this is the key of a save record; the last test looks one
        // up under it.
        room.name = "garden";
    }
    ~TextItemTest() override
    {
        // Goes first: the items' texts still point to the fonts removed below, and the room itself
        // is destroyed only after this body has run.
        room.Clear();
        lang::StrMan::Instance().Remove(kKey, true);
        FontManager::Get().RemoveFont("smallfont");
        FontManager::Get().RemoveFont("serif");
        Mouse() = savedMouse_;
    }

    static math::Vec2& Mouse() { return input::Mouse::Instance().pointers[0].position; }

    // A text item as a layout places it, 200 x 50 pixels at (100, 100).
    hom::HOMItemText* Place(const std::string& spec, const std::string& image)
    {
        std::string name, kind, param;
        hom::HOMItem* item = hom::HOMItemFactory::Get().CreateItem(spec, &room, name, kind, param);
        auto* text = dynamic_cast<hom::HOMItemText*>(item);
        if (!text) {
            // No room has taken the item yet, so it is freed here when it is of another kind.
            delete item;
            return nullptr;
        }
        text->Init(name, image, 100, 100, 200, 50, 5, param);
        room.AddItem(text);
        return text;
    }

    static std::string Shown(const hom::HOMItemText* item)
    {
        // Copies character by character without converting, which is right for the plain ASCII
        // texts used here.
        return std::string(item->text.displayText.begin(), item->text.displayText.end());
    }

    // The colour the text was last drawn in, from its glyphs' vertices.
    uint32_t DrawnColour(hom::HOMItemText* item)
    {
        // Without this, the draws of an earlier call would come first and their colour would be
        // returned.
        graphics.ClearRecords();
        item->Render(math::Vec2(0.0f, 0.0f), 1.0f);
        for (const testkit::RecordingGraphics::Draw& draw : graphics.draws)
            if (!draw.vertices.empty())
                return draw.vertices[0].colour;
        // Nothing was drawn. No expected colour is zero, since each has some alpha, so a missing
        // draw fails the comparison.
        return 0;
    }

    testkit::RecordingGraphics graphics{1000, 500};
    kindskit::KindServices services;
    testkit::LogCapture log;
    hom::HOMRoom room;

private:
    // Initialized before the constructor's body runs, so it holds the position from before the
    // test.
    math::Vec2 savedMouse_ = Mouse();
};

TEST_F(TextItemTest, TheParameterNamesTheFontElseSmallfontWithALine)
{
    struct Case {
        const char* spec;
        const char* font;
        int lines;
    };
    // Both "text" and "font" before the colon make a text item, and what follows the colon is the
    // font. The line is counted rather than just searched for, so a repeated warning fails too.
    for (const Case& c : {Case{"note[text:serif]", "serif", 0}, Case{"note[font:serif]", "serif", 0},
                          Case{"note[text]", "smallfont", 1}}) {
        log.Clear();
        hom::HOMItemText* item = Place(c.spec, "Hello");
        ASSERT_NE(item, nullptr) << c.spec;
        EXPECT_EQ(item->GetKindName(), "text");
        EXPECT_EQ(item->GetKindData(), &item->text);
        EXPECT_EQ(item->text.GetFont(), FontManager::Get().Find(c.font)) << c.spec;
        EXPECT_EQ(log.Count("Text layer note does not have a font specified; defaulting to smallfont",
                            util::MSG_WARNING),
                  c.lines)
            << c.spec;
        // Deletes the item as well, so the next pass can place another "note" in an empty room.
        room.RemoveItem(item, true);
    }
}

TEST_F(TextItemTest, TheTextIsTheImageElseTheNameWhenItIsAKey)
{
    struct Case {
        const char* spec;
        const char* image;
        const char* shown;
    };
    // In order: an image that is no key is shown as it stands, an image that is a key gives its
    // string, an empty image falls back to the name if that is a key, and otherwise the text stays
    // empty.
    const Case cases[] = {
        {"note[text:serif]", "Hello", "Hello"},
        {"note[text:serif]", kKey, "To the pond"},
        {"SIGN_POND[text:serif]", "", "To the pond"},
        {"note[text:serif]", "", ""},
    };
    for (const Case& c : cases) {
        hom::HOMItemText* item = Place(c.spec, c.image);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Shown(item), c.shown) << c.spec << " " << c.image;
        room.RemoveItem(item, true);
    }
}

TEST_F(TextItemTest, AHoverColourChangesOnlyItsChannelsThatAreNotNegative)
{
    hom::HOMItemText* ghostly = Place("ghostly[text:serif]", "Boo");
    ASSERT_NE(ghostly, nullptr);
    EXPECT_EQ(DrawnColour(ghostly), 0xFFFFFFFFu);
    ghostly->OnHover(0);
    EXPECT_EQ(DrawnColour(ghostly), math::MakeARGB(1.0f, 1.0f, 1.0f, 0.5f)) << "only the alpha";
    ghostly->Tick(0.1f);
    EXPECT_EQ(DrawnColour(ghostly), 0xFFFFFFFFu) << "the room tells of a hover each tick";
    // The hover has ended with the tick, so the half alpha expected next comes from the item and
    // not from the row's HoverColorA.
    ghostly->alpha = 0.5f;
    ghostly->colour.y = 0.0f;
    EXPECT_EQ(DrawnColour(ghostly), math::MakeARGB(1.0f, 0.0f, 1.0f, 0.5f)) << "times the item's colour";
}

TEST_F(TextItemTest, APassiveHoverFollowsThePointerEvenOnAnInactiveItem)
{
    hom::HOMItemText* sign = Place("sign[text:serif]", "Pond");
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->Active) << "no item record";
    EXPECT_EQ(sign->text.hAlign, ui::UIText::kHLeft);
    EXPECT_EQ(sign->text.vAlign, ui::UIText::kVTop);
    EXPECT_FLOAT_EQ(sign->text.scale, 2.0f);
    struct Case {
        math::Vec2 pointer;
        uint32_t colour;
    };
    // The item covers 0.1 to 0.3 across and 0.2 to 0.3 down, so the first and third points are
    // inside and the second is to its right, where the row's own colour returns.
    for (const Case& c : {Case{{0.2f, 0.25f}, math::MakeARGB(1.0f, 1.0f, 0.0f, 1.0f)},
                          Case{{0.5f, 0.25f}, math::MakeARGB(0.5f, 1.0f, 1.0f, 1.0f)},
                          Case{{0.15f, 0.29f}, math::MakeARGB(1.0f, 1.0f, 0.0f, 1.0f)}}) {
        Mouse() = c.pointer;
        // Finds the hover from the pointer, with no call to OnHover, so the pointer must be set
        // first.
        sign->Tick(0.1f);
        EXPECT_EQ(DrawnColour(sign), c.colour) << c.pointer.x;
    }
    EXPECT_FLOAT_EQ(sign->text.scale, 2.0f) << "drawn at the view's scale, kept at its own";
}

TEST_F(TextItemTest, SetImageChangesTheTextAndSetTextWTheImageNameToo)
{
    hom::HOMItemText* item = Place("note[text:serif]", "");
    ASSERT_NE(item, nullptr);
    // Changes what is shown and leaves the image name empty, which is why SetTextW below still
    // finds no default to keep.
    item->SetImage("Other");
    EXPECT_EQ(Shown(item), "Other");
    EXPECT_EQ(item->image, "");
    item->SetTextW(u"Wide");
    EXPECT_EQ(Shown(item), "Wide");
    EXPECT_EQ(item->image, "Wide");
    EXPECT_EQ(item->defaultImage, "Wide") << "the item had no image";
    // The default is filled once, while empty: it keeps "Wide" although the text moves on.
    item->SetTextW(u"Wider");
    EXPECT_EQ(item->defaultImage, "Wide");

    std::vector<ui::UIText*>& texts = ui::UIManager::Get().texts;
    EXPECT_NE(std::find(texts.begin(), texts.end(), &item->text), texts.end());
    // Kept for comparing addresses after the item is deleted; it must not be dereferenced then.
    const ui::UIText* gone = &item->text;
    room.RemoveItem(item, true);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), gone), texts.end());
}

TEST_F(TextItemTest, TheTextAnActionLeftComesBackFromTheSaveFileWithTheRoom)
{
    testkit::TempDir dir;
    savedkit::PlayerStore store{dir.Path()};
    actionkit::Kit kit;
    hom::RegisterItemActionKinds();
    // Actions name their target as text, so the finder has to be set before RunAction can reach an
    // item.
    hom::HOMActionFactory::Get().SetItemFinder(&hom::FindActionTarget);
    kit.rows.Add({"reword", "CHANGE_ANIMATION", "sign", -1.0f, "Closed", "", ""});
    kit.rows.Add({"hurry", "SET_ANIMATION", "note", -1.0f, "Hurry", "", ""});
    struct Case {
        const char* spec;
        const char* own;
        const char* action;
        const char* shown;
    };
    const Case cases[] = {
        {"sign[text:serif]", "Open", "reword", "Closed"},
        {"note[text:serif]", "Wait", "hurry", "Hurry"}, // a text has nothing to put back
        {"label[text:serif]", "Garden", "", "Garden"},
    };
    for (const Case& c : cases) {
        hom::HOMItemText* item = Place(c.spec, c.own);
        ASSERT_NE(item, nullptr);
        item->RunAction(c.action);
        EXPECT_EQ(Shown(item), c.shown) << c.spec;
    }
    ASSERT_TRUE(store.Save());
    // With the old items gone, the texts checked below can't be left over from them.
    room.Clear();
    ASSERT_TRUE(store.Load()) << "read back from the file";

    for (const Case& c : cases) {
        // Placed with its original text again: "Open" goes in and "Closed" must show, so the kept
        // text overrides the layout's.
        hom::HOMItemText* item = Place(c.spec, c.own);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(Shown(item), c.shown) << c.spec;
        EXPECT_EQ(item->keptImage, c.action[0] ? c.shown : "") << c.spec;
    }
    EXPECT_EQ(hom::HOMItemSaveData::Current().FindRecord("garden", "label"), nullptr) << "nothing to keep";
}

} // namespace
