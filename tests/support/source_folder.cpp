#include "support/world_test.h"

// Alone in its file, because it is the only code that differs from one checkout to the next.
std::filesystem::path support::WorldTest::SourceFolder() { return SOURCE_FOLDER; }
