/*
 * Puts template loads off by some frames. LoadAsync queues a job, and the queue's load phase drops
 * released jobs, keeps those not yet due and completes the rest.
 */
#include "host/platform/streaming.h"

#include "host/content/content.h"
#include "host/objects/time.h"
#include "host/objects/world.h"
#include "host/text/log.h"

namespace host {

class StreamingQueue : public Service {
public:
    struct Job {
        std::shared_ptr<StreamingLoad> load;
        std::string path;
        std::int64_t dueFrame;
    };

    void Run(Phase phase) override {
        if (phase != Phase::Load || jobs.empty()) return;
        // The jobs are moved out first, since a `completed` handler may begin another load and
        // push into `jobs`.
        for (Job& job : std::exchange(jobs, {})) {
            if (!job.load->IsValid()) continue;
            if (job.dueFrame <= Time::FrameCount()) {
                Complete(job);
            } else {
                jobs.push_back(std::move(job));
            }
        }
    }

    std::vector<Job> jobs;

private:
    static void Complete(const Job& job) {
        try {
            job.load->result_ = Content::LoadUnsharedTemplate(job.path);
        } catch (const ContentError& error) {
            Log::Warning(error.what());
        }
        // Set before the event, so that handlers find the load done; after a ContentError the
        // result is still null.
        job.load->done_ = true;
        Guarded(nullptr, [&] { job.load->completed.Raise(*job.load); });
    }
};

StreamingLoad::~StreamingLoad() { Release(); }

bool StreamingLoad::Release() {
    released_ = true;
    if (!result_) return false;
    result_->DestroyNow();
    return true;
}

std::shared_ptr<StreamingLoad> AssetReference::LoadAsync() const {
    auto load = std::make_shared<StreamingLoad>();
    // With 3 frames per load, a load begun in frame 10 is due in frame 13; a setting of 0 counts
    // as 1.
    PerRun<StreamingQueue>().jobs.push_back(
        {load, path, Time::FrameCount() + std::max(StreamingSettings::Get().framesPerLoad, 1)});
    return load;
}

StreamingSettings& StreamingSettings::Get() { return PerRun<StreamingSettings>(); }

}  // namespace host
