/*
 * Answers for a games service within one run. Each request is queued as a closure, and its work
 * and its callback happen together in the next input phase. A service given to Replace takes the
 * place of the local one.
 */
#include "host/platform/games_service.h"

#include "host/objects/world.h"
#include "host/storage/preferences.h"
#include "host/text/strings.h"

namespace host {
namespace {

/// Signs anybody in, and keeps the achievements among the preferences.
class LocalGamesService : public GamesService, public Service {
public:
    void Activate() override {}

    void SignIn(Callback done) override {
        Answer(std::move(done), [this] { return isSignedIn_ = true; });
    }

    bool IsSignedIn() const override { return isSignedIn_; }

    void ReportProgress(const std::string& achievementId, double percent, Callback done) override {
        // The sign-in state is captured at the call, so a report made right after SignIn, before
        // that is answered, fails. The maximum is taken when the answer runs: with 40 stored, a
        // report of 25 writes 40 again.
        Answer(std::move(done), [=, this, wasSignedIn = isSignedIn_] {
            return wasSignedIn &&
                   Preferences::SetString(KeyOf(achievementId), ToText(std::max(percent, Progress(achievementId))));
        });
    }

    double Progress(const std::string& achievementId) const override {
        return ParseDouble(Preferences::GetString(KeyOf(achievementId))).value_or(0);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Input) return;
        // The list is emptied before the loop, so a callback may ask for more without disturbing
        // it; that is answered in a later input phase.
        for (const auto& answer : std::exchange(answers_, {})) Guarded(nullptr, answer);
    }

private:
    static std::string KeyOf(const std::string& achievementId) { return "Achievement " + achievementId; }

    void Answer(Callback done, std::function<bool()> work) {
        answers_.emplace_back([done = std::move(done), work = std::move(work)] {
            const bool success = work();
            if (done) done(success);
        });
    }

    bool isSignedIn_ = false;
    std::vector<std::function<void()>> answers_;
};

using Replacement = std::shared_ptr<GamesService>;

}  // namespace

GamesService& GamesService::Get() {
    return PerRun<Replacement>() ? *PerRun<Replacement>() : PerRun<LocalGamesService>();
}

void GamesService::Replace(std::shared_ptr<GamesService> service) { PerRun<Replacement>() = std::move(service); }

}  // namespace host
