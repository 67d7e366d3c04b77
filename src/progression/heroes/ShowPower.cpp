/*
 * Shows a change in power as a number that runs from the old figure to the new one and then fades
 * out. OnShow stores both figures and resets the timer, and Update derives everything else from
 * that timer, so a second OnShow simply starts the run again.
 */
#include "gui/Popup.h"
#include "platform/base/Log.h"
#include "platform/base/Saturate.h"
#include "platform/base/Time.h"
#include "platform/effects/Animator.h"
#include "platform/scene/TemplateReader.h"
#include "platform/text/Text.h"

namespace ink {
namespace {

// In seconds from OnShow: the old figure stands until 0.51, the count ends at 1.51, the fade may
// begin at 2.5 and the banner goes at 3.
constexpr float delayUpPower = 0.51f;
constexpr float durationLerp = 1;
constexpr float timeOff = 3;
constexpr float kFadeOutSeconds = 0.5f;
constexpr Color kRise = Color::Rgb(0x6fee55);
constexpr Color kFall = Color::Rgb(0xff4757);

/// The banner that counts the team's power up or down to its new figure.
class ShowPower : public PowerBanner {
 public:
  void Load(TemplateReader& reader) override {
    reader.BindOwn(anim);
    reader.Bind("txtPower", txtPower);
    reader.Bind("txtChange", txtChange);
    reader.Bind("imgUp", imgUp);
    reader.Bind("imgDown", imgDown);
  }

  void OnShow(int power, int powerUp) override {
    _oldPower = power;
    _newPower = SaturatingAdd(power, powerUp);
    _timer = 0;
    txtPower->SetNumber(power);
    // Widened before abs, because the lowest int has no positive counterpart in int.
    txtChange->SetNumber(std::abs(std::int64_t{powerUp}));
    txtChange->color = powerUp > 0 ? kRise : kFall;
    imgUp->SetActive(powerUp > 0);
    imgDown->SetActive(powerUp <= 0);
    Show();
    anim->Play("UpPower");
    Log::Info("new power: {} +them: {}", _newPower, powerUp);
  }

 private:
  void Update() override {
    _timer += Time::Delta();
    if (_timer >= timeOff) return SetActive(false);
    if (_timer >= timeOff - kFadeOutSeconds && !anim->IsPlaying()) anim->Play("UpPowerDone");
    // The clamp holds the old figure during the delay and the new one after the count. At 1.01 s
    // the share is 0.5, so a run from 100 to 200 shows 150.
    const double share = Clamp01((_timer - delayUpPower) / durationLerp);
    // In double, since the difference of two ints can overflow an int, and a float would lose
    // digits of large figures.
    txtPower->SetNumber(static_cast<int>(_oldPower + (static_cast<double>(_newPower) - _oldPower) * share));
  }

  Handle<Animator> anim;
  Handle<Text> txtPower;
  Handle<Text> txtChange;
  Handle<Node> imgUp;
  Handle<Node> imgDown;
  float _timer = 0;
  int _oldPower = 0;
  int _newPower = 0;
};

}  // namespace

INK_COMPONENT(ShowPower);

}  // namespace ink
