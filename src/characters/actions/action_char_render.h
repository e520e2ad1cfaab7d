/*
 * Declares the action that sets, releases or leaves alone four separate aspects of how a character
 * is drawn. AssignValues resolves the character and the sorting map, then Run applies the sorting
 * itself and hands the whole action to the character's animation engine for the rest.
 */
#pragma once

#include "characters/actions/character_action.h"
#include "characters/anim_options.h"
#include "characters/sorting_map.h"
#include "characters/sprite_direction_data.h"
#include "core/enums.h"

namespace PW {

/// Locks or releases a character's sorting, scale, direction and sorting map.
class ActionCharRender : public CharacterAction {
public:
    ActionCharRender();
    static void Describe(host::Type<ActionCharRender>& type);

    host::Ref<Char> _char;
    RenderLock renderLock_sorting = RenderLock::NoChange;
    SortingMapType mapType = SortingMapType::OrderInLayer;
    int sortingOrder = 0;
    std::string sortingLayer;
    RenderLock renderLock_scale = RenderLock::NoChange;
    int scale = 100;  ///< Per cent.
    RenderLock renderLock_direction = RenderLock::NoChange;
    CharDirection direction = CharDirection::Down;
    RenderLock renderLock_sortingMap = RenderLock::NoChange;
    host::Ref<SortingMap> sortingMap;
    int sortingMapConstantID = 0;
    // AssignValues fills this from sortingMapConstantID and sortingMap, so it holds nothing useful
    // before that call.
    host::Ref<SortingMap> runtimeSortingMap;
    bool setNewDirections = false;
    SpriteDirectionData spriteDirectionData;

    void AssignValues(const ActionParameters* parameters) override;
    float Run() override;
    /// Carries out `renderLock_scale`.
    void ApplyScale(Char& character) const;
};

}  // namespace PW
