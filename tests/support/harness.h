#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/label.h"

namespace korvane {

struct HarnessSetup {
  glm::ivec2 screenSize{540, 1125};
  std::uint64_t seed = 1;
  std::string systemLanguage = "en";
  // Really draws, through OpenGL, whenever a picture is needed. Without it textures have a size and no pixels.
  bool pictures = false;
  // Draws through this device, such as a renderer in a real window, instead of one of the harness's own.
  std::shared_ptr<Graphics> graphics;
  // Empty keeps the preferences in memory.
  std::string storePath;
  Resources resources;
};

// Runs an engine without a window, on a clock of its own, and works it as a person would: through the pointer, the
// keyboard and the real hit test. What cannot be done, such as tapping a covered button, throws std::runtime_error.
class Harness {
 public:
  explicit Harness(HarnessSetup setup = {});
  virtual ~Harness();

  Engine& GetEngine() { return *engine; }
  const Node& Root() const { return engine->scene.Root(); }

  void Frame(double elapsed = 1 / 60.0);
  void Run(float seconds);
  // Whether `done` came to hold within `limit` seconds.
  bool RunUntil(const std::function<bool()>& done, float limit = 30);

  // Each takes a world point and runs one frame.
  void PointerDown(Vec2 at);
  void PointerMove(Vec2 to);
  void PointerUp();
  void TapAt(Vec2 at);
  void DragBetween(Vec2 from, Vec2 to);
  // Taps the control whose label contains `text`; one that reads exactly `text` goes first.
  void Tap(std::string_view text);
  bool CanTap(std::string_view text) const;
  void Type(std::string_view text);

  // The texts on screen, from the back to the front, without their tags and with plain spaces for no-break ones.
  // A text under an opaque full-screen panel is not on screen.
  std::vector<std::string> Texts() const;
  // Whether a text on screen contains `text`.
  bool Sees(std::string_view text) const;
  // Every node of that name in the tree, shown or not.
  std::vector<Node> FindAll(std::string_view name) const;
  // The names of the clips played since the last call.
  std::vector<std::string> TakeSounds();
  std::vector<Vibration> TakeVibrations();

  // These need `pictures`.
  Bitmap Picture();
  void SavePicture(const std::string& path);

 protected:
  // Drops the engine and makes a new one over the same store.
  void RestartEngine();

  HarnessSetup setup;
  // What the frames step; an idle one unless a subclass sets it.
  Application* application = &idle;

 private:
  std::optional<Vec2> TapPoint(std::string_view text) const;

  Application idle;
  std::shared_ptr<Graphics> graphics;
  std::unique_ptr<Engine> engine;
  std::vector<std::string> sounds;
  std::vector<Vibration> vibrations;
};

// Like RunUntil, in the longest frames that the clock allows: for scenes that last for minutes.
bool Hurry(Harness& harness, const std::function<bool()>& done, float limit = 120);

}  // namespace korvane
