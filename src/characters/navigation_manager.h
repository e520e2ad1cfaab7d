#pragma once

#include <memory>

#include "host/objects/object.h"

namespace PW {

class NavigationEngine;
class NavigationMesh;

/// Keeps the navigation engine that the scene's settings ask for.
class NavigationManager : public host::Component {
public:
    static void Describe(host::Type<NavigationManager>& type);
    /// The scene's engine; null without one, when characters walk straight to their targets.
    static std::shared_ptr<NavigationEngine> ActiveEngine();

    std::shared_ptr<NavigationEngine> navigationEngine;

    void OnAwake(NavigationMesh* defaultNavMesh);
    void ResetEngine();
    bool Is2D() const;
};

}  // namespace PW
