/*
 * Steps an engine frame by frame and plays the person in front of it. Input is reported to the
 * pointer or the keyboard, and a frame then lets the application respond. What can be read comes
 * from the scene's visible nodes through TextsOn, and what can be tapped must also pass the press
 * router's hit test. Sounds and vibrations gather in lists through callbacks, which RestartEngine
 * has to set anew on each engine.
 */
#include "support/harness.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <stdexcept>
#include <utility>

#include "base/layout.h"
#include "base/strings.h"
#include "engine/node_data.h"
#include "support/blank_graphics.h"
#include "support/deferred_graphics.h"

namespace korvane {
namespace {

constexpr std::int64_t SomeMorning = 1'800'000'000;

struct SeenText {
  Label label;
  std::string text;
};

std::string WithPlainSpaces(std::string_view text) {
  return ReplaceAll(std::string(text), "\u00A0", " ");
}

// Parses the tags as the style asks and keeps only the characters, so tests compare what a person
// would read.
std::string AsRead(const TextData& text) {
  std::u32string characters;
  for (const StyledCharacter& styled : ParseText(text.text, text.style.rich)) characters += styled.character;
  return WithPlainSpaces(Utf8::Encode(characters));
}

std::vector<SeenText> TextsOn(const Scene& scene) {
  std::vector<SeenText> seen;
  for (const Placed& item : scene.Visible()) {
    const Graphic& graphic = *item.node->graphic;
    // A text that has faded out entirely does not count as seen: its opacity times its colour's
    // alpha must be above 0.
    if (graphic.text && !graphic.text->text.empty() && item.opacity * graphic.color.a > 0) {
      seen.push_back({Label(Node(item.node->shared_from_this())), AsRead(*graphic.text)});
    }
  }
  return seen;
}

// Climbs from the node itself to the nearest one with a control, and gives an empty Node when
// there is none.
Node OwningControl(Node node) {
  while (node && !node.Data()->control) node = node.Parent();
  return node;
}

// Adds a node before its children, so the matches come in tree order.
void Collect(const Node& node, std::string_view name, std::vector<Node>& into) {
  if (node.Name() == name) into.push_back(node);
  for (const Node& child : node.Children()) Collect(child, name, into);
}

std::shared_ptr<Graphics> NewGraphics(const HarnessSetup& setup) {
  // A device from the setup goes before `pictures`, which then has no say.
  if (setup.graphics) return setup.graphics;
  if (setup.pictures) return std::make_unique<DeferredGraphics>(setup.screenSize);
  return std::make_unique<BlankGraphics>();
}

}  // namespace

// The parameter has been moved from by the time the graphics are made, so they must read the
// member, through `this`. The member is declared before `graphics` and is therefore ready.
Harness::Harness(HarnessSetup setup) : setup(std::move(setup)), graphics(NewGraphics(this->setup)) {
  RestartEngine();
}

// The engine is declared after the graphics and so is destroyed first, while the device that it
// was given still exists.
Harness::~Harness() = default;

void Harness::RestartEngine() {
  // Must be read before the old engine goes. The new clock starts where the old one stood, so time
  // does not jump back between launches.
  const std::int64_t utcSeconds = engine ? engine->clock.UtcSeconds() : SomeMorning;
  // The old engine is gone before the new one is made over the same store path.
  engine.reset();
  engine = std::make_unique<Engine>(EngineSetup{ReferenceSize, setup.screenSize, setup.storePath, setup.systemLanguage,
                                                setup.resources, ~setup.seed, utcSeconds},
                                    *graphics);
  engine->mixer.onPlay = [this](const SharedClip& clip) { sounds.push_back(clip->name); };
  engine->haptics.onPlay = [this](Vibration vibration) { vibrations.push_back(vibration); };
}

void Harness::Frame(double elapsed) {
  engine->mixer.Skip(elapsed);
  engine->RunFrame(*application, elapsed);
}

void Harness::Run(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Harness::RunUntil(const std::function<bool()>& done, float limit) {
  // Counts frames of a sixtieth of a second, so a limit of 0.5 gives 30. `done` is asked before
  // each frame and once more after the last, so a limit of 0 runs no frame but still asks.
  for (int frames = RoundToEven(limit * 60); frames > 0; --frames) {
    if (done()) return true;
    Frame();
  }
  return done();
}

void Harness::PointerDown(Vec2 at) {
  engine->pointer.ReportDown(at);
  Frame();
}

void Harness::PointerMove(Vec2 to) {
  engine->pointer.ReportMove(to);
  Frame();
}

void Harness::PointerUp() {
  // The pointer goes up where it was last reported, so a drag ends at its last move.
  engine->pointer.ReportUp(engine->pointer.Position());
  Frame();
}

void Harness::TapAt(Vec2 at) {
  PointerDown(at);
  PointerUp();
}

void Harness::DragBetween(Vec2 from, Vec2 to) {
  PointerDown(from);
  // The stop halfway gives the game two moves to follow. The whole drag takes four frames.
  PointerMove(Lerp(from, to, 0.5f));
  PointerMove(to);
  PointerUp();
}

std::optional<Vec2> Harness::TapPoint(std::string_view text) const {
  const std::string wanted = WithPlainSpaces(text);
  std::optional<Vec2> point;
  for (const SeenText& seen : TextsOn(engine->scene)) {
    if (seen.text.find(wanted) == std::string::npos) continue;
    const Node control = OwningControl(seen.label);
    const Vec2 center = control.WorldBounds().Center();
    // The hit test at the control's centre must come back to that same control. Otherwise
    // something covers it there, and it cannot be tapped.
    if (!control || PressRouter::ControlAt(engine->scene, center) != control) continue;
    // An exact match ends the search. Of those that merely contain the text the last one stays,
    // which lies furthest to the front. For "Play", a button "Play" goes before "Play again"
    // wherever the two lie.
    if (seen.text == wanted) return center;
    point = center;
  }
  return point;
}

void Harness::Tap(std::string_view text) {
  const auto point = TapPoint(text);
  // The message lists the texts on screen, which shows what was there instead.
  if (!point) throw std::runtime_error(fmt::format("cannot tap \"{}\" among: {}", text, fmt::join(Texts(), " | ")));
  TapAt(*point);
}

bool Harness::CanTap(std::string_view text) const {
  return TapPoint(text).has_value();
}

void Harness::Type(std::string_view text) {
  engine->keyboard.ReportText(text);
  Frame();
}

std::vector<std::string> Harness::Texts() const {
  std::vector<std::string> texts;
  for (SeenText& seen : TextsOn(engine->scene)) texts.push_back(std::move(seen.text));
  return texts;
}

bool Harness::Sees(std::string_view text) const {
  const std::string wanted = WithPlainSpaces(text);
  return std::ranges::any_of(Texts(), [&](const std::string& seen) { return seen.find(wanted) != std::string::npos; });
}

std::vector<Node> Harness::FindAll(std::string_view name) const {
  std::vector<Node> found;
  Collect(Root(), name, found);
  return found;
}

std::vector<std::string> Harness::TakeSounds() {
  // Hands the list over and leaves an empty one, so the next call gives only newer sounds.
  return std::exchange(sounds, {});
}

std::vector<Vibration> Harness::TakeVibrations() {
  return std::exchange(vibrations, {});
}

Bitmap Harness::Picture() {
  // Shows the scene as it stands, without running a frame. A deferred device only notes the scene
  // here and draws it in CaptureScreen.
  graphics->Draw(engine->scene);
  return graphics->Read(graphics->CaptureScreen());
}

void Harness::SavePicture(const std::string& path) {
  if (!WritePng(Picture(), path)) throw std::runtime_error("cannot write " + path);
}

bool Hurry(Harness& harness, const std::function<bool()>& done, float limit) {
  constexpr float Step = 0.1f;
  // The default limit of 120 seconds comes to about 1200 frames.
  for (float waited = 0; waited < limit && !done(); waited += Step) harness.Frame(Step);
  return done();
}

}  // namespace korvane
