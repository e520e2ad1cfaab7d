#include "host/objects/object.h"

#include <random>

#include "host/objects/clock.h"
#include "host/objects/copy.h"
#include "host/objects/layers.h"
#include "host/objects/scene.h"
#include "host/objects/world.h"

namespace host {
namespace {

/// Counts down from a fresh place in each run. It is not seeded: a run that loads a save must not
/// repeat the numbers of the run that wrote it.
struct InstanceNumbers {
    int last = -(1 << 24) - static_cast<int>(std::random_device()() % (1U << 30));
};

Object* FindActive(Object& object, const std::function<Object*(Object&)>& match) {
    if (!object.IsActive()) return nullptr;
    if (Object* found = match(object)) return found;
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (Object* found = FindActive(*object.Child(i), match)) return found;
    }
    return nullptr;
}

Object* FindActive(const std::function<Object*(Object&)>& match) {
    for (const auto& root : AllRootObjects()) {
        if (Object* found = FindActive(*root, match)) return found;
    }
    return nullptr;
}

bool Deliver(const std::vector<Ref<Component>>& receivers, std::string_view operation, const Argument& argument) {
    bool received = false;
    for (const auto& receiver : receivers) {
        if (receiver && receiver->GetObject().IsActive()) received |= CallOperation(*receiver, operation, argument);
    }
    return received;
}

}  // namespace

Object::~Object() = default;

Object& Object::MakeDormant(Object* parent) {
    auto& objects = World::Current().objects_;
    Object& object = *objects.emplace_back(new Object());
    object.slot_ = objects.size() - 1;
    object.Link(parent, nullptr);
    return object;
}

Ref<Object> Object::Create(std::string name) {
    Object& object = MakeDormant(nullptr);
    object.name_ = std::move(name);
    object.MoveToScene(*Scenes::Active());
    return &object;
}

Ref<Object> Object::Find(std::string_view name) {
    const std::size_t slash = name.find('/');
    return FindActive([&](Object& object) -> Object* {
        if (object.name_ == name) return &object;
        if (slash == std::string_view::npos || object.name_ != name.substr(0, slash)) return nullptr;
        Object* child = object.FindChild(name.substr(slash + 1));
        return child && child->IsActive() ? child : nullptr;
    });
}

Ref<Object> Object::FindWithTag(std::string_view tag) {
    return FindActive([&](Object& object) { return object.tag_ == tag ? &object : nullptr; });
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

void Object::SetLayer(int layer) {
    if (layer >= 0 && layer < Layers::count) layer_ = layer;
}

int Object::InstanceNumber() const {
    if (instanceNumber_ == 0) instanceNumber_ = --PerRun<InstanceNumbers>().last;
    return instanceNumber_;
}

void Object::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActivity({this});
}

void Object::RefreshActivity(const std::vector<Object*>& roots) {
    std::vector<Component*> affected;
    for (Object* root : roots) root->UpdateActiveFlags(affected);
    if (affected.empty()) return;
    SortByOrder(affected, !affected.front()->object_->active_);
    for (Component* component : affected) component->Refresh();
}

void Object::UpdateActiveFlags(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && scene_ && (!parent_ || parent_->active_);
    if (active == active_) return;
    active_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Object* child : children_) child->UpdateActiveFlags(affected);
}

void Object::SortByOrder(std::vector<Component*>& components, bool reversed) {
    std::ranges::stable_sort(components, [reversed](const Component* a, const Component* b) {
        return reversed ? a->ExecutionOrder() > b->ExecutionOrder() : a->ExecutionOrder() < b->ExecutionOrder();
    });
}

void Object::Destroy(float delay) {
    World::Current().doomed_.push_back({this, PerRun<Clock>().now + (delay > 0 ? delay : 0)});
}

void Object::DestroyNow() { Retire({this}); }

void Object::MarkRetiring(std::vector<Object*>& objects, std::vector<Component*>& components) {
    if (std::exchange(retiring_, true)) return;
    objects.push_back(this);
    for (const auto& component : components_) {
        if (!std::exchange(component->retiring_, true)) components.push_back(component.get());
    }
    for (Object* child : children_) child->MarkRetiring(objects, components);
}

void Object::Retire(const std::vector<Object*>& roots) {
    std::vector<Object*> objects;
    std::vector<Component*> components;
    for (Object* root : roots) root->MarkRetiring(objects, components);
    SortByOrder(components, true);
    for (Component* component : components) component->Refresh();
    for (Component* component : components) component->Finish();

    World& world = World::Current();
    for (Object* object : objects) {
        for (const auto& component : object->components_) component->Expire();
        object->Expire();
        object->Unlink();
        object->active_ = false;
        object->scene_ = nullptr;

        world.objects_.back()->slot_ = object->slot_;
        std::swap(world.objects_[object->slot_], world.objects_.back());
        world.destroyed_.push_back(std::move(world.objects_.back()));
        world.objects_.pop_back();
    }
}

