#pragma once

#include <memory>
#include <optional>

#include "backstage/backstage_context.h"
#include "backstage/finale_textures.h"
#include "engine/node.h"
#include "engine/routine.h"

namespace korvane {

class FinaleRig;

// The last scene: the board tilts back in three dimensions, and the giant breaks it open on a little world.
class Finale : BackstageContext {
 public:
  explicit Finale(const BackstageContext& context);
  ~Finale();

  // `giant` stands on the dark board. The little world stays on screen afterwards. Should the graphics device refuse,
  // he takes his leave in the flat picture.
  Routine Tilt(Node giant);
  void EndRig();
  // Paints the finale's pictures and readies its view at the screen's size, in the frames that follow, for the frame
  // that sets the finale's stage cannot afford that too.
  Routine Prepare();

 private:
  bool OpenStage(const Texture& shot, const Node& giant);
  void Render(const Node& view, const Texture& target);
  Routine FadeInBackdrop();
  Routine TiltBack();
  Routine JumpAndSlam();
  Routine FallThrough();
  Routine TiltUp();
  Routine Goodbye(Node speaker, float lift);

  // Readied for the stage: its pictures, and a view that it takes when it is set.
  std::optional<FinaleTextures> textures;
  Texture view;
  std::unique_ptr<FinaleRig> rig;
  // Shows the rig, over everything else.
  Node stage;
};

}  // namespace korvane
