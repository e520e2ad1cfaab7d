#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/math/math.h"
#include "host/objects/component.h"
#include "host/objects/type.h"

namespace host {

class Scene;

/// A named, placed node of a scene that carries components. The world owns it; hold it by `Ref`.
///
/// A template is an object tree outside every scene: it can be inspected, but never wakes.
class Object final : public Entity {
public:
    /// A new active object at the root of the active scene.
    static Ref<Object> Create(std::string name = "Object");

    /// The first active object of that name, or at that "Parent/Child" path, in the open scenes.
    static Ref<Object> Find(std::string_view name);
    static Ref<Object> FindWithTag(std::string_view tag);

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// "Parent/Child", from the root.
    std::string Path() const;
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int Layer() const { return layer_; }
    /// A number outside 0..31, as `Layers::Find` gives for an unknown name, changes nothing.
    void SetLayer(int layer);
    /// A negative number of the object's own, drawn so that it is most unlikely ever to recur in another run.
    int InstanceNumber() const;

    /// The object's own flag.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Active itself, under active parents, in an open scene.
    bool IsActive() const { return active_; }
    /// Wakes, enables or disables the components of the whole subtree before it returns.
    void SetActive(bool active);

    /// Destroys the object and its children at the end of this frame, or of the one `delay` scaled seconds on.
    void Destroy(float delay = 0);
    /// Safe inside any callback: handles read as empty at once, and the memory lasts until the frame ends.
    void DestroyNow();

    /// Copies the subtree into the active scene, or under `parent` with its local placement, and
    /// wakes it. References within the subtree follow the copy. The copy keeps the name.
    Ref<Object> Instantiate(Object* parent = nullptr) const;
    Ref<Object> Instantiate(Vec3 position, Quat rotation, Object* parent = nullptr) const;

    // Scenes

    /// Empty for a template.
    Ref<Scene> GetScene() const;
    bool IsTemplate() const;
    bool IsPersistent() const;
    /// Makes the object a root of `scene`.
    void MoveToScene(Scene& scene);
    /// Moves the object's root into the persistent scene.
    void KeepAcrossScenes();

    // Hierarchy

    Ref<Object> Parent() const { return parent_; }
    Object& Root();
    /// Null makes a root. The object joins its parent's scene. A cycle is refused with false.
    bool SetParent(Object* parent, bool keepWorldPlacement = true);
    /// True for the object itself too.
    bool IsChildOf(const Object* ancestor) const;
    /// A copy, so the hierarchy may change while it is walked.
    std::vector<Ref<Object>> Children() const { return {children_.begin(), children_.end()}; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    /// Empty for a bad index.
    Ref<Object> Child(int index) const;
    /// The descendant at a "Child/Grandchild" path, active or not.
    Ref<Object> FindChild(std::string_view path) const;
    int SiblingIndex() const;
    /// Clamped, so a large index means last.
    void SetSiblingIndex(int index);

    // Placement. Euler angles are degrees, and read back in [0, 360).

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

    Vec3 Position() const { return Vec3(Placed().matrix[3]); }
    Quat Rotation() const { return Placed().rotation; }
    Vec3 LossyScale() const { return Placed().scale; }
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::up);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 Right() const { return Rotation() * Axis::right; }
    Vec3 Up() const { return Rotation() * Axis::up; }
    Vec3 Forward() const { return Rotation() * Axis::forward; }

    const Mat4& LocalToWorld() const { return Placed().matrix; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }
    /// An axis of scale 0 gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Directions turn, but neither move nor scale.
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return glm::conjugate(Rotation()) * world; }
    /// Differs from its last reading whenever the world placement was written in between.
    std::uint32_t PlacementVersion() const { return Placed().version; }

    // Components. `T` may be a base class or an interface. Searches go depth first, self first.