Ref<Object> Object::Instantiate(Object* parent) const {
    return Instantiate(parent, [](Object&) {});
}

Ref<Object> Object::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
    return Instantiate(parent, [&](Object& copy) {
        copy.SetPosition(position);
        copy.SetRotation(rotation);
    });
}

Ref<Object> Object::Instantiate(Object* parent, const std::function<void(Object&)>& place) const {
    Copier copier;
    Object& copy = copier.CopyTree(*this, nullptr);
    copier.Finish();
    copy.Link(parent && !parent->retiring_ ? parent : nullptr, Scenes::Active());
    place(copy);
    RefreshActivity({&copy});
    return &copy;
}

Ref<Scene> Object::GetScene() const { return scene_; }

bool Object::IsTemplate() const { return !scene_ && !IsDestroyed(); }

bool Object::IsPersistent() const { return scene_ && scene_ == Scenes::Persistent(); }

void Object::MoveToScene(Scene& scene) {
    if (retiring_ || (scene_ == &scene && !parent_)) return;
    if (parent_) SetParent(nullptr);
    Link(nullptr, &scene);
    RefreshActivity({this});
}

void Object::KeepAcrossScenes() {
    if (scene_) Root().MoveToScene(*Scenes::Persistent());
}

Object& Object::Root() { return parent_ ? parent_->Root() : *this; }

bool Object::SetParent(Object* parent, bool keepWorldPlacement) {
    if (parent == parent_) return true;
    if (retiring_) return false;
    // A template joins no scene this way, and nothing of a scene joins a template.
    if (parent && (parent->retiring_ || parent->IsChildOf(this) || parent->IsTemplate() != IsTemplate())) return false;

    const Placement before = Placed();
    Link(parent, scene_);
    if (keepWorldPlacement) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        for (int axis = 0; axis < 3; ++axis) {
            if (parentScale[axis] != 0) localScale_[axis] = before.scale[axis] / parentScale[axis];
        }
    }
    RefreshActivity({this});
    return true;
}

void Object::Link(Object* parent, Scene* scene) {
    Unlink();
    parent_ = parent;
    SetSceneOfSubtree(parent ? parent->scene_ : scene);
    if (auto* siblings = Siblings()) siblings->push_back(this);
    MarkMoved();
}

void Object::Unlink() {
    if (auto* siblings = Siblings()) std::erase(*siblings, this);
    parent_ = nullptr;
}

std::vector<Object*>* Object::Siblings() const {
    if (parent_) return &parent_->children_;
    return scene_ ? &scene_->roots_ : nullptr;
}

void Object::SetSceneOfSubtree(Scene* scene) {
    scene_ = scene;
    for (Object* child : children_) child->SetSceneOfSubtree(scene);
}

bool Object::IsChildOf(const Object* ancestor) const {
    return this == ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

Ref<Object> Object::Child(int index) const { return index >= 0 && index < ChildCount() ? children_[index] : nullptr; }

Ref<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Object* child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Object::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::ranges::find(*siblings, this) - siblings->begin()) : 0;
}

void Object::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) return;
    std::erase(*siblings, this);
    siblings->insert(siblings->begin() + Clamp(index, 0, static_cast<int>(siblings->size())), this);
}

Component& Object::Attach(const ClassInfo& type) {
    std::unique_ptr<Entity> made(type.create ? type.create() : nullptr);
    if (!dynamic_cast<Component*>(made.get())) throw ContentError('"' + type.name + "\" is not a component");
    Component& component = *components_.emplace_back(static_cast<Component*>(made.release()));
    component.object_ = this;
    component.class_ = &type;
    component.retiring_ = retiring_;
    if (IsDestroyed()) component.Expire();
    return component;
}

Ref<Component> Object::AddComponent(const ClassInfo& type) {
    Component& component = Attach(type);
    component.Refresh();
    return &component;
}

Ref<Component> Object::GetComponent(std::string_view typeName) const {
    for (const auto& component : components_) {
        for (const ClassInfo* type = component->class_; type; type = type->base) {
            if (!typeName.empty() && type->name == typeName) return component.get();
        }
    }
    return nullptr;
}

bool Object::SendMessage(std::string_view operation, const Argument& argument) {
    return Deliver(GetComponents<Component>(), operation, argument);
}

bool Object::BroadcastMessage(std::string_view operation, const Argument& argument) {
    return Deliver(GetComponentsInChildren<Component>(), operation, argument);
}

Ref<Object> ObjectOf(Entity* entity) {
    if (const auto* component = dynamic_cast<Component*>(entity)) return &component->GetObject();
    return dynamic_cast<Object*>(entity);
}

}  // namespace host
