#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/constant_id.h"
#include "persistence/file_format_handler.h"

namespace PW {

class Paths;
struct OptionsData;
struct SaveData;

/// Records as text, and objects as identifiers. Reading an empty text gives nothing, and a damaged
/// one throws `host::FormatError`. A null handler means the save system's.
class Serializer {
public:
    using Handler = std::shared_ptr<const iFileFormatHandler>;

    template <class T>
    static std::string SerializeObject(const T& dataObject, bool addMethodName = false,
                                       const Handler& fileFormatHandler = nullptr) {
        const auto handler = OrDefault(fileFormatHandler);
        auto text = handler->SerializeObject(dataObject);
        if (addMethodName && !text.empty()) text.insert(0, handler->GetSaveMethod());
        return text;
    }
    /// A text that looks like XML is read as XML, whatever the handler.
    template <class T>
    static std::optional<T> DeserializeObject(std::string_view dataString, const Handler& fileFormatHandler = nullptr) {
        if (dataString.empty()) return std::nullopt;
        const auto handler = HandlerFor(dataString, OrDefault(fileFormatHandler));
        return handler->template DeserializeObject<T>(WithoutMethodName(dataString, *handler));
    }

    template <class T>
    static std::string SaveScriptData(const T& dataObject) {
        return SerializeObject(dataObject, true);
    }
    template <class T>
    static std::optional<T> LoadScriptData(std::string_view dataString) {
        if (dataString.empty()) return std::nullopt;
        const auto handler = HandlerFor(dataString, OrDefault(nullptr));
        return handler->template LoadScriptData<T>(WithoutMethodName(dataString, *handler));
    }
    /// Nothing for an empty text, or one of another kind of record: the components of one object share
    /// an identifier, and each is offered the others' records too.
    template <class T>
    static std::optional<T> LoadScriptDataIfOfType(std::string_view dataString) {
        if (dataString.empty()) return std::nullopt;
        const auto handler = HandlerFor(dataString, OrDefault(nullptr));
        return handler->template DeserializeObjectIfOfType<T>(WithoutMethodName(dataString, *handler));
    }

    /// A text of another format gives a default record.
    static OptionsData DeserializeOptionsData(std::string_view dataString);

    /// The whole text of a save file. With a handler, this touches nothing of the game's.
    static std::string CreateSaveFileText(const SaveData& saveData, const std::vector<SingleLevelData>& allLevelData,
                                          const Handler& fileFormatHandler = nullptr);
    /// The two halves of such a text. A missing half counts as damage.
    static SaveData ExtractMainData(std::string_view fileText, const Handler& fileFormatHandler = nullptr);
    static std::vector<SingleLevelData> ExtractSceneData(std::string_view fileText,
                                                         const Handler& fileFormatHandler = nullptr);

    /// 0 for an object that cannot be saved.
    static int GetConstantID(const host::Object* gameObject, bool reportMissing = true);
    /// That of the component's object.
    static int GetConstantID(const host::Component* component, bool reportMissing = true);
    static host::Ref<ConstantID> returnConstantID(int constantID) { return ConstantID::GetComponent(constantID); }
    template <class T>
    static host::Ref<T> returnComponent(int constantID) {
        return ConstantID::GetComponent<T>(constantID);
    }
    template <class T>
    static host::Ref<T> GetGameObjectComponent(int constantID, const host::Object* gameObject) {
        return gameObject ? gameObject->GetComponent<T>() : returnComponent<T>(constantID);
    }

    /// "x:y:z|x:y:z".
    static std::string CreatePathData(const Paths& path);
    /// A damaged text changes nothing, and gives false.
    static bool RestorePathData(Paths& path, std::string_view pathData);

private:
    static Handler OrDefault(const Handler& handler);
    static Handler HandlerFor(std::string_view dataString, const Handler& configured);
    static std::string_view WithoutMethodName(std::string_view dataString, const iFileFormatHandler& handler);
};

}  // namespace PW
