/*
 * Runs a whole game on a store in a temporary folder and offers the basic gestures for playing it.
 * The store is filled and flushed before the launch, so the game starts with those contents in
 * place. Opening and naming slots all come down to taps on nodes found through the game's screens.
 */
#include "support/player.h"

#include <fmt/format.h>

#include <stdexcept>

#include "base/language.h"
#include "model/cheats.h"
#include "ui/pictures.h"

namespace korvane {
namespace {

constexpr auto KeyWord = "sesame";
constexpr auto Salt = "0123456789abcdef";

}  // namespace

Player::Player(HarnessSetup harnessSetup, const std::function<void(Guard&)>& fill)
    : Harness(std::move(harnessSetup)),
      settings{.version = "1.2.3", .devSalt = Salt, .devDigest = Cheats::Hash(KeyWord, Salt)} {
  setup.storePath = folder.Path() / "preferences.db";
  setup.resources.Add(Pictures());
  RestartEngine();
  if (fill) {
    Guard store(GetEngine().preferences);
    fill(store);
    store.Flush();
  }
  Launch();
}

Player::~Player() {
  game.reset();
  // The flag outlives this player, so it is put back for the next one.
  L::fr = false;
}

void Player::Relaunch() {
  // The game was built on the engine, so it goes before the engine is restarted.
  game.reset();
  RestartEngine();
  Launch();
}

void Player::Launch() {
  game = std::make_unique<Game>(GetEngine(), GameSetup{setup.seed, settings, device});
  application = game.get();
  Frame();
}

void Player::TapOn(const Node& node) {
  if (!node.IsShown()) throw std::runtime_error(fmt::format("cannot tap \"{}\", which is not shown", node.Name()));
  TapAt(node.WorldBounds().Center());
}

void Player::OpenSlot(int slot) {
  TapOn(View().home.slots[slot]);
}

void Player::NewSlot(std::string_view name, int slot) {
  OpenSlot(slot);
  Type(name);
  TapOn(View().name.ok);
}

void Player::NewDevSlot(std::string_view options, int slot) {
  NewSlot(fmt::format("+{}{}_Dev", KeyWord, options), slot);
}

}  // namespace korvane
