#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace kovra {

// The source file of a unit: its name with ".PAS".
std::string SourceFileName(std::string_view unitName);

// What writing a generated source did to the file that was there.
struct SourceOutcome {
  enum class Kind {
    Written,          // there was none, or it held the text generated last time
    AlreadyThere,     // it held exactly the new text and was left as it is
    HandChangesStay,  // changed by hand, and merging the new text changes nothing in it: left as it is
    Merged,           // changed by hand: the hand changes merged into the new text
    Conflicts,        // changed by hand: merged, with conflicts marked (or still there from a run before)
    NotMerged,        // differs, with nothing to merge against: the new text in its place
  };
  Kind What = Kind::Written;
  std::string Kept;   // the backup the earlier file was kept as, or empty
  int Conflicts = 0;  // the conflicts marked, for Kind::Conflicts

  // What the console says about it, a line each (none for a source that
  // simply holds the new text).
  std::vector<std::string> Notes(const std::string& fileName) const;
};

// Writes a generated source of the current folder, keeping whatever the
// analyst changed in it by hand since it was generated. The text generated
// each time is kept as the source's merge base (generated_bases.h):
//   - no file there, or the file is still its base: the text is written;
//   - a file that already holds the text is left untouched;
//   - a file changed by hand: the hand changes are merged into the text
//     (hand_merge.h), conflicts marked; a merge that changes nothing leaves
//     the file untouched;
//   - a file that differs with no base to merge against (generated before
//     bases were kept, or the base removed): the text takes its place.
// A file that is replaced with anything but its own base is first kept as
// NAME.BAK, never over an earlier backup (numbered_backup.h). Failures
// follow the run-time error convention, and at every point the hand-written
// text is in the source or in its backup.
SourceOutcome ReplaceGeneratedSource(const std::string& fileName, std::string_view text);

// How many of the sources a run wrote had been changed by hand, by what
// became of them, for the line Construct Prototype ends its console with.
class HandChangedSources {
 public:
  void Count(const SourceOutcome& outcome);
  HandChangedSources& operator+=(const HandChangedSources& other);
  int Total() const { return merged_ + conflicted_ + notMerged_; }
  // "Hand-changed sources kept: N (...)." with how many were merged, have
  // conflicts marked and are kept only as .BAK; empty when there were none.
  std::string ClosingLine() const;

 private:
  int merged_ = 0;
  int conflicted_ = 0;
  int notMerged_ = 0;
};

}  // namespace kovra
