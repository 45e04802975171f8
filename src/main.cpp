#include "platform/host/window.h"
#include "qv_code/engine_app_host.h"

int main() {
  EngineAppHost game;
  return Host::runInWindow(game);
}
