#include "engine/widgets/FrameRasteriser.h"

#include <QQuickWindow>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

#include "engine/widgets/Graphic.h"

namespace engine {
namespace {

// With fewer widgets in a frame, the render thread rasterises them itself.
constexpr std::size_t kFewestShared = 2;
constexpr int kMostHelpers = 4;

}  // namespace

void FrameRasteriser::Job::Run() {
    try {
        _image = _paint();
    } catch (...) {
        _failure = std::current_exception();
    }
    _paint = nullptr;
    _done = true;
    _done.notify_all();
}

void FrameRasteriser::Job::Await() {
    if (!_done) {
        const auto start = std::chrono::steady_clock::now();
        _done.wait(false);
        const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
        AddWaited(waited.count());
    }
}

QImage FrameRasteriser::Job::Image() const {
    if (_failure) {
        std::rethrow_exception(_failure);
    }
    return _image;
}

namespace {

// The main thread reaches these between frames, a render thread while the main thread waits for it.
struct Frames {
    std::mutex mutex;
    std::unordered_set<Graphic*> wanted;
    // With the widget that each job paints.
    std::unordered_map<QQuickWindow*, std::vector<std::pair<Graphic*, std::shared_ptr<FrameRasteriser::Job>>>> underWay;
    std::atomic<double> waited = 0;
    QThreadPool helpers;

    // The helpers stay, since each sets up its own typeface the first time it draws text.
    Frames() {
        helpers.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, kMostHelpers));
        helpers.setExpiryTimeout(-1);
    }
};

// Never destroyed, so that no helper outlives the application's fonts at the exit.
Frames& Shared() {
    static auto* frames = new Frames;  // NOLINT(cppcoreguidelines-owning-memory)
    return *frames;
}

}  // namespace

void FrameRasteriser::Help(const std::shared_ptr<Job>& job) {
    Shared().helpers.start([job] {
        if (job->Claim()) {
            job->Run();
        }
    });
}

void FrameRasteriser::AddWaited(double milliseconds) {
    Shared().waited.fetch_add(milliseconds);
}

double FrameRasteriser::Waited() {
    return Shared().waited;
}

void FrameRasteriser::Want(Graphic& graphic) {
    QQuickWindow* window = graphic.window();
    if (!window) {
        return;
    }
    Frames& frames = Shared();
    const std::scoped_lock lock(frames.mutex);
    frames.wanted.insert(&graphic);
    if (frames.underWay.contains(window)) {
        return;
    }
    frames.underWay[window];
    QObject::connect(
        window, &QQuickWindow::beforeSynchronizing, window, [window] { Begin(*window); }, Qt::DirectConnection);
    QObject::connect(
        window, &QQuickWindow::afterSynchronizing, window, [window] { End(*window); }, Qt::DirectConnection);
    QObject::connect(window, &QObject::destroyed, [window] {
        const std::scoped_lock lock(Shared().mutex);
        Shared().underWay.erase(window);
    });
}

void FrameRasteriser::Forget(Graphic& graphic) {
    Frames& frames = Shared();
    const std::scoped_lock lock(frames.mutex);
    frames.wanted.erase(&graphic);
}

void FrameRasteriser::Begin(QQuickWindow& window) {
    Frames& frames = Shared();
    const std::scoped_lock lock(frames.mutex);
    std::vector<Graphic*> due;
    std::erase_if(frames.wanted, [&](Graphic* graphic) {
        if (graphic->window() != &window) {
            return false;
        }
        if (graphic->isVisible()) {
            due.push_back(graphic);
        }
        return true;
    });
    if (due.size() < kFewestShared) {
        return;
    }
    auto& jobs = frames.underWay[&window];
    for (Graphic* graphic : due) {
        auto job = std::make_shared<Job>([graphic] { return graphic->Render(); });
        graphic->_job = job;
        jobs.emplace_back(graphic, job);
        Help(job);
    }
}

// A widget that the synchronisation has passed over has its image dropped; a helper still at it is waited for, since
// the widget may go as soon as the main thread goes on.
void FrameRasteriser::End(QQuickWindow& window) {
    std::vector<std::pair<Graphic*, std::shared_ptr<Job>>> jobs;
    {
        const std::scoped_lock lock(Shared().mutex);
        jobs = std::exchange(Shared().underWay[&window], {});
    }
    for (const auto& [graphic, job] : jobs) {
        if (!job->Claim()) {
            job->Await();
        }
        graphic->_job.reset();
    }
}

QImage FrameRasteriser::Take(Graphic& graphic) {
    const std::shared_ptr<Job> job = std::exchange(graphic._job, nullptr);
    if (!job) {
        return graphic.Render();
    }
    if (job->Claim()) {
        job->Run();
    } else if (!job->IsDone()) {
        // Rather than idle while a helper finishes this one, the render thread takes on others that none has begun.
        std::vector<std::pair<Graphic*, std::shared_ptr<Job>>> others;
        if (QQuickWindow* window = graphic.window()) {
            const std::scoped_lock lock(Shared().mutex);
            others = Shared().underWay[window];
        }
        for (const auto& [_, other] : others) {
            if (job->IsDone()) {
                break;
            }
            if (other->Claim()) {
                other->Run();
            }
        }
        job->Await();
    }
    return job->Image();
}

}  // namespace engine
