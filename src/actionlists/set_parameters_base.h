#pragma once

#include "actionlists/action.h"

namespace PW {

/// A component that pushes authored values into a list's parameters.
class SetParametersBase : public host::Component {
public:
    /// One set of values. Content may give the list of parameters alone.
    struct GUIData {
        static void Describe(host::Type<GUIData>& type);

        ActionParameters fromParameters;  ///< One for each parameter of the receiving list, in its order.
        std::vector<int> parameterIDs;    ///< For each, the sender's parameter to forward; -1 for none.
    };

    static void Describe(host::Type<SetParametersBase>& type);

    GUIData initialGUIData;
    std::vector<GUIData> successiveGUIData;  ///< For running an asset several times in a row.

    /// Assigns by position, as far as the shorter list goes.
    static void BulkAssignParameterValues(const ActionParameters& receivers, const ActionParameters& values,
                                          bool sendingToAsset, bool senderIsAsset);
    /// The values, matched by identifier and put in the receivers' order. A receiver without one keeps its own.
    static GUIData SyncLists(const ActionParameters& receivers, const GUIData& values);

protected:
    const ActionParameters& GetFromParameters(int index) const;
    void AssignParameterValues(ActionList* list, int runIndex = 0) const;
    void AssignParameterValues(const std::shared_ptr<ActionListAsset>& asset, int runIndex = 0) const;
};

}  // namespace PW
