/*
 * Adds the service types to the host's type registry, pairing each class with the text name it is
 * known by there. RegisterTypes is the entry point and runs three helpers on the same registry,
 * for streaming, achievements and glue. The helpers are private to this translation unit and keep
 * no state of their own.
 */
#include "services/register_types.h"

#include "host/objects/type.h"
#include "services/actions/glue_actions.h"
#include "services/actions/streamable_actions.h"
#include "services/glue/gameplay_glue.h"
#include "services/glue/inventory_glue.h"
#include "services/glue/parallax_controller.h"
#include "services/glue/player_animator_controller.h"
#include "services/glue/small_components.h"
#include "services/glue/sound_volume_controller.h"
#include "services/glue/touch_on_close_save_controller.h"
#include "services/platforms/platform_manager.h"
#include "services/streaming/additional_resource_repository.h"
#include "services/streaming/dynamic_streamable_system.h"
#include "services/streaming/resource_repository.h"

namespace Systems {
namespace {

// The using directive lets the class names stand unqualified, but the text names do not follow
// from it: where a namespace belongs in the text, it is spelled out by hand.
void RegisterStreaming(host::TypeRegistry& types) {
    using namespace Streamables;
    types.Add<ResourceRepository>("Systems.Streamables.ResourceRepository");
    types.Add<LoadStreamableAnimation>("Systems.Streamables.LoadStreamableAnimation");
    types.Add<InstantiateStreamable>("Systems.Streamables.InstantiateStreamable");
    types.Add<AdditionalResourceRepository>("Systems.Streamables.AdditionalResourceRepository");
    types.Add<DynamicStreamableSystem>("Systems.Streamables.DynamicStreamableSystem");
    types.Add<AssetReferenceSO>("Systems.Streamables.AssetReferenceSO");
    types.Add<SceneStreamableData>("Systems.Streamables.SceneStreamableData");
    // From here on the text names carry no namespace, unlike the seven above, so this one is
    // LoadStreamable and not Systems.Streamables.LoadStreamable.
    types.Add<LoadStreamable>("LoadStreamable");
    types.Add<LoadSceneStreamables>("LoadSceneStreamables");
    types.Add<UnloadStreamable>("UnloadStreamable");
    types.Add<UnloadPreviousSceneStreamables>("UnloadPreviousSceneStreamables");
}

void RegisterAchievements(host::TypeRegistry& types) {
    using namespace Services;
    types.Add<PlatformManager>("Systems.Services.PlatformManager");
    types.Add<AchievementSystem>("Systems.Services.AchievementSystem");
    // A type of its own, added by its bare name, and not the method of the same name in
    // AchievementSystem.
    types.Add<SetAchievement>("SetAchievement");
}

// These classes are found from namespace Systems itself, so no using directive is needed. Each
// text name repeats its class name letter by letter, without a namespace. The compiler does not
// compare the two, so renaming a class leaves its text name as it was until the string is changed
// as well.
void RegisterGlue(host::TypeRegistry& types) {
    types.Add<AutoDisableSingleHotspots>("AutoDisableSingleHotspots");
    types.Add<GameplayStateChecker>("GameplayStateChecker");
    types.Add<InventoryShowController>("InventoryShowController");
    types.Add<InventoryLocker>("InventoryLocker");
    types.Add<MovementController>("MovementController");
    types.Add<ObjectActivitySwitcher>("ObjectActivitySwitcher");
    types.Add<CutsceneController>("CutsceneController");
    types.Add<DisableInGameMenu>("DisableInGameMenu");
    types.Add<LoggerProvider>("LoggerProvider");
    types.Add<PlayerStopMove>("PlayerStopMove");
    types.Add<SceneController>("SceneController");
    types.Add<ParallaxController>("ParallaxController");
    types.Add<PathController>("PathController");
    types.Add<ShareLink>("ShareLink");
    types.Add<SoundVolumeController>("SoundVolumeController");
    types.Add<SetObjectRetain>("SetObjectRetain");
    types.Add<VideoVolumeCotroller>("VideoVolumeCotroller");
    types.Add<ZorbinHideEventCaller>("ZorbinHideEventCaller");
    types.Add<TouchOnCloseSaveController>("TouchOnCloseSaveController");
    types.Add<BackgroundActionListStarter>("BackgroundActionListStarter");
    types.Add<OnScreenDebugConsole>("OnScreenDebugConsole");
    types.Add<GameIntegrationManager>("GameIntegrationManager");
    types.Add<LoadSceneName>("LoadSceneName");
    types.Add<SaveSceneName>("SaveSceneName");
    types.Add<RateUsWindowOpen>("RateUsWindowOpen");
    types.Add<PlayerAnimatorController>("PlayerAnimatorController");
    types.Add<PlayerAnimatorReturnController>("PlayerAnimatorReturnController");
    types.Add<StartBreathController>("StartBreathController");
    types.Add<yardkeeper_swipe_idle1_soundcontroller>("yardkeeper_swipe_idle1_soundcontroller");
}

}  // namespace

void RegisterTypes(host::TypeRegistry& types) {
    RegisterStreaming(types);
    RegisterAchievements(types);
    RegisterGlue(types);
}

}  // namespace Systems
