/*
 * Runs HTTP requests side by side on libcurl's multi interface, without blocking the caller. `Get`
 * only queues a transfer; the work and the callbacks happen in `Poll`, which must be called
 * repeatedly. A transfer ends when libcurl reports it, when it could not be added, or when its
 * owner is gone, in which case its callback is not run.
 */
#include "platform/system/Http.h"

#include <curl/curl.h>

#include "platform/base/Guard.h"

namespace ink {
namespace {

constexpr long kMaxRedirects = 3;

}  // namespace

// libcurl keeps a pointer to this object, so its address must not change. A `std::list` guarantees
// that, even when an element is spliced into another list.
struct HttpClient::Transfer {
  Transfer(CURLM* multi, const std::string& url, HttpLimits limits) : multi(multi), maxBytes(limits.bytes) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // The first address may use either scheme, but a redirect is followed only to https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.seconds * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up on a request waits for its name lookup, which can hold a frame for seconds.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A request that cannot be queued is marked as finished, so the next `Poll` reports it like
    // any other failure.
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) Finish(CURLE_FAILED_INIT);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    // libcurl requires the handle to leave the multi handle before it is cleaned up.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
  }

  static size_t Receive(char* data, size_t size, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    const size_t bytes = size * count;
    // A body of exactly `maxBytes` still passes. This return value makes libcurl stop with
    // `CURLE_WRITE_ERROR`, which `Finish` words as a reply that is too large.
    if (transfer.response.body.size() + bytes > transfer.maxBytes) return CURL_WRITEFUNC_ERROR;
    transfer.response.body.append(data, bytes);
    return bytes;
  }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A status such as 404 is no error to libcurl here: `error` stays empty and the body is kept.
    if (result != CURLE_OK) {
      response.error = result == CURLE_WRITE_ERROR ? "The reply is too large" : curl_easy_strerror(result);
      response.body.clear();
    }
    finished = true;
  }

  CURLM* multi;
  CURL* easy = curl_easy_init();
  size_t maxBytes;
  Handle<Object> owner;
  Callback onDone;
  HttpResponse response;
  bool finished = false;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
  if (!multi_) return;
  // The transfers detach themselves from `multi_`, so they have to go before it does. Their
  // callbacks are not run.
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_global_cleanup();
}

void HttpClient::Get(const std::string& url, Object* owner, Callback onDone, HttpLimits limits) {
  if (!multi_) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  Transfer& transfer = transfers_.emplace_back(multi_, url, limits);
  transfer.owner = owner;
  transfer.onDone = std::move(onDone);
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_, &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
    for (Transfer& transfer : transfers_) {
      if (message->msg == CURLMSG_DONE && transfer.easy == message->easy_handle) {
        transfer.Finish(message->data.result);
      }
    }
  }

  // Taken out first, so that a callback may start another request.
  std::list<Transfer> over;
  for (auto next = transfers_.begin(); next != transfers_.end();) {
    // The iterator moves on before the splice, after which the element belongs to `over`.
    const auto transfer = next++;
    if (transfer->finished || !transfer->owner) over.splice(over.end(), transfers_, transfer);
  }
  for (const Transfer& transfer : over) {
    // Checked again, because an earlier callback in this loop may have destroyed the owner.
    if (transfer.owner) Guarded("HttpClient", [&] { transfer.onDone(transfer.response); });
  }
}

}  // namespace ink
