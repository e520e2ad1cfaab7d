/*
 * Matches a scene's stored record to a scene, and removes single objects from it. Which key counts
 * follows the same setting that SceneInfo uses.
 */
#include "persistence/single_level_data.h"

#include "persistence/scene_changer.h"

namespace PW {

bool SingleLevelData::DataMatchesScene(int otherNumber, const std::string& otherName) const {
    return SceneChanger::ReferencesScenesByName() ? sceneName == otherName : sceneNumber == otherNumber;
}

void SingleLevelData::RemoveDataForID(int constantID) {
    // Several components of one object can share an identifier, so all matching records go, not
    // just the first.
    std::erase_if(allScriptData, [&](const ScriptData& data) { return data.objectID == constantID; });
    std::erase_if(allTransformData, [&](const TransformData& data) { return data.objectID == constantID; });
}

}  // namespace PW
