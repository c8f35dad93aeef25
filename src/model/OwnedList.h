#pragma once

// OwnedList<T>: the list type of the player's own gear items.
//
// The gear controller keeps the list entry itself (its active rod, reel, bait,
// groundbait and lure are the items in these lists, not copies), so an item
// must keep its address while the list grows, shrinks or is reordered. Each
// item therefore lives in its own allocation; the list holds the owners.
// Copying a list copies every item (a deep copy, as for any value); moving a
// list moves the owners, so the items keep their addresses.
//
// Iteration, indexing and the element accessors yield T&, as a std::vector<T>
// would, so callers read it like any list of values.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

template <class T>
class OwnedList {
  using Owners = std::vector<std::unique_ptr<T>>;

  template <class Value, class Base>
  class Iter {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = std::remove_const_t<Value>;
    using difference_type = std::ptrdiff_t;
    using pointer = Value*;
    using reference = Value&;

    Iter() = default;
    explicit Iter(Base base) : base_(base) {}
    // A mutable iterator converts to a const one.
    template <class V, class B>
    Iter(const Iter<V, B>& other) requires std::is_const_v<Value> : base_(other.base()) {}

    reference operator*() const { return **base_; }
    pointer operator->() const { return base_->get(); }
    Iter& operator++() { ++base_; return *this; }
    Iter operator++(int) { Iter old = *this; ++base_; return old; }
    Iter& operator--() { --base_; return *this; }
    Iter operator--(int) { Iter old = *this; --base_; return old; }
    friend bool operator==(const Iter& a, const Iter& b) { return a.base_ == b.base_; }
    const Base& base() const { return base_; }

   private:
    Base base_{};
  };

 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = Iter<T, typename Owners::iterator>;
  using const_iterator = Iter<const T, typename Owners::const_iterator>;

  OwnedList() = default;
  OwnedList(std::initializer_list<T> items) {
    for (const T& item : items) push_back(item);
  }
  OwnedList(const OwnedList& other) {
    owners_.reserve(other.owners_.size());
    for (const auto& owner : other.owners_) owners_.push_back(std::make_unique<T>(*owner));
  }
  OwnedList& operator=(const OwnedList& other) {
    if (this != &other) {
      OwnedList copy(other);
      owners_.swap(copy.owners_);
    }
    return *this;
  }
  OwnedList(OwnedList&&) noexcept = default;
  OwnedList& operator=(OwnedList&&) noexcept = default;
  ~OwnedList() = default;

  size_type size() const { return owners_.size(); }
  bool empty() const { return owners_.empty(); }

  T& operator[](size_type index) { return *owners_[index]; }
  const T& operator[](size_type index) const { return *owners_[index]; }
  T& at(size_type index) { return *owners_.at(index); }
  const T& at(size_type index) const { return *owners_.at(index); }
  T& front() { return *owners_.front(); }
  const T& front() const { return *owners_.front(); }
  T& back() { return *owners_.back(); }
  const T& back() const { return *owners_.back(); }

  iterator begin() { return iterator(owners_.begin()); }
  iterator end() { return iterator(owners_.end()); }
  const_iterator begin() const { return const_iterator(owners_.begin()); }
  const_iterator end() const { return const_iterator(owners_.end()); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  // Each adder returns the stored item, whose address stays valid until that
  // item itself is removed or the list is destroyed.
  T& push_back(T item) { return emplace_back(std::move(item)); }
  template <class... Args>
  T& emplace_back(Args&&... args) {
    owners_.push_back(std::make_unique<T>(std::forward<Args>(args)...));
    return *owners_.back();
  }
  T& insert(size_type index, T item) {
    if (index > owners_.size()) throw std::out_of_range("OwnedList::insert: index past the end");
    auto at = owners_.insert(owners_.begin() + static_cast<std::ptrdiff_t>(index),
                             std::make_unique<T>(std::move(item)));
    return **at;
  }

  void erase(size_type index) {
    if (index >= owners_.size()) throw std::out_of_range("OwnedList::erase: index past the end");
    owners_.erase(owners_.begin() + static_cast<std::ptrdiff_t>(index));
  }
  iterator erase(const_iterator position) { return iterator(owners_.erase(position.base())); }
  // Removes the entry that is this very object; false when it is not in the list.
  bool erase(const T* item) {
    for (auto it = owners_.begin(); it != owners_.end(); ++it) {
      if (it->get() == item) {
        owners_.erase(it);
        return true;
      }
    }
    return false;
  }
  template <class Pred>
  size_type erase_if(Pred pred) {
    return std::erase_if(owners_, [&](const std::unique_ptr<T>& owner) { return pred(std::as_const(*owner)); });
  }
  void clear() { owners_.clear(); }
  void reserve(size_type count) { owners_.reserve(count); }

  // Reorders the entries, not the items: every item keeps its address.
  template <class Less>
  void sort(Less less) {
    std::stable_sort(owners_.begin(), owners_.end(),
                     [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return less(*a, *b); });
  }

  friend bool operator==(const OwnedList& a, const OwnedList& b) {
    if (a.size() != b.size()) return false;
    for (size_type i = 0; i < a.size(); ++i) {
      if (!(a[i] == b[i])) return false;
    }
    return true;
  }

 private:
  Owners owners_;
};
