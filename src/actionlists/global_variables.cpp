/*
 * Looks up the running game's variables by id or label, and reads, sets or synchronises them.
 * Every operation starts from the list behind KickStarter::runtimeVariables(), fetched afresh on
 * each call, so no state is kept here. The typed getters pass through Read and the setters through
 * Write, and both find their variable with GetVariable. The two paths synchronise in opposite
 * order: a read downloads before it takes the value, a write uploads after it has stored it.
 */
#include "actionlists/global_variables.h"

#include "actionlists/runtime_variables.h"
#include "core/identifiers.h"
#include "core/kick_starter.h"

namespace PW {
namespace {

// Key is a pointer to the member to compare, so one body serves ids and labels alike. Without
// runtime variables the result is null and nothing is downloaded.
template <class Key, class Value>
std::shared_ptr<GVar> Find(Key key, const Value& value, bool synchronise) {
    const auto runtime = KickStarter::runtimeVariables();
    auto variable = runtime ? FindRecord(runtime->globalVars, key, value) : nullptr;
    if (variable && synchronise) variable->Download();
    return variable;
}

// The shared pointer is gone on return, so the reference lives only as long as the runtime list
// owns the variable. The getters take their value from it at once.
const GVar& Read(int id, bool synchronise) {
    return FoundOrEmpty(GlobalVariables::GetVariable(id, synchronise).get(), id);
}

template <class Setter, class Value>
void Write(int id, Setter setter, const Value& value, bool synchronise) {
    // Fetched without synchronise, so no download runs just before the value is replaced.
    const auto variable = GlobalVariables::GetVariable(id);
    if (!variable) return;
    std::invoke(setter, *variable, value);
    if (synchronise) variable->Upload();
}

}  // namespace

std::shared_ptr<GVar> GlobalVariables::GetVariable(int id, bool synchronise) {
    return Find(&GVar::id, id, synchronise);
}

std::shared_ptr<GVar> GlobalVariables::GetVariable(std::string_view label, bool synchronise) {
    return Find(&GVar::label, label, synchronise);
}

VariableList GlobalVariables::GetAllVars() {
    const auto runtime = KickStarter::runtimeVariables();
    return runtime ? runtime->globalVars : VariableList();
}

bool GlobalVariables::GetBooleanValue(int id, bool synchronise) { return Read(id, synchronise).BooleanValue(); }

int GlobalVariables::GetIntegerValue(int id, bool synchronise) { return Read(id, synchronise).IntegerValue(); }

float GlobalVariables::GetFloatValue(int id, bool synchronise) { return Read(id, synchronise).FloatValue(); }

host::Vec3 GlobalVariables::GetVector3Value(int id, bool synchronise) { return Read(id, synchronise).Vector3Value(); }

std::string GlobalVariables::GetStringValue(int id, bool synchronise, int language) {
    return Read(id, synchronise).GetValue(language);
}

std::string GlobalVariables::GetPopupValue(int id, bool synchronise, int language) {
    return GetStringValue(id, synchronise, language);
}

void GlobalVariables::SetBooleanValue(int id, bool value, bool synchronise) {
    Write(id, &GVar::SetBooleanValue, value, synchronise);
}

void GlobalVariables::SetIntegerValue(int id, int value, bool synchronise) {
    Write(id, &GVar::SetIntegerValue, value, synchronise);
}

void GlobalVariables::SetFloatValue(int id, float value, bool synchronise) {
    Write(id, &GVar::SetFloatValue, value, synchronise);
}

void GlobalVariables::SetStringValue(int id, const std::string& value, bool synchronise) {
    Write(id, &GVar::SetTextValue, value, synchronise);
}

void GlobalVariables::SetVector3Value(int id, host::Vec3 value, bool synchronise) {
    Write(id, &GVar::SetVector3Value, value, synchronise);
}

// The choice is stored as an integer: SetPopupValue(7, 2) does the same as SetIntegerValue(7, 2),
// while GetPopupValue gives text.
void GlobalVariables::SetPopupValue(int id, int index, bool synchronise) { SetIntegerValue(id, index, synchronise); }

void GlobalVariables::UploadAll() {
    for (const auto& variable : GetAllVars()) variable->Upload();
}

void GlobalVariables::DownloadAll() {
    for (const auto& variable : GetAllVars()) variable->Download();
}

void GlobalVariables::BackupAll() {
    for (const auto& variable : GetAllVars()) variable->BackupValue();
}

}  // namespace PW
