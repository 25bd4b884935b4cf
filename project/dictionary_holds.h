#pragma once
#include <array>

#include "project/data_dictionary.h"

namespace kovra {

// holds[i][t]: dictionary i (1..3) holds a record of dictionary t through
// its named fields, directly or through the records those hold.
using DictionaryHoldsMatrix = std::array<std::array<bool, DictionaryCount + 1>, DictionaryCount + 1>;

inline DictionaryHoldsMatrix DictionaryHolds(const DataDictionary& dictionary) {
  DictionaryHoldsMatrix holds{};
  for (int i = 1; i <= DictionaryCount; ++i) {
    for (int row = 1; row <= FieldsPerDictionary; ++row) {
      const DictionaryField& field = dictionary.Field(i, row);
      if (field.Name.Empty() || field.Type < FieldRecordOfDictionary1 || field.Type > FieldRecordOfDictionary3)
        continue;
      holds[i][field.Type - FieldRecordOfDictionary1 + 1] = true;
    }
  }
  for (int via = 1; via <= DictionaryCount; ++via) {
    for (int i = 1; i <= DictionaryCount; ++i) {
      for (int t = 1; t <= DictionaryCount; ++t) {
        if (holds[i][via] && holds[via][t]) holds[i][t] = true;
      }
    }
  }
  return holds;
}

}  // namespace kovra
