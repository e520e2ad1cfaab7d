#pragma once

#include <string>

#include "host/objects/object.h"

namespace PW {
class GVar;
}

namespace Puzzle_Games::Alarm::Scripts {

/// Keeps the key's frame in a global integer, so that the key stays turned across visits and saves.
class KeyPositionRepository : public host::Component {
public:
    static void Describe(host::Type<KeyPositionRepository>& type);

    std::string _keyPositionVariableName;  ///< The label of the global integer.

    /// 0 without the variable.
    int GetKeyPosition();
    /// Does nothing without the variable.
    void SetKeyPosition(int position);

protected:
    void OnStart() override;

private:
    /// Looked up when the component starts, or at first use when a show comes before that.
    PW::GVar* Variable();

    host::Ref<PW::GVar> _keyPositionVariable;
};

}  // namespace Puzzle_Games::Alarm::Scripts
