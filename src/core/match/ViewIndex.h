#pragma once

#include "platform/base/Enum.h"

namespace ink {

/// The numbers of the full screens.
INK_ENUM(ViewIndex, None = -1, EmptyView = 0, MenuView, ArcadeView, VersusView, PrepareFightView,
         UnlockFighterView, SettingView, CreditView, PauseView, HelpView, SelectModeView, ShopView,
         RewardView, IAPShopView, TutorialView, CasinoView, SelectLevelView, StoryModeView, SelectMapView,
         TournamentView, ArenaView, PvpView, EventHelvikView);

}  // namespace ink
