/*
 * Keeps a live list of the balls inside a trigger area and tells the derived class whenever it
 * changes. Entering and leaving balls update two parallel lists, one of objects and one of their
 * identities, and then call UpdateQuantity. A side panel passes that call on to its owner, while
 * the cart's area stores the new size.
 */
#include "puzzles/wood_balls/collectible_panel_base.h"

#include <algorithm>

#include "host/objects/object.h"
#include "host/objects/type.h"
#include "puzzles/wood_balls/ball.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

void CollectiblePanelBase::Describe(host::Type<CollectiblePanelBase>& type) {
    type.About("A trigger area of Wood Balls that lists the balls inside it.");
    type.Field("Collider2DComponent", &CollectiblePanelBase::Collider2DComponent);
    type.About("Collider2DComponent", "its trigger; none takes the collider on the same object");
}

void ViewModel::Describe(host::Type<ViewModel>& type) {
    type.About("A side panel of Wood Balls, which counts the balls in it.");
    type.Base<CollectiblePanelBase>();
}

void CartColliderPanel::Describe(host::Type<CartColliderPanel>& type) {
    type.About("The area of the Wood Balls cart, which counts the balls in it.");
    type.Base<CollectiblePanelBase>().Field("_figureObjectsCount", &CartColliderPanel::_figureObjectsCount);
    type.About("_figureObjectsCount", "how many balls are in the cart's area; it counts them itself");
}

void CollectiblePanelBase::OnWake() {
    if (!Collider2DComponent) Collider2DComponent = GetComponent<host::Collider2D>();
}

// An identity is the object's address, so the same ball compares equal across panels; WinChecker
// relies on this to avoid counting it twice.
bool CollectiblePanelBase::Holds(std::uintptr_t hash) const {
    return std::ranges::find(BallHashes, hash) != BallHashes.end();
}

void CollectiblePanelBase::OnTriggerEnter2D(host::Collider2D& other) {
    host::Object& ball = other.GetObject();
    // Colliders without a Ball are ignored, and a ball already listed is not added again.
    if (!ball.GetComponent<Ball>() || Holds(HashOf(ball))) return;
    BallObjects.emplace_back(&ball);
    BallHashes.push_back(HashOf(ball));
    UpdateQuantity();
}

void CollectiblePanelBase::OnTriggerExit2D(host::Collider2D& other) {
    // Only balls are ever listed, so anything else is simply not found and needs no check of its
    // own.
    const auto found = std::ranges::find(BallHashes, HashOf(other.GetObject()));
    if (found == BallHashes.end()) return;
    // Entry i of both lists is the same ball, so the place in one gives the place in the other.
    // The objects go first because erasing from BallHashes invalidates the iterator that the index
    // comes from.
    BallObjects.erase(BallObjects.begin() + (found - BallHashes.begin()));
    BallHashes.erase(found);
    UpdateQuantity();
}

void ViewModel::Initialize(std::function<void()> quantityChanged) {
    // Stored before the trigger comes back on, so that the balls it then reports reach the new
    // callback.
    _quantityChanged = std::move(quantityChanged);
    // Switching the trigger off and on again makes it report the balls already inside.
    if (Collider2DComponent) Collider2DComponent->SetEnabled(false);
    // Without clearing, Holds would turn away the balls reported again, and the owner would not
    // hear of them.
    BallObjects.clear();
    BallHashes.clear();
    if (Collider2DComponent) Collider2DComponent->SetEnabled(true);
}

void ViewModel::UpdateQuantity() {
    // Until Initialize has been called there is no callback, and calling an empty std::function
    // would throw; balls that enter by then are listed all the same.
    if (_quantityChanged) _quantityChanged();
}

}  // namespace Puzzle_Games::Wood_Balls::Scripts
