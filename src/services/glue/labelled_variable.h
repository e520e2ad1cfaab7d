#pragma once

#include <memory>
#include <string>

#include "actionlists/g_var.h"

/// A global variable that a component knows by its label. The globals are rebuilt when the game
/// restarts, so a cached one that is no longer live is looked up again. A missing one reads false
/// and ignores writes.
class LabelledVariable {
public:
    LabelledVariable() = default;
    explicit LabelledVariable(std::string label) : label_(std::move(label)) {}

    const std::string& Label() const { return label_; }
    void SetLabel(std::string label);

    /// The live variable, or null.
    std::shared_ptr<PW::GVar> Get();
    bool BooleanValue() { return Get() && variable_->BooleanValue(); }
    void SetBooleanValue(bool value);

private:
    std::string label_;
    std::shared_ptr<PW::GVar> variable_;
};
