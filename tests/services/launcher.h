#pragma once

#include <memory>

#include "audio/sfx.h"
#include "services/stats.h"
#include "support/harness.h"
#include "support/phone.h"
#include "web/web_server.h"

namespace korvane {

// A phone, its server, and telemetry launched again and again over one store on disk. A launch ends as if the process
// were killed, so the next one finds only what was saved.
class Launcher : public Harness {
 public:
  Launcher() { setup.storePath = folder.Path() / "prefs.db"; }

  void Launch() {
    stats.reset();
    sfx.reset();
    RestartEngine();
    sfx = std::make_unique<Sfx>(GetEngine().mixer, GetEngine().haptics, Store());
    stats = std::make_unique<Stats>(GetEngine(), *sfx, settings, *device);
  }

  Preferences& Store() { return GetEngine().preferences; }

  WebServer server;
  BuildSettings settings = server.Settings();
  Phone phone{server.Certificate()};
  Device* device = &phone;
  std::unique_ptr<Sfx> sfx;
  std::unique_ptr<Stats> stats;

 private:
  TempFolder folder;
};

}  // namespace korvane
