/*
 * Moves and voices the block figures. Each movement is a routine that notes where the figure
 * stands, tweens it from there to a target and leaves it upright. Follow starts a Walk for each
 * troop member side by side and awaits only the leader's, then waits out the rest. SayFor shows a
 * box through Say and destroys it after a pause.
 */
#include "backstage/figures.h"

#include <algorithm>

#include "audio/sfx.h"
#include "backstage/face_geometry.h"
#include "base/strings.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "model/blocky.h"
#include "story/body.h"
#include "story/zizov.h"
#include "ui/kit.h"

namespace korvane {
namespace {

constexpr float SmallScale = 0.62f;
constexpr float WalkingPace = 520;
constexpr float ShortestWalk = 0.4f;

constexpr int SpeechFontSize = 46;
constexpr float SpeechLineHeight = 52;
constexpr Vec2 SpeechPadding{60, 58};
constexpr float WidestSpeech = 900;
constexpr float SpeechMargin = 20;

}  // namespace

// The sine is 0 at both ends, so the jump starts and lands on its points; at t = 0.5 it adds the
// full height.
Vec2 Leap(Vec2 from, Vec2 to, float height, float t) {
  return Lerp(from, to, t) + Vec2(0, height * std::sin(Pi * t));
}

// 1040 units take 2 s, but anything below 208 units still takes 0.4 s. The sign of the distance
// does not matter.
float Speed(float distance) {
  return std::max(ShortestWalk, std::abs(distance) / WalkingPace);
}

// A 400 wide box has a reach of 220, so on a face 1000 wide its centre stays between 220 and 780.
// For a box too wide for its face, the left margin wins.
Vec2 SpeechBoxCenter(Vec2 speaker, float lift, float boxWidth, float faceWidth) {
  const float reach = boxWidth / 2 + SpeechMargin;
  return {std::max(reach, std::min(speaker.x, faceWidth - reach)), speaker.y + FigureReach + lift};
}

Node Figures::Figure(const Node& parent, Vec2 at) {
  const Node body = kit.NewBlock(parent, Blocky::Color, false).Anchor(BottomLeft, at);
  zizov.faces.Face(body);
  return body;
}

Node Figures::SmallFigure(const Node& parent, Vec2 at, Color tint) const {
  const Node body = kit.NewBlock(parent, Blocky::Color, false);
  return body.SetColor(tint).SetSize(body.Size() * SmallScale).Anchor(BottomLeft, at);
}

Routine Figures::Walk(Node figure, float toX, float seconds) {
  const Vec2 from = figure.Position();
  const Vec2 to{toX, from.y};
  Limbs(kit, figure, 0, 1);
  for (const Node& limb : figure.Find("Limbs").Children()) limb.SetColor(figure.GetColor());
  co_await Tween(figure, seconds, [=](float t) {
    // Three full swings whatever the duration, which make six bounces of 10 units and a sway of 5
    // degrees to either side.
    const float stride = std::sin(6 * Pi * t);
    figure.SetPosition(Lerp(from, to, t) + Vec2(0, 10 * std::abs(stride))).SetRotation(5 * stride);
  });
  figure.SetPosition(to).SetRotation(0);
  Limbs(kit, figure, 0, 0);
}

Routine Figures::Drop(Node figure, Vec2 to) {
  const Vec2 from = figure.Position();
  co_await Tween(figure, 0.4f, [=](float t) { figure.SetPosition(Lerp(from, to, t * t)).SetRotation(140 * t); });
  figure.SetRotation(0);
  sfx.Play(Sound::Place);
}

Routine Figures::Hop(Node figure, float delay, float groundY) {
  co_await Wait(delay);
  // Read after the delay, so the hop starts from wherever the figure is by then.
  const Vec2 from = figure.Position();
  co_await Tween(figure, 0.45f, [=](float t) { figure.SetPosition(Leap(from, {from.x, groundY}, 60, t)); });
}

Routine Figures::Arc(Node figure, Vec2 to, float height, float seconds, float delay) {
  if (delay > 0) co_await Wait(delay);
  const Vec2 from = figure.Position();
  const float turn = to.x < from.x ? 360 : -360;
  sfx.Play(Sound::Click);
  co_await Tween(figure, seconds,
                 [=](float t) { figure.SetPosition(Leap(from, to, height, t)).SetRotation(turn * t); });
  figure.SetPosition(to).SetRotation(0);
}

Routine Figures::Follow(Node leader, float leaderX, std::vector<Node> troop, std::function<float(int)> at) {
  const Node face = leader.Parent();
  float slowest = 0;
  for (int i = 0; i < std::ssize(troop); ++i) {
    // Members queue beyond the right edge: on a face 1000 wide they start at 1060, 1134, 1208 and
    // so on.
    const float startX = face.Size().x + 60 + TroopGap * i;
    const float seconds = Speed(startX - at(i));
    troop[i].MoveInto(face).SetPosition({startX, FloorY + troop[i].Size().y / 2});
    routines.Start(Walk(troop[i], at(i), seconds));
    slowest = std::max(slowest, seconds);
  }
  const float leading = Speed(leader.Position().x - leaderX);
  co_await Walk(leader.BringToFront(), leaderX, leading);
  // The members set off with the leader, so only the difference is left: with 2.5 s for the
  // slowest and 1 s for him, 1.5 s more. If he is the slower one, the shortest walk is waited
  // instead.
  co_await Wait(std::max(slowest - leading, ShortestWalk));
}

Node Figures::Say(const Node& speaker, const Phrase& line, float lift) {
  const std::string text = L::T(line);
  const Node face = speaker.Parent();
  const Node box = kit.NewPanel("Say", face, White, {});
  const Label label = NewText("Text", box, SpeechFontSize, PanelColor).SetText(text);

  const float fullWidth = label.PreferredWidth();
  const float width = std::min(fullWidth, WidestSpeech - SpeechPadding.x);
  // Text may be 840 wide. At 1050 the font becomes 46 * 840 / 1050 = 36.8, cut to 36 so that
  // rounding does not widen it again.
  if (width < fullWidth) label.SetFontSize(static_cast<int>(SpeechFontSize * width / fullWidth));
  // One line gives a height of 110, two give 162, even when the font has shrunk.
  const Vec2 size = Vec2(width, SpeechLineHeight * (1 + std::ranges::count(text, '\n'))) + SpeechPadding;
  box.SetSize(size).Anchor(BottomLeft, SpeechBoxCenter(speaker.Position(), lift, size.x, face.Size().x));

  zizov.speech.Chat("ZIZOV : " + ReplaceAll(text, "\n", " "), Urgency::Important);
  return box;
}

Routine Figures::SayFor(Node speaker, Phrase line, float lift, float seconds) {
  const Node box = Say(speaker, line, lift);
  co_await Wait(seconds);
  box.Destroy();
}

}  // namespace korvane
