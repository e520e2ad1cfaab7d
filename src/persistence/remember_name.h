/*
 * Declares a record holding one string and the component that fills it from an object's name and
 * applies it again on load.
 */
#pragma once

#include <string>

#include "persistence/remember.h"

namespace PW {

struct NameData : RememberData {
    static void Describe(host::Type<NameData>& type);

    std::string newName;
};

/// Remembers the object's name.
class RememberName : public RememberAs<NameData> {
public:
    static void Describe(host::Type<RememberName>& type);

private:
    void Fill(NameData& data) override;
    void Apply(const NameData& data) override;
};

}  // namespace PW
