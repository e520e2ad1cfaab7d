/*
 * Keeps enabled components in one registry and the `Remember` components of persistent menus in
 * another, and answers searches by number or scene. A scene narrows a search by number only while
 * sub-scenes are open. The private searches yield a component or a list of objects, from which the
 * header's templates fetch the wanted type. The menu registry is searched only when persistent
 * objects are listed.
 */
#include "persistence/constant_id_manager.h"

#include <unordered_set>

#include "characters/player.h"
#include "core/kick_starter.h"
#include "host/ui/canvas.h"
#include "persistence/remember.h"
#include "persistence/scene_changer.h"

namespace PW {

namespace {

bool SubScenesAreOpen() {
    const auto sceneChanger = KickStarter::sceneChanger();
    return sceneChanger && sceneChanger->SubScenesAreOpen();
}

bool IsIn(const host::Component& component, const host::Scene* scene) {
    return component.GetObject().GetScene() == scene;
}

// The canvas must be on the root itself; one further down does not count.
bool BelongsToPersistentMenu(const ConstantID& component) {
    auto& root = component.GetObject().Root();
    return root.IsPersistent() && dynamic_cast<const Remember*>(&component) && root.GetComponent<host::ui::Canvas>();
}

/// Appends the object of each component that passes, once.
template <class Test>
void CollectObjects(const host::Registry<ConstantID>& components, std::vector<host::Object*>& objects, Test passes) {
    // Starting from what the list already holds lets two calls fill one list without duplicates.
    std::unordered_set<const host::Object*> seen(objects.begin(), objects.end());
    for (const ConstantID* component : components) {
        auto* object = &component->GetObject();
        // The test comes first: a component that fails must not mark its object as seen, since
        // another on the same object may pass.
        if (passes(*component) && seen.insert(object).second) objects.push_back(object);
    }
}

template <class Test>
ConstantID* FindFirst(const host::Registry<ConstantID>& components, int number, Test passes) {
    if (number == 0) return nullptr;
    for (ConstantID* component : components) {
        if (component->constantID == number && passes(*component)) return component;
    }
    return nullptr;
}

bool Anything(const host::Object& /*object*/) { return true; }

}  // namespace

void ConstantIDManager::Register(ConstantID* constantID) {
    if (!constantID) return;
    if (BelongsToPersistentMenu(*constantID)) {
        // A menu's canvas becomes persistent only after its components were first enabled.
        constantIDs.Remove(constantID);
        menuConstantIDs.Add(constantID);
    } else {
        constantIDs.Add(constantID);
    }
}

// A component that is already in the menu set fails the removal and so stays there when its menu
// is hidden; one still in the main set moves over now.
void ConstantIDManager::Unregister(ConstantID* constantID) {
    if (constantID && constantIDs.Remove(constantID) && BelongsToPersistentMenu(*constantID)) {
        menuConstantIDs.Add(constantID);
    }
}

host::Ref<ConstantID> ConstantIDManager::GetConstantID(int constantIDValue,
                                                       bool prioritisePersistentOrMainScene) const {
    return static_cast<ConstantID*>(Find(constantIDValue, prioritisePersistentOrMainScene, &Anything));
}

host::Ref<ConstantID> ConstantIDManager::GetConstantID(int constantIDValue, const host::Scene& scene,
                                                       bool sceneOnlyPrioritises) const {
    return static_cast<ConstantID*>(Find(constantIDValue, scene, sceneOnlyPrioritises, &Anything));
}

host::Component* ConstantIDManager::Find(int constantIDValue, bool prioritisePersistentOrMainScene, Test test) const {
    if (prioritisePersistentOrMainScene && SubScenesAreOpen()) {
        const auto preferred = [&, mainScene = SceneChanger::CurrentScene()](const ConstantID& candidate) {
            return (candidate.GetObject().IsPersistent() || IsIn(candidate, mainScene)) && test(candidate.GetObject());
        };
        // If number 5 was registered first in a sub-scene and then in the main scene, this pass
        // returns the main scene's; without it the sub-scene's would win. With no preferred match,
        // the search below takes any scene.
        if (auto* found = FindFirst(constantIDs, constantIDValue, preferred)) return found;
    }
    return FindFirst(constantIDs, constantIDValue,
                     [&](const ConstantID& candidate) { return test(candidate.GetObject()); });
}

host::Component* ConstantIDManager::Find(int constantIDValue, const host::Scene& scene, bool sceneOnlyPrioritises,
                                         Test test) const {
    if (SubScenesAreOpen()) {
        auto* found = FindFirst(constantIDs, constantIDValue, [&](const ConstantID& candidate) {
            return IsIn(candidate, &scene) && test(candidate.GetObject());
        });
        // For a strict search null is the final answer here; one that merely prioritises the scene
        // goes on to the others.
        if (found || !sceneOnlyPrioritises) return found;
    }
    return Find(constantIDValue, false, test);
}

std::vector<host::Object*> ConstantIDManager::ObjectsWith(int constantIDValue, const host::Scene* scene) const {
    std::vector<host::Object*> objects;
    // `CollectObjects` has no check for 0 of its own, unlike `FindFirst`.
    if (constantIDValue == 0) return objects;
    const bool anyScene = !scene || !SubScenesAreOpen();
    CollectObjects(constantIDs, objects, [&](const ConstantID& candidate) {
        return candidate.constantID == constantIDValue && (anyScene || IsIn(candidate, scene));
    });
    return objects;
}

std::vector<host::Object*> ConstantIDManager::ObjectsIn(const host::Scene& scene) const {
    std::vector<host::Object*> objects;
    // Numbers are not tested, so components with 0 count too, and the scene applies even when no
    // sub-scene is open.
    CollectObjects(constantIDs, objects, [&](const ConstantID& candidate) { return IsIn(candidate, &scene); });
    return objects;
}

std::vector<host::Object*> ConstantIDManager::PersistentButNotPlayerObjects() const {
    std::vector<host::Object*> objects;
    CollectObjects(constantIDs, objects, [](const ConstantID& candidate) {
        return candidate.GetObject().IsPersistent() && !candidate.GetComponentInParent<Player>();
    });
    // Membership of the menu set is the test here, and an object that the first call added is not
    // added again.
    CollectObjects(menuConstantIDs, objects, [](const ConstantID&) { return true; });
    return objects;
}

}  // namespace PW
