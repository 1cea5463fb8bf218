/*
 * Hands a transfer, shared between request and sender, to the Web service and lets a routine wait
 * for it frame by frame.
 */
#include "engine/web/web_request.h"

#include "engine/core/text.h"
#include "engine/engine.h"

namespace engine {

void WebTransfer::Fail(std::string reason) {
  body.clear();
  error = std::move(reason);
  // Comes last, because a reader on another thread may use `body` and `error` as soon as it is
  // true.
  done = true;
}

Web::Web()
    : send([](const std::shared_ptr<WebTransfer>& transfer) { transfer->Fail("There is no network"); }) {}

bool IsWebAddress(std::string_view url) {
  // Upper-case schemes pass too.
  const std::string start = ToLower(url.substr(0, std::size("https://")));
  return start.starts_with("http://") || start.starts_with("https://");
}

WebRequest::WebRequest(Engine& engine, std::string url, std::size_t sizeLimit) {
  transfer_->url = std::move(url);
  transfer_->sizeLimit = sizeLimit;
  if (IsWebAddress(transfer_->url)) {
    engine.Service<Web>().send(transfer_);
  } else {
    transfer_->Fail("Not an http or https address");
  }
}

Routine WebRequest::Answer() const {
  do {
    co_await NextFrame{};
  } while (!done());
}

}  // namespace engine
