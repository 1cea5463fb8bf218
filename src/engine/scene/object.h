#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class World;

/// A named node of the scene tree, with a transform and components. The World owns it.
class Object : public Referable {
 public:
  /// Use World::Create or CreateChild.
  Object(World& world, std::string name);
  ~Object();

  Engine& engine() const;

  const std::string& name() const { return name_; }
  void SetName(std::string name);
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag);

  /// A number from 0 to 31 that cameras and game code can sort objects by.
  int layer = 0;

  bool active() const { return active_; }
  /// This object and all its ancestors are active.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active) {
    if (active_ != active) {
      active_ = active;
      RefreshActive();
    }
  }

  /// Destroys this object with its components and descendants, at the end of the frame.
  void Destroy();
  /// Keeps this root object, with its descendants, through scene loads.
  void MakePersistent() { persistent_ = true; }

  // The tree.

  Object* parent() const { return parent_; }
  Object& root();
  const std::vector<Object*>& children() const { return children_; }
  /// None when there is no such child.
  Object* Child(int index) const;
  Object& CreateChild(std::string name);
  /// Becomes the last child of `parent`, or a root. The local transform is kept.
  void SetParent(Object* parent);
  /// The first descendant of that name, depth first, active or not.
  Object* FindDescendant(std::string_view name) const;
  /// The same, for scene builders: throws AssetError, with the name, when there is none.
  Object& Require(std::string_view name) const;

  // The transform.

  Vec3 localPosition() const { return position_; }
  Quat localRotation() const { return rotation_; }
  Vec3 localScale() const { return scale_; }
  Vec3 localEuler() const { return ToEuler(rotation_); }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }

  const Mat4& worldMatrix() const;
  Vec3 worldPosition() const { return Vec3(worldMatrix()[3]); }
  Quat worldRotation() const;
  Pose worldPose() const { return {worldPosition(), worldRotation()}; }
  void SetWorldPose(const Pose& pose);

  // Components.

  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The first component that is a T, or none.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) {
        return found;
      }
    }
    return nullptr;
  }

  /// The nearest T on this object or an ancestor, or none.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found != nullptr || parent_ == nullptr ? found : parent_->GetInParents<T>();
  }

  /// Every T on this object and its descendants, depth first, active or not.
  template <class T>
  std::vector<T*> GetInTree() const {
    std::vector<T*> found;
    Collect(found);
    return found;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;

  template <class T>
  void Collect(std::vector<T*>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) {
        found.push_back(match);
      }
    }
    for (const Object* child : children_) {
      child->Collect(found);
    }
  }

  Component& Adopt(std::unique_ptr<Component> component);
  void RefreshActive();
  void SpreadActive(std::vector<Component*>& touched);
  void Moved();

  World& world_;
  std::string name_;
  std::string tag_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Quat rotation_ = kNoRotation;
  Vec3 scale_{1};
  mutable Mat4 worldMatrix_{1};
  mutable bool moved_ = true;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool persistent_ = false;
  bool dying_ = false;
};

}  // namespace engine
