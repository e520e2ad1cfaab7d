#pragma once

#include "persistence/constant_id.h"
#include "persistence/transform_data.h"

namespace PW {

enum class GlobalLocal { Global, Local };

/// Makes an object's placement last, and optionally its parent and its very presence in the scene.
class RememberTransform : public ConstantID {
public:
    static void Describe(host::Type<RememberTransform>& type);

    bool saveParent = false;
    bool saveScenePresence = false;  ///< Its template belongs in the resource folder "SaveableData/Prefabs".
    int linkedPrefabID = 0;          ///< The template's identifier, for one of which there may be several copies.
    GlobalLocal transformSpace = GlobalLocal::Global;
    bool savePrevented = false;

    bool SavePrevented() const { return savePrevented; }
    void SetSavePrevented(bool prevented) { savePrevented = prevented; }

    TransformData SaveTransformData() const;
    void LoadTransformData(const TransformData& data);
    /// The first step of `LoadTransformData`.
    void RestoreParent(const TransformData& data);
    /// Gives a fresh copy of a linked template an identifier of its own.
    void OnSpawn();
    /// Numbers every `ConstantID` of the object.
    void Renumber(int newID);

private:
    void SaveParent(TransformData& data) const;
};

}  // namespace PW
