#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "platform/engine/director.h"
#include "platform/engine/event_dispatcher.h"
#include "platform/host/files.h"
#include "platform/layout/layout_reader.h"
#include "platform/layout/tree_builder.h"
#include "platform/ui/button.h"
#include "qv_code/qv_scene/qv_scene_base.h"
#include "qv_code/support/game_fixture.h"
#include "qv_code/support/shipped_layouts.h"

// Each member that a shipped layout binds, in turn taken out of the layout or put on a node of another class: the layer
// must come to no harm, say what it lacks, and leave the game running.

namespace {

namespace fs = std::filesystem;
using Engine::Markup::Element;

constexpr std::string_view kOwnerPrefix = "owner.";
/// A drag goes this far to each side of the layer's centre, in ten steps, and a little upwards.
constexpr float kDragReach = 400;
constexpr float kDragRise = 0.25f;
/// How long the game runs on with the layer after it has been played with.
constexpr double kSecondsAfter = 2;

/// Those that bind members.
std::vector<std::string> LayoutsWithMembers() {
  return Testing::ShippedLayouts(
      [](const fs::path& source) { return Host::readFile(source.string()).find("member=") != std::string::npos; });
}

void ForEachElement(Element& element, const std::function<void(Element&)>& visit) {
  visit(element);
  for (Element& child : element.children) ForEachElement(child, visit);
}

/// Its members in the order of the file, each once, but for those of the owner.
std::vector<std::string> MembersOf(const std::string& layout) {
  Engine::Markup::Errors errors;
  std::optional<Element> root = Engine::Markup::expandFile(layout, "layout", errors);
  std::vector<std::string> members;
  if (!root) return members;
  ForEachElement(*root, [&](Element& element) {
    const std::string_view member = element.text("member");
    if (member.empty() || member.starts_with(kOwnerPrefix) || std::ranges::count(members, member)) return;
    members.emplace_back(member);
  });
  return members;
}

enum class Fault { Removed, OtherClass };

/// Breaks every element that binds the member: true when there was one.
bool Break(Element& element, std::string_view member, Fault fault) {
  bool found = false;
  for (auto child = element.children.begin(); child != element.children.end();) {
    if (child->text("member") != member) {
      found |= Break(*child, member, fault);
      ++child;
    } else if (fault == Fault::Removed) {
      child = element.children.erase(child);
      found = true;
    } else {
      // A plain node is of another class than any member but one that takes any node; that one gets a layer.
      Element other{child->name == "node" ? "layer" : "node", child->place, {*child->find("member")}, {}};
      *child++ = std::move(other);
      found = true;
    }
  }
  return found;
}

void ForEachNode(Engine::Node& node, const std::function<void(Engine::Node&)>& visit) {
  visit(node);
  for (Engine::Node* child : node.getChildren()) ForEachNode(*child, visit);
}

class BrokenLayout : public Testing::GameTest, public testing::WithParamInterface<std::string> {
 protected:
  BrokenLayout() { UsePackedAssets(); }
  ~BrokenLayout() override { Engine::Markup::setLayoutEdit({}); }

  static qvSceneLayerBase& Screen() { return *qvSceneBase::Current()->GetLayerBase(); }
  static Engine::EventDispatcher& Events() { return Engine::Director::instance().getEventDispatcher(); }

  /// Puts the layer where a screen keeps its own, and plays with it as a player and the game would.
  void PlayWith(qvCCBLayerBase& layer) {
    if (!layer.isInert()) layer.InitLayer();
    Screen().AddCCBLayer(0, &layer);
    Step();
    const Engine::Vec2 centre = layer.getWorldBoundingBox().center();
    Events().touchBegan(0, centre);
    for (float dx = -kDragReach; dx <= kDragReach; dx += kDragReach / 5) {
      Events().touchMoved(0, centre + Engine::Vec2{dx, dx * kDragRise});
    }
    Events().touchEnded(0, centre);
    Step();
    CallEverySelector(layer);
    StepSeconds(kSecondsAfter);
  }

