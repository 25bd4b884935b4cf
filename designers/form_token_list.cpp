/*
 * Keeps form tokens in a fixed array in drawing order, with new ones at the end. Removal closes
 * the gap and clears the freed slot's head, so indexes and references to later tokens no longer
 * mean the same token afterwards.
 */
#include "designers/form_token_list.h"

#include <algorithm>

namespace kovra {
namespace {

void ClearHead(FormToken& token) {
  token.DataField = 0;
  token.X = 0;
  token.Y = 0;
  token.Third = 0;
  token.Fourth = 0;
  token.Kind = 0;
  token.Text.SetLength(0);
}

}  // namespace

FormTokenList::FormTokenList(std::span<const FormToken> tokens) {
  count_ = static_cast<int>(std::min<std::size_t>(tokens.size(), MaxFormTokens));
  std::copy_n(tokens.begin(), count_, tokens_.begin());
}

int FormTokenList::Append(const FormToken& token) {
  if (count_ < MaxFormTokens) ++count_;
  (*this)[count_ - 1] = token;
  return count_ - 1;
}

void FormTokenList::Remove(int index) {
  if (index < 0 || index >= count_) return;
  // With 5 tokens, removing index 1 copies slots 2 to 4 down to 1 to 3, and slot 4 is then
  // cleared.
  std::copy(tokens_.begin() + index + 1, tokens_.begin() + count_, tokens_.begin() + index);
  --count_;
  ClearHead((*this)[count_]);
}

// On an empty list this passes -1, which Remove ignores.
void FormTokenList::RemoveLast() { Remove(count_ - 1); }

int FormTokenList::TokenAt(int x, int y) const {
  for (int index = count_ - 1; index >= 0; --index) {
    if ((*this)[index].X == x && (*this)[index].Y == y) return index;
  }
  return -1;
}

}  // namespace kovra
