#pragma once

#include <string>
#include <vector>

#include "core/generic_singleton.h"

namespace PW {
class ConstantID;
}

/// Shows or hides every direct child of its object.
class ObjectActivitySwitcher : public host::Component {
public:
    static void Describe(host::Type<ObjectActivitySwitcher>& type);

    void TurnOn() { ActiveSwitch(true); }
    void TurnOff() { ActiveSwitch(false); }
    void ActiveSwitch(bool isActive);
};

/// Silences the log, framework messages included, for the rest of the run once it wakes.
class LoggerProvider : public host::Component {
public:
    static void Describe(host::Type<LoggerProvider>& type);

protected:
    void OnWake() override;
};

/// Loads a scene of the build list directly, in place of the open ones, past the scene changer.
class SceneController : public host::Component {
public:
    static void Describe(host::Type<SceneController>& type);

    void SwitchScene(int nextScene);
};

/// Opens a web or store address.
class ShareLink : public host::Component {
public:
    static void Describe(host::Type<ShareLink>& type);

    std::string Link;
    bool isStoreLink = false;          ///< Not read.
    std::string storeAppUrlWhishList;  ///< The game's wish-list page in a store. Not read.

    void GoToLink();
};

/// Keeps the constant identifiers of the listed objects in copies of their templates too.
class SetObjectRetain : public host::Component {
public:
    static void Describe(host::Type<SetObjectRetain>& type);

    std::vector<host::Ref<PW::ConstantID>> idArray;

    void SetId();
};

/// Collects lines of text for a debugging console. Nothing shows them.
class OnScreenDebugConsole : public Base::GenericSingleton<OnScreenDebugConsole> {
public:
    static void Describe(host::Type<OnScreenDebugConsole>& type);

    static constexpr int MaxMessagesCount = 8;  ///< Not read.
    static constexpr int TextSize = 500;        ///< Not read.

    void AddText(const std::string& line) { _text += line + "\n"; }
    const std::string& Text() const { return _text; }

private:
    std::string _text = "Debug Console:\n";
    [[maybe_unused]] float _height = 0;  ///< Not read.
};

/// The game has no store integration.
struct StoreManager {
    static constexpr bool Initialized = false;
};

/// A place for integrations that the game does not have.
class GameIntegrationManager : public host::Component {
public:
    static void Describe(host::Type<GameIntegrationManager>& type);
};
