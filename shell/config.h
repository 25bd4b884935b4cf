#pragma once
#include <cstddef>

#include "common/le_int.h"
#include "common/pstring.h"

namespace kovra {

// The set-up record, the one record of KOVRASYS.CFG.
struct ConfigRecord {
  PString<24> Owner;
  PString<24> Company;
  LEU16 SaveCount;
  char SaveLetter;
  Bool8 DirectVideo;
  Bool8 SnowCheck;
  Bool8 BreakCheck;
};
static_assert(sizeof(ConfigRecord) == 56);
static_assert(offsetof(ConfigRecord, Company) == 25);
static_assert(offsetof(ConfigRecord, SaveCount) == 50);
static_assert(offsetof(ConfigRecord, SaveLetter) == 52);
static_assert(offsetof(ConfigRecord, DirectVideo) == 53);
static_assert(offsetof(ConfigRecord, BreakCheck) == 55);

inline constexpr const char* ConfigFileName = "KOVRASYS.CFG";

void DefaultConfig(ConfigRecord& config);
// Reads the first record of KOVRASYS.CFG when the file holds one; leaves
// the record unchanged otherwise.
void LoadConfig(ConfigRecord& config);
// Writes KOVRASYS.CFG anew with the record as its only record.
void SaveConfig(const ConfigRecord& config);
// The letter after the given save letter, A..F round.
char NextSaveLetter(char letter);

}  // namespace kovra
