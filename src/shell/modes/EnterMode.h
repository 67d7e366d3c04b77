#pragma once

namespace ink {

/// Opens the tournament screen, or says that it takes this total campaign level.
void EnterTournament(int requiredLevel);

}  // namespace ink
