/*
 * Turns what is typed on the design screens into checked names and small numbers. A number passes
 * from the line editor's short string to an optional number, from which NumberEntryValue settles
 * on the old value, the typed one or the fallback. An absent number keeps the old value while -1
 * marks text that did not parse, so the two must stay distinct.
 */
#include "design/entry_rules.h"

#include <string>

#include "shell/keys.h"
#include "shell/number_entry.h"

namespace kovra {
namespace {

constexpr int LongestNumberField = 2;

NumberEntry ParsedEntry(std::string_view text) {
  long number = 0;
  // Any range whose Low is 0 or more turns -1 into its fallback.
  return ParseRecordNumber(text, number) ? number : -1;
}

std::uint8_t ShownNumber(int column, int row, int width, std::uint8_t value) {
  ShowField(column, row, std::to_string(value), width);
  return value;
}

}  // namespace

bool IsNameCharacter(char ch) {
  return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
}

bool IsExecuteCharacter(char ch) { return IsNameCharacter(ch) || ch == ':' || ch == '='; }

bool BellForBadCharacters(std::string_view text, bool (*allowed)(char)) {
  bool clean = true;
  for (char ch : text) {
    // The loop goes on past a refused character, so two bad ones sound the bell twice.
    if (allowed(ch)) continue;
    Beep();
    clean = false;
  }
  return clean;
}

NumberEntry ReadNumberEntry(int column, int row, int width) {
  PString<LongestNumberField> entry;
  EditLineAt(column, row, entry, width);
  if (entry.Empty()) return std::nullopt;
  return ParsedEntry(entry.View());
}

NumberEntry ReadMarkedNumberEntry(int column, int row, int width) {
  PString<LongestNumberField> entry;
  entry = "\r";
  EditLineAt(column, row, entry, width);
  if (entry == "\r") return std::nullopt;
  return ParsedEntry(entry.View());
}

std::uint8_t NumberEntryValue(NumberEntry entry, std::uint8_t current, long low, long high, std::uint8_t fallback) {
  if (!entry) return current;
  // The range is checked before the number is narrowed, so High must not exceed 255; with 0..15
  // and fallback 15, an entry of 99 gives 15.
  return *entry >= low && *entry <= high ? static_cast<std::uint8_t>(*entry) : fallback;
}

std::uint8_t EditNumberField(int column, int row, int width, std::uint8_t current, NumberRange range) {
  const NumberEntry entry = ReadNumberEntry(column, row, width);
  return ShownNumber(column, row, width, NumberEntryValue(entry, current, range.Low, range.High, range.Fallback));
}

std::uint8_t EditMarkedNumberField(int column, int row, int width, std::uint8_t current, NumberRange range) {
  const NumberEntry entry = ReadMarkedNumberEntry(column, row, width);
  return ShownNumber(column, row, width, NumberEntryValue(entry, current, range.Low, range.High, range.Fallback));
}

}  // namespace kovra
