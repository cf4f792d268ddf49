/*
 * Keeps the latest messages and redraws them as one text after each change. An instruction also
 * blinks the whole log, and Halt restores the opacity that an interrupted blink may leave low.
 */
#include "play/message_log.h"

#include <fmt/format.h>

#include "base/strings.h"
#include "engine/scheduler.h"
#include "ui/screens.h"

namespace korvane {
namespace {

// The colour of a line by its age. The newest is gold instead, unless it is an instruction.
constexpr std::array Fading{"FFFFFF", "FFFFFFAA", "FFFFFF66"};

constexpr int Blinks = 4;
constexpr float BlinkPhase = 0.25f;

}  // namespace

void MessageLog::Log(std::string text, Tone tone) {
  // Line breaks become spaces, so that a message counts as one line of the log.
  logLines.push_back({ReplaceAll(std::move(text), "\n", "  "), tone});
  if (logLines.size() > Fading.size()) logLines.erase(logLines.begin());
  RenderLog();
  if (tone == Tone::Instruction) routines.Start(Blink());
}

void MessageLog::RenderLog() {
  std::vector<std::string> lines;
  for (const LogLine& line : logLines) {
    // `lines` holds what is already drawn, so three messages get the ages 2, 1 and 0. More
    // messages than colours would make `at` throw.
    const std::size_t age = logLines.size() - 1 - lines.size();
    const bool gold = age == 0 && line.tone == Tone::Message;
    lines.push_back(fmt::format("<color=#{}>{}</color>", gold ? GoldHex : Fading.at(age), line.text));
  }
  screens.hud.logText.SetText(fmt::to_string(fmt::join(lines, "\n")));
}

void MessageLog::Clear() {
  logLines.clear();
  RenderLog();
}

void MessageLog::Halt() {
  screens.hud.logText.SetOpacity(1);
}

Routine MessageLog::Blink() {
  // Four blinks of two quarter-second phases last two seconds.
  for (int i = 0; i < Blinks; ++i) {
    screens.hud.logText.SetOpacity(0.2f);
    co_await Wait(BlinkPhase);
    screens.hud.logText.SetOpacity(1);
    co_await Wait(BlinkPhase);
  }
}

}  // namespace korvane
