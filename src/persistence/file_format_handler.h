#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/type.h"
#include "host/storage/format_error.h"

namespace PW {

struct SingleLevelData;

/// Turns save records into text and back. Reading throws `host::FormatError`.
/// A threaded save writes from its own thread, so a handler must not touch the game.
class iFileFormatHandler {
public:
    virtual ~iFileFormatHandler() = default;

    /// The name that is put in front of a text.
    virtual std::string GetSaveMethod() const = 0;
    virtual std::string GetSaveExtension() const = 0;

    template <class T>
    std::string SerializeObject(const T& dataObject) const {
        return Write(host::ValueTypeOf<T>(), &dataObject);
    }
    /// Throws `host::WrongRecordType` for a text that holds a record of another class.
    template <class T>
    T DeserializeObject(std::string_view dataString) const {
        auto dataObject = DeserializeObjectIfOfType<T>(dataString);
        if (!dataObject) throw host::WrongRecordType("the text holds another kind of record");
        return std::move(*dataObject);
    }
    /// Nothing for a text that holds a record of another class.
    template <class T>
    std::optional<T> DeserializeObjectIfOfType(std::string_view dataString) const {
        std::optional<T> dataObject(std::in_place);
        if (!Read(host::ValueTypeOf<T>(), &*dataObject, dataString)) dataObject.reset();
        return dataObject;
    }
    std::string SerializeAllRoomData(const std::vector<SingleLevelData>& dataObjects) const;
    std::vector<SingleLevelData> DeserializeAllRoomData(std::string_view dataString) const;
    template <class T>
    T LoadScriptData(std::string_view dataString) const {
        return DeserializeObject<T>(dataString);
    }

protected:
    virtual std::string Write(const host::ValueType& type, const void* value) const = 0;
    /// False, and `value` as it was, for a text of another class's record.
    virtual bool Read(const host::ValueType& type, void* value, std::string_view text) const = 0;
};

/// An MS-NRBF stream in Base64: the default.
class FileFormatHandler_Binary : public iFileFormatHandler {
public:
    std::string assemblyName = "Game";  ///< The library that the stream says its types come from.

    std::string GetSaveMethod() const override { return "Binary"; }
    std::string GetSaveExtension() const override { return ".save"; }

private:
    std::string Write(const host::ValueType& type, const void* value) const override;
    bool Read(const host::ValueType& type, void* value, std::string_view text) const override;
};

class FileFormatHandler_Xml : public iFileFormatHandler {
public:
    std::string GetSaveMethod() const override { return "XML"; }
    std::string GetSaveExtension() const override { return ".savx"; }

private:
    std::string Write(const host::ValueType& type, const void* value) const override;
    bool Read(const host::ValueType& type, void* value, std::string_view text) const override;
};

class FileFormatHandler_Json : public iFileFormatHandler {
public:
    std::string GetSaveMethod() const override { return "Json"; }
    std::string GetSaveExtension() const override { return ".savj"; }

private:
    std::string Write(const host::ValueType& type, const void* value) const override;
    bool Read(const host::ValueType& type, void* value, std::string_view text) const override;
};

}  // namespace PW
