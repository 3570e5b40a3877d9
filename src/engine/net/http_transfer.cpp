/*
 * Wraps one libcurl easy handle: the constructor configures it and hands it to the multi handle,
 * Receive gathers the body, and Finish publishes the outcome. Calls happen on the thread that
 * drives the multi handle.
 */
#include "engine/net/http_transfer.h"

#include <cstdlib>

namespace engine {

HttpTransfer::HttpTransfer(CURLM* multi, const HttpRequest& request, std::shared_ptr<HttpCall> call)
    : multi(multi), handle(curl_easy_init()), call(std::move(call)), maxReplyBytes(request.maxReplyBytes) {
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    // Keeps libcurl from using signals for timeouts, which does not go with threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up on a request waits for its name look-up.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // Unencrypted requests are meant for this machine, and must not leave it through a proxy.
    if (request.url.starts_with("http://")) curl_easy_setopt(handle, CURLOPT_PROXY, "");
    if (const char* authorities = std::getenv("SSL_CERT_FILE")) curl_easy_setopt(handle, CURLOPT_CAINFO, authorities);
    // libcurl makes its own copy, so the encoded temporary may die at the end of the line.
    if (request.form) curl_easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeForm(*request.form).c_str());
    curl_multi_add_handle(multi, handle);
}

HttpTransfer::~HttpTransfer() {
    // A handle has to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi, handle);
    curl_easy_cleanup(handle);
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // Returning fewer bytes than offered makes libcurl fail with CURLE_WRITE_ERROR, which Finish
    // reports as a reply too long. A body of exactly maxReplyBytes still passes.
    if (transfer.received.size() + count > transfer.maxReplyBytes) return 0;
    transfer.received.append(bytes, count);
    return count;
}

void HttpTransfer::Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    call->reply.status = static_cast<int>(status);
    if (result == CURLE_OK)
        call->reply.body = std::move(received);
    else
        call->reply.error = result == CURLE_WRITE_ERROR ? "The reply is too long" : curl_easy_strerror(result);
    // Set last: whoever sees the flag may read the reply from another thread.
    call->done = true;
}

}  // namespace engine
