#pragma once

#include "actionlists/variables.h"
#include "host/animation/animator.h"

namespace PW {

/// A component that is the outside end of variables whose link is `CustomScript`.
class VariableLink : public host::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// `owner` is null for a global variable.
    virtual void OnDownload(GVar* variable, Variables* owner) = 0;
    virtual void OnUpload(GVar* variable, Variables* owner) = 0;
};

/// Keeps a component variable and the animator parameter of the same name in step.
class LinkVariableToAnimator : public VariableLink {
public:
    static void Describe(host::Type<LinkVariableToAnimator>& type);

    std::string sharedVariableName;
    // Both default to those on its own object.
    host::Ref<Variables> variables;
    host::Ref<host::Animator> animator;

protected:
    void OnEnable() override;
    void OnDownload(GVar* variable, Variables* owner) override;
    void OnUpload(GVar* variable, Variables* owner) override;

private:
    bool IsShared(const GVar& variable, const Variables* owner) const;
};

/// An example: links a global integer to a field of its own.
class VariableLinkingExample : public VariableLink {
public:
    static void Describe(host::Type<VariableLinkingExample>& type);

    int myCustomInteger = 2;
    int variableIDToSyncWith = 0;

protected:
    void OnDownload(GVar* variable, Variables* owner) override;
    void OnUpload(GVar* variable, Variables* owner) override;
};

}  // namespace PW
