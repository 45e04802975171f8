#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

#include "platform/engine/director.h"
#include "platform/engine/image.h"
#include "platform/host/windowless.h"
#include "support/temp_dir.h"

namespace Engine {

inline void PrintTo(Vec2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }
inline void PrintTo(Size s, std::ostream* out) { *out << s.width << " x " << s.height; }
inline void PrintTo(Color3 c, std::ostream* out) { *out << "rgb(" << +c.r << ", " << +c.g << ", " << +c.b << ")"; }

}  // namespace Engine

namespace Testing {

/// A drawn frame, read as the game thinks: from the bottom left, y up.
struct Screen {
  Engine::Image image;

  Engine::Color3 at(int x, int y) const { return image.at(x, image.height - 1 - y).rgb(); }

  /// How many pixels of an area have exactly this colour.
  int count(Engine::Color3 color, const Engine::Rect& area = Engine::Rect(Engine::kDesignSize)) const {
    int found = 0;
    for (int y = area.y; y < area.maxY(); ++y) {
      for (int x = area.x; x < area.maxX(); ++x) found += at(x, y) == color;
    }
    return found;
  }
};

/// Writes a picture into a directory and gives its absolute path.
inline std::string writePicture(const TempDir& directory, std::string_view name, const Engine::Image& image) {
  const std::string path = directory.write(name, {});
  EXPECT_TRUE(image.savePng(path));
  return path;
}

/// The engine running without a window, with an empty scene on stage.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(const Host::WindowlessOptions& options = {}) : host(nullptr, options) {
    director.runWithScene(scene);
    host.step();
  }

  /// Adds a node to the scene and hands it back.
  template <class T>
  T* show(T* node, Engine::Vec2 position, int zOrder = 0) {
    node->setPosition(position);
    scene->addChild(node, zOrder);
    return node;
  }

  Screen screen() { return {host.screenshot()}; }

  Host::Windowless host;
  Engine::Director& director = Engine::Director::instance();
  Engine::Scene* scene = Engine::Scene::create();
};

}  // namespace Testing
