/*
 * Runs web requests on one background thread around a libcurl multi handle. Send queues a request
 * under a mutex and wakes the thread, which turns it into a transfer, drives it and stores the
 * outcome in the HttpCall that the caller polls. A request counts as in flight from the moment it
 * is queued until its outcome is stored.
 */
#include "engine/net/http_client.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/net/http_transfer.h"

namespace engine {

class HttpClient::Worker {
public:
    Worker() : multi(NewMulti()), thread([this] { Work(); }) {}

    ~Worker() {
        // Set before the wake-up, or the thread could see the old value and sleep again for up to
        // a second.
        stopping = true;
        curl_multi_wakeup(multi);
        thread.join();
        // Only after the join, since the thread uses the list without a lock, and before the multi
        // handle goes, since each transfer detaches itself from it.
        transfers.clear();
        curl_multi_cleanup(multi);
    }

    void Add(HttpRequest request, std::shared_ptr<HttpCall> call) {
        const std::lock_guard lock(mutex);
        waiting.emplace_back(std::move(request), std::move(call));
        ++inFlight;
        // Ends the poll early. A wake-up that comes while the thread is not polling makes its next
        // poll return at once, so none is lost.
        curl_multi_wakeup(multi);
    }

    bool Busy() const { return inFlight > 0; }

    bool WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
        std::unique_lock lock(mutex);
        return finished.wait_until(lock, deadline, [this] { return inFlight == 0; });
    }

private:
    static CURLM* NewMulti() {
        // A local static is initialised once even if several threads arrive together, and here
        // before the first multi handle exists.
        [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
        return curl_multi_init();
    }

    void Work() {
        constexpr int kLongestSleepMs = 1000;
        while (!stopping) {
            StartWaiting();
            int running = 0;
            curl_multi_perform(multi, &running);
            FinishEnded();
            curl_multi_poll(multi, nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    void StartWaiting() {
        std::unique_lock lock(mutex);
        // Takes the whole queue in one step, so that the lock is free while transfers are set up
        // and Add is not held up by it.
        auto requests = std::exchange(waiting, {});
        lock.unlock();
        for (auto& [request, call] : requests) transfers.emplace_back(multi, request, std::move(call));
    }

    void FinishEnded() {
        int left = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
            const auto transfer = std::ranges::find(transfers, message->easy_handle, &HttpTransfer::Handle);
            // The result is read before the erase, because detaching the handle from the multi
            // handle invalidates the message.
            transfer->Finish(message->data.result);
            transfers.erase(transfer);
            const std::lock_guard lock(mutex);
            // Comes after Finish, so that idle means every call is done. Holding the mutex keeps a
            // waiter from missing the notification between its test and its sleep.
            --inFlight;
            finished.notify_all();
        }
    }

    CURLM* const multi;
    // A list, because libcurl keeps a pointer to each transfer and they can be neither copied nor
    // moved.
    std::list<HttpTransfer> transfers;
    std::atomic<bool> stopping = false;

    std::mutex mutex;
    std::condition_variable finished;
    std::vector<std::pair<HttpRequest, std::shared_ptr<HttpCall>>> waiting;
    std::atomic<int> inFlight = 0;
    // Declared last, so that all other members exist before Work starts.
    std::thread thread;
};

std::shared_ptr<const HttpCall> HttpCall::Failed(std::string error) {
    auto call = std::make_shared<HttpCall>();
    call->reply.error = std::move(error);
    call->done = true;
    return call;
}

HttpClient::HttpClient() : worker(std::make_unique<Worker>()) {}

HttpClient::~HttpClient() = default;

std::shared_ptr<const HttpCall> HttpClient::Send(HttpRequest request) {
    auto call = std::make_shared<HttpCall>();
    worker->Add(std::move(request), call);
    return call;
}

bool HttpClient::Busy() const {
    return worker->Busy();
}

bool HttpClient::WaitUntilIdle(std::chrono::steady_clock::time_point deadline) {
    return worker->WaitUntilIdle(deadline);
}

bool IsNetworkReachable() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return false;
    bool reachable = false;
    for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
        // An interface may have no address, in which case the pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // True only if the running flag is set and the loopback flag is not.
        const bool working = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        reachable |= working && (family == AF_INET || family == AF_INET6);
    }
    freeifaddrs(interfaces);
    return reachable;
}

}  // namespace engine
