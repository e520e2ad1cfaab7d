#include <fmt/format.h>
#include <cstring>
#include <map>
#include <span>
#include <vector>

#include "host/storage/binary_form.h"
#include "host/storage/binary_format.h"
#include "host/storage/reading_budget.h"

namespace host {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using Kind = ValueType::Kind;

void Require(bool condition, const char* complaint) {
    if (!condition) throw FormatError(complaint);
}

/// A class as the stream declares it.
struct Layout {
    struct Member {
        std::string_view name;
        BinaryType type = BinaryType::Object;
        PrimitiveType primitive = PrimitiveType::Boolean;
    };

    std::string_view name;
    std::vector<Member> members;
};

/// A member or an item as the stream holds it.
struct Node {
    enum class Is : std::uint8_t { Null, Primitive, Text, Reference, Instance, Array };

    Is is = Is::Null;
    PrimitiveType primitive = PrimitiveType::Boolean;
    int id = 0;                      ///< Of a reference's target.
    const Layout* layout = nullptr;  ///< Of an instance.
    std::size_t first = 0;           ///< In the stream for a primitive or a text, else among the nodes.
    std::size_t count = 0;
};

/// A stream's objects, without regard to what they mean.
class Graph {
public:
    Graph(std::string_view bytes, ReadingBudget& budget) : bytes_(bytes), budget_(budget) {
        Require(Take<RecordType>() == RecordType::Header, "it is not a binary stream");
        rootId_ = Take<int>();
        Take<int>();
        Require(Take<int>() == 1 && Take<int>() == 0, "the stream's version is unknown");
        for (auto record = TakeRecordType(); record != RecordType::MessageEnd; record = TakeRecordType()) {
            TakeObject(record, 0);
        }
        Require(position_ == bytes_.size(), "there are bytes after the stream's end");
        for (const Node& node : nodes_) Resolve(node);
    }

    const Node& Root() const { return Find(rootId_); }
    const Node& Resolve(const Node& node) const { return node.is == Node::Is::Reference ? Find(node.id) : node; }
    std::string_view Bytes(const Node& node) const { return bytes_.substr(node.first, node.count); }
    std::span<const Node> Children(const Node& node) const { return std::span(nodes_).subspan(node.first, node.count); }

private:
    static constexpr int maxNesting = 16;

    const Node& Find(int id) const {
        const auto found = objects_.find(id);
        Require(found != objects_.end(), "a reference leads nowhere");
        return found->second;
    }

    Node TakeBytes(Node::Is is, std::size_t count) {
        Require(count <= bytes_.size() - position_, "the stream is cut short");
        return {.is = is, .first = std::exchange(position_, position_ + count), .count = count};
    }

    template <class T>
    T Take() {
        T value;
        std::memcpy(&value, Bytes(TakeBytes(Node::Is::Primitive, sizeof(T))).data(), sizeof(T));
        return value;
    }

    std::size_t TakeCount() {
        const int count = Take<int>();
        Require(count >= 0, "a count is negative");
        return static_cast<std::size_t>(count);
    }

    Node TakeText() {
        std::size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const auto piece = Take<std::uint8_t>();
            length |= static_cast<std::size_t>(piece & 0x7F) << shift;
            if (piece < 0x80) return TakeBytes(Node::Is::Text, length);
        }
        throw FormatError("a text's length is malformed");
    }

    /// Passes over the libraries, which may come before any record and do not matter here.
    RecordType TakeRecordType() {
        auto record = Take<RecordType>();
        for (; record == RecordType::Library; record = Take<RecordType>()) {
            Take<int>();
            TakeText();
        }
        return record;
    }

    Node TakeObject(RecordType record, int depth) {
        Require(depth <= maxNesting, "the stream is nested too deeply");
        const int id = Take<int>();
        const Node object = TakeBody(record, id, depth);
        // Structures have negative numbers, and nothing can refer to them.
        Require(id < 0 || objects_.emplace(id, object).second, "two objects have one number");
        return object;
    }

