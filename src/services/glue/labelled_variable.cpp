/*
 * Caches one global variable by label; the Boolean reader and writer both go through Get first, so
 * they act on the variable it last confirmed.
 */
#include "services/glue/labelled_variable.h"

#include "actionlists/global_variables.h"

void LabelledVariable::SetLabel(std::string label) {
    label_ = std::move(label);
    // Get keeps a cached variable while it is live, so the old label's variable must be dropped
    // here.
    variable_ = nullptr;
}

std::shared_ptr<PW::GVar> LabelledVariable::Get() {
    if (!variable_ || !variable_->IsGlobalVariable()) variable_ = PW::GlobalVariables::GetVariable(label_, false);
    return variable_;
}

void LabelledVariable::SetBooleanValue(bool value) {
    if (Get()) variable_->SetBooleanValue(value);
}
