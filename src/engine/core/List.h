// The game's containers. A bad index or key throws, so that a slip costs one call and never the process.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <utility>
#include <vector>

namespace vosk {

[[noreturn]] void ThrowOutOfRange(std::ptrdiff_t index, std::size_t size);
[[noreturn]] void ThrowMissingKey();

// A vector with checked access.
template <class T>
class List : public std::vector<T> {
  using Base = std::vector<T>;

 public:
  using Base::Base;

  // Hides the vector's unchecked access. The index is signed, so that -1 is reported as -1 and not
  // as a huge position.
  decltype(auto) operator[](std::ptrdiff_t index) { return Base::operator[](Checked(index)); }
  decltype(auto) operator[](std::ptrdiff_t index) const { return Base::operator[](Checked(index)); }
  decltype(auto) front() { return (*this)[0]; }
  decltype(auto) front() const { return (*this)[0]; }
  // On an empty list this asks for index -1 and throws, as front does with index 0.
  decltype(auto) back() { return (*this)[Count() - 1]; }
  decltype(auto) back() const { return (*this)[Count() - 1]; }

  int Count() const { return static_cast<int>(this->size()); }
  bool HasIndex(std::ptrdiff_t index) const { return index >= 0 && index < Count(); }
  // -1 when absent.
  int IndexOf(const T& value) const {
    const auto found = std::find(this->begin(), this->end(), value);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }
  bool Contains(const T& value) const { return IndexOf(value) >= 0; }
  void RemoveAt(std::ptrdiff_t index) { this->erase(this->begin() + Checked(index)); }
  // Removes the first such entry.
  bool Remove(const T& value) {
    // The position is settled before anything is erased, so `value` may be an element of this very
    // list.
    const int index = IndexOf(value);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  int RemoveIf(auto predicate) { return static_cast<int>(std::erase_if(static_cast<Base&>(*this), predicate)); }

 private:
  std::size_t Checked(std::ptrdiff_t index) const {
    // Has to come before the cast, which would turn a negative index into a large positive one.
    if (!HasIndex(index)) ThrowOutOfRange(index, this->size());
    return static_cast<std::size_t>(index);
  }
};

// A small map that keeps the order of insertion. Lookups are linear; adding or erasing moves the entries.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> initial) : entries(initial) {}

  // Null when absent.
  const V* Find(const K& key) const {
    // Should initial entries or Append have left a key twice, the first entry is the one found.
    for (const Entry& entry : entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  // Casting const away is sound because this overload runs only on a map that is not const.
  V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  // Returns a copy, so the result stays valid when the map changes later; a missing key is not
  // added.
  V ValueOr(const K& key, V fallback = {}) const {
    const V* found = Find(key);
    return found ? *found : fallback;
  }
  const V& at(const K& key) const {
    const V* found = Find(key);
    if (!found) ThrowMissingKey();
    return *found;
  }
  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
  // A missing key is added at the end with a default value. The reference holds only until the
  // next entry is added or erased.
  V& operator[](const K& key) {
    V* found = Find(key);
    return found ? *found : entries.emplace_back(key, V{}).second;
  }
  bool contains(const K& key) const { return Find(key) != nullptr; }
  // For whoever knows that the key is not there yet.
  V& Append(K key) { return entries.emplace_back(std::move(key), V{}).second; }
  // The key is taken by value because the caller may pass the key of an entry in this map, which
  // moves while entries are being erased.
  bool erase(K key) {
    return RemoveIf([&](const Entry& entry) { return entry.first == key; }) > 0;
  }
  int RemoveIf(auto predicate) { return static_cast<int>(std::erase_if(entries, predicate)); }
  void clear() { entries.clear(); }

  int Count() const { return static_cast<int>(entries.size()); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  auto begin() { return entries.begin(); }
  auto end() { return entries.end(); }
  auto begin() const { return entries.begin(); }
  auto end() const { return entries.end(); }
  // Order counts: {a: 1, b: 2} and {b: 2, a: 1} are not equal.
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> entries;
};

}  // namespace vosk
