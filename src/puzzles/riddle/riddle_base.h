#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/objects/object.h"

namespace PW {
class GVar;
}

namespace RiddlePuzzle {

/// The part of a riddle chooser that does not depend on the kind of entry.
class RiddleChooser : public host::Component {
public:
    static void Describe(host::Type<RiddleChooser>& type);

    std::string _packIndexVariableName;  ///< The label of the global integer that selects the entry, from 1.

    /// The 0-based entry shown, or none.
    std::optional<int> CurrentPackIndex() const;

    /// Shows the entry that the variable selects, in place of the one shown. A value above the number
    /// of entries in use, or below 1, selects the first and is written back; without the variable,
    /// the first is shown.
    virtual void ChoosePack();

protected:
    /// Finds the variable, unless it already has, and shows nothing as yet. It also runs when the
    /// component starts, unless a choice came first.
    void OnStart() override;

    virtual int EntryCount() const = 0;
    /// Null when the entry is missing.
    virtual host::Object* EntryObject(int index) const = 0;

    host::Ref<PW::GVar> _packIndexVariable;
    std::optional<int> _currentPackIndex;  ///< 1-based.
    int _numberOfPack = 0;                 ///< The number of entries in use.
    bool _isStarted = false;

private:
    void SetShown(bool shown) const;
};

/// Shows one of its entries, chosen by a global integer that the story advances.
template <class T>
class RiddleBase : public RiddleChooser {
public:
    static void Describe(host::Type<RiddleBase>& type) {
        type.About("Shows one of its entries, chosen by a global integer that the story advances.");
        type.template Base<RiddleChooser>().Field("_packs", &RiddleBase::_packs);
        type.About("_packs", "the objects to choose from, in order: a value of 1 shows the first");
    }

    std::vector<host::Ref<T>> _packs;

    const std::vector<host::Ref<T>>& Packs() const { return _packs; }

protected:
    int EntryCount() const override { return static_cast<int>(_packs.size()); }
    host::Object* EntryObject(int index) const override {
        if (index < 0 || index >= EntryCount()) return nullptr;
        const auto& entry = _packs[static_cast<std::size_t>(index)];
        return entry ? &entry->GetObject() : nullptr;
    }
};

}  // namespace RiddlePuzzle
