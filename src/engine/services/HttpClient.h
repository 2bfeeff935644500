#pragma once
#include <cstddef>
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
    static constexpr size_t DefaultMaxBodyBytes = size_t{1} << 20;

    // `url` is "scheme://host[:port]/path". The timeout bounds connecting, sending and each read.
    // A body longer than `maxBodyBytes` ends the request as a failure as soon as it is exceeded.
    static void Get(const std::string& url, float timeoutSeconds, std::function<void(const HttpResponse&)> onComplete,
                    size_t maxBodyBytes = DefaultMaxBodyBytes);
};

// Owns the request threads of one runtime. Ending the runtime aborts the open requests; no
// completion outlives it. A request that does not stop within a moment (a connect or a name
// lookup cannot be interrupted) is left to end on its own, so quitting never waits on the network.
class HttpService : public RuntimeService {
public:
    static constexpr int StopWaitMilliseconds = 50;

    ~HttpService() override;

    struct Pending;
    struct Mailbox;
    void Start(std::shared_ptr<Pending> pending);

private:
    void Reap();

    std::mutex mutex;
    std::vector<std::shared_ptr<Pending>> open;
    std::shared_ptr<Mailbox> mailbox;
};

} // namespace Engine
