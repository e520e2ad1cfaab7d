#pragma once

/// Stands in the body of a function that is declared and called, but not yet written.
#define PW_PENDING static_cast<void>(0)
