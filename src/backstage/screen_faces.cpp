/*
 * Wraps the screen's contents in a front face, adds machine walls beside it under the same root,
 * and turns the box by squeezing one face while the other widens. WrapScreen comes first, since
 * Turn needs the Shade node that it and NewFace put into their faces. Unwrap undoes it by moving
 * the children back.
 */
#include "backstage/screen_faces.h"

#include "audio/sfx.h"
#include "backstage/machine_wall.h"
#include "engine/clock.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "ui/screens.h"
#include "ui/sprites.h"

namespace korvane {
namespace {

constexpr char Shade[] = "Shade";
constexpr float TurnSeconds = 1.3f;
constexpr float DeepestShade = 0.7f;
constexpr Color MetalTop = Color::Hex(0x2C2446);
constexpr Color MetalBottom = Color::Hex(0x140F24);

void AddShade(const Node& face) {
  NewScreen(Shade, face, nullptr, Transparent);
}

// Shows a face at `share` of its width: the narrower, the darker.
void Foreshorten(const Node& face, const Node& shade, float x, float share) {
  face.SetPosition({x, 0}).SetScale({std::max(share, 0.001f), 1});
  shade.SetAlpha((1 - share) * DeepestShade);
}

}  // namespace

Node ScreenFaces::WrapScreen() {
  // Listed before the wrapper exists, or it would be moved into itself.
  const std::vector<Node> screen = screens.root.Children();
  frontFace = screens.root.NewChild("Front").Stretch();
  for (const Node& child : screen) child.MoveInto(frontFace);
  AddShade(frontFace);
  return frontFace;
}

Node ScreenFaces::NewFace(Wall wall) {
  const Node face = screens.root.NewChild(wall == Wall::Side ? "Side" : "Back").Stretch().SetActive(false);
  NewScreen("Metal", face, MakeGradient(MetalTop, MetalBottom), White);
  AddShade(face);
  MachineWall machine(kit, face, LayOutWall(wall, face.Size()));
  // The routine keeps its own copy of the machine, since the local one ends with this call.
  routines.Start(EveryFrame(face, [this, machine](float delta) mutable { machine.Animate(clock.Time(), delta); }));
  std::erase_if(walls, [](const Node& old) { return !old; });
  walls.push_back(face);
  return face;
}

Routine ScreenFaces::Turn(Node from, Node to, Node rider, Toward edge) {
  const float side = edge == Toward::LeftEdge ? -1 : 1;
  const float half = screens.root.Size().x / 2;
  const Vec2 start = rider.Position();
  // The rider's distance from the edge he crosses. At x = 800 of 1000 and the right edge it is
  // 200: he starts 200 before the seam and ends 200 past it, at x = 200 of the new face.
  const float margin = half + side * (half - start.x);
  const Node fromShade = from.Find(Shade).BringToFront();
  const Node toShade = to.SetActive(true).Find(Shade).BringToFront();
  rider.MoveInto(screens.root);
  sfx.Play(Sound::Slide);

  co_await Tween(TurnSeconds, [=](float t) {
    const float eased = SmoothStep(t);
    // Cosine and sine give the widths of two sides of a turning box. The faces meet at the seam,
    // which is mid-screen when both shares are 0.71.
    const float leaving = std::cos(eased * Pi / 2);
    const float coming = std::sin(eased * Pi / 2);
    Foreshorten(from, fromShade, -side * coming * half, leaving);
    Foreshorten(to, toShade, side * leaving * half, coming);
    const float seam = half + side * (leaving - coming) * half;
    rider.SetPosition({seam + side * Lerp(-margin, margin, eased), start.y});
  });

  Foreshorten(to, toShade, 0, 1);
  rider.MoveInto(to);
  from.SetActive(false);
}

void ScreenFaces::Unwrap() {
  for (const Node& face : walls) face.Destroy();
  walls.clear();

  // The shade goes first, or it would move to the screen with the other children.
  frontFace.Find(Shade).Destroy();
  // They take the wrapper's place, so that whatever has come to the front meanwhile stays there.
  for (const Node& child : frontFace.Children()) child.MoveInto(screens.root).SetSiblingIndex(frontFace.SiblingIndex());
  frontFace.Destroy();
}

}  // namespace korvane
