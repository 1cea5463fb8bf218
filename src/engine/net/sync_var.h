#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/net/declaration.h"
#include "engine/net/wire.h"

namespace engine {

/// What a write does on a peer that is not the server. Only the server's value is ever sent.
enum class Sync {
  ServerOnly,    ///< It is ignored.
  LocalWrites,   ///< It changes that peer's copy, until the server next sends a value.
  ExcludeOwner,  ///< The same, and the owner is sent no changes: it keeps its own value.
};

/// A synchronised variable as the network sees it, whatever its type.
class SyncBase {
 public:
  SyncBase(const SyncBase&) = delete;
  SyncBase& operator=(const SyncBase&) = delete;

  NetworkBehaviour& behaviour() const { return behaviour_; }

  virtual void Write(Writer& out) const = 0;
  /// Reads past a value, to find out whether it is sound.
  virtual void Skip(Reader& in) const = 0;
  virtual void Apply(Reader& in) = 0;

 protected:
  SyncBase(Declaration declaration, Sync rule);
  ~SyncBase() = default;

  /// Whether this peer may write; if so, and there is anyone to tell, the value is queued for sending.
  bool BeginWrite();
  bool onServer() const;

 private:
  friend class NetworkServer;

  NetworkBehaviour& behaviour_;
  int number_;
  Sync rule_;
  bool queued_ = false;
};

/// A value that the server replicates to every client: `SyncVar<int> Health{Number(3), kFullHealth};`.
/// A change reaches a client before any call that was sent after it. Before the spawn anyone may write.
template <class T>
class SyncVar : public SyncBase {
 public:
  explicit SyncVar(Declaration declaration, T initial = {}, Sync rule = Sync::ServerOnly)
      : SyncBase(declaration, rule), value_(std::move(initial)) {}
  SyncVar(Declaration declaration, Sync rule) : SyncVar(declaration, T{}, rule) {}

  /// (old, new, asServer), once on each peer when its copy changes. A host has one copy, the server's.
  Event<const T&, const T&, bool> changed;

  const T& value() const { return value_; }
  operator const T&() const { return value_; }
  const T* operator->() const { return &value_; }

  SyncVar& operator=(const T& value) {
    if (!(value_ == value) && BeginWrite()) {
      Store(value);
    }
    return *this;
  }
  SyncVar& operator=(const SyncVar& other) { return *this = other.value_; }
  SyncVar& operator+=(const T& amount) { return *this = value_ + amount; }
  SyncVar& operator-=(const T& amount) { return *this = value_ - amount; }

  void Write(Writer& out) const final { out.Write(value_); }
  void Skip(Reader& in) const final { in.Read<T>(); }
  void Apply(Reader& in) final {
    if (T value = in.Read<T>(); !(value_ == value)) {
      Store(std::move(value));
    }
  }

 private:
  void Store(T value) {
    const T old = std::exchange(value_, std::move(value));
    changed(old, value_, onServer());
  }

  T value_;
};

/// A short synchronised list. It is sent whole when it has changed.
template <class T>
class SyncList final : public SyncVar<std::vector<T>> {
 public:
  using SyncVar<std::vector<T>>::SyncVar;
  using SyncVar<std::vector<T>>::operator=;

  auto begin() const { return this->value().begin(); }
  auto end() const { return this->value().end(); }
  std::size_t size() const { return this->value().size(); }
  bool empty() const { return this->value().empty(); }
  T operator[](std::size_t index) const { return this->value().at(index); }

  void Clear() { *this = std::vector<T>(); }
  void Add(const T& element) {
    std::vector<T> list = this->value();
    list.push_back(element);
    *this = list;
  }
  void Set(std::size_t index, const T& element) {
    std::vector<T> list = this->value();
    list.at(index) = element;
    *this = list;
  }
};

}  // namespace engine
