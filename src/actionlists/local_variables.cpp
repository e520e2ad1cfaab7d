/*
 * Finds, reads and sets the variables that belong to a scene, applies presets to them and backs up
 * their values. The static operations work on the component from KickStarter::localVariables(),
 * though GetVariable can be pointed at another scene's. Getters pass through Read and setters
 * through Write, which both end in Find. At start-up OnInitGameEngine prepares translations and
 * takes the first backup; BackupAllScenes later repeats the backup for the main scene and the
 * sub-scenes.
 */
#include "actionlists/local_variables.h"

#include "core/identifiers.h"
#include "core/kick_starter.h"
#include "host/objects/fields.h"
#include "persistence/scene_changer.h"
#include "persistence/sub_scene.h"

namespace PW {
namespace {

// A null owner means the active scene's component, looked up on each call. If there is none
// either, the result is null, as for a variable that is not in the list.
template <class Key, class Value>
std::shared_ptr<GVar> Find(const LocalVariables* owner, Key key, const Value& value) {
    if (!owner) owner = KickStarter::localVariables();
    return owner ? FindRecord(owner->localVars, key, value) : nullptr;
}

// The reference stays valid only while localVars owns the variable, so it is for immediate use and
// not for keeping.
const GVar& Read(int id) { return FoundOrEmpty(LocalVariables::GetVariable(id).get(), id); }

template <class Setter, class Value>
void Write(int id, Setter setter, const Value& value) {
    if (const auto variable = LocalVariables::GetVariable(id)) std::invoke(setter, *variable, value);
}

}  // namespace

void LocalVariables::Describe(host::Type<LocalVariables>& type) {
    type.About("The scene's own variables, on its engine object.");
    PW_FIELDS(type, localVars, varPresets)
        .About("localVars", "the variables, each with its id, label, type and starting value")
        .About("varPresets", "named sets of values that ActionVarPreset or AssignFromPreset gives them at once")
        .Operation("AssignFromPreset", [](LocalVariables& self, int presetID) { self.AssignFromPreset(presetID); })
        .AfterLoad([](LocalVariables& self) { RequireRecords(self.localVars, "localVars"); });
}

std::shared_ptr<GVar> LocalVariables::GetVariable(int id, const LocalVariables* localVariables) {
    return Find(localVariables, &GVar::id, id);
}

std::shared_ptr<GVar> LocalVariables::GetVariable(std::string_view label, const LocalVariables* localVariables) {
    return Find(localVariables, &GVar::label, label);
}

VariableList LocalVariables::GetAllVars() {
    const auto owner = KickStarter::localVariables();
    return owner ? owner->localVars : VariableList();
}

bool LocalVariables::GetBooleanValue(int id) { return Read(id).BooleanValue(); }

int LocalVariables::GetIntegerValue(int id) { return Read(id).IntegerValue(); }

float LocalVariables::GetFloatValue(int id) { return Read(id).FloatValue(); }

host::Vec3 LocalVariables::GetVector3Value(int id) { return Read(id).Vector3Value(); }

std::string LocalVariables::GetStringValue(int id, int language) { return Read(id).GetValue(language); }

std::string LocalVariables::GetPopupValue(int id, int language) { return GetStringValue(id, language); }

void LocalVariables::SetBooleanValue(int id, bool value) { Write(id, &GVar::SetBooleanValue, value); }

void LocalVariables::SetIntegerValue(int id, int value) { Write(id, &GVar::SetIntegerValue, value); }

void LocalVariables::SetFloatValue(int id, float value) { Write(id, &GVar::SetFloatValue, value); }

void LocalVariables::SetStringValue(int id, const std::string& value) { Write(id, &GVar::SetTextValue, value); }

void LocalVariables::SetVector3Value(int id, host::Vec3 value) { Write(id, &GVar::SetVector3Value, value); }

void LocalVariables::SetPopupValue(int id, int index) { SetIntegerValue(id, index); }

std::shared_ptr<VarPreset> LocalVariables::GetPreset(int id) const {
    return FindRecord(varPresets, &VarPreset::ID, id);
}

void LocalVariables::AssignFromPreset(const VarPreset& preset) {
    // Walks a copy of the list, so localVars may change while values are being assigned without
    // upsetting the loop.
    for (const auto& variable : VariableList(localVars)) {
        // A variable that the preset does not mention keeps its value: a preset with values for
        // ids 1 and 3 leaves variable 2 alone.
        if (const PresetValue* value = preset.GetPresetValue(variable->id)) variable->AssignPreset(*value);
    }
}

void LocalVariables::AssignFromPreset(int presetID) {
    // An unknown preset id changes nothing and gives no warning here.
    if (const auto preset = GetPreset(presetID)) AssignFromPreset(*preset);
}

void LocalVariables::BackupAllValues() {
    for (const auto& variable : localVars) variable->BackupValue();
}

void LocalVariables::BackupAllScenes() {
    // The main scene is backed up even when there is no scene changer, which ends only the
    // sub-scene part.
    if (const auto own = KickStarter::localVariables()) own->BackupAllValues();

    const auto sceneChanger = KickStarter::sceneChanger();
    if (!sceneChanger) return;
    for (const auto& subScene : sceneChanger->SubScenes()) {
        // Both an empty sub-scene entry and a sub-scene without local variables are passed over.
        if (const auto others = subScene ? subScene->GetLocalVariables() : nullptr) others->BackupAllValues();
    }
}

void LocalVariables::OnInitGameEngine() {
    for (const auto& variable : localVars) variable->CreateRuntimeTranslations();
    // Comes after the loop, so the backup records the variables with their runtime translations
    // already created.
    BackupAllValues();
}

}  // namespace PW
