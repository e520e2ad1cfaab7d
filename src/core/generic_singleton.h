#pragma once

#include <string>

#include "host/objects/object.h"
#include "host/objects/world.h"

namespace Base {

/// A component of which a run has one: the one in the scene, else one made on first use.
/// A subclass that overrides `OnWake` calls this one first.
template <class T>
class GenericSingleton : public host::Component {
public:
    static host::Ref<T> Instance() {
        host::Ref<T>& instance = host::PerRun<Slot>().instance;
        if (!instance) instance = host::FindFirst<T>();
        if (!instance) instance = host::Object::Create(ShortName())->template AddComponent<T>();
        return instance;
    }

protected:
    void OnWake() override {
        host::Ref<T>& instance = host::PerRun<Slot>().instance;
        if (!instance) instance = static_cast<T*>(this);
        if (instance.Get() != this) GetObject().Destroy();

        if (const auto parent = GetObject().Parent(); parent && parent->IsPersistent()) GetObject().KeepAcrossScenes();
    }

private:
    struct Slot {
        host::Ref<T> instance;
    };

    /// The registered name, without its namespaces.
    static std::string ShortName() {
        const std::string& name = host::ClassOf<T>().name;
        return name.substr(name.find_last_of(".:") + 1);
    }
};

}  // namespace Base
