/*
 * Feeds bytes to a replacement file and turns each failure it records into a run-time error, so
 * callers get no status back.
 */
#include "common/whole_file_writer.h"

#include "common/io_error.h"

namespace kovra {

WholeFileWriter::WholeFileWriter(std::string_view name) : replacement_(std::string(name)) {
  if (replacement_.Failure()) Report();
}

WholeFileWriter::~WholeFileWriter() {
  if (open_) Close();
}

void WholeFileWriter::Write(std::string_view bytes) {
  if (!replacement_.Write(bytes)) Report();
}

void WholeFileWriter::Close() {
  if (!open_) RuntimeIoError(DosError::FileNotOpen, FileAction::Close, replacement_.Path(), "the file is not open");
  // Cleared before the commit, so the destructor does not commit a second time.
  open_ = false;
  if (!replacement_.Commit()) Report();
}

void WholeFileWriter::Report() const {
  // Reached only once the replacement has failed, which this dereference relies on.
  const ReplacementFailure failure = *replacement_.Failure();
  const FileAction action = failure.Step == ReplacementStep::Create ? FileAction::Create : FileAction::Write;
  RuntimeIoErrorFromErrno(failure.Error, action, replacement_.Path());
}

}  // namespace kovra
