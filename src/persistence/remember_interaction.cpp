/*
 * Copies the state of hotspots, conversations, containers, colliders, triggers, parameters,
 * variables and names into save records and back. RememberAs calls Fill when saving, and calls
 * Apply once a record is decoded and not marked savePrevented; both work on the object that the
 * component sits on. The OnWake methods give a start state only while loadedData is false, so they
 * do not undo a record that came first. Lists are kept as text and matched by position, which
 * means that a save with more or fewer entries than the scene restores just the part they share.
 */
#include "actionlists/action_list.h"
#include "actionlists/variables.h"
#include "core/kick_starter.h"
#include "core/settings_manager.h"
#include "host/objects/fields.h"
#include "host/physics2d/collider2d.h"
#include "host/physics3d/collider3d.h"
#include "interaction/button.h"
#include "interaction/conversation.h"
#include "interaction/hotspot.h"
#include "interaction/pw_trigger.h"
#include "inventory/container.h"
#include "inventory/inv_collection.h"
#include "inventory/inv_instance.h"
#include "persistence/remember_action_list_parameters.h"
#include "persistence/remember_collider.h"
#include "persistence/remember_common.h"
#include "persistence/remember_container.h"
#include "persistence/remember_conversation.h"
#include "persistence/remember_hotspot.h"
#include "persistence/remember_name.h"
#include "persistence/remember_trigger.h"
#include "persistence/remember_variables.h"
#include "persistence/save_system.h"