    Node TakeBody(RecordType record, int id, int depth) {
        switch (record) {
            case RecordType::String: return TakeText();
            case RecordType::Array: return TakeArray(depth);
            case RecordType::ClassWithId: return TakeMembers(KnownLayout(Take<int>()), depth);
            case RecordType::ClassWithMembersAndTypes: return TakeMembers(TakeLayout(id, true), depth);
            case RecordType::SystemClassWithMembersAndTypes: return TakeMembers(TakeLayout(id, false), depth);
            default: throw FormatError(fmt::format("a record of type {} is out of place", static_cast<int>(record)));
        }
    }

    const Layout& KnownLayout(int id) const {
        const auto found = layouts_.find(id);
        Require(found != layouts_.end(), "a class is used before it is declared");
        return found->second;
    }

    const Layout& TakeLayout(int id, bool hasLibrary) {
        const auto [entry, isNew] = layouts_.try_emplace(id);
        Require(isNew, "two classes have one number");
        Layout& layout = entry->second;
        layout.name = Bytes(TakeText());
        for (auto count = TakeCount(); count > 0; --count) layout.members.push_back({Bytes(TakeText())});
        for (auto& member : layout.members) member.type = Take<BinaryType>();
        for (auto& member : layout.members) TakeTypeDetails(member);
        if (hasLibrary) Take<int>();
        return layout;
    }

    void TakeTypeDetails(Layout::Member& member) {
        Require(member.type <= BinaryType::Class, "a member's type is not supported");
        if (member.type == BinaryType::Primitive) {
            member.primitive = Take<PrimitiveType>();
            Require(nrbf::SizeOf(member.primitive) > 0, "a number's type is not supported");
        }
        if (member.type == BinaryType::SystemClass || member.type == BinaryType::Class) TakeText();
        if (member.type == BinaryType::Class) Take<int>();
    }

    Node MakeParent(Node::Is is, std::size_t count) {
        budget_.Spend(count * sizeof(Node));
        const Node parent{.is = is, .first = nodes_.size(), .count = count};
        nodes_.resize(nodes_.size() + count);
        return parent;
    }

    Node TakeMembers(const Layout& layout, int depth) {
        Node instance = MakeParent(Node::Is::Instance, layout.members.size());
        instance.layout = &layout;
        for (std::size_t index = 0; index < instance.count; ++index) {
            const auto& member = layout.members[index];
            Node value = member.type == BinaryType::Primitive
                             ? TakeBytes(Node::Is::Primitive, nrbf::SizeOf(member.primitive))
                             : TakeValue(TakeRecordType(), depth);
            value.primitive = member.primitive;
            nodes_[instance.first + index] = value;
        }
        return instance;
    }

    Node TakeValue(RecordType record, int depth) {
        if (record == RecordType::Null) return {};
        if (record == RecordType::MemberReference) return {.is = Node::Is::Reference, .id = Take<int>()};
        return TakeObject(record, depth + 1);
    }

    Node TakeArray(int depth) {
        Require(Take<std::uint8_t>() == 0 && Take<int>() == 1, "an array has several dimensions");
        const Node array = MakeParent(Node::Is::Array, TakeCount());
        Layout::Member item{.type = Take<BinaryType>()};
        Require(item.type == BinaryType::Class, "an array holds something other than records");
        TakeTypeDetails(item);

        std::size_t index = 0;
        while (index < array.count) {
            const auto record = TakeRecordType();
            if (record == RecordType::NullMultiple256 || record == RecordType::NullMultiple) {
                index += record == RecordType::NullMultiple ? TakeCount() : Take<std::uint8_t>();
            } else {
                const Node value = TakeValue(record, depth);
                nodes_[array.first + index++] = value;
            }
        }
        Require(index == array.count, "an array has too many items");
        return array;
    }

    std::string_view bytes_;
    ReadingBudget& budget_;
    std::size_t position_ = 0;
    int rootId_ = 0;
    std::vector<Node> nodes_;
    // Ordered maps, because the numbers are the stream's to choose and could be made to collide in a hash table.
    std::map<int, Node> objects_;
    std::map<int, Layout> layouts_;
};

/// Fills a described value from a graph. It follows the description, never the stream, so a cycle
/// of references shows as a mismatch of types.
class Binder {
public:
    Binder(const Graph& graph, ReadingBudget& budget) : graph_(graph), budget_(budget) {}

