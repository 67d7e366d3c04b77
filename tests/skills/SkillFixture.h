#pragma once

#include <fmt/core.h>

#include "fight/BaseSkill.h"
#include "platform/base/Time.h"
#include "support/FightFixture.h"

namespace ink {

/// An opponent who notes each hit, and is not moved or hurt by it.
class PunchBag : public NpcControl {
 public:
  struct Taken {
    int dame = 0;
    float pushForce = 0;
    std::int64_t frame = 0;
  };

  void OnGetHit(const HitData& hit, Vec2) override {
    taken.push_back({hit.dame, hit.pushForce, Time::Frame()});
    if (onHit) onHit();
  }

  std::vector<Taken> taken;
  Action onHit;
};

/// The player casts a skill that is written in the test, as its ultimate move, at a `PunchBag`.
class SkillFixture : public FightFixture {
 protected:
  static constexpr int kNormal = 10;
  static constexpr int kEnd = 23;
  static constexpr float kPush = 300;
  static constexpr float kEndTime = 2;

  SkillFixture() {
    static const bool isRegistered = RegisterComponent("PunchBag", &MakeComponent<PunchBag>);
    EXPECT_TRUE(isRegistered);
    Define(GameConfig::NPC_TEMPLATE_PATH,
           R"(<Include template="Characters/parts/Fighter" control="PunchBag" bodyLayer="9" opponentLayer="8"
                       order="0"><Add component="AIControl"/></Include>)");
    Define("Dart", R"(<UltraSkillUnit height="5" speed="600" timeLeft="1"/>)");
    Define("Drop", R"(<UltraKelvorUnit height="40" speed="600"/>)");
    Define("Grinder", R"(<UltraSkillUnit1 height="20" speed="0" timeLeft="1" hitCount="3"/>)");
    Define("Blade", R"(<UltraSkillUnit1 height="20" speed="600" timeLeft="1" hitCount="1"/>)");
    Define("Flare", "<Node/>");
  }

  void Equip(const std::string& xml) { skill = &Define("skill" + std::to_string(++equipped_), xml); }

  /// Stands the two at these places, and plays up to the frame on which the skill is spawned.
  void Cast(float playerX, float opponentX) {
    if (!player) Begin();
    player->SetPosition({playerX, 0});
    npc->SetPosition({opponentX, 0});
    Bag().taken.clear();
    Arm(player->baseCharInfos[0].levelPowerInfo[0]);
    player->ChangeState(*player->ultimateMoveState);
    ASSERT_TRUE(WaitFor([&] { return !IsCasting() || Running() != nullptr; }));
    startFrame = Time::Frame();
  }

  bool IsCasting() const { return player->stateID() == StateID::UltimateMoveStateID; }
  PunchBag& Bag() const { return static_cast<PunchBag&>(*npc); }
  float Since(std::int64_t frame) const { return static_cast<float>(frame - startFrame) * Time::kStep; }

  BaseSkill* Running() const {
    for (const Node* holder : {&pool->GetNode(), &player->GetNode()}) {
      for (const auto& child : holder->Children()) {
        if (auto* found = child->Get<BaseSkill>(); found && found->IsRunning()) return found;
      }
    }
    return nullptr;
  }

  /// "n" for each normal hit, "E" for each end hit, and any other by its damage in brackets.
  std::string Taken() const {
    std::string text;
    for (const auto& hit : Bag().taken) {
      text += hit.dame == kNormal ? "n" : hit.dame == kEnd ? "E" : fmt::format("({})", hit.dame);
    }
    return text;
  }

  const Template* skill = nullptr;
  std::int64_t startFrame = 0;

 private:
  void Arm(CharacterInfo& sheet) const {
    using enum HitDataIndexName;
    sheet.ultimateMoveData = {};
    sheet.ultimateMoveData.projectile = {{.source = skill, .offset = {0, 15}}};
    sheet.ultimateMoveData.endTime = kEndTime;
    sheet.hitDataList.clear();
    for (const HitDataIndexName name : {ZORV_NORMAL, ULTIMATE_NORMAL, ZORV_END, ULTIMATE_END}) {
      const int dame = name == ZORV_END || name == ULTIMATE_END ? kEnd : kNormal;
      sheet.hitDataList.push_back(
          {.index = name, .dame = dame, .hitFx = &Template::Load("Flare"), .pushForce = kPush});
    }
  }

  int equipped_ = 0;
};

}  // namespace ink
