/*
 * Turns file times into sort keys and converts labels between their plain and safe forms.
 */
#include "persistence/save_file.h"

#include "core/pw_game.h"
#include "host/math/math.h"

namespace PW {

int SaveFile::SortKey(std::int64_t seconds) {
    constexpr std::int64_t origin = 200'000'000;
    // Later times give lower keys: 100 seconds gives 199999900, 200 gives 199999800.
    return seconds <= 0 ? 0 : host::ToInt(static_cast<double>(origin - seconds));
}

void SaveFile::SetLabel(std::string_view safeLabel) { label = PWGame::PrepareStringForLoading(safeLabel); }

std::string SaveFile::GetSafeLabel() const { return PWGame::PrepareStringForSaving(label); }

}  // namespace PW
