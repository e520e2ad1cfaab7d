/*
 * Answers calls meant for absent packages by writing to the log and changing nothing else.
 */
#include "core/integrations.h"

#include "core/pw_debug.h"
#include "host/objects/type.h"

namespace PW {
namespace {

void ReportNoVisemo() {
    PWDebug::LogWarning("The 'VisemoIsPresent' preprocessor define must be declared in the Player Settings.");
}

// Both `PlayAnimation` overloads pass this true straight on, so their result does not tell a
// caller that a clip is running; `IsAnimationPlaying` still answers false.
bool ReportNoTilepack() {
    PWDebug::Log("The 'TilepackIsPresent' preprocessor is not defined - check your Build Settings.");
    return true;
}

}  // namespace

// The arguments are ignored, so a null speaker or clip makes no difference. Nothing limits the
// warnings: each call asks for another one.
void VisemoIntegration::Play(Char* /*speaker*/, std::string_view /*name*/, const host::AudioClip* /*clip*/) {
    ReportNoVisemo();
}

void VisemoIntegration::Stop(Char* /*speaker*/) { ReportNoVisemo(); }

void OutsideLipSyncIntegration::Play(Char* /*speaker*/, int /*lineID*/, std::string_view /*language*/) {
    PWDebug::LogError("The 'OutsideLipSyncIsPresent' preprocessor define must be declared in the Player Settings.");
}

bool TilepackIntegration::PlayAnimation(host::Object* /*sprite*/, std::string_view /*clipName*/, int /*frame*/) {
    return ReportNoTilepack();
}

bool TilepackIntegration::PlayAnimation(host::Object* /*sprite*/, std::string_view /*clipName*/,
                                        bool /*changeWrapMode*/, int /*wrapMode*/, int /*frame*/) {
    return ReportNoTilepack();
}

void TilepackIntegration::StopAnimation(host::Object* /*sprite*/) { ReportNoTilepack(); }

// Passes `this` along with the message, which the static functions above have no object to do.
void ShooterkitIntegration::OnStart() {
    PWDebug::LogError("The 'ShooterkitIsPresent' preprocessor define must be declared in the Player Settings.", this);
}

}  // namespace PW

namespace PW {

void ShooterkitIntegration::Describe(host::Type<ShooterkitIntegration>& type) {
    type.About("A place for a first-person shooter package that the game does not have; it does nothing.");
}

}  // namespace PW
