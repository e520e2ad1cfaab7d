/*
 * Gives an object its own variables and finds them by id or label, reading a variable's link
 * before handing it out. On waking, a component joins a per-run registry and backs up its values;
 * on starting, it adds translations where they are in use and then starts the links, unless saved
 * data was loaded. The registry lets one static call back up the registered components together.
 */
#include "actionlists/variables.h"

#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "host/objects/fields.h"
#include "host/objects/registry.h"
#include "host/objects/world.h"
#include "persistence/remember_variables.h"

namespace PW {
namespace {

struct WokenVariables : host::Registry<Variables> {};

std::shared_ptr<GVar> OfType(std::shared_ptr<GVar> variable, VariableType type) {
    // A null variable gives null as well, so one check covers both not found and wrong type.
    return variable && variable->type == type ? std::move(variable) : nullptr;
}

}  // namespace

void Variables::Describe(host::Type<Variables>& type) {
    type.About("Variables that belong to its object, which lists and tokens can read and set.");
    PW_FIELDS(type, vars)
        .About("vars", "the variables, each with its id, label, type and starting value")
        .AfterLoad([](Variables& self) { RequireRecords(self.vars, "vars"); });
}

void Variables::OnWake() {
    host::PerRun<WokenVariables>().Add(this);
    BackupAllValues();
}

void Variables::OnStart() {
    if (KickStarter::runtimeLanguages()) {
        for (const auto& variable : vars) variable->CreateRuntimeTranslations();
        // Backs up a second time, since the backup in OnWake was made before these translations
        // existed.
        BackupAllValues();
    }

    const auto remember = GetComponent<RememberVariables>();
    if (remember && remember->LoadedData()) return;
    // Walks a copy, so a link that changes vars while it starts cannot break the loop.
    for (const auto& variable : VariableList(vars)) variable->StartLink(VariableLocation::Component, this);
}

std::shared_ptr<GVar> Variables::Downloaded(std::shared_ptr<GVar> variable) {
    if (variable) variable->Download(VariableLocation::Component, this);
    return variable;
}

std::shared_ptr<GVar> Variables::GetVariable(int id) { return Downloaded(FindRecord(vars, &GVar::id, id)); }

std::shared_ptr<GVar> Variables::GetVariable(std::string_view label) {
    return Downloaded(FindRecord(vars, &GVar::label, label));
}

std::shared_ptr<GVar> Variables::GetVariable(int id, VariableType type) { return OfType(GetVariable(id), type); }

std::shared_ptr<GVar> Variables::GetVariable(std::string_view label, VariableType type) {
    return OfType(GetVariable(label), type);
}

void Variables::BackupAllValues() {
    for (const auto& variable : vars) variable->BackupValue();
}

void Variables::BackupAllComponents() {
    for (Variables* component : host::PerRun<WokenVariables>()) component->BackupAllValues();
}

}  // namespace PW
