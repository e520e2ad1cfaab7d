#pragma once

#include <memory>
#include <string>

#include "host/objects/scene.h"

namespace PW {

/// Names one scene of the game: by file name when the settings say so or the index is -1, else by build index.
class SceneInfo {
public:
    SceneInfo(int index, std::string name) : buildIndex(index), filename(std::move(name)) {}

    int BuildIndex() const { return buildIndex; }
    const std::string& Filename() const { return filename; }

    /// False when the scene is unknown, or is the active one and need not be reloaded.
    bool Open(bool forceReload = false, host::LoadSceneMode loadSceneMode = host::LoadSceneMode::Single) const;
    bool Add() const { return Open(false, host::LoadSceneMode::Additive); }
    std::shared_ptr<host::SceneLoad> OpenAsync() const;
    void Close(bool evenIfCurrent = false) const;
    bool IsCurrentActive() const;

private:
    bool GoesByName() const;

    int buildIndex;
    std::string filename;
};

}  // namespace PW
