#pragma once
#include <array>
#include <span>

#include "designers/form_token.h"

namespace kovra {

// The tokens of the form being painted: 200 slots and a count. Slots past
// the count always have their first seven bytes (the head and the text
// length) zero. Indexes are 0-based.
class FormTokenList {
 public:
  FormTokenList() = default;
  // The first 200 of the tokens given.
  explicit FormTokenList(std::span<const FormToken> tokens);

  int Count() const { return count_; }
  int Available() const { return MaxFormTokens - count_; }
  bool Full() const { return count_ == MaxFormTokens; }
  std::span<const FormToken> Tokens() const { return {tokens_.data(), static_cast<std::size_t>(count_)}; }
  FormToken& operator[](int index) { return tokens_[static_cast<std::size_t>(index)]; }
  const FormToken& operator[](int index) const { return tokens_[static_cast<std::size_t>(index)]; }

  // Appends the token and returns its index; a full list has its last
  // token replaced instead.
  int Append(const FormToken& token);
  // Removes a token; the later ones move up by one.
  void Remove(int index);
  void RemoveLast();

  // The last token, in list order, that stands at (x, y), or -1.
  int TokenAt(int x, int y) const;

 private:
  std::array<FormToken, MaxFormTokens> tokens_{};
  int count_ = 0;
};

}  // namespace kovra
