#pragma once

#include <vector>

#include "engine/anim/animator.h"
#include "engine/net/network_behaviour.h"

namespace engine {

/// Repeats an animator's parameters, triggers and layer weights on the other peers. The object's owner leads;
/// an object without an owner is led by the server. Nothing is sent while there are no other peers.
class NetworkAnimator : public NetworkBehaviour {
 public:
  explicit NetworkAnimator(Animator& animator) : animator_(animator) {}

  /// False for an animator whose triggers every peer fires for itself, which would otherwise fire twice.
  bool repeatsTriggers = true;

 private:
  /// Index and value of each parameter that was set, in turn.
  using Settings = std::vector<int>;
  using Weights = std::vector<float>;

  void OnAwake() override;
  void OnStartServer() override;
  void OnLateUpdate() override;

  bool Leads() const { return owner() ? isOwner() : isServer(); }
  bool RefreshWeights();
  void CatchUp(Connection client);
  void OnReport(const Settings& settings, const Weights& weights);
  void OnRelay(const Settings& settings, const Weights& weights);
  void Apply(const Settings& settings, const Weights& weights);

  ServerCall<Settings, Weights> report_{Number(0), &NetworkAnimator::OnReport};
  ObserversCall<Settings, Weights> relay_{Number(1), &NetworkAnimator::OnRelay};
  TargetCall<Settings, Weights> catchUp_{Number(2), &NetworkAnimator::OnRelay};

  Handle<Animator> animator_;
  Settings unsent_;
  Weights sentWeights_;
};

}  // namespace engine
