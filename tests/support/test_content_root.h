#pragma once

#include "engine/core/content.h"

#include <string>

namespace TestSupport {

// Points the content root at a folder under tests/data for as long as it lives, then back at
// the shipped content, so a fixture's broken content never leaks into the next test.
class TestContentRoot {
public:
    explicit TestContentRoot(const std::string& folder)
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/" + folder);
    }
    ~TestContentRoot() { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
    TestContentRoot(const TestContentRoot&) = delete;
    TestContentRoot& operator=(const TestContentRoot&) = delete;
};

} // namespace TestSupport
