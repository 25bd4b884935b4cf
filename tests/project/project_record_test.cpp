/*
 * Holds the project record to its exact on-disk form: field offsets, the bytes that the defaults
 * write, and a round trip through a record file. The helpers view a record as raw bytes, so string
 * tails that no getter shows are compared too. The expected defaults are built by hand from
 * literal offsets, independently of the struct, and a wrong offset cannot cancel out on both
 * sides.
 */
#include "project/project_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/record_file.h"
#include "tests/support/temp_folder.h"

namespace kovra {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const ProjectRecord& project) {
  const auto* first = reinterpret_cast<const std::uint8_t*>(&project);
  return Bytes(first, first + sizeof project);
}

// The field must lie inside this same record, since the result is a plain pointer difference from
// its first byte.
std::size_t OffsetOf(const ProjectRecord& project, const void* field) {
  return static_cast<std::size_t>(static_cast<const std::uint8_t*>(field) -
                                  reinterpret_cast<const std::uint8_t*>(&project));
}

void Fill(ProjectRecord& project, std::uint8_t byte) {
  std::memset(static_cast<void*>(&project), byte, sizeof project);
}

// Loop counters are one-based: the plain arrays subtract 1, while Field and Module take them as
// they are.
TEST(ProjectRecordLayout, IndexedFieldsLieWhereTheFileHasThem) {
  ProjectRecord project;
  for (int j = 1; j <= 10; ++j) {
    for (int c = 1; c <= 3; ++c) {
      EXPECT_EQ(OffsetOf(project, &project.Requirements.UserRequirements[j - 1][c - 1]),
                1188u + 93u * (j - 1) + 31u * (c - 1));
      EXPECT_EQ(OffsetOf(project, &project.Requirements.FulfilMarks[j - 1][c - 1]), 2118u + 3u * (j - 1) + (c - 1));
    }
  }
  for (int j = 1; j <= 20; ++j) {
    for (int d = 1; d <= 3; ++d) {
      // Field takes the dictionary first, but the file keeps the three dictionaries' entries for
      // one field number side by side. Field(2, 3) lies at 2462 + 222 + 37 = 2721.
      EXPECT_EQ(OffsetOf(project, &project.Design.DataDictionary.Field(d, j)), 2462u + 111u * (j - 1) + 37u * (d - 1));
    }
  }
  for (int m = 1; m <= 40; ++m) {
    EXPECT_EQ(OffsetOf(project, &project.Design.ModuleTable.Module(m)), 4682u + 146u * (m - 1));
  }
  EXPECT_EQ(OffsetOf(project, &project.Study.Problems[9].Effect), 221u + 9 * 93 + 62);
  EXPECT_EQ(OffsetOf(project, &project.Technical.TechRequirements[9]), 2148u + 9 * 31);
  EXPECT_EQ(OffsetOf(project, &project.GanttBars[5].Length), 39u + 5 * 2 + 1);
}

