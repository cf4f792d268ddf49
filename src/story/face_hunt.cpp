/*
 * Gives him his face piece by piece. An eye comes from a coloured block of a cleared line, at most
 * one between two calls of NewGame. Once both eyes are there, TakeMouth sends him to a label that
 * shows the colour word; the visit then calls TakeTheU, which starts MouthLands. An eye is
 * recorded before its animation but the mouth only when the letter lands, so mouthComing covers
 * the time between.
 */
#include "story/face_hunt.h"

#include <cstdlib>

#include "audio/sfx.h"
#include "base/layout.h"
#include "base/rng.h"
#include "base/utf8.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "play/play_state.h"
#include "services/stats.h"
#include "story/zizov.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr double CatchChance = 0.35;
constexpr float ShardSize = 0.2f * Cell;
constexpr float LetterFlightSeconds = 0.35f;
constexpr float MeltSeconds = 1.2f;

constexpr Phrase ColourWord{"COLOUR", "COULEUR"};
constexpr Phrase CatchesShard{" CATCHES A SHARD AND MAKES AN EYE OF IT.", " ATTRAPE UN ÉCLAT ET S'EN FAIT UN ŒIL."};
constexpr Phrase PiecesMelt{" FEELS THE PIECES MELT INTO HIM: THIS FACE IS HIS NOW, AND IT MOVES.",
                            " SENT LES MORCEAUX FONDRE EN LUI : CE VISAGE EST À LUI, MAINTENANT, ET IL BOUGE."};

// In bytes.
std::optional<std::size_t> FindTheU(std::string_view text) {
  // The search for the letter starts at the word, so an earlier U in the text is passed over: in
  // "COLOUR" it is the fifth letter, in "COULEUR" the third.
  const std::size_t word = text.find(L::T(ColourWord));
  if (word == std::string_view::npos) return std::nullopt;
  return text.find('U', word);
}

// The board colour that a view shows; steel shows none.
std::optional<int> ColorShown(const Node& view) {
  const auto found = std::ranges::find(Palette, view.GetColor());
  if (!view || found == Palette.end()) return std::nullopt;
  // Colours count from 1, which leaves 0 free to mean no eye.
  return static_cast<int>(found - Palette.begin()) + 1;
}

}  // namespace

std::string NoU(std::string text) {
  // One byte replaces one byte, so the rest of the text keeps its place, and a second call no
  // longer finds the broken word.
  if (const auto letter = FindTheU(text)) text[*letter] = ' ';
  return text;
}

void FaceHunt::NewGame() {
  caughtThisLevel = false;
  mouthComing = false;
  state.goalUTaken = false;
}

void FaceHunt::CatchShard(const std::vector<GridPos>& cleared) {
  const auto him = state.BlockyCell();
  if (!zizov.ZizovAwake() || !zizov.naming.Named() || !him || caughtThisLevel) return;
  if (zizov.faces.Bits().HasBothEyes() || !rng.Chance(CatchChance)) return;

  std::vector<GridPos> shards = cleared;
  std::erase_if(shards, [&](GridPos cell) { return !ColorShown(state.views[cell]); });
  if (shards.empty()) return;
  // Steps along the grid, not the straight line; of equally near shards the first in the list is
  // taken.
  const auto distance = [&](GridPos cell) { return std::abs(cell.x - him->x) + std::abs(cell.y - him->y); };
  const GridPos nearest = std::ranges::min(shards, {}, distance);
  const int color = *ColorShown(state.views[nearest]);

  // The eye is counted and saved at once, so an animation cut short costs him nothing.
  caughtThisLevel = true;
  zizov.faces.AddEye(color);
  stats.Event("blocky_eye");
  routines.Start(CatchRoutine(CellPos(nearest), color));
}

