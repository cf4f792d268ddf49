#pragma once

#include <string>
#include <vector>

#include "engine/routine.h"
#include "play/context.h"

namespace korvane {

// An instruction tells the player what to do, and makes the log blink.
enum class Tone { Message, Instruction };

struct LogLine {
  std::string text;
  Tone tone = Tone::Message;
};

// The last three messages, below the board.
class MessageLog : Context {
 public:
  explicit MessageLog(const Context& context) : Context(context) {}

  void Log(std::string text, Tone tone = Tone::Message);
  // To be called after changing `logLines`.
  void RenderLog();
  void Clear();
  void Halt();

  // The oldest first.
  std::vector<LogLine> logLines;

 private:
  Routine Blink();
};

}  // namespace korvane
