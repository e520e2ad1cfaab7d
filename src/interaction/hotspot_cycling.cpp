/*
 * Works out which interactions a player can step through on a hotspot, and remembers where they
 * were. Each step builds a fresh cycle of the positions open at that moment, so disabled buttons
 * are skipped without renumbering the rest. lastInteractionIndex holds the last position, which
 * RestoreInteraction checks and hands to the player's interactions on reselection. Item positions
 * are turned back into buttons through the cached matches.
 */
#include "core/hub.h"
#include "core/identifiers.h"
#include "interaction/hotspot.h"
#include "interaction/player_interaction.h"
#include "inventory/inv_instance.h"

namespace PW {

// With three use buttons, the second disabled, and an enabled look, the positions are 0, 2 and 3,
// and items start at 4. Position 3 stays reserved for looking even when it isn't offered.
InteractionCycle Hotspot::Cycle(int numInvInteractions) const {
    InteractionCycle cycle;
    for (int i = 0; provideUseInteraction && i < ExamineIndex(); ++i) {
        if (!useButtons[i]->isDisabled) cycle.positions.push_back(i);
    }
    if (HasContextLook()) cycle.positions.push_back(ExamineIndex());
    cycle.AddRange(ExamineIndex() + 1, numInvInteractions);
    return cycle;
}

// The returned reference lasts only until the next rebuild or until SetButtonState drops the
// cache.
const MatchingInvInteractionData& Hotspot::GetMatchingInvInteractionData(bool rebuild) const {
    if (rebuild || !matchingInvInteractionData) matchingInvInteractionData.emplace(*this);
    return *matchingInvInteractionData;
}

int Hotspot::NumCycledItems() const {
    return Hub::Settings().cycleInventoryCursors ? GetMatchingInvInteractionData(true).NumMatchingInteractions() : 0;
}

int Hotspot::GetNextInteraction(int i, int numInvInteractions) {
    return lastInteractionIndex = Cycle(numInvInteractions).After(i);
}

int Hotspot::GetPreviousInteraction(int i, int numInvInteractions) {
    return lastInteractionIndex = Cycle(numInvInteractions).Before(i);
}

// Gives 0 when no use button is enabled, so the result may be a position that isn't in the cycle.
int Hotspot::FindFirstEnabledInteraction() const {
    return std::max(IndexOfRecord(useButtons, GetFirstUseButton().get()), 0);
}

int Hotspot::FindLastEnabledInteraction() const { return Cycle(0).Last(); }

int Hotspot::FindFirstInteractionIndex() { return lastInteractionIndex = Cycle(NumCycledItems()).First(); }

int Hotspot::GetNumInteractions(int numInvInteractions) const {
    return static_cast<int>(Cycle(numInvInteractions).positions.size());
}

int Hotspot::GetIconIDAt(int index) const {
    if (index == ExamineIndex() && HasContextLook()) return Hub::Cursors().lookCursor_ID;
    return index >= 0 && index < ExamineIndex() && !useButtons[index]->isDisabled ? useButtons[index]->iconID : -1;
}

// Takes the use and examine positions off the player's index: with three use buttons, index 5
// gives 5 - 3 - 1 = 1, the second match. The matches are reused, not rebuilt, so that they agree
// with the cycle last counted.
std::shared_ptr<Button> Hotspot::ActiveInvButton() const {
    const int match = Hub::Interactions().InteractionIndex() - ExamineIndex() - 1;
    if (match < 0 || !Hub::Settings().cycleInventoryCursors) return nullptr;
    const int index = GetMatchingInvInteractionData(false).GetInvInteractionIndex(match);
    return index >= 0 && index < std::ssize(invButtons) ? invButtons[index] : nullptr;
}

int Hotspot::GetActiveInvButtonID() const {
    const auto button = ActiveInvButton();
    return button ? button->invID : -1;
}

std::shared_ptr<InvInstance> Hotspot::CreateActiveInvInstance() const {
    const auto button = ActiveInvButton();
    if (!button) return nullptr;
    auto instance = std::make_shared<InvInstance>(button->invID);
    instance->SetSelectItemMode(button->selectItemMode);
    return instance;
}

void Hotspot::RestoreInteraction() {
    const auto cycle = Cycle(NumCycledItems());
    const bool resets = Hub::Settings().whenReselectHotspot == WhenReselectHotspot::ResetIcon;
    // The old position is kept only if it is still open, as a button may have been disabled or an
    // item lost since.
    if (resets || !cycle.Contains(lastInteractionIndex)) lastInteractionIndex = cycle.First();
    Hub::Interactions().SetInteractionIndex(lastInteractionIndex);
}

}  // namespace PW
