#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct ContainerData : RememberData {
    static void Describe(host::Type<ContainerData>& type);

    // Only older saves fill these three.
    std::string _linkedIDs;
    std::string _counts;
    std::string _IDs;

    std::string collectionData;
};

/// Remembers a container's items.
class RememberContainer : public RememberAs<ContainerData> {
public:
    static void Describe(host::Type<RememberContainer>& type);

private:
    void Fill(ContainerData& data) override;
    void Apply(const ContainerData& data) override;
};

}  // namespace PW
