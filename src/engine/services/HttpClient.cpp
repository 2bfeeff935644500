/*
 * Runs each GET on a thread of its own and brings the reply back to the main thread. Get checks
 * the address and sets up the client, Start launches the worker, and the worker fetches, posts the
 * callback through the mailbox and marks itself finished. Each Start also joins workers that have
 * finished. The destructor empties the mailbox first, then stops the remaining requests and waits
 * briefly for them.
 */
#include "engine/services/HttpClient.h"

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cmath>

#include "engine/core/Runtime.h"

namespace Engine {

struct HttpService::Pending {
    std::unique_ptr<httplib::Client> client;
    std::string path;
    size_t maxBodyBytes = HttpClient::DefaultMaxBodyBytes;
    std::function<void(const HttpResponse&)> onComplete;
    std::thread worker;
    // Atomic because the worker sets it while the service's thread polls it.
    std::atomic<bool> finished{false};
};

// Where a worker delivers its reply; emptied when the runtime ends, so a worker left behind
// delivers nowhere.
struct HttpService::Mailbox {
    std::mutex mutex;
    Runtime* runtime = nullptr;
};

namespace {

struct ParsedUrl {
    std::string origin; // scheme://host[:port]
    std::string path;
};

// Splits at the first slash after the host: "host:8080/a/b" behind a scheme gives the path "/a/b",
// and without a slash the path is "/". The path keeps its leading slash.
ParsedUrl ParseUrl(const std::string& url) {
    const auto schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) throw HttpInvalidOperation("HTTP request without a scheme: '" + url + "'");
    const std::string scheme = url.substr(0, schemeEnd);
    if (scheme != "http" && scheme != "https")
        throw HttpInvalidOperation("HTTP request with an unsupported scheme: '" + url + "'");
    const auto hostStart = schemeEnd + 3;
    const auto pathStart = url.find('/', hostStart);
    ParsedUrl parsed;
    parsed.origin = url.substr(0, pathStart);
    parsed.path = pathStart == std::string::npos ? "/" : url.substr(pathStart);
    if (parsed.origin.size() <= hostStart) throw HttpInvalidOperation("HTTP request without a host: '" + url + "'");
    return parsed;
}

std::chrono::microseconds TimeoutOf(float seconds) {
    // Zero, negative, infinite and NaN timeouts fall back to the default, so the conversion below
    // never sees them; 2.5 seconds becomes 2500000 microseconds.
    if (!std::isfinite(seconds) || seconds <= 0.f) seconds = HttpClient::DefaultTimeoutSeconds;
    return std::chrono::microseconds(static_cast<int64_t>(static_cast<double>(seconds) * 1e6));
}

HttpResponse Fetch(httplib::Client& client, const std::string& path, size_t maxBodyBytes) {
    HttpResponse response;
    bool tooLong = false;
    auto result = client.Get(path.c_str(), [&](const char* data, size_t length) {
        // Subtracting avoids an overflowing sum, and the stored body never exceeds the limit, so
        // the difference cannot wrap. With a limit of 10 and 8 bytes held, a chunk of 2 is
        // accepted and one of 3 ends the request.
        if (length > maxBodyBytes - response.Body.size()) {
            tooLong = true;
            return false;
        }
        response.Body.append(data, length);
        return true;
    });
    // Checked before the result, because stopping the receiver makes the client report a cancelled
    // request, which would hide the real reason.
    if (tooLong) {
        response.Error = "reply body longer than " + std::to_string(maxBodyBytes) + " bytes";
        return response;
    }
    if (!result) {
        // A transfer broken midway may have left part of a body.
        response.Body.clear();
        response.Error = httplib::to_string(result.error());
        return response;
    }
    response.StatusCode = result->status;
    response.Succeeded = result->status >= 200 && result->status < 300;
    if (!response.Succeeded) response.Error = "HTTP/1.1 " + std::to_string(result->status) + " " + result->reason;
    return response;
}

} // namespace

void HttpClient::Get(const std::string& url, float timeoutSeconds, std::function<void(const HttpResponse&)> onComplete,
                     size_t maxBodyBytes) {
    const ParsedUrl parsed = ParseUrl(url);
    auto pending = std::make_shared<HttpService::Pending>();
    pending->client = std::make_unique<httplib::Client>(parsed.origin);
    if (!pending->client->is_valid()) throw HttpInvalidOperation("HTTP request to an invalid address: '" + url + "'");
    const auto timeout = TimeoutOf(timeoutSeconds);
    pending->client->set_connection_timeout(timeout);
    pending->client->set_read_timeout(timeout);
    pending->client->set_write_timeout(timeout);
    pending->client->enable_server_certificate_verification(true);
    pending->path = parsed.path;
    pending->maxBodyBytes = maxBodyBytes;
    pending->onComplete = std::move(onComplete);
    Runtime::Current().GetService<HttpService>().Start(std::move(pending));
}

void HttpService::Start(std::shared_ptr<Pending> pending) {
    Reap();
    if (!mailbox) {
        mailbox = std::make_shared<Mailbox>();
        mailbox->runtime = &Runtime::Current();
    }
    {
        std::lock_guard lock(mutex);
        open.push_back(pending);
    }
    // The worker holds its request and the mailbox itself: it may outlive this service.
    pending->worker = std::thread([pending, box = mailbox] {
        HttpResponse response = Fetch(*pending->client, pending->path, pending->maxBodyBytes);
        {
            // Held across both the check and the Post, so the runtime cannot be withdrawn between
            // them.
            std::lock_guard lock(box->mutex);
            if (box->runtime)
                box->runtime->Post([callback = pending->onComplete, response = std::move(response)] {
                    if (callback) callback(response);
                });
        }
        // Set after the delivery, so whoever sees it and joins waits only for the thread to
        // return.
        pending->finished = true;
    });
}

void HttpService::Reap() {
    std::vector<std::shared_ptr<Pending>> done;
    {
        std::lock_guard lock(mutex);
        // Finished requests are moved out under the lock and joined after it is released, so a
        // join never holds up the list.
        std::erase_if(open, [&](const std::shared_ptr<Pending>& p) {
            if (!p->finished) return false;
            done.push_back(p);
            return true;
        });
    }
    for (auto& p : done)
        if (p->worker.joinable()) p->worker.join();
}

HttpService::~HttpService() {
    if (mailbox) {
        // Waits for a delivery in progress; after this, no worker can post to the ending runtime.
        std::lock_guard lock(mailbox->mutex);
        mailbox->runtime = nullptr;
    }
    std::vector<std::shared_ptr<Pending>> all;
    {
        std::lock_guard lock(mutex);
        all.swap(open);
    }
    // The client holds its lock through a connect, so a stop can block: it runs on a thread of
    // its own, which keeps the request alive until it is done.
    for (auto& p : all)
        if (!p->finished) std::thread([p] { p->client->stop(); }).detach();
    // One deadline serves all requests, so the polling takes about 50 milliseconds in total, not
    // per request.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(StopWaitMilliseconds);
    for (auto& p : all) {
        while (!p->finished && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (!p->worker.joinable()) continue;
        // A std::thread destroyed while joinable terminates the program, so each worker must be
        // joined or detached before its request is released.
        if (p->finished)
            p->worker.join();
        else
            p->worker.detach();
    }
}

} // namespace Engine
