/*
 * Shows the card that explains armored blocks. The routine waits until play is at rest, clears the
 * playing flag and lights up the piece; the card's button sets the flag again and records for the
 * slot that the card was read.
 */
#include "play/armor_card.h"

#include "audio/sfx.h"
#include "base/language.h"
#include "engine/tween.h"
#include "play/input.h"
#include "play/play_state.h"
#include "store/guard.h"
#include "ui/screens.h"
#include "ui/spotlight.h"

namespace korvane {
namespace {

constexpr float Darkness = 0.93f;
constexpr float WindowMargin = 70;

// The arrow runs from just below the card down to just above the window.
constexpr float ArrowTop = -175;
constexpr float ArrowGap = 25;
constexpr float MinArrowLength = 60;

void PointAt(const ArmorView& card, const Rect& window) {
  // The tip sits ArrowGap above the window, with y measured from the card's lower edge. A tip at
  // -275 gives an arrow of -175 + 275 = 100; one at -200 gives 25, which is too short to show.
  const Vec2 tip{window.Center().x, window.max.y + ArrowGap - card.panel.LocalRect().min.y};
  card.arrow.SetPosition(tip).SetSize({0, ArrowTop - tip.y});
  card.arrow.SetActive(card.arrow.Size().y >= MinArrowLength);
}

}  // namespace

ArmorCard::ArmorCard(const Context& context, Input& input) : Context(context), input(input) {
  kit.OnClick(screens.armor.ok, [this] { CloseArmorTutorial(); });
}

bool ArmorCard::WasRead() const {
  return guard.Load(ArmorTutoKey(state.slot)) != 0;
}

Routine ArmorCard::ArmorTutorial(Node piece) {
  co_await Until([&] { return state.playing && !state.busy; });
  // The piece may have gone during the wait. Play then goes on, and the card still counts as
  // unread.
  if (!piece) co_return;

  state.playing = false;
  // A quick finger may have picked a piece up in the one frame since the turn ended.
  input.Cancel();
  const ArmorView& card = screens.armor;
  const Rect window = Around(piece, WindowMargin);
  Spotlight(card.panel, Darkness, {{window, BottomCenter}});
  PointAt(card, window);
  card.title.SetText(L::T("ARMORED BLOCK", "BLOC BLINDÉ"));
  card.text.SetText(
      L::T("1st line: the armor breaks.\n2nd line: the block clears.\n\nAn all-armored line clears at once.",
           "1re ligne : l'armure casse.\n2e ligne : le bloc disparaît.\n\n"
           "Une ligne 100 % blindée disparaît d'un coup."));
  card.ok.label.SetText(L::T("GOT IT!", "COMPRIS !"));
  ShowInFront(card.panel);
  sfx.Play(Sound::Bonus);
}

// Neither marks the card as read nor resumes play, unlike the button.
void ArmorCard::Halt() {
  screens.armor.panel.SetActive(false);
}

void ArmorCard::CloseArmorTutorial() {
  screens.armor.panel.SetActive(false);
  guard.SaveInt(ArmorTutoKey(state.slot), 1);
  state.playing = true;
}

}  // namespace korvane
