#pragma once

#include <string>
#include <string_view>

#include "platform/layout/layout_reader.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"

namespace Testing {

/// The engine, and a packaged folder with the 60 x 30 pictures red.png and blue.png for layouts to be written into.
class LayoutTest : public EngineTest {
 protected:
  LayoutTest() {
    writePicture(assets, "red.png", Engine::Image(60, 30, Engine::kRed));
    writePicture(assets, "blue.png", Engine::Image(60, 30, Engine::kBlue));
  }

  void write(std::string_view name, std::string_view xml) {
    assets.write("ccb_data_opt/" + std::string(name) + ".ccbi", xml);
  }

  /// Reads a layout and puts it on stage.
  Engine::Node* load(std::string_view xml, Engine::Ref* owner = nullptr) {
    write("test", xml);
    Engine::LayoutReader reader;
    root = reader.read("ccb_data_opt/test", owner);
    timelines = reader.getTimelines();
    scene->addChild(root);
    return root;
  }

  template <class T = Engine::Node>
  T* named(std::string_view name) {
    return dynamic_cast<T*>(root->findDescendant(name));
  }

  /// Drags in ten frames, and holds still before letting go unless it is a fling.
  void drag(Engine::Vec2 from, Engine::Vec2 to, bool fling = false) {
    host.touchDown(from);
    for (int frame = 1; frame <= 10; ++frame) {
      host.touchMove(from + (to - from) * frame / 10);
      host.step();
    }
    if (!fling) host.stepSeconds(1);
    host.touchUp(to);
    host.stepSeconds(1);
  }

  TempAssetDir assets;
  LogCapture log;
  Engine::Node* root = nullptr;
  Engine::RefPtr<Engine::TimelineManager> timelines;
};

}  // namespace Testing
