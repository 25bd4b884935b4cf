/*
 * Queues scripted events and hands them out in the order they were fed, while pictures are
 * recorded instead of drawn. The feeding methods return the backend, so calls can be chained.
 */
#include "common/scripted_console.h"

#include <memory>

namespace kovra {

ScriptedBackend& ScriptedBackend::Text(std::string_view keys) {
  for (char ch : keys) Key(static_cast<std::uint8_t>(ch));
  return *this;
}

ScriptedBackend& ScriptedBackend::Key(std::uint8_t code) {
  events_.push_back(ConsoleEvent::KeyCode(code));
  return *this;
}

ScriptedBackend& ScriptedBackend::Extended(std::uint8_t scanCode) {
  // Queued as two events, 0 and then the scan code, so KeysLeft grows by 2.
  Key(0);
  return Key(scanCode);
}

ScriptedBackend& ScriptedBackend::Click(int column, int row) {
  events_.push_back(ConsoleEvent::Click(column, row));
  return *this;
}

ScriptedBackend& ScriptedBackend::Paste(std::string_view cp437, bool cut) {
  events_.push_back(ConsoleEvent::Pasted(std::string(cp437), cut));
  return *this;
}

ConsoleEvent ScriptedBackend::NextEvent() {
  if (events_.empty()) throw ScriptExhausted();
  ConsoleEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

bool ScriptedBackend::ShowPicture(const Picture& picture) {
  // A refusal leaves the count, the last picture and the showing flag untouched.
  if (refusePictures_) return false;
  ++picturesShown_;
  lastPicture_ = picture;
  pictureShowing_ = true;
  return true;
}

ScriptedBackend& InstallScriptedConsole() {
  auto backend = std::make_unique<ScriptedBackend>();
  // Taken before the move empties the pointer; the object itself stays in place.
  ScriptedBackend& ref = *backend;
  InstallConsole(std::move(backend));
  return ref;
}

}  // namespace kovra
