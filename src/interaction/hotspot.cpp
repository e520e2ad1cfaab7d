/*
 * Keeps a hotspot's on/off state, its buttons, its selection and its centre point. Being on is
 * stored as the object's layer: the hotspot layer takes taps, the distant layer marks it as out of
 * reach, and the deactivated layer turns it off. The isOn flag remembers the last manual change,
 * so a camera limit can switch the layer without losing that choice. Loading first fills in
 * missing buttons, waking then moves old data over and settles the starting state, and starting
 * applies the camera limit. Running a button, opening menus and lighting up are passed on to the
 * interaction, menu and highlight objects.
 */
#include "interaction/hotspot.h"

#include <fmt/format.h>

#include "cameras/camera.h"
#include "cameras/main_camera.h"
#include "characters/marker.h"
#include "core/event_manager.h"
#include "core/hub.h"
#include "core/identifiers.h"
#include "core/pw_debug.h"
#include "host/objects/fields.h"
#include "host/physics2d/collider2d.h"
#include "interaction/detect_hotspots.h"
#include "interaction/highlight.h"
#include "interaction/player_cursor.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "menus/player_menus.h"
#include "scene_objects/interactive_boundary.h"

namespace PW {

namespace {

int HotspotLayer() { return host::Layers::Find(Hub::Settings().hotspotLayer); }
int DistantLayer() { return host::Layers::Find(Hub::Settings().distantHotspotLayer); }
int DeactivatedLayer() { return host::Layers::Find(Hub::Settings().deactivatedLayer); }

// The key is a pointer to member, so one search serves use buttons by iconID and item buttons by
// invID. Disabled buttons are passed over even when their number matches.
bool HasEnabled(const std::vector<std::shared_ptr<Button>>& buttons, int Button::*key, int value) {
    return std::ranges::any_of(buttons,
                               [&](const auto& button) { return !button->isDisabled && (*button).*key == value; });
}

}  // namespace

void Hotspot::Describe(host::Type<Hotspot>& type) {
    type.About("Something in a room that a tap uses: its use, look and item buttons each run a list.");
    PW_FIELDS(type, interactionSource, limitToCamera, interactiveBoundary, hotspotName, lineID, highlight, walkToMarker,
              centrePoint, centrePointOverrides, provideUseInteraction, useButton, useButtons, oneClick,
              provideLookInteraction, lookButton, provideInvInteraction, invButtons, provideUnhandledUseInteraction,
              provideUnhandledInvInteraction, unhandledUseButton, unhandledInvButton, canBeLowerCase, drawGizmos,
              iconSortingLayer, iconSortingOrder, doubleClickingHotspot, playerTurnsHead, isOn, manualShowIconSpeed)
        .AfterLoad(&Hotspot::FillMissingButtons);
    // Operations whose methods have default arguments or overloads are wrapped in lambdas, because
    // a member pointer carries no defaults. TurnOn and TurnOff called this way therefore count as
    // manual changes and alter isOn.
    type.Operation("TurnOn", [](Hotspot& self) { self.TurnOn(); })
        .Operation("TurnOff", [](Hotspot& self) { self.TurnOff(); })
        .Operation("RunUseInteraction", [](Hotspot& self) { self.RunUseInteraction(); })
        .Operation("RunUseInteraction", &Hotspot::RunUseInteraction)
        .Operation("RunExamineInteraction", &Hotspot::RunExamineInteraction)
        .Operation("RunInventoryInteraction", [](Hotspot& self) { self.RunInventoryInteraction(); })
        .Operation("RunInventoryInteraction", [](Hotspot& self, int invID) { self.RunInventoryInteraction(invID); })
        .Operation("ShowInteractionMenus", &Hotspot::ShowInteractionMenus)
        .Operation("Select", &Hotspot::Select)
        .Operation("Deselect", &Hotspot::Deselect)
        .Operation("DeselectInstant", &Hotspot::DeselectInstant)
        .Operation("Flash", &Hotspot::Flash)
        .Operation("SetAsActive", &Hotspot::SetAsActive)
        .Operation("SetAsInactive", &Hotspot::SetAsInactive)
        .Operation("SetIconVisibility", [](Hotspot& self, bool visible) { self.SetIconVisibility(visible); });
    type.About("hotspotName", "the name shown for it, and what playtest and lists call it")
        .About("walkToMarker", "the Marker the player walks to before a button with WalkToMarker runs")
        .About("useButtons", "what a tap does: the first enabled one runs")
        .About("provideLookInteraction", "whether it can be looked at (a second finger, or a right click)")
        .About("lookButton", "what looking at it does")
        .About("invButtons", "what using an item on it does: one button for each item, by its invID")
        .About("isOn", "whether it takes taps at all");
    type.About("interactionSource", "whether its buttons run scene lists, list files, or an operation on an object")
        .About("limitToCamera", "a game camera: the hotspot takes taps only while that camera is active")
        .About("interactiveBoundary", "a region that the player must be in to use it")
        .About("lineID", "the line of its name among the speech manager's lines, for translation; -1 for none")
        .About("highlight", "the Highlight that lights it while it is selected")
        .About("centrePoint", "an object that stands for its centre, for the player's facing or its icon")
        .About("centrePointOverrides",
               "what centrePoint stands for: the facing and the icon, the facing only, or the icon only")
        .About("provideUseInteraction", "whether it has use buttons")
        .About("useButton", "the single use button of older files")
        .About("oneClick", "a tap uses it at once, without choosing an interaction, whatever else it offers")
        .About("provideInvInteraction", "whether items can be used on it")
        .About("provideUnhandledUseInteraction", "whether unhandledUseButton runs for a use icon it has no button for")
        .About("provideUnhandledInvInteraction", "whether unhandledInvButton runs for an item it has no button for")
        .About("unhandledUseButton", "what a use icon without its own button does")
        .About("unhandledInvButton", "what an item without its own button does")
        .About("canBeLowerCase", "its name is written in lower case after a prefix, as in Use key on door")
        .About("drawGizmos", "kept for editing tools; the game does not read it")
        .About("iconSortingLayer", "the sorting layer of its icon drawn in the scene; empty keeps the icon's own")
        .About("iconSortingOrder", "the order of its icon within that layer")
        .About("doubleClickingHotspot",
               "what a double tap on it does: the player runs, it is used at once, or nothing more")
        .About("playerTurnsHead", "the player turns their head towards it when it is selected")
        .About("manualShowIconSpeed", "how fast its icon fades in and out when lists show it; 0 for at once");
}

// Runs after loading and upholds the rule that no button is null, which HasContextLook and the
// cycling code rely on when they dereference without a check. A missing single button gets a
// default one, while null entries in the lists are dropped, which moves later buttons down an
// index.
void Hotspot::FillMissingButtons() {
    for (auto* button : {&useButton, &lookButton, &unhandledUseButton, &unhandledInvButton}) {
        if (!*button) *button = std::make_shared<Button>();
    }
    std::erase(useButtons, nullptr);
    std::erase(invButtons, nullptr);
}

// Moves a filled-in single use button to the end of useButtons and leaves a fresh one in its
// place, so that useButton still isn't null. The use interaction is switched on as well, or the
// moved button would be ignored.
void Hotspot::Upgrade() {
    if (!useButton->IsButtonModified()) return;
    useButtons.push_back(std::exchange(useButton, std::make_shared<Button>()));
    provideUseInteraction = true;
    PWDebug::Log(fmt::format("Hotspot '{}' has been temporarily upgraded - please view its Inspector when the game "
                             "ends and save the scene.",
                             Name()),
                 this);
}

// Upgrade comes first because it may add to useButtons, which the search for the first enabled
// interaction reads. The colliders are looked up once here and serve later as fallbacks for the
// centre point.
void Hotspot::OnWake() {
    Upgrade();
    _collider = GetComponent<host::Collider3D>();
    _collider2D = GetComponent<host::Collider2D>();
    lastInteractionIndex = FindFirstEnabledInteraction();
    // A saved game may have renamed it before it was first active.
    if (!isRenamed_) displayLineID = lineID;

    const auto settings = KickStarter::settingsManager();
    if (!settings) return;
    if (settings->hotspotIconGraphic) hotspotIcon.Copy(*settings->hotspotIconGraphic);
    // The plain texture and size from the settings are used only if the copied graphic brought no
    // texture.
    if (!hotspotIcon.texture) {
        hotspotIcon.texture = settings->hotspotIconTexture;
        hotspotIcon.size = settings->hotspotIconSize;
    }
    // Content may say that it starts off either way: by the flag or by the layer.
    if (!isOn) TurnOff(false);
    // Without a camera limit the layer has the last word, so an object placed on the deactivated
    // layer starts with isOn false. With a limit the flag is left alone, since the layer may then
    // only reflect which camera is active.
    if (!limitToCamera) isOn = IsOn();
}

void Hotspot::OnEnable() {
    Hub::Register(this);
    EventManager::OnSwitchCamera().Subscribe(this, &Hotspot::OnSwitchCamera);
}

// OnSwitchCamera hears only of later switches, so the limit has to be applied once against the
// camera that is already attached.
void Hotspot::OnStart() {
    Hub::Register(this);
    ApplyCameraLimit();
}

// Undoes OnEnable, and also destroys the world icon, which is an object of its own and would
// otherwise stay in the scene.
void Hotspot::OnDisable() {
    Hub::Unregister(this);
    EventManager::OnSwitchCamera().UnsubscribeAll(this);
    DestroyWorldIcon();
}

// Restores the layer according to the last proximity check, so a hotspot out of reach comes back
// on the distant layer. A call that isn't manual stops there.
void Hotspot::TurnOn(bool manualSet) {
    GetObject().SetLayer(tooFarAway ? DistantLayer() : HotspotLayer());
    if (!manualSet) return;
    const bool wasOn = std::exchange(isOn, true);
    // Must follow the change to isOn, which the limit reads. If another camera is active, this
    // puts the hotspot back on the deactivated layer while isOn stays true, ready for its own
    // camera.
    ApplyCameraLimit();
    if (!wasOn) EventManager::Call_OnTurnHotspot(this, true);
}

// With manualSet false only the layer changes and isOn is kept, so the hotspot can return when its
// camera does. The event is sent only when isOn really goes from true to false.
void Hotspot::TurnOff(bool manualSet) {
    GetObject().SetLayer(DeactivatedLayer());
    if (manualSet && std::exchange(isOn, false)) EventManager::Call_OnTurnHotspot(this, false);
}

bool Hotspot::IsOn() const { return GetObject().Layer() != DeactivatedLayer(); }

void Hotspot::ApplyCameraLimit() {
    if (!limitToCamera) return;
    if (const auto main = KickStarter::mainCamera()) LimitToActiveCamera(main->attachedCamera());
}

void Hotspot::OnSwitchCamera(_Camera* /*from*/, _Camera* to, float /*transitionTime*/) { LimitToActiveCamera(to); }

// Both branches pass false to leave isOn as it was. A hotspot that was turned off by hand stays
// off even when its camera becomes active, and a null camera changes nothing.
void Hotspot::LimitToActiveCamera(const _Camera* camera) {
    if (!limitToCamera || !camera) return;
    if (camera == limitToCamera && isOn) {
        TurnOn(false);
    } else {
        TurnOff(false);
    }
}

// Acts only on a hotspot that is on the hotspot layer, so one that is turned off isn't brought
// back by a distance check. PlaceOnHotspotLayer has the same guard the other way round.
void Hotspot::PlaceOnDistantLayer() {
    if (GetObject().Layer() == HotspotLayer()) GetObject().SetLayer(DistantLayer());
}

void Hotspot::PlaceOnHotspotLayer() {
    if (GetObject().Layer() == DistantLayer()) GetObject().SetLayer(HotspotLayer());
}

void Hotspot::UpdateProximity(const DetectHotspots* detector) {
    if (!detector) return;
    // Remembered even while the hotspot is off, because TurnOn picks its layer from it.
    tooFarAway = !detector->IsHotspotInTrigger(this);
    if (tooFarAway) {
        PlaceOnDistantLayer();
    } else {
        PlaceOnHotspotLayer();
    }
}

// Moves the hotspot out of reach when it has no enabled button for the selected item or, with no
// item selected, for the cursor's current icon. It leaves tooFarAway alone, so a later proximity
// check or TurnOn may choose another layer.
bool Hotspot::UpdateUnhandledVisibility() {
    const auto item = Hub::Inventory().SelectedItem();
    const bool isHandled =
        item ? HasEnabledInvInteraction(item->id) : HasEnabledUseInteraction(Hub::Cursor().GetSelectedCursorID());
    if (isHandled) {
        PlaceOnHotspotLayer();
    } else {
        PlaceOnDistantLayer();
    }
    return isHandled;
}

// Without a boundary or without a player there is nothing to restrict, so the answer is true.
bool Hotspot::PlayerIsWithinBoundary() const {
    return !interactiveBoundary || !KickStarter::player() || interactiveBoundary->PlayerIsPresent();
}

void Hotspot::SetButtonState(Button* button, bool isEnabled) {
    // isDisabled and isEnabled are opposites, so a change is due only when they are equal: a
    // disabled button (true) being enabled (true) goes on, an enabled one (false) being enabled
    // returns without an event. Buttons that don't belong to this hotspot are ignored.
    if (GetButtonInteractionType(button) == HotspotInteractionType::NotFound || button->isDisabled != isEnabled) return;
    button->isDisabled = !isEnabled;
    // The cached item matches may depend on which buttons are enabled, so they are dropped and
    // built again on the next request.
    matchingInvInteractionData.reset();
    EventManager::Call_OnHotspotSetInteractionState(this, button, isEnabled);
}

// Tells the kind of a button by which slot holds it, not by its contents. The old single useButton
// isn't among the slots, so it gives NotFound.
HotspotInteractionType Hotspot::GetButtonInteractionType(const Button* button) const {
    if (IndexOfRecord(useButtons, button) >= 0) return HotspotInteractionType::Use;
    if (IndexOfRecord(invButtons, button) >= 0) return HotspotInteractionType::Inventory;
    if (button == lookButton.get()) return HotspotInteractionType::Examine;
    if (button == unhandledUseButton.get()) return HotspotInteractionType::UnhandledUse;
    if (button == unhandledInvButton.get()) return HotspotInteractionType::UnhandledInventory;
    return HotspotInteractionType::NotFound;
}

// Matches by number alone, so a disabled button can be returned too. HasEnabledUseInteraction is
// the test for whether it may run.
std::shared_ptr<Button> Hotspot::GetUseButton(int iconID) const {
    return FindRecord(useButtons, &Button::iconID, iconID);
}

std::shared_ptr<Button> Hotspot::GetInvButton(int invID) const { return FindRecord(invButtons, &Button::invID, invID); }

// Doesn't look at provideUseInteraction; HasContextUse combines the two.
std::shared_ptr<Button> Hotspot::GetFirstUseButton() const {
    return FindRecord(useButtons, &Button::isDisabled, false);
}

int Hotspot::GetFirstUseIcon() const {
    const auto button = GetFirstUseButton();
    return button ? button->iconID : -1;
}

bool Hotspot::HasEnabledUseInteraction(int iconID) const {
    return provideUseInteraction && HasEnabled(useButtons, &Button::iconID, iconID);
}

bool Hotspot::HasEnabledInvInteraction(int itemID) const {
    return provideInvInteraction && HasEnabled(invButtons, &Button::invID, itemID);
}

bool Hotspot::HasContextUse() const { return provideUseInteraction && GetFirstUseButton(); }

bool Hotspot::HasContextLook() const { return provideLookInteraction && !lookButton->isDisabled; }

bool Hotspot::HasInventoryInteraction(const InvItem* invItem) const {
    return invItem && HasEnabledInvInteraction(invItem->id);
}

// True when a tap leaves nothing to choose. One enabled use button and no look gives true; two
// enabled ones, or one plus an enabled look, give false unless oneClick is set. Without an enabled
// use button it is false even with oneClick.
bool Hotspot::IsSingleInteraction() const {
    if (!HasContextUse()) return false;
    return oneClick || (std::ranges::count(useButtons, false, &Button::isDisabled) == 1 && !HasContextLook());
}

void Hotspot::RunUseInteraction(int iconID) {
    // Any negative number is brought to -1, the value that stands for no particular icon. A
    // hotspot without use buttons does nothing.
    if (!useButtons.empty()) Hub::Interactions().UseHotspot(this, std::max(iconID, -1));
}

void Hotspot::RunExamineInteraction() { Hub::Interactions().ExamineHotspot(this); }

// The temporary instance lives until the end of the full expression, so the raw pointer stays
// valid during the call but must not be kept after it. A negative number passes null, which the
// last overload replaces with the selected item.
void Hotspot::RunInventoryInteraction(int invID) {
    RunInventoryInteraction(invID < 0 ? nullptr : std::make_shared<InvInstance>(invID).get());
}

void Hotspot::RunInventoryInteraction(InvItem* invItem) {
    RunInventoryInteraction(invItem ? std::make_shared<InvInstance>(invItem).get() : nullptr);
}

void Hotspot::RunInventoryInteraction(InvInstance* invInstance) {
    Hub::Interactions().UseInventoryOnHotspot(this,
                                              invInstance ? invInstance : Hub::Inventory().SelectedInstance().get());
}

void Hotspot::ShowInteractionMenus() { Hub::Menus().EnableInteractionMenus(this); }

void Hotspot::ShowInteractionMenu(Menu* menu, bool includeInventoryItems) {
    if (!menu) return;
    // The menu is fitted to this hotspot before it is turned on, so that it doesn't open with
    // another hotspot's interactions.
    menu->MatchInteractions(*this, includeInventoryItems);
    menu->TurnOn();
}

// Listeners are told of the change first, and then the highlight rises if it follows selection.
// Deselect and DeselectInstant mirror this, differing only in whether the light fades or drops at
// once.
void Hotspot::Select() {
    EventManager::Call_OnChangeHotspot(this, true);
    if (highlight && highlight->highlightWhenSelected) highlight->HighlightOn();
}

void Hotspot::Deselect() {
    EventManager::Call_OnChangeHotspot(this, false);
    if (highlight && highlight->highlightWhenSelected) highlight->HighlightOff();
}

void Hotspot::DeselectInstant() {
    EventManager::Call_OnChangeHotspot(this, false);
    if (highlight && highlight->highlightWhenSelected) highlight->HighlightOffInstant();
}

// Works regardless of highlightWhenSelected, since a flash is asked for directly.
void Hotspot::Flash() {
    if (highlight) highlight->Flash();
}

void Hotspot::SetAsActive() { Hub::Interactions().SetActiveHotspot(this); }

// Clears the active hotspot only if it is this one, so that a late call doesn't drop a hotspot set
// since.
void Hotspot::SetAsInactive() {
    if (Hub::Interactions().GetManualHotspot() == this) Hub::Interactions().SetActiveHotspot(nullptr);
}

// Passes the setting under which centrePoint must not be used: a centre point meant for facing
// only is skipped for the icon. GetFacingPosition does the reverse.
host::Vec3 Hotspot::GetIconPosition(bool inLocalSpace) const {
    return CentreOrOverride(CentrePointOverrides::FacingPositionOnly, inLocalSpace);
}

host::Vec3 Hotspot::GetFacingPosition(bool inLocalSpace) const {
    return CentreOrOverride(CentrePointOverrides::IconPositionOnly, inLocalSpace);
}

// Tries centrePoint first, then the centre of the 3D collider, then that of the 2D collider, and
// falls back to the object's own position.
host::Vec3 Hotspot::CentreOrOverride(CentrePointOverrides notFor, bool inLocalSpace) const {
    host::Vec3 point = GetObject().Position();
    if (centrePoint && centrePointOverrides != notFor) {
        point = centrePoint->Position();
    } else if (_collider) {
        point = _collider->WorldBounds().Centre();
    } else if (_collider2D) {
        // 2D bounds say nothing useful about depth, so the object's own z is kept.
        point = {host::Vec2(_collider2D->WorldBounds().Centre()), point.z};
    }
    // Head turning adds the offset to the object's position as it is, unturned and unscaled.
    return inLocalSpace ? point - GetObject().Position() : point;
}

}  // namespace PW
