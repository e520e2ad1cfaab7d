#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace host {

/// A platform's games service. Its answers come in a later frame, never inside the call; a callback
/// may outlive whoever gave it, so let it capture weakly.
class GamesService {
public:
    using Callback = std::function<void(bool success)>;

    /// The run's service: by default a local one, which keeps the achievements in the data folder.
    static GamesService& Get();
    static void Replace(std::shared_ptr<GamesService> service);

    virtual ~GamesService() = default;

    /// Makes this the platform's provider; harmless when it already is.
    virtual void Activate() = 0;
    virtual void SignIn(Callback done) = 0;
    virtual bool IsSignedIn() const = 0;
    /// Fails while signed out. Progress never falls.
    virtual void ReportProgress(const std::string& achievementId, double percent, Callback done) = 0;
    virtual double Progress(const std::string& achievementId) const = 0;
};

}  // namespace host
