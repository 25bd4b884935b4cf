#include "codegen/hand_merge.h"

#include <git2.h>

#include <algorithm>

#include "tools_common/conflict_markers.h"

namespace kovra {
namespace {

// libgit2 sets up its global state once per program; nothing of it is
// needed after the merge, and it is left for the program's end to free.
void StartLibgit2() {
  static const int started = git_libgit2_init();
  (void)started;
}

git_merge_file_input Input(std::string_view text) {
  git_merge_file_input input{};
  git_merge_file_input_init(&input, GIT_MERGE_FILE_INPUT_VERSION);
  input.ptr = text.data();
  input.size = text.size();
  return input;
}

}  // namespace

HandMerge MergeHandChanges(std::string_view base, std::string_view yours, std::string_view generated) {
  StartLibgit2();
  const git_merge_file_input ancestor = Input(base);
  const git_merge_file_input ours = Input(yours);
  const git_merge_file_input theirs = Input(generated);
  git_merge_file_options options{};
  git_merge_file_options_init(&options, GIT_MERGE_FILE_OPTIONS_VERSION);
  options.our_label = YourChangesLabel;
  options.their_label = GeneratedLabel;

  git_merge_file_result result{};
  HandMerge merge;
  // libgit2 gives no text back for input it takes to be binary.
  if (git_merge_file(&result, &ancestor, &ours, &theirs, &options) == 0 && result.ptr != nullptr) {
    merge.Merged = true;
    merge.Text.assign(result.ptr, result.len);
    merge.Conflicts = ConflictCount(ConflictMarkers(merge.Text));
    // A merge that libgit2 calls not automergeable has at least one conflict,
    // even when the markers are not the ones counted.
    if (result.automergeable == 0) merge.Conflicts = std::max(merge.Conflicts, 1);
  }
  git_merge_file_result_free(&result);
  return merge;
}

}  // namespace kovra
