#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "story/lines.h"
#include "story/story_context.h"

namespace korvane {

// Small talk waits for a pause in what he says; an important line does not.
enum class Urgency { SmallTalk, Important };

// His voice, in the message log and in the bubble. Points are board points.
class Speech : StoryContext {
 public:
  static constexpr float LineSeconds = 2.4f;

  explicit Speech(const StoryContext& context) : StoryContext(context) {}

  std::string ZizovName() const;

  // Logs the text, unless the story is not open, he has just said it, or it is too soon. True when it was logged.
  bool Chat(std::string text, Urgency urgency);
  // Tells what he does; `deed` goes behind his name. When he is spiteful nobody tells.
  void Narrate(const Phrase& deed, Urgency urgency = Urgency::SmallTalk);
  // Logs a line and, if that worked, shows it where he is or at `at`.
  void Speak(LineTable lines, Urgency urgency = Urgency::SmallTalk, std::optional<Vec2> at = std::nullopt);
  // Logs an important line, and leaves its bubble to the caller.
  std::string Say(LineTable lines);
  // As a thought when he is confident.
  void ShowLine(std::string line, Vec2 at, float seconds = LineSeconds);
  std::string Pick(LineTable lines);

 private:
  std::string Spoken(const std::string& line) const;

  float chatAt = 0;
  std::string lastChat;
};

}  // namespace korvane
