#pragma once

#include <string>
#include <vector>

#include "actionlists/action.h"

namespace PW {

/// An action's class and fields as text. The references in it hold for the current run only.
class JsonAction {
public:
    JsonAction(std::string_view actionClass, std::string data, int endingsCount);

    static std::shared_ptr<Action> CreateCopy(const Action& action);
    /// Null, with a warning, when the class is unknown or the data does not fit it.
    std::shared_ptr<Action> CreateAction() const;

    std::string className;
    std::string jsonData;
    // One entry for each output, for tools that paste an action into another list.
    std::vector<bool> endingReferencesBuffer;
    std::vector<int> endingOverrideIndex;
};

}  // namespace PW
