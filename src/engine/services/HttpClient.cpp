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
    std::function<void(const HttpResponse&)> onComplete;
    std::thread worker;
    std::atomic<bool> finished{false};
};

namespace {

struct ParsedUrl {
    std::string origin; // scheme://host[:port]
    std::string path;
};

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
    if (!std::isfinite(seconds) || seconds <= 0.f) seconds = HttpClient::DefaultTimeoutSeconds;
    return std::chrono::microseconds(static_cast<int64_t>(static_cast<double>(seconds) * 1e6));
}

HttpResponse Fetch(httplib::Client& client, const std::string& path) {
    HttpResponse response;
    auto result = client.Get(path.c_str());
    if (!result) {
        response.Error = httplib::to_string(result.error());
        return response;
    }
    response.StatusCode = result->status;
    response.Body = result->body;
    response.Succeeded = result->status >= 200 && result->status < 300;
    if (!response.Succeeded) response.Error = "HTTP/1.1 " + std::to_string(result->status) + " " + result->reason;
    return response;
}

} // namespace

void HttpClient::Get(const std::string& url, float timeoutSeconds, std::function<void(const HttpResponse&)> onComplete) {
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
    pending->onComplete = std::move(onComplete);
    Runtime::Current().GetService<HttpService>().Start(std::move(pending));
}

void HttpService::Start(std::shared_ptr<Pending> pending) {
    Reap();
    Runtime* runtime = &Runtime::Current();
    Pending* raw = pending.get();
    {
        std::lock_guard lock(mutex);
        open.push_back(pending);
    }
    raw->worker = std::thread([runtime, raw] {
        HttpResponse response = Fetch(*raw->client, raw->path);
        // The service joins this thread before the runtime ends, so the runtime is still there.
        runtime->Post([callback = raw->onComplete, response = std::move(response)] {
            if (callback) callback(response);
        });
        raw->finished = true;
    });
}

void HttpService::Reap() {
    std::vector<std::shared_ptr<Pending>> done;
    {
        std::lock_guard lock(mutex);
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
    std::vector<std::shared_ptr<Pending>> all;
    {
        std::lock_guard lock(mutex);
        all.swap(open);
    }
    for (auto& p : all) p->client->stop();
    for (auto& p : all)
        if (p->worker.joinable()) p->worker.join();
}

} // namespace Engine
