/*
 * Keeps track of which slot of a menu is selected and moves that choice by direction. The searches
 * share one routine, which walks the slot centres of the visible elements, while each caller
 * supplies just the score: a constant to find the first slot, closeness to replace a lost one, or
 * direction weighed against distance for a key press. The outcome lands in `selected_element` and
 * `selected_slot`. Menus on the engine's UI skip automatic selection and key movement here; for
 * them the code finds or passes on the object to select.
 */
#include "menus/menu_slider.h"
#include "menus/menu_support.h"

namespace PW {
namespace {

constexpr float inputThreshold = 0.1f;

struct SlotChoice {
    MenuElement* element = nullptr;
    int slot = 0;
};

/// The slot whose centre scores highest, the first of equals. `score` gives nothing for one that is out of the
/// question.
template <class Score>
SlotChoice BestSlot(const Menu& menu, Score score) {
    SlotChoice best;
    std::optional<float> bestScore;
    for (const auto& element : menu.visibleElements) {
        const auto centres = element->GetSlotCentres(menu);
        for (int slot = 0; slot < std::ssize(centres); ++slot) {
            const std::optional<float> slotScore = score(centres[slot]);
            // An empty optional compares below any number and equal to another empty one. So a
            // slot without a score is skipped, and the first real score beats the empty start.
            // Using `<=` rather than `<` keeps the earlier of two equal slots.
            if (slotScore <= bestScore) continue;
            bestScore = slotScore;
            best = {element.get(), slot};
        }
    }
    return best;
}

/// With y down, as the menu's own measures.
host::Vec2 ScreenDirectionOf(host::Vec2 input) {
    // Vertical wins when both axes are pressed: {0.8, 0.5} with y up becomes {0, -1}, which is up
    // the screen.
    if (std::abs(input.y) > inputThreshold) return {0, -host::Sign(input.y)};
    if (std::abs(input.x) > inputThreshold) return {host::Sign(input.x), 0};
    return {};
}

}  // namespace

void Menu::Select(std::string_view elementName, int slot) {
    if (const auto element = GetElementWithName(elementName)) {
        Select(*element, slot);
    } else {
        PWDebug::LogWarning(fmt::format("Cannot find element '{}' inside Menu '{}'", elementName, title));
    }
}

void Menu::Select(MenuElement& element, int slot) {
    if (!element.IsVisible()) {
        PWDebug::LogWarning(fmt::format("Cannot select element '{}' inside Menu '{}' because it is not visible!",
                                        element.title, title));
        return;
    }
    selected_element = &element;
    selected_slot = slot;
    if (IsEngineUI() && IsEnabled()) KickStarter::playerMenus()->SelectUIElement(element.GetObjectToSelect(slot));
}

void Menu::AutoSelect() {
    if (IsEngineUI()) return;
    if (!selected_element) {
        // With equal scores the very first slot centre wins, so the slot is 0.
        const auto first = BestSlot(*this, [](host::Vec2 /*centre*/) { return 0.f; });
        selected_element = first.element;
        selected_slot = 0;
    } else if (!selected_element->IsVisible() || selected_slot >= selected_element->numSlots) {
        GetNearestSlot(*selected_element, selected_slot);
    }
}

bool Menu::GetNextSlot(host::Vec2 inputDirection, bool scrollingLocked) {
    const host::Vec2 direction = ScreenDirectionOf(inputDirection);
    if (IsEngineUI() || direction == host::Vec2(0)) return false;

    // A plain slider glides while the key is held; one with steps takes a step for each press.
    const auto slider = selected_element.As<MenuSlider>();
    const bool sliderListens = slider && (!scrollingLocked || slider->numberOfSteps <= 0);
    // The slider expects y up, so the direction is flipped back. It refuses a press across its
    // track, which then moves the selection below.
    if (sliderListens && slider->KeyboardControl({direction.x, -direction.y})) return true;
    if (!scrollingLocked && selected_element) SelectInDirection(direction);
    return true;
}

void Menu::SelectInDirection(host::Vec2 direction) {
    const host::Vec2 from = GetSlotCentre(*selected_element, selected_slot);
    const auto next = BestSlot(*this, [&](host::Vec2 centre) -> std::optional<float> {
        const host::Vec2 way = centre - from;
        const float ahead = glm::dot(direction, way);
        // Accepts what lies less than twice as far sideways as ahead. Going right, a slot at {10,
        // 15} passes since 10 > 7.5, but one at {10, 20} does not. Slots behind give a negative
        // `ahead` and drop out.
        if (ahead <= std::abs(host::Cross(direction, way)) / 2 || host::Approximately(centre, from))
            return std::nullopt;
        // This is the cosine of the angle divided by the distance. A slot 10 straight ahead scores
        // 0.1; one at {10, 10} scores 0.05, the same as one 20 straight ahead.
        return ahead / host::SqrLength(way);
    });
    if (!next.element) return;
    selected_element = next.element;
    selected_slot = next.slot;
    menu_support::PlayInterfaceSound(next.element->GetHoverSound(next.slot));
}

void Menu::GetNearestSlot(const MenuElement& element, int slot) {
    const host::Vec2 from = GetSlotCentre(element, slot);
    // The squared distance is negated because the highest score wins.
    const auto nearest = BestSlot(*this, [&](host::Vec2 centre) { return -host::SqrLength(centre - from); });
    // With no visible slot the old selection stays.
    if (!nearest.element) return;
    selected_element = nearest.element;
    selected_slot = nearest.slot;
}

host::Ref<host::Object> Menu::GetObjectToSelect() const {
    if (!autoSelectFirstVisibleElement) {
        const auto element = firstSelectedElement.empty() ? nullptr : GetElementWithName(firstSelectedElement);
        return element ? element->GetObjectToSelect() : nullptr;
    }
    for (const auto& element : visibleElements) {
        // Elements without slots or without an object are passed over, so the first usable one is
        // returned.
        if (const auto object = element->numSlots > 0 ? element->GetObjectToSelect() : nullptr) return object;
    }
    return nullptr;
}

bool Menu::IsElementSelectedByEventSystem(int elementIndex, int slot) const {
    return elementIndex >= 0 && elementIndex < NumElements() && elements[elementIndex]->IsSelectedByEventSystem(slot);
}

}  // namespace PW
