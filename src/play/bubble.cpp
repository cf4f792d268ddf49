/*
 * Sizes, places and hides the one bubble. ShowBubble fits the panel to the text, lets LayOutBubble
 * find the place and the puffs, and applies both to the views in `screens.bubble`. `bubbleHide`
 * runs only for a timed bubble, which is how HideUnlessTimed tells the two sorts apart.
 */
#include "play/bubble.h"

#include "base/strings.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr Vec2 Padding{70, 50};
constexpr float MinWidth = 240;
constexpr float MaxWidth = 760;
constexpr float OneLineHeight = 110;

// Keeps a French "?" or "!" from starting a line.
std::string Glued(std::string text) {
  return ReplaceAll(ReplaceAll(std::move(text), " ?", "\u00A0?"), " !", "\u00A0!");
}

}  // namespace

void Bubble::ShowBubble(std::string text, Vec2 at, float seconds, BubbleKind kind) {
  // The timer of an earlier bubble would otherwise hide this one too soon.
  bubbleHide.Stop();
  if (seconds > 0) bubbleHide = routines.Start(HideBubble(seconds));

  const BubbleView& view = screens.bubble;
  const Vec2 size = FitText(Glued(std::move(text)));
  const BubbleLayout layout = LayOutBubble(kind, size, at, screens.root.BoundsIn(screens.board).max.y);
  view.panel.SetSize(size).SetWorldPosition(screens.board.ToWorld(layout.center));
  view.tail.SetPosition(layout.tail).SetActive(kind == BubbleKind::Speech);
  Cloud(layout);
  ShowInFront(view.panel);
}

void Bubble::Hide() {
  bubbleHide.Stop();
  screens.bubble.panel.SetActive(false);
}

void Bubble::HideUnlessTimed() {
  if (!bubbleHide.IsRunning()) Hide();
}

bool Bubble::IsShowing() const {
  return screens.bubble.panel.IsActive();
}

const std::string& Bubble::Text() const {
  return screens.bubble.text.Text();
}

// Returns the size of the bubble around the text.
Vec2 Bubble::FitText(std::string text) {
  const Label& label = screens.bubble.text;
  // A text 300 wide gives a bubble of 370 by 110, and one 100 wide is raised to 240. A text 800
  // wide would need 870, so it is wrapped within 690 and its height measured.
  const float width = label.SetText(std::move(text)).SetWrap(false).PreferredWidth() + Padding.x;
  if (width <= MaxWidth) return {std::max(width, MinWidth), OneLineHeight};
  return {MaxWidth, label.WrapIn({MaxWidth - Padding.x, OneLineHeight}).PreferredHeight() + Padding.y};
}

void Bubble::Cloud(const BubbleLayout& layout) {
  const BubbleView& view = screens.bubble;
  // Done for speech too, so that no cloud of an earlier thought remains.
  view.panel.DestroyChildrenNamed("Puff");
  for (const auto& puff : layout.puffs) kit.NewDisc("Puff", view.panel, White, puff.diameter, puff.position);
  view.text.BringToFront();
}

Routine Bubble::HideBubble(float seconds) {
  co_await Wait(seconds);
  // Does not call Hide, which would stop the very routine that is running here.
  screens.bubble.panel.SetActive(false);
}

}  // namespace korvane
