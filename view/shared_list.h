// A list that never changes once made, shared by its copies: copying one
// copies a pointer, not the items. For what many versions of a value hold in
// common (a catalogue's bodies, while the marks on them change from version
// to version). Standard C++ only.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace orvalen {

template <typename T>
class SharedList {
 public:
  SharedList() = default;
  // Takes items over whole: they are moved, not copied. Implicit, so that a
  // list is given where a vector was (`set.Bodies = std::move(bodies)`).
  SharedList(std::vector<T>&& items)  // NOLINT: takes a vector's place
      : items_(items.empty() ? nullptr : std::make_shared<const std::vector<T>>(std::move(items))) {
  }

  // A vector's names (size, empty, data, begin, end), so that a list reads
  // as the vector it replaces and serves a range-for.
  std::size_t size() const { return items_ ? items_->size() : 0; }  // NOLINT
  bool empty() const { return size() == 0; }                        // NOLINT
  // The item at index, below size().
  const T& operator[](std::size_t index) const { return (*items_)[index]; }
  // The items in their order, one after another (null when empty).
  const T* data() const { return items_ ? items_->data() : nullptr; }  // NOLINT
  const T* begin() const { return data(); }                            // NOLINT
  const T* end() const { return data() + size(); }                     // NOLINT

  // Whether this and other are the very same items (copies of one list, or
  // both empty), not merely equal ones.
  bool SharesItemsWith(const SharedList& other) const { return items_ == other.items_; }

 private:
  std::shared_ptr<const std::vector<T>> items_;
};

}  // namespace orvalen
