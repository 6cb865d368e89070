// Weak handles to engine-owned things: a Ref reads as none once its target is destroyed.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>

namespace pf {

// Base of everything a Ref can point at. Destroying the owner expires the token.
class Tracked {
 public:
  Tracked() : token_(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) : token_(std::make_shared<char>(0)) {}
  Tracked& operator=(const Tracked&) { return *this; }  // identity is never copied
  virtual ~Tracked() = default;

  std::weak_ptr<const char> token() const { return token_; }

 protected:
  // Makes every Ref to this read as none from now on (used when destruction takes effect).
  void expire_refs() { token_.reset(); }
  friend class Engine;

 private:
  std::shared_ptr<const char> token_;
};

namespace detail {
// While a copy of an object tree is made, Refs copied into the copy that point into the
// original tree are redirected to the matching place in the copy.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;
CloneMap*& active_clone_map();
}  // namespace detail

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) { reset(other.get()); }
  Ref(const Ref& other) : target_(other.target_), token_(other.token_) { remap_for_clone(); }
  Ref& operator=(const Ref& other) {
    target_ = other.target_;
    token_ = other.token_;
    remap_for_clone();
    return *this;
  }
  Ref(Ref&&) noexcept = default;
  Ref& operator=(Ref&&) noexcept = default;

  T* get() const { return target_ && !token_.expired() ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
  friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

 private:
  void reset(T* target) {
    target_ = target;
    token_ = target ? static_cast<const Tracked*>(target)->token() : std::weak_ptr<const char>{};
  }
  void remap_for_clone() {
    detail::CloneMap* map = detail::active_clone_map();
    if (!map) return;
    T* live = get();  // an expired Ref stays expired whatever now lives at its old address
    if (!live) return;
    auto it = map->find(static_cast<const Tracked*>(live));
    if (it != map->end()) reset(static_cast<T*>(it->second));
  }

  T* target_ = nullptr;
  std::weak_ptr<const char> token_;
};

}  // namespace pf
