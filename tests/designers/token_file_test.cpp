/*
 * Checks that token records and the one-line algorithm number pass through files byte for byte,
 * and that a missing, short or malformed file gives no data. The tests that touch files make a
 * TempFolder first and then use bare file names. Records are compared as raw bytes through
 * BytesOf, so a shifted or altered field shows as well as a wrong count.
 */
#include "designers/token_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "designers/algorithm_token_file.h"
#include "designers/form_token.h"
#include "designers/report_design.h"
#include "designers/token_file_name.h"
#include "tests/designers/designer_fixtures.h"
#include "tests/support/every_file_fault.h"

namespace kovra {
namespace {

using namespace kovra::testing;

std::vector<FormToken> Numbered(int count) {
  std::vector<FormToken> tokens(static_cast<std::size_t>(count));
  // The column wraps to stay within 1 to 80: i = 79 gives 80 and i = 80 gives 1 again.
  // Neighbouring records differ, so a read that swaps or shifts them is noticed.
  for (int i = 0; i < count; ++i) tokens[static_cast<std::size_t>(i)] = TextToken(1 + i % 80, 1, "T");
  return tokens;
}

TEST(TokenFile, ReadsWholeRecordsUpToTheLimitAndLeavesAPartialTail) {
  TempFolder folder;
  const std::vector<FormToken> written = Numbered(5);
  // The 40 extra bytes are less than one record, so they must not come back as a sixth token.
  WriteFileBytes("FORM.TKN", BytesOf(written) + std::string(40, 'z'));
  EXPECT_EQ(BytesOf(ReadTokenRecords<FormToken>("FORM.TKN", 200)), BytesOf(written));
  const std::vector<FormToken> three(written.begin(), written.begin() + 3);
  EXPECT_EQ(BytesOf(ReadTokenRecords<FormToken>("FORM.TKN", 3)), BytesOf(three));
  // The size tells the partial tail, which a generator refuses.
  const TokenFileRecords<FormToken> file = ReadTokenFile<FormToken>("FORM.TKN", 200);
  EXPECT_EQ(file.Size, 5 * sizeof(FormToken) + 40);
  EXPECT_TRUE(file.EndsInAPartialRecord());
  WriteFileBytes("WHOLE.TKN", BytesOf(written));
  // A limit of 3 leaves two of the five records unread, yet the tail counts as whole: the file's
  // size decides, not where reading stopped.
  EXPECT_FALSE(ReadTokenFile<FormToken>("WHOLE.TKN", 3).EndsInAPartialRecord());
  EXPECT_FALSE(ReadTokenFile<FormToken>("NONE.TKN", 3).EndsInAPartialRecord());
}

// Only a plain name of the current folder names a token file: a damaged
// project file must not send a designer's file elsewhere.
TEST(TokenFileName, IsTheFileNameWithTknInTheCurrentFolderOnly) {
  ModuleRecord module{};
  EXPECT_EQ(TokenFileName(module), "");
  module.FileName = "CUSTFORM";
  EXPECT_EQ(TokenFileName(module), "CUSTFORM.TKN");
  // The explicit length 3 keeps the NUL inside the name; built from the literal alone, the view
  // would end after "A".
  for (const std::string_view name :
       {std::string_view("../X"), std::string_view("/tmp/x"), std::string_view("A\0B", 3)}) {
    module.FileName = name;
    EXPECT_EQ(TokenFileName(module), "") << name;
  }
}

TEST(TokenFile, NoNameNoFileOrNoWholeRecordReadsNothing) {
  TempFolder folder;
  WriteFileBytes("SHORT.TKN", std::string(86, 'x'));
  EXPECT_TRUE(ReadTokenRecords<FormToken>("", 200).empty());
  EXPECT_TRUE(ReadTokenRecords<FormToken>("NONE.TKN", 200).empty());
  EXPECT_TRUE(ReadTokenRecords<FormToken>("SHORT.TKN", 200).empty());
  ReportToken report = NewReportDesign();
  EXPECT_FALSE(ReadTokenRecord("SHORT.TKN", report));
  // A failed read leaves the caller's record as it was, so the default name is still there.
  EXPECT_EQ(report.ReportName.str(), "REPORT NAME");
}

TEST(TokenFile, WritesExactlyTheRecordsAndAnEmptyNameWritesNothing) {
  TempFolder folder;
  const std::vector<FormToken> tokens = Numbered(3);
  WriteTokenRecords<FormToken>("FORM.TKN", tokens);
  EXPECT_EQ(ReadFileBytes("FORM.TKN"), BytesOf(tokens));
  WriteTokenRecords<FormToken>("", tokens);
  WriteTokenRecord("", NewReportDesign());
  WriteAlgorithmChoice("", 3);
  EXPECT_EQ(FolderContents(), std::vector<std::string>{"FORM.TKN"});
}

TEST(TokenFile, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  // Two old records against seven new ones: a half-written file matches neither.
  const std::string oldBytes = BytesOf(Numbered(2));
  const std::vector<FormToken> tokens = Numbered(7);
  ForEveryFileFault([&] { WriteFileBytes("FORM.TKN", oldBytes); },
                    [&] { WriteTokenRecords<FormToken>("FORM.TKN", tokens); },
                    [&](const FaultedRun& run) {
                      ExpectOldOrNewFile(run, "FORM.TKN", oldBytes, BytesOf(tokens), {"FORM.TKN"}, {"FORM.TKN"});
                    });
}

TEST(AlgorithmTokenFile, OneDecimalLineWithCrLf) {
  TempFolder folder;
  WriteAlgorithmChoice("ALG.TKN", 14);
  EXPECT_EQ(ReadFileBytes("ALG.TKN"), "14\r\n");
  EXPECT_EQ(ReadAlgorithmChoice("ALG.TKN"), 14);
}

TEST(AlgorithmTokenFile, ReadsOnlyANumberFromOneTo32767) {
  TempFolder folder;
  // 32767 is the last number accepted and 32768 the first refused. The line end may be missing,
  // but a leading space or trailing letter is not forgiven, and 5000 digits must be refused rather
  // than overflow.
  const std::pair<std::string, std::optional<long>> cases[] = {
      {"7\r\n", 7},
      {"7", 7},
      {"32767\r\n", 32767},
      {"32768\r\n", std::nullopt},
      {"0\r\n", std::nullopt},
      {" 7\r\n", std::nullopt},
      {"7x\r\n", std::nullopt},
      {"", std::nullopt},
      {std::string(5000, '9'), std::nullopt},
  };
  for (const auto& [bytes, number] : cases) {
    WriteFileBytes("ALG.TKN", bytes);
    EXPECT_EQ(ReadAlgorithmChoice("ALG.TKN"), number) << bytes.substr(0, 10);
  }
  EXPECT_EQ(ReadAlgorithmChoice("NONE.TKN"), std::nullopt);
}

}  // namespace
}  // namespace kovra
