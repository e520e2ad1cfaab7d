/*
 * Turns menus on and off in groups: cross fades, pausing menus, interaction menus and subtitles. A
 * cross fade starts in CrossFade and is finished by CheckCrossfade, with crossFadeFrom and
 * crossFadeTo holding the pair in between. Interaction menus are swapped by one routine per menu,
 * kept in swaps_ so that a newer request can stop the older ones. Subtitle menus may be copied for
 * each speech, and the copies live in dupSpeechMenus.
 */
#include "core/identifiers.h"
#include "interaction/hotspot.h"
#include "interaction/player_interaction.h"
#include "inventory/inv_instance.h"
#include "inventory/inv_item.h"
#include "menus/menu_support.h"
#include "speech_sound/speech.h"

namespace PW {

void PlayerMenus::CrossFade(Menu& menuTo) {
    if (menuTo.isLocked) {
        PWDebug::Log(fmt::format("Cannot crossfade to menu '{}' as it is locked.", menuTo.title));
        return;
    }
    if (menuTo.IsEnabled()) return;

    // Turning the other menus off may change the list of menus, so the target is kept alive until
    // the end.
    const auto held = menuTo.Hold();
    crossFadeFrom = nullptr;
    crossFadeTo = nullptr;
    ForEach(menus, [this](Menu& menu) {
        if (!menu.IsVisible() || menu.appearType == AppearType::OnHotspot || !menu.HasTransition()) {
            menu.ForceOff();
        } else if (menu.appearType == AppearType::DuringConversation &&
                   KickStarter::playerInput()->IsInConversation()) {
            PWDebug::LogWarning(
                fmt::format("Cannot turn off Menu '{}' as a Conversation is currently active.", menu.title));
        } else {
            menu.TurnOff();
            // If several menus fade out, the last one in the list is the one that the new menu
            // waits for.
            if (menu.IsFadingOut()) crossFadeFrom = &menu;
        }
    });

    // With a fade under way the new menu is left to CheckCrossfade. If nothing fades there would
    // be nothing to wait for, so it is turned on at once.
    if (crossFadeFrom) {
        crossFadeTo = &menuTo;
    } else {
        menuTo.TurnOn();
    }
}

void PlayerMenus::CheckCrossfade(const Menu& menu) {
    if (crossFadeFrom != &menu || !crossFadeTo) return;
    // Both fields are emptied before the menus are touched, so a nested call for the same menu
    // stops at the test above.
    std::exchange(crossFadeFrom, nullptr)->ForceOff();
    std::exchange(crossFadeTo, nullptr)->TurnOn();
}

// Stores the answer that ArePauseMenusOn gives without an argument, so that answer is as old as
// the last call here. A pausing menu counts until its fade has ended.
void PlayerMenus::UpdatePauseMenusRecord() {
    areAnyPauseMenusOn =
        AnyMenu([](const Menu& menu) { return (menu.IsEnabled() || menu.IsFading()) && menu.IsBlocking(); });
}

bool PlayerMenus::ArePauseMenusOn(const Menu* excludingMenu) const {
    if (!excludingMenu) return areAnyPauseMenusOn;
    // Worked out afresh, as the stored answer cannot leave one menu out.
    return AnyMenu([&](const Menu& menu) { return &menu != excludingMenu && menu.IsEnabled() && menu.IsBlocking(); });
}

bool PlayerMenus::ArePauseMenusStaying() const {
    return AnyMenu([](const Menu& menu) { return menu.IsEnabled() && !menu.IsFadingOut() && menu.IsBlocking(); });
}

bool PlayerMenus::IsPauseKeyHeld() const {
    const auto input = KickStarter::playerInput();
    return input && AnyMenu([&](const Menu& menu) {
               // A menu without a key is passed over before the input is asked about an empty
               // name.
               return menu.appearType == AppearType::OnInputKey && menu.pauseWhenEnabled && !menu.toggleKey.empty() &&
                      input->InputGetButton(menu.toggleKey);
           });
}

void PlayerMenus::ForceOffAllMenus(bool onlyPausing) {
    ForEachMenu([&](Menu& menu) {
        if (menu.IsEnabled() && (!onlyPausing || menu.IsBlocking())) menu.ForceOff(true);
    });
}

void PlayerMenus::SetInteractionMenus(bool turnOn, Hotspot* hotspot, InvInstance* invInstance) {
    if (turnOn) {
        KickStarter::playerInput()->ResetMouseClick();
        // Routines still waiting for a fade would otherwise turn their menus on for the earlier
        // target.
        for (const auto& swap : std::exchange(swaps_, {})) swap.Stop();
    }
    // The routines run on over later frames, so they share the instance and do not rely on the
    // caller's pointer.
    const auto item = host::Share(invInstance);
    ForEach(menus, [&](Menu& menu) {
        if (menu.appearType != AppearType::OnInteraction) return;
        if (!turnOn) {
            menu.TurnOff();
            return;
        }
        interactionMenuPauses = menu.pauseWhenEnabled;
        const auto swap = StartRoutine(SwapInteractionMenu({&menu, hotspot, item}));
        swaps_.push_back(swap);
    });
    if (turnOn) EventManager::Call_OnEnableInteractionMenus(hotspot, invInstance);
}

void PlayerMenus::EnableInteractionMenus(InvItem* invItem) {
    // The temporary instance lives until the end of this statement. Whatever needs it longer must
    // take a share, as SetInteractionMenus does.
    EnableInteractionMenus(std::make_shared<InvInstance>(invItem).get());
}

host::Routine PlayerMenus::SwapInteractionMenu(InteractionMenuData data) {
    const auto menu = host::Share(data.menuFor.Get());
    // A hotspot that is asked for by name wins over an item that the pointer happens to be on.
    if (!InvInstance::IsValid(data.itemFor)) data.itemFor = data.hotspotFor ? nullptr : menu_support::HoverInstance();
    if (!data.hotspotFor) data.hotspotFor = menu_support::ActiveHotspot();

    // An item takes precedence over a hotspot in the comparison. A menu already open for the same
    // target is not turned off, so it does not flicker.
    const bool isForAnother = data.itemFor ? menu->TargetInvInstance() != data.itemFor
                                           : data.hotspotFor && menu->TargetHotspot() != data.hotspotFor.Get();
    if (isForAnother) menu->TurnOff();
    while (menu->IsFading()) {
        co_await host::NextFrame();
        // The menus may have been rebuilt during the wait. A menu that is no longer in the list
        // must not be turned on.
        if (IndexOfRecord(menus, menu.get()) < 0) co_return;
    }

    const auto interaction = KickStarter::playerInteraction();
    if (!interaction) co_return;
    // The index and the matching icons are set before TurnOn, so the menu does not appear with the
    // icons of its previous target.
    interaction->ResetInteractionIndex();
    const bool includeInventory = KickStarter::settingsManager()->cycleInventoryCursors;
    if (data.itemFor) {
        menu->MatchInteractions(*data.itemFor, includeInventory);
    } else if (data.hotspotFor) {
        menu->MatchInteractions(*data.hotspotFor, includeInventory);
    }
    menu->TurnOn();
}

void PlayerMenus::DisableHotspotMenus() {
    ForEachMenu([](Menu& menu) {
        if (menu.appearType == AppearType::OnHotspot) menu.ForceOff();
    });
}

bool PlayerMenus::AreInteractionMenusOn() const {
    return std::ranges::any_of(menus, [](const auto& menu) {
        // A menu that is fading out counts as off already, which lets HotspotToFollow go back to
        // the active hotspot.
        return menu->appearType == AppearType::OnInteraction && menu->IsEnabled() && !menu->IsFadingOut();
    });
}

bool PlayerMenus::IsCyclingInteractionMenu() const {
    return interactionMenuIsOn && KickStarter::settingsManager()->SelectInteractionMethod() ==
                                      SelectInteractions::CyclingMenuAndClickingHotspot;
}

void PlayerMenus::AssignSpeechToMenu(Speech& speech) {
    ForEach(menus, [&](Menu& menu) {
        if (!menu.GetsDuplicated() || !speech.MenuCanShow(menu) || !SubtitlesApply(menu, speech)) return;
        const auto copy = std::make_shared<Menu>();
        dupSpeechMenus.push_back(copy);
        // The copy takes the original's settings first and then gets its speech, so both are in
        // place when the UI is loaded and the size worked out. It is turned on last, once it is
        // ready.
        copy->DuplicateInGame(menu);
        copy->SetSpeech(host::Share(&speech));
        copy->LoadEngineUI(true);
        copy->Recalculate();
        copy->Initalise();
        copy->TurnOn();
    });
}

// Only breaks the link: the copies stay in dupSpeechMenus, and SpeakerOf then finds nobody for
// them to follow.
void PlayerMenus::RemoveSpeechFromMenu(const Speech& speech) {
    for (const auto& menu : dupSpeechMenus) {
        if (menu->speech.get() == &speech) menu->speech = nullptr;
    }
}

PlayerMenus::MenuList PlayerMenus::GetMenusAssignedToSpeech(const Speech* speech) const {
    MenuList found;
    for (const MenuList* list : {&menus, &dupSpeechMenus}) {
        // A null speech gives an empty list. Without that test it would match every menu that has
        // no speech.
        std::ranges::copy_if(*list, std::back_inserter(found),
                             [&](const auto& menu) { return speech && menu->speech.get() == speech; });
    }
    return found;
}

void PlayerMenus::ForceOffSubtitles(SpeechMenuLimit speechMenuLimit) {
    ForEachMenu([&](Menu& menu) { ForceOffSubtitles(menu, speechMenuLimit); });
}

void PlayerMenus::ForceOffSubtitles(Menu& menu, SpeechMenuLimit speechMenuLimit) {
    if (!menu.IsEnabled() || menu.appearType != AppearType::WhenSpeechPlays) return;
    if (speechMenuLimit != SpeechMenuLimit::BackgroundOnly || !menu.speech) menu.ForceOff(true);
}

}  // namespace PW