// The defaults written over a record full of 0xAA: only the listed bytes
// change, the characters after each string's length keep 0xAA.
Bytes ExpectedDefaultsOverAA() {
  Bytes bytes(10522, 0xAA);
  // The offset is a copy that advances with each value, so callers name only the first byte of a
  // run.
  auto put = [&](std::size_t offset, std::initializer_list<std::uint8_t> values) {
    for (std::uint8_t v : values) bytes[offset++] = v;
  };
  // A length byte comes first, then the characters: "NJ" at 185 fills 185 to 187, and the next
  // string starts at 188.
  auto putText = [&](std::size_t offset, const std::string& text) {
    bytes[offset] = static_cast<std::uint8_t>(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) bytes[offset + 1 + i] = static_cast<std::uint8_t>(text[i]);
  };
  putText(0, "");
  put(31, {0xFF, 0xFF});
  for (std::size_t i = 0; i < 6; ++i) {
    bytes[33 + i] = 0;
    // Bar i gets the pair (i, 1), its second byte being Length; bar 5 lies at 49 and 50.
    put(39 + 2 * i, {static_cast<std::uint8_t>(i), 1});
  }
  put(51, {1});
  putText(52, "");
  put(83, {0, 0, 0, 0, 0, 0});
  for (std::size_t offset : {89, 114, 139, 164, 188}) putText(offset, "");
  putText(185, "NJ");
  putText(198, "609-");
  put(211, {0});
  putText(212, "None");
  for (std::size_t p = 0; p < 30; ++p) putText(221 + 31 * p, "");
  for (std::size_t i = 0; i < 6; ++i) bytes[1151 + i] = 90;
  putText(1157, "To Make Money.");
  for (std::size_t i = 0; i < 30; ++i) {
    putText(1188 + 31 * i, "");
    bytes[2118 + i] = 0;
  }
  for (std::size_t i = 0; i < 10; ++i) putText(2148 + 31 * i, "");
  put(2458, {0, 0, 0, 0});
  // Sixty entries are 20 field numbers times 3 dictionaries, ending at 2462 + 60 * 37 = 4682,
  // where the modules begin.
  for (std::size_t f = 0; f < 60; ++f) {
    const std::size_t at = 2462 + 37 * f;
    put(at, {1});
    putText(at + 1, "");
    put(at + 22, {1, 0});
    putText(at + 24, "");
  }
  for (std::size_t m = 0; m < 40; ++m) {
    const std::size_t at = 4682 + 146 * m;
    putText(at, "");
    putText(at + 9, "");
    // Thirteen bytes run up to offset 53, where three 31-byte strings complete the 146. The first
    // byte is the one-based module number.
    put(at + 40, {static_cast<std::uint8_t>(m + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    for (std::size_t c = 0; c < 3; ++c) putText(at + 53 + 31 * c, "");
  }
  return bytes;
}

TEST(NewProjectDefaults, SetsTheListedBytesAndNothingElse) {
  ProjectRecord project;
  Fill(project, 0xAA);
  NewProjectDefaults(project);
  const Bytes actual = BytesOf(project);
  const Bytes expected = ExpectedDefaultsOverAA();
  // Equal sizes must be settled first, because the loop indexes both vectors by the actual size.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    ASSERT_EQ(actual[i], expected[i]) << "at offset " << i;
  }
}

TEST(NewProjectDefaults, ReadsBackAsANewProject) {
  ProjectRecord project;
  Fill(project, 0x55);
  NewProjectDefaults(project);
  EXPECT_EQ(project.RecordNumber, -1);
  EXPECT_EQ(project.Survey.EstimatedCost.ToDouble(), 0.0);
  EXPECT_EQ(project.Survey.ContactPhone.str(), "609-");
  EXPECT_EQ(project.Study.Mission.str(), "To Make Money.");
  for (int m = 1; m <= ModuleCount; ++m) {
    EXPECT_EQ(project.Design.ModuleTable.Module(m).Number, m);
    EXPECT_TRUE(project.Design.ModuleTable.Module(m).FileName.Empty());
  }
  for (int d = 1; d <= DictionaryCount; ++d) {
    for (int j = 1; j <= FieldsPerDictionary; ++j) {
      const DictionaryField& field = project.Design.DataDictionary.Field(d, j);
      EXPECT_TRUE(field.Name.Empty());
      EXPECT_EQ(field.Type, FieldString);
      EXPECT_EQ(field.Size, 1);
    }
  }
}

TEST(ProjectRecordFile, ARecordWrittenIsReadBackByteForByte) {
  kovra::testing::TempFolder folder;
  ProjectRecord written;
  // The pattern steps by 7 modulo 256 (3, 10, 17, ...), repeating only after 256 bytes, so shifted
  // or dropped bytes show up.
  for (std::size_t i = 0; i < sizeof written; ++i)
    reinterpret_cast<std::uint8_t*>(&written)[i] = static_cast<std::uint8_t>(i * 7 + 3);
  // Runs after the pattern, which survives in the bytes the defaults leave alone.
  NewProjectDefaults(written);
  written.ProjectName = "Inventory for the warehouse";
  ASSERT_TRUE(Real48::FromDouble(-1234.5, written.Survey.EstimatedCost));
  {
    // This object's life ends with the block, before the size is measured and the file reopened.
    RecordFile<ProjectRecord> file("KOVRAPRJ.DBF", RecordFile<ProjectRecord>::Mode::OpenOrCreate);
    file.Append(written);
    EXPECT_EQ(file.Count(), 1);
  }
  EXPECT_EQ(testing::ReadFileBytes("KOVRAPRJ.DBF").size(), 10522u);
  RecordFile<ProjectRecord> file("KOVRAPRJ.DBF", RecordFile<ProjectRecord>::Mode::OpenExisting);
  ProjectRecord read;
  // Clears the target so that matching bytes can only have come from the file.
  Fill(read, 0);
  file.Read(0, read);
  EXPECT_EQ(BytesOf(read), BytesOf(written));
}

}  // namespace
}  // namespace kovra
