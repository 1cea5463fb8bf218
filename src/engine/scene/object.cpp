/*
 * Keeps the scene tree with its transforms, active flags and components. Setters change local
 * values and mark the subtree through Moved; worldMatrix rebuilds a matrix only when it is next
 * read. Changes of activity spread down the tree first, and the touched components are refreshed
 * afterwards. Names and tags are also filed in the world's indexes, which the setters keep in
 * step.
 */
#include "engine/scene/object.h"

#include "engine/engine.h"

namespace engine {

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)) {}
Object::~Object() = default;

Engine& Object::engine() const {
  return world_.engine_;
}

void Object::SetName(std::string name) {
  // The index files this object under its old name, so it must be removed before name_ changes.
  world_.byName_.Remove(name_, *this);
  name_ = std::move(name);
  world_.byName_.Add(name_, *this);
}

void Object::SetTag(std::string tag) {
  world_.byTag_.Remove(tag_, *this);
  tag_ = std::move(tag);
  world_.byTag_.Add(tag_, *this);
}

void Object::Destroy() {
  world_.doomedObjects_.emplace_back(this);
}

Object& Object::root() {
  return parent_ != nullptr ? parent_->root() : *this;
}

Object* Object::Child(int index) const {
  return index >= 0 && index < std::ssize(children_) ? children_[index] : nullptr;
}

Object& Object::CreateChild(std::string name) {
  Object& child = world_.Create(std::move(name));
  child.SetParent(this);
  return child;
}

void Object::SetParent(Object* parent) {
  if (parent_ != nullptr) {
    std::erase(parent_->children_, this);
  }
  parent_ = parent;
  if (parent_ != nullptr) {
    parent_->children_.push_back(this);
  }
  // Both follow the new link, and the transform is marked first, so hooks run by RefreshActive
  // already read the world matrix under the new parent.
  Moved();
  RefreshActive();
}

Object* Object::FindDescendant(std::string_view name) const {
  for (Object* child : children_) {
    // A match below the first child wins over a second child that has the name itself.
    if (Object* found = child->name_ == name ? child : child->FindDescendant(name)) {
      return found;
    }
  }
  return nullptr;
}

Object& Object::Require(std::string_view name) const {
  Object* found = FindDescendant(name);
  if (found == nullptr) {
    throw AssetError(fmt::format("\"{}\" has no node \"{}\"", name_, name));
  }
  return *found;
}

void Object::SetLocalPosition(Vec3 position) {
  position_ = position;
  Moved();
}

void Object::SetLocalRotation(Quat rotation) {
  rotation_ = rotation;
  Moved();
}

void Object::SetLocalScale(Vec3 scale) {
  scale_ = scale;
  Moved();
}

const Mat4& Object::worldMatrix() const {
  if (moved_) {
    const glm::mat3 basis = glm::mat3_cast(rotation_);
    // Scaling the columns of the rotation applies scale first, then rotation, then position.
    const Mat4 local(Vec4(basis[0] * scale_.x, 0), Vec4(basis[1] * scale_.y, 0), Vec4(basis[2] * scale_.z, 0),
                     Vec4(position_, 1));
    // Reading the parent's matrix brings all ancestors up to date first. An object with a current
    // matrix therefore never sits below a marked one, which Moved relies on to stop early.
    worldMatrix_ = parent_ != nullptr ? parent_->worldMatrix() * local : local;
    moved_ = false;
  }
  return worldMatrix_;
}

Quat Object::worldRotation() const {
  return parent_ != nullptr ? parent_->worldRotation() * rotation_ : rotation_;
}

// Converts the pose to the parent's space and leaves the local scale alone. Under an unrotated
// parent at x = 10 with scale 2, a world x of 14 becomes a local 2.
void Object::SetWorldPose(const Pose& pose) {
  position_ = pose.position;
  rotation_ = pose.rotation;
  if (parent_ != nullptr) {
    position_ = Vec3(glm::inverse(parent_->worldMatrix()) * Vec4(pose.position, 1));
    rotation_ = glm::inverse(parent_->worldRotation()) * pose.rotation;
  }
  Moved();
}

// The descendants of a moved object are all marked already, so the walk can end there.
void Object::Moved() {
  if (!std::exchange(moved_, true)) {
    for (Object* child : children_) {
      child->Moved();
    }
  }
}

Component& Object::Adopt(std::unique_ptr<Component> component) {
  component->object_ = this;
  world_.Enrol(*component);
  return *components_.emplace_back(std::move(component));
}

// All flags change before any hook runs, so that hooks see one consistent tree.
void Object::RefreshActive() {
  std::vector<Component*> touched;
  SpreadActive(touched);
  for (Component* component : touched) {
    component->Refresh();
  }
}

void Object::SpreadActive(std::vector<Component*>& touched) {
  const bool active = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
  // Descendants depend on this flag and their own, so if it stays the same, nothing below can
  // change. A child that is itself inactive thus shields its subtree when the parent is switched
  // on.
  if (std::exchange(activeInHierarchy_, active) == active) {
    return;
  }
  for (const auto& component : components_) {
    if (!active) {
      // Routines end here, before any OnDisable runs, and also for disabled components, whose
      // Refresh would call no hook.
      component->StopRoutines();
    }
    touched.push_back(component.get());
  }
  for (Object* child : children_) {
    child->SpreadActive(touched);
  }
}

}  // namespace engine
