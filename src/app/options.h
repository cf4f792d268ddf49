#pragma once

#include "engine/controls.h"
#include "play/context.h"

namespace korvane {

class Game;
struct OptionsPage;

// The language switch and the two pages of options. The settings themselves belong to the services that use them.
class Options : Context {
 public:
  Options(const Context& context, Game& game);

 private:
  void ToggleLanguage();
  void OpenPanel(const OptionsPage& shown);
  void ToggleHaptics();
  void ToggleStats();
  void SetMusic(float volume);
  void SetSound(float volume);
  void RefreshSound();

  Game& game;
  Slider musicSlider;
  Slider effectsSlider;
  float sliderClickAt = 0;
};

}  // namespace korvane
