#pragma once

#include <optional>
#include <string>

namespace korvane {

class Kit;
struct UpdateView;

// The panel that covers the home screen during the update check: a message, a bar and up to two buttons.
class UpdatePanel {
 public:
  enum class Choice { First, Second };

  UpdatePanel(const UpdateView& view, const Kit& kit);

  // There is no bar without a progress, and no button without a label.
  void ShowUpdate(const std::string& text, std::optional<float> progress = {}, const std::string& firstLabel = {},
                  const std::string& secondLabel = {});
  void ShowProgress(const std::string& text, float progress) const;
  void Close() const;

  // The button that the player has pressed since ShowUpdate.
  std::optional<Choice> Chosen() const { return chosen; }

 private:
  const UpdateView& view;
  std::optional<Choice> chosen;
};

}  // namespace korvane