    static bool IsA(const Node& node, const ValueType& type) {
        if (node.is != Node::Is::Instance) return false;
        const auto name = node.layout->name;
        if (type.kind == Kind::Enum) return name == type.enumInfo().TypeName();
        if (type.kind == Kind::Struct) return name == type.classInfo().name;
        return type.kind == Kind::List && type.element->kind == Kind::Struct &&
               name.starts_with(fmt::format("{}{},", nrbf::listPrefix, type.element->classInfo().name));
    }

    void Bind(const ValueType& type, void* value, const Node& stored) {
        const Node& node = graph_.Resolve(stored);
        budget_.Spend(sizeof(std::string));
        if (const auto primitive = nrbf::PrimitiveOf(type.kind)) return BindPrimitive(*primitive, value, node);
        if (type.kind == Kind::String) return BindText(*static_cast<std::string*>(value), node);
        if (node.is == Node::Is::Null && (type.kind == Kind::Optional || type.kind == Kind::List)) {
            return type.resize(value, 0);
        }
        if (type.kind == Kind::Optional) {
            type.resize(value, 1);
            return Bind(*type.element, type.at(value, 0), node);
        }

        Require(IsA(node, type), "a member is of the wrong class");
        if (type.kind == Kind::Enum) return BindPrimitive(PrimitiveType::Int32, value, Member(node, nrbf::enumValue));
        if (type.kind == Kind::List) return BindList(type, value, node);
        BindFields(type.classInfo(), value, node);
    }

private:
    const Node& Member(const Node& instance, std::string_view name) const {
        const auto& members = instance.layout->members;
        Require(members.size() <= maxMembers, "a class has too many members");
        for (std::size_t index = 0; index < members.size(); ++index) {
            if (members[index].name == name) return graph_.Resolve(graph_.Children(instance)[index]);
        }
        throw FormatError(fmt::format("the member \"{}\" is missing", name));
    }

    void BindPrimitive(PrimitiveType primitive, void* value, const Node& node) const {
        Require(node.is == Node::Is::Primitive && node.primitive == primitive, "a number is of the wrong type");
        const auto bytes = graph_.Bytes(node);
        if (primitive == PrimitiveType::Boolean) {
            *static_cast<bool*>(value) = bytes.front() != 0;
        } else {
            std::memcpy(value, bytes.data(), bytes.size());
        }
    }

    void BindText(std::string& text, const Node& node) {
        Require(node.is == Node::Is::Text || node.is == Node::Is::Null, "a text was expected");
        budget_.Spend(node.count);
        text = graph_.Bytes(node);
    }

    void BindList(const ValueType& type, void* value, const Node& node) {
        int size = 0;
        BindPrimitive(PrimitiveType::Int32, &size, Member(node, nrbf::listSize));
        const Node& items = Member(node, nrbf::listItems);
        const auto count = static_cast<std::size_t>(size);
        Require(items.is == Node::Is::Array && size >= 0 && count <= items.count, "a list's size is wrong");

        // Grown item by item, so that only what has been paid for is allocated.
        type.resize(value, 0);
        for (std::size_t index = 0; index < count; ++index) {
            type.resize(value, index + 1);
            Bind(*type.element, type.at(value, index), graph_.Children(items)[index]);
        }
    }

    void BindFields(const ClassInfo& info, void* value, const Node& node) {
        std::size_t count = 0;
        info.ForEachField(value, [&](std::string_view name, FieldValue field) {
            Bind(*field.type, field.address, Member(node, name));
            ++count;
        });
        Require(count == node.count, "a record has members that are unknown");
    }

    static constexpr std::size_t maxMembers = 1024;

    const Graph& graph_;
    ReadingBudget& budget_;
};

}  // namespace

bool ReadBinary(const ValueType& type, void* value, std::string_view bytes) {
    ReadingBudget budget(bytes.size(), "the stream expands beyond reason");
    const Graph graph(bytes, budget);
    if (!Binder::IsA(graph.Root(), type)) return false;
    Binder(graph, budget).Bind(type, value, graph.Root());
    return true;
}

}  // namespace host
