#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "host/content/json_form.h"

namespace host {

/// Runs `work`, and puts `place` in front of the text of a `ContentError` that comes out of it.
template <class Work>
decltype(auto) At(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const ContentError& error) {
        throw ContentError(std::string(place) + ": " + error.what());
    }
}

/// Sets the described fields of one component or asset, and of all that it owns, from JSON.
class ValueReader {
public:
    enum class Source {
        GameFile,  ///< Written by an author.
        ThisRun,   ///< Written by `WriteJson` in the content style, so references may be numbers.
        Stored,
    };

    explicit ValueReader(Source source) : source_(source) {}

    /// Finds what an "@..." reference names. Without it such references are refused.
    std::function<Entity*(std::string_view path)> findInScene;

    void Read(const ValueType& type, void* value, const Json& json);
    void ReadField(const ClassInfo& type, void* instance, std::string_view name, const Json& json);
    /// Reads every member but "type", and notes the class's after-load steps.
    void ReadFields(const ClassInfo& type, void* instance, const Json& json);
    /// The same for a record; an asset also takes a "name".
    void ReadAsset(const ClassInfo& type, Record& record, const Json& json);
    void NoteAfterLoad(const ClassInfo& type, void* instance);
    /// Resolves the "$name" references and runs the after-load steps, the innermost first.
    void Finish();

    /// A number as the source may write it: stored JSON spells its infinities, and content writes no
    /// infinity and no number beyond what a game can mean.
    double Number(const Json& json) const;
    float Float(const Json& json) const { return Json::ToFloat(Number(json)); }
    /// Numbers past the fewest may be left out, and are then `rest`.
    void ReadFloats(float* values, int fewest, int most, float rest, const Json& json) const;

    /// The registered class that a "type" member names.
    static const ClassInfo& ClassNamed(const Json& name);

private:
    struct Pending {
        std::string place;
        std::function<void()> work;
    };

    void ReadValue(const ValueType& type, void* value, const Json& json);
    void ReadList(const ValueType& type, void* value, const Json& json);
    void ReadRecord(const ValueType& type, void* value, const Json& json);
    void ReadReference(const ValueType& type, void* value, const Json& json);
    Color ReadColor(const Json& json) const;
    static void RunPending(std::vector<Pending>& pending);

    Source source_;
    bool reading_ = false;
    std::string place_;       ///< "actions[2].endings[0]"; it is left as it is when an error is thrown.
    bool anyNumber_ = false;  ///< The field being read takes any number that a float holds.
    std::map<std::string, Entity*, std::less<>> labelled_;
    std::vector<Pending> links_;
    std::vector<Pending> afterLoad_;
};

/// The numbers by which `WriteJson` refers to entities.
struct EntityNumbers {
    int NumberOf(Entity* entity);
    Entity* Find(int number) const;

    std::vector<Ref<Entity>> entities;
};

/// A value as an author writes it, in a file of the game's.
template <class T>
T ReadAuthored(const Json& json) {
    T value{};
    ValueReader reader(ValueReader::Source::GameFile);
    reader.Read(ValueTypeOf<T>(), &value, json);
    reader.Finish();
    return value;
}

}  // namespace host
