/*
 * Builds a Markdown reference page from the type descriptions registered with the host. A Page
 * first gathers the registered classes and those reachable through their bases and fields, then
 * creates an instance of each class that can be created, to read real default values from. Writing
 * sorts the classes into headed groups, and each class becomes a section with a table of its
 * fields. The small functions before the class turn a type, a default or a name into the text of a
 * cell or a link.
 */
#include "support/reference.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actionlists/action.h"
#include "host/content/json_form.h"
#include "host/objects/object.h"
#include "host/objects/type.h"
#include "menus/menu_element.h"

namespace support {
namespace {

using host::ClassInfo;
using host::ValueType;
using Kind = ValueType::Kind;

/// Where the manager files' fields are authored, by the manager's name.
const std::map<std::string, std::string, std::less<>> managerFiles = {
    {"References", "`resources/References.json`, which names the other eight files"},
    {"SceneManager", "the scene manager's file (`managers/scene.json` in the examples)"},
    {"SettingsManager", "the settings manager's file (`managers/settings.json` in the examples)"},
    {"ActionsManager", "the actions manager's file (`managers/actions.json` in the examples)"},
    {"VariablesManager", "the variables manager's file (`managers/variables.json` in the examples)"},
    {"InventoryManager", "the inventory manager's file (`managers/inventory.json` in the examples)"},
    {"SpeechManager", "the speech manager's file (`managers/speech.json` in the examples)"},
    {"CursorManager", "the cursor manager's file (`managers/cursor.json` in the examples)"},
    {"MenuManager", "the menu manager's file (`managers/menu.json` in the examples)"},
};

// __cxa_demangle allocates its result with malloc, hence the deleter std::free. A status other
// than 0 means that there is no result, and the raw type name is given instead.
std::string Demangled(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 ? name.get() : type.name();
}

// A class registered without a name falls back to its C++ name, so it can still be sorted, linked
// and titled.
std::string NameOf(const ClassInfo& type) {
    if (!type.name.empty()) return type.name;
    return type.cppType ? Demangled(*type.cppType) : "?";
}

// Letters become lower case and anything but a letter or digit becomes a dash: "PW::Action" gives
// "pw--action". Link and Section both go through here, so a link and its target agree. The cast
// matters because isalnum is undefined for negative char values.
std::string Anchor(const std::string& name) {
    std::string anchor;
    for (const char c : name)
        anchor += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '-';
    return anchor;
}

std::string Link(const ClassInfo& type) { return fmt::format("[`{}`](#{})", NameOf(type), Anchor(NameOf(type))); }

// A bare bar would end the table cell and a line break would end the row, so "a|b" becomes "a\|b"
// and a line break becomes a space.
std::string Cell(std::string text) {
    std::string escaped;
    for (const char c : text) {
        if (c == '|') escaped += '\\';
        if (c == '\n') {
            escaped += ' ';
            continue;
        }
        escaped += c;
    }
    return escaped;
}

/// The class that a record, asset or reference field points to, when it is described.
const ClassInfo* PointedClass(const ValueType& type) {
    // The type's own class description comes first; otherwise the registry is searched by C++
    // type. The result is null when neither knows the class, so callers must check it.
    if (type.classInfo) return &type.classInfo();
    return type.pointee ? host::Types().Find(*type.pointee) : nullptr;
}

// Goes from the most to the least specific: a plain object is named in words, a described class
// gets a link, an undescribed one its C++ name in code marks, and a type without a pointee is
// "anything".
std::string PointedName(const ValueType& type) {
    if (type.pointee && *type.pointee == typeid(host::Object)) return "an object";
    if (const ClassInfo* pointed = PointedClass(type)) return Link(*pointed);
    return type.pointee ? fmt::format("`{}`", Demangled(*type.pointee)) : "anything";
}

// Lists and optionals call this again for their element, so a list of optional integers reads
// "list of optional integer".
std::string TypeText(const ValueType& type) {
    switch (type.kind) {
        case Kind::Bool: return "Boolean";
        case Kind::Int:
        case Kind::Long: return "integer";
        case Kind::Float:
        case Kind::Double: return "number";
        case Kind::String: return "text";
        case Kind::Enum: return fmt::format("`{}`", type.enumInfo().TypeName());
        case Kind::Floats: return fmt::format("{} numbers", type.count);
        case Kind::Color: return "colour";
        case Kind::Rotation: return "rotation (degrees about x, y, z)";
        case Kind::List: return "list of " + TypeText(*type.element);
        case Kind::Optional: return "optional " + TypeText(*type.element);
        case Kind::Struct: return Link(type.classInfo());
        case Kind::Record: return "record " + PointedName(type);
        case Kind::Asset: return "file of " + PointedName(type);
        case Kind::Ref: return "reference to " + PointedName(type);
        case Kind::AnyRef: return "reference to anything";
        case Kind::Custom: return "value";
    }
    // Reached only by a kind that the switch does not name. As there is no default case, compilers
    // can warn when a new kind is left out.
    return "?";
}

// Lists and optionals show the values of their element. An enumeration gives each name in code
// marks followed by its number, separated by commas; any other kind leaves the cell empty.
std::string AllowedValues(const ValueType& type) {
    if (type.kind == Kind::List || type.kind == Kind::Optional) return AllowedValues(*type.element);
    if (type.kind != Kind::Enum) return "";
    std::string values;
    for (const auto& [name, number] : type.enumInfo().Entries())
        values += fmt::format("{}`{}` {}", values.empty() ? "" : ", ", name, number);
    return values;
}

// Reads the value at `address`, a field within a live instance; a null address means that there is
// no instance, and leaves the cell empty. Pointers are described in words, and most plain values
// are written as JSON.
std::string DefaultText(const ValueType& type, void* address) {
    if (!address) return "";
    switch (type.kind) {
        case Kind::Record: {
            const host::Entity* record = type.target(address);
            if (!record) return "none";
            const ClassInfo* recordClass = host::RecordClass(type, *record);
            return recordClass ? fmt::format("a new `{}`", NameOf(*recordClass)) : "a new record";
        }
        case Kind::Asset:
        case Kind::Ref:
        case Kind::AnyRef: return type.target(address) ? "set" : "none";
        // Left empty because the struct has a section of its own, which shows the defaults of its
        // fields.
        case Kind::Struct: return "";
        case Kind::List:
            // A list that starts with elements leaves the switch and is written as JSON below.
            if (type.size(address) == 0) return "empty";
            break;
        default: break;
    }
    std::string text = host::WriteJson(type, address, host::JsonStyle::Content).Dump();
    // Text of up to 60 characters stays whole; 61 or more are cut to 57 plus three dots, which is
    // 60 again.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return fmt::format("`{}`", text);
}

/// An instance of a documented class, to read the defaults of its fields from.
struct Sample {
    const ClassInfo* type = nullptr;
    // Not owned: it points at, or into, an instance that the Page keeps alive.
    void* address = nullptr;
};

// The constructor collects everything and Write turns it into text, so the samples must stay alive
// between the two. Classes are identified by the address of their ClassInfo throughout.
class Page {
public:
    Page() {
        // One class may be registered under several names. They are all gathered here, and Add
        // ignores a class that it has already seen.
        for (const auto& [name, type] : host::Types().All()) {
            names_[type].push_back(name);
            Add(*type);
        }
        // `classes_` is ordered by address, which can change from run to run. Going by name
        // instead fixes which instance becomes the sample of a shared base, and so keeps the page
        // the same.
        std::map<std::string, const ClassInfo*> byName;
        for (const ClassInfo* type : classes_) byName.emplace(NameOf(*type), type);
        for (const auto& [name, type] : byName) {
            if (!type->create) continue;
            made_.emplace_back(type->create());
            instances_[type] = made_.back().get();
            // dynamic_cast to void* gives the start of the whole object, which may differ from the
            // address of its Entity part. Note needs the former, as it takes an address of `type`
            // itself.
            Note(*type, dynamic_cast<void*>(made_.back().get()));
        }
    }

