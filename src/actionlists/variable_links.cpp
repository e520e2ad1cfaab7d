/*
 * Connects variables to state kept elsewhere, through the download and upload events. VariableLink
 * subscribes while enabled and hands each event to its subclass, which must first check that the
 * variable is its own, because the events aren't limited to one variable. A download copies the
 * outside value into the variable, an upload copies the variable's value out. One subclass does
 * this with an animator's parameters, the other with a plain integer field.
 */
#include "actionlists/variable_links.h"

#include "core/event_manager.h"
#include "core/identifiers.h"
#include "core/pw_debug.h"
#include "host/objects/fields.h"
#include "host/text/log.h"

namespace PW {

void VariableLink::OnEnable() {
    EventManager::OnDownloadVariable().Subscribe(this, &VariableLink::OnDownload);
    EventManager::OnUploadVariable().Subscribe(this, &VariableLink::OnUpload);
}

void VariableLink::OnDisable() {
    // Matches by subscriber, so it also suits a LinkVariableToAnimator whose OnEnable returned
    // before subscribing.
    EventManager::OnDownloadVariable().UnsubscribeAll(this);
    EventManager::OnUploadVariable().UnsubscribeAll(this);
}

void LinkVariableToAnimator::Describe(host::Type<LinkVariableToAnimator>& type) {
    type.About("Keeps a component variable and the animator parameter of the same name in step.");
    PW_FIELDS(type, sharedVariableName, variables, animator);
    type.About("sharedVariableName", "the label of the variable, and the name of the animator's parameter")
        .About("variables", "the Variables component that holds it; none takes the one on this object")
        .About("animator", "the animator; none takes the one on this object");
}

void LinkVariableToAnimator::OnEnable() {
    // References set by the author are kept. These defaults must be filled in before the lookup
    // below, which needs the Variables component.
    if (!variables) variables = GetComponent<Variables>();
    if (!animator) animator = GetComponent<host::Animator>();

    const auto variable = variables ? FindRecord(variables->vars, &GVar::label, sharedVariableName) : nullptr;
    // The variable is looked for only at this point: if no label matches, nothing is subscribed
    // until the component is enabled again.
    if (!variable) return;
    VariableLink::OnEnable();
    // A different link setting only brings a warning; the subscription above stays in place.
    if (variable->link != VarLink::CustomScript) {
        PWDebug::LogWarning(fmt::format("The component variable {} must have its 'Link to' field set to 'Custom "
                                        "Script' in order to link it to an Animator",
                                        sharedVariableName),
                            this);
    }
}

bool LinkVariableToAnimator::IsShared(const GVar& variable, const Variables* owner) const {
    // A global has no owner and is refused even if its label matches, as is a variable of the same
    // name on another Variables component. The test for the animator lets both handlers use it
    // without checking again.
    return animator && owner && owner == variables.Get() && variable.label == sharedVariableName;
}

void LinkVariableToAnimator::OnDownload(GVar* variable, Variables* owner) {
    if (!IsShared(*variable, owner)) return;
    // The variable's type picks the animator getter; a type other than these three is left
    // unchanged.
    if (variable->type == VariableType::Boolean) variable->SetBooleanValue(animator->GetBool(sharedVariableName));
    if (variable->type == VariableType::Integer) variable->SetIntegerValue(animator->GetInteger(sharedVariableName));
    if (variable->type == VariableType::Float) variable->SetFloatValue(animator->GetFloat(sharedVariableName));
}

void LinkVariableToAnimator::OnUpload(GVar* variable, Variables* owner) {
    if (!IsShared(*variable, owner)) return;
    // The reverse of OnDownload, with the same three types.
    if (variable->type == VariableType::Boolean) animator->SetBool(sharedVariableName, variable->BooleanValue());
    if (variable->type == VariableType::Integer) animator->SetInteger(sharedVariableName, variable->IntegerValue());
    if (variable->type == VariableType::Float) animator->SetFloat(sharedVariableName, variable->FloatValue());
}

void VariableLinkingExample::Describe(host::Type<VariableLinkingExample>& type) {
    type.About("An example: links a global integer to a field of its own.");
    PW_FIELDS(type, myCustomInteger, variableIDToSyncWith);
    type.About("myCustomInteger", "the value that the variable reads, and that it writes back")
        .About("variableIDToSyncWith", "the global Integer variable, by its id");
}

void VariableLinkingExample::OnDownload(GVar* variable, Variables* owner) {
    // IDs of component variables can equal those of globals, so the ID alone isn't enough: an
    // owner means that the variable isn't a global.
    if (owner || variable->id != variableIDToSyncWith) return;
    variable->SetIntegerValue(myCustomInteger);
    host::Log::Info(fmt::format("DOWNLOADED : {}", myCustomInteger), this);
}

void VariableLinkingExample::OnUpload(GVar* variable, Variables* owner) {
    if (owner || variable->id != variableIDToSyncWith) return;
    // The field now holds the variable's value, so the next download returns it: starting from 2,
    // an upload of 7 makes the following download give 7.
    myCustomInteger = variable->IntegerValue();
    host::Log::Info(fmt::format("UPLOADED : {}", myCustomInteger), this);
}

}  // namespace PW