namespace PW {

namespace {

using Buttons = std::vector<std::shared_ptr<Button>>;

/// The 3D one, if there are both.
host::Ref<host::Component> ColliderOf(const host::Component& owner) {
    if (const auto collider = owner.GetComponent<host::Collider3D>()) return collider;
    return owner.GetComponent<host::Collider2D>();
}

// An object without a collider counts as off, so its record says off.
bool ColliderIsOn(const host::Component& owner) {
    const auto collider = ColliderOf(owner);
    return collider && collider->IsEnabled();
}

void SetColliderOn(const host::Component& owner, bool isOn) {
    if (const auto collider = ColliderOf(owner)) collider->SetEnabled(isOn);
}

/// The look, use and inventory buttons; none for a kind that the hotspot does not provide.
std::array<Buttons, 3> ButtonSections(const Hotspot& hotspot) {
    // The look button counts only under the context-sensitive method. When it does not count, its
    // section is empty but still present, which keeps the use and inventory sections at positions
    // 1 and 2.
    const bool looks = hotspot.provideLookInteraction &&
                       KickStarter::settingsManager()->interactionMethod == PW_InteractionMethod::ContextSensitive;
    // These are copies of the lists, but their entries are shared pointers: changing a button
    // through a section changes the hotspot's own button.
    return {looks ? Buttons{hotspot.lookButton} : Buttons(),
            hotspot.provideUseInteraction ? hotspot.useButtons : Buttons(),
            hotspot.provideInvInteraction ? hotspot.invButtons : Buttons()};
}

// Gives one flag for each button, with 1 for disabled; a null button counts as 0 to hold its
// place. Two buttons of which the second is disabled give "0,1", and an empty section gives "0".
std::string DisabledFlags(const Buttons& buttons) {
    std::vector<std::string> flags;
    for (const auto& button : buttons) flags.emplace_back(button && button->isDisabled ? "1" : "0");
    return flags.empty() ? "0" : host::Join(flags, ",");
}

// Collects one member from each option, chosen by a pointer to member. A null option adds a
// default value, so that the options after it keep their positions.
template <class T>
std::string FieldOfEach(const Conversation& conversation, T ButtonDialog::*field) {
    std::vector<T> values;
    for (const auto& option : conversation.options) values.push_back(option ? (*option).*field : T());
    return ConstantID::ArrayToString(values);
}

// The reverse of FieldOfEach. When the optional is empty no option is touched, and options beyond
// the end of the list keep the value they have.
template <class T>
void SetFieldOfEach(Conversation& conversation, T ButtonDialog::*field, const std::optional<std::vector<T>>& values) {
    ApplyByPosition(conversation.options, values, [&](const auto& option, const T& value) {
        if (option) (*option).*field = value;
    });
}

}  // namespace

// RememberHotspot

void RememberHotspot::Describe(host::Type<RememberHotspot>& type) {
    type.About("Keeps in saves whether its Hotspot is on, and its buttons; needs a ConstantID.");
    PW_FIELDS(type.Base<Remember>(), startState);
    type.About("startState", "whether the hotspot is on when the scene first starts");
}

void RememberHotspot::OnWake() {
    // Stricter than the collider and the trigger below: a disabled component, or a missing
    // settings manager, leaves the hotspot as the scene has it.
    if (!loadedData && IsEnabled() && KickStarter::settingsManager())
        Turn(GetComponent<Hotspot>(), startState == PW_OnOff::On);
}

void RememberHotspot::Fill(HotspotData& data) {
    const auto hotspot = GetComponent<Hotspot>();
    if (!hotspot) return;
    const auto [look, use, inventory] = ButtonSections(*hotspot);
    data.isOn = RecordsAsOn(*hotspot);
    // The sections are joined in a fixed order that Apply relies on. With no look button, two use
    // buttons of which the second is disabled, and no inventory buttons, the text is "0|0,1|0".
    data.buttonStates = host::Join({DisabledFlags(look), DisabledFlags(use), DisabledFlags(inventory)}, "|");
    data.hotspotName = hotspot->GetName(0);
    data.displayLineID = hotspot->displayLineID;
}

void RememberHotspot::Apply(const HotspotData& data) {
    // Done before the hotspot is looked for, so an object without one still changes its layer.
    SetInteractiveLayer(GetObject(), data.isOn);
    const auto hotspot = GetComponent<Hotspot>();
    if (!hotspot) return;
    Turn(hotspot, data.isOn);
    auto sections = ButtonSections(*hotspot);
    // Splits first by section and then by button. For "0|0,1|0" the second use button is disabled
    // and the first enabled; an empty flag leaves its button alone, and a flag without a button is
    // ignored.
    ApplyByPosition(sections, host::Split(data.buttonStates, '|'), [](Buttons& buttons, const std::string& flags) {
        ApplyByPosition(buttons, host::Split(flags, ','), [](const auto& button, const std::string& flag) {
            if (button && !flag.empty()) button->isDisabled = flag == "1";
        });
    });
    // An empty recorded name keeps the present name, and the line ID is then not applied either.
    if (!data.hotspotName.empty()) hotspot->SetName(data.hotspotName, data.displayLineID);
    hotspot->ResetMainIcon();
}

// RememberConversation

void RememberConversation::Fill(ConversationData& data) {
    const auto conversation = GetComponent<Conversation>();
    if (!conversation) return;
    data._optionStates = FieldOfEach(*conversation, &ButtonDialog::isOn);
    data._optionLocks = FieldOfEach(*conversation, &ButtonDialog::isLocked);
    data._optionChosens = FieldOfEach(*conversation, &ButtonDialog::hasBeenChosen);
    data._optionLabels = FieldOfEach(*conversation, &ButtonDialog::label);
    data._optionLineIDs = FieldOfEach(*conversation, &ButtonDialog::lineID);
    data.lastOption = conversation->lastOption;
}

void RememberConversation::Apply(const ConversationData& data) {
    const auto conversation = GetComponent<Conversation>();
    if (!conversation) return;
    // The five lists are read separately, so one that yields nothing leaves its own property alone
    // and does not hold back the others.
    SetFieldOfEach(*conversation, &ButtonDialog::isOn, StringToBoolArray(data._optionStates));
    SetFieldOfEach(*conversation, &ButtonDialog::isLocked, StringToBoolArray(data._optionLocks));
    SetFieldOfEach(*conversation, &ButtonDialog::hasBeenChosen, StringToBoolArray(data._optionChosens));
    SetFieldOfEach(*conversation, &ButtonDialog::label, StringToStringArray(data._optionLabels));
    SetFieldOfEach(*conversation, &ButtonDialog::lineID, StringToIntArray(data._optionLineIDs));
    conversation->lastOption = data.lastOption;
}

// RememberContainer

void RememberContainer::Fill(ContainerData& data) {
    if (const auto container = GetComponent<Container>())
        data.collectionData = container->GetInvCollection()->GetSaveData();
}

void RememberContainer::Apply(const ContainerData& data) {
    const auto container = GetComponent<Container>();
    if (!container) return;
    // A record with linked IDs takes the path for older saves below; any other is read from
    // collectionData.
    const auto itemIDs = StringToIntArray(data._linkedIDs);
    if (!itemIDs) return container->SetInvCollection(InvCollection::LoadData(data.collectionData));

    InvCollection::Slots instances;
    // Pairs each ID with the count at the same position: IDs 3 and 5 with counts 1 and 2 become
    // two instances, (3, 1) and (5, 2). An ID that has no count is dropped.
    ApplyByPosition(*itemIDs, StringToIntArray(data._counts),
                    [&](int itemID, int count) { instances.push_back(std::make_shared<InvInstance>(itemID, count)); });
    container->SetInvCollection(std::make_shared<InvCollection>(instances));
}

// RememberCollider

void RememberCollider::Describe(host::Type<RememberCollider>& type) {
    type.About("Keeps in saves whether its object's collider is on; needs a ConstantID.");
    PW_FIELDS(type.Base<Remember>(), startState);
    type.About("startState", "whether the collider is on when the scene first starts");
}

void RememberCollider::OnWake() {
    // Unlike the hotspot's, this start state is set even if the component is disabled.
    if (!loadedData) SetColliderOn(*this, startState == PW_OnOff::On);
}

void RememberCollider::Fill(ColliderData& data) { data.isOn = ColliderIsOn(*this); }

void RememberCollider::Apply(const ColliderData& data) { SetColliderOn(*this, data.isOn); }

// RememberTrigger

void RememberTrigger::Describe(host::Type<RememberTrigger>& type) {
    type.About("Keeps in saves whether a trigger is on; needs a ConstantID.");
    PW_FIELDS(type.Base<Remember>(), startState);
    type.About("startState", "whether the trigger is on when the scene first starts");
}

void RememberTrigger::OnWake() {
    if (!loadedData) Turn(GetComponent<PW_Trigger>(), startState == PW_OnOff::On);
}

// A trigger is recorded as on when its collider is enabled, so saving and loading go to the
// collider, while the start state goes through the trigger's own TurnOn and TurnOff.
void RememberTrigger::Fill(TriggerData& data) { data.isOn = ColliderIsOn(*this); }

void RememberTrigger::Apply(const TriggerData& data) { SetColliderOn(*this, data.isOn); }

// RememberActionListParameters

void RememberActionListParameters::Fill(ActionListParamData& data) {
    if (const auto list = GetComponent<ActionList>()) data.paramData = list->GetParameterData();
}

void RememberActionListParameters::Apply(const ActionListParamData& data) {
    if (const auto list = GetComponent<ActionList>()) list->SetParameterData(data.paramData);
}

// RememberVariables

void RememberVariables::Fill(VariablesData& data) {
    const auto variables = GetComponent<Variables>();
    if (!variables) return;
    // Has to come before CreateVariablesData, which reads the same list; the other way round, the
    // record would hold the values from before the download.
    for (const auto& variable : variables->vars) {
        if (variable) variable->Download(VariableLocation::Component, variables);
    }
    data.variablesData = SaveSystem::CreateVariablesData(variables->vars, false, VariableLocation::Component);
}

void RememberVariables::Apply(const VariablesData& data) {
    const auto variables = GetComponent<Variables>();
    if (!variables) return;
    for (const auto& variable : SaveSystem::UnloadVariablesData(data.variablesData, true, variables->vars)) {
        if (!variable) continue;
        // Upload comes first, so the backup is taken after the restored value has been passed on.
        variable->Upload(VariableLocation::Component, variables);
        variable->BackupValue();
    }
}

// RememberName

void RememberName::Fill(NameData& data) { data.newName = Name(); }

void RememberName::Apply(const NameData& data) { GetObject().SetName(data.newName); }

}  // namespace PW
