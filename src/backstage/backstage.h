#pragma once

#include "backstage/backstage_context.h"
#include "backstage/captives.h"
#include "backstage/discovery.h"
#include "backstage/end_scene.h"
#include "backstage/figures.h"
#include "backstage/finale.h"
#include "backstage/hub.h"
#include "backstage/screen_faces.h"
#include "engine/label.h"
#include "story/inspection.h"

namespace korvane {

// The second act of the story, behind the board, and the small classes that it takes. However a visit begins, it leads
// to the captives and ends in the slot menu.
class Backstage final : BackstageContext, public Inspection {
 public:
  Backstage(const Context& context, BoardPlay& play, Zizov& zizov, PuzzleScreen& puzzles);

  Routine Inspect(Node block) override;
  // From the slot menu, once the backstage is found.
  void Resume();
  // The slot menu has just been shown: a developer's slot gets a button that plays the discovery without storing it.
  void OnSlotMenu();

  ScreenFaces faces{*this};
  Figures figures{*this};
  Captives captives{*this};
  Discovery discovery{*this};
  Hub hub;
  EndScene endScene{*this};
  Finale finale{*this};

 private:
  Routine BackstageTest();
  void LeaveMenu();
  void Open();
  Routine Visit(Node me);
  Routine TheEnd(Node me);
  void BackstageEnd();

  Label testCaption;
};

}  // namespace korvane
