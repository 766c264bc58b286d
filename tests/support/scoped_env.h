#pragma once
// Sets (or unsets) an environment variable for a scope; the previous value
// comes back at the end.
#include <optional>
#include <string>

namespace testkit {

class ScopedEnv {
public:
    // A null value unsets the variable.
    ScopedEnv(const char* name, const char* value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

} // namespace testkit
