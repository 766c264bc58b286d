/*
 * Keeps one error value per thread, so threads never overwrite each other's.
 */
#include "platform/bass/last_error.h"

namespace bass {
namespace {

thread_local Error lastError = Error::None;

} // namespace

void SetLastError(Error error) { lastError = error; }

Error GetLastError() { return lastError; }

} // namespace bass
