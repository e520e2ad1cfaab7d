#pragma once

#include "persistence/moveable_data.h"
#include "persistence/remember.h"

namespace PW {

/// Remembers the placement and state of a draggable or tweened object.
class RememberMoveable : public RememberAs<MoveableData> {
public:
    static void Describe(host::Type<RememberMoveable>& type);

    PW_OnOff startState = PW_OnOff::On;

protected:
    void OnWake() override;

private:
    void Fill(MoveableData& data) override;
    void Apply(const MoveableData& data) override;
};

}  // namespace PW
