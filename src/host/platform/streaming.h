#pragma once

#include <memory>
#include <string>

#include "host/content/json.h"
#include "host/objects/event.h"
#include "host/objects/object.h"

namespace host {

/// One load of a template that takes some frames. Each load is distinct, and has a template of its own.
class StreamingLoad : public Record {
public:
    /// Releases it.
    ~StreamingLoad() override;

    /// Raised once, success or not, and never inside the call that began the load.
    Event<void(StreamingLoad& load)> completed;

    bool IsDone() const { return done_; }
    bool Succeeded() const { return result_ != nullptr; }
    /// Until it is released.
    bool IsValid() const { return !released_; }
    Ref<Object> Result() const { return result_; }
    /// Frees the template, or calls off the load without `completed`. Copies of the template stay.
    /// True when there was a template to free.
    bool Release();

private:
    friend class StreamingQueue;

    Ref<Object> result_;
    bool done_ = false;
    bool released_ = false;
};

/// Names a template without loading it. Content gives its path, which is also its identifier.
struct AssetReference {
    std::string path;

    /// A missing or wrong file makes the load fail, with a warning that says why.
    std::shared_ptr<StreamingLoad> LoadAsync() const;

    auto operator<=>(const AssetReference&) const = default;
    static AssetReference FromJson(const Json& json) { return {json.AsString()}; }
    Json ToJson() const { return path; }
};

struct StreamingSettings {
    static StreamingSettings& Get();

    int framesPerLoad = 3;  ///< 1 at least.
};

}  // namespace host
