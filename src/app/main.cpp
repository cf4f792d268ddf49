/*
 * Opens the window, stacks the renderer, the engine and the game on it, and runs the main loop
 * until that returns. All of them are locals of one function and each is handed the ones it needs,
 * so they must be built in this order and are destroyed in reverse. A graphics error that reaches
 * the entry point is logged and turned into a failing exit code.
 */
#include <cstdlib>

#include "app/game.h"
#include "audio/scores.h"
#include "base/layout.h"
#include "engine/desktop/main_loop.h"
#include "engine/desktop/system.h"
#include "engine/desktop/window.h"
#include "engine/log.h"
#include "engine/render/renderer.h"
#include "ui/pictures.h"

namespace korvane {
namespace {

Resources EmbeddedResources() {
  Resources resources;
  resources.Add(Pictures());
  resources.Add(MusicScores());
  return resources;
}

void RunGame() {
  const std::shared_ptr<Window> window = Window::Open("Korvane", ReferenceSize);
  Renderer renderer(window);
  Engine engine({.referenceSize = ReferenceSize,
                 .screenSize = window->PixelSize(),
                 .storePath = Preferences::DefaultPath("korvane"),
                 .systemLanguage = SystemLanguage(),
                 .resources = EmbeddedResources(),
                 .seed = UnpredictableSeed(),
                 .utcSeconds = SystemUtcSeconds()},
                renderer);
  Game game(engine, {.seed = UnpredictableSeed(), .settings = BuildSettings::OfThisBuild()});
  MainLoop(*window, engine, game).Run();
}

}  // namespace
}  // namespace korvane

int main() {
  try {
    korvane::RunGame();
  } catch (const korvane::GraphicsError& error) {
    korvane::LogWarning(std::string("Korvane cannot draw: ") + error.what());
    return EXIT_FAILURE;
  }
}
