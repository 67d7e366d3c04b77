#include "platform/base/ContentCheck.h"

#include <algorithm>

namespace ink {
namespace {

constinit std::vector<ContentCheck::Step> steps;

}  // namespace

bool ContentCheck::Register(Step step) {
  steps.push_back(step);
  return true;
}

std::vector<std::string> ContentCheck::RunAll() {
  ContentCheck check;
  for (const Step step : steps) check.Try([&] { step(check); });
  return check.faults_;
}

void ContentCheck::Try(const std::function<void()>& piece) {
  try {
    piece();
  } catch (const std::exception& fault) {
    if (std::ranges::find(faults_, fault.what()) == faults_.end()) faults_.emplace_back(fault.what());
  }
}

}  // namespace ink
