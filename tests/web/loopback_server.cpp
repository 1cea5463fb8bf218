/*
 * Provides two kinds of server for tests. LoopbackServer runs httplib on its own thread and
 * answers from a map of pages, which the test changes under the same mutex that the handler takes;
 * a condition variable keeps answers back while it is held. RudeServer works on a bare socket and
 * serves one connection, to send what a proper server would not.
 */
#include "web/loopback_server.h"

#include <condition_variable>
#include <thread>

#include <httplib.h>

namespace support {
namespace {

constexpr const char* kLoopback = "127.0.0.1";

std::unique_ptr<httplib::Server> MakeSecureServer(const std::filesystem::path& file) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509* const made = certificate.get();
  X509_NAME* const name = X509_get_subject_name(made);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(kLoopback), -1,
                             -1, 0);
  // Subject and issuer are the same, so the certificate is self-signed and a client has to be
  // given the file to trust it.
  X509_set_issuer_name(made, name);
  // Valid from an hour ago to an hour ahead.
  X509_gmtime_adj(X509_getm_notBefore(made), -3600);
  X509_gmtime_adj(X509_getm_notAfter(made), 3600);
  X509_set_pubkey(made, key.get());
  X509_sign(made, key.get(), EVP_sha256());

  // The file is closed when this function returns, so it is complete before the server's
  // constructor ends.
  const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(out.get(), made);
  return std::make_unique<httplib::SSLServer>(made, key.get());
}

}  // namespace

struct LoopbackServer::State {
  // The defaults are the error page: a path that nobody served gets such an entry when it is first
  // looked up.
  struct Page {
    int status = 404;
    std::string body = "<html>Not found</html>";
    std::string location;
    int requests = 0;
  };

  std::unique_ptr<httplib::Server> server;
  const char* scheme;
  int port = 0;
  std::mutex mutex;
  std::condition_variable released;
  std::map<std::string, Page> pages;
  bool held = false;
  // Declared last, so it is joined first, while the server, the mutex and the pages are still
  // there.
  std::jthread thread;
};

LoopbackServer::LoopbackServer()
    : state_(std::make_unique<State>(std::make_unique<httplib::Server>(), "http")) {
  Listen();
}

LoopbackServer::LoopbackServer(const std::filesystem::path& certificate)
    : state_(std::make_unique<State>(MakeSecureServer(certificate), "https")) {
  Listen();
}

LoopbackServer::~LoopbackServer() {
  // A handler that still waits would keep the server's thread from ending, and the join would
  // hang.
  Hold(false);
  state_->server->stop();
}

void LoopbackServer::Listen() {
  State& state = *state_;
  state.server->set_keep_alive_max_count(1);  // an idle connection would hold up the end
  state.server->Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(state.mutex);
    State::Page& page = state.pages[request.target];
    ++page.requests;
    // The wait gives up the mutex, so the test can go on calling Serve and Requests. The page is
    // read afterwards, so what is served during a hold is what gets answered. Map entries keep
    // their place, so the reference stays good.
    state.released.wait(lock, [&] { return !state.held; });
    response.status = page.status;
    response.set_content(page.body, "application/octet-stream");
    if (!page.location.empty()) {
      response.set_header("Location", page.location);
    }
  });
  // Binding comes before the thread, so the port is known, and a failure thrown, on the caller's
  // side.
  state.port = state.server->bind_to_any_port(kLoopback);
  if (state.port < 0) {
    throw std::runtime_error("cannot listen on the loopback");
  }
  state.thread = std::jthread([&state] { state.server->listen_after_bind(); });
  // Waits until the server runs, so that the destructor has a running server to stop.
  while (!state.server->is_running()) {
    std::this_thread::yield();
  }
}

std::string LoopbackServer::host() const {
  return fmt::format("{}:{}", kLoopback, state_->port);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return fmt::format("{}://{}{}", state_->scheme, host(), path);
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  const std::scoped_lock lock(state_->mutex);
  state_->pages[path].status = status;
  state_->pages[path].body = std::move(body);
}

void LoopbackServer::Redirect(const std::string& path, std::string target) {
  const std::scoped_lock lock(state_->mutex);
  // Replaces the whole page, so its count of requests starts again at 0; Serve keeps the count.
  state_->pages[path] = {302, "", std::move(target)};
}

void LoopbackServer::Hold(bool held) {
  const std::scoped_lock lock(state_->mutex);
  state_->held = held;
  state_->released.notify_all();
}

int LoopbackServer::Requests(const std::string& path) const {
  const std::scoped_lock lock(state_->mutex);
  // A path not seen before gets a fresh entry and gives 0.
  return state_->pages[path].requests;
}

struct RudeServer::State {
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  // The port is left at 0 for the system to choose, and getsockname puts the real one in its
  // place.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::jthread thread;
};

RudeServer::RudeServer(std::string bytes) : state_(std::make_unique<State>()) {
  const int listener = state_->listener;
  auto* const address = reinterpret_cast<sockaddr*>(&state_->address);
  socklen_t size = sizeof state_->address;
  if (bind(listener, address, size) != 0 || listen(listener, 1) != 0 ||
      getsockname(listener, address, &size) != 0) {
    throw std::runtime_error("cannot listen on the loopback");
  }
  state_->thread = std::jthread([listener, bytes = std::move(bytes)] {
    const int peer = accept(listener, nullptr, nullptr);
    char first = 0;
    // Waits until the request has begun, and takes just one byte of it.
    recv(peer, &first, 1, 0);
    // Without the flag, a client that has already gone would raise SIGPIPE and end the whole test
    // process.
    send(peer, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    close(peer);  // with the rest of the request unread, this is a reset
  });
}

RudeServer::~RudeServer() {
  // Wakes the thread if it still waits in accept because no client came. The descriptor is closed
  // after the join, so its number cannot be reused while the thread may need it.
  shutdown(state_->listener, SHUT_RDWR);
  state_->thread.join();
  close(state_->listener);
}

std::string RudeServer::Url() const {
  return fmt::format("http://{}:{}/", kLoopback, ntohs(state_->address.sin_port));
}

}  // namespace support
