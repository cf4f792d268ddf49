/*
 * Puts a small figure of him on the buttons of the slot menu, where he strolls along one button
 * and then hops to another. MenuZizov builds the figure and starts MenuWalk, which alternates
 * Stroll and Hop for as long as the figure exists. Whether he shows up depends on the slot
 * remembered by MoveIn or on the end of the story.
 */
#include "story/menu_figure.h"

#include "audio/sfx.h"
#include "base/rng.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "play/play_state.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr float FigureSize = 50;
// From the top of a button to his centre.
constexpr float Stance = 34;
constexpr float EdgeMargin = 40;
constexpr float WalkingSpeed = 140;
constexpr float HopHeight = 160;
constexpr float JiggleSeconds = 0.5f;

Vec2 TopOf(const Node& stop, const Node& panel) {
  const Rect bounds = stop.BoundsIn(panel);
  return {bounds.Center().x, bounds.max.y + Stance};
}

}  // namespace

void MenuFigure::MoveIn() {
  inMenuOf = state.slot;
}

void MenuFigure::MoveOut() {
  inMenuOf.reset();
}

// Deleting some other slot leaves him where he is.
void MenuFigure::OnSlotDeleted(int slot) {
  if (inMenuOf == slot) MoveOut();
}

void MenuFigure::MenuZizov() {
  if (inMenuOf != state.slot && !zizov.StoryEnded()) return;
  const SlotMenuView& menu = screens.menu;
  figure = NewImage("Zizov", menu.panel, kit.blockSprite, Red, FigureSize);
  Limbs(kit, figure, 0, 1);
  zizov.faces.Face(figure);
  const auto giggle = [this](Vec2) {
    sfx.Play(Sound::Giggle);
    touchedAt = clock.Time();
  };
  MakePressable(figure, {.up = giggle});

  std::vector<Node> stops{menu.challenges, menu.story, menu.endless, menu.back};
  // Hidden buttons are dropped, so that he does not walk on one that the player cannot see.
  std::erase_if(stops, [](const Node& stop) { return !stop.IsActive(); });
  heading = 1;
  routines.Start(MenuWalk(std::move(stops)));
}

Routine MenuFigure::MenuWalk(std::vector<Node> stops) {
  const int count = static_cast<int>(stops.size());
  int current = 0;
  while (figure) {
    co_await Stroll(stops[current]);
    // With a single button there is nowhere to hop, so he just goes on strolling.
    if (count < 2) continue;
    // Adds at least 1 and at most count - 1, so he never picks the button he stands on. With four
    // buttons and current at 2, the choices are 3, 0 and 1.
    current = (current + 1 + rng.Next(count - 1)) % count;
    co_await Hop(stops[current]);
  }
}

Routine MenuFigure::Stroll(Node stop) {
  // A button 300 wide lets his centre go 110 to either side.
  const float edge = stop.Size().x / 2 - EdgeMargin;
  float x = 0;
  co_await Tween(jitter.Range(2.5f, 5), [&](float) {
    x += heading * WalkingSpeed * clock.Delta();
    if (std::abs(x) > edge) heading = -heading;
    // Without the clamp he could still be past the edge in the next frame and turn round again.
    x = std::clamp(x, -edge, edge);
    const float bounce = 6 * std::abs(std::sin(9 * clock.Time()));
    const float sinceTouch = clock.Time() - touchedAt;
    const float squash = sinceTouch < JiggleSeconds ? 0.12f * std::sin(30 * sinceTouch) : 0;
    figure.SetPosition(TopOf(stop, screens.menu.panel) + Vec2(x, bounce)).SetScale({1 + squash, 1 - squash});
  });
}

Routine MenuFigure::Hop(Node stop) {
  const Vec2 from = figure.Position();
  const Vec2 to = TopOf(stop, screens.menu.panel);
  co_await Tween(0.6f, [&](float t) { figure.SetPosition(Lerp(from, to, t) + Vec2(0, HopHeight * std::sin(Pi * t))); });
}

}  // namespace korvane
