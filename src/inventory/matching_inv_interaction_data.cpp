/*
 * Collects the carried items that can be used on a hotspot or combined with another item. Each
 * constructor walks the interactions in their own order and hands them to AddCarried, which
 * appends one match for each carried instance of the wanted item. The accessors then work by
 * position in that list.
 */
#include "inventory/matching_inv_interaction_data.h"

#include "core/hub.h"
#include "interaction/hotspot.h"
#include "inventory/runtime_inventory.h"

namespace PW {

MatchingInvInteractionData::MatchingInvInteractionData(const Hotspot& hotspot) {
    if (!hotspot.provideInvInteraction) return;
    // The stored index counts disabled buttons too: with button 0 disabled and button 1 enabled,
    // the match records 1, which still points into invButtons.
    for (int i = 0; i < std::ssize(hotspot.invButtons); ++i) {
        const Button& button = *hotspot.invButtons[i];
        if (!button.isDisabled) AddCarried(button.invID, i, button.selectItemMode);
    }
}

MatchingInvInteractionData::MatchingInvInteractionData(const InvInstance& invInstance) {
    const auto& combinations = invInstance.CombineInteractions();
    for (int i = 0; i < std::ssize(combinations); ++i) AddCarried(combinations[i]->combineID, i, SelectItemMode::Use);
}

void MatchingInvInteractionData::AddCarried(int itemID, int interactionIndex, SelectItemMode mode) {
    // Two separate stacks of one item give two matches with the same interaction index, and an
    // item not carried gives none.
    for (const auto& carried : Hub::Inventory().GetInstances(itemID)) {
        matches_.push_back({carried, interactionIndex, mode});
    }
}

std::vector<std::shared_ptr<InvInstance>> MatchingInvInteractionData::InvInstances() const {
    std::vector<std::shared_ptr<InvInstance>> instances;
    for (const Match& match : matches_) {
        if (match.invInstance) instances.push_back(host::Share(match.invInstance.Get()));
    }
    return instances;
}

int MatchingInvInteractionData::GetInvInteractionIndex(int i) const {
    return i >= 0 && i < NumMatchingInteractions() ? matches_[i].invInteractionIndex : -1;
}

void MatchingInvInteractionData::SetSelectItemMode(int i) const {
    // A match can outlive its instance, so the reference is tested as well as the range.
    if (i < 0 || i >= NumMatchingInteractions() || !matches_[i].invInstance) return;
    matches_[i].invInstance->SetSelectItemMode(matches_[i].selectItemMode);
}

}  // namespace PW
