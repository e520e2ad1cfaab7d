#pragma once

#include "persistence/npc_data.h"
#include "persistence/remember.h"

namespace PW {

/// Remembers a character's placement, looks and errands, and whether its hotspot is on.
class RememberNPC : public RememberAs<NPCData> {
public:
    static void Describe(host::Type<RememberNPC>& type);

    PW_OnOff startState = PW_OnOff::On;

protected:
    void OnWake() override;

private:
    void Fill(NPCData& data) override;
    void Apply(const NPCData& data) override;
};

}  // namespace PW
