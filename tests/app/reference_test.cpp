#include "support/reference.h"

#include <fstream>
#include <sstream>

#include "support/world_test.h"

namespace {

class ReferenceTest : public support::WorldTest {};

TEST_F(ReferenceTest, ThePageInTheDocsIsWhatTheTypesSayOfThemselves) {
    std::ifstream file(SourceFolder() / "docs/reference.md", std::ios::binary);
    std::stringstream committed;
    committed << file.rdbuf();
    // A difference is a change to the types that the page has not followed.
    EXPECT_TRUE(committed.str() == support::ReferencePage())
        << "docs/reference.md is out of date: build/release/reference docs/reference.md writes it anew";
}

}  // namespace