    std::string Write() {
        std::string text = R"(# Reference

Every type that content can name in a `"type"`, and every class that their fields hold, with each
field's name, type, default and allowed values. It is written from the types' own descriptions by
`build/release/reference docs/reference.md`, and a test fails when this page differs from what that
writes, so it is always the program's own account. `docs/authoring.md` and `docs/tutorial.md` show how
the pieces fit together.

Types: a number takes fractions; an enumeration is written by name (its numbers are what saves store);
a reference to something in the scene is written `"@Path/To/Object"` or `"@Path:Type"` (a component
there), or `"@./Child"` from the object itself; a reference written as a path within the game's folder,
such as `"templates/player.json"`, is a template or a file that the game loads; a file is such a path;
a record is written `{ ... }` with its fields, and with a `"type"` where the field may hold a subclass.
A class's fields include those of the classes it is based on, listed under those.

)";
        // The order decides: a class goes into the first group that accepts it, and `written`
        // keeps it out of later ones. The last group accepts everything, so it must stay last.
        const std::vector<std::pair<std::string, std::function<bool(const ClassInfo&)>>> groups = {
            {"Manager files", [](const ClassInfo& type) { return managerFiles.contains(type.name); }},
            {"Actions", [](const ClassInfo& type) { return type.IsA(host::ClassOf<PW::Action>()); }},
            {"Menu elements", [](const ClassInfo& type) { return type.IsA(host::ClassOf<PW::MenuElement>()); }},
            {"Components", [](const ClassInfo& type) { return type.IsA(host::ClassOf<host::Component>()); }},
            {"Records and values", [](const ClassInfo&) { return true; }},
        };
        std::set<const ClassInfo*> written;
        for (const auto& [heading, belongs] : groups) {
            std::map<std::string, const ClassInfo*> members;
            for (const ClassInfo* type : classes_) {
                if (!written.contains(type) && belongs(*type)) members.emplace(NameOf(*type), type);
            }
            text += fmt::format("## {}\n\n", heading);
            for (const auto& [name, type] : members) {
                written.insert(type);
                text += Section(*type);
            }
        }
        return text;
    }

private:
    // The class is inserted before its base and fields are followed, so a record that holds
    // records of its own class ends the recursion instead of looping.
    void Add(const ClassInfo& type) {
        if (!classes_.insert(&type).second) return;
        if (type.base) Add(*type.base);
        for (const auto& field : type.fields) AddValue(*field.type);
    }

