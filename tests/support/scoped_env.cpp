/*
 * Copies the old value before changing the variable, so an empty previous_ means it was unset and
 * the destructor unsets it again.
 */
#include "tests/support/scoped_env.h"

#include <cstdlib>

namespace testkit {

ScopedEnv::ScopedEnv(const char* name, const char* value)
    : name_(name)
{
    if (const char* old = std::getenv(name))
        previous_ = old;
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv()
{
    if (previous_)
        setenv(name_.c_str(), previous_->c_str(), 1);
    else
        unsetenv(name_.c_str());
}

} // namespace testkit