Routine FaceHunt::CatchRoutine(Vec2 from, int color) {
  const Node shard = zizov.effects.NewFx(kit.panelSprite, BlockColor(color), ShardSize, from);
  const Vec2 high = from + Vec2(0, Cell / 2);
  co_await Tween(0.35f, [=](float t) { shard.SetPosition(Lerp(from, high, t)).SetRotation(200 * t); });

  const Node me = state.BlockyView().BringToFront();
  const Node arm = Arm(kit, me, {});
  // A slide may carry him off while he reaches, so the arm is aimed anew in every frame.
  const auto reach = [=](float share) {
    const Vec2 way = high - me.Position();
    SetReach(arm.SetRotation(AngleOf(way)), share * Length(way));
  };
  co_await Tween(me, 0.12f, reach);
  if (me) sfx.Play(Sound::Click);
  co_await Tween(me, 0.25f, [=](float t) {
    reach(1 - t);
    shard.SetPosition(Lerp(high, me.Position(), t));
  });
  // Both nodes go even when he has vanished on the way; only the reaction below needs him.
  arm.Destroy();
  shard.Destroy();
  if (!me) co_return;

  zizov.moods.Jiggle();
  sfx.Play(Sound::Place);
  zizov.speech.Narrate(CatchesShard, Urgency::Important);
}

bool FaceHunt::TakeMouth() {
  const FaceBits& face = zizov.faces.Bits();
  if (!face.HasBothEyes() || face.mouth || mouthComing || state.rules.autoDrop || zizov.refuges.Hiding()) return false;
  const Label label = LabelWithColourWord();
  if (!label) return false;

  mouthComing = true;
  const LineTable lines = TemperOf(state.trust) == Temper::Glad ? SmileThoughts : SulkThoughts;
  zizov.visits.Visit(zizov.effects.BoardPoint(label), lines, [this, label] { TakeTheU(label); });
  stats.Event("blocky_mouth");
  return true;
}

Label FaceHunt::LabelWithColourWord() const {
  // The popup is asked first, so it wins when both labels show the word.
  for (const Label& label : {screens.hud.popupText, screens.goal.text}) {
    if (label.IsShown() && label.IsEnabled() && FindTheU(label.Text())) return label;
  }
  return {};
}

void FaceHunt::TakeTheU(const Label& label) {
  Vec2 from = label.WorldPosition();
  // The label may have changed while he was on his way. Without the word the letter starts from
  // the label's own position, and he still gets his mouth.
  if (const auto letter = FindTheU(label.Text())) {
    // The offset is in bytes but the label counts characters: in "É COLOUR" the U is at byte 7 and
    // at character 6. The place is read before the letter is blanked.
    from = label.CharacterCenter(Utf8::Length(label.Text().substr(0, *letter))).value_or(from);
    label.SetText(NoU(label.Text()));
    if (label == screens.goal.text) state.goalUTaken = true;
  }
  const Label letter = NewText(ZizovFx, screens.board, label.FontSize(), White);
  letter.SetText("U").SetAnchor(BottomLeft).SetWorldPosition(from);
  routines.Start(MouthLands(letter));
}

Routine FaceHunt::MouthLands(Node letter) {
  co_await zizov.effects.Glide(letter, zizov.visits.VisitorSpot(), LetterFlightSeconds);
  letter.Destroy();
  // Nothing waits between this and AddMouth, so TakeMouth is held back without a break, first by
  // this flag and then by the mouth.
  mouthComing = false;
  zizov.faces.AddMouth(MeltSeconds);
  zizov.moods.Jiggle();
  sfx.Play(Sound::Place);

  // The same span that AddMouth was given, so the sound and the sparkle come as the living face
  // pops up.
  co_await Wait(MeltSeconds);
  zizov.moods.Jiggle();
  sfx.Play(Sound::Bonus);
  if (const Node& visitor = zizov.visits.Visitor()) zizov.effects.Sparkle(visitor.Position());
  zizov.speech.Narrate(PiecesMelt, Urgency::Important);
}

}  // namespace korvane
