/*
 * Shows the update's message, bar and buttons, and remembers which button was pressed. The click
 * handlers only set `chosen`; the caller polls it through Chosen, and ShowUpdate clears it for the
 * next question.
 */
#include "services/update_panel.h"

#include "base/numbers.h"
#include "ui/screens.h"

namespace korvane {
namespace {

void Offer(const Button& button, const std::string& label) {
  button.label.SetText(label);
  button.SetActive(!label.empty());
}

}  // namespace

UpdatePanel::UpdatePanel(const UpdateView& view, const Kit& kit) : view(view) {
  // The handlers keep `this`, so the panel must stay where it is while its buttons can be pressed.
  kit.OnClick(view.first, [this] { chosen = Choice::First; });
  kit.OnClick(view.second, [this] { chosen = Choice::Second; });
}

void UpdatePanel::ShowUpdate(const std::string& text, std::optional<float> progress, const std::string& firstLabel,
                             const std::string& secondLabel) {
  chosen.reset();
  ShowProgress(text, progress.value_or(0));
  view.bar.SetActive(progress.has_value());
  Offer(view.first, firstLabel);
  Offer(view.second, secondLabel);
  ShowInFront(view.panel);
}

// Leaves the buttons and the choice alone, so repeated calls lose no press.
void UpdatePanel::ShowProgress(const std::string& text, float progress) const {
  view.text.SetText(text);
  SetProgress(view.fill, Clamp01(progress));
}

void UpdatePanel::Close() const {
  view.panel.SetActive(false);
}

}  // namespace korvane
