/*
 * Connects the home screen's language button and the two option pages to the services that hold
 * the settings. A click or a slide changes the service first, and the captions are then read back
 * from it, so no copy of a setting is kept here that could go stale. Opening a page also brings
 * both sliders to the levels in force.
 */
#include "app/options.h"

#include <fmt/format.h>

#include "app/game.h"
#include "base/language.h"

namespace korvane {
namespace {

// A slider this close to its left end switches its channel off.
constexpr float Silence = 0.005f;
constexpr float SecondsBetweenSliderClicks = 0.12f;

// What a slider shows for the music or the effects.
float Loudness(const auto& channel) {
  // A channel that is off counts as 0 whatever its volume, so its slider rests at the left end and
  // its caption reads as off.
  return channel.On() ? channel.Volume() : 0;
}

// A loudness of 0.6 reads as 60 %. The no-break spaces keep the number, its sign and the colon
// from being parted at the end of a line.
std::string VolumeText(const Phrase& name, float loudness, const Phrase& off) {
  const std::string value = loudness > 0 ? fmt::format("{}\u00A0%", RoundToEven(loudness * 100)) : L::T(off);
  return fmt::format("{}\u00A0: {}", L::T(name), value);
}

void ShowLit(const Button& button, bool lit, const Phrase& caption) {
  button.SetColor(lit ? Green : Steel);
  button.label.SetText(L::T(caption));
}

void ShowSwitch(const Button& button, bool on, const Phrase& whenOn, const Phrase& whenOff) {
  ShowLit(button, on, on ? whenOn : whenOff);
}

}  // namespace

Options::Options(const Context& context, Game& game)
    : Context(context),
      game(game),
      musicSlider(OnSlide(screens.options.musicSlider, [this](float volume) { SetMusic(volume); })),
      effectsSlider(OnSlide(screens.options.effectsSlider, [this](float volume) { SetSound(volume); })) {
  const OptionsView& view = screens.options;
  const auto openGeneral = [this] { OpenPanel(screens.options.general); };
  kit.OnClick(screens.home.language, [this] { ToggleLanguage(); });
  kit.OnClick(screens.home.options, openGeneral);
  // Both pages carry the same tabs and back button, so each set gets the same handlers.
  for (const OptionsPage* page : {&view.general, &view.sound}) {
    kit.OnClick(page->generalTab, openGeneral);
    kit.OnClick(page->soundTab, [this] { OpenPanel(screens.options.sound); });
    kit.OnClick(page->back, [&game] { game.home.ShowHome(); });
  }
  kit.OnClick(view.hapticsToggle, [this] { ToggleHaptics(); });
  kit.OnClick(view.statsToggle, [this] { ToggleStats(); });
}

// The toggle sets `L::fr` at once and so comes before the home screen is shown, whose texts are
// then fetched in the new language.
void Options::ToggleLanguage() {
  game.language.Toggle();
  stats.Event("lang");
  game.home.ShowHome();
}

void Options::OpenPanel(const OptionsPage& shown) {
  const OptionsView& view = screens.options;
  // The page is recognised by its address, so `shown` must be one of the two pages in
  // `screens.options` and not a copy.
  const bool general = &shown == &view.general;
  (general ? view.sound : view.general).panel.SetActive(false);
  ShowInFront(shown.panel);
  ShowLit(shown.generalTab, general, {"GENERAL", "GÉNÉRAL"});
  ShowLit(shown.soundTab, !general, {"SOUND", "SONS"});
  shown.back.label.SetText(L::T("BACK", "RETOUR"));
  // A notice would run `SetMusic` and `SetSound`, which would overwrite the volume of a channel
  // that is off with 0.
  musicSlider.SetValueWithoutNotice(Loudness(music));
  effectsSlider.SetValueWithoutNotice(Loudness(sfx));
  RefreshSound();
}

void Options::ToggleHaptics() {
  sfx.SetHaptics(!sfx.Vibrates());
  RefreshSound();
  // `Buzz` obeys the new setting, so the player feels it when vibration is switched on and nothing
  // when it is switched off.
  sfx.Buzz(Vibration::Medium);
}

void Options::ToggleStats() {
  stats.SetOn(!stats.On());
  RefreshSound();
  sfx.Play(Sound::Click);
}

void Options::SetMusic(float volume) {
  music.Set(volume > Silence, volume);
  RefreshSound();
}

void Options::SetSound(float volume) {
  sfx.Set(volume > Silence, volume);
  RefreshSound();
  // A drag can report many values in a row, so clicks are spaced out: 0.05 s after the last one a
  // change is silent, 0.13 s after it clicks again. The volume is set beforehand, so the click is
  // heard at the new level.
  if (clock.Time() - sliderClickAt > SecondsBetweenSliderClicks) {
    sliderClickAt = clock.Time();
    sfx.Play(Sound::Click);
  }
}

void Options::RefreshSound() {
  const OptionsView& view = screens.options;
  view.musicText.SetText(VolumeText({"MUSIC", "MUSIQUE"}, Loudness(music), {"OFF", "COUPÉE"}));
  view.effectsText.SetText(VolumeText({"SOUND EFFECTS", "EFFETS SONORES"}, Loudness(sfx), {"OFF", "COUPÉS"}));
  ShowSwitch(view.hapticsToggle, sfx.Vibrates(), {"VIBRATION: ON", "VIBRATIONS : ACTIVÉES"},
             {"VIBRATION: OFF", "VIBRATIONS : COUPÉES"});
  ShowSwitch(view.statsToggle, stats.On(),
             {"ANONYMOUS STATS: ON\n<size=26>Helps improve the game, no personal data</size>",
              "STATISTIQUES ANONYMES : OUI\n<size=26>Aident à améliorer le jeu, aucune donnée personnelle</size>"},
             {"ANONYMOUS STATS: OFF", "STATISTIQUES ANONYMES : NON"});
}

}  // namespace korvane
