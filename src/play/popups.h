#pragma once

#include <string>

#include "engine/scheduler.h"
#include "play/context.h"
#include "play/message_log.h"

namespace korvane {

// The big message that rises over the board and fades.
class Popups : Context {
 public:
  Popups(const Context& context, MessageLog& log) : Context(context), log(log) {}

  // Logs the text too. It takes the place of a popup that still shows.
  void Popup(std::string text, Tone tone = Tone::Message);
  void Halt();

 private:
  Routine Rise(std::string text);

  MessageLog& log;
  RoutineHandle popup;
};

}  // namespace korvane
