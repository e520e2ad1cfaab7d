#pragma once

#include <string>
#include <vector>

#include "persistence/script_data.h"
#include "persistence/transform_data.h"

namespace PW {

/// One visited scene, as it was left.
struct SingleLevelData {
    static void Describe(host::Type<SingleLevelData>& type);

    std::vector<ScriptData> allScriptData;
    std::vector<TransformData> allTransformData;
    int sceneNumber = 0;
    std::string sceneName;

    // The constant identifiers of the scene settings' choices.
    int navMesh = 0;
    int playerStart = 0;
    int sortingMap = 0;
    int tintMap = 0;
    int onLoadCutscene = 0;
    int onStartCutscene = 0;

    std::string activeLists;
    std::string localVariablesData;

    /// By name or by number, as the settings say.
    bool DataMatchesScene(int otherNumber, const std::string& otherName) const;
    void RemoveDataForID(int constantID);
};

}  // namespace PW
