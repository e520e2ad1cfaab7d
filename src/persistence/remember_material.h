#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct MaterialData : RememberData {
    static void Describe(host::Type<MaterialData>& type);

    std::string _materialIDs;
};

/// Remembers a renderer's materials, which belong in "SaveableData/Materials".
class RememberMaterial : public RememberAs<MaterialData> {
public:
    static void Describe(host::Type<RememberMaterial>& type);

private:
    void Fill(MaterialData& data) override;
    void Apply(const MaterialData& data) override;
};

}  // namespace PW
