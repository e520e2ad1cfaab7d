/*
 * Declares a record that keeps a navigation mesh's holes as one string of joined identifiers, and
 * the component that writes and reads it.
 */
#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct NavMesh2DData : RememberData {
    static void Describe(host::Type<NavMesh2DData>& type);

    std::string _linkedIDs;
};

/// Remembers the holes of a navigation mesh.
class RememberNavMesh2D : public RememberAs<NavMesh2DData> {
public:
    static void Describe(host::Type<RememberNavMesh2D>& type);

private:
    void Fill(NavMesh2DData& data) override;
    void Apply(const NavMesh2DData& data) override;
};

}  // namespace PW
