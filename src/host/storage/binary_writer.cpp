/*
 * Turns a described value into one string of bytes: a header, a library record, the root object,
 * the objects it refers to, and an end record. Primitives, strings, enums and structures go
 * inline, while lists and other classes leave a reference and join a queue, which Write drains
 * first in, first out. Both ways take their ids from one counter. The first object of a type
 * declares its members, and later ones point back to it by id.
 */
#include <fmt/format.h>
#include <deque>
#include <map>
#include <stdexcept>

#include "host/storage/binary_form.h"
#include "host/storage/binary_format.h"

namespace host {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using Kind = ValueType::Kind;

class Writer {
public:
    explicit Writer(std::string_view assemblyName)
        : assembly_(fmt::format("{}, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null", assemblyName)) {}

    // Works once per writer, hence the rvalue: the bytes are moved out, and neither the ids nor
    // the declared types are reset.
    std::string Write(const ValueType& type, void* value) && {
        Put(RecordType::Header);
        for (const int field : {rootId, noHeaders, majorVersion, minorVersion}) Put(field);
        Put(RecordType::Library);
        Put(libraryId);
        PutText(assembly_);

        waiting_.push_back({rootId, &type, value, false});
        // Putting one object may queue more, so the loop runs until no new references appear.
        for (; !waiting_.empty(); waiting_.pop_front()) PutObject(waiting_.front());
        Put(RecordType::MessageEnd);
        return std::move(bytes_);
    }

private:
    static constexpr int rootId = 1;
    static constexpr int libraryId = 2;
    static constexpr int noHeaders = -1;
    static constexpr int majorVersion = 1;
    static constexpr int minorVersion = 0;

    /// An object that has been referred to, and follows at the top level of the stream.
    struct Waiting {
        int id;
        const ValueType* type;
        void* value;
        bool isItems;  ///< The array inside a list, rather than the list.
    };

    template <class T>
    void Put(T value) {
        // The argument's type decides how many bytes go out: four for an int, one for a
        // std::uint8_t. They are copied as they lie in memory, in the machine's byte order.
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof(value));
    }

    void PutText(std::string_view text) {
        auto length = text.size();
        // Seven bits at a time, lowest first, with the high bit set on each byte but the last. A
        // length of 300 gives 0xAC, then 0x02.
        for (; length >= 0x80; length >>= 7) Put(static_cast<std::uint8_t>(length | 0x80));
        Put(static_cast<std::uint8_t>(length));
        bytes_ += text;
    }

    static const std::string& ClassName(const ValueType& type) {
        if (type.kind == Kind::Enum) return type.enumInfo().TypeName();
        // This also stops lists of primitives, strings or lists, as ListName names their elements
        // through here.
        if (type.kind != Kind::Struct) throw std::logic_error("this type has no binary form");
        return type.classInfo().name;
    }

    std::string ListName(const ValueType& list) const {
        return fmt::format("{}{}, {}]]", nrbf::listPrefix, ClassName(*list.element), assembly_);
    }

    void PutObject(Waiting object) {
        if (object.isItems) return PutItems(object.id, *object.type, object.value);
        if (object.type->kind == Kind::List) return PutList(object.id, *object.type, object.value);
        PutClass(object.id, *object.type, object.value);
    }

    void PutReference(const ValueType& type, void* value, bool isItems = false) {
        // Each reference takes a fresh id, even to a value met before. The queued object is later
        // put under the id written here.
        waiting_.push_back({++lastId_, &type, value, isItems});
        Put(RecordType::MemberReference);
        Put(lastId_);
    }

    /// Begins a record. True for the first of its type, whose members must then be declared.
    bool BeginClass(int id, const ValueType& type, RecordType record) {
        // Types are told apart by the address of their description. If objects 4 and 9 share a
        // type, 4 declares the members, while 9 puts its own id, then 4, and goes straight on to
        // its values.
        const auto [first, isNew] = declared_.try_emplace(&type, id);
        Put(isNew ? record : RecordType::ClassWithId);
        Put(id);
        if (!isNew) Put(first->second);
        return isNew;
    }

    static BinaryType BinaryTypeOf(const ValueType& type) {
        if (type.kind == Kind::Optional) return BinaryTypeOf(*type.element);
        if (nrbf::PrimitiveOf(type.kind)) return BinaryType::Primitive;
        if (type.kind == Kind::String) return BinaryType::String;
        return type.kind == Kind::List ? BinaryType::SystemClass : BinaryType::Class;
    }

    void PutTypeDetails(const ValueType& type) {
        const auto binaryType = BinaryTypeOf(type);
        if (binaryType == BinaryType::Primitive) Put(nrbf::PrimitiveOf(type.kind).value());
        if (binaryType == BinaryType::SystemClass) PutText(ListName(type));
        if (binaryType == BinaryType::Class) {
            PutText(ClassName(type));
            Put(libraryId);
        }
    }

