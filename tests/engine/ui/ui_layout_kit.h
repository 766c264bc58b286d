#pragma once
// Layout text in the tests: a table read from Lua text, a widget written
// back as the table "Panel", the keys in the order they were written, and
// values compared as layouts store them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/script/write_lua.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/memory_file.h"
#include "platform/luaplus/lua_state.h"

namespace uitest {

// The table "Panel" of a Lua text, kept with its state.
struct LayoutTable {
    explicit LayoutTable(const std::string& text) : state(script::CreateState(false))
    {
        EXPECT_TRUE(script::DoScriptBuffer(*state, {"layout", text})) << text;
        table = script::GetGlobal(state.get(), "Panel");
    }
    std::unique_ptr<luaplus::State> state;
    luaplus::Value table;
};

// The widget written as the table "Panel".
inline std::string SaveAsPanel(ui::UIWidget& widget)
{
    script::WriteLua writer;
    EXPECT_TRUE(writer.OpenMemory());
    writer.BeginTable("Panel");
    widget.Save(writer);
    writer.EndTable(false);
    util::MemoryFile* memory = writer.GetMemory();
    EXPECT_NE(memory, nullptr);
    if (!memory)
        return ""; // refused by the writer
    std::string text(reinterpret_cast<const char*>(memory->GetData()), memory->GetSize());
    writer.Close();
    return text;
}

// The keys of the outermost table in the order they were written.
inline std::vector<std::string> WrittenKeys(const std::string& text)
{
    std::vector<std::string> keys;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        // Keys of the widget stand one level (three blanks) in.
        if (line.size() > 3 && line.compare(0, 3, "   ") == 0 && line[3] != ' ') {
            const size_t equals = line.find(" =");
            if (equals != std::string::npos)
                keys.push_back(line.substr(3, equals - 3));
        }
    }
    return keys;
}

// Whether two values read from layouts agree: texts exactly, numbers and
// lists of numbers within a colour step.
inline bool SameValue(const luaplus::Value& a, const luaplus::Value& b)
{
    if (a.IsString())
        return b.IsString() && a.ToString() == b.ToString();
    if (a.IsNumber())
        return b.IsNumber() && std::fabs(a.ToFloat() - b.ToFloat()) <= 1.0f / 255.0f;
    if (!a.IsTable() || !b.IsTable() || a.Count() != b.Count())
        return false;
    for (int32_t i = 1; i <= a.Count(); ++i)
        if (!SameValue(a.Entry(i), b.Entry(i)))
            return false;
    return true;
}

} // namespace uitest
