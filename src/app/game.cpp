/*
 * Builds the services and screens, opens the home screen and passes the engine's frame and focus
 * events on to the parts that need them. EnterMenus is the common way out of play: it reports the
 * score, halts everything that runs and leaves only the slot menu in front. Screens that belong
 * above that menu are raised after it.
 */
#include "app/game.h"

namespace korvane {

// Members are initialised in the order of their declaration in the class, whatever the order here,
// so a member may only use those declared before it. ShowHome waits for the body because it
// reaches through most of them.
Game::Game(Engine& engine, GameSetup setup)
    : engine(engine),
      settings(std::move(setup.settings)),
      rng(setup.seed),
      routines(engine.scheduler),
      guard(engine.preferences),
      language(guard, engine.systemLanguage),
      sfx(engine.mixer, engine.haptics, engine.preferences),
      music(engine.mixer, engine.preferences, engine.resources, rng.NextBits()),
      device(std::move(setup.device)),
      stats(engine, sfx, settings, *device),
      kit(sfx),
      screens(BuildUI(engine.scene, kit, engine.resources, settings.version)),
      context{engine, engine.clock, routines, rng,     engine.random, guard, sfx,
              music,  stats,        kit,      screens, state,         *this} {
  home.ShowHome();
  updateCheck.Start();
}

// The routines refer to members that are destroyed before `routines` is.
Game::~Game() {
  routines.StopAll();
}

void Game::Step() {
  const float delta = engine.clock.Delta();
  music.Step(delta);
  homeDrift.Step(delta);
  menuDrift.Step(delta);
  home.Step();
  play.Step();
}

void Game::AfterStep() {
  zizov.AfterStep();
  kit.BreatheGlows(engine.clock.Time());
}

void Game::OnFocus(bool focused) {
  if (!focused) play.levelEnd.StopPeeking();
}

void Game::OnPause(bool paused) {
  stats.OnPause(paused);
}

void Game::OnQuit() {
  stats.OnQuit();
}

void Game::Halt() {
  // The routines are shared through the context, so this stops those of the menus as well as those
  // of play.
  routines.StopAll();
  play.Halt();
  puzzles.Halt();
}

void Game::ShowMenu() {
  slotMenu.ShowMenu();
}

void Game::EnterMenus() {
  music.Menu();
  // The score is handed over before Halt, while play still stands as it was left.
  stats.Quit(state.score);
  Halt();
  // The home panel is among those closed, so showing the home screen means raising it again after
  // this call.
  for (const Node& panel : {screens.end.panel, screens.home.panel, screens.name.panel, screens.confirm.panel,
                            screens.options.general.panel, screens.options.sound.panel}) {
    panel.SetActive(false);
  }
  ShowInFront(screens.menu.panel);
}

}  // namespace korvane
