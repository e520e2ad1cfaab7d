#pragma once

#include <string>
#include <string_view>

#include "host/objects/object.h"

// Stand-ins for outside packages that this build does not contain. Content that asks for one still loads.

namespace host {
class AudioClip;
}

namespace PW {

class Char;

/// A visual state-machine package.
struct GraphixIntegration {
    static bool IsDefinePresent() { return false; }
    static bool HasFSM(const host::Object* /*object*/) { return false; }
    static void CallEvent(host::Object* /*object*/, std::string_view /*eventName*/, std::string_view /*fsmName*/ = {}) {
    }

    static int GetInt(std::string_view /*name*/) { return 0; }
    static bool GetBool(std::string_view /*name*/) { return false; }
    static std::string GetString(std::string_view /*name*/) { return {}; }
    static float GetFloat(std::string_view /*name*/) { return 0; }
    static host::Vec3 GetVector3(std::string_view /*name*/) { return host::Vec3(0); }
    static host::Ref<host::Object> GetGameObject(std::string_view /*name*/) { return nullptr; }
    static host::AnyRef GetObject(std::string_view /*name*/) { return nullptr; }
    static void SetInt(std::string_view /*name*/, int /*value*/) {}
    static void SetBool(std::string_view /*name*/, bool /*value*/) {}
    static void SetString(std::string_view /*name*/, std::string_view /*value*/) {}
    static void SetFloat(std::string_view /*name*/, float /*value*/) {}
    static void SetVector3(std::string_view /*name*/, host::Vec3 /*value*/) {}
    static void SetGameObject(std::string_view /*name*/, host::Object* /*value*/) {}
    static void SetObject(std::string_view /*name*/, const host::AnyRef& /*value*/) {}
};

/// A facial-animation package.
struct VisemoIntegration {
    static bool IsDefinePresent() { return false; }
    static void Play(Char* speaker, std::string_view name = {}, const host::AudioClip* clip = nullptr);
    static void Stop(Char* speaker);
};

/// A lip-sync package.
struct OutsideLipSyncIntegration {
    static bool IsDefinePresent() { return false; }
    static void Play(Char* speaker, int lineID = -1, std::string_view language = {});
    static void Stop(Char* /*speaker*/) {}
};

/// A 2D sprite toolkit.
struct TilepackIntegration {
    static bool IsDefinePresent() { return false; }
    static bool IsTilepackSprite(const host::Object* /*sprite*/) { return false; }
    static bool IsAnimationPlaying(const host::Object* /*sprite*/, std::string_view /*clipName*/) { return false; }
    static bool PlayAnimation(host::Object* sprite, std::string_view clipName, int frame = -1);
    static bool PlayAnimation(host::Object* sprite, std::string_view clipName, bool changeWrapMode, int wrapMode,
                              int frame = -1);
    static void StopAnimation(host::Object* sprite);
};

/// A first-person shooter package.
class ShooterkitIntegration : public host::Component {
public:
    static void Describe(host::Type<ShooterkitIntegration>& type);

protected:
    void OnStart() override;
};

}  // namespace PW
