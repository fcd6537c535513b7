/*
 * Runs one job at a time, joining the old thread before the stop flag is cleared for the next.
 */
#include "tools/darvuci/background_job.h"

namespace darv {

void BackgroundJob::Start(Job job) {
    // Assigning to a thread that is still joinable would end the process.
    Stop();
    stop_.store(false);
    thread_ = std::thread([this, job = std::move(job)] { job(stop_); });
}

void BackgroundJob::Stop() {
    stop_.store(true);
    Wait();
}

void BackgroundJob::Wait() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace darv
