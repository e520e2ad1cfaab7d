#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "host/objects/type.h"

namespace host {

/// Copies described fields deeply: owned records are copied, assets are shared, and references to
/// anything that was copied along follow the copy. Fields that are not described keep their defaults.
class Copier {
public:
    /// A dormant copy of a subtree, under `parent` or outside every scene.
    Object& CopyTree(const Object& original, Object* parent);
    void CopyValue(const ValueType& type, void* to, const void* from);
    /// Points the copied references at their targets. Call it once, last.
    void Finish();

private:
    struct Link {
        const ValueType* type;
        void* value;
        Entity* target;
    };

    void CopyFields(const ClassInfo& type, void* to, void* from);
    std::shared_ptr<Entity> CopyRecord(const ValueType& field, Entity* original);

    std::unordered_map<const Entity*, Entity*> copies_;
    std::vector<Link> links_;
};

/// Copies anything that can be a field: a record of a registered class, a list of them, a described struct.
template <class T>
void DeepCopy(const T& from, T& to) {
    Copier copier;
    copier.CopyValue(ValueTypeOf<T>(), &to, &from);
    copier.Finish();
}

template <class T>
T DeepCopy(const T& original) {
    T copy{};
    DeepCopy(original, copy);
    return copy;
}

}  // namespace host
