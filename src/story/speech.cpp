/*
 * Picks the block's lines and sends them to the message log and the bubble. Chat is the gate for
 * logged text, and Narrate, Speak and Say go through it. Trust sets the tone: above 4 come quotes
 * and thought bubbles, below -2 shorter pauses and no narration.
 */
#include "story/speech.h"

#include <fmt/format.h>

#include "base/rng.h"
#include "engine/clock.h"
#include "play/board_play.h"
#include "story/zizov.h"

namespace korvane {
namespace {

// The seconds that small talk keeps from whatever he said last.
constexpr float Gap = 15;
constexpr float SpitefulGap = 6;

}  // namespace

std::string Speech::ZizovName() const {
  return zizov.naming.Named() ? "ZIZOV" : L::T("THE LITTLE BLOCK", "LE PETIT BLOC");
}

bool Speech::Chat(std::string text, Urgency urgency) {
  if (!zizov.ZizovAwake() || text == lastChat) return false;
  if (urgency == Urgency::SmallTalk && clock.Time() < chatAt) return false;
  lastChat = text;
  // Important lines restart the pause too. After a line at 100 seconds, small talk waits until
  // 115, or until 106 when he is spiteful.
  chatAt = clock.Time() + (Spiteful(state.trust) ? SpitefulGap : Gap);
  play.log.Log(std::move(text));
  return true;
}

void Speech::Narrate(const Phrase& deed, Urgency urgency) {
  if (!Spiteful(state.trust)) Chat(ZizovName() + L::T(deed), urgency);
}

void Speech::Speak(LineTable lines, Urgency urgency, std::optional<Vec2> at) {
  std::string line = Pick(lines);
  if (!Chat(Spoken(line), urgency)) return;
  // Without a body he has no spot, and the line stays in the log alone.
  if (!at) at = zizov.ZizovSpot();
  if (at) ShowLine(std::move(line), *at);
}

std::string Speech::Say(LineTable lines) {
  std::string line = Pick(lines);
  Chat(Spoken(line), Urgency::Important);
  // Comes back even when Chat refused it, for instance as a repeat.
  return line;
}

void Speech::ShowLine(std::string line, Vec2 at, float seconds) {
  play.bubble.ShowBubble(std::move(line), at, seconds,
                         Confident(state.trust) ? BubbleKind::Thought : BubbleKind::Speech);
}

std::string Speech::Pick(LineTable lines) {
  return L::T(rng.Pick(lines));
}

std::string Speech::Spoken(const std::string& line) const {
  return fmt::format("{0} : {1}{2}{1}", ZizovName(), Confident(state.trust) ? "\"" : "", line);
}

}  // namespace korvane
