#pragma once

#include <string>
#include <vector>

#include "persistence/remember.h"

namespace PW {

struct AnimatorData : RememberData {
    static void Describe(host::Type<AnimatorData>& type);

    std::string controllerID;
    std::string parameterData;
    std::string layerWeightData;
    std::string stateData;
};

/// A starting value: `floatValue` for a float parameter, `intValue` for an integer or a Boolean (1).
struct DefaultAnimParameter {
    static void Describe(host::Type<DefaultAnimParameter>& type);

    DefaultAnimParameter() = default;
    explicit DefaultAnimParameter(int value) : intValue(value) {}
    explicit DefaultAnimParameter(float value) : floatValue(value) {}

    int intValue = 0;
    float floatValue = 0;
};

/// Remembers an animator's parameters, layer weights and states.
class RememberAnimator : public RememberAs<AnimatorData> {
public:
    static void Describe(host::Type<RememberAnimator>& type);

    bool saveController = false;  ///< The controllers belong in "SaveableData/Animators".
    bool setDefaultParameterValues = false;
    std::vector<DefaultAnimParameter> defaultAnimParameters;  ///< By position.

protected:
    void OnWake() override;

private:
    void Fill(AnimatorData& data) override;
    void Apply(const AnimatorData& data) override;
};

}  // namespace PW
