/*
 * Logs a message and floats it over the board in a single label that all popups share.
 */
#include "play/popups.h"

#include "base/layout.h"
#include "base/utf8.h"
#include "engine/tween.h"
#include "ui/screens.h"

namespace korvane {
namespace {

constexpr float RiseSeconds = 1.2f;
constexpr float RiseHeight = 140;
constexpr float FadeSeconds = 0.4f;

// Long enough to read it.
float PopupLife(std::string_view text) {
  // Twenty characters stay for 2.9 seconds; from fifty on, the limit of 5 holds.
  return std::min(1.5f + 0.07f * Utf8::Length(text), 5.0f);
}

}  // namespace

void Popups::Popup(std::string text, Tone tone) {
  log.Log(text, tone);
  // Two routines would fight over the label, and the older would hide it too early.
  popup.Stop();
  popup = routines.Start(Rise(std::move(text)));
}

void Popups::Halt() {
  screens.hud.popupText.SetEnabled(false);
}

Routine Popups::Rise(std::string text) {
  const Label label = screens.hud.popupText;
  const float life = PopupLife(text);
  label.SetText(std::move(text)).SetEnabled(true).BringToFront();
  co_await Tween(life, [=](float t) {
    // `t * life` is the time in seconds, so the rise takes 1.2 seconds however long the text
    // stays.
    const float risen = Clamp01(t * life / RiseSeconds);
    label.SetPosition({0, BoardY + RiseHeight * risen})
        .SetScale(Clamp01(0.6f + 4 * risen))
        .SetColor(Gold.WithAlpha(Clamp01((1 - t) * life / FadeSeconds)));
  });
  label.SetEnabled(false);
}

}  // namespace korvane
