#pragma once

#include <functional>
#include <tuple>

#include "engine/net/connection.h"
#include "engine/net/declaration.h"
#include "engine/net/wire.h"

namespace engine {

enum class CallKind { Server, Observers, Target };

/// Where a server call's handler runs.
enum class Runs {
  OnServer,
  /// At once on the sender as well. The server then skips a call from its own client, which shares its copy.
  OnSenderToo,
};

/// A remote call as the network sees it, whatever its arguments.
class CallBase {
 public:
  CallBase(const CallBase&) = delete;
  CallBase& operator=(const CallBase&) = delete;

  NetworkBehaviour& behaviour() const { return behaviour_; }
  int number() const { return number_; }
  CallKind kind() const { return kind_; }
  Runs runs() const { return runs_; }

  /// Decodes the arguments and, when they are sound and end the message, calls `before` and then the handler.
  virtual bool Receive(Reader& in, const std::function<void()>& before) const = 0;

 protected:
  CallBase(Declaration declaration, CallKind kind, Runs runs);
  ~CallBase() = default;

  /// The empty buffer for the arguments; none, with a warning in the log, when this peer may not send.
  Bytes* BeginSend() const;
  void Send(ByteView arguments, Connection target) const;

 private:
  NetworkBehaviour& behaviour_;
  int number_;
  CallKind kind_;
  Runs runs_;
};

/// What the three kinds of call share: a handler, which is a member function of the declaring class, and the
/// encoding of its arguments. A call always arrives in a later frame, also on a host.
template <CallKind kKind, class... Args>
class RemoteCall : public CallBase {
 public:
  template <class Behaviour, class Handler>
  RemoteCall(Declaration declaration, Handler Behaviour::*handler, Runs runs = Runs::OnServer)
      : CallBase(declaration, kKind, runs), handler_([handler](NetworkBehaviour& self, const Args&... args) {
          (static_cast<Behaviour&>(self).*handler)(args...);
        }) {}

  bool Receive(Reader& in, const std::function<void()>& before) const final {
    const std::tuple<Args...> arguments{in.Read<Args>()...};
    if (!in.complete()) {
      return false;
    }
    if (before) {
      before();
    }
    std::apply([this](const Args&... args) { handler_(behaviour(), args...); }, arguments);
    return true;
  }

 protected:
  void SendTo(Connection target, const Args&... args) const {
    if (Bytes* buffer = BeginSend()) {
      Writer(*buffer).Write(args...);
      Send(*buffer, target);
      if (runs() == Runs::OnSenderToo) {
        handler_(behaviour(), args...);
      }
    }
  }

 private:
  std::function<void(NetworkBehaviour&, const Args&...)> handler_;
};

/// From the object's owner to the server, which drops it when it comes from anyone else:
/// `ServerCall<int> Discard{Number(5), &Hand::OnDiscard};` is sent by `Discard(2)`.
template <class... Args>
class ServerCall final : public RemoteCall<CallKind::Server, Args...> {
 public:
  using RemoteCall<CallKind::Server, Args...>::RemoteCall;
  void operator()(const Args&... args) const { this->SendTo({}, args...); }
};

/// From the server to every client, the host's own included.
template <class... Args>
class ObserversCall final : public RemoteCall<CallKind::Observers, Args...> {
 public:
  using RemoteCall<CallKind::Observers, Args...>::RemoteCall;
  void operator()(const Args&... args) const { this->SendTo({}, args...); }
};

/// From the server to one client; nothing is sent when it has left. The handler takes `Args` only.
template <class... Args>
class TargetCall final : public RemoteCall<CallKind::Target, Args...> {
 public:
  using RemoteCall<CallKind::Target, Args...>::RemoteCall;
  void operator()(Connection target, const Args&... args) const { this->SendTo(target, args...); }
};

}  // namespace engine
