#pragma once

#include "host/objects/object.h"

namespace PW {

enum class ChildrenToAffect { None, OnlyActive, All };

/// Hides renderers when the object wakes.
class Invisible : public host::Component {
public:
    static void Describe(host::Type<Invisible>& type);

    bool affectOwnGameObject = true;
    ChildrenToAffect childrenToAffect = ChildrenToAffect::None;

protected:
    void OnWake() override;
};

}  // namespace PW
