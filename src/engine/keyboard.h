#pragma once

#include <string>
#include <string_view>

#include "base/utf8.h"

namespace korvane {

// What was typed since the last frame, for the text field that is listening.
class Keyboard {
 public:
  static constexpr char32_t Backspace = U'\b';
  static constexpr char32_t Enter = U'\r';

  const std::u32string& Typed() const { return typed; }
  // A field calls this in every frame in which it takes input; the platform then offers its keyboard.
  void Listen() { listening = true; }
  bool IsListening() const { return listening; }

  void ReportText(std::string_view text) { reported += Utf8::Decode(text); }
  void ReportKey(char32_t key) { reported += key; }

  void BeginFrame() {
    typed = std::move(reported);
    reported.clear();
    listening = false;
  }

 private:
  std::u32string reported;
  std::u32string typed;
  bool listening = false;
};

}  // namespace korvane
