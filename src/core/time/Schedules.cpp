/*
 * Puts a stored counter back to 50 when `OnResetTimer` starts the sale's countdown.
 */
#include "core/time/Schedules.h"

#include "platform/system/Prefs.h"

namespace ink {
namespace {

constexpr int kSuperSaleCounterStart = 50;

}  // namespace

void X2SuperSaleSchedule::OnRestart() { Prefs::SetInt("counter.supersale", kSuperSaleCounterStart); }

}  // namespace ink
