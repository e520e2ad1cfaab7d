/*
 * Turns records into text and back, and builds and splits the text of a save file. A file is the
 * main record, a divider and the scene records, and dividers inside either half are replaced on
 * writing and put back on reading. Reading picks its handler from the text itself where it looks
 * like XML, and otherwise uses the given handler or the save system's. The identifier and path
 * helpers turn objects and node lists into values that fit in such records.
 */
#include "persistence/serializer.h"

#include "characters/paths.h"
#include "core/pw_debug.h"
#include "host/storage/format_error.h"
#include "persistence/options_data.h"
#include "persistence/save_system.h"

namespace PW {

namespace {

// The first divider in a file must be the one between the halves, as FindDivider stops there. That
// holds because CreateSaveFileText swaps each one inside a half for hiddenDivider.
constexpr auto divider = SaveSystem::mainDataDivider;
constexpr auto hiddenDivider = SaveSystem::mainDataDivider_Replacement;

/// The scene half runs to megabytes and, being Base64, hardly ever needs a changed copy.
std::string_view Replaced(std::string_view text, std::string_view from, std::string_view to, std::string& copy) {
    // The result is a view of either the given text or copy, so both must outlive its use. The
    // copy is written only when there is something to replace.
    if (!host::Contains(text, from)) return text;
    copy = host::Replace(text, from, to);
    return copy;
}

std::size_t FindDivider(std::string_view fileText) {
    const auto position = fileText.find(divider);
    if (position == std::string_view::npos) throw host::FormatError("the file is cut short");
    return position;
}

}  // namespace

Serializer::Handler Serializer::OrDefault(const Handler& handler) {
    return handler ? handler : SaveSystem::FileFormatHandler();
}

Serializer::Handler Serializer::HandlerFor(std::string_view dataString, const Handler& configured) {
    // Searched for anywhere in the text, because a method name may stand in front of the XML
    // header.
    const bool isXml = host::Contains(dataString, "<?xml") || host::Contains(dataString, "xml version");
    return isXml ? std::make_shared<FileFormatHandler_Xml>() : configured;
}

std::string_view Serializer::WithoutMethodName(std::string_view dataString, const iFileFormatHandler& handler) {
    const auto method = handler.GetSaveMethod();
    // A text without the prefix is passed on unchanged. For a handler whose method is "Json",
    // "Json{}" becomes "{}".
    return dataString.starts_with(method) ? dataString.substr(method.size()) : dataString;
}

OptionsData Serializer::DeserializeOptionsData(std::string_view dataString) {
    const auto handler = SaveSystem::OptionsFileFormatHandler();
    const auto isOfMethod = [&](std::string_view method) { return dataString.starts_with(method); };
    // A text marked with another format's name is not parsed at all and yields the default record.
    // One without any of these prefixes is still tried with the options handler.
    const bool isOfAnotherFormat =
        !isOfMethod(handler->GetSaveMethod()) && (isOfMethod("XML") || isOfMethod("Json") || isOfMethod("Binary"));
    const auto data = isOfAnotherFormat ? std::nullopt : DeserializeObject<OptionsData>(dataString, handler);
    return data ? *data : OptionsData(0);
}

std::string Serializer::CreateSaveFileText(const SaveData& saveData, const std::vector<SingleLevelData>& allLevelData,
                                           const Handler& fileFormatHandler) {
    const auto handler = OrDefault(fileFormatHandler);
    std::string copy;
    // Replaced may return a view of the serialized temporary, which lives until the end of this
    // statement. Building the string here copies it in time, and leaves copy free for the scene
    // half.
    std::string text(Replaced(SerializeObject(saveData, true, handler), divider, hiddenDivider, copy));
    text += divider;
    text += Replaced(handler->SerializeAllRoomData(allLevelData), divider, hiddenDivider, copy);
    return text;
}

SaveData Serializer::ExtractMainData(std::string_view fileText, const Handler& fileFormatHandler) {
    std::string copy;
    // The text is cut at the divider before hidden ones are restored. The other way round, a
    // restored divider inside the record would be taken for the end of the half.
    const auto text = Replaced(fileText.substr(0, FindDivider(fileText)), hiddenDivider, divider, copy);
    auto saveData = DeserializeObject<SaveData>(text, fileFormatHandler);
    // An empty half before the divider gives no record, and is reported as damage rather than as a
    // blank save.
    if (!saveData) throw host::FormatError("the file has no main record");
    return std::move(*saveData);
}

std::vector<SingleLevelData> Serializer::ExtractSceneData(std::string_view fileText, const Handler& fileFormatHandler) {
    std::string copy;
    const auto text = Replaced(fileText.substr(FindDivider(fileText) + divider.size()), hiddenDivider, divider, copy);
    // The format is judged from the scene half alone, independently of the main half.
    return HandlerFor(text, OrDefault(fileFormatHandler))->DeserializeAllRoomData(text);
}

// Returns 0 for a null object, for one without a ConstantID and for one whose number is still 0.
// The warning tells the last two apart, while a null object is passed over silently.
int Serializer::GetConstantID(const host::Object* gameObject, bool reportMissing) {
    if (!gameObject) return 0;
    const auto identifier = gameObject->GetComponent<ConstantID>();
    if (identifier && identifier->constantID != 0) return identifier->constantID;
    if (reportMissing) {
        PWDebug::LogWarning(
            fmt::format("GameObject {} was not saved because it does not have a {}", gameObject->Name(),
                        identifier ? "Constant ID number."
                                   : "'Constant ID' script - please exit Play mode and attach one to it."),
            gameObject);
    }
    return 0;
}

int Serializer::GetConstantID(const host::Component* component, bool reportMissing) {
    return component ? GetConstantID(&component->GetObject(), reportMissing) : 0;
}

std::string Serializer::CreatePathData(const Paths& path) {
    std::vector<std::string> nodes;
    nodes.reserve(path.nodes.size());
    for (const host::Vec3& node : path.nodes) {
        nodes.push_back(host::Join({host::ToText(node.x), host::ToText(node.y), host::ToText(node.z)}, ":"));
    }
    return host::Join(nodes, "|");
}

bool Serializer::RestorePathData(Paths& path, std::string_view pathData) {
    // Nodes are collected aside and moved into the path only after every entry has been read, so a
    // bad entry late in the text leaves the old nodes in place.
    std::vector<host::Vec3> nodes;
    for (const auto& entry : host::Split(pathData, '|')) {
        const auto fields = host::Split(entry, ':');
        // An entry such as "1:2" has two fields and rejects the whole text.
        if (fields.size() != 3) return false;
        host::Vec3& node = nodes.emplace_back();
        for (int axis = 0; axis < 3; ++axis) {
            const auto value = host::ParseFloat(fields[static_cast<std::size_t>(axis)]);
            // Infinities and NaN are refused along with text that is not a number, as they would
            // parse but give no usable position.
            if (!value || !std::isfinite(*value)) return false;
            node[axis] = *value;
        }
    }
    path.nodes = std::move(nodes);
    return true;
}

}  // namespace PW
