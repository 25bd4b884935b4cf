/*
 * Queues scripted key bytes and hands them out in order, one per request, throwing once none are
 * left.
 */
#include "common/scripted_console.h"

#include <memory>

namespace kovra {

ScriptedBackend& ScriptedBackend::Text(std::string_view keys) {
  for (char ch : keys) keys_.push_back(static_cast<std::uint8_t>(ch));
  return *this;
}

ScriptedBackend& ScriptedBackend::Key(std::uint8_t code) {
  keys_.push_back(code);
  return *this;
}

ScriptedBackend& ScriptedBackend::Extended(std::uint8_t scanCode) {
  // The 0 is a code of its own, so one extended key takes two NextKeyCode calls.
  keys_.push_back(0);
  keys_.push_back(scanCode);
  return *this;
}

std::uint8_t ScriptedBackend::NextKeyCode() {
  if (keys_.empty()) throw ScriptExhausted();
  std::uint8_t code = keys_.front();
  keys_.pop_front();
  return code;
}

bool ScriptedBackend::ShowPicture(const Picture& picture) {
  if (refusePictures_) return false;
  ++picturesShown_;
  lastPicture_ = picture;
  pictureShowing_ = true;
  return true;
}

ScriptedBackend& InstallScriptedConsole() {
  auto backend = std::make_unique<ScriptedBackend>();
  // Taken before ownership is handed over, since backend must not be dereferenced after the move.
  ScriptedBackend& ref = *backend;
  InstallConsole(std::move(backend));
  return ref;
}

}  // namespace kovra
