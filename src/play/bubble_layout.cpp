#include "play/bubble_layout.h"

#include <algorithm>

#include "base/layout.h"

namespace korvane {
namespace {

// How far a bubble may reach beyond the sides of the board. A thought keeps room for its puffs.
constexpr float SpeechOverhang = 40;
constexpr float ThoughtOverhang = -25;
constexpr float SpeechGap = Cell / 2 + 25;
constexpr float ThoughtGap = SpeechGap + 90;
constexpr float Headroom = 60;
constexpr Vec2 TailInset{40, 3};

constexpr float LargePuff = 110;
constexpr float SmallPuff = 90;

// The puffs that lead from a cloud to the thinker.
struct TrailPuff {
  float shareOfWay;
  float distance;
  float diameter;
};
constexpr TrailPuff Trail[] = {{0.6f, 50, 46}, {0.8f, 90, 30}, {0.95f, 120, 18}};

// `side` is 1 for a cloud above its point and -1 for one below.
std::vector<BubbleLayout::Puff> Cloud(Vec2 size, float toPoint, float side) {
  const Vec2 half = size / 2.0f;
  const float reach = half.x - LargePuff / 2;
  const int gaps = std::max(2, RoundToEven((size.x - 100) / LargePuff));
  std::vector<BubbleLayout::Puff> puffs;
  for (int i = 0; i <= gaps; ++i) {
    const float x = Lerp(-reach, reach, static_cast<float>(i) / gaps);
    const bool even = i % 2 == 0;
    puffs.push_back({{x, half.y - 8}, even ? LargePuff : SmallPuff});
    puffs.push_back({{x + 25, 8 - half.y}, even ? SmallPuff : LargePuff});
  }
  const float flank = std::min(size.y + 30, 150.0f);
  puffs.push_back({{10 - half.x, 0}, flank});
  puffs.push_back({{half.x - 10, 0}, flank});
  for (const TrailPuff& puff : Trail) {
    puffs.push_back({{puff.shareOfWay * toPoint, -side * (half.y + puff.distance)}, puff.diameter});
  }
  return puffs;
}

}  // namespace

BubbleLayout LayOutBubble(BubbleKind kind, Vec2 size, Vec2 at, float screenTop) {
  const bool thought = kind == BubbleKind::Thought;
  const Vec2 half = size / 2.0f;
  const float inset = half.x - (thought ? ThoughtOverhang : SpeechOverhang);
  const float rise = (thought ? ThoughtGap : SpeechGap) + half.y;
  const float side = at.y + rise + half.y + Headroom > screenTop ? -1 : 1;

  BubbleLayout layout;
  // In a wide window the speaker can wander far off to the right of the board.
  const float astray = std::max(0.0f, at.x - BoardSize - SpeechOverhang);
  layout.center = {std::clamp(at.x, inset, BoardSize - inset) + astray, at.y + side * rise};
  const float toPoint = at.x - layout.center.x;
  const Vec2 tailReach = half - TailInset;
  layout.tail = {std::clamp(toPoint, -tailReach.x, tailReach.x), -side * tailReach.y};
  if (thought) layout.puffs = Cloud(size, toPoint, side);
  return layout;
}

}  // namespace korvane
