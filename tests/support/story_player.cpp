/*
 * Puts a player into the middle of the story by writing its past into the store before the game
 * launches. From there it starts play under fixed rules and stages scenes by changing the state
 * and then the views. MoveUntil repeats one arranged move until something that happens only now
 * and then has begun.
 */
#include "support/story_player.h"

#include <algorithm>
#include <stdexcept>

namespace korvane {
namespace {

constexpr int Patience = 400;

void Remember(Guard& store, const StorySoFar& past) {
  store.Save(SlotKey(0), Blocky::StoryStart);
  store.Save(TutoKey(0), 1);
  store.Save(ArmorTutoKey(0), 1);
  store.Save(TrustKey(0), past.trust);
  store.Save(DeathsKey(0), past.deaths);
  store.Save(StoryOpenKey(0), past.open);
  store.Save(ReadsKey(0), past.reads);
  store.Save(NamedKey(0), past.named);
  store.Save(FaceKey(0), past.face);
  store.Save(EndedKey(0), past.ended);
}

}  // namespace

StoryPlayer::StoryPlayer(const StorySoFar& past, HarnessSetup setup)
    : Player(std::move(setup), [&](Guard& store) { Remember(store, past); }) {
  OpenSlot();
}

std::string StoryPlayer::Log() {
  std::string log;
  for (const LogLine& line : GetGame().play.log.logLines) log += line.text + '\n';
  return log;
}

std::string StoryPlayer::Bubble() {
  const korvane::Bubble& bubble = GetGame().play.bubble;
  return bubble.IsShowing() ? bubble.Text() : "";
}

void StoryPlayer::PlayStory() {
  TapOn(State().storyOpen ? View().menu.story : View().menu.challenges);
  SkipIntro();
  RunUntil([this] { return !View().hud.popupText.IsEnabled(); });
  GetGame().play.log.Clear();
  // The rules are replaced once play is live, so the clock is reset and the state checked again
  // under the new ones.
  State().rules = {.target = 5000};
  GetGame().play.levelClock.Reset();
  GetGame().play.turns.CheckState();
}

void StoryPlayer::WearTwoArmors() {
  // Throws when he is not on the board, so a board for MoveUntil needs a Z if he wears two armors.
  const GridPos cell = State().BlockyCell().value();
  State().board.ArmorBlock(cell);
  State().armor2 = true;
  GetGame().play.blocks.AddView(cell, Blocky::Color, true);
}

void StoryPlayer::DropHimOn(const Node& place) {
  const Piece& piece = *State().tray[State().BlockySlot().value()];
  // The dragged piece floats above the pointer, so the pointer aims lower by that lift, scaled
  // here because the points are in world units.
  const Vec2 lift(0, DragLift(piece) * GetEngine().scene.ScaleFactor());
  DragBetween(piece.rt.WorldPosition(), place.WorldBounds().Center() - lift);
}

void StoryPlayer::MoveUntil(std::string_view board, const std::function<bool()>& begun, GridPos cell) {
  // Noted before the loop, since each round clears the flag and has to dress him again.
  const bool twoArmors = State().armor2;
  for (int move = 0; move < Patience; ++move) {
    Rest();
    State().armor2 = false;
    // Starting from zero each round keeps the score from adding up to the target over hundreds of
    // moves.
    State().score = 0;
    Arrange(board, {"5", "33/33"});
    if (twoArmors) WearTwoArmors();
    GetGame().play.log.Clear();
    Hold(0, cell);
    PointerUp();
    // Runs a single frame and not the whole turn, so that what has begun can still be watched.
    Frame();
    if (begun()) return;
  }
  throw std::runtime_error("he never does it");
}

void StoryPlayer::MoveUntilVisit(std::string_view board, LineTable lines) {
  const auto said = [this](const Phrase& line) { return Log().find(L::T(line)) != std::string::npos; };
  MoveUntil(board, [&] { return std::ranges::any_of(lines, said); });
}

}  // namespace korvane
