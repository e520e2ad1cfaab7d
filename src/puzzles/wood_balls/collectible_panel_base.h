#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/physics2d/body2d.h"

namespace Puzzle_Games::Wood_Balls::Scripts {

/// A trigger area that keeps the balls inside it, in the order they came in.
class CollectiblePanelBase : public host::Component, public host::TriggerListener2D {
public:
    static void Describe(host::Type<CollectiblePanelBase>& type);

    std::vector<host::Ref<host::Object>> BallObjects;
    std::vector<std::uintptr_t> BallHashes;           ///< Identities of the same objects, to compare panels.
    host::Ref<host::Collider2D> Collider2DComponent;  ///< Its own trigger; found on its object when not set.

    /// Called whenever a ball comes or goes.
    virtual void UpdateQuantity() {}

    static std::uintptr_t HashOf(const host::Object& ball) { return reinterpret_cast<std::uintptr_t>(&ball); }
    bool Holds(std::uintptr_t hash) const;

protected:
    void OnWake() override;
    void OnTriggerEnter2D(host::Collider2D& other) override;
    void OnTriggerExit2D(host::Collider2D& other) override;
};

/// A side panel's area; its owner hears of every change.
class ViewModel : public CollectiblePanelBase {
public:
    static void Describe(host::Type<ViewModel>& type);

    /// Counts afresh whatever lies inside now.
    void Initialize(std::function<void()> quantityChanged);
    void UpdateQuantity() override;

private:
    std::function<void()> _quantityChanged;
};

/// The cart's area.
class CartColliderPanel : public CollectiblePanelBase {
public:
    static void Describe(host::Type<CartColliderPanel>& type);

    int _figureObjectsCount = 0;

    void UpdateQuantity() override { _figureObjectsCount = static_cast<int>(BallObjects.size()); }
};

}  // namespace Puzzle_Games::Wood_Balls::Scripts
