#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct ShapeableData : RememberData {
    static void Describe(host::Type<ShapeableData>& type);

    std::string _activeKeyIDs;
    std::string _values;
};

/// Remembers the active key of each shape group.
class RememberShapeable : public RememberAs<ShapeableData> {
public:
    static void Describe(host::Type<RememberShapeable>& type);

private:
    void Fill(ShapeableData& data) override;
    void Apply(const ShapeableData& data) override;
};

}  // namespace PW
