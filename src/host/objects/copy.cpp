#include "host/objects/copy.h"

#include "host/objects/object.h"

namespace host {

Object& Copier::CopyTree(const Object& original, Object* parent) {
    Object& copy = Object::MakeDormant(parent);
    copies_[&original] = &copy;
    copy.name_ = original.name_;
    copy.tag_ = original.tag_;
    copy.layer_ = original.layer_;
    copy.activeSelf_ = original.activeSelf_;
    copy.localPosition_ = original.localPosition_;
    copy.localRotation_ = original.localRotation_;
    copy.localScale_ = original.localScale_;

    for (const auto& component : original.components_) {
        const ClassInfo& type = *component->Class();
        Component& twin = copy.Attach(type);
        copies_[component.get()] = &twin;
        CopyFields(type, dynamic_cast<void*>(&twin), dynamic_cast<void*>(component.get()));
    }
    for (const Object* child : original.children_) CopyTree(*child, &copy);
    return copy;
}

void Copier::CopyValue(const ValueType& type, void* to, const void* from) {
    using Kind = ValueType::Kind;
    // The descriptions hand out mutable addresses; nothing is written through this one.
    void* source = const_cast<void*>(from);
    switch (type.kind) {
        case Kind::List:
        case Kind::Optional:
            type.resize(to, type.size(from));
            for (std::size_t i = 0; i < type.size(from); ++i)
                CopyValue(*type.element, type.at(to, i), type.at(source, i));
            break;
        case Kind::Struct: CopyFields(type.classInfo(), to, source); break;
        case Kind::Record: type.point(to, CopyRecord(type, type.target(from)).get()); break;
        case Kind::Asset: type.point(to, type.target(from)); break;
        case Kind::Ref:
        case Kind::AnyRef: links_.push_back({&type, to, type.target(from)}); break;
        default: type.assign(to, from);
    }
}

void Copier::CopyFields(const ClassInfo& type, void* to, void* from) {
    if (type.base) CopyFields(*type.base, type.toBase(to), type.toBase(from));
    for (const FieldInfo& field : type.fields) {
        CopyValue(*field.type, field.locate(to, field.member), field.locate(from, field.member));
    }
}

std::shared_ptr<Entity> Copier::CopyRecord(const ValueType& field, Entity* original) {
    if (!original) return nullptr;
    if (const auto known = copies_.find(original); known != copies_.end()) return known->second->Hold();

    const ClassInfo* type = RecordClass(field, *original);
    const auto copy = TypeRegistry::CreateRecord(type);
    if (const Entity* made = copy.get(); !made || typeid(*made) != typeid(*original)) {
        throw std::logic_error(std::string("cannot copy a record of the unregistered class ") +
                               typeid(*original).name());
    }
    copies_[original] = copy.get();
    CopyFields(*type, dynamic_cast<void*>(copy.get()), dynamic_cast<void*>(original));
    return copy;
}

void Copier::Finish() {
    for (const Link& link : std::exchange(links_, {})) {
        const auto copy = copies_.find(link.target);
        link.type->point(link.value, copy == copies_.end() ? link.target : copy->second);
    }
}

}  // namespace host
