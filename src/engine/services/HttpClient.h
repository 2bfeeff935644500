#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/RuntimeService.h"

namespace Engine {

// A request that cannot be sent at all (no address, an unknown scheme): thrown at once by Get.
class HttpInvalidOperation : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

struct HttpResponse {
    // A reply with a 2xx status arrived; otherwise `error` says why not.
    bool Succeeded = false;
    int StatusCode = 0;
    std::string Body;
    std::string Error;
};

// One GET in the background. The completion runs on the main thread, through Runtime::Post, at
// the start of a later frame. "https" verifies the server's certificate against the system's
// authorities; "http" is accepted for local services.
class HttpClient {
public:
    static constexpr float DefaultTimeoutSeconds = 10.f;

    // `url` is "scheme://host[:port]/path". The timeout bounds connecting, sending and each read.
    static void Get(const std::string& url, float timeoutSeconds, std::function<void(const HttpResponse&)> onComplete);
};

// Owns the request threads of one runtime; ending the runtime aborts the open requests and waits
// for their threads, so no completion outlives it.
class HttpService : public RuntimeService {
public:
    ~HttpService() override;

    struct Pending;
    void Start(std::shared_ptr<Pending> pending);

private:
    void Reap();

    std::mutex mutex;
    std::vector<std::shared_ptr<Pending>> open;
};

} // namespace Engine
