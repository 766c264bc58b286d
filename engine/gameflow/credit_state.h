#pragma once
// The credits screen: the panel "ui/credits.ui" with a few text columns
// ("Credits0", "Credits1", ...) that climb from the bottom edge of the
// screen until they have left it above, each taking the next line of
// "scripts/credits.lua" when it starts again at the bottom, endlessly. Lines
// come in three styles (default, small header, big header) with optional
// fonts, scales and colours, may depend on version tags, and may be made
// by credit tags. A sting and a music track may play on entry. The game
// derives from it for its return button and play time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/ui_state.h"
#include "engine/math/counter.h"
#include "engine/math/vector.h"

class UIVersionReplacer;

namespace gameflow {

class CreditState : public UIState {
public:
    static constexpr const char* kPanelFile = "ui/credits.ui";
    static constexpr const char* kCreditsFile = "scripts/credits.lua";

    enum Style : int32_t { kDefault = 0, kSmallHeader = 1, kBigHeader = 2, kStyleCount = 3 };

    struct Column {
        ui::UIWidget* widget = nullptr;
        math::Counter counter;
    };

    struct LineStyle {
        std::string font;
        float scale = 1.0f;
        math::Vec4 colour{1.0f, 1.0f, 1.0f, 1.0f}; // red, green, blue, alpha
    };

    struct CreditLine {
        std::string text;
        std::u16string displayText; // made by a credit tag; else empty
        int32_t style = kDefault;
    };

    explicit CreditState(camera::FbCamera* camera);
    ~CreditState() override;

    // One line of the credits file as it is read: false when its version
    // condition fails against the program's tags and the line is left out.
    static bool ParseLine(const std::string& source, CreditLine& line);
    // The same against another set of tags.
    static bool ParseLine(const std::string& source, CreditLine& line, const UIVersionReplacer& tags);

    // --- GameState ---------------------------------------------------------------

    void OnEnter() override;
    void OnExit() override;
    void OnLanguageChanged() override {}
    // The columns climb; a column that has left the screen starts again at
    // the bottom with the next line.
    void Tick(float dt) override;

    // --- What the credits add --------------------------------------------------

    virtual void ApplyLineStyle(Column* column, int32_t style);
    // The return widget was released; the game goes back to its menu.
    virtual void OnReturn(int32_t /*event*/, ui::UIWidget* /*widget*/) {}
    virtual std::string GetReturnWidgetName() const { return "ReturnWidget"; }
    virtual std::string GetPlayTimeWidgetName() const { return "TimePlayed"; }
    virtual std::string GetPlayTimeText() const { return "00:00"; }
    virtual float GetScrollTime() const { return 7.0f; }
    virtual bool ReloadOnEnter() const { return true; }
    // Once, at the first entry: the return and play-time widgets and the
    // columns.
    virtual void SetupUI();
    // Reads the credits file into the lines, the styles and the audio
    // names; false (logged) when it cannot be run.
    virtual bool LoadCredits();
    // Spreads the columns over the scroll time and hands each a line.
    virtual void Restart();
    // The last line was handed to a column.
    virtual void OnListHandedOut() {}
    // The column holding the last line finished its run.
    virtual void OnLastLineGone() {}

    // --- State --------------------------------------------------------------------

    std::vector<std::unique_ptr<Column>> columns;
    ui::UIWidget* returnWidget = nullptr;
    ui::UIWidget* playTimeWidget = nullptr;
    float endHeight = 0.0f;   // -(tallest column): where a run ends
    float startHeight = 1.0f; // the bottom edge, where a run starts
    LineStyle styles[kStyleCount];
    std::vector<CreditLine> lines;
    int32_t nextLine = 0;
    int32_t loops = 0; // times the whole list was handed out since entering
    bool firstEntry = true;
    Column* lastLineColumn = nullptr;
    std::string sting;
    std::string music;

private:
    void HandNextLine(int32_t columnIndex);
};

} // namespace gameflow
