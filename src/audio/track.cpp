/*
 * Queues a score as soon as a track is made, and turns the finished render into a shared clip at
 * the next query.
 */
#include "audio/track.h"

#include <fmt/format.h>

#include "audio/chip_synth.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace korvane {

Track::Track(RenderQueue& queue, const Resources& resources, std::string name) : name(std::move(name)) {
  if (const auto score = resources.Find("Music/" + this->name)) render = queue.Add(*score);
}

SharedClip Track::Clip() {
  Collect();
  return clip;
}

bool Track::Failed() {
  Collect();
  return !render && !clip;
}

void Track::Collect() {
  if (!render || !render->IsDone()) return;
  try {
    clip = std::make_shared<AudioClip>(name, ChipSynth::Rate, render->Take());
  } catch (const std::exception& error) {
    LogWarning(fmt::format("Music: {} {}", name, error.what()));
  }
  // Runs after a failure too, so a render is taken once, and neither render nor clip left means
  // failure.
  render.reset();
}

}  // namespace korvane
