#include "host/objects/entity.h"

#include <fmt/format.h>

#include "host/objects/object.h"

namespace host {

Entity::~Entity() {
    if (!anchor_) return;
    anchor_->entity = nullptr;
    if (--anchor_->users == 0) delete anchor_;
}

const std::string& Entity::Name() const {
    static const std::string none;
    return none;
}

const ClassInfo* Entity::Class() const { return Types().Find(typeid(*this)); }

std::string Entity::ToString() const {
    const ClassInfo* type = Class();
    if (type && !type->name.empty()) return Name().empty() ? type->name : fmt::format("{} ({})", Name(), type->name);
    return dynamic_cast<const Object*>(this) ? Name() + " (Object)" : Name();
}

Anchor* Entity::GetAnchor() const {
    if (!anchor_) anchor_ = new Anchor{const_cast<Entity*>(this), 1};
    return anchor_;
}

void RefBase::ThrowEmpty() { throw EmptyRefError(); }

void RefBase::Free(Anchor* anchor) { delete anchor; }

}  // namespace host
