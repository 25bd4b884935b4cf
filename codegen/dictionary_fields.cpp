/*
 * Answers questions about dictionary fields by number: which dictionary a record field leads to,
 * where a dotted name ends, and how the dictionaries depend on one another. Paths are followed one
 * name at a time through NestedDictionary. Declaration order and mutual holding are both worked
 * out from the matrix that DictionaryHolds gives.
 */
#include "codegen/dictionary_fields.h"

#include <array>

#include "codegen/pascal_names.h"
#include "project/dictionary_holds.h"

namespace kovra {

bool IsSimpleFieldType(std::uint8_t type) { return type >= FieldString && type <= FieldBoolean; }

// The first record code gives 1 and the next one 2, so the three codes must stay consecutive and
// in dictionary order.
int NestedDictionary(std::uint8_t type) {
  if (type < FieldRecordOfDictionary1 || type > FieldRecordOfDictionary3) return 0;
  return type - FieldRecordOfDictionary1 + 1;
}

const DictionaryField* FieldAt(const DataDictionary& dictionary, int dictionaryNumber, int row) {
  if (dictionaryNumber < 1 || dictionaryNumber > DictionaryCount) return nullptr;
  if (row < 1 || row > FieldsPerDictionary) return nullptr;
  return &dictionary.Field(dictionaryNumber, row);
}

std::optional<PathEnd> FollowNamePath(const DataDictionary& dictionary, int start, std::string_view path) {
  if (start < 1 || start > DictionaryCount) return std::nullopt;
  PathEnd at{start, 0};
  // Three dictionaries without a cycle nest at most three deep; a longer
  // path goes round a cycle and is no path to a field.
  for (int depth = 0; depth <= DictionaryCount; ++depth) {
    const std::size_t dot = path.find('.');
    // Without a dot, substr takes all that is left, so the last name needs no case of its own.
    const std::string name = PascalName(path.substr(0, dot));
    at.Row = 0;
    // The search ends at the first match, so of two fields with the same name the lower row is
    // found.
    for (int row = 1; row <= FieldsPerDictionary && at.Row == 0; ++row) {
      const DictionaryField& field = dictionary.Field(at.Dictionary, row);
      if (!field.Name.Empty() && PascalName(field.Name.View()) == name) at.Row = row;
    }
    if (at.Row == 0) return std::nullopt;
    if (dot == std::string_view::npos) return at;
    const int nested = NestedDictionary(dictionary.Field(at.Dictionary, at.Row).Type);
    if (nested == 0) return std::nullopt;
    at.Dictionary = nested;
    path.remove_prefix(dot + 1);
  }
  return std::nullopt;
}

// If dictionary 1 holds 2 and nothing else is nested, the steps place 2, then 1, then 3.
std::vector<int> RecordDeclarationOrder(const DataDictionary& dictionary) {
  const DictionaryHoldsMatrix holds = DictionaryHolds(dictionary);
  std::vector<int> order;
  std::array<bool, DictionaryCount + 1> placed{};
  // Each step places the lowest dictionary whose held records are placed,
  // so that the order stays 1, 2, 3 wherever nesting allows.
  const auto ready = [&](int i) {
    for (int t = 1; t <= DictionaryCount; ++t) {
      if (holds[i][t] && !placed[t]) return false;
    }
    return !placed[i];
  };
  for (int step = 0; step < DictionaryCount; ++step) {
    for (int i = 1; i <= DictionaryCount; ++i) {
      if (!ready(i)) continue;
      placed[i] = true;
      order.push_back(i);
      break;
    }
  }
  // Dictionaries in a cycle wait for each other and are never ready, so the order comes out short.
  // The part already placed is dropped, so callers get a full order or none.
  if (order.size() != DictionaryCount) return {};
  return order;
}

std::vector<std::vector<int>> DictionariesHoldingEachOther(const DataDictionary& dictionary) {
  const DictionaryHoldsMatrix holds = DictionaryHolds(dictionary);
  std::vector<std::vector<int>> groups;
  std::array<bool, DictionaryCount + 1> grouped{};
  for (int i = 1; i <= DictionaryCount; ++i) {
    // Starting at i is enough, since a group is collected from its lowest member. For a group of 1
    // and 3, the pass for 1 marks both and the pass for 3 is skipped.
    if (grouped[i] || !holds[i][i]) continue;
    std::vector<int> group;
    for (int j = i; j <= DictionaryCount; ++j) {
      if (holds[i][j] && holds[j][i]) {
        group.push_back(j);
        grouped[j] = true;
      }
    }
    groups.push_back(group);
  }
  return groups;
}

}  // namespace kovra
