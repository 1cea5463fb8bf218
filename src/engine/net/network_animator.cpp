/*
 * Collects parameter changes as the leading peer's animator reports them and sends them once a
 * frame, together with all layer weights, when either has changed. A leading client reports to the
 * server, which applies the values and relays them to the observers; a leading server relays at
 * once. A client that has loaded the start scenes gets the whole state in one targeted call.
 */
#include "engine/net/network_animator.h"

#include <algorithm>
#include <cmath>

#include "engine/net/network_manager.h"

namespace engine {

void NetworkAnimator::OnAwake() {
  // Takes the starting weights as already sent, so that they do not count as a change in the first
  // frame.
  RefreshWeights();
  animator_->parameterChanged.Add(*this, [this](int index, int value) {
    const bool trigger =
        animator_->controller()->parameters()[index].type == AnimatorController::ParameterType::Trigger;
    if (Leads() && network().hasRemotePeers() && (repeatsTriggers || !trigger)) {
      unsent_.insert(unsent_.end(), {index, value});
    }
  });
}

void NetworkAnimator::OnStartServer() {
  network().clientLoadedStartScenes.Add(*this, [this](Connection client, bool asServer) {
    if (asServer && isServer() && animator_ && client != network().localConnection()) {
      CatchUp(client);
    }
  });
}

void NetworkAnimator::OnLateUpdate() {
  if (!Leads() || !network().hasRemotePeers() || !animator_) {
    return;
  }
  // RefreshWeights stands first so that it runs even when parameters are waiting; otherwise the
  // weights sent with them could be stale.
  if (RefreshWeights() || !unsent_.empty()) {
    isServer() ? relay_(unsent_, sentWeights_) : report_(unsent_, sentWeights_);
    unsent_.clear();
  }
}

// True when any weight differs from the one last sent.
bool NetworkAnimator::RefreshWeights() {
  const ControllerRef& controller = animator_->controller();
  sentWeights_.resize(controller ? controller->layers().size() : 0);
  bool changed = false;
  for (int layer = 0; layer < std::ssize(sentWeights_); ++layer) {
    const float weight = animator_->LayerWeight(layer);
    changed |= std::exchange(sentWeights_[layer], weight) != weight;
  }
  return changed;
}

void NetworkAnimator::CatchUp(Connection client) {
  Settings settings;
  Weights weights;
  for (int index = 0; const int value : animator_->parameters()) {
    settings.insert(settings.end(), {index++, value});
  }
  for (int layer = 0; layer < std::ssize(sentWeights_); ++layer) {
    weights.push_back(animator_->LayerWeight(layer));
  }
  catchUp_(client, settings, weights);
}

void NetworkAnimator::OnReport(const Settings& settings, const Weights& weights) {
  Apply(settings, weights);
  relay_(settings, weights);
}

void NetworkAnimator::OnRelay(const Settings& settings, const Weights& weights) {
  // The server has applied a report before relaying it, and the leader is where the values came
  // from; applying them there again could undo newer ones.
  if (!isServer() && !Leads()) {
    Apply(settings, weights);
  }
}

void NetworkAnimator::Apply(const Settings& settings, const Weights& weights) {
  if (!animator_) {
    return;
  }
  for (std::size_t i = 0; i + 1 < settings.size(); i += 2) {
    animator_->SetParameter(settings[i], settings[i + 1]);
  }
  for (int layer = 0; layer < std::min(std::ssize(weights), std::ssize(sentWeights_)); ++layer) {
    // A NaN would pass through clamp unchanged, so it is dropped here.
    if (std::isfinite(weights[layer])) {
      animator_->SetLayerWeight(layer, std::clamp(weights[layer], 0.0f, 1.0f));
    }
  }
}

}  // namespace engine
