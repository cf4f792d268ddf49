#pragma once

#include <functional>

#include "base/color.h"
#include "base/language.h"
#include "engine/routine.h"
#include "play/context.h"

namespace korvane {

class Blur;

struct Question {
  Phrase title;
  Phrase text;
  Phrase yes;
  Phrase no;
  Color yesColor;
};

// Stops play for a question with two answers.
class QuestionDialog : Context {
 public:
  QuestionDialog(const Context& context, Blur& blur);

  // Waits for a running turn, and drops the question if play is not live after it.
  void Ask(const Question& question, std::function<void()> onYes);
  void Halt();

 private:
  Routine Open(Question question, std::function<void()> onYes);
  void Answer(bool yes);

  Blur& blur;
  std::function<void()> askAction;
};

}  // namespace korvane
