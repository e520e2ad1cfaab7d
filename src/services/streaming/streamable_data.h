#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/object.h"
#include "host/platform/streaming.h"

namespace Systems::Streamables {

/// Called once a requested load is over, whether it succeeded or not.
using LoadedCallback = std::function<void()>;

/// An authored asset that names one streamed object.
class AssetReferenceSO : public host::Asset {
public:
    static void Describe(host::Type<AssetReferenceSO>& type);

    host::AssetReference assetReference;
};

/// The objects of one screen.
struct ScreenInfo {
    static void Describe(host::Type<ScreenInfo>& type);

    std::vector<host::AssetReference> Streamables;
};

/// The screens of one scene, in order.
class SceneStreamableData : public host::Asset {
public:
    static void Describe(host::Type<SceneStreamableData>& type);

    std::string SceneName;  ///< For authors only.
    std::vector<ScreenInfo> ScreenInfos;
};

/// One streamed object: its load, and its instance once there is one.
struct DynamicStreamableInfo {
    std::shared_ptr<host::StreamingLoad> handle;
    host::Ref<host::Object> SpawnedObject;  ///< Empty until loaded, and for a failed load.
    host::AssetReference AssetReference;
};

}  // namespace Systems::Streamables
