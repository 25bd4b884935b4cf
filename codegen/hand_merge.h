#pragma once
#include <string>
#include <string_view>

namespace kovra {

// The analyst's changes to a generated source carried into its newly
// generated text: a three-way merge, line by line, of `yours` (the source
// as the analyst left it) and `generated` (the new text) against `base`
// (the text generated last time, which both started from). Lines keep
// their bytes and their line ends (CR LF), code page 437 characters
// included. Where both sides changed the same lines differently, the
// result holds both between the conflict markers of
// tools_common/conflict_markers.h, your changes first.
struct HandMerge {
  // False when the texts could not be merged line by line (one holds a NUL
  // byte, so it is not text); Text is empty then.
  bool Merged = false;
  std::string Text;
  // The conflicts marked in Text; 0 for a clean merge.
  int Conflicts = 0;
};

HandMerge MergeHandChanges(std::string_view base, std::string_view yours, std::string_view generated);

}  // namespace kovra
