#pragma once

#include <cstdint>
#include <memory>

#include "app/endless_picker.h"
#include "app/home.h"
#include "app/language_setting.h"
#include "app/options.h"
#include "app/slot_menu.h"
#include "audio/music.h"
#include "audio/sfx.h"
#include "backstage/backstage.h"
#include "base/build_settings.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "play/board_play.h"
#include "puzzle/puzzle_screen.h"
#include "services/stats.h"
#include "services/update_check.h"
#include "store/guard.h"
#include "story/zizov.h"
#include "ui/menu_drift.h"
#include "ui/screens.h"

namespace korvane {

struct GameSetup {
  std::uint64_t seed = 0;
  BuildSettings settings;
  std::shared_ptr<Device> device = std::make_shared<Device>();
};

// The whole game: it owns every service, screen and piece of state, and lends them to the small classes that it is
// made of. It starts on the home screen, and the engine runs no frame once it is gone.
class Game final : public Application, public Navigation {
 public:
  Game(Engine& engine, GameSetup setup);
  ~Game() override;

  void Step() override;
  void AfterStep() override;
  void OnFocus(bool focused) override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  void Halt() override;
  void ShowMenu() override;
  // Leaves play and brings the menus to the front, with nothing open over the slot menu.
  void EnterMenus();

  Engine& engine;
  const BuildSettings settings;
  Rng rng;
  Routines routines;
  Guard guard;
  // Before `stats`, whose first upload names the language.
  LanguageSetting language;
  Sfx sfx;
  Music music;
  const std::shared_ptr<Device> device;
  Stats stats;
  Kit kit;
  Screens screens;
  PlayState state;
  const Context context;

  Zizov zizov{context, play, backstage};
  BoardPlay play{context, zizov};
  PuzzleScreen puzzles{context, play.hand};
  Backstage backstage{context, play, zizov, puzzles};
  Home home{context, *this};
  Options options{context, *this};
  SlotMenu slotMenu{context, *this};
  EndlessPicker endlessPicker{context, *this};

 private:
  UpdateCheck updateCheck{engine, *device, settings.server, stats, kit, screens.update};
  MenuDrift homeDrift{screens.home.panel, kit.blockSprite, engine.random};
  MenuDrift menuDrift{screens.menu.panel, kit.blockSprite, engine.random};
};

}  // namespace korvane
