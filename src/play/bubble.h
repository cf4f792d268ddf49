#pragma once

#include <string>

#include "engine/scheduler.h"
#include "play/bubble_layout.h"
#include "play/context.h"

namespace korvane {

// The one speech or thought bubble, which points at a place on the board.
class Bubble : Context {
 public:
  static constexpr float UntilHidden = 0;

  explicit Bubble(const Context& context) : Context(context) {}

  // `at` is a board point.
  void ShowBubble(std::string text, Vec2 at, float seconds, BubbleKind kind = BubbleKind::Speech);
  void Hide();
  // Leaves a bubble that will go by itself.
  void HideUnlessTimed();
  bool IsShowing() const;
  const std::string& Text() const;

 private:
  Vec2 FitText(std::string text);
  void Cloud(const BubbleLayout& layout);
  Routine HideBubble(float seconds);

  RoutineHandle bubbleHide;
};

}  // namespace korvane
