/*
 * Gives menu code one place to ask for the game's state, the pointer, the screen's measures,
 * inventory, hotspots and speech. Most functions fetch a manager from `KickStarter` and test it
 * before use, falling back to a neutral answer such as the normal state, the whole screen or null.
 * Callers can therefore use the numbers directly, but must test returned pointers. The rest are
 * small helpers for geometry, labels, sounds and lookups.
 */
#include "menus/menu_support.h"

#include "cameras/main_camera.h"
#include "core/pw_screen.h"
#include "core/scene_settings.h"
#include "core/state_handler.h"
#include "host/render/gui.h"
#include "interaction/hotspot.h"
#include "interaction/player_interaction.h"
#include "inventory/runtime_inventory.h"
#include "persistence/constant_id.h"
#include "persistence/options.h"
#include "speech_sound/dialog.h"
#include "speech_sound/speech.h"

namespace PW::menu_support {
namespace {

// The shared filter for the inventory getters: an invalid instance comes out as null, so callers
// need just one test.
std::shared_ptr<InvInstance> IfValid(std::shared_ptr<InvInstance> instance) {
    return InvInstance::IsValid(instance) ? std::move(instance) : nullptr;
}

host::Vec2 ScreenSize() { return {PWScreen::width(), PWScreen::height()}; }

}  // namespace

GameState CurrentGameState() {
    const auto stateHandler = KickStarter::stateHandler();
    return stateHandler ? stateHandler->gameState() : GameState::Normal;
}

int CurrentLanguage() { return Options::GetLanguage(); }

host::Vec2 InvertedPointer() {
    const auto input = KickStarter::playerInput();
    return input ? input->GetInvertedMouse() : host::Vec2(0);
}

// The flip is its own inverse, so the same call converts either way.
host::Vec2 FlipY(host::Vec2 point) { return {point.x, ScreenSize().y - point.y}; }

host::Rect PlayableArea() {
    const auto camera = KickStarter::mainCamera();
    return camera ? camera->GetPlayableScreenArea(false) : host::Rect::FromMinMax({0, 0}, ScreenSize());
}

// Each side is raised to at least one pixel, whatever the camera reports.
host::Vec2 PlayableSize() { return glm::max(PlayableArea().Size(), host::Vec2(1)); }

host::Vec2 GameViewOffset() {
    const auto camera = KickStarter::mainCamera();
    return camera ? camera->GetMainGameViewOffset() : host::Vec2(0);
}

host::Vec2 ToMenuSpace(host::Vec2 point) { return MainCamera::ConvertToMenuSpace(point); }

host::Vec2 FractionsOf(host::TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    // Anchors are numbered row by row, three to a row. Number 5 gives column 2 and row 1, hence
    // {1, 0.5}: the right edge, halfway down. The row relies on integer division, so halving must
    // come last.
    return host::Vec2(index % 3, index / 3) / 2.f;
}

void DrawBox(host::Rect rect, host::Color color) {
    const host::Vec2 corners[] = {rect.Min(), {rect.XMax(), rect.y}, rect.Max(), {rect.x, rect.YMax()}};
    // The remainder joins the last corner to the first, closing the outline.
    for (int i = 0; i < 4; ++i) host::Gui::Line(corners[i], corners[(i + 1) % 4], color, 1);
}

std::shared_ptr<InvInstance> SelectedInstance() {
    const auto inventory = KickStarter::runtimeInventory();
    return inventory ? IfValid(inventory->SelectedInstance()) : nullptr;
}

std::shared_ptr<InvInstance> HoverInstance() {
    const auto inventory = KickStarter::runtimeInventory();
    return inventory ? IfValid(inventory->HoverInstance()) : nullptr;
}

std::shared_ptr<InvInstance> TargetInstanceOf(const Menu* menu) {
    return menu ? IfValid(menu->TargetInvInstance()) : nullptr;
}

host::Ref<Hotspot> ActiveHotspot() {
    const auto interaction = KickStarter::playerInteraction();
    return interaction ? interaction->GetActiveHotspot() : nullptr;
}

std::string LabelOfTarget(const Menu* menu, const std::string& prefix, int language) {
    // An item takes precedence; the hotspot is looked at just when the menu has no valid item
    // instance.
    if (const auto instance = TargetInstanceOf(menu)) {
        const InvItem& item = *instance->GetInvItem();
        return Hotspot::JoinLabel(prefix, item.GetLabel(language), item.canBeLowerCase, language);
    }
    const auto hotspot = menu ? menu->TargetHotspot() : nullptr;
    return hotspot ? Hotspot::JoinLabel(prefix, hotspot->GetName(language), hotspot->canBeLowerCase, language) : "";
}

std::shared_ptr<Speech> LatestSpeechFor(const Menu* menu) {
    const auto dialog = KickStarter::dialog();
    auto speech = dialog ? dialog->GetLatestSpeech() : nullptr;
    // Without a menu to ask, the latest speech is returned unconditionally.
    return speech && (!menu || speech->MenuCanShow(*menu)) ? speech : nullptr;
}

void PlayInterfaceSound(const std::shared_ptr<host::AudioClip>& clip) {
    const auto sceneSettings = KickStarter::sceneSettings();
    // A null clip means silence, so callers can pass on an element's sound without testing it.
    if (clip && sceneSettings) sceneSettings->PlayDefaultSound(clip, false);
}

std::string ReplaceTokens(std::string text, int language) {
    // Tokens begin with a square bracket, so text without one is returned as it is, sparing the
    // conversion.
    return text.find('[') == std::string::npos ? text : PWGame::ConvertTokens(text, language);
}

host::Ref<host::Object> FindByConstantID(const host::Object& root, int constantID) {
    // Zero stands for no identifier. Without this test it would match any component whose
    // identifier is 0.
    if (constantID == 0) return nullptr;
    for (const auto& candidate : root.GetComponentsInChildren<ConstantID>(true)) {
        // If several objects share the identifier, the first one found wins.
        if (candidate->constantID == constantID) return &candidate->GetObject();
    }
    return nullptr;
}

}  // namespace PW::menu_support
