#pragma once

#include <string_view>

#include "base/language.h"
#include "store/guard.h"
#include "store/keys.h"

namespace korvane {

// Puts in force the language that the player chose, else the system's, and remembers a new choice.
class LanguageSetting {
 public:
  LanguageSetting(Guard& guard, std::string_view systemLanguage) : guard(guard) {
    L::fr = guard.Load(LangKey, systemLanguage == "fr" ? 1 : 0) == 1;
  }

  void Toggle() {
    L::fr = !L::fr;
    guard.SaveInt(LangKey, L::fr ? 1 : 0);
  }

 private:
  Guard& guard;
};

}  // namespace korvane
