/*
 * Declares the record of a trigger's on or off state and the component that fills it on saving and
 * applies it on loading, both through `RememberAs`.
 */
#pragma once

#include "persistence/remember.h"

namespace PW {

struct TriggerData : RememberData {
    static void Describe(host::Type<TriggerData>& type);

    bool isOn = false;
};

/// Remembers whether a trigger is on.
class RememberTrigger : public RememberAs<TriggerData> {
public:
    static void Describe(host::Type<RememberTrigger>& type);

    PW_OnOff startState = PW_OnOff::On;

protected:
    void OnWake() override;

private:
    void Fill(TriggerData& data) override;
    void Apply(const TriggerData& data) override;
};

}  // namespace PW
