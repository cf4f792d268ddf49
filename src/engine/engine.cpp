/*
 * Runs each frame in a fixed order: time and input first, then the application and the scheduler,
 * then the scene, which is advanced, drawn and shown. Focus, pause and quit reach the application
 * through here as well.
 */
#include "engine/engine.h"

namespace korvane {

// Embedded by the build.
std::span<const Resource> InterfaceFont();

// Members are built in the order of their declaration, so font must stay ahead of scene, and clock
// ahead of scheduler.
Engine::Engine(EngineSetup setup, Graphics& graphics)
    : systemLanguage(std::move(setup.systemLanguage)),
      resources(std::move(setup.resources)),
      graphics(graphics),
      clock(setup.utcSeconds),
      random(setup.seed),
      preferences(setup.storePath),
      font(InterfaceFont().front().bytes),
      scene(font, setup.referenceSize, setup.screenSize),
      scheduler(clock) {}

void Engine::RunFrame(Application& application, double elapsed) {
  clock.BeginFrame(elapsed);
  pointer.BeginFrame();
  keyboard.BeginFrame();
  presses.Deliver(scene, pointer);
  application.Step();
  scheduler.Step();
  application.AfterStep();
  scene.Advance(clock.Delta());
  graphics.Draw(scene);
  // Falls between drawing and showing because a swap may lose the pixels that a capture reads.
  scheduler.EndFrame();
  graphics.Show();
}

void Engine::SetFocus(Application& application, bool focused) {
  if (!focused) pointer.ReportLost();
  application.OnFocus(focused);
}

void Engine::SetPaused(Application& application, bool paused) {
  // The application goes first, so that preferences it changes here are in the checkpoint.
  application.OnPause(paused);
  if (!paused) return;
  pointer.ReportLost();
  preferences.Checkpoint();
}

void Engine::Quit(Application& application) {
  application.OnQuit();
  preferences.Checkpoint();
}

}  // namespace korvane
