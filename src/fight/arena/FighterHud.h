#pragma once

#include <functional>
#include <span>

namespace ink {

/// A button of the HUD that shows a team member who is not in play.
class ReserveButton {
 public:
  virtual ~ReserveButton() = default;

  /// The team slot shown; beyond any team while the button is hidden.
  virtual int CharSlot() const = 0;
  virtual void Show(int charSlot, int charId, float hpProgress, bool isPlayer,
                    std::function<void(int slot)> onSelect) = 0;
  virtual void Hide() = 0;
  /// Starts the cooldown that follows a switch.
  virtual void StartDelay() = 0;
};

/// One side's panel of the HUD, as its fighter sees it.
class FighterHud {
 public:
  virtual ~FighterHud() = default;

  virtual void SetAvatar(int charId, bool isPlayer) = 0;
  /// From 0 to 1.
  virtual void SetHp(float fraction) = 0;
  virtual void SetKi(float ki, float maxKi) = 0;
  /// This side has taken a hit.
  virtual void ShowHit() = 0;
  virtual std::span<ReserveButton* const> ReserveButtons() = 0;
};

}  // namespace ink
