/*
 * Gives the menu settings their fixed numbers. Enumerators carry explicit values, so reordering
 * the lines or adding an entry does not renumber the others.
 */
#pragma once

// The enumerations that a menu and its elements share, or that other folders name.

namespace PW {

// PlayerMenus treats the two canvas sources differently: a rebuild destroys the canvas of an
// EngineUiPrefab menu, while that of an EngineUiInScene menu is left in place.
enum class MenuSource { Plotwright = 0, EngineUiPrefab = 1, EngineUiInScene = 2 };

// Some values carry extra behaviour: Menu::EnableOnStart acts on Manual alone, and Menu::TurnOff
// closes the open document for OnViewDocument and clears the active container for OnContainer.
enum class AppearType {
    Manual = 0,
    MouseOver = 1,
    DuringConversation = 2,
    OnInputKey = 3,
    OnInteraction = 4,
    OnHotspot = 5,
    WhenSpeechPlays = 6,
    DuringGameplay = 7,
    OnContainer = 8,
    WhileLoading = 9,
    DuringCutscene = 10,
    WhileInventorySelected = 11,
    ExceptWhenPaused = 12,
    DuringGameplayAndConversations = 13,
    OnViewDocument = 14,
};

enum class SpeechMenuType {
    All = 0,
    CharactersOnly = 1,
    NarrationOnly = 2,
    SpecificCharactersOnly = 3,
    AllExceptSpecificCharacters = 4,
};
enum class SpeechMenuLimit { All = 0, BlockingOnly = 1, BackgroundOnly = 2 };
enum class SpeechProximityLimit { NoLimit = 0, LimitByDistanceToPlayer = 1, LimitByDistanceToCamera = 2 };

enum class PW_SizeType { Automatic = 0, Manual = 1, AbsolutePixels = 2 };
enum class PW_ShiftInventory { ShiftNext = 0, ShiftPrevious = 1 };
enum class ConversationDisplayType { TextOnly = 0, IconOnly = 1, IconAndText = 2 };

enum class UIHideStyle { DisableObject = 0, ClearContent = 1 };
enum class UISelectableHideStyle { DisableObject = 0, DisableInteractability = 1 };
enum class LinkUIGraphic { ImageComponent = 0, ButtonTargetGraphic = 1 };
enum class UIPointerState { PointerClick = 0, PointerDown = 1, PointerEnter = 2 };

}  // namespace PW
