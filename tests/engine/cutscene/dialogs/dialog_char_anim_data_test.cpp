// The animation kinds of dialog characters from the fixture file: a
// scene's row, the character's default row, the fixed kinds, and which of
// repeated rows wins.
#include "engine/cutscene/dialogs/dialog_char_anim_data.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/cutscene/dialog_kit.h"

namespace {

using cutscene::DialogCharAnimData;

TEST(DialogCharAnimDataTest, KindsComeFromTheSceneRowTheDefaultRowOrTheFixedKinds)
{
    dialogtest::DialogFiles files;
    files.PutFixtures();
    const DialogCharAnimData table;
    struct Case {
        const char* character;
        const char* scene;
        const char* enter;
        const char* leave;
        const char* slide;
    };
    const Case cases[] = {
        // The scene's row (the repeated INTRO row is dropped); its empty
        // leave kind is the fixed one, not the default row's.
        {"anna", "intro", "slide", "exit", "fadein"},
        {"ANNA", "Intro", "slide", "exit", "fadein"},
        // Any other scene, and no scene: the first default row.
        {"anna", "pair", "fadein", "fadeout", "slide"},
        {"anna", "", "fadein", "fadeout", "slide"},
        // Rows for two scenes and no default row: the fixed kinds elsewhere.
        {"ben", "pair", "fadein", "fadeout", "fadein"},
        {"ben", "widgets", "enter", "exit", "slide"},
        {"ben", "", "enter", "exit", "slide"},
        // A single scene-less row that only fades in.
        {"cara", "intro", "fadein", "exit", "slide"},
        {"cara", "", "fadein", "exit", "slide"},
        // A scene named "default" keeps its row; the default row is the
        // scene-less one.
        {"dan", "default", "fadein", "exit", "slide"},
        {"dan", "", "enter", "fadeout", "slide"},
        {"dan", "intro", "enter", "fadeout", "slide"},
        // Nobody listed, and a row without a name.
        {"zed", "intro", "enter", "exit", "slide"},
        {"", "intro", "enter", "exit", "slide"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.character) + " in " + c.scene);
        EXPECT_EQ(table.GetEnter(c.character, c.scene), c.enter);
        EXPECT_EQ(table.GetLeave(c.character, c.scene), c.leave);
        EXPECT_EQ(table.GetSlide(c.character, c.scene), c.slide);
    }
    EXPECT_EQ(table.Records().Count(), 4u);
}

TEST(DialogCharAnimDataTest, WithoutTheFileEveryKindIsTheFixedOne)
{
    dialogtest::DialogFiles files;
    const DialogCharAnimData table;
    EXPECT_EQ(table.GetEnter("anna", "intro"), "enter");
    EXPECT_EQ(table.GetLeave("anna", ""), "exit");
    EXPECT_EQ(table.GetSlide("anna", "intro"), "slide");
}

} // namespace
