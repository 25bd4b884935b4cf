#include "codegen/generated_source.h"

#include "codegen/generated_bases.h"
#include "codegen/hand_merge.h"
#include "codegen/numbered_backup.h"
#include "common/file_exists.h"
#include "common/report_file.h"

namespace kovra {
namespace {

void WriteSource(const std::string& fileName, std::string_view text) {
  ReportFile source(fileName);
  source.Write(text);
  source.Close();
}

// The outcome for a file changed by hand since base was generated.
SourceOutcome MergeIntoSource(const std::string& fileName, const std::string& earlier, const std::string& base,
                              std::string_view text) {
  const HandMerge merge = MergeHandChanges(base, earlier, text);
  SourceOutcome outcome;
  // Nothing new to merge: the file stays as the analyst left it, and
  // conflicts left in it from an earlier run still count.
  if (merge.Merged && merge.Text == earlier) {
    outcome.What = merge.Conflicts > 0 ? SourceOutcome::Kind::Conflicts : SourceOutcome::Kind::HandChangesStay;
    outcome.Conflicts = merge.Conflicts;
    return outcome;
  }
  // The hand-written file is kept before anything takes its place.
  outcome.Kept = KeepEarlierSource(fileName, earlier);
  if (!merge.Merged) {
    outcome.What = SourceOutcome::Kind::NotMerged;
    WriteSource(fileName, text);
    return outcome;
  }
  outcome.What = merge.Conflicts > 0 ? SourceOutcome::Kind::Conflicts : SourceOutcome::Kind::Merged;
  outcome.Conflicts = merge.Conflicts;
  WriteSource(fileName, merge.Text);
  return outcome;
}

SourceOutcome WriteOverEarlier(const std::string& fileName, std::string_view text) {
  SourceOutcome outcome;
  if (!FileExists(fileName)) {
    WriteSource(fileName, text);
    return outcome;
  }
  const std::string earlier = ReadFileWhole(fileName);
  // A source that already holds the text stays as it is: nothing is
  // flushed to the disk again, and the compiler sees the unit unchanged.
  if (earlier == text) {
    outcome.What = SourceOutcome::Kind::AlreadyThere;
    return outcome;
  }
  const std::optional<std::string> base = ReadGeneratedBase(fileName);
  if (base && *base == earlier) {
    WriteSource(fileName, text);
    return outcome;
  }
  if (base) return MergeIntoSource(fileName, earlier, *base, text);
  outcome.What = SourceOutcome::Kind::NotMerged;
  outcome.Kept = KeepEarlierSource(fileName, earlier);
  WriteSource(fileName, text);
  return outcome;
}

std::string Counted(int count, std::string_view what) { return std::to_string(count) + " " + std::string(what); }

}  // namespace

std::string SourceFileName(std::string_view unitName) { return std::string(unitName) + ".PAS"; }

std::vector<std::string> SourceOutcome::Notes(const std::string& fileName) const {
  std::vector<std::string> notes;
  if (!Kept.empty()) notes.push_back("Previous " + fileName + " kept as " + Kept);
  switch (What) {
    case Kind::Written:
    case Kind::AlreadyThere:
      break;
    case Kind::HandChangesStay:
      notes.push_back("Your changes to " + fileName + " stay as they are");
      break;
    case Kind::Merged:
      notes.push_back("Your changes are kept in the new " + fileName);
      break;
    case Kind::Conflicts:
      notes.push_back(Counted(Conflicts, Conflicts == 1 ? "CONFLICT" : "CONFLICTS") + " marked in " + fileName +
                      ": resolve by hand");
      break;
    case Kind::NotMerged:
      notes.push_back("Not merged: carry your changes over from " + Kept);
      break;
  }
  return notes;
}

SourceOutcome ReplaceGeneratedSource(const std::string& fileName, std::string_view text) {
  SourceOutcome outcome = WriteOverEarlier(fileName, text);
  // The base is kept only once the source is in place: a run that ends in
  // between finds the source changed against the old base, and merging the
  // same change from both sides gives the source as it is.
  KeepGeneratedBase(fileName, text);
  return outcome;
}

void HandChangedSources::Count(const SourceOutcome& outcome) {
  switch (outcome.What) {
    case SourceOutcome::Kind::Written:
    case SourceOutcome::Kind::AlreadyThere:
      break;
    case SourceOutcome::Kind::HandChangesStay:
    case SourceOutcome::Kind::Merged:
      ++merged_;
      break;
    case SourceOutcome::Kind::Conflicts:
      ++conflicted_;
      break;
    case SourceOutcome::Kind::NotMerged:
      ++notMerged_;
      break;
  }
}

HandChangedSources& HandChangedSources::operator+=(const HandChangedSources& other) {
  merged_ += other.merged_;
  conflicted_ += other.conflicted_;
  notMerged_ += other.notMerged_;
  return *this;
}

std::string HandChangedSources::ClosingLine() const {
  if (Total() == 0) return {};
  std::string parts;
  const auto add = [&](int count, std::string_view what) {
    if (count > 0) parts += (parts.empty() ? "" : ", ") + Counted(count, what);
  };
  add(merged_, "merged");
  add(conflicted_, "with conflicts");
  add(notMerged_, "only as .BAK");
  return "Hand-changed sources kept: " + std::to_string(Total()) + " (" + parts + ").";
}

}  // namespace kovra
