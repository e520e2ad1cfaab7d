/*
 * Fills C++ values from JSON by walking their `ValueType` descriptions: `ReadField` looks a member
 * up by name, `Read` and `ReadValue` write it at its address, and structs and records lead back to
 * `ReadFields`. `place_` grows and shrinks along that path and ends up in front of error texts.
 * References to a "$id" and after-load steps are queued with raw addresses and run in `Finish`, so
 * the values read must stay where they are until then. The source decides how strict the reading
 * is.
 */
#include "host/content/value_reader.h"

#include <fmt/format.h>

#include <limits>

#include "host/content/content.h"
#include "host/objects/world.h"
#include "host/text/strings.h"

namespace host {
namespace {

using Kind = ValueType::Kind;

/// Beyond this a float keeps no fraction: no place, size, speed or time of a game lies there, and the
/// geometry of a walkable area can no longer tell its edges apart. The game's own figures, in the
/// fields that say so (`Type::AnyNumber`), go as far as a float does.
constexpr double largestContentNumber = 1e7;

/// An author names an enumerator or gives its number. A copy made in this run, or a stored record,
/// may hold a number that code set.
int ReadEnum(const EnumInfo& info, const Json& json, bool isAuthored) {
    // An authored number must survive the trip to its name and back, so one that no enumerator has
    // ends in the error below, which lists the names that would do.
    const std::optional<int> value = json.IsString() ? info.ValueOf(json.AsString()) : json.AsInt();
    // A number without a name is named by its text.
    if (value && (!isAuthored || info.ValueOf(info.NameOf(*value)))) return *value;
    std::vector<std::string> names;
    for (const auto& [name, number] : info.Entries()) names.push_back(name);
    throw ContentError(fmt::format("unknown value {}; it can be {}", json.Dump(), Join(names, ", ")));
}

std::string WrongKind(std::string_view what) {
    return fmt::format("\"{}\" is not of the kind that belongs here", what);
}

}  // namespace

double ValueReader::Number(const Json& json) const {
    if (source_ != Source::GameFile) {
        if (const auto spelled = json.SpelledNumber()) return *spelled;
        return json.AsDouble();
    }
    const double value = json.AsDouble();
    const double largest = anyNumber_ ? std::numeric_limits<float>::max() : largestContentNumber;
    // Written as a negated `<=` so that a NaN, which compares false with everything, is refused
    // too. In an ordinary field 2e7 is refused; under `anyNumber_` it passes.
    if (!(std::abs(value) <= largest)) throw ContentError(fmt::format("{} is out of range", value));
    return value;
}

// Writes `most` floats whatever the JSON holds, so `values` needs room for that many. With 2 to 3
// numbers and a rest of 0, [4, 5] gives 4, 5, 0.
void ValueReader::ReadFloats(float* values, int fewest, int most, float rest, const Json& json) const {
    const Json::Array& numbers = json.AsArray();
    if (std::ssize(numbers) < fewest || std::ssize(numbers) > most) {
        throw ContentError(fmt::format("expected {} numbers, found {}", most, numbers.size()));
    }
    for (int i = 0; i < most; ++i) values[i] = i < std::ssize(numbers) ? Float(numbers[i]) : rest;
}

Color ValueReader::ReadColor(const Json& json) const {
    if (!json.IsString()) {
        std::array<float, 4> values{};
        // Three numbers make an opaque colour, as the alpha left out becomes 1.
        ReadFloats(values.data(), 3, 4, 1, json);
        return {values[0], values[1], values[2], values[3]};
    }
    if (const auto color = ParseColor(json.AsString())) return *color;
    throw ContentError(fmt::format("unknown colour \"{}\"", json.AsString()));
}

const ClassInfo& ValueReader::ClassNamed(const Json& name) {
    if (const ClassInfo* type = Types().Find(name.AsString())) return *type;
    throw ContentError(fmt::format("unknown type \"{}\"", name.AsString()));
}

// A throw skips the shrinking of `place_` in `ReadList` and `ReadField`, which is why it still
// names the innermost value here. Nested calls pass the error on as it is; otherwise each level
// would add the place again.
void ValueReader::Read(const ValueType& type, void* value, const Json& json) {
    // Only the outermost call adds the place, which by then names the innermost value.
    const bool isOutermost = !std::exchange(reading_, true);
    try {
        ReadValue(type, value, json);
    } catch (const ContentError& error) {
        if (!isOutermost || place_.empty()) throw;
        throw ContentError(place_ + ": " + error.what());
    }
    // A nested call leaves the flag set for the outer one that is still running, and the outermost
    // clears it.
    reading_ = !isOutermost;
}

void ValueReader::ReadValue(const ValueType& type, void* value, const Json& json) {
    switch (type.kind) {
        case Kind::Bool: *static_cast<bool*>(value) = json.AsBool(); break;
        case Kind::Int: *static_cast<int*>(value) = json.AsInt(); break;
        case Kind::Long: *static_cast<std::int64_t*>(value) = json.AsLong(); break;
        case Kind::Float: *static_cast<float*>(value) = Float(json); break;
        case Kind::Double: *static_cast<double*>(value) = Number(json); break;
        // A null reads as an empty string.
        case Kind::String: *static_cast<std::string*>(value) = json.IsNull() ? "" : json.AsString(); break;
        case Kind::Enum:
            *static_cast<int*>(value) = ReadEnum(type.enumInfo(), json, source_ == Source::GameFile);
            break;
        case Kind::Floats:
            // A value of three floats may leave out its last, which is then 0; other counts must
            // be met exactly.
            ReadFloats(static_cast<float*>(value), type.count == 3 ? 2 : type.count, type.count, 0, json);
            break;
        case Kind::Color: *static_cast<Color*>(value) = ReadColor(json); break;
        case Kind::Rotation: {
            Vec3 angles;
            // The three angles are written through the address of the first, so they must lie next
            // to each other in `Vec3`. The third may be left out and is then 0.
            ReadFloats(&angles.x, 2, 3, 0, json);
            *static_cast<Quat*>(value) = FromEuler(angles);
            break;
        }
        case Kind::List: ReadList(type, value, json); break;
        case Kind::Optional:
            // An optional is handled as a list of at most one element, which has to exist before
            // `at` can give its address.
            type.resize(value, json.IsNull() ? 0 : 1);
            if (!json.IsNull()) ReadValue(*type.element, type.at(value, 0), json);
            break;
        case Kind::Struct: ReadFields(type.classInfo(), value, json); break;
        case Kind::Record: ReadRecord(type, value, json); break;
        // An object describes the asset in place; anything else refers to one.
        case Kind::Asset: json.IsObject() ? ReadRecord(type, value, json) : ReadReference(type, value, json); break;
        case Kind::Ref:
        case Kind::AnyRef: ReadReference(type, value, json); break;
        case Kind::Custom: type.read(value, json); break;
    }
}

void ValueReader::ReadList(const ValueType& type, void* value, const Json& json) {
    const Json::Array& elements = json.AsArray();
    // Emptying the list first drops the old elements, so that a new one does not keep what an old
    // one at the same index held. The full size is set before the first element is read, because
    // queued work keeps addresses of elements and a later growth could move them.
    type.resize(value, 0);
    type.resize(value, elements.size());
    const std::size_t length = place_.size();
    for (std::size_t i = 0; i < elements.size(); ++i) {
        place_ += fmt::format("[{}]", i);
        ReadValue(*type.element, type.at(value, i), elements[i]);
        // Cuts the index off again: "actions[0]" goes back to "actions" before "[1]" is added.
        place_.resize(length);
    }
}

void ValueReader::ReadField(const ClassInfo& type, void* instance, std::string_view name, const Json& json) {
    const FieldValue field = type.FindField(instance, name);
    // Stored JSON may name fields that the class does not have, and they are skipped. From the
    // other sources such a name is an error.
    if (!field && source_ == Source::Stored) return;
    if (!field) throw ContentError(fmt::format("unknown field \"{}\"", name));
    const std::size_t length = place_.size();
    place_.append(length == 0 ? "" : ".").append(name);
    // The flag belongs to one field. Elements of a list share it, since they are read without
    // passing through here, while a field inside a struct brings its own; the outer value is put
    // back afterwards.
    const bool outerAnyNumber = std::exchange(anyNumber_, field.anyNumber);
    Read(*field.type, field.address, json);
    anyNumber_ = outerAnyNumber;
    place_.resize(length);
}

void ValueReader::ReadFields(const ClassInfo& type, void* instance, const Json& json) {
    // Finds the nearest class, from this one up through its bases, that has a shorthand field.
    // JSON that is not an object is then the value of that field alone.
    const ClassInfo* brief = &type;
    while (brief->shorthand.empty() && brief->base) brief = brief->base;
    if (!json.IsObject() && !brief->shorthand.empty()) {
        ReadField(type, instance, brief->shorthand, json);
    } else {
        for (const auto& [name, value] : json.AsObject()) {
            // "type" names the class unless the class has a field of that name, in which case it
            // is read as that field. "$id" is left to `ReadRecord`.
            const bool namesTheClass = name == "$type" || (name == "type" && !type.FindField(instance, name));
            if (!namesTheClass && name != "$id") ReadField(type, instance, name, value);
        }
    }
    // Comes after the fields, so the steps of nested values are already queued and run before this
    // one's.
    NoteAfterLoad(type, instance);
}

void ValueReader::NoteAfterLoad(const ClassInfo& type, void* instance) {
    // The base goes first, so its step runs before that of the derived class, which can build on
    // it. `toBase` adjusts the address, as a base need not start where the object does.
    if (type.base) NoteAfterLoad(*type.base, type.toBase(instance));
    if (!type.afterLoad) return;
    afterLoad_.push_back({place_, [step = *type.afterLoad, instance] { step.call(instance, step.member, {}); }});
}

void ValueReader::ReadRecord(const ValueType& type, void* value, const Json& json) {
    if (json.IsNull()) {
        type.point(value, nullptr);
        return;
    }
    // A field may have no class of its own described; the JSON then has to name one.
    const ClassInfo* recordClass = type.classInfo ? &type.classInfo() : nullptr;
    // A class with a field of its own called "type" is named by "$type".
    const Json* name = json.Find("$type");
    if (!name && !(recordClass && recordClass->HasField("type"))) name = json.Find("type");
    if (name) recordClass = &ClassNamed(*name);

    const auto record = TypeRegistry::CreateRecord(recordClass);
    if (!record && !name) throw ContentError("needs a \"type\"");
    // The value is pointed at the record before its fields are read. `point` refuses a record of a
    // kind that the field cannot hold.
    if (!record || !type.point(value, record.get())) throw ContentError(WrongKind(recordClass->name));
    // Labels are shared by all that this reader reads, so two records with the same "$id" clash
    // even when they are far apart.
    if (const Json* label = json.Find("$id"); label && !labelled_.emplace(label->AsString(), record.get()).second) {
        throw ContentError(fmt::format("the \"$id\" \"{}\" is used twice", label->AsString()));
    }
    ReadAsset(*recordClass, *record, json);
}

void ValueReader::ReadAsset(const ClassInfo& type, Record& record, const Json& json) {
    // Gives the address of the whole object, not of its `Record` part; `type` must therefore be
    // the class that the record really has.
    void* instance = dynamic_cast<void*>(&record);
    auto* asset = dynamic_cast<Asset*>(&record);
    const Json* name = json.Find("name");
    // "name" sets the asset's own name only if the class has no field called "name"; otherwise it
    // is read like other fields.
    if (!asset || !name || type.HasField("name")) {
        ReadFields(type, instance, json);
        return;
    }
    asset->name = name->AsString();
    for (const auto& [member, value] : json.AsObject()) {
        if (member != "name" && member != "type" && member != "$id") ReadField(type, instance, member, value);
    }
    NoteAfterLoad(type, instance);
}

void ValueReader::ReadReference(const ValueType& type, void* value, const Json& json) {
    // Stored JSON restores no references: whatever it holds, the pointer becomes null.
    if (json.IsNull() || source_ == Source::Stored) {
        type.point(value, nullptr);
        return;
    }
    if (json.IsInteger() && source_ == Source::ThisRun) {
        // A number outside the list gives null, not an error.
        type.point(value, PerRun<EntityNumbers>().Find(json.AsInt()));
        return;
    }
    const std::string& text = json.AsString();
    if (text.starts_with('$')) {
        // The label may belong to a record that comes later in the JSON, so the lookup waits for
        // `Finish`. The text is copied into the closure, but `type` and `value` are kept by
        // address and must outlive it.
        links_.push_back({place_, [this, &type, value, text] {
                              const auto found = labelled_.find(text.substr(1));
                              if (found == labelled_.end())
                                  throw ContentError("nothing has the \"$id\" of \"" + text + '"');
                              if (!type.point(value, found->second)) throw ContentError(WrongKind(text));
                          }});
    } else if (!text.starts_with('@')) {
        if (!Content::TryLoadInto(text, type, value)) throw ContentError(WrongKind(text));
    } else if (!findInScene) {
        throw ContentError(fmt::format("an asset cannot refer to the scene object \"{}\"", text));
    } else if (!PointAt(type, value, findInScene(std::string_view(text).substr(1)))) {
        throw ContentError(fmt::format("\"{}\" has no component of the kind that belongs here", text));
    }
}

void ValueReader::Finish() {
    // Links go first, so that after-load steps find their "$id" references filled in.
    RunPending(links_);
    RunPending(afterLoad_);
}

void ValueReader::RunPending(std::vector<Pending>& pending) {
    // The list is moved out before it runs, so work that queues more does not disturb the loop,
    // and a second `Finish` does not repeat a step.
    for (const auto& [place, work] : std::exchange(pending, {})) place.empty() ? work() : At(place, work);
}

int EntityNumbers::NumberOf(Entity* entity) {
    const auto found = std::ranges::find(entities, entity, &Ref<Entity>::Get);
    if (found != entities.end()) return static_cast<int>(found - entities.begin());
    // Numbers are positions in a list that is only added to here, so an entity keeps the number it
    // first got.
    entities.emplace_back(entity);
    return static_cast<int>(entities.size()) - 1;
}

Entity* EntityNumbers::Find(int number) const {
    return number >= 0 && number < std::ssize(entities) ? entities[number].Get() : nullptr;
}

}  // namespace host
