/*
 * Supplies fixed values for editor settings through static constexpr functions, so they can be
 * used in constant expressions and need no object or loading. Most settings come as a pair, a
 * default and a current value, and the current one usually calls the default.
 */
#pragma once

#include <string_view>

#include "core/enums.h"
#include "host/math/math.h"

namespace PW {

/// The preferences of editing tools. A running game has no editor, so each is a constant.
struct PWEditorPrefs {
    // Changing one of these defaults also changes each current value that forwards to it.
    static constexpr CSVFormat DefaultCSVFormat() { return CSVFormat::Standard; }
    static constexpr int DefaultActionNodeWidth() { return 300; }
    static constexpr bool DefaultShowHierarchyIcons() { return true; }
    static constexpr int DefaultMenuItemsBeforeScroll() { return 15; }
    static constexpr int DefaultHierarchyIconOffset() { return 0; }
    static constexpr int DefaultEditorLabelWidth() { return 0; }
    static constexpr bool DefaultDisableInstaller() { return false; }
    static constexpr host::Color DefaultHotspotGizmoColor() { return {1, 1, 0, 0.6f}; }
    static constexpr host::Color DefaultTriggerGizmoColor() { return {1, 0.3f, 0, 0.8f}; }
    static constexpr host::Color DefaultCollisionGizmoColor() { return {0, 1, 1, 0.8f}; }
    static constexpr host::Color DefaultPathGizmoColor() { return {0, 0, 1, 1}; }

    // This one does not forward: it gives Legacy while DefaultCSVFormat gives Standard, so the two
    // cannot stand in for each other.
    static constexpr CSVFormat GetCSVFormat() { return CSVFormat::Legacy; }
    static constexpr int ActionNodeWidth() { return DefaultActionNodeWidth(); }
    static constexpr bool ShowHierarchyIcons() { return DefaultShowHierarchyIcons(); }
    static constexpr int MenuItemsBeforeScroll() { return DefaultMenuItemsBeforeScroll(); }
    static constexpr int HierarchyIconOffset() { return DefaultHierarchyIconOffset(); }
    static constexpr int EditorLabelWidth() { return DefaultEditorLabelWidth(); }
    static constexpr bool DisableInstaller() { return DefaultDisableInstaller(); }
    static constexpr host::Color HotspotGizmoColor() { return DefaultHotspotGizmoColor(); }
    static constexpr host::Color TriggerGizmoColor() { return DefaultTriggerGizmoColor(); }
    static constexpr host::Color CollisionGizmoColor() { return DefaultCollisionGizmoColor(); }
    static constexpr host::Color PathGizmoColor() { return DefaultPathGizmoColor(); }
    // There is no default beside this one. The view points to a string literal, which lasts for
    // the whole run, so callers may keep it.
    static constexpr std::string_view InstallPath() { return "Plotwright"; }
};

}  // namespace PW
