#pragma once

#include <memory>
#include <vector>

#include "host/objects/entity.h"
#include "interaction/interaction_types.h"

namespace PW {

class Hotspot;
class InvInstance;

/// The carried items that a hotspot or another item has an enabled interaction for, in the order of those.
class MatchingInvInteractionData {
public:
    explicit MatchingInvInteractionData(const Hotspot& hotspot);
    explicit MatchingInvInteractionData(const InvInstance& invInstance);

    int NumMatchingInteractions() const { return static_cast<int>(matches_.size()); }
    /// Those that still exist.
    std::vector<std::shared_ptr<InvInstance>> InvInstances() const;
    /// The match's place among the hotspot's inventory buttons or the item's enabled combinations, or -1.
    int GetInvInteractionIndex(int i) const;
    /// Gives the match's instance the mode that its interaction asks for.
    void SetSelectItemMode(int i) const;

private:
    struct Match {
        host::Ref<InvInstance> invInstance;
        int invInteractionIndex;
        SelectItemMode selectItemMode;
    };

    void AddCarried(int itemID, int interactionIndex, SelectItemMode mode);

    std::vector<Match> matches_;
};

}  // namespace PW