    /// Wakes and enables the new component before it returns, if the object is active.
    template <std::derived_from<Component> T>
    Ref<T> AddComponent() {
        return AddComponent(ClassOf<T>()).template As<T>();
    }
    Ref<Component> AddComponent(const ClassInfo& type);
    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent() {
        const auto found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return {match, component.get()};
        }
        return nullptr;
    }
    /// The first component of the class registered under that name, or of a subclass.
    Ref<Component> GetComponent(std::string_view typeName) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        CollectOwn(found);
        return found;
    }
    /// The object itself is searched even when it is inactive.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (auto own = GetComponent<T>()) return own;
        for (const Object* child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        Collect(found, includeInactive);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const Object* object = this; object; object = object->parent_) {
            if (auto found = object->GetComponent<T>()) return found;
        }
        return nullptr;
    }
    /// Appends the subtree's components to `found`.
    template <class T>
    void Collect(std::vector<Ref<T>>& found, bool includeInactive) const {
        CollectOwn(found);
        for (const Object* child : children_) {
            if (includeInactive || child->activeSelf_) child->Collect(found, includeInactive);
        }
    }

    // Messages

    /// Calls the operation of that name on each component that has one, if the object is active.
    /// Says whether any had.
    bool SendMessage(std::string_view operation, const Argument& argument = {});
    /// The same for the object and its active descendants.
    bool BroadcastMessage(std::string_view operation, const Argument& argument = {});

private:
    friend class Component;
    friend class Copier;
    friend class ObjectReader;
    friend class Scene;
    friend class SceneLoader;
    friend class World;

    struct Placement {
        Mat4 matrix{1};
        Quat rotation;
        Vec3 scale{1};
        std::uint32_t version = 0;
        bool stale = true;
    };

    Object() = default;

    /// A new object that does not wake: the child of `parent`, or else a root outside every scene.
    static Object& MakeDormant(Object* parent);
    Component& Attach(const ClassInfo& type);
    /// Joins `parent`, or else becomes a root of `scene`, without any callback.
    void Link(Object* parent, Scene* scene);
    void Unlink();
    std::vector<Object*>* Siblings() const;
    void SetSceneOfSubtree(Scene* scene);
    /// Brings the active flags of the subtrees up to date, then their components.
    static void RefreshActivity(const std::vector<Object*>& roots);
    void UpdateActiveFlags(std::vector<Component*>& affected);
    /// Destroys the subtrees together: every component is disabled before any is destroyed.
    static void Retire(const std::vector<Object*>& roots);
    void MarkRetiring(std::vector<Object*>& objects, std::vector<Component*>& components);
    static void SortByOrder(std::vector<Component*>& components, bool reversed);
    Ref<Object> Instantiate(Object* parent, const std::function<void(Object&)>& place) const;

    const Placement& Placed() const {
        if (placement_.stale) Place();
        return placement_;
    }
    void Place() const;
    void MarkMoved();

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match, component.get());
        }
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    mutable int instanceNumber_ = 0;
    bool activeSelf_ = true;
    bool active_ = false;
    bool retiring_ = false;
    Scene* scene_ = nullptr;
    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::size_t slot_ = 0;  ///< Its place in the world's list of objects.
    Vec3 localPosition_{0};
    Quat localRotation_;
    Vec3 localScale_{1};
    mutable Placement placement_;
};

/// The roots of the open scenes in the order of opening, the persistent scene's last.
std::vector<Ref<Object>> AllRootObjects();

/// Every `T` on the active objects of the open scenes, enabled or not.
template <class T>
std::vector<Ref<T>> FindAll(bool includeInactive = false) {
    std::vector<Ref<T>> found;
    for (const auto& root : AllRootObjects()) {
        if (includeInactive || root->IsActiveSelf()) root->Collect(found, includeInactive);
    }
    return found;
}

template <class T>
Ref<T> FindFirst() {
    for (const auto& root : AllRootObjects()) {
        if (!root->IsActiveSelf()) continue;
        if (auto found = root->GetComponentInChildren<T>()) return found;
    }
    return nullptr;
}

/// The object itself, or the one that a component sits on; empty for anything else.
Ref<Object> ObjectOf(Entity* entity);

template <class T>
Ref<T> Component::GetComponent() const {
    return object_->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return object_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return object_->GetComponentInParent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return object_->GetComponents<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace host
