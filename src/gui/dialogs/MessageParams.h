#pragma once

#include <string>

#include "platform/base/Event.h"

/// For the message dialogs. A button's callback runs after the dialog has closed; the back key runs none.
namespace ink {

struct MessageDialogParams {
  std::string msg;
};

struct MessageWithOptionDialogParams {
  std::string msg;
  Action OnOptionButton;
  Action OnBackButton;
  /// The labels of the option and the OK button; an empty one keeps what the button showed before.
  std::string option;
  std::string defaultOption;
};

struct YesNoDialogParams {
  std::string msg;
  Action OnYesOption;
  Action OnNoOption;
};

struct MessageShopViewDialogParams {
  int value_fragment_current = 0;
  int value_fragment_target = 0;
  std::string desc_warning;
};

}  // namespace ink
