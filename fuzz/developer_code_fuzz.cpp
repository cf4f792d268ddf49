// What is typed as a new slot's name, and the slot that is made of it.

#include <fmt/format.h>

#include "base/utf8.h"
#include "engine/preferences.h"
#include "fuzzing/fuzz.h"
#include "model/blocky.h"
#include "model/cheats.h"
#include "store/guard.h"
#include "store/keys.h"
#include "store/slots.h"

namespace korvane {
namespace {

constexpr auto KeyWord = "sesame";
constexpr auto Salt = "0123456789abcdef";

// The lock is hashed from the same key word and salt that Spelled relies on, so a code that it
// writes can open it.
Cheats::Result Parse(std::string_view text) {
  return Cheats::Parse(text, Salt, Cheats::Hash(KeyWord, Salt));
}

// Writes a result back as a code. The sign of the trust becomes a letter: level 5, riddle 3, trust
// -2 and the name ADA end in "-lvl5-rdl3-tn2_ADA". Trust that was not given is left out, which
// keeps it apart from a trust of 0, written "-tp0".
std::string Spelled(const Cheats::Result& code) {
  const std::string trust = code.trust ? fmt::format("-t{}{}", *code.trust < 0 ? 'n' : 'p', std::abs(*code.trust)) : "";
  return fmt::format("+{}-lvl{}-rdl{}{}{}{}_{}", KeyWord, code.level, code.riddle, trust, code.finalForm ? "-ff" : "",
                     code.zizov ? "-m" : "", code.name);
}

void CheckSlot(const Cheats::Result& code) {
  Preferences preferences;
  Guard store(preferences);
  CreateSlot(store, 0, code);
  const std::string name = SlotName(store, 0);
  // Decoding and encoding again must give back the same bytes, which shows a character cut in half
  // by the shortening.
  Require(Utf8::Length(name) <= 12 && name == Utf8::Encode(Utf8::Decode(name)), "the name is short, and is UTF-8");
  Require(name.find_first_of("<>") == name.npos, "the name can form no tag");
  Require(SlotLevel(store, 0) >= 1, "the slot is in use");
  Require(store.Load(DevKey(0)) == code.used, "a head start marks the slot");
}

}  // namespace

void Fuzz(std::string_view input) {
  const Cheats::Result code = Parse(input);
  // All other fields keep their defaults, as for text that is no code.
  const Cheats::Result onlyAName{.name = code.name};
  Require(input.ends_with(code.name), "the name is the end of the text");
  Require(Cheats::Parse(input, "", "") == onlyAName, "nothing opens a build without a lock");
  // A used code must survive being spelled and parsed again; an unused one may carry nothing but
  // its name.
  Require(code == (code.used ? Parse(Spelled(code)) : onlyAName), "a code means what it spells, or nothing");
  Require(code.level >= 0 && code.level <= 9999 && code.riddle >= 0 && code.riddle <= 16, "the levels are in range");
  // A value that clamping leaves unchanged was already within the limits.
  Require(!code.trust || code.trust == Blocky::Clamp(*code.trust), "the trust is in range");
  CheckSlot(code);
}

}  // namespace korvane
