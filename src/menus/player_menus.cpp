/*
 * Builds the game's menus from the authored ones and keeps them in step with scenes, game states
 * and screenshots. RebuildMenus copies the authored menus through AddMenu, then sees to the event
 * system and recalculates the layout. Three lists are kept apart: menus for the built ones,
 * dupSpeechMenus for duplicates and customMenus for those registered by code. The static lookups
 * reach the instance through KickStarter and report calls made before the first build.
 */
#include "menus/player_menus.h"

#include "cameras/main_camera.h"
#include "core/identifiers.h"
#include "core/menu_manager.h"
#include "host/ui/canvas.h"
#include "host/ui/event_system.h"
#include "menus/menu_crafting.h"
#include "menus/menu_graphic.h"
#include "menus/menu_inventory_box.h"
#include "menus/menu_support.h"
#include "menus/optional_mouse_input_module.h"

namespace PW {

void PlayerMenus::Describe(host::Type<PlayerMenus>& type) {
    type.About("Runs the menus: which show, their input before the scene's, their drawing and their saving.");
    // The lambda makes the call without an argument, and RebuildMenus then falls back to the menu
    // manager of KickStarter.
    type.Operation("RebuildMenus", [](PlayerMenus& self) { self.RebuildMenus(); })
        .Operation("RecalculateAll", &PlayerMenus::RecalculateAll)
        .Operation("RecalcWebMenus", &PlayerMenus::RecalcWebMenus)
        .Operation("CloseInteractionMenus", &PlayerMenus::CloseInteractionMenus)
        .Operation("ForceOffAllMenus", &PlayerMenus::ForceOffAllMenus)
        .Operation("SetManualSaveLock", &PlayerMenus::SetManualSaveLock);
}

void PlayerMenus::OnEnable() {
    EventManager::OnInitialiseScene().Subscribe(this, &PlayerMenus::OnInitialiseScene);
    EventManager::OnAddSubScene().Subscribe(this, &PlayerMenus::OnAddSubScene);
    EventManager::OnEnterGameState().Subscribe(this, &PlayerMenus::OnEnterGameState);
    EventManager::OnExitGameState().Subscribe(this, &PlayerMenus::OnExitGameState);
    EventManager::OnMouseOverMenu().Subscribe(this, &PlayerMenus::OnMouseOverMenu);
}

// Mirrors OnEnable. An event subscribed there needs its line here too, or it would go on calling a
// disabled object.
void PlayerMenus::OnDisable() {
    EventManager::OnInitialiseScene().UnsubscribeAll(this);
    EventManager::OnAddSubScene().UnsubscribeAll(this);
    EventManager::OnEnterGameState().UnsubscribeAll(this);
    EventManager::OnExitGameState().UnsubscribeAll(this);
    EventManager::OnMouseOverMenu().UnsubscribeAll(this);
}

void PlayerMenus::OnDestroy() { menus.clear(); }

void PlayerMenus::OnAppQuit() {
    for (const auto& menu : menus) {
        for (const auto& element : menu->ElementsOfKind<MenuGraphic>()) element->graphic.ClearCache();
    }
}

void PlayerMenus::RebuildMenus(MenuManager* menuManager) {
    if (!menuManager) menuManager = KickStarter::menuManager();
    DeselectInputBox();
    // The exchange empties the member before the loop starts, so code reached while a canvas is
    // destroyed does not find the old menus, which stay alive until the loop is over.
    for (const auto& menu : std::exchange(menus, {})) {
        if (menu->menuSource != MenuSource::EngineUiPrefab || !menu->runtimeCanvas) continue;
        menu->runtimeCanvas->GetObject().DestroyNow();
    }

    // Set even when there is no manager, because it records that a build took place and not that
    // it produced menus.
    built_ = true;
    if (menuManager) {
        menuManager->Upgrade();
        pauseTexture = menuManager->pauseTexture;
        for (const auto& authored : menuManager->menus) {
            if (authored) AddMenu(*authored);
        }
    }
    // Must follow the loop above, since AreAnyMenusUI looks through the finished list to decide
    // whether an event system is needed.
    CreateEventSystem();
    ForEach(menus, std::mem_fn(&Menu::Recalculate));
    UpdatePauseMenusRecord();
    EventManager::Call_OnGenerateMenus();
    CycleMouseOverUIs();
}

void PlayerMenus::AddMenu(const Menu& authored) {
    const auto menu = std::make_shared<Menu>();
    menu->Copy(authored);
    // Saved games know a menu by its identifier alone.
    while (FindRecord(menus, &Menu::id, menu->id)) ++menu->id;

    if (menu->menuSource == MenuSource::EngineUiInScene) {
        menu->LoadEngineUI(false);
    } else if (menu->appearType == AppearType::MouseOver) {
        // Prefab menus of the other kinds get no canvas at this point; TurnOn loads one when it
        // finds runtimeCanvas empty.
        menu->LoadEngineUI(true);
    }
    menu->Recalculate();
    menus.push_back(menu);
    menu->Initalise();
}

void PlayerMenus::ShowEnabledOnStartMenus() { ForEach(menus, std::mem_fn(&Menu::EnableOnStart)); }

void PlayerMenus::CreateEventSystem() {
    // This runs again after scene changes and registrations, so an event system that is already
    // held ends it at once.
    if (eventSystem) return;
    if (const auto local = host::FindFirst<host::ui::EventSystem>()) {
        eventSystem = local;
        PWDebug::LogWarning(
            "A local EventSystem object was found in the scene.  This will override the one created by PW, and may "
            "cause problems.  A custom EventSystem prefab can be assigned in the Menu Manager.",
            local);
        return;
    }

    const auto manager = KickStarter::menuManager();
    host::Ref<host::Object> object;
    if (manager && manager->eventSystem) {
        object = manager->eventSystem->Instantiate();
    } else if (AreAnyMenusUI()) {
        object = host::Object::Create("EventSystem");
        if (KickStarter::settingsManager()->inputMethod == InputMethod::TouchScreen) {
            object->AddComponent<host::ui::InputModule>();
        } else {
            object->AddComponent<OptionalMouseInputModule>();
        }
    }
    // Without a prefab or a canvas menu nothing is created. RegisterCustomMenu asks again when a
    // canvas menu arrives later.
    if (!object) return;
    // The menus are kept from scene to scene, so the event system made for them has to outlive the
    // scene it was created in.
    object->KeepAcrossScenes();
    eventSystem = object->GetOrAddComponent<host::ui::EventSystem>();
}

bool PlayerMenus::AreAnyMenusUI() const {
    return std::ranges::any_of(menus, &Menu::IsEngineUI) || std::ranges::any_of(customMenus, &Menu::IsEngineUI);
}

void PlayerMenus::OnInitialiseScene() {
    CreateEventSystem();
    ForEach(menus, std::mem_fn(&Menu::AfterSceneChange));
    ForEach(customMenus, std::mem_fn(&Menu::AfterSceneChange));
    UpdatePauseMenusRecord();
    CycleMouseOverUIs();
}

void PlayerMenus::OnAddSubScene(SubScene* /*subScene*/) {
    ForEachMenu([](Menu& menu) {
        // Only these menus take their canvas from a scene, and the added scene may have brought
        // it, so they are loaded and initialised again.
        if (menu.menuSource != MenuSource::EngineUiInScene) return;
        menu.LoadEngineUI(true);
        menu.Initalise();
    });
    UpdatePauseMenusRecord();
}

// Paired with OnExitGameState: canvas menus stop responding when a cutscene begins and respond
// again when it ends. Other states change nothing.
void PlayerMenus::OnEnterGameState(GameState gameState) {
    if (gameState == GameState::Cutscene) MakeUINonInteractive();
}

void PlayerMenus::OnExitGameState(GameState gameState) {
    if (gameState == GameState::Cutscene) MakeUIInteractive();
}

void PlayerMenus::MakeUIInteractive() { ForEachMenu(std::mem_fn(&Menu::MakeUIInteractive)); }

void PlayerMenus::MakeUINonInteractive() { ForEachMenu(std::mem_fn(&Menu::MakeUINonInteractive)); }

void PlayerMenus::ClearParents() { ForEach(menus, std::mem_fn(&Menu::ClearParent)); }

void PlayerMenus::RecalculateAll() {
    if (const auto camera = KickStarter::mainCamera()) camera->RecalculateRects();
    ForEachMenu(std::mem_fn(&Menu::Recalculate));
}

host::Routine PlayerMenus::RecalcWebMenus() {
    // What follows runs a frame later and works on the menus as they are then, not as they were
    // when the routine began.
    co_await host::NextFrame();
    ForEach(menus, std::mem_fn(&Menu::Recalculate));
    CycleMouseOverUIs();
}

void PlayerMenus::PreScreenshotBackup() { ForEachMenu(std::mem_fn(&Menu::PreScreenshotBackup)); }

void PlayerMenus::PostScreenshotBackup() { ForEachMenu(std::mem_fn(&Menu::PostScreenshotBackup)); }

// Returns true while the menus are not built, which the lookups by name take as a reason to give
// up. The error is logged only if the manager has menus to build, as otherwise nothing would be
// found anyway. GetMenus ignores the result and returns what the lists hold.
bool PlayerMenus::ComplainIfNotBuilt(std::string_view message) const {
    if (built_) return false;
    const auto manager = KickStarter::menuManager();
    if (manager && !manager->menus.empty()) PWDebug::LogError(message);
    return true;
}

PlayerMenus::MenuList PlayerMenus::GetMenus(bool includeDuplicatesAndCustom) {
    const auto self = KickStarter::playerMenus();
    if (!self) return {};
    self->ComplainIfNotBuilt(
        "A script is calling 'PlayerMenus.GetMenus ()' before the Menus have been initialised - if this is a custom "
        "script, consider adjusting it's Script Execution Order.");
    // The caller gets a copy of the list, so it can walk through it while menus are registered or
    // rebuilt, and the shared pointers keep those menus alive meanwhile.
    MenuList found = self->menus;
    if (includeDuplicatesAndCustom) {
        found.insert(found.end(), self->dupSpeechMenus.begin(), self->dupSpeechMenus.end());
        found.insert(found.end(), self->customMenus.begin(), self->customMenus.end());
    }
    return found;
}

std::shared_ptr<Menu> PlayerMenus::GetMenuWithName(std::string_view menuName) {
    const auto self = KickStarter::playerMenus();
    if (!self || self->ComplainIfNotBuilt(
                     "A custom script is calling 'PlayerMenus.GetMenuWithName ()' before the Menus have been "
                     "initialised - consider adjusting your script's Script Execution Order.")) {
        return nullptr;
    }
    const std::string title = PWGame::ConvertTokens(menuName);
    auto menu = FindRecord(self->menus, &Menu::title, title);
    if (!menu) PWDebug::LogWarning(fmt::format("Couldn't find menu with the name '{}'", title));
    return menu;
}

std::shared_ptr<MenuElement> PlayerMenus::GetElementWithName(std::string_view menuName, std::string_view elementName) {
    const auto self = KickStarter::playerMenus();
    if (!self || self->ComplainIfNotBuilt(
                     "A custom script is calling 'PlayerMenus.GetElementWithName ()' before the Menus have been "
                     "initialised - consider adjusting your script's Script Execution Order.")) {
        return nullptr;
    }
    const std::string menuTitle = PWGame::ConvertTokens(menuName);
    const std::string elementTitle = PWGame::ConvertTokens(elementName);
    for (const auto& menu : self->menus) {
        // The search goes on when a menu with the right title lacks the element, so several menus
        // may share a title and still be searched in turn.
        if (auto element = menu->title == menuTitle ? menu->GetElementWithName(elementTitle) : nullptr) return element;
    }
    PWDebug::LogWarning(fmt::format("Couldn't find menu element '{}' in a menu named '{}'", elementTitle, menuTitle));
    return nullptr;
}

std::shared_ptr<Menu> PlayerMenus::GetMenuWithCanvas(const host::ui::Canvas* canvas) const {
    // Duplicates come first, so if a duplicate and another menu had the same canvas, the duplicate
    // would be returned. GetMenuWithElement begins with the built menus instead.
    for (const MenuList* list : {&dupSpeechMenus, &menus, &customMenus}) {
        // A null canvas must match nothing; without the test it would find a menu whose canvas is
        // not loaded yet.
        if (auto menu = canvas ? FindRecord(*list, &Menu::runtimeCanvas, canvas) : nullptr) return menu;
    }
    return nullptr;
}

std::shared_ptr<Menu> PlayerMenus::GetMenuWithElement(const MenuElement* element) const {
    for (const MenuList* list : {&menus, &dupSpeechMenus, &customMenus}) {
        const auto found = std::ranges::find_if(*list, [&](const auto& menu) { return menu->Holds(element); });
        if (found != list->end()) return *found;
    }
    return nullptr;
}

void PlayerMenus::RegisterCustomMenu(const std::shared_ptr<Menu>& menu, bool deleteWhenTurnOff) {
    if (!menu) return;
    // A second entry would make the menu receive its calls twice. Registering again also leaves
    // deleteUIWhenTurnOff as it was first set.
    if (IndexOfRecord(customMenus, menu.get()) >= 0) {
        PWDebug::Log(fmt::format("Already registed custom menu '{}'", menu->title));
        return;
    }
    customMenus.push_back(menu);
    menu->deleteUIWhenTurnOff = deleteWhenTurnOff;
    if (menu->IsEngineUI()) CreateEventSystem();
    PWDebug::Log(fmt::format("Registered custom menu '{}'", menu->title));
}

void PlayerMenus::UnregisterCustomMenu(const Menu& menu, bool showError) {
    const int index = IndexOfRecord(customMenus, &menu);
    if (index < 0) {
        if (showError) PWDebug::LogWarning(fmt::format("Custom menu '{}' is not registered.", menu.title));
        return;
    }
    // Logged before the erase, because the list may hold the last pointer to this menu and the
    // reference would then be dangling.
    PWDebug::Log(fmt::format("Unregistered custom menu '{}'", menu.title));
    customMenus.erase(customMenus.begin() + index);
    UpdatePauseMenusRecord();
}

void PlayerMenus::DestroyCustomMenus() {
    // The list is emptied first, so an UnregisterCustomMenu call that arrives during the loop
    // finds nothing and does not erase from a list being walked.
    for (const auto& menu : std::exchange(customMenus, {})) {
        if (menu->runtimeCanvas) menu->runtimeCanvas->GetObject().Destroy();
    }
    UpdatePauseMenusRecord();
}

void PlayerMenus::ResetInventoryBoxes() {
    const auto self = KickStarter::playerMenus();
    if (!self) return;
    const auto reset = [](Menu& menu) {
        // Recalculating lays out the whole menu, so menus without an inventory box are skipped.
        if (menu.HoldsKind<MenuInventoryBox>()) menu.Recalculate();
    };
    ForEach(self->menus, reset);
    ForEach(self->customMenus, reset);
}

void PlayerMenus::CreateRecipe() {
    // Walks the copy that GetMenus returns, duplicates and custom menus included, so the loop
    // stays valid if SetOutput leads to a change in the lists.
    for (const auto& menu : GetMenus(true)) {
        for (const auto& crafting : menu->ElementsOfKind<MenuCrafting>()) crafting->SetOutput();
    }
}

}  // namespace PW
