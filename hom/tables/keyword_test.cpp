/*
 * Holds one program-wide pointer to the keyword test, null until one is set.
 */
#include "hom/tables/keyword_test.h"

namespace hom {

namespace {
const KeywordTest* g_keywordTest = nullptr;
}

const KeywordTest* GetKeywordTest() { return g_keywordTest; }

void SetKeywordTest(const KeywordTest* test) { g_keywordTest = test; }

} // namespace hom
