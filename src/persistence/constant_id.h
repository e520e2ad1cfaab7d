#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/objects/object.h"
#include "host/text/strings.h"
#include "persistence/constant_id_manager.h"

namespace PW {

enum class AutoManual { Automatic, Manual };

/// Gives an object a number that is the same in every run, by which saved games and list assets name it.
class ConstantID : public host::Component {
public:
    static void Describe(host::Type<ConstantID>& type);

    int constantID = 0;           ///< 0 for none: the object is then never saved or found.
    bool retainInPrefab = false;  ///< The number holds for copies of a template too.
    AutoManual autoManual = AutoManual::Automatic;

    virtual std::string SaveData() { return {}; }
    virtual void LoadData(const std::string& /*stringData*/) {}

    // Look-ups by number. See `ConstantIDManager` for the rules.

    using host::Component::GetComponent;
    using host::Component::GetComponents;

    static host::Ref<ConstantID> GetComponent(int constantIDValue);
    static host::Ref<ConstantID> GetComponent(int constantIDValue, const host::Scene& scene,
                                              bool sceneOnlyPrioritises = false);
    template <class T>
    static host::Ref<T> GetComponent(int constantIDValue) {
        if (const auto* registry = Registry()) return registry->GetComponent<T>(constantIDValue);
        for (const auto& match : SearchScenes(constantIDValue)) {
            if (auto component = match->template GetComponent<T>()) return component;
        }
        return nullptr;
    }
    template <class T>
    static host::Ref<T> GetComponent(int constantIDValue, const host::Scene& scene, bool sceneOnlyPrioritises = false) {
        const auto* registry = Registry();
        return registry ? registry->GetComponent<T>(constantIDValue, scene, sceneOnlyPrioritises) : nullptr;
    }
    template <class T>
    static std::vector<host::Ref<T>> GetComponents(int constantIDValue) {
        const auto* registry = Registry();
        return registry ? registry->GetComponents<T>(constantIDValue) : std::vector<host::Ref<T>>();
    }
    template <class T>
    static std::vector<host::Ref<T>> GetComponents(int constantIDValue, const host::Scene& scene) {
        const auto* registry = Registry();
        return registry ? registry->GetComponents<T>(constantIDValue, scene) : std::vector<host::Ref<T>>();
    }
    template <class T>
    static std::vector<host::Ref<T>> GetComponents(const host::Scene& scene) {
        const auto* registry = Registry();
        return registry ? registry->GetComponents<T>(scene) : std::vector<host::Ref<T>>();
    }

    static bool GameIsPlaying() { return true; }

    /// Warns of each two objects of the scene that share a number, since a saved game would give the
    /// state of one to the other. The components of one object may share it.
    static void WarnOfSharedIdentities(const host::Scene& scene);

    // Lists as "a|b|c". An empty text is no list at all, and a piece that is no number reads as 0.

    template <class T>
    static std::string ArrayToString(const std::vector<T>& list) {
        std::vector<std::string> pieces;
        pieces.reserve(list.size());
        for (const T& element : list) pieces.push_back(host::ToText(element));
        return ArrayToString(pieces);
    }
    static std::string ArrayToString(const std::vector<std::string>& list);
    static std::optional<std::vector<int>> StringToIntArray(std::string_view text);
    static std::optional<std::vector<float>> StringToFloatArray(std::string_view text);
    static std::optional<std::vector<std::string>> StringToStringArray(std::string_view text);
    static std::optional<std::vector<bool>> StringToBoolArray(std::string_view text);

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

private:
    /// Null until the state handler exists.
    static ConstantIDManager* Registry();
    static std::vector<host::Ref<ConstantID>> SearchScenes(int constantIDValue);
};

}  // namespace PW
