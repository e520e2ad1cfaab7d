#pragma once

#include <string>

#include "host/objects/object.h"
#include "services/glue/labelled_variable.h"

namespace PW {
class Marker;
class Paths;
}  // namespace PW

/// Mirrors, every frame, whether gameplay is blocked (by a running list or a scripted cutscene)
/// into a global Boolean.
class GameplayStateChecker : public host::Component {
public:
    static void Describe(host::Type<GameplayStateChecker>& type);

    std::string _gameplayStateVariableName;  ///< The label of the Boolean.

private:
    void OnFrame() override;

    LabelledVariable _gameplayStateVariable;
};

/// Sets the global Boolean "InMarker" to whether the object "Player" stands at a walk-to point.
class MovementController : public host::Component {
public:
    static void Describe(host::Type<MovementController>& type);

    float activeRadius = 0.1f;  ///< Along x and along y, each: a square, edges included.
    /// When empty, the walk-to marker of the hotspot on this object.
    host::Ref<PW::Marker> custom_marker;

    void CheckPlayerInMarker();

private:
    LabelledVariable inMarker_{"InMarker"};
};

/// Scripts a cutscene from scene events.
class CutsceneController : public host::Component {
public:
    static void Describe(host::Type<CutsceneController>& type);

    void CutsceneOn() { SetCutscene(true); }
    void CutsceneOff() { SetCutscene(false); }

private:
    static void SetCutscene(bool on);
};

/// Stops the player where it stands.
class PlayerStopMove : public host::Component {
public:
    static void Describe(host::Type<PlayerStopMove>& type);

    void StopMove();
};

/// Sends the path on this object one way, then the other.
class PathController : public host::Component {
public:
    static void Describe(host::Type<PathController>& type);

    host::Ref<PW::Paths> paths;
    bool direction = false;  ///< Whether the next change is forwards.

    /// The first call makes the path run in reverse.
    void ChangePathDirection();

protected:
    void OnStart() override;
};

/// Raises the global Boolean named in `_zorbinHideGVarName`.
class ZorbinHideEventCaller : public host::Component {
public:
    static void Describe(host::Type<ZorbinHideEventCaller>& type);

    std::string _zorbinHideGVarName;

    void ZorbinHide();

protected:
    void OnStart() override;

private:
    LabelledVariable _zorbinHideGVar;
};
