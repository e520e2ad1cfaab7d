/*
 * Writes described values as text and reads them back in three forms: a binary stream in Base64,
 * XML and JSON. False from a reader means a record of another class, while a text that cannot be
 * read throws.
 */
#include "persistence/file_format_handler.h"

#include "host/content/json_form.h"
#include "host/storage/binary_form.h"
#include "host/storage/xml_form.h"
#include "host/text/base64.h"
#include "persistence/single_level_data.h"

namespace PW {

namespace {

/// JSON has no types of its own, so a record names its class in this member.
constexpr std::string_view typeMember = "$type";

}  // namespace

// Defined here because the header only declares `SingleLevelData`, while its value type needs the
// whole struct.
std::string iFileFormatHandler::SerializeAllRoomData(const std::vector<SingleLevelData>& dataObjects) const {
    return SerializeObject(dataObjects);
}

std::vector<SingleLevelData> iFileFormatHandler::DeserializeAllRoomData(std::string_view dataString) const {
    return DeserializeObject<std::vector<SingleLevelData>>(dataString);
}

std::string FileFormatHandler_Binary::Write(const host::ValueType& type, const void* value) const {
    return host::EncodeBase64(host::WriteBinary(type, value, assemblyName));
}

bool FileFormatHandler_Binary::Read(const host::ValueType& type, void* value, std::string_view text) const {
    const auto bytes = host::DecodeBase64(text);
    if (!bytes) throw host::FormatError("the text is not Base64");
    return host::ReadBinary(type, value, *bytes);
}

std::string FileFormatHandler_Xml::Write(const host::ValueType& type, const void* value) const {
    return host::WriteXml(type, value);
}

bool FileFormatHandler_Xml::Read(const host::ValueType& type, void* value, std::string_view text) const {
    return host::ReadXml(type, value, text);
}

std::string FileFormatHandler_Json::Write(const host::ValueType& type, const void* value) const {
    const auto json = host::WriteJson(type, value, host::JsonStyle::Stored);
    // A value that is no JSON object, such as a list, has no members and goes out without a class
    // name.
    if (!json.IsObject()) return json.Dump();
    auto members = json.AsObject();
    members.emplace(members.begin(), typeMember, type.classInfo().name);
    return host::Json(std::move(members)).Dump();
}

bool FileFormatHandler_Json::Read(const host::ValueType& type, void* value, std::string_view text) const {
    try {
        const auto json = host::Json::Parse(text);
        const auto* name = json.IsObject() ? json.Find(typeMember) : nullptr;
        // A text without the member is accepted. A wrong name is turned down before `ReadJson`
        // runs, which leaves `value` as it was.
        if (name && (!type.classInfo || name->AsString() != type.classInfo().name)) return false;
        host::ReadJson(type, value, json, host::JsonStyle::Stored);
        return true;
    } catch (const host::ContentError& error) {
        // Callers are promised `FormatError` whatever the form, so the parser's own error must not
        // get out.
        throw host::FormatError(error.what());
    }
}

}  // namespace PW
