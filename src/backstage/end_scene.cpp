/*
 * Plays the closing scene: the sleepers become a happy troop, follow their leader round the side
 * wall to the front, fill the middle of the grid and merge into him. The troop list ties the steps
 * together. WakeTroop fills it from left to right, March and IntoTheGrid give out places by index,
 * and SuperZizov empties it. Each step starts from the face and the positions that the one before
 * it left, so their order is fixed.
 */
#include "backstage/end_scene.h"

#include <algorithm>

#include "audio/music.h"
#include "audio/sfx.h"
#include "backstage/backstage.h"
#include "backstage/face_geometry.h"
#include "backstage/front_snapshot.h"
#include "engine/clock.h"
#include "engine/tween.h"
#include "play/board_play.h"
#include "store/guard.h"
#include "story/face_drawing.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr int TroopOrder = 30;
// Can share the troop's order, because the troop is gone before the halo is made.
constexpr int HaloOrder = 30;
constexpr int LeaderOrder = 31;
constexpr int FlashOrder = 32;

constexpr Color VeilColor{0.02f, 0.01f, 0.05f, 0.82f};
constexpr Color HaloColor{1, 0.84f, 0.2f, 0.35f};
constexpr float GiantScale = 2.6f;

}  // namespace

Routine EndScene::Play(Node me) {
  Figures& figures = backstage.figures;
  co_await figures.SayFor(me, {"ALL OF THEM. WE DID IT.", "TOUS. ON A RÉUSSI."}, HighLift, 2.5f);
  music.Play("evasion", false);
  me.SetSortingOrder(LeaderOrder);
  co_await figures.SayFor(me, {"WAKE UP, EVERYONE!", "DEBOUT, TOUT LE MONDE !"}, HighLift, 1.8f);
  WakeTroop(me.Parent());
  co_await Wait(1.4f);
  co_await figures.SayFor(me, {"FOLLOW ME!", "SUIVEZ-MOI !"}, HighLift, 1.6f);
  co_await March(me);
  co_await figures.SayFor(me, {"THE GRID... IT'S ALL DARK NOW.", "LA GRILLE... ELLE EST TOUTE ÉTEINTE."}, HighLift,
                          2.6f);
  co_await figures.SayFor(me, {"EVERYONE INTO THE GRID!", "TOUS DANS LA GRILLE !"}, HighLift, 1.8f);
  co_await IntoTheGrid(me);
  co_await SuperZizov(me);
  co_await Wait(0.6f);
  co_await figures.SayFor(me, {"WE ARE ONE!", "ON NE FAIT PLUS QU'UN !"}, 240, 2.2f);
}

void EndScene::WakeTroop(const Node& back) {
  troop.clear();
  for (const Captive& captive : backstage.captives.All()) {
    const Node member = backstage.figures.SmallFigure(back, captive.body.Position(), captive.hue);
    HappyFace(kit, member.SetName(ZizovFx).SetSortingOrder(TroopOrder));
    // Those who have walked off a face would be dragged across the screen when it turns.
    routines.Start(EveryFrame(member, [=](float) { member.SetActive(member.Position().x > -member.Size().x); }));
    troop.push_back(member);
    captive.snore.Destroy();
    captive.body.Destroy();
  }
  // Sorted so that the marching order matches where they sit. Sleepers at the same x on the two
  // benches keep their order in the list.
  std::ranges::stable_sort(troop, {}, [](const Node& member) { return member.Position().x; });

  sfx.Play(Sound::Bonus);
  for (int i = 0; i < std::ssize(troop); ++i) {
    // Each hop starts 0.06 seconds after the one before, so the last of sixteen starts at 0.9.
    routines.Start(backstage.figures.Hop(troop[i], 0.06f * i, FloorY + troop[i].Size().y / 2));
  }
}

