#pragma once

#include "persistence/remember.h"
#include "persistence/visibility_data.h"

namespace PW {

/// Remembers whether the object is shown, with its fade and tint.
class RememberVisibility : public RememberAs<VisibilityData> {
public:
    static void Describe(host::Type<RememberVisibility>& type);

    PW_OnOff startState = PW_OnOff::On;
    bool affectChildren = false;
    bool saveColour = false;

protected:
    void OnWake() override;

private:
    void Fill(VisibilityData& data) override;
    void Apply(const VisibilityData& data) override;
    bool IsShown() const;
    void Show(bool isOn) const;
};

}  // namespace PW
