/*
 * Puts a yes-or-no question over the game. Open waits for the turn under way, stops play and keeps
 * the action; Answer hides the panel, resumes play and runs the action on a yes.
 */
#include "play/question_dialog.h"

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "play/blur.h"
#include "play/play_state.h"
#include "ui/screens.h"

namespace korvane {

QuestionDialog::QuestionDialog(const Context& context, Blur& blur) : Context(context), blur(blur) {
  kit.OnClick(screens.ask.yes, [this] { Answer(true); });
  kit.OnClick(screens.ask.no, [this] { Answer(false); });
}

void QuestionDialog::Ask(const Question& question, std::function<void()> onYes) {
  routines.Start(Open(question, std::move(onYes)));
}

void QuestionDialog::Halt() {
  screens.ask.panel.SetActive(false);
}

// Takes its arguments by value, because the routine can outlive the reference given to Ask.
Routine QuestionDialog::Open(Question question, std::function<void()> onYes) {
  co_await Until([&] { return !state.busy; });
  // Play may have stopped during the wait; the question is then dropped.
  if (!state.playing) co_return;

  state.playing = false;
  askAction = std::move(onYes);
  const AskView& ask = screens.ask;
  ask.title.SetText(L::T(question.title));
  ask.text.SetText(L::T(question.text));
  ask.yes.label.SetText(L::T(question.yes));
  ask.yes.SetColor(question.yesColor);
  ask.no.label.SetText(L::T(question.no));
  ShowInFront(ask.panel);
  co_await blur.BlurBehind(ask.panel, ask.backdrop);
}

void QuestionDialog::Answer(bool yes) {
  screens.ask.panel.SetActive(false);
  state.playing = true;
  // Emptied before the action runs, so that the action may ask a new question.
  const auto action = std::exchange(askAction, nullptr);
  if (yes) action();
}

}  // namespace korvane
