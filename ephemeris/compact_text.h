// A short text held in place: the names and designations of the comets and
// minor planets, a million and more of them at a time: 24 bytes each, with
// no allocation up to 22 bytes of text (MPCORB.DAT's names are 20 at most
// but for a few), on the heap beyond. Reads as a std::string_view (View()),
// converts to a std::string, compares with either. Standard C++ only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>

namespace orvalen {

class CompactText {
 public:
  // The most bytes held in place (one more holds the terminating zero).
  static constexpr std::size_t InPlace = 22;

  CompactText() { bytes_[Last] = 0; bytes_[0] = 0; }
  CompactText(std::string_view text) { Set(text); }  // NOLINT: converts as std::string does
  CompactText(const char* text) : CompactText(std::string_view(text)) {}  // NOLINT
  CompactText(const std::string& text) : CompactText(std::string_view(text)) {}  // NOLINT
  CompactText(const CompactText& other) { Set(other.View()); }
  CompactText(CompactText&& other) noexcept {
    std::memcpy(bytes_, other.bytes_, sizeof bytes_);
    other.bytes_[Last] = 0;
    other.bytes_[0] = 0;
  }
  CompactText& operator=(const CompactText& other) {
    if (this != &other) Assign(other.View());
    return *this;
  }
  CompactText& operator=(CompactText&& other) noexcept {
    if (this != &other) {
      Free();
      std::memcpy(bytes_, other.bytes_, sizeof bytes_);
      other.bytes_[Last] = 0;
      other.bytes_[0] = 0;
    }
    return *this;
  }
  CompactText& operator=(std::string_view text) { return Assign(text); }
  CompactText& operator=(const char* text) { return Assign(std::string_view(text)); }
  CompactText& operator=(const std::string& text) { return Assign(std::string_view(text)); }
  ~CompactText() { Free(); }

  // The text (a copy of it when text points into this one's own).
  CompactText& Assign(std::string_view text) {
    if (!OnHeap() && text.size() <= InPlace) {  // no allocation to undo
      std::memmove(bytes_, text.data(), text.size());
      bytes_[text.size()] = 0;
      bytes_[Last] = static_cast<char>(text.size());
      return *this;
    }
    CompactText copy(text);
    *this = std::move(copy);
    return *this;
  }

  const char* Data() const { return OnHeap() ? HeapData() : bytes_; }  // ends in a zero byte
  std::size_t Size() const { return OnHeap() ? HeapSize() : static_cast<unsigned char>(bytes_[Last]); }
  bool Empty() const { return Size() == 0; }
  char operator[](std::size_t i) const { return Data()[i]; }

  std::string_view View() const { return {Data(), Size()}; }
  operator std::string_view() const { return View(); }      // NOLINT: reads as a string_view
  operator std::string() const { return std::string(View()); }  // NOLINT

  friend bool operator==(const CompactText& a, const CompactText& b) { return a.View() == b.View(); }
  friend bool operator==(const CompactText& a, std::string_view b) { return a.View() == b; }
  friend bool operator==(const CompactText& a, const char* b) { return a.View() == std::string_view(b); }
  friend bool operator==(const CompactText& a, const std::string& b) { return a.View() == b; }
  friend auto operator<=>(const CompactText& a, const CompactText& b) { return a.View() <=> b.View(); }
  friend std::ostream& operator<<(std::ostream& out, const CompactText& text) { return out << text.View(); }

 private:
  static constexpr std::size_t Last = 23;
  static constexpr char HeapTag = static_cast<char>(0xFF);

  bool OnHeap() const { return bytes_[Last] == HeapTag; }
  const char* HeapData() const {
    const char* p;
    std::memcpy(&p, bytes_, sizeof p);
    return p;
  }
  std::size_t HeapSize() const {
    std::uint64_t n;
    std::memcpy(&n, bytes_ + 8, sizeof n);
    return static_cast<std::size_t>(n);
  }
  void Set(std::string_view text) {
    if (text.size() <= InPlace) {
      std::memcpy(bytes_, text.data(), text.size());
      bytes_[text.size()] = 0;
      bytes_[Last] = static_cast<char>(text.size());
      return;
    }
    char* p = new char[text.size() + 1];
    std::memcpy(p, text.data(), text.size());
    p[text.size()] = 0;
    const std::uint64_t n = text.size();
    std::memcpy(bytes_, &p, sizeof p);
    std::memcpy(bytes_ + 8, &n, sizeof n);
    bytes_[Last] = HeapTag;
  }
  void Free() {
    if (OnHeap()) delete[] HeapData();
  }

  char bytes_[24];
};

}  // namespace orvalen
