/*
 * Declares the component that keeps one flag, whether its object's collider is enabled, and the
 * record that carries it.
 */
#pragma once

#include "persistence/remember.h"

namespace PW {

struct ColliderData : RememberData {
    static void Describe(host::Type<ColliderData>& type);

    bool isOn = false;
};

/// Remembers whether the object's collider is enabled.
class RememberCollider : public RememberAs<ColliderData> {
public:
    static void Describe(host::Type<RememberCollider>& type);

    // Used on waking, and only while no record has been applied.
    PW_OnOff startState = PW_OnOff::On;

protected:
    void OnWake() override;

private:
    void Fill(ColliderData& data) override;
    void Apply(const ColliderData& data) override;
};

}  // namespace PW
