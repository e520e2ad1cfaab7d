#pragma once

#include <span>
#include <utility>

#include "host/timeline/timeline.h"

namespace PW {

/// The first two clips of a track that count in this frame, in order; a lone one is the second, and
/// those that are lacking are null.
template <class IsValid>
std::pair<const host::ClipInput*, const host::ClipInput*> ActiveClipPair(std::span<const host::ClipInput> inputs,
                                                                         IsValid isValid) {
    const host::ClipInput* earlier = nullptr;
    const host::ClipInput* later = nullptr;
    for (const host::ClipInput& input : inputs) {
        if (!input.isPlaying || input.weight <= 0.0001f || !isValid(input)) continue;
        earlier = std::exchange(later, &input);
        if (earlier) break;
    }
    return {earlier, later};
}

}  // namespace PW
