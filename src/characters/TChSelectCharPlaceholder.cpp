/*
 * Remembers the owning podium and writes the fee into the label, when there is one.
 */
#include "characters/TChSelectCharPlaceholder.h"

#include <string>

#include "platform/ui/TextLabel.h"

namespace tolu::charbuilding {

void TChSelectCharPlaceholder::Init(TChSelectCharItem& item, int fee) {
  _item = &item;
  if (txtFee != nullptr) txtFee->text = std::to_string(fee);
}

}  // namespace tolu::charbuilding
