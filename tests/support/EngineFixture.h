#pragma once

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/base/Assets.h"
#include "platform/base/Saturate.h"
#include "platform/scene/Node.h"
#include "platform/scene/Template.h"
#include "platform/system/TempFolder.h"
#include "support/ExpectedErrors.h"

namespace ink {

/// A running engine with an empty scene, on a data folder of its own.
class EngineFixture : public testing::Test {
 protected:
  EngineFixture() { Restart(); }

  /// An orderly quit, then a new engine with `options` as they now are.
  void Restart() {
    engine.reset();
    engine.emplace(options);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine->Step();
  }
  void Wait(float seconds) { Step(RoundToInt(seconds / Time::kStep)); }

  /// Makes `xml` the template with this path.
  static const Template& Define(const std::string& path, std::string xml) {
    Assets::Override("templates/" + path + ".xml", std::move(xml));
    return Template::Load(path);
  }

  /// Builds a template that is written in the test.
  Node& Build(std::string xml, Node* parent = nullptr) {
    return Define("inline" + std::to_string(++built_), std::move(xml)).Instantiate(parent);
  }

  TempFolder folder;
  EngineOptions options{.dataFolder = folder.Path(), .seed = 1, .now = "2026-01-05T10:00:00"};
  std::optional<Engine> engine;

 private:
  int built_ = 0;
};

}  // namespace ink
