/*
 * Hands web requests from the engine's side to one worker thread that drives them all through a
 * single libcurl multi handle. Send queues a transfer under the mutex and starts the worker if
 * there is none. The worker empties the queue, wraps each transfer in a Download and keeps calling
 * Advance while any are left. Results travel back in the shared WebTransfer: the body grows as
 * bytes arrive, and Finish then marks it done or failed.
 */
#include "platform/web/http_client.h"

#include <algorithm>
#include <csignal>
#include <list>

#include "engine/engine.h"
#include "platform/web/curl_library.h"

namespace platform {
namespace {

using engine::WebTransfer;

// While transfers are under way, the longest that a new one, an abandoned one or the end goes unnoticed.
constexpr int kPollMilliseconds = 20;
constexpr long kMostRedirects = 8;
constexpr const char* kProtocols = "http,https";

// One transfer in libcurl's hands.
class Download {
 public:
  Download(const CurlLibrary& curl, CURLM* multi, std::shared_ptr<WebTransfer> transfer,
           const std::filesystem::path& authorities)
      : curl_(curl), multi_(multi), transfer_(std::move(transfer)), easy_(curl.easyInit(), curl.easyCleanup) {
    if (!Configure(authorities) || curl_.multiAdd(multi_, easy_.get()) != CURLM_OK) {
      transfer_->Fail("The request cannot be made");
    }
  }
  // Not copyable, because the multi handle refers to this object's easy handle and the destructor
  // withdraws it.
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;
  // Runs before easy_ is destroyed, since libcurl wants a handle out of its multi handle before it
  // is cleaned up.
  ~Download() { curl_.multiRemove(multi_, easy_.get()); }

  CURL* easy() const { return easy_.get(); }
  bool over() const { return transfer_->done || transfer_->abandoned; }

  // A transfer that libcurl completed still fails unless its status is 2xx: 204 / 100 gives 2 and
  // passes, 404 / 100 gives 4 and does not.
  void Finish(CURLcode result) {
    long status = 0;
    curl_.easyGetInfo(easy(), CURLINFO_RESPONSE_CODE, &status);
    if (result == CURLE_WRITE_ERROR) {
      transfer_->Fail("The answer is too large");
    } else if (result != CURLE_OK) {
      transfer_->Fail(curl_.easyErrorText(result));
    } else if (status / 100 != 2) {
      transfer_->Fail(fmt::format("HTTP status {}", status));
    } else {
      transfer_->done = true;
    }
  }

 private:
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* target) {
    auto& transfer = *static_cast<WebTransfer*>(target);
    // With a limit of 1000 and 900 bytes held, 100 more are accepted and 101 refused. The refusal
    // makes libcurl end the transfer with CURLE_WRITE_ERROR, which Finish reports as too large.
    if (transfer.body.size() + count > transfer.sizeLimit) {
      return CURL_WRITEFUNC_ERROR;
    }
    transfer.body.append(bytes, count);
    return count;
  }

  bool Configure(const std::filesystem::path& authorities) {
    // The option function is variadic and converts nothing, so values must already have the type
    // libcurl reads: hence 1L rather than 1.
    const auto set = [this](CURLoption option, auto value) {
      return curl_.easySetOption(easy(), option, value) == CURLE_OK;
    };
    return set(CURLOPT_URL, transfer_->url.c_str()) && set(CURLOPT_USERAGENT, "Quibbet/" QUIBBET_VERSION) &&
           set(CURLOPT_PROTOCOLS_STR, kProtocols) && set(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols) &&
           set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, kMostRedirects) &&
           set(CURLOPT_WRITEFUNCTION, &Receive) && set(CURLOPT_WRITEDATA, transfer_.get()) &&
           set(CURLOPT_NOSIGNAL, 1L) &&
           // Otherwise dropping a transfer would wait for its name lookup.
           set(CURLOPT_QUICK_EXIT, 1L) && (authorities.empty() || set(CURLOPT_CAINFO, authorities.c_str()));
  }

  const CurlLibrary& curl_;
  CURLM* multi_;
  std::shared_ptr<WebTransfer> transfer_;
  std::unique_ptr<CURL, decltype(CurlLibrary::easyCleanup)> easy_;
};

// Waits a moment for the sockets, does what they allow, and drops the downloads that are over.
void Advance(const CurlLibrary& curl, CURLM* multi, std::list<Download>& downloads) {
  int count = 0;
  curl.multiPoll(multi, nullptr, 0, kPollMilliseconds, nullptr);
  curl.multiPerform(multi, &count);
  // Each handle in the multi handle belongs to a Download in the list, so the search finds one.
  // Finished downloads are dropped only after this loop, along with those abandoned halfway.
  while (const CURLMsg* message = curl.multiReadInfo(multi, &count)) {
    std::ranges::find(downloads, message->easy_handle, &Download::easy)->Finish(message->data.result);
  }
  downloads.remove_if(std::mem_fn(&Download::over));
}

// Writing to a connection that the server has reset must not end the program.
void BlockBrokenPipeSignal() {
  // The mask belongs to the calling thread and is inherited by threads it starts, so the worker
  // sets it before it touches libcurl.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

void HttpClient::Attach(engine::Engine& engine) {
  engine.Service<engine::Web>().send = std::bind_front(&HttpClient::Send, this);
}

void HttpClient::Send(std::shared_ptr<WebTransfer> transfer) {
  const std::scoped_lock lock(mutex_);
  queue_.push_back(std::move(transfer));
  queued_.notify_one();
  if (!worker_.joinable()) {
    // The new thread's first TakeQueued waits for the lock held here, and then finds the transfer
    // already queued.
    worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  }
}

HttpClient::Transfers HttpClient::TakeQueued(const std::stop_token& stop, bool wait) {
  std::unique_lock lock(mutex_);
  // With downloads under way `wait` is false and this returns at once, perhaps with nothing.
  // Otherwise it sleeps until a transfer is queued or a stop is requested.
  queued_.wait(lock, stop, [&] { return !wait || !queue_.empty(); });
  return std::exchange(queue_, {});
}

void HttpClient::Work(const std::stop_token& stop) {
  BlockBrokenPipeSignal();
  const CurlLibrary* const curl = CurlLibrary::Get();
  const auto cleanUp = [curl](CURLM* multi) { curl->multiCleanup(multi); };
  // Declared before the downloads so that it is destroyed after them: each must leave the multi
  // handle before that is cleaned up. Without libcurl it is null, and its deleter is not called.
  const std::unique_ptr<CURLM, decltype(cleanUp)> multi(curl ? curl->multiInit() : nullptr, cleanUp);
  std::list<Download> downloads;
  while (!stop.stop_requested()) {
    for (std::shared_ptr<WebTransfer>& transfer : TakeQueued(stop, downloads.empty())) {
      if (multi) {
        downloads.emplace_back(*curl, multi.get(), std::move(transfer), authorities_);
      } else {
        transfer->Fail("libcurl cannot be loaded");
      }
    }
    if (!downloads.empty()) {
      Advance(*curl, multi.get(), downloads);
    }
  }
}

}  // namespace platform