  /// Every button's selector, on every class of the layout that answers to it, with the button as the sender.
  void CallEverySelector(Engine::Node& root) {
    std::vector<Engine::RefPtr<Engine::Button>> buttons;
    std::vector<Engine::RefPtr<Engine::Node>> targets;
    ForEachNode(root, [&](Engine::Node& node) {
      if (auto* button = dynamic_cast<Engine::Button*>(&node); button && !button->getSelectorName().empty()) {
        buttons.emplace_back(button);
      }
      if (dynamic_cast<Engine::LayoutTarget*>(&node)) targets.emplace_back(&node);
    });
    for (const Engine::RefPtr<Engine::Node>& node : targets) {
      auto* target = dynamic_cast<Engine::LayoutTarget*>(node.get());
      for (const Engine::RefPtr<Engine::Button>& button : buttons) {
        const char* name = button->getSelectorName().c_str();
        if (auto handler = target->onResolveCCBCCMenuItemSelector(node.get(), name)) {
          handler(button.get(), Engine::ControlEvent::TouchUpInside);
          Step();
        }
      }
    }
  }
};

TEST_P(BrokenLayout, LeavesItsLayerInertOrWorkingAndTheGameGoesOn) {
  const std::string& name = GetParam();
  const std::string layout = "ccb_data_opt" + name.substr(name.find('/'));
  LaunchAsNewPlayer();
  const std::vector<std::string> members = MembersOf(layout);
  ASSERT_FALSE(members.empty());
  const qvSceneBase* home = qvSceneBase::Current();
  ASSERT_NE(home, nullptr);

  for (const std::string& member : members) {
    for (const Fault fault : {Fault::Removed, Fault::OtherClass}) {
      SCOPED_TRACE(member + (fault == Fault::Removed ? ", removed" : ", of another class"));
      bool broken = false;
      Engine::Markup::setLayoutEdit([&](std::string_view path, Element& root) {
        if (path == layout) broken = Break(root, member, fault);
      });
      log.clear();
      const Engine::RefPtr<qvCCBLayerBase> made = qvUtilManager::MakeCCBLayer(&Screen(), name);
      ASSERT_TRUE(broken);
      Engine::RefPtr<Engine::Node> read = Engine::LayoutReader().read(layout, &Screen());
      Engine::Markup::setLayoutEdit({});

      auto* layer = dynamic_cast<qvCCBLayerBase*>(read.get());
      if (!layer) {
        // Timelines or includes named the node: the whole file is refused, and the screen goes on without it.
        EXPECT_EQ(made, nullptr);
        EXPECT_TRUE(log.contains(layout)) << log.text();
        continue;
      }
      bool unbound = false;
      ForEachNode(*layer, [&](Engine::Node& node) {
        auto* target = dynamic_cast<Engine::LayoutTarget*>(&node);
        for (const auto& problem : target ? target->bindings().problems() : std::vector<Engine::Bindings::Problem>{}) {
          unbound |= problem.text == "member " + member + " is of another class" ||
                     problem.text == "member " + member + " is not in the layout";
        }
      });
      if (!unbound) continue;  // A member that takes any node is content with the other one.
      EXPECT_TRUE(log.contains(layout + ": the layout has no node of the right class for the member " + member))
          << log.text();
      EXPECT_TRUE(log.contains("function:onAssignCCBMemberVariable line:")) << log.text();
      // What the game would use is either whole or not there.
      EXPECT_EQ(made == nullptr, layer->isInert());
      if (layer->isInert()) {
        EXPECT_TRUE(log.contains(" is hidden and does nothing, since it lacks members that it needs")) << log.text();
        EXPECT_FALSE(layer->isVisible());
      }

      // The game's own copy where it has one; else the inert one, as a screen that kept it would.
      PlayWith(made ? *made : *layer);
      Screen().RemoveCCBLayer(0);
      read = nullptr;
      Engine::drainAutoreleasePool();
      // A layer that kept working may have sent the player elsewhere.
      if (qvSceneBase::Current() != home) {
        LaunchAsNewPlayer();
        home = qvSceneBase::Current();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLayout, BrokenLayout, testing::ValuesIn(LayoutsWithMembers()), [](const auto& info) {
  std::string name = fs::path(info.param).stem().string();
  std::ranges::replace_if(
      name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
  return name;
});

}  // namespace