    // Unwraps lists and optionals, then follows what content writes in place or as a file. A
    // reference is not followed, so its class gets a section only if it is registered or reached
    // in another way.
    void AddValue(const ValueType& type) {
        if (type.element) return AddValue(*type.element);
        if (type.kind == Kind::Struct) return Add(type.classInfo());
        if (type.kind == Kind::Record || type.kind == Kind::Asset) {
            if (const ClassInfo* pointed = PointedClass(type)) Add(*pointed);
        }
    }

    /// Takes `address`, an instance of `type`, as the sample of it and of its bases that have none yet.
    void Note(const ClassInfo& type, void* address) {
        // try_emplace keeps the first sample, so a later instance never replaces it.
        samples_.try_emplace(&type, Sample{&type, address});
        for (const auto& field : type.fields) {
            // A struct lies inside its owner, so the field's own address serves as its sample.
            // This covers structs held directly, not those in a list, which may have no element to
            // read.
            if (field.type->kind == Kind::Struct)
                samples_.try_emplace(&field.type->classInfo(),
                                     Sample{&field.type->classInfo(), field.locate(address, field.member)});
        }
        // The base part may lie at another address within the object, so the pointer is converted
        // at each step up.
        if (type.base) Note(*type.base, type.toBase(address));
    }

    std::string Section(const ClassInfo& type) {
        const std::string name = NameOf(type);
        std::string text = fmt::format("<a id=\"{}\"></a>\n### `{}`\n\n", Anchor(name), name);
        if (!type.about.empty()) text += fmt::format("{}\n\n", type.about);
        // For a class that content does not name, this adds an empty list, which the checks on
        // `aliases` below rely on.
        const auto& aliases = names_[&type];
        // A base that content does not name has no title of its own, only the one every action starts with.
        const auto* action = aliases.empty() ? nullptr : dynamic_cast<const PW::Action*>(instances_[&type]);
        if (action) {
            text += fmt::format("\"{}\", of the category {}: {}\n\n", action->Title(),
                                host::EnumName(action->Category()), action->Description());
        }
        if (aliases.size() > 1) {
            text += "Content may also call it";
            for (const std::string& alias : aliases) {
                if (alias != name) text += fmt::format(" `{}`", alias);
            }
            text += ".\n\n";
        }
        if (aliases.empty()) {
            text += IsABase(type) ? "Not named in content by itself: the types based on it are.\n\n"
                                  : "Not named in content by itself: it is written in the fields that hold it.\n\n";
        }
        if (const auto file = managerFiles.find(type.name); file != managerFiles.end())
            text += fmt::format("Held in {}.\n\n", file->second);
        // Component is left out as a base, since every component would otherwise repeat it.
        if (type.base && type.base != &host::ClassOf<host::Component>())
            text += fmt::format("Based on {}: its fields too.\n\n", Link(*type.base));
        if (!type.operations.empty()) {
            // The set sorts the names and lists an operation once even when several entries share
            // its name.
            std::set<std::string_view> operations;
            for (const auto& operation : type.operations) operations.insert(operation.name);
            text += "Operations that content can call by name:";
            for (const auto operation : operations) text += fmt::format(" `{}`", operation);
            text += ".\n\n";
        }
        if (type.fields.empty()) return text + "No fields of its own.\n\n";

        // A class that no instance reached has no sample. Its fields are still listed, with empty
        // defaults.
        const auto sample = samples_.find(&type);
        void* address = sample == samples_.end() ? nullptr : sample->second.address;
        text += "| field | type | default | values | what it does |\n|---|---|---|---|---|\n";
        for (const auto& field : type.fields) {
            void* value = address ? field.locate(address, field.member) : nullptr;
            text += fmt::format("| `{}` | {} | {} | {} | {} |\n", field.name, Cell(TypeText(*field.type)),
                                Cell(DefaultText(*field.type, value)), Cell(AllowedValues(*field.type)),
                                Cell(std::string(field.about)));
        }
        return text + "\n";
    }

    // Looks at direct bases only, which is enough: a class with any descendant here has a direct
    // one too, because Add follows each base.
    bool IsABase(const ClassInfo& type) const {
        return std::ranges::any_of(classes_, [&](const ClassInfo* other) { return other->base == &type; });
    }

    std::set<const ClassInfo*> classes_;
    std::map<const ClassInfo*, std::vector<std::string>> names_;
    std::map<const ClassInfo*, Sample> samples_;
    std::map<const ClassInfo*, host::Entity*> instances_;
    // Owns the instances that `samples_` and `instances_` point to. Growing the vector moves the
    // pointers, not the objects, so those addresses stay valid.
    std::vector<std::unique_ptr<host::Entity>> made_;
};

}  // namespace

// The Page and its instances live until the text is returned, then go together.
std::string ReferencePage() { return Page().Write(); }

}  // namespace support
