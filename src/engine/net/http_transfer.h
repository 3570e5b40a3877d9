#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/net/http_client.h"

namespace engine {

/// One request in the hands of libcurl, from construction to destruction.
class HttpTransfer {
public:
    HttpTransfer(CURLM* multi, const HttpRequest& request, std::shared_ptr<HttpCall> call);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* Handle() const { return handle; }
    /// Hands the outcome to the caller.
    void Finish(CURLcode result);

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);

    CURLM* multi;
    CURL* handle;
    std::shared_ptr<HttpCall> call;
    std::size_t maxReplyBytes;
    std::string received;
};

}  // namespace engine
