#pragma once

#include "host/objects/entity.h"

namespace PW {

/// The scene manager asset. A game must have one, though only editing tools keep anything in it.
class SceneManager : public host::Asset {
public:
    static void Describe(host::Type<SceneManager>& type);
};

}  // namespace PW
