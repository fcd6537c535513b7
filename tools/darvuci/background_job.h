#pragma once

#include <atomic>
#include <functional>
#include <thread>

namespace darv {

// Runs one long job (a perft count) on a thread of its own, so that the thread reading the
// commands can still answer "isready" and pass on "stop" and "quit" while it runs. The job
// reads its stop flag often and ends soon after it is set.
//
//   BackgroundJob job;
//   job.Start([&](const std::atomic<bool>& stop) { while (!stop) ...; });
//   job.Stop();  // sets the flag and waits for the job to end
class BackgroundJob {
public:
    using Job = std::function<void(const std::atomic<bool>& stop)>;

    BackgroundJob() = default;
    BackgroundJob(const BackgroundJob&) = delete;
    BackgroundJob& operator=(const BackgroundJob&) = delete;
    ~BackgroundJob() { Stop(); }

    // Stops the job still running, if any, before starting this one.
    void Start(Job job);
    // Asks the running job to stop and waits until it has ended.
    void Stop();
    // Waits until the running job ends by itself.
    void Wait();

private:
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace darv
