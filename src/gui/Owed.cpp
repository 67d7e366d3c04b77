#include "gui/Owed.h"

#include <map>

#include "platform/Engine.h"
#include "platform/base/Global.h"

namespace ink {
namespace {

struct Ledger : Object {
  Ledger() {
    // A grant may open further debts, as a reward that flies to its counter does.
    Engine::Current().quitting.Subscribe(this, [this] {
      while (!open.empty()) Settle(open.begin()->first);
    });
  }

  void Settle(std::uint64_t id) {
    if (const auto debt = open.extract(id)) Guarded("Owed", debt.mapped());
  }

  std::map<std::uint64_t, Action> open;
  std::uint64_t lastId = 0;
};

}  // namespace

Owed::Owed(Action grant) : id_(++Global<Ledger>().lastId) { Global<Ledger>().open[id_] = std::move(grant); }

bool Owed::IsOpen() const { return Global<Ledger>().open.contains(id_); }
void Owed::Settle() const { Global<Ledger>().Settle(id_); }
bool Owed::Redeem() const { return Global<Ledger>().open.erase(id_) > 0; }

}  // namespace ink