    void PutClass(int id, const ValueType& type, void* value) {
        const auto& name = ClassName(type);
        const ClassInfo& info = type.classInfo();
        if (BeginClass(id, type, RecordType::ClassWithMembersAndTypes)) {
            // The count comes before the names, all names before all types, and all types before
            // their details, so each needs its own walk over the fields. The values must follow in
            // the same order.
            int count = 0;
            info.ForEachField(value, [&](std::string_view, FieldValue) { ++count; });
            PutText(name);
            Put(count);
            info.ForEachField(value, [&](std::string_view fieldName, FieldValue) { PutText(fieldName); });
            info.ForEachField(value, [&](std::string_view, FieldValue field) { Put(BinaryTypeOf(*field.type)); });
            info.ForEachField(value, [&](std::string_view, FieldValue field) { PutTypeDetails(*field.type); });
            Put(libraryId);
        }
        info.ForEachField(value, [&](std::string_view, FieldValue field) { PutValue(*field.type, field.address); });
    }

    void PutEnum(const ValueType& type, const void* value) {
        // An enum goes out as a class with one Int32 member. Inline objects get negative ids, and
        // as the counter still moves on, their magnitudes are not used again.
        if (BeginClass(-++lastId_, type, RecordType::ClassWithMembersAndTypes)) {
            PutText(ClassName(type));
            Put(1);
            PutText(nrbf::enumValue);
            Put(BinaryType::Primitive);
            Put(PrimitiveType::Int32);
            Put(libraryId);
        }
        bytes_.append(static_cast<const char*>(value), sizeof(int));
    }

    void PutList(int id, const ValueType& type, void* value) {
        if (BeginClass(id, type, RecordType::SystemClassWithMembersAndTypes)) {
            PutText(ListName(type));
            Put(3);
            for (const auto member : {nrbf::listItems, nrbf::listSize, nrbf::listVersion}) PutText(member);
            for (const auto member : {BinaryType::Class, BinaryType::Primitive, BinaryType::Primitive}) Put(member);
            // These details follow the order of the three types above: name and library for the
            // array's class, then an Int32 for each count. No library id closes the declaration of
            // a system class, unlike in PutClass.
            PutText(ClassName(*type.element) + "[]");
            Put(libraryId);
            Put(PrimitiveType::Int32);
            Put(PrimitiveType::Int32);
        }
        const auto size = static_cast<int>(type.size(value));
        // The items follow later as an array; the flag sends the same list value to PutItems
        // rather than back here.
        PutReference(type, value, true);
        Put(size);
        Put(size);  // The version counts the list's changes: one for each item added.
    }

    void PutItems(int id, const ValueType& list, void* value) {
        constexpr std::uint8_t plainArray = 0;
        constexpr int rank = 1;
        const auto size = list.size(value);
        Put(RecordType::Array);
        Put(id);
        Put(plainArray);
        Put(rank);
        Put(static_cast<int>(size));
        Put(BinaryType::Class);
        PutTypeDetails(*list.element);
        for (std::size_t index = 0; index < size; ++index) PutValue(*list.element, list.at(value, index));
    }

    void PutValue(const ValueType& type, void* value) {
        if (const auto primitive = nrbf::PrimitiveOf(type.kind)) {
            // No record type goes before a primitive, as the declaration of the class around it
            // already tells its kind.
            bytes_.append(static_cast<const char*>(value), nrbf::SizeOf(*primitive));
        } else if (type.kind == Kind::String) {
            Put(RecordType::String);
            Put(++lastId_);
            PutText(*static_cast<const std::string*>(value));
        } else if (type.kind == Kind::Optional) {
            type.size(value) == 0 ? Put(RecordType::Null) : PutValue(*type.element, type.at(value, 0));
        } else if (type.kind == Kind::Enum) {
            PutEnum(type, value);
        } else if (type.kind == Kind::Struct && type.classInfo().isStructure) {
            PutClass(-++lastId_, type, value);
        } else {
            PutReference(type, value);
        }
    }

    std::string assembly_;
    std::string bytes_;
    std::deque<Waiting> waiting_;
    std::map<const ValueType*, int> declared_;
    // Counts on from the library's 2. In a root that holds just a string and a list, the string
    // gets 3, the list 4 and the list's items 5.
    int lastId_ = libraryId;
};

}  // namespace

std::string WriteBinary(const ValueType& type, const void* value, std::string_view assemblyName) {
    // Descriptions locate the fields of mutable values only; nothing is written through them here.
    return Writer(assemblyName).Write(type, const_cast<void*>(value));
}

}  // namespace host
