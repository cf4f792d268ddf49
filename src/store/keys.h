#pragma once

#include <string>
#include <vector>

#include "model/challenge.h"

// The names under which progress is stored. Players' saves depend on them, so they never change.
namespace korvane {

inline constexpr int Slots = 3;

inline constexpr auto LangKey = "lang";         // 1 for French
inline constexpr auto ModeKey = "endlessMode";  // the one that the picker showed last

std::string SlotKey(int slot);       // the challenge level to play next; below 1 in an empty slot
std::string NameKey(int slot);       // text: the slot's name
std::string TutoKey(int slot);       // 1 once the first level's tutorial is finished
std::string ArmorTutoKey(int slot);  // 1 once the armor card was closed

std::string BestKeyOf(EndlessMode mode, int slot);  // the best score
std::string RunKey(EndlessMode mode, int slot);     // text: the saved endless run

std::string StoryKey(int slot);      // the story level; read it through StoryLevel
std::string StoryOpenKey(int slot);  // 1 once the story has opened
std::string DeathsKey(int slot);     // how often the character was cleared
std::string TrustKey(int slot);      // his trust, -10..10
std::string AccidentsKey(int slot);  // the deaths by a slide that he forgave
std::string DevKey(int slot);        // 1 once a developer code was accepted
std::string ReadsKey(int slot);      // how often he read the message log
std::string NamedKey(int slot);      // 1 once he found his name
std::string FaceKey(int slot);       // the bits of his face
std::string StoryRunKey(int slot);   // text: the saved story game
std::string LossKey(int slot);       // 1 if he forced the loss of the last story level
std::string FreedKey(int slot);      // one bit for each freed captive
std::string LessonKey(int slot);     // one bit for each puzzle whose lesson is done
std::string BackstageKey(int slot);  // 1 once the backstage was found
std::string FrontKey(int slot);      // text: the board as it was left for the backstage
std::string EndedKey(int slot);      // 1 once the story has ended
std::string GuestKey(int slot);      // the guest switch, which is on until 0 is stored

// The keys of the story, with those that older versions wrote.
std::vector<std::string> StoryKeys(int slot);

}  // namespace korvane