Routine EndScene::March(Node me) {
  ScreenFaces& faces = backstage.faces;
  Figures& figures = backstage.figures;
  const Node back = me.Parent();
  const float width = back.Size().x;
  const int count = std::ssize(troop);
  // Of sixteen, the first goes 16 gaps past the edge and the last goes 1, so they leave in line.
  const auto beyondLeftEdge = [=](int i) { return -TroopGap * (count - i); };

  std::vector<RoutineHandle> walks;
  for (int i = 0; i < count; ++i) {
    const float toX = beyondLeftEdge(i);
    walks.push_back(routines.Start(figures.Walk(troop[i], toX, Speed(troop[i].Position().x - toX))));
  }
  co_await figures.Walk(me, FigureReach, Speed(me.Position().x));

  const Node side = faces.NewFace(Wall::Side);
  co_await faces.Turn(back, side, me, Toward::LeftEdge);
  // Follow moves the same figures next, and a walk still running would fight it over their
  // positions.
  for (const RoutineHandle& walk : walks) walk.Stop();
  co_await figures.Follow(me, FigureReach, troop, [=](int i) { return beyondLeftEdge(i) - TroopGap; });

  // The front must be ready before the turn brings it into view.
  DarkFront();
  co_await faces.Turn(side, faces.Front(), me, Toward::LeftEdge);
  co_await figures.Follow(me, width / 2, troop, [=](int i) { return PlaceInRow(i, count, width); });
}

// Without a readable snapshot the board is shown empty.
void EndScene::DarkFront() {
  play.blocks.RemoveAll();
  play.tray.RemoveAll();
  if (const auto snapshot = FrontSnapshot::Decode(guard.LoadText(FrontKey(state.slot)))) {
    // Emptied first, so that nothing of a later game mixes with the restored run.
    state.board.Reset();
    play.savedRuns.RestoreRun(snapshot->run);
    state.board.holeX = snapshot->holeX;
  }
  for (const std::optional<Piece>& piece : state.tray) {
    // The pieces of the tray have to hang from the front face to turn with it.
    if (piece) piece->rt.MoveInto(backstage.faces.Front());
  }
  if (state.board.HasHole()) zizov.floor.MakeHole();
  play.hud.RefreshHud();
  NewRect(ZizovFx, screens.board, VeilColor, {}).Stretch().SetSize(Vec2(24));
}

// They fill the four by four cells in the middle, row by row, and he lands on top of them.
Routine EndScene::IntoTheGrid(Node me) {
  const Vec2 face = me.Parent().Size();
  for (int i = 0; i < std::ssize(troop); ++i) {
    // Number 6 gets place (2, 1) and so cell (4, 3).
    const GridPos place{i % Captives::PerSide, i / Captives::PerSide};
    const Vec2 target = CellOnFace(face, GridPos{2, 2} + place);
    routines.Start(backstage.figures.Arc(troop[i], target, 260 + 20 * place.x, 0.7f, 0.09f * i));
  }
  // The last of sixteen starts at 1.35 seconds and lands at 2.05. The leader jumps at 1.74 and
  // lands at 2.54, when all are in place.
  co_await Wait(1.74f);
  co_await backstage.figures.Arc(me, BoardMiddle(face), 340, 0.8f);
  co_await Wait(0.8f);
}

Routine EndScene::SuperZizov(Node me) {
  const Vec2 center = me.Position();
  std::vector<Vec2> places;
  // The starting points are kept because each frame blends from them, not from where the last
  // frame put the figure.
  for (const Node& member : troop) places.push_back(member.Position());
  sfx.Play(Sound::Slide);
  co_await Tween(0.6f, [&](float t) {
    for (std::size_t i = 0; i < troop.size(); ++i) {
      troop[i].SetPosition(Lerp(places[i], center, t * t)).SetScale(1 - 0.7f * t * t);
    }
  });
  // The list is emptied in the same step, so no destroyed figure stays in it.
  for (const Node& member : std::exchange(troop, {})) member.Destroy();

  sfx.Play(Sound::Bonus);
  sfx.Buzz(Vibration::Heavy);
  const Node flash = kit.NewDisc(ZizovFx, me.Parent(), White, 0).Anchor(BottomLeft, center).SetSortingOrder(FlashOrder);
  // Being his child, the halo grows with him.
  const Node halo = kit.NewDisc("Halo", me, HaloColor, 1.9f * me.Size().x).SendToBack().SetSortingOrder(HaloOrder);
  co_await Tween(0.7f, [=](float t) {
    flash.SetSize(Vec2(Lerp(80, 1400, t))).SetAlpha(1 - t);
    // The extra bounce is zero at both ends, so he overshoots the smooth growth midway, at about
    // 2.38, yet ends at exactly 2.6.
    me.SetScale(Lerp(1, GiantScale, std::sin(Pi * t / 2)) + 0.25f * std::sin(Pi * t));
  });
  flash.Destroy();
  routines.Start(EveryFrame(halo, [=, this](float) { halo.SetScale(1 + 0.08f * std::sin(3 * clock.Time())); }));
}

}  // namespace korvane
