#pragma once

#include "play/character.h"
#include "story/armor.h"
#include "story/debris.h"
#include "story/effects.h"
#include "story/experiment.h"
#include "story/face_hunt.h"
#include "story/faces.h"
#include "story/floor.h"
#include "story/guest_switch.h"
#include "story/inspection.h"
#include "story/life.h"
#include "story/meddling.h"
#include "story/menu_figure.h"
#include "story/moods.h"
#include "story/naming.h"
#include "story/refuges.h"
#include "story/speech.h"
#include "story/story_context.h"
#include "story/visits.h"

namespace korvane {

struct RunExtras;

// The little block who lives on the board in the story, and the small classes that he is made of.
class Zizov final : StoryContext, public Character {
 public:
  // Neither `play` nor `inspection` need be constructed yet.
  Zizov(const Context& context, BoardPlay& play, Inspection& inspection);

  // The game is a story game, and the story has opened.
  bool ZizovAwake() const;
  float MusicMood() const;
  // How far the slot's story has come.
  bool BackstageFound() const;
  bool StoryEnded() const;

  // His block, on the board or in the tray, and its board point.
  Node Body() const;
  std::optional<Vec2> ZizovSpot() const;

  // The slot menu has just been shown: he takes up that slot's trust, name and face, and appears on it if he should.
  void OnSlotMenu();
  // In every frame, once all that moves has moved.
  void AfterStep() { faces.FaceAll(); }

  void OnNewGame() override;
  void OnFrame() override;
  void OnLevelEnd(bool won) override;
  void OnHalt() override;

  void BlockyToTray(int slot) override { life.BlockyToTray(slot); }
  void BlockyBack() override { life.BlockyBack(); }
  void OnPieceInTray() override { debris.RaiseDebris(); }
  void DoubleSteel(const Node& view) override { korvane::DoubleSteel(view); }
  std::string NoU(std::string goalText) const override { return korvane::NoU(std::move(goalText)); }

  bool TakesPress(Vec2 at) override { return debris.TapDebris(at); }
  void BlockyTap(const Node& body) override { moods.BlockyTap(body); }
  void OnPieceDragged(const Piece& piece, GridPos origin, bool fits) override { life.BlockyWatch(piece, origin, fits); }
  void OnPieceReleased(const Piece& piece, std::optional<GridPos> landing) override { life.Released(piece, landing); }
  bool BlockyDropped(int slot) override { return refuges.BlockyDropped(slot); }
  void OnBlockyPlaced(GridPos cell) override { life.Placed(cell); }

  void OnLinesCleared(Board::Clear& clear) override;
  void CatchShard(const std::vector<GridPos>& removed) override { faceHunt.CatchShard(removed); }

  std::vector<GridPos> DrillColumn() override { return experiment.DrillColumn(); }
  void DropFallen() override { debris.DropFallen(); }
  void ExperimentLands() override { experiment.ExperimentLands(); }

  Routine AfterMove() override { return meddling.AfterMove(); }

  std::string StoryExtras() const override;
  void RestoreStoryExtras(std::string_view text) override;
  std::string StoryRunFor(int level) const override;

  Life life{*this};
  Moods moods{*this};
  Speech speech{*this};
  Naming naming{*this};
  Refuges refuges{*this};
  Meddling meddling{*this};
  Visits visits{*this};
  Effects effects{*this};
  Armor armor{*this};
  Experiment experiment{*this};
  Floor floor;
  Debris debris{*this};
  Faces faces{*this};
  FaceHunt faceHunt{*this};
  MenuFigure menuFigure{*this};
  GuestSwitch guestSwitch{*this};

 private:
  void LoadSlot();
  RunExtras Extras() const;
};

}  // namespace korvane
