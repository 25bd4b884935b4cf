/*
 * Brings a menu design into the form in which it is stored and run: choices without gaps, empty
 * slots cleared, item count and window width worked out from the texts. Clearing and compacting
 * share one routine for an empty slot, so unused slots look the same after either.
 */
#include <algorithm>
#include <cstring>

#include "design/left_aligned.h"
#include "design/menu_builder.h"

namespace kovra {
namespace {

void EmptyChoice(MenuDesign& design, int slot) {
  design.Menu.Items[slot].SetLength(0);
  design.Menu.Descriptions[slot].SetLength(0);
  design.ExecuteData[slot].SetLength(0);
  // A blank stands for no hot key: the choice editor does not accept Enter until another key
  // replaces it.
  design.Menu.HotKeys[slot] = ' ';
}

std::size_t LongestText(const MenuDesign& design) {
  const MenuTable& menu = design.Menu;
  std::size_t longest = std::max(menu.Title.Length(), menu.Footer.Length());
  for (int slot = 0; slot < MenuChoiceCount; ++slot) {
    longest = std::max({longest, menu.Items[slot].Length(), menu.Descriptions[slot].Length()});
  }
  return longest;
}

}  // namespace

void ClearMenuDesign(MenuDesign& design) {
  for (int slot = 0; slot < MenuChoiceCount; ++slot) EmptyChoice(design, slot);
  design.Menu.Title.SetLength(0);
  design.Menu.Footer.SetLength(0);
  design.Menu.Foreground = 15;
  design.Menu.Background = 1;
  design.Menu.Width = 0;
  design.Menu.ItemCount = 0;
}

void CompactMenuDesign(MenuDesign& design) {
  // A longest text of 30 gives a width of 38; from 67 characters on, the limit of 75 holds.
  MenuTable& menu = design.Menu;
  // Every text counts for the width, a description left in a slot without
  // a choice too.
  menu.Width = static_cast<std::uint8_t>(std::min<std::size_t>(LongestText(design) + 8, LongestMenuWidth));

  // The next free slot at the front. It never passes the slot being read, so no choice is
  // overwritten before it has moved: choices in slots 0, 2 and 5 end up in 0, 1 and 2.
  int kept = 0;
  for (int slot = 0; slot < MenuChoiceCount; ++slot) {
    if (menu.Items[slot].Empty()) continue;
    if (slot != kept) {
      menu.Items[kept] = menu.Items[slot];
      menu.Descriptions[kept] = menu.Descriptions[slot];
      design.ExecuteData[kept] = design.ExecuteData[slot];
      menu.HotKeys[kept] = menu.HotKeys[slot];
    }
    ++kept;
  }
  menu.ItemCount = static_cast<std::uint8_t>(kept);
  // Moving only copies, so the old slots past the last kept one still hold their texts until this
  // clears them.
  for (int slot = kept; slot < MenuChoiceCount; ++slot) EmptyChoice(design, slot);

  // Measured over the kept choices only: descriptions of 5 and 12 characters both end up 12 long.
  std::size_t longestDescription = 0;
  for (int slot = 0; slot < kept; ++slot)
    longestDescription = std::max(longestDescription, menu.Descriptions[slot].Length());
  for (int slot = 0; slot < kept; ++slot)
    menu.Descriptions[slot] = LeftAligned(menu.Descriptions[slot].View(), longestDescription);
}

}  // namespace kovra
