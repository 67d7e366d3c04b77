#pragma once

#include <string>

/// For the item grant dialog, `DialogIndex::BuyBrellDialog`. The kind of record decides what is granted;
/// `isX2` offers a video that grants it again, and `location` names the source for analytics.
namespace ink {

struct BuyBrellDialogParams {
  int brell = 0;
  bool isX2 = false;
  std::string location;
};

struct GemDialogParams {
  int value = 0;
  bool isX2 = true;
  std::string location;
};

struct HeroFragmentDialogParams {
  int value = 0;
  int id = 0;
  bool isX2 = true;
  std::string location;
};

struct CommonKeyDialogParams {
  int value = 0;
  bool isX2 = true;
  std::string location;
};

struct EpicKeyDialogParams {
  int value = 0;
  bool isX2 = true;
  std::string location;
};

struct StoneDialogParams {
  int value = 0;
  int id = 0;  ///< The tier.
  bool isX2 = false;
  std::string location;
};

struct TicketSpinDialogParams {
  int value = 0;
  std::string location;
  bool isX2 = false;
};

}  // namespace ink
