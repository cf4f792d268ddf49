/*
 * Hands out a numbered ticket for each score and lets a render begin only when its ticket is the
 * lowest left. The ticket is drawn when the render is asked for, so the order holds however the
 * tasks are scheduled.
 */
#include "audio/render_queue.h"

#include "audio/chip_synth.h"

namespace korvane {

// Gives its ticket back however the render ends.
class RenderQueue::Place {
 public:
  Place(RenderQueue& queue, int ticket) : queue(queue), ticket(ticket) {}

  ~Place() {
    const std::scoped_lock lock(queue.mutex);
    queue.tickets.erase(ticket);
    queue.moved.notify_all();
  }

  bool AwaitTurn(const std::stop_token& stop) const {
    std::unique_lock lock(queue.mutex);
    // Gives false if a stop comes before the turn. The set cannot be empty here, since this ticket
    // stays in it until the destructor runs.
    return queue.moved.wait(lock, stop, [this] { return *queue.tickets.begin() == ticket; });
  }

 private:
  RenderQueue& queue;
  int ticket;
};

RenderQueue::Render RenderQueue::Add(std::string_view score) {
  const std::scoped_lock lock(mutex);
  tickets.insert(++issued);
  return Render([this, score, ticket = issued](const std::stop_token& stop) {
    const Place place(*this, ticket);
    return place.AwaitTurn(stop) ? ChipSynth::Render(score, stop) : std::vector<float>();
  });
}

}  // namespace korvane
